#include "kontrast.h"
#include "oklab.h"
#include "schemafarbe.h"
#include "schemavorschlag.h"
#include "testhilfen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// How far an 8-bit result may lie beyond the lightness or chroma bound of the
// colour asked for: rounding each channel to 8 bits moves a colour by a few
// thousandths in OKLCH (0.001 beyond a bound at most over the sweep below).
constexpr double RundungL = 0.005;
constexpr double RundungC = 0.005;

// Sanitized builds run several times slower: there every sweep takes a third
// of its colours or searches, as the other sweeps do, and the hue grid every
// other step.
#ifdef CHROMELA_LANGSAM
constexpr int Verkleinerung = 3;
#else
constexpr int Verkleinerung = 1;
#endif

Farbwert hex(std::uint32_t rrggbb)
{
    return Farbwert::ausKanaelen(int(rrggbb >> 16), int(rrggbb >> 8), int(rrggbb));
}

// The shorter way round, computed here on its own rather than by the code
// under test.
double winkelAbstand(double eins, double zwei)
{
    return std::abs(std::remainder(eins - zwei, 360.0));
}

// WCAG's thresholds for AA: large text (18 pt, or 14 pt bold) 3:1, other text
// 4.5:1.
double aaSchwelle(Zeilenschrift z)
{
    return z.punkt >= 18 || (z.punkt >= 14 && z.fett) ? 3.0 : 4.5;
}

bool reicht(Farbwert text, Farbwert grund, Zeilenschrift z, Stufe stufe)
{
    return textStufe(kontrastverhaeltnis(text, grund), z.punkt, z.fett) >= stufe;
}

double luminanz(Farbwert f)
{
    return relativeLeuchtdichte(f);
}

// The page's fonts as the window starts (heading 12 pt bold, the rest 10 pt),
// and sets that cross the large-text thresholds in every way.
Zeilenschriften anfangsschriften()
{
    Zeilenschriften s;
    s.fill({10, false});
    s[0] = {12, true};
    return s;
}

std::vector<Zeilenschriften> schriftsaetze()
{
    Zeilenschriften klein;
    klein.fill({6, false});
    Zeilenschriften gross;
    gross.fill({36, true});
    Zeilenschriften gemischt{
        {{24, false}, {14, true}, {10, false}, {18, false}, {6, true}, {9, false}}};
    Zeilenschriften menueGross{
        {{13.5, true}, {14, true}, {18, false}, {20, true}, {14, true}, {36, false}}};
    return {anfangsschriften(), klein, gross, gemischt, menueGross};
}

const char *const Namen[VorschlagAnzahl] = {"Hell",   "Dunkel",       "Markenfarbe als Fläche",
                                            "Analog", "Komplementär", "Komplementär dunkel"};

