// TForm1: the page "Harmonien", the base colour's OKLCH on three sliders and
// rows of colours of the same lightness and chroma at turned hues.
//
// A move of one of the sliders hands the gamut-mapped colour on through
// ReglerSetzen, like a palette swatch, and the sliders stay where they were
// moved to.
#include "tform1.h"

#include "containedpage.h"
#include "farbsehen.h"
#include "gradientstrip.h"
#include "harmonien.h"
#include "oklab.h"
#include "qtfarbe.h"
#include "silentrangeslider.h"
#include "swatchkeyboard.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Slider positions in units of the last digit each caption shows.
constexpr int LStufen = 1000; // 0.1 %
constexpr int CStufen = 1000; // 0.001
constexpr int CHoechst = 370;
constexpr int HStufen = 10; // 0.1 degree
constexpr int HHoechst = 3599;
constexpr int ReihenHoehe = 24;

// A position of tenths (or thousandths) with a decimal comma: 623 -> "62,3".
QString mitKomma(int position, int stellen)
{
    int teiler = 1;
    for (int i = 0; i < stellen; ++i)
        teiler *= 10;
    return QStringLiteral("%1,%2")
        .arg(position / teiler)
        .arg(position % teiler, stellen, 10, QLatin1Char('0'));
}

// The colour at an OKLCH that may lie outside sRGB, clipped, and whether it
// lies inside (up to the last bits, so that a corner of the gamut counts).
GradientStrip::Sample streifenFarbe(const OkLch &farbe)
{
    constexpr double Spielraum = 1e-6;
    const LinearesRgb linear = linearAusOklab(oklabAusOklch(farbe));
    const auto drin = [](double k) { return k >= -Spielraum && k <= 1 + Spielraum; };
    return {Farbwert::ausKanaelen(kanalAusLinearSchnell(linear.r), kanalAusLinearSchnell(linear.g),
                                  kanalAusLinearSchnell(linear.b)),
            drin(linear.r) && drin(linear.g) && drin(linear.b)};
}

// Hands a Show event of the page to the window.
class BeimZeigen : public QObject
{
public:
    BeimZeigen(QWidget *seite, std::function<void()> tun) : QObject(seite), m_tun(std::move(tun))
    {
        seite->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show)
            m_tun();
        return false;
    }

private:
    std::function<void()> m_tun;
};
} // namespace

const std::array<Harmonie, HarmonieAnzahl> &harmonien()
{
    static const std::array<Harmonie, HarmonieAnzahl> tabelle{{
        {"HarmonieAnalog", QStringLiteral("Analog"), {-30, 0, 30}},
        {"HarmonieKomplementaer", QStringLiteral("Komplementär"), {0, 180}},
        {"HarmonieGeteilt", QStringLiteral("Geteilt komplementär"), {0, 150, 210}},
        {"HarmonieTriade", QStringLiteral("Triade"), {0, 120, 240}},
        {"HarmonieQuadrat", QStringLiteral("Quadrat"), {0, 90, 180, 270}},
    }};
    return tabelle;
}

OkLch TForm1::harmonieLch() const
{
    return {double(Regler_L->value()) / LStufen, double(Regler_C->value()) / CStufen,
            double(Regler_H->value()) / HStufen};
}

void TForm1::baueHarmonienSeite()
{
    auto *inhalt = new QWidget;
    auto *seite = new QVBoxLayout(inhalt);
    seite->setContentsMargins(5, 5, 5, 5);
    seite->setSpacing(3);
    baueHarmonieregler(inhalt, seite);
    baueHarmoniereihen(inhalt, seite);
    TabSheet6->setContent(inhalt);
    new BeimZeigen(TabSheet6, [this] { harmonienAktualisieren(); });
}

void TForm1::baueHarmonieregler(QWidget *inhalt, QBoxLayout *seite)
{
    struct Achse
    {
        QGroupBox *&gruppe;
        GradientStrip *&streifen;
        SilentRangeSlider *&regler;
        const char *name; // L, C, H
        int hoechst;
        int teilung;     // tick interval
        int seitenweise; // page step
        int wert;        // at start, before the first colour
    };
    const Achse achsen[] = {
        {GB_L, Streifen_L, Regler_L, "L", LStufen, 100, 50, 500},
        {GB_C, Streifen_C, Regler_C, "C", CHoechst, 50, 10, 0},
        {GB_H, Streifen_H, Regler_H, "H", HHoechst, 300, 150, 0},
    };
    for (const Achse &a : achsen) {
        const QString name = QString::fromLatin1(a.name);
        a.gruppe = komponente<QGroupBox>(QStringLiteral("GB_") + name, inhalt);
        a.streifen = komponente<GradientStrip>(QStringLiteral("Streifen_") + name, a.gruppe);
        a.regler = komponente<SilentRangeSlider>(QStringLiteral("Regler_") + name, a.gruppe);
        a.regler->setRange(0, a.hoechst);
        a.regler->setValue(a.wert);
        a.regler->setTickInterval(a.teilung);
        a.regler->setPageStep(a.seitenweise);
        auto *spalte = new QVBoxLayout(a.gruppe);
        spalte->setContentsMargins(5, 2, 5, 2);
        spalte->setSpacing(2);
        spalte->addWidget(a.streifen, 1);
        spalte->addWidget(a.regler);
        seite->addWidget(a.gruppe, 1);
        SilentRangeSlider *regler = a.regler;
        connect(regler, &QSlider::valueChanged, this,
                [this, regler] { harmoniereglerBewegt(regler); });
    }
    // Each strip runs along its own slider at the other two's positions.
    Streifen_L->setSampler([this](double t) {
        OkLch farbe = harmonieLch();
        farbe.L = t;
        return streifenFarbe(farbe);
    });
    Streifen_C->setSampler([this](double t) {
        OkLch farbe = harmonieLch();
        farbe.C = t * CHoechst / CStufen;
        return streifenFarbe(farbe);
    });
    Streifen_H->setSampler([this](double t) {
        OkLch farbe = harmonieLch();
        farbe.H = t * HHoechst / HStufen;
        return streifenFarbe(farbe);
    });
    harmonieTitelZeigen();
}

