#pragma once

#include <QEvent>
#include <QObject>

#include <QList>

#include <functional>

class QWidget;

// Keeps a view of the page up to date with the text fields it reports on. A
// watched field's event of the kinds given (by default a change of its palette
// or font), or a call of anmelden(), posts
// one event; however many changes come before it is delivered, it runs
// `erneuern` once. Qt delivers it after the event that made the changes and
// the events posted before it. Should the view's window paint first (a
// button repaints its window as it is released), `erneuern` runs just before
// that paint instead.
class Nachfuehrung : public QObject
{
    Q_OBJECT

public:
    // The type of the posted event. A test that changed the page by a direct
    // call delivers it with QCoreApplication::sendPostedEvents(nullptr, ereignis()).
    static QEvent::Type ereignis();

    // Lives as long as `view`, its parent, and runs `erneuern` for it.
    Nachfuehrung(std::function<void()> erneuern, QWidget *view,
                 QList<QEvent::Type> arten = {QEvent::PaletteChange, QEvent::FontChange});

    void beobachten(QWidget *feld);
    // Something the view shows changed that tells no watched field.
    void anmelden();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *beobachtet, QEvent *event) override;

private:
    void erneuernWennAngemeldet();

    std::function<void()> m_erneuern;
    QWidget *m_fenster; // the view's window
    QList<QEvent::Type> m_arten;
    bool m_angemeldet = false;
};