// Every rule of the proposals, checked from the outside: nothing but the
// brand colour, the fonts, the readouts' contrast functions and OKLCH. The
// first broken rule, or an empty string.
std::string regelbruch(Farbwert marke, const Zeilenschriften &s,
                       const std::array<Schemavorschlag, VorschlagAnzahl> &v)
{
    const OkLch b = oklchAusFarbe(marke);
    const bool grau = b.C < 0.02;
    const double eigenC = grau ? 0.0 : b.C;
    const auto bruch = [&](std::size_t p, const std::string &was) {
        return std::string(Namen[p]) + " for " + marke.text() + ": " + was;
    };
    // Menu items of Analog and the complementary pages have their own hue.
    const double drehung[VorschlagAnzahl] = {0, 0, 0, 30, 180, 180};
    const bool dunkel[VorschlagAnzahl] = {false, true, false, false, false, true};

    for (std::size_t p = 0; p < VorschlagAnzahl; ++p) {
        const Schemavorschlag &vs = v[p];
        const auto &f = vs.farben;
        const Farbwert grund = f[0];
        if (std::string(vs.name) != Namen[p])
            return bruch(p, "wrong name " + std::string(vs.name));
        for (const Farbwert farbe : f) {
            if (farbe.wert() >> 24)
                return bruch(p, "a colour with a top byte");
        }
        if (f[3] != f[2] || f[4] != f[2] || f[5] != f[2])
            return bruch(p, "menu items differ");

        // Never a row below AA, and the lowest contrast as the readouts show it.
        double niedrigster = 21;
        int hundertstel = 2100;
        for (std::size_t i = 1; i < ElementAnzahl; ++i) {
            if (!reicht(f[i], grund, s[i - 1], Stufe::AA))
                return bruch(p, "row " + std::to_string(i) + " below AA");
            niedrigster = std::min(niedrigster, kontrastverhaeltnis(f[i], grund));
            hundertstel = std::min(hundertstel, kontrastHundertstel(f[i], grund));
        }
        if (vs.niedrigsterKontrast != niedrigster || vs.niedrigsteHundertstel != hundertstel)
            return bruch(p, "wrong lowest contrast");

        // Hues: every colour with chroma 0.04 or more near its rule's hue; a
        // grey brand gives grey colours, the brand colour itself aside.
        for (std::size_t j = 0; j < ElementAnzahl; ++j) {
            const OkLch lch = oklchAusFarbe(f[j]);
            const double soll = b.H + (j >= 2 && j <= 5 ? drehung[p] : 0.0);
            if (lch.C >= 0.04 && winkelAbstand(lch.H, soll) > 10.0)
                return bruch(p,
                             "element " + std::to_string(j) + " " + f[j].text() + " off its hue");
            if (grau && f[j] != marke && lch.C > RundungC)
                return bruch(p, "element " + std::to_string(j) + " not grey");
        }

        if (p == 2) {
            // The brand colour as the ground; text on the side where white or
            // black has the higher contrast (the darker side on a tie).
            if (grund != marke)
                return bruch(p, "ground is not the brand colour");
            const bool heller = kontrastverhaeltnis(Farben::Weiss, marke) >
                                kontrastverhaeltnis(Farben::Schwarz, marke);
            for (const std::size_t i : {1, 2, 6}) {
                if (heller ? luminanz(f[i]) <= luminanz(marke) : luminanz(f[i]) >= luminanz(marke))
                    return bruch(p, "element " + std::to_string(i) + " on the wrong side");
            }
            if (kontrastverhaeltnis(f[1], grund) > aaSchwelle(s[0]) + 0.5)
                return bruch(p, "heading more than just readable");
            if (oklchAusFarbe(f[6]).C > 0.03 + RundungC)
                return bruch(p, "free text too colourful");
            // The menu items' rule is the heading's: for the same threshold,
            // the same colour.
            const double menueSchwelle =
                std::max({aaSchwelle(s[1]), aaSchwelle(s[2]), aaSchwelle(s[3]), aaSchwelle(s[4])});
            if (menueSchwelle == aaSchwelle(s[0]) && f[2] != f[1])
                return bruch(p, "menu items not as the heading");
            continue;
        }

        // The light and the dark pages.
        const OkLch g = oklchAusFarbe(grund);
        if (!dunkel[p] && (g.L < 0.95 - RundungL || g.C > std::min(eigenC, 0.03) + RundungC))
            return bruch(p, "light ground out of bounds: " + grund.text());
        if (dunkel[p] && (g.L > 0.22 + RundungL || g.C > std::min(eigenC, 0.04) + RundungC))
            return bruch(p, "dark ground out of bounds: " + grund.text());

        // The heading: the brand colour where it reaches AA, else just readable.
        const Farbwert kopf = f[1];
        if (reicht(marke, grund, s[0], Stufe::AA)) {
            if (kopf != marke)
                return bruch(p, "heading not the brand colour, which reaches AA");
        } else {
            if (kontrastverhaeltnis(kopf, grund) > aaSchwelle(s[0]) + 0.5)
                return bruch(p, "heading " + kopf.text() + " more than just readable");
            if (oklchAusFarbe(kopf).C > eigenC + 0.02)
                return bruch(p, "heading more colourful than the brand");
        }

        // Menu items 0.10 below the heading's lightness (above on the dark
        // page), or further on where that does not yet reach AA for all four.
        const double lKopf = oklchAusFarbe(kopf).L;
        const double ziel = std::clamp(lKopf + (dunkel[p] ? 0.10 : -0.10), 0.0, 1.0);
        const Farbwert direkt = schemafarbe({ziel, eigenC, b.H + drehung[p]});
        const bool direktReicht = std::all_of(s.begin() + 1, s.begin() + 5, [&](Zeilenschrift z) {
            return reicht(direkt, grund, z, Stufe::AA);
        });
        if (direktReicht && f[2] != direkt)
            return bruch(p, "menu items " + f[2].text() + " instead of " + direkt.text());
        if (!direktReicht &&
            (dunkel[p] ? luminanz(f[2]) <= luminanz(direkt) : luminanz(f[2]) >= luminanz(direkt)))
            return bruch(p, "menu items not further on than " + direkt.text());

        // Free text: reaching AAA with little chroma.
        if (!reicht(f[6], grund, s[5], Stufe::AAA))
            return bruch(p, "free text below AAA");
        if (oklchAusFarbe(f[6]).C > 0.03 + RundungC)
            return bruch(p, "free text too colourful");
    }

    // "as Hell" and "as Dunkel": ground, heading and free text shared.
    for (const auto &[p, wie] : {std::pair{3, 0}, std::pair{4, 0}, std::pair{5, 1}}) {
        for (const std::size_t j : {0, 1, 6}) {
            if (v[p].farben[j] != v[wie].farben[j])
                return bruch(p, "element " + std::to_string(j) + " not as in " + Namen[wie]);
        }
    }
    // Without a hue, turning it changes nothing.
    if (grau &&
        (v[3].farben != v[0].farben || v[4].farben != v[0].farben || v[5].farben != v[1].farben))
        return bruch(3, "a grey brand's turned hues differ");
    return {};
}

