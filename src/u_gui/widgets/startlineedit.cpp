/*
 * Keeps the beginning of a long text in view by moving the cursor to 0 when focus leaves, or when
 * text or font changes without focus.
 */
#include "startlineedit.h"

#include <QEvent>

StartLineEdit::StartLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            setCursorPosition(0);
    });
}

void StartLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

void StartLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !hasFocus())
        setCursorPosition(0);
}
