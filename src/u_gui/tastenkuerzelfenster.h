#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

// One line of the list of the window's keys: the keys and what they do.
struct Tastenkuerzel
{
    QList<QKeySequence> tasten;
    QString wirkung;
};

// Every key the main window binds beyond a control's own, in the order the
// window "Tastenkürzel" lists them. The one list of them: the README's table
// and the window's bindings are checked against it.
const QList<Tastenkuerzel> &tastenkuerzel();

// Keys as written, German ("Strg+Umschalt+Z", "Menü") or in Qt's portable
// form ("Ctrl+Shift+Z", "Menu") as the README writes them; two keys joined by
// a comma, more as a range ("Alt+1 … Alt+6").
QString tastenText(const QList<QKeySequence> &tasten, bool deutsch);

// The window "Tastenkürzel": the list above as a table, closed by Escape.
class Tastenkuerzelfenster : public QDialog
{
    Q_OBJECT

public:
    explicit Tastenkuerzelfenster(QWidget *parent = nullptr);
};
