#include "paintbox.h"

#include "qtfarbe.h"

#include <QPainter>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    // The handler paints every pixel, so Qt need not paint the parent first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::setColour(Farbwert colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(colour);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_paint) {
        painter.fillRect(rect(), alsQColor(m_colour));
        return;
    }
    m_canvas = &painter;
    m_paint(this);
    m_canvas = nullptr;
}
