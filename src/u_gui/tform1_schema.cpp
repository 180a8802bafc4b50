// TForm1: the page as a whole: the brand colour, the window
// "Schemavorschläge", and a whole scheme of seven colours taken at once.
#include "tform1.h"

#include "anchorlayout.h"
#include "dunkelschema.h"
#include "entwurf.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"
#include "qtfarbe.h"
#include "schemavorschlagfenster.h"
#include "seitenverlauf.h"
#include "tastenkuerzel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace {
// Between the background row's caption and the scheme switch, at the least.
constexpr int SchalterAbstand = 6;

// Ctrl+D switches the scheme wherever the focus is: a line edit would take it
// as "delete" under X11's key bindings and keep it from the window.
class UmschaltenVorrang : public QObject
{
public:
    UmschaltenVorrang(QWidget *fenster, const QAction *aktion)
        : QObject(fenster), m_fenster(fenster), m_aktion(aktion)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::ShortcutOverride || !ziel->isWidgetType() ||
            static_cast<QWidget *>(ziel)->window() != m_fenster)
            return false;
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        // Not accepted, so the shortcut map gets the key.
        return m_aktion->shortcut().matches(taste->keyCombination()) == QKeySequence::ExactMatch;
    }

private:
    QWidget *m_fenster;
    const QAction *m_aktion;
};
} // namespace

void TForm1::schemaEinrichten()
{
    m_markenfarbe = Grundfarbe();
    m_schemaVorschlagen = tastenaktion(Kuerzel::SchemaVorschlagen, this);
    m_schemaVorschlagen->setShortcutVisibleInContextMenu(true);
    m_komponenten.add(m_schemaVorschlagen);
    connect(m_schemaVorschlagen, &QAction::triggered, this, &TForm1::schemavorschlaegeOeffnen);
    connect(Schemavorschlag, &QPushButton::clicked, this, &TForm1::schemavorschlaegeOeffnen);

    schemaschalterEinrichten();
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
    if (m_vorschlagNachfuehrung != nullptr && m_schemavorschlaege->isVisible())
        m_vorschlagNachfuehrung->anmelden();
}

Zeilenschriften TForm1::zeilenschriften() const
{
    // As the readouts judge the rows, so that a proposal or the dark twin
    // promises what they will show.
    Zeilenschriften schriften;
    std::size_t i = 0;
    for (const Element &e : textElemente()) {
        const Textzeile z = textzeile(e.vorschau);
        schriften[i++] = {z.punkt, z.fett};
    }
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
        // The pictures follow the page's fonts, texts and size as the fields
        // change, drawn once per action.
        m_vorschlagNachfuehrung = new Nachfuehrung(
            [this] { schemavorschlaegeAktualisieren(); }, m_schemavorschlaege,
            {QEvent::FontChange, QEvent::Resize, QEvent::KeyRelease, QEvent::InputMethod});
        for (const Element &e : textElemente())
            m_vorschlagNachfuehrung->beobachten(e.vorschau);
        m_vorschlagNachfuehrung->beobachten(Vorschau);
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
    einSchritt([&] { farbsatzZeigen(satz); });
}

Farbsatz TForm1::farbsatz() const
{
    const Seitenzustand z = seitenzustand();
    Farbsatz satz;
    for (std::size_t zeile = 0; zeile < satz.size(); ++zeile) {
        Farbwert gezeigt = z.elemente[zeile].gezeigt;
        // A text row that keeps the default colour shows the palette's, which
        // a dark desktop theme makes light; the marker itself is no colour.
        if (zeile > 0 && gezeigt == Farben::Standard)
            gezeigt = ausQColor(m_elemente[zeile].vorschau->palette().color(QPalette::Text));
        satz[zeile] = {gezeigt, z.elemente[zeile].grundfarbe, z.elemente[zeile].anpassung};
    }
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
}

// ---- Light and dark

void TForm1::baueSchemaschalter(QWidget *panel, AnchorLayout *reihe, QWidget *beschriftung)
{
    const QString hinweis = QStringLiteral("Helles oder dunkles Farbschema der Seite bearbeiten");
    SchemaHell =
        komponente<QPushButton>(QStringLiteral("SchemaHell"), panel, QStringLiteral("Hell"));
    SchemaDunkel =
        komponente<QPushButton>(QStringLiteral("SchemaDunkel"), panel, QStringLiteral("Dunkel"));
    SchemaHell->setAccessibleName(QStringLiteral("Helles Schema"));
    SchemaDunkel->setAccessibleName(QStringLiteral("Dunkles Schema"));
    for (QPushButton *k : {SchemaHell, SchemaDunkel}) {
        // One of two, as screen readers should hear it; the row's other
        // checkable button, its selection toggle, is not of the pair.
        k->setCheckable(true);
        k->setAutoExclusive(true);
        k->setToolTip(hinweis);
        k->setAccessibleDescription(hinweis);
    }
    SchemaHell->setChecked(true);
    reihe->addAnchored(SchemaHell, Entwurf::SchemaHell, AnchorLayout::RightOnly);
    reihe->addAnchored(SchemaDunkel, Entwurf::SchemaDunkel, AnchorLayout::RightOnly);
    // As narrow as the column gets, the switch stays clear of the caption.
    reihe->keepRightOf(SchemaHell, beschriftung, SchalterAbstand);
    reihe->keepRightOf(SchemaDunkel, beschriftung,
                       SchalterAbstand + Entwurf::SchemaDunkel.left() - Entwurf::SchemaHell.left());
}