bool gleich(const Schemavorschlag &a, const Schemavorschlag &b)
{
    return std::string(a.name) == b.name && a.farben == b.farben &&
           a.niedrigsterKontrast == b.niedrigsterKontrast &&
           a.niedrigsteHundertstel == b.niedrigsteHundertstel;
}

} // namespace

class TestSchemavorschlag : public QObject
{
    Q_OBJECT

private slots:
    void farbtonAbstand_data();
    void farbtonAbstand();
    void farbtonRegel();
    void schemafarbeGibtSrgbFarbenZurueck();
    void naechsteHelligkeitReichtUndIstNaechste();
    void naechsteHelligkeitNirgends_data();
    void naechsteHelligkeitNirgends();
    void ecken_data();
    void ecken();
    void beispielDerAufgabe();
    void beschriftungen_data();
    void beschriftungen();
    void farbsatzNimmtJedeFarbeAlsGrundfarbe();
    void zufaelligeMarkenfarben();
};

void TestSchemavorschlag::farbtonAbstand_data()
{
    QTest::addColumn<double>("eins");
    QTest::addColumn<double>("zwei");
    QTest::addColumn<double>("abstand");
    QTest::newRow("equal") << 250.0 << 250.0 << 0.0;
    QTest::newRow("across 0") << 355.0 << 5.0 << 10.0;
    QTest::newRow("opposite") << 0.0 << 180.0 << 180.0;
    QTest::newRow("the other way round is shorter") << 10.0 << 200.0 << 170.0;
    QTest::newRow("beyond a turn") << 250.0 + 180.0 << 70.0 << 0.0;
    QTest::newRow("negative") << -10.0 << 10.0 << 20.0;
}

void TestSchemavorschlag::farbtonAbstand()
{
    QFETCH(double, eins);
    QFETCH(double, zwei);
    QFETCH(double, abstand);
    QCOMPARE(::farbtonAbstand(eins, zwei), abstand);
    QCOMPARE(::farbtonAbstand(zwei, eins), abstand);
}

