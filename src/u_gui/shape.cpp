#include "shape.h"

#include "qtfarbe.h"

#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget *parent) : QWidget(parent), m_fillChanged([this](QObject *) { update(); })
{
    // Everything below the shape is covered, so Qt need not paint it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleDescription(farbText(m_fill));
}

void Shape::setFillColour(Farbwert colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    // Screen readers read the fill as RRGGBB; six characters are cheap next to
    // the repaint that follows, and Qt only notifies while one is listening.
    setAccessibleDescription(farbText(m_fill));
    if (m_fillChanged)
        m_fillChanged(this);
}

void Shape::setOutlineVisible(bool visible)
{
    if (visible == m_outline)
        return;
    m_outline = visible;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    // The outline as a filled frame one logical pixel wide: a 1-pixel pen
    // stroke lands half a pixel off and loses the outer device pixel on the
    // right and bottom when the screen scales.
    QPainter painter(this);
    if (m_outline) {
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), alsQColor(m_fill));
    } else {
        painter.fillRect(rect(), alsQColor(m_fill));
    }
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void Shape::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
