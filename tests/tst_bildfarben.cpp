#include "bildfarben.h"
#include "kontrast.h"
#include "oklab.h"
#include "testhilfen.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(Pixelformat)

namespace {

// Colours far apart from each other.
constexpr Farbwert Gruen = Farbwert::ausKanaelen(0x2A, 0x9D, 0x8F);
constexpr Farbwert Sand = Farbwert::ausKanaelen(0xE9, 0xC4, 0x6A);
constexpr Farbwert Nacht = Farbwert::ausKanaelen(0x26, 0x46, 0x53);
constexpr Farbwert Ziegel = Farbwert::ausKanaelen(0xE7, 0x6F, 0x51);
constexpr Farbwert Logoblau = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);
// Un-premultiplied from alpha 51 (= 255 / 5) without rounding: each channel a
// multiple of 5.
constexpr Farbwert Fuenftelbar = Farbwert::ausKanaelen(200, 100, 50);

// A picture in plain memory, laid out as the toolkit's 32-bit formats lay it
// out on this machine: ARGB32 and RGB32 as one native word 0xAARRGGBB, RGBA8888
// as the bytes R, G, B, A. The bytes past each row's end are 0xFF (opaque
// white in every format), so a search that read them would find white.
class Testbild
{
public:
    Testbild(int breite, int hoehe, Pixelformat format = Pixelformat::Argb32, int rand = 0)
        : m_breite(breite), m_hoehe(hoehe), m_abstand(std::ptrdiff_t(breite) * 4 + rand),
          m_format(format), m_daten(std::size_t(m_abstand) * std::size_t(hoehe), 0xFF)
    {
    }

    // The colour at this alpha, premultiplied (rounded to nearest) where the
    // format is; the alpha byte is written as given, in RGB32 and RGBX8888 too.
    void setzen(int x, int y, Farbwert farbe, int alpha = 255)
    {
        int r = farbe.rot();
        int g = farbe.gruen();
        int b = farbe.blau();
        if (m_format == Pixelformat::Argb32Vormultipliziert ||
            m_format == Pixelformat::Rgba8888Vormultipliziert) {
            const auto mal = [alpha](int c) { return (c * alpha + 127) / 255; };
            r = mal(r);
            g = mal(g);
            b = mal(b);
        }
        rohSetzen(x, y, alpha, r, g, b);
    }

    void rohSetzen(int x, int y, int a, int r, int g, int b)
    {
        unsigned char *p = m_daten.data() + y * m_abstand + 4 * x;
        if (m_format == Pixelformat::Argb32 || m_format == Pixelformat::Argb32Vormultipliziert ||
            m_format == Pixelformat::Rgb32) {
            const std::uint32_t wort =
                std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
            std::memcpy(p, &wort, sizeof wort);
        } else {
            p[0] = std::uint8_t(r);
            p[1] = std::uint8_t(g);
            p[2] = std::uint8_t(b);
            p[3] = std::uint8_t(a);
        }
    }

    // Every pixel from muster(x, y).
    template <typename Muster> void fuellen(Muster muster)
    {
        for (int y = 0; y < m_hoehe; ++y) {
            for (int x = 0; x < m_breite; ++x)
                setzen(x, y, muster(x, y));
        }
    }

    Bildansicht ansicht() const { return {m_daten.data(), m_breite, m_hoehe, m_abstand, m_format}; }

private:
    int m_breite;
    int m_hoehe;
    std::ptrdiff_t m_abstand;
    Pixelformat m_format;
    std::vector<unsigned char> m_daten;
};

// Channel by channel, rounded to nearest: what a renderer blending in sRGB
// values puts at an edge.
Farbwert gemischt(Farbwert von, Farbwert nach, double t)
{
    const auto k = [t](int a, int b) { return int(std::lround(a + t * (b - a))); };
    return Farbwert::ausKanaelen(k(von.rot(), nach.rot()), k(von.gruen(), nach.gruen()),
                                 k(von.blau(), nach.blau()));
}

