#include "uppercasevalidator.h"

UpperCaseValidator::UpperCaseValidator(QObject *parent) : QValidator(parent) {}

QValidator::State UpperCaseValidator::validate(QString &input, int &) const
{
    fixup(input);
    return Acceptable;
}

void UpperCaseValidator::fixup(QString &input) const
{
    // QChar maps surrogate halves to themselves, so characters outside the
    // BMP stay as they are.
    for (QChar &c : input)
        c = c.toUpper();
}
