#include "shape.h"

#include "focusmark.h"
#include "qtfarbe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Name and description made from the fill when asked, not on every change of
// it: a slider step refills many shapes, and mostly nobody is listening.
class ShapeAccessible : public QAccessibleWidget
{
public:
    explicit ShapeAccessible(Shape *shape) : QAccessibleWidget(shape) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *shape = static_cast<const Shape *>(widget());
        if (t == QAccessible::Description && shape->accessibleDescription().isEmpty())
            return farbText(shape->fillColour());
        if (t == QAccessible::Name && !shape->accessibleNamePattern().isEmpty())
            return shape->accessibleNamePattern().arg(farbText(shape->fillColour()));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *shapeAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Shape") && object && object->isWidgetType())
        return new ShapeAccessible(static_cast<Shape *>(object));
    return nullptr;
}

void tellScreenReaders(Shape *shape, QAccessible::Event what)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(shape, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Shape::Shape(QWidget *parent) : QWidget(parent), m_fillChanged([this](QObject *) { update(); })
{
    // Everything below the shape is covered, so Qt need not paint it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(shapeAccessible), true);
}

void Shape::setFillColour(Farbwert colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    tellScreenReaders(this, QAccessible::DescriptionChanged);
    if (!m_namePattern.isEmpty())
        tellScreenReaders(this, QAccessible::NameChanged);
    if (m_fillChanged)
        m_fillChanged(this);
    emit fillColourChanged(colour);
}

void Shape::setColour(Farbwert colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    emit colourChanged(colour);
}

void Shape::setAccessibleNamePattern(const QString &pattern)
{
    if (pattern == m_namePattern)
        return;
    m_namePattern = pattern;
    tellScreenReaders(this, QAccessible::NameChanged);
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
    const QRect inside = m_outline ? rect().adjusted(1, 1, -1, -1) : rect();
    if (m_outline)
        painter.fillRect(rect(), Qt::black);
    painter.fillRect(inside, alsQColor(m_fill));
    if (hasFocus())
        drawFocusMark(painter, inside);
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

void Shape::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit activated();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}
