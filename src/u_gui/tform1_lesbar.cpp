// TForm1: "Lesbar machen", the brightness nearest to the current one at which
// a text row, or every row against the background, reaches AA or AAA.
#include "tform1.h"

#include "elementanzeige.h"
#include "kontrast.h"
#include "kontrastzeile.h"
#include "lesbarkeit.h"
#include "seitenverlauf.h"
#include "tag.h"
#include "tastenkuerzel.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {
QString stufenName(Stufe stufe)
{
    return stufe == Stufe::AAA ? QStringLiteral("AAA") : QStringLiteral("AA");
}

Lesetext lesetext(const QWidget *feld)
{
    const Textzeile z = textzeile(feld);
    return {z.farbe, z.punkt, z.fett};
}
} // namespace

void TForm1::lesbarEinrichten()
{
    struct Eintrag
    {
        QAction *&aktion;
        const char *name;
        Stufe stufe;
    };
    const Eintrag eintraege[] = {{m_lesbarAA, "LesbarAA", Stufe::AA},
                                 {m_lesbarAAA, "LesbarAAA", Stufe::AAA}};
    // The rows' menu takes them as it is first opened.
    for (const Eintrag &e : eintraege) {
        e.aktion =
            komponente<QAction>(QString::fromLatin1(e.name), this,
                                QStringLiteral("Lesbar machen (%1)").arg(stufenName(e.stufe)));
        const Stufe stufe = e.stufe;
        connect(e.aktion, &QAction::triggered, this,
                [this, stufe] { lesbarMachen(m_menuezeile, stufe); });
    }

    m_lesbarMachen = tastenaktion(Kuerzel::LesbarMachen, this);
    m_komponenten.add(m_lesbarMachen);
    connect(m_lesbarMachen, &QAction::triggered, this, [this] {
        for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile) {
            if (m_elemente[zeile].auswahl->isChecked()) {
                lesbarMachen(zeile, Stufe::AA);
                return;
            }
        }
    });
}

void TForm1::lesbarAnbieten(std::size_t zeile)
{
    m_menuezeile = zeile;
    m_lesbarAA->setEnabled(!lesbarBei(zeile, Stufe::AA));
    m_lesbarAAA->setEnabled(!lesbarBei(zeile, Stufe::AAA));
}

bool TForm1::lesbarBei(std::size_t zeile, Stufe stufe) const
{
    const Farbwert hintergrund = Hintergrundflaeche->fillColour();
    const auto haelt = [&](const Element &e) {
        const Textzeile z = textzeile(e.vorschau);
        return textStufe(kontrastverhaeltnis(z.farbe, hintergrund), z.punkt, z.fett) >= stufe;
    };
    if (zeile != 0)
        return haelt(m_elemente[zeile]);
    const Elementbereich texte = textElemente();
    return std::all_of(texte.begin(), texte.end(), haelt);
}

std::optional<int> TForm1::lesbarePosition(std::size_t zeile, Stufe stufe) const
{
    // Where selecting the row puts the sliders.
    const Element &e = m_elemente[zeile];
    const Farbwert grundfarbe(static_cast<std::uint32_t>(Tag(e.vorschau)));
    const int anpassung = Tag(e.rgba);
    if (zeile != 0) {
        const Lesetext z = lesetext(e.vorschau);
        return lesbareTextposition(grundfarbe, anpassung, Hintergrundflaeche->fillColour(), z.punkt,
                                   z.fett, stufe);
    }
    std::vector<Lesetext> zeilen;
    for (const Element &t : textElemente())
        zeilen.push_back(lesetext(t.vorschau));
    return lesbareHintergrundposition(grundfarbe, anpassung, zeilen, stufe);
}

void TForm1::lesbarMachen(std::size_t zeile, Stufe stufe)
{
    const Element &e = m_elemente[zeile];
    const std::optional<int> position = lesbarePosition(zeile, stufe);
    if (!position) {
        // At the row: under its readout, or the background's caption.
        QWidget *ort = m_komponenten.find<QWidget>(
            zeile == 0 ? QStringLiteral("Label6") : QStringLiteral("Kontrast%1").arg(zeile));
        hinweisZeigen(
            QStringLiteral("%1 ist mit dieser Grundfarbe nicht erreichbar").arg(stufenName(stufe)),
            ort);
        return;
    }
    // Selection and brightness are one step. What a click on its toggle and
    // then the slider would do, settled silently: the row selected and shown
    // so, the others not; then its base colour and the brightness found go to
    // the sliders together, and the mixing colour is handed on once.
    einSchritt([&] {
        for (const Element &andere : m_elemente) {
            const bool gewaehlt = &andere == &e;
            if (andere.auswahl->isChecked() == gewaehlt)
                continue;
            const QSignalBlocker sperre(andere.auswahl);
            andere.auswahl->setChecked(gewaehlt);
            zeileZeigen(andere.auswahl, gewaehlt);
        }
        FarbeMitAnpassungSetzen(Farbwert(static_cast<std::uint32_t>(Tag(e.vorschau))), *position);
    });
}
