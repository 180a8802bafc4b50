/*
 * Checks the colour arithmetic of the library: contrast ratio and level, sRGB encoding, simulated
 * colour vision, CIELAB and the CIEDE2000 difference. The expected values come from outside the
 * library, either as fixed numbers, from formulas written out in the unnamed namespace, or from
 * published tables read out of daten/. Where the library has a fast path beside a direct one, both
 * get the same input and must agree exactly, channel by channel. Tables of cases feed most tests;
 * the sweeps over many values loop inside the test and build a message only when a value fails.
 */
#include "cielab.h"
#include "farbsehen.h"
#include "kontrast.h"
#include "testhilfen.h"

#include <QFile>
#include <QMap>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Lets the test tables use these enums as column types. The macro has to stand at global scope, so
// it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Stufe)
Q_DECLARE_METATYPE(Sehweise)

namespace {

// Written out here once more from the published recipes, independent of the
// library: the sRGB curve and the luminance as WCAG 2.2 (W3C Recommendation,
// SC 1.4.3 and 1.4.6) defines them.
double dekodiertAnteil(double c)
{
    // Below the threshold the curve is a straight line. For 8-bit channels that covers 0 to 10,
    // since 10 / 255 is 0.0392 and 11 / 255 is already 0.0431.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double dekodiert(int v)
{
    return dekodiertAnteil(v / 255.0);
}

int kodiert(double l)
{
    // The simulation matrices can give values outside 0 to 1; clamping them first keeps the result
    // within 0 to 255.
    l = std::clamp(l, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    // Rounds to the nearest channel: linear 0.5 encodes to about 0.7354, times 255 is 187.5 and a
    // little more, so 188.
    return int(std::lround(255.0 * c));
}

double leuchtdichteNachFormel(Farbwert f)
{
    // The weights add up to 1, so white has luminance 1, black 0, and a grey just its decoded
    // value.
    return 0.2126 * dekodiert(f.rot()) + 0.7152 * dekodiert(f.gruen()) +
           0.0722 * dekodiert(f.blau());
}

double verhaeltnisNachFormel(Farbwert a, Farbwert b)
{
    const double la = leuchtdichteNachFormel(a);
    const double lb = leuchtdichteNachFormel(b);
    // Taking the lighter one as numerator makes the order of the arguments irrelevant and the
    // ratio at least 1. The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Brettel, Viénot & Mollon 1997 (JOSA A 14(10)) for sRGB primaries and the
// Smith & Pokorny cone fundamentals, anchors 475/575 nm and 485/660 nm, as the
// DaltonLens project publishes it: separation-plane normal, then the matrix
// for its non-negative side and the one for the other, row-major, linear light.
struct Dichromasie
{
    // The order of the fields matters, because veroeffentlicht() fills them by position. The dot
    // product of this normal with a linear colour decides which matrix applies.
    std::array<double, 3> normale;
    std::array<double, 9> seite1;
    std::array<double, 9> seite2;
};

// The published parameters, read from the table in daten/cvd-simulation.md
// (columns: type, matrix 1, matrix 2, normal), whose minus signs are U+2212.
template <std::size_t N> std::array<double, N> zahlen(const QString &zelle)
{
    QString text = zelle;
    text.replace(QChar(0x2212), QLatin1Char('-'));
    const QStringList teile = text.split(QLatin1Char(','));
    // A cell with too few or too many numbers ends the program, so a damaged table cannot turn
    // into wrong reference values.
    if (teile.size() != qsizetype(N))
        qFatal("daten/cvd-simulation.md: %lld numbers where %zu belong", qlonglong(teile.size()),
               N);
    std::array<double, N> werte{};
    for (std::size_t i = 0; i < N; ++i) {
        bool ok = false;
        werte[i] = teile[qsizetype(i)].trimmed().toDouble(&ok);
        if (!ok)
            qFatal("daten/cvd-simulation.md: \"%s\" is no number", qPrintable(teile[qsizetype(i)]));
    }
    return werte;
}

// Returns the parameters for one of the three dichromacies. Normal and Achromatopsie have no row
// of their own and would fall through to tritanopia in the name choice, so gesehenNachFormel()
// deals with both before it calls this.
const Dichromasie &veroeffentlicht(Sehweise sehweise)
{
    // Filled on the first call and kept until the program ends, so the file is read once and the
    // returned reference stays valid.
    static const QMap<QString, Dichromasie> tabelle = [] {
        QFile datei(QFINDTESTDATA("daten/cvd-simulation.md"));
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("daten/cvd-simulation.md is missing");
        QMap<QString, Dichromasie> zeilen;
        while (!datei.atEnd()) {
            // The cell test below passes over prose, the heading row and the separator row, since
            // their second piece does not end in "anopia".
            const QStringList zellen = QString::fromUtf8(datei.readLine()).trimmed().split(u'|');
            // "| protanopia | m1 | m2 | n |" splits into six, empty at both ends.
            if (zellen.size() == 6 && zellen[1].trimmed().endsWith(QLatin1String("anopia")))
                zeilen.insert(zellen[1].trimmed(),
                              {zahlen<3>(zellen[4]), zahlen<9>(zellen[2]), zahlen<9>(zellen[3])});
        }
        return zeilen;
    }();
    const QString name = sehweise == Sehweise::Protanopie     ? QStringLiteral("protanopia")
                         : sehweise == Sehweise::Deuteranopie ? QStringLiteral("deuteranopia")
                                                              : QStringLiteral("tritanopia");
    if (!tabelle.contains(name))
        qFatal("daten/cvd-simulation.md has no row for %s", qPrintable(name));
    // Goes through the iterator because value() would return a copy, and a reference to that would
    // dangle.
    return *tabelle.find(name);
}

Farbwert gesehenNachFormel(Farbwert f, Sehweise sehweise)
{
    const std::array<double, 3> c{dekodiert(f.rot()), dekodiert(f.gruen()), dekodiert(f.blau())};
    // Has to come before the table lookup, as does the achromatopsia case below.
    if (sehweise == Sehweise::Normal)
        return f;
    if (sehweise == Sehweise::Achromatopsie) {
        // Full loss of colour keeps the luminance alone. It is computed in linear light and
        // encoded once, and the same number then goes into all three channels.
        const int y = kodiert(0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]);
        return Farbwert::ausKanaelen(y, y, y);
    }
    const Dichromasie &d = veroeffentlicht(sehweise);
    const double seite = d.normale[0] * c[0] + d.normale[1] * c[1] + d.normale[2] * c[2];
    // A colour exactly on the separation plane, where the product is 0, uses the first matrix.
    const std::array<double, 9> &m = seite >= 0 ? d.seite1 : d.seite2;
    std::array<int, 3> k{};
    // Row-major access: for zeile = 2 the factors are m[6], m[7] and m[8], giving blue. The
    // products stay in linear light until kodiert() turns them into a channel.
    for (int zeile = 0; zeile < 3; ++zeile)
        k[zeile] = kodiert(m[3 * zeile] * c[0] + m[3 * zeile + 1] * c[1] + m[3 * zeile + 2] * c[2]);
    return Farbwert::ausKanaelen(k[0], k[1], k[2]);
}

// Shared table of vision types for the tests that need no other column. With mitNormal the
// unsimulated case is included, for which the library has to return its input.
void sehweisen(bool mitNormal)
{
    QTest::addColumn<Sehweise>("sehweise");
    if (mitNormal)
        QTest::newRow("normal") << Sehweise::Normal;
    QTest::newRow("protanopia") << Sehweise::Protanopie;
    QTest::newRow("deuteranopia") << Sehweise::Deuteranopie;
    QTest::newRow("tritanopia") << Sehweise::Tritanopie;
    QTest::newRow("achromatopsia") << Sehweise::Achromatopsie;
}

} // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once for
// each row that one adds. A test without such a partner runs once.
class TestFarbwissenschaft : public QObject
{
    Q_OBJECT

private slots:
    void kontrast_data();
    void kontrast();
    void hundertstel_data();
    void hundertstel();
    void hundertstelUndStufeStimmenUeberein_data();
    void hundertstelUndStufeStimmenUeberein();
    void stufe_data();
    void stufe();

    void kodierungSchnell_data();
    void kodierungSchnell();
    void kodierungSchnellAnJederStufe();
    void graueUndSystemfarbenBleiben_data() { sehweisen(true); }
    void graueUndSystemfarbenBleiben();
    void simulation_data();
    void simulation();
    void schnellGleichDirekt_data() { sehweisen(true); }
    void schnellGleichDirekt();

    void lab_data();
    void lab();
    void ciede2000_data();
    void ciede2000();
    void farbabstandZwischenFarben_data();
    void farbabstandZwischenFarben();
};

// Known values from WCAG 2.2: 21:1 and 1:1 exactly, #767676 on white about
// 4.54 (the darkest grey that meets AA there), #777777 about 4.48 (fails AA
// for normal text).
void TestFarbwissenschaft::kontrast_data()
{
    QTest::addColumn<Farbwert>("eins");
    QTest::addColumn<Farbwert>("zwei");
    QTest::addColumn<double>("erwartet");
    QTest::addColumn<double>("toleranz");
    QTest::addColumn<Stufe>("normalerText");
    // A tolerance of 0.0 demands the exact double. For ratios known to two decimals, 0.005 is half
    // a unit of the last digit.
    const Farbwert weiss = Farben::Weiss;
    QTest::newRow("black on white") << Farben::Schwarz << weiss << 21.0 << 0.0 << Stufe::AAA;
    QTest::newRow("white on black") << weiss << Farben::Schwarz << 21.0 << 0.0 << Stufe::AAA;
    QTest::newRow("equal colours")
        << Farbwert(0x7797C1) << Farbwert(0x7797C1) << 1.0 << 0.0 << Stufe::Keine;
    QTest::newRow("#767676 on white") << grau(0x76) << weiss << 4.54 << 0.005 << Stufe::AA;
    QTest::newRow("#777777 on white") << grau(0x77) << weiss << 4.48 << 0.005 << Stufe::Keine;
    QTest::newRow("white on #777777") << weiss << grau(0x77) << 4.48 << 0.005 << Stufe::Keine;
}

void TestFarbwissenschaft::kontrast()
{
    QFETCH(Farbwert, eins);
    QFETCH(Farbwert, zwei);
    QFETCH(double, erwartet);
    QFETCH(double, toleranz);
    QFETCH(Stufe, normalerText);
    const double verhaeltnis = kontrastverhaeltnis(eins, zwei);
    // The comparison includes equality, or the rows with tolerance 0 could never pass. On failure
    // 17 significant digits are printed, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(verhaeltnis - erwartet) <= toleranz,
             qPrintable(QString::number(verhaeltnis, 'g', 17)));
    // 12 pt regular counts as normal text, so the limits here are 4.5 and 7.
    QCOMPARE(textStufe(verhaeltnis, 12.0, false), normalerText);
}

// Hundredths are cut: exact ratios keep their value, others go down.
void TestFarbwissenschaft::hundertstel_data()
{
    QTest::addColumn<Farbwert>("eins");
    QTest::addColumn<Farbwert>("zwei");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("black on white, exactly 21") << Farben::Schwarz << Farben::Weiss << 2100;
    QTest::newRow("equal colours, exactly 1") << Farben::Blau << Farben::Blau << 100;
    // The formula written out above, far enough from a hundredth that its
    // floating-point error cannot decide.
    const auto nachFormel = [](Farbwert a, Farbwert b) {
        // The ratio for #777777 on white is about 4.478, so 447.8 here, and the floor is 447.
        // Rounding would give 448.
        const double hundertfach = 100.0 * verhaeltnisNachFormel(a, b);
        const double rest = hundertfach - std::floor(hundertfach);
        // If the value lies within a millionth of a whole hundredth, rounding error could push the
        // floor either way. Then -1 is returned and hundertstel() rejects the row as unfit.
        return rest > 1e-6 && rest < 1 - 1e-6 ? int(std::floor(hundertfach)) : -1;
    };
    QTest::newRow("#767676 on white")
        << grau(0x76) << Farben::Weiss << nachFormel(grau(0x76), Farben::Weiss);
    QTest::newRow("#777777 on white, 4.478 cut to 4.47")
        << grau(0x77) << Farben::Weiss << nachFormel(grau(0x77), Farben::Weiss);
    QTest::newRow("red on lime") << Farben::Rot << Farben::Limone
                                 << nachFormel(Farben::Rot, Farben::Limone);
}

void TestFarbwissenschaft::hundertstel()
{
    QFETCH(Farbwert, eins);
    QFETCH(Farbwert, zwei);
    QFETCH(int, erwartet);
    // Catches the -1 from the table, so that an undecidable reference is reported as such and not
    // as a wrong result.
    QVERIFY2(erwartet > 0, "reference too close to a hundredth");
    QCOMPARE(kontrastHundertstel(eins, zwei), erwartet);
    QCOMPARE(kontrastHundertstel(zwei, eins), erwartet);
}

// What the display shows must agree with the level: 4.50 shown means AA met.
// Every pair of greys, and every grey against a spread of colours, with the
// ratio also checked against the formula written out above.
void TestFarbwissenschaft::hundertstelUndStufeStimmenUeberein_data()
{
    QTest::addColumn<int>("schrittweite");
    // Adding 0x010101 raises all three channels by one, so the walk from 0 to 0xFFFFFF visits the
    // 256 greys and gives 65536 pairs.
    QTest::newRow("grey against grey") << 0x010101;
    // 0x0B1D07 is 728327 and fits 23 times into 0xFFFFFF, so each grey meets 24 values, black
    // among them.
    QTest::newRow("grey against colours") << 0x0B1D07;
}

void TestFarbwissenschaft::hundertstelUndStufeStimmenUeberein()
{
    QFETCH(int, schrittweite);
    for (int g = 0; g < 256; ++g) {
        for (int wert = 0; wert <= 0xFFFFFF; wert += schrittweite) {
            const Farbwert a = grau(g);
            const Farbwert b(static_cast<std::uint32_t>(wert));
            const double verhaeltnis = kontrastverhaeltnis(a, b);
            const int hundertstel = kontrastHundertstel(a, b);
            const double formel = verhaeltnisNachFormel(a, b);
            // Exact equality is intended: swapping the colours must not change even the last bit.
            const bool gleich = verhaeltnis == kontrastverhaeltnis(b, a);
            const bool nahAnFormel = std::fabs(verhaeltnis - formel) <= 1e-9;
            // Both sides of each limit have to fall together. A ratio of 4.499 must give 449; were
            // it rounded to 450, the display would claim a level that the ratio misses. Cutting
            // loses less than 0.01, and the last bound leaves a little room for floating-point
            // error.
            const bool passend = (hundertstel >= 300) == (verhaeltnis >= 3.0) &&
                                 (hundertstel >= 450) == (verhaeltnis >= 4.5) &&
                                 (hundertstel >= 700) == (verhaeltnis >= 7.0) &&
                                 std::fabs(hundertstel / 100.0 - verhaeltnis) < 0.0101;
            if (!gleich || !nahAnFormel || !passend || verhaeltnis < 1.0 || verhaeltnis > 21.0)
                QFAIL(qPrintable(
                    QStringLiteral("%1 against %2: %3, %4 hundredths, formula %5")
                        .arg(QString::fromStdString(a.text()), QString::fromStdString(b.text()))
                        .arg(verhaeltnis, 0, 'g', 17)
                        .arg(hundertstel)
                        .arg(formel, 0, 'g', 17)));
        }
    }
}

// WCAG 2.2: large text is 18 pt, or 14 pt and bold; AA needs 4.5 (large 3),
// AAA 7 (large 4.5); thresholds unrounded.
void TestFarbwissenschaft::stufe_data()
{
    QTest::addColumn<double>("verhaeltnis");
    QTest::addColumn<double>("punkt");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<Stufe>("erwartet");
    // The largest double below 4.5. It would pass as 4.5 if the level were taken from a rounded
    // ratio.
    const double unter45 = std::nextafter(4.5, 0.0);
    QTest::newRow("21, normal text") << 21.0 << 12.0 << false << Stufe::AAA;
    QTest::newRow("1, large text") << 1.0 << 30.0 << true << Stufe::Keine;
    // The rows sit on each limit and just below it, for the ratio as well as for the size. The
    // same 4.5 is AA at 17.9 pt and AAA at 18 pt, and bold lowers the size limit to 14 pt.
    QTest::newRow("4.5, normal text") << 4.5 << 12.0 << false << Stufe::AA;
    QTest::newRow("4.499, normal text") << 4.499 << 12.0 << false << Stufe::Keine;
    QTest::newRow("a hair under 4.5, normal text") << unter45 << 12.0 << false << Stufe::Keine;
    QTest::newRow("7, normal text") << 7.0 << 12.0 << false << Stufe::AAA;
    QTest::newRow("6.999, normal text") << 6.999 << 12.0 << false << Stufe::AA;
    QTest::newRow("3, 18 pt") << 3.0 << 18.0 << false << Stufe::AA;
    QTest::newRow("2.999, 18 pt") << 2.999 << 18.0 << false << Stufe::Keine;
    QTest::newRow("4.5, 18 pt") << 4.5 << 18.0 << false << Stufe::AAA;
    QTest::newRow("a hair under 4.5, 18 pt") << unter45 << 18.0 << false << Stufe::AA;
    QTest::newRow("4.5, 17.9 pt") << 4.5 << 17.9 << false << Stufe::AA;
    QTest::newRow("3, 17.9 pt") << 3.0 << 17.9 << false << Stufe::Keine;
    QTest::newRow("4.5, 14 pt bold") << 4.5 << 14.0 << true << Stufe::AAA;
    QTest::newRow("3, 14 pt bold") << 3.0 << 14.0 << true << Stufe::AA;
    QTest::newRow("4.5, 14 pt regular") << 4.5 << 14.0 << false << Stufe::AA;
    QTest::newRow("3, 14 pt regular") << 3.0 << 14.0 << false << Stufe::Keine;
    QTest::newRow("4.5, 13.9 pt bold") << 4.5 << 13.9 << true << Stufe::AA;
    QTest::newRow("3, 13.9 pt bold") << 3.0 << 13.9 << true << Stufe::Keine;
}

void TestFarbwissenschaft::stufe()
{
    QFETCH(double, verhaeltnis);
    QFETCH(double, punkt);
    QFETCH(bool, fett);
    QFETCH(Stufe, erwartet);
    QCOMPARE(textStufe(verhaeltnis, punkt, fett), erwartet);
}

// The ends of the encoding, as kanalAusLinear documents them.
void TestFarbwissenschaft::kodierungSchnell_data()
{
    QTest::addColumn<double>("linear");
    QTest::addColumn<int>("erwartet");
    const double unendlich = std::numeric_limits<double>::infinity();
    // NaN compares false with everything, so a clamp alone does not settle it; the required answer
    // is 0.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("minus infinity") << -unendlich << 0;
    QTest::newRow("-1") << -1.0 << 0;
    QTest::newRow("-0") << -0.0 << 0;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 0;
    // Inputs next to the upper end must neither run past the last channel nor past the end of a
    // table.
    QTest::newRow("last below 1") << std::nextafter(1.0, 0.0) << 255;
    QTest::newRow("1") << 1.0 << 255;
    QTest::newRow("first above 1") << std::nextafter(1.0, 2.0) << 255;
    QTest::newRow("infinity") << unendlich << 255;
}

void TestFarbwissenschaft::kodierungSchnell()
{
    QFETCH(double, linear);
    QFETCH(int, erwartet);
    // The direct and the table version get the same inputs, so they must agree on the special
    // values too.
    QCOMPARE(kanalAusLinear(linear), erwartet);
    QCOMPARE(kanalAusLinearSchnell(linear), erwartet);
}

// Around every step of the channel, the ideal one at (k - 1/2) / 255 decoded,
// each double within 64 units in the last place gives the same channel both
// ways: the tables must hit the power function's own step, which lies within
// an ulp or so of the ideal one, exactly.
void TestFarbwissenschaft::kodierungSchnellAnJederStufe()
{
    for (int k = 1; k < 256; ++k) {
        // The middle between channels k - 1 and k, where rounding changes over. For k = 1 that is
        // 0.5 / 255, about 0.00196 before decoding.
        double l = dekodiertAnteil((k - 0.5) / 255.0);
        // Goes back 64 doubles, so that the loop below starts safely on the lower side of the
        // step.
        for (int i = 0; i < 64; ++i)
            l = std::nextafter(l, 0.0);
        const int unten = kodiert(l);
        // Visits 129 neighbouring doubles: 64 below the ideal step, the step itself and 64 above.
        // After the loop l stands one double beyond the last one compared.
        for (int i = 0; i <= 128; ++i, l = std::nextafter(l, 1.0)) {
            const int schnell = kanalAusLinearSchnell(l);
            if (schnell != kodiert(l) || schnell != kanalAusLinear(l))
                QFAIL(qPrintable(QStringLiteral("%1: %2, formula %3")
                                     .arg(l, 0, 'g', 17)
                                     .arg(schnell)
                                     .arg(kodiert(l))));
        }
        // Proves that the window really contained the step: k - 1 at its lower end, k just past
        // its upper end. Without this, a window that missed the step would pass with equal results
        // on both sides.
        QVERIFY2(unten == k - 1 && kodiert(l) == k, qPrintable(QString::number(k)));
    }
}

// Every neutral grey comes out unchanged under every simulation (a property
// the published parameters have), and system colours are not touched.
void TestFarbwissenschaft::graueUndSystemfarbenBleiben()
{
    QFETCH(Sehweise, sehweise);
    std::array<std::uint32_t, 256> bild{};
    for (int v = 0; v < 256; ++v) {
        // Both the direct and the table function are checked for each grey, and the buffer
        // function follows in one call for all of them.
        QCOMPARE(simulierteFarbeDirekt(grau(v), sehweise), grau(v));
        QCOMPARE(simulierteFarbe(grau(v), sehweise), grau(v));
        // Multiplying by 0x010101 copies v into the three colour bytes, so 0x12 becomes 0x121212.
        // The top byte is an opaque alpha that has to survive.
        bild[v] = 0xFF000000u | std::uint32_t(v) * 0x010101u;
    }
    // bildpunkteSimulieren() writes into the buffer it is given, so the comparison needs a copy
    // made beforehand.
    const auto vorher = bild;
    bildpunkteSimulieren(bild.data(), bild.size(), sehweise);
    QVERIFY(bild == vorher);
    // A system colour carries no channels of its own to simulate, so it has to come back as the
    // same value.
    QCOMPARE(simulierteFarbeDirekt(Farben::Standard, sehweise), Farben::Standard);
    QCOMPARE(simulierteFarbe(Farben::Standard, sehweise), Farben::Standard);
}

// A few colours against the recipe written out above.
void TestFarbwissenschaft::simulation_data()
{
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<Sehweise>("sehweise");
    const struct
    {
        const char *name;
        Farbwert farbe;
    } farben[] = {{"red", Farben::Rot},
                  {"lime", Farben::Limone},
                  {"blue", Farben::Blau},
                  {"C19777", Farbwert::ausKanaelen(0xC1, 0x97, 0x77)},
                  {"3A7F12", Farbwert::ausKanaelen(0x3A, 0x7F, 0x12)},
                  {"0A14F0", Farbwert::ausKanaelen(0x0A, 0x14, 0xF0)}};
    const struct
    {
        const char *name;
        Sehweise sehweise;
    } weisen[] = {{"protanopia", Sehweise::Protanopie},
                  {"deuteranopia", Sehweise::Deuteranopie},
                  {"tritanopia", Sehweise::Tritanopie},
                  {"achromatopsia", Sehweise::Achromatopsie}};
    // Crosses six colours with four vision types into 24 rows. Normal is left out because
    // simulation() requires a changed colour.
    for (const auto &f : farben)
        for (const auto &w : weisen)
            QTest::addRow("%s, %s", f.name, w.name) << f.farbe << w.sehweise;
}

void TestFarbwissenschaft::simulation()
{
    QFETCH(Farbwert, farbe);
    QFETCH(Sehweise, sehweise);
    const Farbwert erwartet = gesehenNachFormel(farbe, sehweise);
    // Makes sure the row tests something: for an unchanged colour, a function that returned its
    // input would pass.
    QVERIFY(erwartet != farbe);
    QCOMPARE(simulierteFarbeDirekt(farbe, sehweise), erwartet);
    QCOMPARE(simulierteFarbe(farbe, sehweise), erwartet);
}

// The table path against the direct formula for every colour, through the
// pixel buffer (with its alpha byte) and one colour at a time.
void TestFarbwissenschaft::schnellGleichDirekt()
{
    QFETCH(Sehweise, sehweise);
    // Working in blocks of 65536 pixels keeps memory small. With a step of 1 the whole range would
    // take 256 of them.
    constexpr std::size_t Blockgroesse = 1 << 16;
    std::vector<std::uint32_t> block;
    block.reserve(Blockgroesse);
    std::uint32_t naechste = 0;
    // The counter has 32 bits and can therefore go past 0xFFFFFF, which is what ends both loops.
    while (naechste <= 0xFFFFFF) {
        block.clear();
        // Colour in RGB32 order, r in bits 16-23; alpha varies with it.
        for (; naechste <= 0xFFFFFF && block.size() < Blockgroesse; naechste += FarbSchrittweite)
            block.push_back((naechste * 0x9Eu) << 24 | naechste);
        const std::vector<std::uint32_t> vorher = block;
        bildpunkteSimulieren(block.data(), block.size(), sehweise);
        for (std::size_t i = 0; i < block.size(); ++i) {
            const std::uint32_t p = vorher[i];
            // The shifted values still carry the higher bits, alpha included, so this relies on
            // ausKanaelen taking just the low eight bits of each argument.
            const Farbwert farbe = Farbwert::ausKanaelen(int(p >> 16), int(p >> 8), int(p));
            const Farbwert direkt = simulierteFarbeDirekt(farbe, sehweise);
            // The expected pixel has the alpha from before and the directly computed colour, with
            // red back in bits 16 to 23.
            const std::uint32_t erwartet = (p & 0xFF000000u) | std::uint32_t(direkt.rot()) << 16 |
                                           std::uint32_t(direkt.gruen()) << 8 |
                                           std::uint32_t(direkt.blau());
            // One condition covers both table paths, the buffer and the single colour, against the
            // direct result.
            if (block[i] != erwartet || simulierteFarbe(farbe, sehweise) != direkt)
                QFAIL(qPrintable(
                    QStringLiteral("%1: direct %2, buffer %3, single %4")
                        .arg(QString::fromStdString(farbe.text()),
                             QString::fromStdString(direkt.text()))
                        .arg(block[i], 8, 16, QLatin1Char('0'))
                        .arg(QString::fromStdString(simulierteFarbe(farbe, sehweise).text()))));
        }
    }
}

// CIELAB of white and black is fixed by definition; a grey has no chroma and
// L = 116 f(Y) - 16 with Y its decoded value (CIE 15).
void TestFarbwissenschaft::lab_data()
{
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<double>("L");
    QTest::newRow("white") << Farben::Weiss << 100.0;
    QTest::newRow("black") << Farben::Schwarz << 0.0;
    // The values reach different pieces of the two curves: 1 is on the straight part of both, 0x0B
    // is on the power part of the sRGB curve but still on the straight part of f, and 0x77 and
    // 0xC0 use the cube root.
    for (int v : {1, 0x0B, 0x77, 0xC0}) {
        const double y = dekodiert(v);
        // The pieces meet at (6/29)^3, about 0.00886. For channel 1, y is about 0.000304 and f
        // about 0.1403, so L is about 0.274.
        const double f =
            y > std::pow(6.0 / 29.0, 3) ? std::cbrt(y) : y * 841.0 / 108.0 + 4.0 / 29.0;
        QTest::addRow("grey %02X", v) << grau(v) << 116.0 * f - 16.0;
    }
}

void TestFarbwissenschaft::lab()
{
    QFETCH(Farbwert, farbe);
    QFETCH(double, L);
    const Lab lab = labAusFarbe(farbe);
    // A grey must give a and b of zero, up to rounding error, besides the right lightness.
    QVERIFY2(std::fabs(lab.L - L) < 1e-9 && std::fabs(lab.a) < 1e-9 && std::fabs(lab.b) < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3").arg(lab.L).arg(lab.a).arg(lab.b)));
}

// Sharma, Wu & Dalal, "The CIEDE2000 color-difference formula: implementation
// notes, supplementary test data, and mathematical observations", Color
// Research and Application 30(1), 21-30, 2005, Table 1; a copy of it with its
// header in daten/. Printed to 4 decimals.
void TestFarbwissenschaft::ciede2000_data()
{
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("erwartet");
    QFile datei(QFINDTESTDATA("daten/ciede2000-sharma2005.csv"));
    QVERIFY2(datei.open(QIODevice::ReadOnly | QIODevice::Text), "daten/ciede2000-sharma2005.csv");
    int paar = 0;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        // Skips blank lines, the notes marked with # and the column heading, which begins with L.
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')) || zeile.startsWith(u'L'))
            continue;
        const QStringList felder = zeile.split(QLatin1Char(','));
        // Six coordinates and the expected difference; a line with another count stops the table
        // here, before its fields are read.
        QCOMPARE(felder.size(), 7);
        std::array<double, 7> w{};
        for (int i = 0; i < 7; ++i) {
            bool ok = false;
            w[i] = felder[i].toDouble(&ok);
            QVERIFY2(ok, qPrintable(zeile));
        }
        // The number counts data lines only, so "pair 1" is the first pair of the table whatever
        // stands above it.
        QTest::addRow("pair %d", ++paar) << w[0] << w[1] << w[2] << w[3] << w[4] << w[5] << w[6];
    }
}

void TestFarbwissenschaft::ciede2000()
{
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, erwartet);
    const double hin = farbabstandCiede2000(Lab{L1, a1, b1}, Lab{L2, a2, b2});
    // The difference does not depend on which colour comes first, so the swapped call has to meet
    // the same printed value.
    const double zurueck = farbabstandCiede2000(Lab{L2, a2, b2}, Lab{L1, a1, b1});
    // The table has four decimals, so half a unit of the last one is the closest agreement it can
    // confirm.
    QVERIFY2(std::fabs(hin - erwartet) < 0.00005, qPrintable(QString::number(hin, 'f', 6)));
    QVERIFY2(std::fabs(zurueck - erwartet) < 0.00005, qPrintable(QString::number(zurueck, 'f', 6)));
}