QString beschreibung(const Bildfarben &ergebnis)
{
    QStringList teile;
    for (const Bildfarbe &f : ergebnis.farben)
        teile << QStringLiteral("%1 %2 (%3)")
                     .arg(QString::fromStdString(f.farbe.text()))
                     .arg(f.anteil, 0, 'f', 4)
                     .arg(f.anzahl);
    return QStringLiteral("%1 counted: %2")
        .arg(ergebnis.gezaehlt)
        .arg(teile.join(QStringLiteral(", ")));
}

// The search twice: the second run must give the same as the first.
std::optional<Bildfarben> zweimalGefunden(const Bildansicht &bild)
{
    const std::optional<Bildfarben> eins = bildfarbenFinden(bild);
    const std::optional<Bildfarben> zwei = bildfarbenFinden(bild);
    if (!eins || !zwei || !(*eins == *zwei))
        return std::nullopt;
    return eins;
}

// Exactly these colours in this order (or within stufen levels of each
// channel), each share within ±1 % of the one given.
void anteileVergleichen(const Bildfarben &ergebnis,
                        const std::vector<std::pair<Farbwert, double>> &erwartet, int stufen = 0)
{
    const QByteArray text = beschreibung(ergebnis).toUtf8();
    QVERIFY2(ergebnis.farben.size() == erwartet.size(), text.constData());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        QVERIFY2(kanaeleNahe(ergebnis.farben[i].farbe, erwartet[i].first, stufen),
                 text.constData());
        QVERIFY2(std::fabs(ergebnis.farben[i].anteil - erwartet[i].second) <= 0.01,
                 text.constData());
    }
}

// The shares add up from the counts, and are rounded to whole percent.
void anteileStimmig(const Bildfarben &ergebnis)
{
    for (const Bildfarbe &f : ergebnis.farben) {
        QCOMPARE(f.anteil, double(f.anzahl) / ergebnis.gezaehlt);
        QCOMPARE(f.prozent, int(std::floor(100.0 * f.anzahl / ergebnis.gezaehlt + 0.5)));
        QVERIFY(f.anzahl * 100 >= ergebnis.gezaehlt);
    }
}

enum class Muster
{
    BaenderMitSaumUnten,
    Spalten,
    Zeilen,
    Schachbrett,
};

Farbwert musterFarbe(Muster muster, int x, int y, int breite, int hoehe)
{
    switch (muster) {
    case Muster::BaenderMitSaumUnten:
        // The bottom 5 % of the rows: read only if the sample reaches them.
        if (std::int64_t(y) * 20 >= std::int64_t(hoehe) * 19)
            return Ziegel;
        if (x * 2 < breite)
            return Gruen;
        return x * 5 < breite * 4 ? Sand : Nacht;
    case Muster::Spalten:
        return x % 2 ? Sand : Gruen;
    case Muster::Zeilen:
        return y % 2 ? Sand : Gruen;
    case Muster::Schachbrett:
        return (x + y) % 2 ? Sand : Gruen;
    }
    return Farben::Schwarz;
}

} // namespace

Q_DECLARE_METATYPE(Muster)
Q_DECLARE_METATYPE(std::optional<Farbwert>)

class TestBildfarben : public QObject
{
    Q_OBJECT

private slots:
    void flaechen_data();
    void flaechen();
    void logo_data();
    void logo();
    void formate_data();
    void formate();
    void keineFarben_data();
    void keineFarben();
    void einPixel();
    void grauverlauf();
    void gleicheAnteile_data();
    void gleicheAnteile();
    void mindestanteil();
    void zusammenlegen_data();
    void zusammenlegen();
    void stichprobe_data();
    void stichprobe();
    void abbrechen_data();
    void abbrechen();
    void bildpunkt_data();
    void bildpunkt();
};

void TestBildfarben::flaechen_data()
{
    QTest::addColumn<int>("saum");
    QTest::addColumn<int>("rauschen");
    QTest::newRow("hard edges") << 0 << 0;
    QTest::newRow("anti-aliased edges") << 4 << 0;
    QTest::newRow("anti-aliased edges and noise") << 4 << 2;
}

