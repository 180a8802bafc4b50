#pragma once

#include <QValidator>

// Turns every letter of a line edit's text into upper case before the edit
// takes it, so typing, setText() and paste all reach textChanged in upper case.
// Each UTF-16 unit is mapped on its own, which never changes the length: a
// full-string toUpper() would turn "ß" into "SS" past the edit's maximum length
// and the ligature "ﬀ" into the hexadecimal "FF". Accepts every text.
class UpperCaseValidator : public QValidator
{
    Q_OBJECT

public:
    explicit UpperCaseValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