// Over a grid of OKLCH colours: every result with chroma 0.04 or more keeps
// its hue within 10°, and the chroma is lowered only where the plain mapping
// would break that (at very low and very high lightness), which it must do
// somewhere in the grid for the test to mean anything.
void TestSchemavorschlag::farbtonRegel()
{
    constexpr int Schritt = Verkleinerung > 1 ? 2 : 1;
    int gesenkt = 0;
    for (int l = 0; l <= 100; l += Schritt) {
        for (int c = 0; c <= 40; c += 2 * Schritt) {
            for (int h = 0; h < 360; h += 5 * Schritt) {
                const OkLch gewuenscht{l / 100.0, c / 100.0, double(h)};
                const Farbwert farbe = schemafarbe(gewuenscht);
                const OkLch ergebnis = oklchAusFarbe(farbe);
                if (ergebnis.C >= 0.04 && winkelAbstand(ergebnis.H, h) > 10.0)
                    QFAIL(qPrintable(QStringLiteral("oklch(%1 %2 %3) gives %4, hue %5")
                                         .arg(gewuenscht.L)
                                         .arg(gewuenscht.C)
                                         .arg(h)
                                         .arg(QString::fromStdString(farbe.text()))
                                         .arg(ergebnis.H)));
                const Farbwert schlicht = srgbAbbilden(gewuenscht).farbe;
                const OkLch s = oklchAusFarbe(schlicht);
                const bool haelt = s.C < 0.04 || winkelAbstand(s.H, h) <= 10.0;
                if (haelt)
                    QCOMPARE(farbe, schlicht);
                else
                    ++gesenkt;
            }
        }
    }
    QVERIFY(gesenkt > 0);
}

// A colour of sRGB asked for by its own OKLCH comes back as itself: the brand
// colour stays the brand colour.
void TestSchemavorschlag::schemafarbeGibtSrgbFarbenZurueck()
{
    std::mt19937 zufall(31);
    for (int i = 0; i < 20000; ++i) {
        const Farbwert farbe(zufall() & 0xFFFFFF);
        QCOMPARE(schemafarbe(oklchAusFarbe(farbe)), farbe);
    }
    for (const Farbwert farbe : {Farben::Schwarz, Farben::Weiss, Farben::Blau, Farben::Rot,
                                 Farben::Limone, hex(0xFFFF00), hex(0x00FFFF), hex(0xFF00FF)})
        QCOMPARE(schemafarbe(oklchAusFarbe(farbe)), farbe);
}

namespace {

struct Suche
{
    OkLch gewuenscht;
    Farbwert grund;
    Zeilenschrift z;
    Stufe stufe;
    double von;
    double bis;
    Helligkeitsseite seite;
};

bool suchtreffer(const Suche &s, Farbwert f)
{
    const double y = luminanz(f);
    const double g = luminanz(s.grund);
    if ((s.seite == Helligkeitsseite::Heller && !(y > g)) ||
        (s.seite == Helligkeitsseite::Dunkler && !(y < g)))
        return false;
    return reicht(f, s.grund, s.z, s.stufe);
}

Farbwert bei(const Suche &s, double l)
{
    return schemafarbe({l, s.gewuenscht.C, s.gewuenscht.H});
}

// The first lightness from start towards ende whose colour is a hit, walked
// in steps of 1/256 and then of 1/8192 within the last step: a plain scan, to
// hold the bisection against.
std::optional<double> ersterTreffer(const Suche &s, double start, double ende)
{
    const double richtung = ende > start ? 1.0 : -1.0;
    const double weite = std::abs(ende - start);
    const auto l = [&](double d) { return start + richtung * std::min(d, weite); };
    double d = 0;
    while (!suchtreffer(s, bei(s, l(d)))) {
        if (d >= weite)
            return std::nullopt;
        d += 1.0 / 256;
    }
    double fein = std::max(0.0, d - 1.0 / 256);
    while (fein < d && !suchtreffer(s, bei(s, l(fein))))
        fein += 1.0 / 8192;
    return l(std::min(fein, d));
}

} // namespace

