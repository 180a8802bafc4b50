#include "freetextedit.h"

#include <QResizeEvent>
#include <QStyle>

FreeTextEdit::FreeTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platzhalterfarbeAngleichen();
}

void FreeTextEdit::resizeEvent(QResizeEvent *event)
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

void FreeTextEdit::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        platzhalterfarbeAngleichen();
}

// Whoever sets the text colour, the placeholder follows; setting it changes
// the palette once more, and then nothing is left to do.
void FreeTextEdit::platzhalterfarbeAngleichen()
{
    QPalette farben = palette();
    bool anders = false;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush text = farben.brush(gruppe, QPalette::Text);
        if (farben.brush(gruppe, QPalette::PlaceholderText) != text) {
            farben.setBrush(gruppe, QPalette::PlaceholderText, text);
            anders = true;
        }
    }
    if (anders)
        setPalette(farben);
}
