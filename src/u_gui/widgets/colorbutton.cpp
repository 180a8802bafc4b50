/*
 * A click runs chooseColour(), which opens a dialog preset to m_colour and passes a confirmed,
 * different colour to setColour(), the one place that changes m_colour. Listeners therefore get
 * colourChanged() before colourChosen(). paintEvent() draws from the same field, so the update()
 * in setColour() is enough to show the new colour.
 */
#include "colorbutton.h"

#include "qtfarbe.h"

#include <QColorDialog>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Qt keeps custom colours process-wide and would write them to its settings.
void resetCustomColours()
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, ColorButton::neutralCustomColour());
}
} // namespace

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &ColorButton::chooseColour);
}

QColor ColorButton::neutralCustomColour()
{
    return QColor(Qt::white);
}

void ColorButton::setColour(Farbwert colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(colour);
}

void ColorButton::chooseColour()
{
    resetCustomColours();
    // On the heap and watched: closing the window while the dialog runs
    // deletes the dialog with it.
    QPointer<QColorDialog> dialog = new QColorDialog(alsQColor(m_colour), window());
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    const int result = runDialog(m_runDialog, *dialog);
    // Comes before the null check, so the custom colours are reset even when the window took the
    // dialog with it.
    resetCustomColours();
    if (!dialog)
        return;
    // Read while the dialog still exists; after a cancel the value means nothing and the check of
    // `result` drops it.
    const Farbwert chosen = ausQColor(dialog->selectedColor());
    delete dialog;

    if (result != QDialog::Accepted || chosen == m_colour)
        return;
    setColour(chosen);
    emit colourChosen(chosen);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect swatch = rect().adjusted(2, 2, -2, -2);
    if (swatch.isEmpty())
        return;
    painter.setPen(Qt::black);
    painter.setBrush(alsQColor(m_colour));
    // The one-pixel outline extends the rectangle by a pixel right and below: a button 20 wide has
    // a swatch of 16, drawn as 15 plus the outline.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