// Random searches, each held against a scan: what is found reaches (on the
// side asked for), is the start's own colour where that reaches, lies on the
// nearer side, and at that side's first hit up to the bisection's 1/2048;
// nullopt only where the scan finds nothing.
void TestSchemavorschlag::naechsteHelligkeitReichtUndIstNaechste()
{
    std::mt19937 zufall(20270103);
    const auto gleichverteilt = [&](double von, double bis) {
        return std::uniform_real_distribution<double>(von, bis)(zufall);
    };
    constexpr int Anzahl = 3000 / Verkleinerung;
    int gefunden = 0;
    int gesucht = 0;
    for (int i = 0; i < Anzahl; ++i) {
        Suche s;
        s.gewuenscht = {gleichverteilt(0, 1), gleichverteilt(0, 0.35), gleichverteilt(0, 360)};
        s.grund = Farbwert(zufall() & 0xFFFFFF);
        s.z = {std::uniform_int_distribution<int>(12, 72)(zufall) / 2.0, bool(zufall() & 1)};
        s.stufe = zufall() % 3 == 0 ? Stufe::AAA : Stufe::AA;
        s.von = 0;
        s.bis = 1;
        if (zufall() % 4 == 0) {
            s.von = gleichverteilt(0, 0.5);
            s.bis = gleichverteilt(0.5, 1);
        }
        const int seite = int(zufall() % 3);
        s.seite = seite == 0   ? Helligkeitsseite::Beide
                  : seite == 1 ? Helligkeitsseite::Heller
                               : Helligkeitsseite::Dunkler;

        const std::optional<Farbwert> ergebnis =
            naechsteLesbareHelligkeit(s.gewuenscht, s.grund, s.z.punkt, s.z.fett, s.stufe, s.von,
                                      s.bis, aufDerSeite(s.seite, s.grund));
        const double start = std::clamp(s.gewuenscht.L, s.von, s.bis);
        const QByteArray fall = QStringLiteral("L %1 C %2 H %3 on %4, %5 pt%6, range %7..%8")
                                    .arg(s.gewuenscht.L)
                                    .arg(s.gewuenscht.C)
                                    .arg(s.gewuenscht.H)
                                    .arg(QString::fromStdString(s.grund.text()))
                                    .arg(s.z.punkt)
                                    .arg(s.z.fett ? " bold" : "")
                                    .arg(s.von)
                                    .arg(s.bis)
                                    .toUtf8();
        if (suchtreffer(s, bei(s, start))) {
            QVERIFY2(ergebnis == bei(s, start), fall.constData());
            continue;
        }
        ++gesucht;
        const std::optional<double> unten = ersterTreffer(s, start, s.von);
        const std::optional<double> oben = ersterTreffer(s, start, s.bis);
        QVERIFY2(ergebnis.has_value() == (unten || oben), fall.constData());
        if (!ergebnis)
            continue;
        ++gefunden;
        QVERIFY2(suchtreffer(s, *ergebnis), fall.constData());
        // The side: where one side's first hit is nearer by more than the
        // bisection's reach, the result must be there.
        const double dUnten = unten ? start - *unten : 2.0;
        const double dOben = oben ? *oben - start : 2.0;
        const double y = luminanz(*ergebnis);
        const double yStart = luminanz(bei(s, start));
        constexpr double Reichweite = 1.0 / 2048 + 1.0 / 8192;
        const bool obenGewaehlt = y > yStart;
        if (dUnten + Reichweite < dOben)
            QVERIFY2(!obenGewaehlt, fall.constData());
        if (dOben + Reichweite < dUnten)
            QVERIFY2(obenGewaehlt, fall.constData());
        // At the first hit: between the colours just before it and one
        // bisection step beyond.
        const double treffer = obenGewaehlt ? *oben : *unten;
        const double richtung = obenGewaehlt ? 1.0 : -1.0;
        const double y1 = luminanz(bei(s, std::clamp(treffer - richtung / 8192, s.von, s.bis)));
        const double y2 =
            luminanz(bei(s, std::clamp(treffer + richtung * Reichweite, s.von, s.bis)));
        QVERIFY2(y >= std::min(y1, y2) && y <= std::max(y1, y2), fall.constData());
    }
    // Both kinds of search must have happened.
    QVERIFY(gesucht > Anzahl / 10);
    QVERIFY(gefunden > gesucht / 2);
}

