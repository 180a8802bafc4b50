#pragma once

#include <QSpinBox>

// A spin box that limits a typed value to its range instead of rejecting the
// keystroke (QSpinBox leaves "15" when "150" is typed into 0..100; this one
// shows 100). Text that is no whole number is refused, so the previous value
// stays. valueChanged fires once per real change: unlike QSpinBox, Return
// does not emit it again for an unchanged value.
class LimitingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit LimitingSpinBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;

private:
    // The typed text as a number limited to the range; false for no number.
    bool limitedValue(const QString &text, int &value) const;
};
