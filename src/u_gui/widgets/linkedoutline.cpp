#include "linkedoutline.h"

#include "focusmark.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

LinkedOutline::LinkedOutline(QWidget *row, QWidget *field) : QObject(row), m_row(row)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(field);
    m_surface = area ? area->viewport() : field;
    row->installEventFilter(this);
    m_surface->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        setState(m_focused, now != nullptr && m_row->isAncestorOf(now));
    });
}

void LinkedOutline::setState(bool &flag, bool on)
{
    if (flag == on)
        return;
    const bool before = isShown();
    flag = on;
    if (isShown() != before && m_surface)
        m_surface->update();
}

bool LinkedOutline::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row) {
        // Moving onto a child of the row is no leaving: Qt sends the row a
        // Leave only once the pointer is outside all of it.
        if (event->type() == QEvent::Enter)
            setState(m_hovered, true);
        else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            setState(m_hovered, false);
        return false;
    }
    if (watched != m_surface || event->type() != QEvent::Paint || !isShown() || m_painting)
        return false;
    // The field paints first, through every handler it has (a scroll area's
    // viewport paints through a filter of its own), then the mark goes on top.
    m_painting = true;
    QCoreApplication::sendEvent(m_surface, event);
    m_painting = false;
    QPainter painter(m_surface);
    drawFocusMark(painter, m_surface->rect());
    return true;
}