void TestSchemavorschlag::naechsteHelligkeitNirgends_data()
{
    QTest::addColumn<Farbwert>("grund");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<double>("von");
    QTest::addColumn<double>("bis");
    QTest::addColumn<int>("seite");
    // Black gives 4.69:1 against 777777, white 4.48:1: nothing reaches 7:1.
    QTest::newRow("AAA on 777777")
        << hex(0x777777) << int(Stufe::AAA) << 0.0 << 1.0 << int(Helligkeitsseite::Beide);
    QTest::newRow("lighter than white")
        << Farben::Weiss << int(Stufe::AA) << 0.0 << 1.0 << int(Helligkeitsseite::Heller);
    QTest::newRow("darker than black")
        << Farben::Schwarz << int(Stufe::AA) << 0.0 << 1.0 << int(Helligkeitsseite::Dunkler);
    QTest::newRow("a range without contrast")
        << hex(0x777777) << int(Stufe::AA) << 0.5 << 0.7 << int(Helligkeitsseite::Beide);
    QTest::newRow("an empty range")
        << Farben::Weiss << int(Stufe::AA) << 0.6 << 0.4 << int(Helligkeitsseite::Beide);
}

void TestSchemavorschlag::naechsteHelligkeitNirgends()
{
    QFETCH(Farbwert, grund);
    QFETCH(int, stufe);
    QFETCH(double, von);
    QFETCH(double, bis);
    QFETCH(int, seite);
    for (const double c : {0.0, 0.1, 0.3}) {
        for (const double l : {0.0, 0.3, 0.5, 0.9, 1.0}) {
            QVERIFY(!naechsteLesbareHelligkeit({l, c, 140}, grund, 10, false, Stufe(stufe), von,
                                               bis, aufDerSeite(Helligkeitsseite(seite), grund)));
        }
    }
}

void TestSchemavorschlag::ecken_data()
{
    QTest::addColumn<Farbwert>("marke");
    // With the page's starting fonts: whether the brand colour is Hell's
    // heading, and on which side of it Markenfarbe als Fläche writes.
    QTest::addColumn<bool>("kopfIstMarke");
    QTest::addColumn<bool>("hellereSchrift");
    QTest::newRow("white") << Farben::Weiss << false << false;
    QTest::newRow("black") << Farben::Schwarz << true << true;
    QTest::newRow("pure yellow") << hex(0xFFFF00) << false << false;
    // Black has 4.69:1 against it, white 4.48:1.
    QTest::newRow("mid grey 777777") << hex(0x777777) << false << false;
    QTest::newRow("pure blue") << Farben::Blau << true << true;
    QTest::newRow("1E6FB8") << hex(0x1E6FB8) << true << true;
    // 2.4:1 against white: Hell's heading must move far to be just readable.
    QTest::newRow("orange FF8800") << hex(0xFF8800) << false << false;
}

void TestSchemavorschlag::ecken()
{
    QFETCH(Farbwert, marke);
    QFETCH(bool, kopfIstMarke);
    QFETCH(bool, hellereSchrift);
    for (const Zeilenschriften &s : schriftsaetze()) {
        const auto v = schemavorschlaege(marke, s);
        const std::string bruch = regelbruch(marke, s, v);
        QVERIFY2(bruch.empty(), bruch.c_str());
        // The top byte of the brand colour plays no part.
        const auto mitOberemByte = schemavorschlaege(Farbwert(marke.wert() | 0xFF000000), s);
        for (std::size_t p = 0; p < VorschlagAnzahl; ++p)
            QVERIFY(gleich(mitOberemByte[p], v[p]));
    }
    const auto v = schemavorschlaege(marke, anfangsschriften());
    QCOMPARE(v[0].farben[1] == marke, kopfIstMarke);
    QCOMPARE(luminanz(v[2].farben[1]) > luminanz(marke), hellereSchrift);
}

// The issue's own example for #1E6FB8 with the page's starting fonts: ground,
// heading, free text and the lowest contrast as given there; the menu items
// as the table's rule makes them (oklch(L_b - 0.10, C_b, H_b) reaches AA).
void TestSchemavorschlag::beispielDerAufgabe()
{
    const Farbwert marke = hex(0x1E6FB8);
    const Schemavorschlag hell = schemavorschlaege(marke, anfangsschriften())[0];
    QCOMPARE(hell.farben[0], hex(0xF3F6FA));
    QCOMPARE(hell.farben[1], hex(0x1E6FB8));
    QCOMPARE(hell.farben[6], hex(0x1B1E22));
    const OkLch b = oklchAusFarbe(marke);
    QCOMPARE(hell.farben[2], schemafarbe({b.L - 0.10, b.C, b.H}));
    QCOMPARE(hell.niedrigsteHundertstel, 481);
    QCOMPARE(QString::fromStdString(vorschlagsunterschrift(hell)),
             QStringLiteral("Hell · ab 4,81:1"));
    QCOMPARE(QString::fromStdString(vorschlagsbeschreibung(hell)),
             QStringLiteral("Hell: Hintergrund F3F6FA, Überschrift 1E6FB8, Menüpunkte %1, "
                            "Freitext 1B1E22, ab 4,81:1")
                 .arg(QString::fromStdString(hell.farben[2].text())));
}

