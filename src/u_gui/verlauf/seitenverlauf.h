#pragma once

#include "seitenzustand.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ComponentRegistry;
class QAction;
class QEvent;
class QUndoStack;
class QWidget;

// Undo and redo of a window's page. The page is read and restored through two
// functions; everything else is here: the steps, their stack and its two
// actions, and when a step is taken.
//
// Recording happens in one place: the page is compared with the page as the
// newest step left it before each mouse button, key or wheel event reaches the
// window, and once more when the event loop is free again after input, after
// pruefen() or after a modal dialog closed. A difference becomes a step, put
// down to the gesture that was under way; steps of one gesture (a drag, a run
// of keys or wheel steps on one control that moves by steps) merge.
class Seitenverlauf : public QObject
{
    Q_OBJECT

public:
    struct Seite
    {
        std::function<Seitenzustand()> lesen;
        // Sets the page as it was, in one pass.
        std::function<void(const Seitenzustand &)> herstellen;
    };
    static constexpr int Grenze = 1000;

    // A change is put down to the named component of `komponenten` that the
    // input went to, or holds it.
    Seitenverlauf(QWidget *fenster, const ComponentRegistry &komponenten, Seite seite);
    ~Seitenverlauf() override;

    // Keys and wheel steps on `control` that follow one another are one step,
    // as they are on sliders and spin boxes.
    void stufenweise(const QObject *control) { m_stufenweise.append(control); }

    QAction *rueckgaengigAktion() const { return m_rueckgaengig; }
    QAction *wiederholenAktion() const { return m_wiederholen; }

    void rueckgaengig();
    void wiederholen();
    // Whatever changed until now is a step; what follows starts a new one.
    void abschliessen();
    // Takes a step for what changed until now.
    void aufzeichnen();
    // The page may have changed without input, e.g. by a colour picked on the
    // screen: it is compared once the event loop is free.
    void pruefen();
    // Whether that comparison is still to come: until it has run, a change
    // made just now is no step yet.
    bool pruefungAusstehend() const { return m_pruefungAngemeldet; }
    // Forgets every step, keeps the page as it is and from now on keeps at
    // most `grenze` steps, 0 for no limit.
    void neuBeginnen(int grenze = Grenze);

private:
    class Schritt;
    // The control a change is put down to, and the mouse gesture or run of
    // keys or wheel steps on it: changes of one gesture are one step.
    struct Eingabe
    {
        const QObject *control = nullptr;
        quint64 geste = 0;
        int art = 0;         // the QEvent::Type that began the gesture
        bool laeuft = false; // changes from now on belong to it
    };
    // Sees every mouse button, key and wheel event meant for one of the
    // window's widgets before the widget gets it, and a modal dialog closing:
    // its result is taken after the event loop resumes.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
    // Whether the event is one already seen, on its way up from a child.
    bool weitergereicht(QWidget *ziel, const QEvent *ereignis);
    void eingabeBeginnt(QWidget *ziel, QEvent *ereignis);
    const QObject *controlVon(QWidget *ziel) const;
    void herstellen(const Seitenzustand &zustand);
    void neueGeste();

    QWidget *m_fenster;
    const ComponentRegistry &m_komponenten;
    Seite m_seite;
    QList<const QObject *> m_stufenweise;
    Seitenzustand m_aufgezeichnet; // the page as the newest step left it
    Eingabe m_eingabe;
    // The input event seen last and where; its address is only compared with,
    // never read.
    const QEvent *m_letzteEingabe = nullptr;
    int m_letzteArt = 0; // its QEvent::Type
    quint64 m_letzteZeit = 0;
    QPointer<QWidget> m_letztesZiel;
    bool m_pruefungAngemeldet = false;
    QUndoStack *m_stapel = nullptr;
    QAction *m_rueckgaengig = nullptr;
    QAction *m_wiederholen = nullptr;
};