// Three flat bands of 50, 30 and 20 % of a picture larger than the sample.
// Anti-aliased edges blend four columns at each border (keeping each band's
// area). Flat colours come out exactly, though the blends their clusters take
// in pull the means off them. Noise adds -rauschen..rauschen to every channel
// of every pixel, so that no area is flat; the colour found is then one
// within the noise, and the noise's clusters are merged.
void TestBildfarben::flaechen()
{
    QFETCH(int, saum);
    QFETCH(int, rauschen);
    constexpr int Breite = 500;
    constexpr int Hoehe = 200;
    const Farbwert baender[] = {Gruen, Sand, Nacht};
    const int grenzen[] = {250, 400};
    std::mt19937 zufall(34);
    const auto verrauscht = [&](int c) {
        if (rauschen == 0)
            return c;
        const int d = int(zufall() % std::uint32_t(2 * rauschen + 1)) - rauschen;
        return std::clamp(c + d, 0, 255);
    };
    Testbild bild(Breite, Hoehe);
    bild.fuellen([&](int x, int) {
        Farbwert f = baender[(x >= grenzen[0]) + (x >= grenzen[1])];
        for (int i = 0; i < 2; ++i) {
            const int anfang = grenzen[i] - saum / 2;
            if (saum > 0 && x >= anfang && x < anfang + saum)
                f = gemischt(baender[i], baender[i + 1], double(x - anfang + 1) / (saum + 1));
        }
        return Farbwert::ausKanaelen(verrauscht(f.rot()), verrauscht(f.gruen()),
                                     verrauscht(f.blau()));
    });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->gezaehlt, BildStichprobeHoechstens);
    anteileVergleichen(*ergebnis, {{Gruen, 0.5}, {Sand, 0.3}, {Nacht, 0.2}}, rauschen);
    anteileStimmig(*ergebnis);
}

void TestBildfarben::logo_data()
{
    QTest::addColumn<bool>("durchsichtig");
    QTest::newRow("on white") << false;
    QTest::newRow("premultiplied, on transparent") << true;
}

// An anti-aliased disc of #1E6FB8 (area 34 %, 4 × 4 subsamples a pixel) gives
// exactly its own colour and its ground's, not its edges' blends. On a
// transparent ground the edge is in alpha alone, and its pixels
// un-premultiplied from low alpha stray far from the colour.
void TestBildfarben::logo()
{
    QFETCH(bool, durchsichtig);
    constexpr int Seite = 300;
    const double radius = std::sqrt(0.34 * Seite * Seite / std::numbers::pi);
    Testbild bild(Seite, Seite,
                  durchsichtig ? Pixelformat::Argb32Vormultipliziert : Pixelformat::Argb32);
    for (int y = 0; y < Seite; ++y) {
        for (int x = 0; x < Seite; ++x) {
            int innen = 0;
            for (int u = 0; u < 4; ++u) {
                for (int v = 0; v < 4; ++v) {
                    const double dx = x + (u + 0.5) / 4 - Seite / 2.0;
                    const double dy = y + (v + 0.5) / 4 - Seite / 2.0;
                    innen += dx * dx + dy * dy < radius * radius;
                }
            }
            if (durchsichtig)
                bild.setzen(x, y, Logoblau, int(std::lround(255.0 * innen / 16)));
            else
                bild.setzen(x, y, gemischt(Farben::Weiss, Logoblau, innen / 16.0));
        }
    }
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    if (durchsichtig)
        anteileVergleichen(*ergebnis, {{Logoblau, 1.0}});
    else
        anteileVergleichen(*ergebnis, {{Farben::Weiss, 0.66}, {Logoblau, 0.34}});
    anteileStimmig(*ergebnis);
}

void TestBildfarben::formate_data()
{
    QTest::addColumn<Pixelformat>("format");
    QTest::addColumn<int>("rand");
    QTest::addColumn<bool>("deckend");
    const struct
    {
        const char *name;
        Pixelformat format;
        bool deckend;
    } formate[] = {
        {"ARGB32", Pixelformat::Argb32, false},
        {"ARGB32 premultiplied", Pixelformat::Argb32Vormultipliziert, false},
        {"RGB32", Pixelformat::Rgb32, true},
        {"RGBA8888", Pixelformat::Rgba8888, false},
        {"RGBA8888 premultiplied", Pixelformat::Rgba8888Vormultipliziert, false},
        {"RGBX8888", Pixelformat::Rgbx8888, true},
    };
    for (const auto &f : formate) {
        QTest::addRow("%s", f.name) << f.format << 0 << f.deckend;
        QTest::addRow("%s, rows 36 bytes longer", f.name) << f.format << 36 << f.deckend;
        QTest::addRow("%s, rows 3 bytes longer", f.name) << f.format << 3 << f.deckend;
    }
}