void TForm1::schemaschalterEinrichten()
{
    // After the row's own controls in Tab order.
    setTabOrder(RGBAHintergrund, SchemaHell);
    setTabOrder(SchemaHell, SchemaDunkel);
    // A click shows that scheme; checking by hand would leave both unchecked.
    connect(SchemaHell, &QPushButton::clicked, this, [this] { schemaWechseln(false); });
    connect(SchemaDunkel, &QPushButton::clicked, this, [this] { schemaWechseln(true); });

    m_schemaUmschalten = tastenaktion(Kuerzel::SchemaUmschalten, this);
    m_komponenten.add(m_schemaUmschalten);
    connect(m_schemaUmschalten, &QAction::triggered, this,
            [this] { schemaWechseln(!m_dunkelGezeigt); });
    new UmschaltenVorrang(this, m_schemaUmschalten);
    m_dunkelAbleiten = komponente<QAction>(QStringLiteral("DunkelAbleiten"), this,
                                           QStringLiteral("Dunkles Schema neu ableiten"));
    connect(m_dunkelAbleiten, &QAction::triggered, this, &TForm1::dunkelAbleiten);
    m_dunkelEntfernen = komponente<QAction>(QStringLiteral("DunkelEntfernen"), this,
                                            QStringLiteral("Dunkles Schema entfernen"));
    connect(m_dunkelEntfernen, &QAction::triggered, this, &TForm1::dunkelEntfernen);
    schalterZeigen();
}

void TForm1::schalterZeigen()
{
    const QSignalBlocker hell(SchemaHell);
    const QSignalBlocker dunkel(SchemaDunkel);
    SchemaHell->setChecked(!m_dunkelGezeigt);
    SchemaDunkel->setChecked(m_dunkelGezeigt);
    m_dunkelAbleiten->setEnabled(hatDunkel());
    m_dunkelEntfernen->setEnabled(hatDunkel());
}

void TForm1::schemaWechseln(bool dunkel)
{
    if (dunkel == m_dunkelGezeigt) {
        schalterZeigen();
        return;
    }
    einSchritt([&] {
        const Farbsatz gezeigt = farbsatz();
        const Farbsatz anderer =
            m_verborgenerSatz ? *m_verborgenerSatz : dunklerFarbsatz(gezeigt, zeilenschriften());
        m_verborgenerSatz = gezeigt;
        m_dunkelGezeigt = dunkel;
        schalterZeigen();
        farbsatzZeigen(anderer);
    });
}

void TForm1::dunkelAbleiten()
{
    if (!hatDunkel())
        return;
    einSchritt([&] {
        const Farbsatz hell = m_dunkelGezeigt ? *m_verborgenerSatz : farbsatz();
        m_verborgenerSatz = hell;
        m_dunkelGezeigt = true;
        schalterZeigen();
        farbsatzZeigen(dunklerFarbsatz(hell, zeilenschriften()));
    });
}

void TForm1::dunkelEntfernen()
{
    if (!hatDunkel())
        return;
    einSchritt([&] {
        const std::optional<Farbsatz> hell =
            m_dunkelGezeigt ? m_verborgenerSatz : std::optional<Farbsatz>();
        m_verborgenerSatz.reset();
        m_dunkelGezeigt = false;
        schalterZeigen();
        if (hell)
            farbsatzZeigen(*hell);
    });
}

Seitenschema TForm1::seitenschema() const
{
    Seitenschema seite;
    const Farbsatz gezeigt = farbsatz();
    seite.hell = m_dunkelGezeigt ? *m_verborgenerSatz : gezeigt;
    if (m_verborgenerSatz)
        seite.dunkel = m_dunkelGezeigt ? gezeigt : *m_verborgenerSatz;
    std::size_t i = 0;
    for (const Element &e : textElemente()) {
        const QFont schrift = e.vorschau->font();
        // The family really drawn, not an alias such as "Sans Serif".
        const QFontInfo gezeichnet(schrift);
        seite.schriften[i++] = {gezeichnet.family().toStdString(),
                                schrift.pointSizeF() > 0 ? schrift.pointSizeF()
                                                         : gezeichnet.pointSizeF(),
                                schrift.weight(), schrift.italic()};
    }
    return seite;
}

void TForm1::seitenschemaZeigen(const Seitenschema &seite)
{
    std::size_t i = 0;
    for (const Element &e : textElemente()) {
        const Schriftangabe &s = seite.schriften[i++];
        QFont schrift = e.vorschau->font();
        schrift.setFamily(QString::fromStdString(s.familie));
        schrift.setPointSizeF(s.punkte);
        schrift.setWeight(QFont::Weight(std::clamp(s.gewicht, 1, 1000)));
        schrift.setItalic(s.kursiv);
        if (schrift != e.vorschau->font())
            e.vorschau->setFont(schrift);
    }
    const bool dunkel = m_dunkelGezeigt && seite.dunkel.has_value();
    m_verborgenerSatz = dunkel ? std::optional<Farbsatz>(seite.hell) : seite.dunkel;
    m_dunkelGezeigt = dunkel;
    schalterZeigen();
    farbsatzZeigen(dunkel ? *seite.dunkel : seite.hell);
}