void TestSchemavorschlag::beschriftungen_data()
{
    QTest::addColumn<int>("hundertstel");
    QTest::addColumn<QString>("text");
    QTest::newRow("equal colours") << 100 << QStringLiteral("1,00:1");
    QTest::newRow("a leading zero") << 405 << QStringLiteral("4,05:1");
    QTest::newRow("AA") << 450 << QStringLiteral("4,50:1");
    QTest::newRow("4.81") << 481 << QStringLiteral("4,81:1");
    QTest::newRow("black on white") << 2100 << QStringLiteral("21,00:1");
}

// Each proposal's caption and accessible name, with the contrast written as
// the readouts write it.
void TestSchemavorschlag::beschriftungen()
{
    QFETCH(int, hundertstel);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kontrastText(hundertstel)), text);
    Schemavorschlag v;
    v.name = "Komplementär dunkel";
    v.farben = {hex(0x111921), hex(0x3684CE), hex(0xD48E2B), hex(0xD48E2B),
                hex(0xD48E2B), hex(0xD48E2B), hex(0xF3F6FA)};
    v.niedrigsteHundertstel = hundertstel;
    QCOMPARE(QString::fromStdString(vorschlagsunterschrift(v)),
             QStringLiteral("Komplementär dunkel · ab ") + text);
    QCOMPARE(QString::fromStdString(vorschlagsbeschreibung(v)),
             QStringLiteral("Komplementär dunkel: Hintergrund 111921, Überschrift 3684CE, "
                            "Menüpunkte D48E2B, Freitext F3F6FA, ab ") +
                 text);
}

void TestSchemavorschlag::farbsatzNimmtJedeFarbeAlsGrundfarbe()
{
    for (const Schemavorschlag &v : schemavorschlaege(hex(0x1E6FB8), anfangsschriften())) {
        const Farbsatz satz = farbsatzAusFarben(v.farben);
        for (std::size_t i = 0; i < ElementAnzahl; ++i)
            QCOMPARE(satz[i], (Elementfarbe{v.farben[i], v.farben[i], 0}));
    }
}

// Every rule over random brand colours, sizes (6 to 36 pt in half points, so
// that 14 and 18 pt come up) and boldness, from a fixed seed; each brand
// colour twice, to show that nothing but the input decides. Sanitized builds
// take a third of the colours (Verkleinerung), still thousands of each kind.
void TestSchemavorschlag::zufaelligeMarkenfarben()
{
    constexpr int Anzahl = 100000 / Verkleinerung;
    std::mt19937 zufall(20270131);
    int grau = 0;
    int kopfGesucht = 0;
    for (int i = 0; i < Anzahl; ++i) {
        const Farbwert marke(zufall() & 0xFFFFFF);
        Zeilenschriften s;
        for (Zeilenschrift &z : s)
            z = {std::uniform_int_distribution<int>(12, 72)(zufall) / 2.0, bool(zufall() & 1)};
        const auto v = schemavorschlaege(marke, s);
        const std::string bruch = regelbruch(marke, s, v);
        if (!bruch.empty())
            QFAIL(bruch.c_str());
        const auto nochmal = schemavorschlaege(marke, s);
        for (std::size_t p = 0; p < VorschlagAnzahl; ++p)
            QVERIFY(gleich(v[p], nochmal[p]));
        grau += oklchAusFarbe(marke).C < 0.02;
        kopfGesucht += v[0].farben[1] != marke;
    }
    // The sweep reached grey brands and searched headings.
    QVERIFY(grau > Anzahl / 1000);
    QVERIFY(kopfGesucht > Anzahl / 10);
}

QTEST_GUILESS_MAIN(TestSchemavorschlag)
#include "tst_schemavorschlag.moc"
