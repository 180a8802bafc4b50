#include "freitextfeld.h"

#include <QResizeEvent>
#include <QStyle>

FreitextFeld::FreitextFeld(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FreitextFeld::resizeEvent(QResizeEvent *event)
{
    // Decided by the field's own width alone, so the bar's appearance cannot
    // undo it. Qt sends the viewport's resizes here too: their size is not
    // the field's.
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Qt::ScrollBarPolicy senkrecht =
        width() >= 3 * balken ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != senkrecht)
        setVerticalScrollBarPolicy(senkrecht);
    QPlainTextEdit::resizeEvent(event);
}
