// TForm1: the page as undo reads and restores it.
#include "tform1.h"

#include "elementanzeige.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"
#include "seitenverlauf.h"
#include "silentrangeslider.h"
#include "tag.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Captures the page as a Seitenzustand value and puts such a value back, which is how m_verlauf
// undoes and redoes. verlaufEinrichten hands it both directions as callbacks and has to run before
// the other undo methods, since they use m_verlauf unchecked. A restore sets the sliders first,
// then passes row after row to elementHerstellen, and hands the mixing colour on last.
const int TForm1::VerlaufGrenze = Seitenverlauf::Grenze;

void TForm1::verlaufEinrichten()
{
    m_verlauf = std::make_unique<Seitenverlauf>(
        this, m_komponenten,
        Seitenverlauf::Seite{[this] { return seitenzustand(); },
                             [this](const Seitenzustand &z) { seiteHerstellen(z); }});
    m_verlauf->stufenweise(RGB_Eingabe);
    // A colour may also arrive without input to this window, e.g. picked on the screen.
    connect(this, &TForm1::mischfarbeVerarbeitet, m_verlauf.get(), &Seitenverlauf::pruefen);

    for (QAction *aktion : {m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion()})
        m_komponenten.add(aktion);
}

TForm1::Seitenzustand TForm1::seitenzustand() const
{
    Seitenzustand z;
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile) {
        const Element &e = m_elemente[zeile];
        Seitenzustand::Elementzustand &s = z.elemente[zeile];
        // The preview's Tag keeps the row's base colour as an int; elementHerstellen casts it back
        // the same way.
        s.grundfarbe = Farbwert(static_cast<std::uint32_t>(Tag(e.vorschau)));
        s.anpassung = Tag(e.rgba);
        if (zeile == 0) {
            s.gezeigt = Hintergrundflaeche->fillColour();
        } else {
            s.gezeigt = schriftfarbe(e.vorschau);
            s.unterlage = ausQColor(e.vorschau->palette().color(QPalette::Base));
            s.schrift = e.vorschau->font();
            s.groesse = e.groesse->value();
            s.fett = e.fett->isChecked();
        }
        // The first checked row wins, and auswahl stays negative when none is checked, which
        // farbsatzZeigen tests for.
        if (z.auswahl < 0 && e.auswahl->isChecked())
            z.auswahl = int(zeile);
    }
    z.grundfarbe = Grundfarbe();
    z.anpassung = Anpassung();
    z.anpassungVon = Regler_Abdunkeln_Aufhellen->minimum();
    z.anpassungBis = Regler_Abdunkeln_Aufhellen->maximum();
    z.mischfarbe = Mischfarbe();
    z.variationen = Variationenzahl->value();
    // The scheme not on show: the light one while dunkelGezeigt is true, otherwise the dark one,
    // or empty if there is none.
    z.verborgen = m_verborgenerSatz;
    z.dunkelGezeigt = m_dunkelGezeigt;
    return z;
}

// Also called by farbsatzZeigen with a state whose colours alone were exchanged. Row 0 is the
// background and has no font, size or bold to restore.
void TForm1::elementHerstellen(std::size_t zeile, const Seitenzustand::Elementzustand &s,
                               bool gewaehlt)
{
    const Element &e = m_elemente[zeile];
    setzeTag(e.vorschau, static_cast<int>(s.grundfarbe.wert()));
    setzeTag(e.rgba, s.anpassung);
    if (zeile == 0) {
        Hintergrundflaeche->setFillColour(s.gezeigt);
    } else {
        setzeSchriftfarbe(e.vorschau, s.gezeigt);
        setzeHintergrundfarbe(e.vorschau, s.unterlage);
        e.vorschau->setFont(s.schrift);
        // Blocked because the font is already set whole; a signal from either control would report
        // a user's change halfway through the restore.
        const QSignalBlocker groesse(e.groesse);
        const QSignalBlocker fett(e.fett);
        e.groesse->setValue(s.groesse);
        e.fett->setChecked(s.fett);
    }
    {
        const QSignalBlocker auswahl(e.auswahl);
        e.auswahl->setChecked(gewaehlt);
    }
    // With the toggle's signals blocked, nothing else would bring the row's look in line, so it is
    // called directly.
    zeileZeigen(e.auswahl, gewaehlt);
}

void TForm1::seiteHerstellen(const Seitenzustand &zustand)
{
    // The sliders and the mixing colour they make, handed to no row: each row
    // gets back what it showed.
    ++MischSperre;
    ReglerSetzen(zustand.grundfarbe);
    Regler_Abdunkeln_Aufhellen->setValue(zustand.anpassung);
    --MischSperre;
    {
        // Otherwise valueChanged would run VariationenAktualisieren before the rows are restored.
        const QSignalBlocker sperre(Variationenzahl);
        Variationenzahl->setValue(zustand.variationen);
    }
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile)
        elementHerstellen(zeile, zustand.elemente[zeile], int(zeile) == zustand.auswahl);
    m_verborgenerSatz = zustand.verborgen;
    m_dunkelGezeigt = zustand.dunkelGezeigt;
    schalterZeigen();
    mischfarbeWeitergeben(nullptr, false);
}

// Runs aenderung at once, between two closings of the history, so callers may capture locals by
// reference. A scheme switch that recolours every row is thus undone in one go.
void TForm1::einSchritt(const std::function<void()> &aenderung)
{
    // What came before is a step of its own, whatever input led here (a menu,
    // a key, another window).
    m_verlauf->abschliessen();
    aenderung();
    m_verlauf->abschliessen();
}

void TForm1::rueckgaengig()
{
    m_verlauf->rueckgaengig();
}

void TForm1::wiederholen()
{
    m_verlauf->wiederholen();
}

void TForm1::verlaufNeuBeginnen(int grenze)
{
    m_verlauf->neuBeginnen(grenze);
}

bool TForm1::verlaufPruefungAusstehend() const
{
    return m_verlauf->pruefungAusstehend();
}