// The same picture in each format, its rows tight or with bytes after them:
// 60 % opaque green, 30 % #C86432 at alpha 51, 10 % Sand at alpha 0. Alpha is
// ignored once a pixel counts; in formats without alpha every pixel counts.
void TestBildfarben::formate()
{
    QFETCH(Pixelformat, format);
    QFETCH(int, rand);
    QFETCH(bool, deckend);
    constexpr int Breite = 40;
    constexpr int Hoehe = 25;
    Testbild bild(Breite, Hoehe, format, rand);
    for (int y = 0; y < Hoehe; ++y) {
        for (int x = 0; x < Breite; ++x) {
            if (x < 24)
                bild.setzen(x, y, Gruen, 255);
            else if (x < 36)
                bild.setzen(x, y, Fuenftelbar, 51);
            else
                bild.setzen(x, y, Sand, 0);
        }
    }
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    const QByteArray text = beschreibung(*ergebnis).toUtf8();
    const std::vector<std::pair<Farbwert, int>> erwartet =
        deckend
            ? std::vector<std::pair<Farbwert, int>>{{Gruen, 600}, {Fuenftelbar, 300}, {Sand, 100}}
            : std::vector<std::pair<Farbwert, int>>{{Gruen, 600}, {Fuenftelbar, 300}};
    QCOMPARE(ergebnis->gezaehlt, deckend ? 1000 : 900);
    QVERIFY2(ergebnis->farben.size() == erwartet.size(), text.constData());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        QVERIFY2(ergebnis->farben[i].farbe == erwartet[i].first, text.constData());
        QCOMPARE(ergebnis->farben[i].anzahl, erwartet[i].second);
    }
    anteileStimmig(*ergebnis);
}

void TestBildfarben::keineFarben_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("rand");
    QTest::addColumn<bool>("ohneZeiger");
    QTest::newRow("1 x 1, transparent") << 1 << 1 << 0 << false;
    QTest::newRow("64 x 64, transparent") << 64 << 64 << 0 << false;
    QTest::newRow("1000 x 1000, transparent, sampled") << 1000 << 1000 << 0 << false;
    QTest::newRow("no pixels") << 10 << 10 << 0 << true;
    QTest::newRow("width 0") << 0 << 10 << 0 << false;
    QTest::newRow("height 0") << 10 << 0 << 0 << false;
    QTest::newRow("rows shorter than 4 x width") << 10 << 10 << -1 << false;
}

// A picture without a pixel of alpha above 0, or a view that is not a
// picture: no colours and none counted, not a cancelled search. Transparent
// pixels keep colour bits (not premultiplied), which must not count.
void TestBildfarben::keineFarben()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, rand);
    QFETCH(bool, ohneZeiger);
    Testbild bild(std::max(breite, 1), std::max(hoehe, 1));
    for (int y = 0; y < std::max(hoehe, 1); ++y) {
        for (int x = 0; x < std::max(breite, 1); ++x)
            bild.setzen(x, y, Nacht, 0);
    }
    Bildansicht ansicht = bild.ansicht();
    ansicht.breite = breite;
    ansicht.hoehe = hoehe;
    ansicht.zeilenabstand = std::ptrdiff_t(breite) * 4 + rand;
    if (ohneZeiger)
        ansicht.pixel = nullptr;
    const std::optional<Bildfarben> ergebnis = bildfarbenFinden(ansicht);
    QVERIFY(ergebnis);
    QVERIFY(ergebnis->farben.empty());
    QCOMPARE(ergebnis->gezaehlt, 0);
}

void TestBildfarben::einPixel()
{
    Testbild bild(1, 1);
    bild.setzen(0, 0, Logoblau);
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->gezaehlt, 1);
    QCOMPARE(ergebnis->farben.size(), std::size_t(1));
    QCOMPARE(ergebnis->farben[0], (Bildfarbe{Logoblau, 1, 1.0, 100}));
}

