/*
 * Gathers many changes into one refresh. The filter or a direct call sets m_angemeldet and posts
 * an event; whichever comes first, that event or the window's update request, clears the flag and
 * runs the callback.
 */
#include "nachfuehrung.h"

#include <QCoreApplication>
#include <QWidget>

QEvent::Type Nachfuehrung::ereignis()
{
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

Nachfuehrung::Nachfuehrung(std::function<void()> erneuern, QWidget *view, QList<QEvent::Type> arten)
    : QObject(view), m_erneuern(std::move(erneuern)), m_fenster(view->window()),
      m_arten(std::move(arten))
{
    // The window's update request is where it paints what changed.
    m_fenster->installEventFilter(this);
}

void Nachfuehrung::beobachten(QWidget *feld)
{
    feld->installEventFilter(this);
}

void Nachfuehrung::anmelden()
{
    if (m_angemeldet)
        return;
    m_angemeldet = true;
    // Ahead of the window's next paint, which Qt posts at a lower priority.
    QCoreApplication::postEvent(this, new QEvent(ereignis()), Qt::HighEventPriority);
}

void Nachfuehrung::erneuernWennAngemeldet()
{
    if (!m_angemeldet)
        return;
    // Cleared before the callback, so that a change made by the callback itself can register
    // again. If a paint came first, the event still queued finds the flag false.
    m_angemeldet = false;
    m_erneuern();
}

bool Nachfuehrung::event(QEvent *event)
{
    if (event->type() != ereignis())
        return QObject::event(event);
    erneuernWennAngemeldet();
    return true;
}

bool Nachfuehrung::eventFilter(QObject *beobachtet, QEvent *event)
{
    if (beobachtet == m_fenster) {
        if (event->type() == QEvent::UpdateRequest)
            erneuernWennAngemeldet();
    } else if (m_arten.contains(event->type())) {
        anmelden();
    }
    // Only watches: the field and the window still get the event.
    return false;
}
