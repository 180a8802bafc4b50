#include "seitenverlauf.h"

#include "componentregistry.h"
#include "tastenkuerzel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QUndoStack>
#include <QWidget>

#include <utility>

// The page before and after one user action.
class Seitenverlauf::Schritt : public QUndoCommand
{
public:
    Schritt(Seitenverlauf *verlauf, Seitenzustand vorher, Seitenzustand nachher, Eingabe eingabe)
        : m_verlauf(verlauf), m_vorher(std::move(vorher)), m_nachher(std::move(nachher)),
          m_eingabe(eingabe)
    {
    }

    int id() const override { return m_eingabe.laeuft ? 1 : -1; }

    bool mergeWith(const QUndoCommand *anderer) override
    {
        const auto *spaeter = static_cast<const Schritt *>(anderer);
        if (spaeter->m_eingabe.control != m_eingabe.control ||
            spaeter->m_eingabe.geste != m_eingabe.geste)
            return false;
        m_nachher = spaeter->m_nachher;
        // A drag back to where it began leaves no step.
        setObsolete(m_nachher == m_vorher);
        return true;
    }

    void undo() override { m_verlauf->herstellen(m_vorher); }

    void redo() override
    {
        // QUndoStack::push runs redo(); the page is already there.
        if (m_aufgezeichnet) {
            m_aufgezeichnet = false;
            return;
        }
        m_verlauf->herstellen(m_nachher);
    }

private:
    Seitenverlauf *m_verlauf;
    Seitenzustand m_vorher;
    Seitenzustand m_nachher;
    Eingabe m_eingabe;
    bool m_aufgezeichnet = true;
};

Seitenverlauf::Seitenverlauf(QWidget *fenster, const ComponentRegistry &komponenten, Seite seite)
    : m_fenster(fenster), m_komponenten(komponenten), m_seite(std::move(seite))
{
    m_stapel = new QUndoStack(this);
    m_stapel->setUndoLimit(Grenze);
    QCoreApplication::instance()->installEventFilter(this);

    m_rueckgaengig = tastenaktion(Kuerzel::Rueckgaengig, fenster);
    m_wiederholen = tastenaktion(Kuerzel::Wiederholen, fenster);
    m_rueckgaengig->setEnabled(false);
    m_wiederholen->setEnabled(false);
    connect(m_rueckgaengig, &QAction::triggered, this, &Seitenverlauf::rueckgaengig);
    connect(m_wiederholen, &QAction::triggered, this, &Seitenverlauf::wiederholen);
    connect(m_stapel, &QUndoStack::canUndoChanged, m_rueckgaengig, &QAction::setEnabled);
    connect(m_stapel, &QUndoStack::canRedoChanged, m_wiederholen, &QAction::setEnabled);

    m_aufgezeichnet = m_seite.lesen();
}

Seitenverlauf::~Seitenverlauf() = default;

bool Seitenverlauf::eventFilter(QObject *ziel, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        if (ziel->isWidgetType() && static_cast<QWidget *>(ziel)->window() == m_fenster &&
            !weitergereicht(static_cast<QWidget *>(ziel), ereignis))
            eingabeBeginnt(static_cast<QWidget *>(ziel), ereignis);
        break;
    case QEvent::Hide:
        if (ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isModal())
            pruefen();
        break;
    default:
        break;
    }
    return false;
}

bool Seitenverlauf::weitergereicht(QWidget *ziel, const QEvent *ereignis)
{
    // An event a widget leaves goes on to its parents, each time through here:
    // its first receiver alone counts, and the page is compared once. The
    // window system makes each event where it made the one before, so the
    // address alone does not tell a new event from one passed on: a new one
    // has a type or a time of its own, or goes to no parent of the last one's
    // receiver (a second drag of the same slider).
    const auto *eingabe = dynamic_cast<const QInputEvent *>(ereignis);
    const quint64 zeit = eingabe ? eingabe->timestamp() : 0;
    const bool weiter = ereignis == m_letzteEingabe && ereignis->type() == m_letzteArt &&
                        zeit == m_letzteZeit && m_letztesZiel != nullptr && ziel != m_letztesZiel &&
                        ziel->isAncestorOf(m_letztesZiel);
    m_letzteEingabe = ereignis;
    m_letzteArt = ereignis->type();
    m_letzteZeit = zeit;
    m_letztesZiel = ziel;
    return weiter;
}

const QObject *Seitenverlauf::controlVon(QWidget *ziel) const
{
    for (QWidget *w = ziel; w != nullptr && w != m_fenster; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && m_komponenten.find(w->objectName()) == w)
            return w;
    }
    return ziel;
}

void Seitenverlauf::eingabeBeginnt(QWidget *ziel, QEvent *ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::MouseMove && static_cast<QMouseEvent *>(ereignis)->buttons() == Qt::NoButton)
        return;
    // What happened before this event is a step of its own.
    aufzeichnen();
    // A shortcut's action starts its own step; anything else follows as a key press.
    if (art == QEvent::ShortcutOverride)
        return;

    const QObject *control = controlVon(ziel);
    bool weiter = false;
    switch (art) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        weiter = true;
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        // Keys and wheel steps on a control that moves by steps are one step
        // together, as long as nothing else comes between them.
        const bool stufen = qobject_cast<const QAbstractSlider *>(control) ||
                            qobject_cast<const QAbstractSpinBox *>(control) ||
                            m_stufenweise.contains(control);
        weiter = stufen && m_eingabe.control == control && m_eingabe.art == art;
        break;
    }
    default:
        break;
    }
    if (!weiter)
        m_eingabe = {control, m_eingabe.geste + 1, art, true};
    m_eingabe.laeuft = true;
    pruefen();
}

void Seitenverlauf::pruefen()
{
    if (m_pruefungAngemeldet)
        return;
    m_pruefungAngemeldet = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pruefungAngemeldet = false;
            aufzeichnen();
            // Until the next input a change is the program's own, e.g. a colour
            // picked on the screen; a held button still drags.
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                m_eingabe.laeuft = false;
        },
        Qt::QueuedConnection);
}

void Seitenverlauf::aufzeichnen()
{
    Seitenzustand jetzt = m_seite.lesen();
    if (jetzt == m_aufgezeichnet)
        return;
    Seitenzustand vorher = std::exchange(m_aufgezeichnet, jetzt);
    m_stapel->push(new Schritt(this, std::move(vorher), std::move(jetzt), m_eingabe));
}

void Seitenverlauf::herstellen(const Seitenzustand &zustand)
{
    m_seite.herstellen(zustand);
    m_aufgezeichnet = m_seite.lesen();
}

void Seitenverlauf::neueGeste()
{
    m_eingabe = {nullptr, m_eingabe.geste + 1, 0, false};
}

void Seitenverlauf::abschliessen()
{
    aufzeichnen();
    neueGeste();
}

void Seitenverlauf::rueckgaengig()
{
    abschliessen();
    m_stapel->undo();
}

void Seitenverlauf::wiederholen()
{
    abschliessen();
    m_stapel->redo();
}

void Seitenverlauf::neuBeginnen(int grenze)
{
    m_stapel->clear();
    m_stapel->setUndoLimit(grenze);
    neueGeste();
    m_aufgezeichnet = m_seite.lesen();
}
