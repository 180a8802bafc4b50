#include "swatchkeyboard.h"

#include "shape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {
// The last widget before `container` in the focus chain that can take focus,
// outside the container: the group goes in right after it. nullptr when the
// container is a window.
QWidget *focusablePredecessor(QWidget *container)
{
    for (QWidget *w = container->previousInFocusChain(); w != container;
         w = w->previousInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !container->isAncestorOf(w))
            return w;
    }
    return nullptr;
}

// Whether a press on `target` gives some widget the focus, as Qt gives it:
// the first enabled one from the target up to its window that takes focus by
// click.
bool pressMovesFocus(QWidget *target)
{
    for (QWidget *w = target; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}
} // namespace

SwatchKeyboard::SwatchKeyboard(QWidget *container, int columns)
    : QObject(container), m_container(container), m_columns(columns)
{
}

SwatchKeyboard *SwatchKeyboard::of(const QWidget *container)
{
    return container->findChild<SwatchKeyboard *>(QString(), Qt::FindDirectChildrenOnly);
}

void SwatchKeyboard::addSwatch(Shape *swatch)
{
    // Setting the tab order needs a focus policy on both sides; swatches other
    // than the current one take focus by click only, so Tab passes them by.
    swatch->setFocusPolicy(m_current ? Qt::ClickFocus : Qt::StrongFocus);
    QWidget *before = m_swatches.isEmpty() ? focusablePredecessor(m_container) : m_swatches.last();
    if (before)
        QWidget::setTabOrder(before, swatch);
    if (!m_current)
        m_current = swatch;
    m_swatches.append(swatch);
    swatch->installEventFilter(this);
    // The pointer is only compared, never used, once the swatch is going.
    connect(swatch, &QObject::destroyed, this, [this, swatch] { forget(swatch); });
}

bool SwatchKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        letGoOfFocus(static_cast<QWidget *>(watched));
    // A swatch being destroyed is no Shape any more and is passed by.
    auto *swatch = qobject_cast<Shape *>(watched);
    if (!swatch || !m_swatches.contains(swatch))
        return false;
    if (event->type() == QEvent::FocusIn) {
        makeCurrent(swatch);
        // Only while the group has the focus does it watch the window's clicks.
        qApp->installEventFilter(this);
    } else if (event->type() == QEvent::FocusOut) {
        qApp->removeEventFilter(this);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool vertical = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        const bool horizontal = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        if (!horizontal && !(vertical && m_columns > 0))
            return false;
        // At the edge the key is used up all the same: focus stays in the group.
        if (Shape *next = neighbour(swatch, key->key()))
            next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void SwatchKeyboard::letGoOfFocus(QWidget *pressed)
{
    auto *focused = qobject_cast<Shape *>(QApplication::focusWidget());
    if (focused == nullptr || !m_swatches.contains(focused) ||
        pressed->window() != focused->window() || pressMovesFocus(pressed))
        return;
    // Space would still take a swatch the user has turned away from.
    focused->clearFocus();
}

void SwatchKeyboard::makeCurrent(Shape *swatch)
{
    if (swatch == m_current)
        return;
    if (m_current)
        m_current->setFocusPolicy(Qt::ClickFocus);
    m_current = swatch;
    m_current->setFocusPolicy(Qt::StrongFocus);
}

Shape *SwatchKeyboard::neighbour(const Shape *swatch, int key) const
{
    const int index = int(m_swatches.indexOf(swatch));
    const int forward = m_container->isRightToLeft() ? -1 : 1;
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        step = -forward;
        break;
    case Qt::Key_Right:
        step = forward;
        break;
    case Qt::Key_Up:
        step = -m_columns;
        break;
    case Qt::Key_Down:
        step = m_columns;
        break;
    default:
        break;
    }
    const int target = index + step;
    if (index < 0 || step == 0 || target < 0 || target >= int(m_swatches.size()))
        return nullptr;
    // Left and right stay in their row of the grid.
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    if (horizontal && m_columns > 0 && target / m_columns != index / m_columns)
        return nullptr;
    return m_swatches.at(target);
}

void SwatchKeyboard::forget(const Shape *swatch)
{
    const int index = int(m_swatches.indexOf(swatch));
    if (index < 0)
        return;
    m_swatches.removeAt(index);
    if (swatch != m_current)
        return;
    // The group keeps its stop: the swatch now in that place is current.
    m_current = nullptr;
    if (!m_swatches.isEmpty())
        makeCurrent(m_swatches.at(std::min(index, int(m_swatches.size()) - 1)));
}