// 256 greys in equal parts: no main colour, so all eight clusters, each a grey
// of the ramp, spread over it, sorted by share, and none left out.
void TestBildfarben::grauverlauf()
{
    Testbild bild(256, 64);
    bild.fuellen([](int x, int) { return grau(x); });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    const QByteArray text = beschreibung(*ergebnis).toUtf8();
    QVERIFY2(ergebnis->farben.size() == std::size_t(BildfarbenHoechstens), text.constData());
    int summe = 0;
    int dunkelste = 255;
    int hellste = 0;
    for (std::size_t i = 0; i < ergebnis->farben.size(); ++i) {
        const Bildfarbe &f = ergebnis->farben[i];
        QVERIFY2(f.farbe == grau(f.farbe.rot()), text.constData());
        QVERIFY2(f.anteil > 0.05 && f.anteil < 0.25, text.constData());
        if (i > 0)
            QVERIFY2(f.anzahl <= ergebnis->farben[i - 1].anzahl, text.constData());
        summe += f.anzahl;
        dunkelste = std::min(dunkelste, f.farbe.rot());
        hellste = std::max(hellste, f.farbe.rot());
    }
    QCOMPARE(summe, ergebnis->gezaehlt);
    QVERIFY2(dunkelste < 32 && hellste > 224, text.constData());
    anteileStimmig(*ergebnis);
}

void TestBildfarben::gleicheAnteile_data()
{
    QTest::addColumn<std::vector<Farbwert>>("farben");
    QTest::addColumn<std::vector<Farbwert>>("erwartet");
    QTest::newRow("black and white") << std::vector<Farbwert>{Farben::Schwarz, Farben::Weiss}
                                     << std::vector<Farbwert>{Farben::Weiss, Farben::Schwarz};
    QTest::newRow("red, lime, blue, yellow")
        << std::vector<Farbwert>{Farben::Rot, Farben::Limone, Farben::Blau,
                                 Farbwert::ausKanaelen(255, 255, 0)}
        << std::vector<Farbwert>{Farbwert::ausKanaelen(255, 255, 0), Farben::Limone, Farben::Rot,
                                 Farben::Blau};
    // #505050 has the higher relative luminance, blue the higher OKLab L.
    QVERIFY(relativeLeuchtdichte(grau(0x50)) > relativeLeuchtdichte(Farben::Blau));
    QVERIFY(oklabAusFarbe(grau(0x50)).L < oklabAusFarbe(Farben::Blau).L);
    QTest::newRow("blue before a grey of higher luminance")
        << std::vector<Farbwert>{grau(0x50), Farben::Blau}
        << std::vector<Farbwert>{Farben::Blau, grau(0x50)};
}

// Equal shares: the lighter colour first, lighter by OKLab L.
void TestBildfarben::gleicheAnteile()
{
    QFETCH(std::vector<Farbwert>, farben);
    QFETCH(std::vector<Farbwert>, erwartet);
    const int n = int(farben.size());
    Testbild bild(n * 10, 10);
    bild.fuellen([&](int x, int) { return farben[std::size_t(x / 10)]; });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    std::vector<Farbwert> reihe;
    for (const Bildfarbe &f : ergebnis->farben) {
        QCOMPARE(f.anzahl, 100);
        reihe.push_back(f.farbe);
    }
    QCOMPARE(reihe, erwartet);
}

// Shares are counts over all counted pixels, those of clusters left out
// included; a cluster of exactly 1 % stays, one just below goes. Whole
// percent rounds halves up.
void TestBildfarben::mindestanteil()
{
    Testbild bild(100, 100);
    bild.fuellen([](int x, int y) {
        const int i = y * 100 + x;
        return i < 8750 ? Gruen : i < 9801 ? Sand : i < 9901 ? Nacht : Ziegel;
    });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->gezaehlt, 10000);
    QCOMPARE(ergebnis->farben,
             (std::vector<Bildfarbe>{
                 {Gruen, 8750, 0.875, 88}, {Sand, 1051, 0.1051, 11}, {Nacht, 100, 0.01, 1}}));
}

