#pragma once

#include <QLineEdit>

// A line edit that shows the start of its text whenever the user is not
// editing it. QLineEdit keeps its cursor in view, and the cursor stands at the
// end after setText and after typing, so a larger font or a narrower field
// would show the end ("nüpunkt 1") instead of the beginning.
class StartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StartLineEdit(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
};