// Between black and white only L differs, by 100, around L = 50 where the
// lightness weight S_L is 1: the difference is exactly that.
void TestFarbwissenschaft::farbabstandZwischenFarben_data()
{
    QTest::addColumn<Farbwert>("eins");
    QTest::addColumn<Farbwert>("zwei");
    QTest::addColumn<double>("erwartet");
    QTest::newRow("black and white") << Farben::Schwarz << Farben::Weiss << 100.0;
    QTest::newRow("white and black") << Farben::Weiss << Farben::Schwarz << 100.0;
    QTest::newRow("a colour and itself") << Farbwert(0x7797C1) << Farbwert(0x7797C1) << 0.0;
}

void TestFarbwissenschaft::farbabstandZwischenFarben()
{
    QFETCH(Farbwert, eins);
    QFETCH(Farbwert, zwei);
    QFETCH(double, erwartet);
    // Goes through the overload that takes colours, so the conversion to CIELAB is tested together
    // with the difference formula.
    const double abstand = farbabstandCiede2000(eins, zwei);
    QVERIFY2(std::fabs(abstand - erwartet) < 1e-9, qPrintable(QString::number(abstand, 'g', 17)));
}

// Creates a QCoreApplication only: these tests need neither a display nor widgets, and a test
// added here cannot use widgets either.
QTEST_GUILESS_MAIN(TestFarbwissenschaft)
#include "tst_farbwissenschaft.moc"
