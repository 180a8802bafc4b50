// TForm1: the page as a whole: the brand colour, the window
// "Schemavorschläge", and a whole scheme of seven colours taken at once.
#include "tform1.h"

#include "schemavorschlagfenster.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
// Tells of every event of the watched widgets that changes how the page
// looks in a picture: a font, a size, a text.
class Seitenbeobachter : public QObject
{
public:
    Seitenbeobachter(QObject *eltern, std::function<void()> geaendert)
        : QObject(eltern), m_geaendert(std::move(geaendert))
    {
    }
    void beobachten(QWidget *w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::FontChange:
        case QEvent::Resize:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            m_geaendert();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_geaendert;
};
} // namespace

void TForm1::schemaEinrichten()
{
    m_markenfarbe = Grundfarbe();
    m_schemaVorschlagen = komponente<QAction>(QStringLiteral("SchemaVorschlagen"), this,
                                              QStringLiteral("Schema vorschlagen …"));
    m_schemaVorschlagen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_schemaVorschlagen->setShortcutVisibleInContextMenu(true);
    addAction(m_schemaVorschlagen);
    connect(m_schemaVorschlagen, &QAction::triggered, this, &TForm1::schemavorschlaegeOeffnen);
    connect(Schemavorschlag, &QPushButton::clicked, this, &TForm1::schemavorschlaegeOeffnen);

    // Everything that changes the proposals in one action is drawn once after it.
    m_vorschlagTakt = new QTimer(this);
    m_vorschlagTakt->setSingleShot(true);
    m_vorschlagTakt->setInterval(0);
    connect(m_vorschlagTakt, &QTimer::timeout, this, &TForm1::schemavorschlaegeAktualisieren);
}

void TForm1::markenfarbeSetzen(Farbwert farbe)
{
    if (farbe == m_markenfarbe)
        return;
    m_markenfarbe = farbe;
    schemavorschlaegeVormerken();
}

void TForm1::schemavorschlaegeVormerken()
{
    if (m_schemavorschlaege != nullptr && m_schemavorschlaege->isVisible())
        m_vorschlagTakt->start();
}

Zeilenschriften TForm1::zeilenschriften() const
{
    Zeilenschriften schriften;
    std::size_t i = 0;
    for (const Element &e : textElemente())
        schriften[i++] = {double(e.groesse->value()), e.fett->isChecked()};
    return schriften;
}

void TForm1::schemavorschlaegeOeffnen()
{
    if (m_schemavorschlaege == nullptr) {
        // Made as it first opens: the window's start does not need it.
        m_schemavorschlaege =
            komponente<Schemavorschlagfenster>(QStringLiteral("Schemavorschlaege"), this);
        m_schemavorschlaege->addActions(
            {m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion()});
        connect(m_schemavorschlaege, &Schemavorschlagfenster::gewaehlt, this,
                &TForm1::vorschlagAnwenden);
        connect(m_schemavorschlaege, &Schemavorschlagfenster::sichtbarGeworden, this,
                &TForm1::schemavorschlaegeAktualisieren);
        // The pictures follow the page's fonts and texts as the fields change.
        auto *beobachter = new Seitenbeobachter(m_schemavorschlaege,
                                                [this] { schemavorschlaegeVormerken(); });
        for (const Element &e : textElemente())
            beobachter->beobachten(e.vorschau);
        beobachter->beobachten(Vorschau);
    }
    if (m_schemavorschlaege->isVisible()) {
        m_schemavorschlaege->raise();
    } else {
        m_schemavorschlaege->show();
    }
    m_schemavorschlaege->activateWindow();
}

void TForm1::schemavorschlaegeAktualisieren()
{
    m_vorschlagTakt->stop();
    if (m_schemavorschlaege == nullptr || !m_schemavorschlaege->isVisible())
        return;
    std::array<QWidget *, TextelementAnzahl> felder{};
    std::size_t i = 0;
    for (const Element &e : textElemente())
        felder[i++] = e.vorschau;
    m_schemavorschlaege->zeigen(m_markenfarbe, Seitenbild::von(Vorschau, felder),
                                schemavorschlaege(m_markenfarbe, zeilenschriften()));
}

void TForm1::vorschlagAnwenden(std::size_t index)
{
    // The struct, not the button of that name.
    const ::Schemavorschlag v = schemavorschlaege(m_markenfarbe, zeilenschriften())[index];
    Farbsatz satz;
    for (std::size_t zeile = 0; zeile < satz.size(); ++zeile)
        satz[zeile] = {v.farben[zeile], v.farben[zeile], 0};
    m_verlauf->abschliessen();
    farbsatzZeigen(satz);
    m_verlauf->aufzeichnen();
}

Farbsatz TForm1::farbsatz() const
{
    const Seitenzustand z = seitenzustand();
    Farbsatz satz;
    for (std::size_t zeile = 0; zeile < satz.size(); ++zeile)
        satz[zeile] = {z.elemente[zeile].gezeigt, z.elemente[zeile].grundfarbe,
                       z.elemente[zeile].anpassung};
    return satz;
}

void TForm1::farbsatzZeigen(const Farbsatz &satz)
{
    Seitenzustand z = seitenzustand();
    for (std::size_t zeile = 0; zeile < satz.size(); ++zeile) {
        Seitenzustand::Elementzustand &s = z.elemente[zeile];
        s.gezeigt = satz[zeile].farbe;
        s.grundfarbe = satz[zeile].grundfarbe;
        s.anpassung = satz[zeile].anpassung;
        // A text field's own background is the page's.
        if (zeile > 0)
            s.unterlage = satz[0].farbe;
        elementHerstellen(zeile, s, int(zeile) == z.auswahl);
    }
    if (z.auswahl >= 0) {
        const Elementfarbe &gewaehlt = satz[std::size_t(z.auswahl)];
        FarbeMitAnpassungSetzen(gewaehlt.grundfarbe, gewaehlt.anpassung);
    }
    emit zeilenGeaendert();
}