void TForm1::baueHarmoniereihen(QWidget *inhalt, QBoxLayout *seite)
{
    // Captions in a column as wide as the widest of them, swatches beside them.
    auto *raster = new QGridLayout;
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(5);
    raster->setVerticalSpacing(3);
    raster->setColumnStretch(1, 1);
    seite->addLayout(raster);
    for (std::size_t i = 0; i < harmonien().size(); ++i) {
        const Harmonie &h = harmonien()[i];
        const QString name = QString::fromLatin1(h.name);
        auto *titel = komponente<QLabel>(name + QStringLiteral("Titel"), inhalt, h.titel);
        QFrame *reihe = komponente<QFrame>(name, inhalt);
        m_harmoniereihen[i] = reihe;
        reihe->setFixedHeight(ReihenHoehe);
        reihe->setAccessibleName(h.titel);
        raster->addWidget(titel, int(i), 0);
        raster->addWidget(reihe, int(i), 1);
        auto *zeile = new QHBoxLayout(reihe);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->setSpacing(2);
        auto *tastatur = new SwatchKeyboard(reihe);
        for (std::size_t j = 0; j < h.drehungen.size(); ++j) {
            // Swatches belong to their row, not to the window's lookup by name.
            auto *feld = new Shape(reihe);
            feld->setAccessibleNamePattern(QStringLiteral("%1 %2, ").arg(h.titel).arg(j + 1) +
                                           QStringLiteral("%1"));
            tastatur->addSwatch(feld);
            zeile->addWidget(feld, 1);
            connect(feld, &Shape::clicked, this, [this, feld] { harmonieWaehlen(feld); });
            connect(feld, &Shape::activated, this, [this, feld] { harmonieWaehlen(feld); });
        }
    }
}

void TForm1::harmonieTitelZeigen()
{
    GB_L->setTitle(QStringLiteral("L %1 %").arg(mitKomma(Regler_L->value(), 1)));
    GB_C->setTitle(QStringLiteral("C %1").arg(mitKomma(Regler_C->value(), 3)));
    GB_H->setTitle(QStringLiteral("H %1°").arg(mitKomma(Regler_H->value(), 1)));
}

void TForm1::harmoniereglerBewegt(QObject *sender)
{
    harmonieTitelZeigen();
    for (auto [regler, streifen] :
         {std::pair{Regler_L, Streifen_L}, std::pair{Regler_C, Streifen_C},
          std::pair{Regler_H, Streifen_H}}) {
        if (regler != sender)
            streifen->invalidate();
    }
    // The rows show the colour first: the page is up to date when it becomes
    // the base colour, and its sliders are not set back to its own OKLCH.
    const Farbwert farbe = srgbAbbilden(harmonieLch()).farbe;
    harmoniereihenFuellen(farbe);
    ReglerSetzen(farbe);
}

void TForm1::harmonienAktualisieren()
{
    const Farbwert basis = Grundfarbe();
    if (basis == m_harmonieBasis && !m_harmonienVeraltet)
        return;
    // Drawn when the page shows again.
    if (!TabSheet6->isVisible()) {
        m_harmonienVeraltet = true;
        return;
    }
    harmoniereglerSetzen(oklchAusFarbe(basis));
    harmoniereihenFuellen(basis);
}

void TForm1::harmoniereihenFuellen(Farbwert basis)
{
    m_harmonieBasis = basis;
    m_harmonienVeraltet = false;
    for (std::size_t i = 0; i < harmonien().size(); ++i) {
        const std::vector<Farbwert> farben = harmonieFarben(basis, harmonien()[i].drehungen);
        const QList<Shape *> felder = SwatchKeyboard::of(m_harmoniereihen[i])->swatches();
        for (std::size_t j = 0; j < farben.size(); ++j) {
            Shape *feld = felder[qsizetype(j)];
            // A new swatch is white already, but has no tool tip yet.
            if (feld->fillColour() == farben[j] && !feld->toolTip().isEmpty())
                continue;
            feld->setFillColour(farben[j]);
            feld->setToolTip(QStringLiteral("%1\n%2").arg(
                farbText(farben[j]), QString::fromStdString(oklchText(farben[j]))));
        }
    }
}

void TForm1::harmoniereglerSetzen(const OkLch &farbe)
{
    const int l = qBound(0, qRound(farbe.L * LStufen), LStufen);
    const int c = qBound(0, qRound(farbe.C * CStufen), CHoechst);
    // A grey has no hue; the slider keeps the one it had.
    const int h = farbe.C < OkUnbuntGrenze ? Regler_H->value() : qRound(farbe.H * HStufen) % 3600;
    if (l == Regler_L->value() && c == Regler_C->value() && h == Regler_H->value())
        return;
    Regler_L->setValueSilently(l);
    Regler_C->setValueSilently(c);
    Regler_H->setValueSilently(h);
    harmonieTitelZeigen();
    Streifen_L->invalidate();
    Streifen_C->invalidate();
    Streifen_H->invalidate();
}

void TForm1::harmonieWaehlen(QObject *sender)
{
    if (const auto *feld = qobject_cast<Shape *>(sender))
        ReglerSetzen(feld->fillColour());
}
