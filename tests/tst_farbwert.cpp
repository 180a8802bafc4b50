/*
 * Checks a colour value packed from three channels, the rounding helper, the signed distances to
 * black and white, and the shift of a colour towards either end. QtTest runs a slot once for each
 * row that the slot of the same name ending in _data supplies; the remaining slots carry their own
 * input. The distances matter twice: they are tested against fixed numbers, and then give the
 * range of shifts that the sweep over sample colours walks through. No slot leaves state for
 * another, so their order is free.
 */
#include "farbwert.h"
#include "helligkeit.h"
#include "testhilfen.h"

#include <QtTest>

class TestFarbwert : public QObject
{
    Q_OBJECT

private slots:
    void kanaeleUndText_data();
    void kanaeleUndText();
    void zusammensetzenBehaeltNurDieUnterenAchtBits();
    void textIgnoriertDasObersteByte();
    void rundeGerade_data();
    void rundeGerade();
    void abstaende_data();
    void abstaende();
    void farbeAnpassen_data();
    void farbeAnpassen();
    void farbeAnpassenBleibtImBereichUndErreichtDieEndpunkte();
    void farbeAnpassenAusserhalbDesBereichsBegrenzt();
};

void TestFarbwert::kanaeleUndText_data()
{
    // QFETCH looks columns up by name and type, so both must match the fetching slot. The u suffix
    // makes the literals unsigned, as the quint32 column requires; a plain int would be rejected
    // at run time.
    QTest::addColumn<int>("rot");
    QTest::addColumn<int>("gruen");
    QTest::addColumn<int>("blau");
    QTest::addColumn<quint32>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0 << 0 << 0 << 0x000000u << "000000";
    QTest::newRow("pure red is the lowest byte") << 255 << 0 << 0 << 0x0000FFu << "FF0000";
    QTest::newRow("pure blue is the third byte") << 0 << 0 << 255 << 0xFF0000u << "0000FF";
    QTest::newRow("leading zeros, upper case") << 10 << 0 << 255 << 0xFF000Au << "0A00FF";
    QTest::newRow("mixed") << 0xC1 << 0x97 << 0x77 << 0x7797C1u << "C19777";
}

void TestFarbwert::kanaeleUndText()
{
    QFETCH(int, rot);
    QFETCH(int, gruen);
    QFETCH(int, blau);
    QFETCH(quint32, wert);
    QFETCH(QString, text);
    const Farbwert f = Farbwert::ausKanaelen(rot, gruen, blau);
    QCOMPARE(f.wert(), wert);
    QCOMPARE(f.rot(), rot);
    QCOMPARE(f.gruen(), gruen);
    QCOMPARE(f.blau(), blau);
    QCOMPARE(QString::fromStdString(f.text()), text);
}

void TestFarbwert::zusammensetzenBehaeltNurDieUnterenAchtBits()
{
    // Each argument is cut to eight bits: 257 leaves 1, -1 leaves 0xFF and 640 leaves 0x80. Red
    // sits lowest, hence 0x80FF01.
    QCOMPARE(Farbwert::ausKanaelen(256 + 1, -1, 512 + 0x80), Farbwert(0x80FF01));
}

void TestFarbwert::textIgnoriertDasObersteByte()
{
    QCOMPARE(Farben::Standard.text(), std::string("000000"));
    // Red is the low byte but is printed first, so 0x0D leads the text and the 0x80 on top leaves
    // no trace.
    QCOMPARE(Farbwert(0x8000000Du).text(), std::string("0D0000"));
}

void TestFarbwert::rundeGerade_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("2.5 down to even") << 2.5 << 2;
    QTest::newRow("3.5 up to even") << 3.5 << 4;
    QTest::newRow("-114.5 to even") << -114.5 << -114;
    QTest::newRow("131.5 to even") << 131.5 << 132;
    // Guards against treating near halves as ties: 2.5000001 has to go up although 2.5 goes down.
    QTest::newRow("just above a half") << 2.5000001 << 3;
}

void TestFarbwert::rundeGerade()
{
    QFETCH(double, wert);
    QFETCH(int, erwartet);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::rundeGerade(wert), erwartet);
}

void TestFarbwert::abstaende_data()
{
    QTest::addColumn<int>("rot");
    QTest::addColumn<int>("gruen");
    QTest::addColumn<int>("blau");
    QTest::addColumn<int>("schwarz");
    QTest::addColumn<int>("weiss");
    // Distances are Euclidean and rounded, negative towards black. From black to white it is 255 *
    // sqrt(3) = 441.67, so 442; for (200,100,50) the root of 52500 is 229.13, so -229.
    QTest::newRow("black") << 0 << 0 << 0 << 0 << 442;
    QTest::newRow("white") << 255 << 255 << 255 << -442 << 0;
    QTest::newRow("red") << 255 << 0 << 0 << -255 << 361;
    QTest::newRow("grey 128") << 128 << 128 << 128 << -222 << 220;
    QTest::newRow("(200,100,50)") << 200 << 100 << 50 << -229 << 263;
}