void TestBildfarben::zusammenlegen_data()
{
    QTest::addColumn<Farbwert>("zweite");
    QTest::addColumn<bool>("zusammen");
    QTest::newRow("greys 128 and 131, about 0.01 apart") << grau(131) << true;
    QTest::newRow("greys 128 and 138, about 0.03 apart") << grau(138) << false;
}

// Two colours in 60 and 40 %: closer than ΔE_OK 0.02 they are one colour, the
// more frequent one (nearer the mean), with both shares.
void TestBildfarben::zusammenlegen()
{
    QFETCH(Farbwert, zweite);
    QFETCH(bool, zusammen);
    const Farbwert erste = grau(128);
    const double abstand = farbabstandOk(oklabAusFarbe(erste), oklabAusFarbe(zweite));
    QVERIFY(zusammen ? abstand < BildfarbenNaehe - 0.005 : abstand > BildfarbenNaehe + 0.005);
    Testbild bild(100, 10);
    bild.fuellen([&](int x, int) { return x < 60 ? erste : zweite; });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    if (zusammen)
        QCOMPARE(ergebnis->farben, (std::vector<Bildfarbe>{{erste, 1000, 1.0, 100}}));
    else
        QCOMPARE(ergebnis->farben,
                 (std::vector<Bildfarbe>{{erste, 600, 0.6, 60}, {zweite, 400, 0.4, 40}}));
}

void TestBildfarben::stichprobe_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<Muster>("muster");
    // 256 MB: the largest picture the window is meant for, made once.
#ifdef CHROMELA_LANGSAM
    // Writing 64 million pixels under the sanitizer takes long; a quarter
    // is as far beyond the sample.
    QTest::newRow("4000 x 4000, bands and a bottom seam")
        << 4000 << 4000 << Muster::BaenderMitSaumUnten;
#else
    QTest::newRow("8000 x 8000, bands and a bottom seam")
        << 8000 << 8000 << Muster::BaenderMitSaumUnten;
#endif
    QTest::newRow("1024 x 4096, alternating columns") << 1024 << 4096 << Muster::Spalten;
    QTest::newRow("4096 x 1024, alternating rows") << 4096 << 1024 << Muster::Zeilen;
    QTest::newRow("3000 x 2000, checkerboard") << 3000 << 2000 << Muster::Schachbrett;
    QTest::newRow("300000 x 1, bands") << 300000 << 1 << Muster::BaenderMitSaumUnten;
    QTest::newRow("1 x 300000, alternating rows") << 1 << 300000 << Muster::Zeilen;
}

// Pictures larger than the sample: its pixels reach every part of the
// picture (the bottom seam), and fine stripes and dither give their true
// shares, which a regular grid of samples would miss.
void TestBildfarben::stichprobe()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(Muster, muster);
    Testbild bild(breite, hoehe);
    std::vector<std::pair<Farbwert, std::int64_t>> flaechen;
    bild.fuellen([&](int x, int y) {
        const Farbwert f = musterFarbe(muster, x, y, breite, hoehe);
        auto it = std::find_if(flaechen.begin(), flaechen.end(),
                               [f](const auto &e) { return e.first == f; });
        if (it == flaechen.end())
            it = flaechen.insert(flaechen.end(), {f, 0});
        ++it->second;
        return f;
    });
    const std::optional<Bildfarben> ergebnis = zweimalGefunden(bild.ansicht());
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->gezaehlt, BildStichprobeHoechstens);
    // Which of two halves comes first is the sample's coin toss: the order is
    // not compared here.
    const QByteArray text = beschreibung(*ergebnis).toUtf8();
    QVERIFY2(ergebnis->farben.size() == flaechen.size(), text.constData());
    const double alle = double(breite) * hoehe;
    for (const auto &[farbe, anzahl] : flaechen) {
        const auto gefunden =
            std::find_if(ergebnis->farben.begin(), ergebnis->farben.end(),
                         [farbe = farbe](const Bildfarbe &f) { return f.farbe == farbe; });
        QVERIFY2(gefunden != ergebnis->farben.end(), text.constData());
        QVERIFY2(std::fabs(gefunden->anteil - anzahl / alle) <= 0.01, text.constData());
    }
    anteileStimmig(*ergebnis);
}

