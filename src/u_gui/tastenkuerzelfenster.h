#pragma once

#include <QDialog>

// The window "Tastenkürzel": the table of the window's keys (tastenkuerzel.h)
// as a table on the screen, closed by Escape.
class Tastenkuerzelfenster : public QDialog
{
    Q_OBJECT

public:
    explicit Tastenkuerzelfenster(QWidget *parent = nullptr);
};
