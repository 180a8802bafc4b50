/*
 * Brings a typed number into the range while it is still being typed. limitedValue() parses and
 * limits; validate() uses it to rewrite the field's text, and valueFromText() uses it to turn that
 * text into the value, so both agree on what a number is.
 */
#include "limitingspinbox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

LimitingSpinBox::LimitingSpinBox(QWidget *parent) : QSpinBox(parent) {}

void LimitingSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    // QAbstractSpinBox would emit valueChanged even for the same value.
    interpretText();
    selectAll();
    // Left unaccepted, Return travels on to the parent, such as a dialog with a default button.
    event->ignore();
    emit editingFinished();
    emit lineEdit()->returnPressed();
}

bool LimitingSpinBox::limitedValue(const QString &text, int &value) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const bool negative = trimmed.front() == QLatin1Char('-');
    const qsizetype first = (negative || trimmed.front() == QLatin1Char('+')) ? 1 : 0;
    if (first == trimmed.size())
        return false;
    // isDigit() also accepts digits of other scripts; the comparison with '9' leaves 0 to 9.
    for (qsizetype i = first; i < trimmed.size(); ++i) {
        if (!trimmed.at(i).isDigit() || trimmed.at(i).unicode() > '9')
            return false;
    }
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    // Too many digits for any integer is still a number: it lies past the range.
    if (!ok)
        value = negative ? minimum() : maximum();
    else
        value = static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
    return true;
}

QValidator::State LimitingSpinBox::validate(QString &input, int &pos) const
{
    const QString trimmed = input.trimmed();
    // A lone sign or an emptied field may still become a number.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-") || trimmed == QLatin1String("+"))
        return QValidator::Intermediate;
    int value = 0;
    if (!limitedValue(input, value))
        return QValidator::Invalid;
    // In 0..100, "150" becomes "100" and "007" becomes "7"; the cursor may then lie past the
    // shorter text, so it is pulled back.
    const QString limited = QString::number(value);
    if (limited != input) {
        input = limited;
        pos = std::min<int>(pos, static_cast<int>(input.size()));
    }
    return QValidator::Acceptable;
}

int LimitingSpinBox::valueFromText(const QString &text) const
{
    // limitedValue() leaves this untouched when it fails, so unusable text keeps the current
    // value.
    int value = this->value();
    limitedValue(text, value);
    return value;
}