void TestBildfarben::abbrechen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("read whole") << 100 << 100;
    QTest::newRow("sampled") << 1000 << 1000;
}

// Cancelled before it starts, the search reports that, not a picture
// without colours; a flag left false changes nothing.
void TestBildfarben::abbrechen()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    Testbild bild(breite, hoehe);
    bild.fuellen([](int x, int) { return x % 3 ? Gruen : Sand; });
    std::atomic<bool> flagge(true);
    QVERIFY(!bildfarbenFinden(bild.ansicht(), &flagge));
    flagge = false;
    const std::optional<Bildfarben> weiter = bildfarbenFinden(bild.ansicht(), &flagge);
    QVERIFY(weiter);
    QCOMPARE(*weiter, *bildfarbenFinden(bild.ansicht()));
    QCOMPARE(weiter->farben.size(), std::size_t(2));
}

void TestBildfarben::bildpunkt_data()
{
    QTest::addColumn<Pixelformat>("format");
    QTest::addColumn<QList<int>>("argb");
    QTest::addColumn<int>("x");
    QTest::addColumn<std::optional<Farbwert>>("erwartet");
    const auto farbe = [](int r, int g, int b) {
        return std::optional<Farbwert>(Farbwert::ausKanaelen(r, g, b));
    };
    QTest::newRow("ARGB32, alpha ignored")
        << Pixelformat::Argb32 << QList<int>{51, 200, 100, 50} << 1 << farbe(200, 100, 50);
    QTest::newRow("ARGB32, alpha 0")
        << Pixelformat::Argb32 << QList<int>{0, 200, 100, 50} << 1 << std::optional<Farbwert>();
    QTest::newRow("ARGB32 premultiplied, alpha 51")
        << Pixelformat::Argb32Vormultipliziert << QList<int>{51, 40, 20, 10} << 1
        << farbe(200, 100, 50);
    // 255 × 33 / 100 = 84.15 and 255 × 67 / 100 = 170.85.
    QTest::newRow("RGBA8888 premultiplied, rounded")
        << Pixelformat::Rgba8888Vormultipliziert << QList<int>{100, 33, 67, 100} << 1
        << farbe(84, 171, 255);
    QTest::newRow("premultiplied channel above alpha")
        << Pixelformat::Argb32Vormultipliziert << QList<int>{100, 200, 50, 0} << 1
        << farbe(255, 128, 0);
    QTest::newRow("RGB32, alpha byte 0")
        << Pixelformat::Rgb32 << QList<int>{0, 1, 2, 3} << 1 << farbe(1, 2, 3);
    QTest::newRow("RGBX8888, alpha byte 0")
        << Pixelformat::Rgbx8888 << QList<int>{0, 1, 2, 3} << 1 << farbe(1, 2, 3);
    QTest::newRow("left of the picture")
        << Pixelformat::Argb32 << QList<int>{255, 1, 2, 3} << -1 << std::optional<Farbwert>();
    QTest::newRow("right of the picture")
        << Pixelformat::Argb32 << QList<int>{255, 1, 2, 3} << 3 << std::optional<Farbwert>();
}

// The pixel under a click, read as the search reads it; the bytes are written
// as they are, premultiplied or not.
void TestBildfarben::bildpunkt()
{
    QFETCH(Pixelformat, format);
    QFETCH(QList<int>, argb);
    QFETCH(int, x);
    QFETCH(std::optional<Farbwert>, erwartet);
    Testbild bild(3, 2, format, 8);
    bild.fuellen([](int, int) { return Nacht; });
    bild.rohSetzen(1, 1, argb[0], argb[1], argb[2], argb[3]);
    QCOMPARE(::bildpunkt(bild.ansicht(), x, 1), erwartet);
    QCOMPARE(::bildpunkt(bild.ansicht(), 0, 0), std::optional<Farbwert>(Nacht));
    QCOMPARE(::bildpunkt(bild.ansicht(), 1, 2), std::optional<Farbwert>());
}

QTEST_GUILESS_MAIN(TestBildfarben)
#include "tst_bildfarben.moc"