void TestFarbwert::abstaende()
{
    QFETCH(int, rot);
    QFETCH(int, gruen);
    QFETCH(int, blau);
    QFETCH(int, schwarz);
    QFETCH(int, weiss);
    QCOMPARE(AbstandSchwarz(rot, gruen, blau), schwarz);
    QCOMPARE(AbstandWeiss(rot, gruen, blau), weiss);
}

void TestFarbwert::farbeAnpassen_data()
{
    QTest::addColumn<int>("anpassung");
    QTest::addColumn<int>("rot");
    QTest::addColumn<int>("gruen");
    QTest::addColumn<int>("blau");
    QTest::addColumn<QString>("text");
    // Darkening scales towards 0 by the share of the black distance: 255 * (1 - 100/255) = 155 =
    // 0x9B. Lightening red by 100 adds 255 * 100/361 = 70.6 to green and blue, giving 71 = 0x47.
    QTest::newRow("darken red by 100") << -100 << 255 << 0 << 0 << "9B0000";
    QTest::newRow("lighten red by 100") << 100 << 255 << 0 << 0 << "FF4747";
    QTest::newRow("darken red all the way") << -255 << 255 << 0 << 0 << "000000";
    QTest::newRow("lighten red all the way") << 361 << 255 << 0 << 0 << "FFFFFF";
    QTest::newRow("lighten black by 50") << 50 << 0 << 0 << 0 << "1D1D1D";
    QTest::newRow("zero leaves the colour") << 0 << 12 << 34 << 56 << "0C2238";
    // Exact halves that only the fixed rounding recipe decides correctly.
    QTest::newRow("lighten, half decided by the factor") << 34 << 182 << 132 << 93 << "C19777";
    // In exact arithmetic red is 246 * (1 - 23/276) = 225.5, and blue in the row above is 93 + 162
    // * 34/216 = 118.5. The expected 225 and 119 are both the odd neighbour, so reordering the
    // floating-point steps can change these results.
    QTest::newRow("darken, half decided by the factor") << -23 << 246 << 124 << 19 << "E17211";
    // The distance sqrt(3) rounds to 2, so a shift of 1 halves each channel to 0.5, which goes to
    // the even 0.
    QTest::newRow("(1,1,1) darkened to black") << -1 << 1 << 1 << 1 << "000000";
}

void TestFarbwert::farbeAnpassen()
{
    QFETCH(int, anpassung);
    QFETCH(int, rot);
    QFETCH(int, gruen);
    QFETCH(int, blau);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FarbeAnpassen(anpassung, rot, gruen, blau).text()), text);
}

// Every slider position of a sample of colours stays an RGB colour and the ends
// of the range are exactly black and white.
void TestFarbwert::farbeAnpassenBleibtImBereichUndErreichtDieEndpunkte()
{
    // The steps 17, 15 and 51 all divide 255, so 0 and 255 are among the samples of each channel.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 51) {
                const int minimum = AbstandSchwarz(r, g, b);
                const int maximum = AbstandWeiss(r, g, b);
                if (minimum < 0 && FarbeAnpassen(minimum, r, g, b) != Farben::Schwarz)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1,%2,%3) darkened fully").arg(r).arg(g).arg(b)));
                if (maximum > 0 && FarbeAnpassen(maximum, r, g, b) != Farben::Weiss)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1,%2,%3) lightened fully").arg(r).arg(g).arg(b)));
                // A channel that left 0..255 would wrap and break this order.
                for (int a = minimum; a <= maximum; ++a) {
                    const Farbwert f = FarbeAnpassen(a, r, g, b);
                    const bool dunkler = f.rot() <= r && f.gruen() <= g && f.blau() <= b;
                    const bool heller = f.rot() >= r && f.gruen() >= g && f.blau() >= b;
                    // A shift of 0 is left out here. QFAIL returns from the slot, so the first bad
                    // shift ends the sweep.
                    if ((a < 0 && !dunkler) || (a > 0 && !heller))
                        QFAIL(qPrintable(
                            QStringLiteral("(%1,%2,%3) by %4").arg(r).arg(g).arg(b).arg(a)));
                }
            }
        }
    }
}

// Darkening black or lightening white would divide by zero; a position past
// the end point would wrap a channel. Both end at the end point instead.
void TestFarbwert::farbeAnpassenAusserhalbDesBereichsBegrenzt()
{
    QCOMPARE(FarbeAnpassen(-10, 0, 0, 0), Farben::Schwarz);
    QCOMPARE(FarbeAnpassen(10, 255, 255, 255), Farben::Weiss);
    // Red allows shifts from -255 to 361, so -300 and 400 lie beyond its two ends.
    QCOMPARE(FarbeAnpassen(-300, 255, 0, 0), Farben::Schwarz);
    QCOMPARE(FarbeAnpassen(400, 255, 0, 0), Farben::Weiss);
}

// Supplies main() without a GUI application. The .moc include has to follow the class because
// Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestFarbwert)
#include "tst_farbwert.moc"
