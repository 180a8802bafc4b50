/*
 * Checks the hex colour parser, the brightness step of a variation and the cube drawing against
 * values worked out by hand or by a second formula. Qt Test calls a slot with the suffix _data
 * first, then runs the slot of the same name once per row, so the column names and types of such a
 * pair must agree. The geometry tests form a chain: modellGeometrieBerechnen turns a window size
 * into origin and edge lengths, punktProjizieren maps channels to a point with them, and
 * verlaufZiehen steps between two such points. The test class holds no state, so the slots do not
 * depend on each other.
 */
#include "hexeingabe.h"
#include "modellgeometrie.h"
#include "testhilfen.h"
#include "variationen.h"

#include <QPoint>
#include <QSize>

#include <cstdlib>
#include <random>
#include <vector>

// The pure parts behind the input page, the variations and the cube view:
// plain functions of the colour core, tested without a window.
class TestKern : public QObject
{
    Q_OBJECT

private slots:
    // Reading the entry text.
    void hexText_data();
    void hexText();

    // The brightness adjustment of a variation.
    void anpassung_data();
    void anpassung();
    void anpassungBleibtImBereichUndIstSymmetrisch();

    // The cube's geometry.
    void geometrie_data();
    void geometrie();
    void projektionDerEcken_data();
    void projektionDerEcken();
    void projektionRundetAbwaerts();
    void verlaufFarbenUndOrte_data();
    void verlaufFarbenUndOrte();
    void verlaufOhneAusdehnungZeichnetNichts_data();
    void verlaufOhneAusdehnungZeichnetNichts();
    void zurueckweichendeKantenSindGenaueDiagonalen();
    void verlaufFolgtDerFormel_data();
    void verlaufFolgtDerFormel();
    void linienReihenfolge();
};

namespace {
// Filled by brace initialisation in linienPixel, so the order of the members must stay x, y,
// colour.
struct Pixel
{
    int x;
    int y;
    Farbwert farbe;
};

// Collects the pixels in the order in which verlaufZiehen reports them, so the index in the result
// is the step number the tests compare against. The callback writes to a local vector by reference
// and must therefore not be kept beyond this call.
std::vector<Pixel> linienPixel(const ModellGeometrie &g, Farbwert von, Farbwert bis)
{
    std::vector<Pixel> pixel;
    verlaufZiehen(g, von, bis, [&](int x, int y, Farbwert f) { pixel.push_back({x, y, f}); });
    return pixel;
}

// The cube view at its designed size.
ModellGeometrie entworfeneGeometrie()
{
    return modellGeometrieBerechnen(332, 347, ModellRand);
}
} // namespace

// ---- Reading the entry text

void TestKern::hexText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<Farbwert>("farbe");
    // Placeholder for rows with invalid text: a row has to fill each column, but hexText does not
    // compare the colour when gueltig is false.
    const Farbwert keine;
    QTest::newRow("empty is black") << QByteArray() << true << Farben::Schwarz;
    // Missing digits are filled with zeros on the right, not on the left: F becomes F00000, which
    // is red 0xF0, not blue 0x0F.
    QTest::newRow("F padded") << QByteArray("F") << true << Farbwert::ausKanaelen(0xF0, 0, 0);
    QTest::newRow("FF8 padded") << QByteArray("FF8") << true
                                << Farbwert::ausKanaelen(0xFF, 0x80, 0);
    QTest::newRow("FF80 padded") << QByteArray("FF80") << true
                                 << Farbwert::ausKanaelen(0xFF, 0x80, 0);
    QTest::newRow("six digits") << QByteArray("0A1B2C") << true
                                << Farbwert::ausKanaelen(0x0A, 0x1B, 0x2C);
    QTest::newRow("lower case") << QByteArray("ff80c0") << true
                                << Farbwert::ausKanaelen(0xFF, 0x80, 0xC0);
    // Text after the sixth character is not even checked, so the two Z do no harm here, while a Z
    // in sixth place makes the entry invalid further down.
    QTest::newRow("only six characters count")
        << QByteArray("123456ZZ") << true << Farbwert::ausKanaelen(0x12, 0x34, 0x56);
    // The first pair FF is fine; the bad G starts the second pair. One bad character rejects the
    // whole entry rather than yielding a partial colour.
    QTest::newRow("invalid blue pair") << QByteArray("FFG") << false << keine;
    QTest::newRow("valid pairs before an invalid one") << QByteArray("12345Z") << false << keine;
    QTest::newRow("leading blank") << QByteArray(" F") << false << keine;
    QTest::newRow("sign") << QByteArray("+F") << false << keine;
    QTest::newRow("prefix 0x") << QByteArray("0xFF") << false << keine;
    QTest::newRow("hash prefix") << QByteArray("#FF000") << false << keine;
    // The explicit length 3 is needed: without it QByteArray would stop at the NUL and the row
    // would test a plain F, which is valid.
    QTest::newRow("embedded NUL") << QByteArray("F\0F", 3) << false << keine;
    QTest::newRow("non-ASCII byte") << QByteArray("\xFF") << false << keine;
    QTest::newRow("umlaut in UTF-8") << QByteArray("AA\xC3\x84") << false << keine;
    QTest::newRow("fullwidth F") << QByteArray("\xEF\xBC\xA6\xEF\xBC\xA6") << false << keine;
    // These are the direct neighbours of the three digit ranges in ASCII, where a range check that
    // is off by one would show.
    QTest::newRow("one below 0, one above 9, A, F, a, f") << QByteArray("/:@G`g") << false << keine;
}

void TestKern::hexText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    QFETCH(Farbwert, farbe);
    // The view gets its length from size() instead of searching for a terminator, so an embedded
    // NUL reaches the parser. It points into text, which outlives the call.
    const std::optional<Farbwert> f =
        farbeAusHexEingabe(std::string_view(text.constData(), std::size_t(text.size())));
    // A mismatch leaves the function here, so the optional is not dereferenced below when it is
    // empty.
    QCOMPARE(f.has_value(), gueltig);
    if (gueltig)
        QCOMPARE(*f, farbe);
}

// ---- The adjustment of a variation

void TestKern::anpassung_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("abstandSchwarz");
    QTest::addColumn<int>("abstandWeiss");
    QTest::addColumn<int>("erwartet");
    // The expected values follow distance * |index| / (anzahl + 1), with the distance to black for
    // negative and to white for positive indices. Here that is -229 * 1 / 2 = -114.5, a tie that
    // goes to the even -114.
    QTest::newRow("half of -229 ties to even -114") << -1 << 1 << -229 << 263 << -114;
    QTest::newRow("half of 263 ties to even 132") << 1 << 1 << -229 << 263 << 132;
    QTest::newRow("middle is 0") << 0 << 3 << -229 << 263 << 0;
    // -229 * 3 / 4 = -171.75, rounded to the nearest integer -172. The outermost of three
    // variations thus stops a quarter short of the full distance.
    QTest::newRow("three quarters of -229") << -3 << 3 << -229 << 263 << -172;
    QTest::newRow("two quarters of -229 is the tie again") << -2 << 3 << -229 << 263 << -114;
    QTest::newRow("one quarter of -229") << -1 << 3 << -229 << 263 << -57;
    QTest::newRow("one quarter of 263") << 1 << 3 << -229 << 263 << 66;
    QTest::newRow("three quarters of 263") << 3 << 3 << -229 << 263 << 197;
    QTest::newRow("two thirds of -263") << -2 << 2 << -263 << 229 << -175;
    QTest::newRow("near black reaches black") << -1 << 1 << -2 << 440 << -1;
    QTest::newRow("black darkens by nothing") << -1 << 1 << 0 << 442 << 0;
    QTest::newRow("white lightens by nothing") << 3 << 3 << -442 << 0 << 0;
    QTest::newRow("half of 442") << 1 << 1 << 0 << 442 << 221;
    // With no variations the one index left is 0, and the result must be 0 whatever the distances
    // are.
    QTest::newRow("no variations") << 0 << 0 << -229 << 263 << 0;
}

void TestKern::anpassung()
{
    QFETCH(int, index);
    QFETCH(int, anzahl);
    QFETCH(int, abstandSchwarz);
    QFETCH(int, abstandWeiss);
    QFETCH(int, erwartet);
    QCOMPARE(Variationsanpassung(index, anzahl, abstandSchwarz, abstandWeiss), erwartet);
}

void TestKern::anpassungBleibtImBereichUndIstSymmetrisch()
{
    // 442 is the largest distance in the rows above, the one between black and white.
    for (int abstand = 0; abstand <= 442; ++abstand) {
        for (int n = 0; n <= 3; ++n) {
            // Starting at the lower bound lets the first index pass the ordering check; after that
            // a larger index must never give a darker result.
            int vorher = -abstand;
            for (int i = -n; i <= n; ++i) {
                const int a = Variationsanpassung(i, n, -abstand, abstand);
                QVERIFY2(a >= -abstand && a <= abstand, qPrintable(QString::number(abstand)));
                QVERIFY(a >= vorher);
                // Mirrored indices must give mirrored results. This rules out rounding halves
                // upward: 114.5 would become 115 but -114.5 would become -114. Ties to even give
                // 114 and -114.
                QCOMPARE(a, -Variationsanpassung(-i, n, -abstand, abstand));
                vorher = a;
            }
        }
    }
}

// ---- The cube's geometry

void TestKern::geometrie_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("d");
    // The side is the smaller extent less a margin of 20 at both ends: 332 - 40 = 292. Then x0 =
    // (332 - 292) / 2 = 20 and y0 = 20 + 292 = 312, the bottom edge, since y grows downward. In
    // each row e + d is seite - 1, here 215 + 76 = 291.
    QTest::newRow("332x347") << QSize(332, 347) << 20 << 312 << 292 << 215 << 76;
    QTest::newRow("wider: centred") << QSize(400, 300) << 70 << 280 << 260 << 192 << 67;
    QTest::newRow("wider by an odd count") << QSize(401, 300) << 70 << 280 << 260 << 192 << 67;
    QTest::newRow("taller: at the top") << QSize(300, 400) << 20 << 280 << 260 << 192 << 67;
    QTest::newRow("square") << QSize(300, 300) << 20 << 280 << 260 << 192 << 67;
    QTest::newRow("41 wide: side 1") << QSize(41, 200) << 20 << 21 << 1 << 0 << 0;
    QTest::newRow("42 wide: side 2") << QSize(42, 200) << 20 << 22 << 2 << 1 << 0;
    // A window smaller than its margins is not clamped: 30 - 40 gives side -10, y0 = 20 - 10 = 10
    // and x0 = (30 + 10) / 2 = 20. The line tests below rely on such a geometry drawing nothing
    // for rising channels.
    QTest::newRow("30 wide: negative side") << QSize(30, 200) << 20 << 10 << -10 << -8 << -3;
    QTest::newRow("30 high, wide") << QSize(200, 30) << 105 << 10 << -10 << -8 << -3;
}

void TestKern::geometrie()
{
    QFETCH(QSize, groesse);
    const ModellGeometrie g =
        modellGeometrieBerechnen(groesse.width(), groesse.height(), ModellRand);
    QTEST(g.x0, "x0");
    QTEST(g.y0, "y0");
    QTEST(g.seite, "seite");
    QTEST(g.e, "e");
    QTEST(g.d, "d");
    if (g.seite > 0) {
        // The far corner lies e + d from the origin in both directions, so this keeps the cube
        // inside its square.
        QVERIFY(g.e + g.d <= g.seite);
        // Any odd remainder goes to the right of the square.
        const int rechts = groesse.width() - (g.x0 + g.seite);
        // For 401 x 300 the square ends at 70 + 260 = 330, which leaves 71 on the right against 70
        // on the left. Taller windows are exempt, as their spare room lies below the square.
        QVERIFY(rechts == g.x0 || rechts == g.x0 + 1 || groesse.height() > groesse.width());
    }
}

void TestKern::projektionDerEcken_data()
{
    QTest::addColumn<Farbwert>("ecke");
    QTest::addColumn<QPoint>("punkt");
    QTest::newRow("black") << Farben::Schwarz << QPoint(20, 312);
    QTest::newRow("red") << Farben::Rot << QPoint(235, 312);
    QTest::newRow("blue") << Farben::Blau << QPoint(20, 97);
    // Green is the receding axis and moves a point right and up by d alike: 20 + 76 = 96 and 312 -
    // 76 = 236. Red adds e to x, blue takes e from y.
    QTest::newRow("green") << Farben::Limone << QPoint(96, 236);
    QTest::newRow("magenta") << Farbwert::ausKanaelen(255, 0, 255) << QPoint(235, 97);
    QTest::newRow("white") << Farben::Weiss << QPoint(311, 21);
}

void TestKern::projektionDerEcken()
{
    QFETCH(Farbwert, ecke);
    QFETCH(QPoint, punkt);
    const ModellPunkt p =
        punktProjizieren(entworfeneGeometrie(), ecke.rot(), ecke.gruen(), ecke.blau());
    QCOMPARE(QPoint(p.x, p.y), punkt);
}

void TestKern::projektionRundetAbwaerts()
{
    // 100 * 215 / 255 = 84.3, 100 * 76 / 255 = 29.8: each term alone.
    QCOMPARE(punktProjizieren(entworfeneGeometrie(), 100, 100, 100),
             (ModellPunkt{20 + 84 + 29, 312 - 84 - 29}));
    // A negative edge rounds toward negative infinity, not toward zero.
    const ModellGeometrie negativ = modellGeometrieBerechnen(30, 200, ModellRand);
    // With e = -8 the term is 1 * -8 / 255 = -0.03, which floors to -1. Plain integer division
    // would give 0 and leave the point at (20, 10).
    QCOMPARE(punktProjizieren(negativ, 1, 0, 1), (ModellPunkt{20 - 1, 10 + 1}));
}

void TestKern::verlaufFarbenUndOrte_data()
{
    QTest::addColumn<Farbwert>("von");
    QTest::addColumn<Farbwert>("bis");
    // The zero-based index of the pixel within the line; step 0 is the start point.
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QPoint>("ort");
    QTest::addColumn<Farbwert>("farbe");
    const Farbwert magenta = Farbwert::ausKanaelen(255, 0, 255);
    const Farbwert gelb = Farbwert::ausKanaelen(255, 255, 0);
    // E = 215, D = 76.
    QTest::newRow("edge 1, first pixel")
        << Farben::Schwarz << Farben::Rot << 0 << QPoint(20, 312) << Farben::Schwarz;
    QTest::newRow("edge 1, step 1: 255/215 rounds down")
        << Farben::Schwarz << Farben::Rot << 1 << QPoint(21, 312) << Farbwert::ausKanaelen(1, 0, 0);
    QTest::newRow("edge 1, step 100") << Farben::Schwarz << Farben::Rot << 100 << QPoint(120, 312)
                                      << Farbwert::ausKanaelen(118, 0, 0);
    // 215 steps make 216 pixels, so both end points belong to the line and index 215 is valid.
    QTest::newRow("edge 1, last pixel is the end point")
        << Farben::Schwarz << Farben::Rot << 215 << QPoint(235, 312) << Farben::Rot;
    QTest::newRow("edge 9 steps up, step 43") << Farben::Schwarz << Farben::Blau << 43
                                              << QPoint(20, 269) << Farbwert::ausKanaelen(0, 0, 51);
    // The line has 76 steps. At half way green is 255 * 38 / 76 = 127.5, rounded down to 127,
    // while x has risen by 38 from 235 and y has dropped by 38 from 97.
    QTest::newRow("edge 8 recedes, step 38") << magenta << Farben::Weiss << 38 << QPoint(273, 59)
                                             << Farbwert::ausKanaelen(255, 127, 255);
    QTest::newRow("edge 12 falling channel stays put")
        << gelb << Farben::Weiss << 1 << QPoint(311, 235) << Farbwert::ausKanaelen(255, 255, 1);
    // Black to white: dx = dy = 291, a tie that steps along x.
    QTest::newRow("main diagonal, step 145")
        << Farben::Schwarz << Farben::Weiss << 145 << QPoint(165, 167)
        << Farbwert::ausKanaelen(127, 127, 127);
    // Red 200 shifts the start by 200 * 215 / 255 = 168 to x = 188. One of the 76 steps then moves
    // one pixel right and up and adds 255 / 76 = 3 to green.
    QTest::newRow("construction line 13, step 1")
        << Farbwert::ausKanaelen(200, 0, 0) << Farbwert::ausKanaelen(200, 255, 0) << 1
        << QPoint(189, 311) << Farbwert::ausKanaelen(200, 3, 0);
}

void TestKern::verlaufFarbenUndOrte()
{
    QFETCH(Farbwert, von);
    QFETCH(Farbwert, bis);
    QFETCH(int, schritt);
    QFETCH(QPoint, ort);
    QFETCH(Farbwert, farbe);
    const auto pixel = linienPixel(entworfeneGeometrie(), von, bis);
    // Returns on failure, so the indexing below stays within the vector.
    QVERIFY(schritt < int(pixel.size()));
    QCOMPARE(QPoint(pixel[schritt].x, pixel[schritt].y), ort);
    QCOMPARE(pixel[schritt].farbe, farbe);
}

void TestKern::verlaufOhneAusdehnungZeichnetNichts_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<Farbwert>("von");
    QTest::addColumn<Farbwert>("bis");
    QTest::newRow("one point") << QSize(332, 347) << Farben::Schwarz << Farben::Schwarz;
    // 1 * 215 / 255 rounds down to 0, so two different colours land on the same point.
    QTest::newRow("too close to leave a pixel")
        << QSize(332, 347) << Farben::Schwarz << Farbwert::ausKanaelen(1, 0, 0);
    // Side 1 gives e = 0, so black and red share one point although their colours are far apart.
    QTest::newRow("edge 0 long") << QSize(41, 41) << Farben::Schwarz << Farben::Rot;
    QTest::newRow("negative side, along x") << QSize(30, 200) << Farben::Schwarz << Farben::Rot;
    QTest::newRow("negative side, along y") << QSize(30, 200) << Farben::Schwarz << Farben::Blau;
    // Here dx = dy = -3. The tie picks x, and a negative step count draws nothing.
    QTest::newRow("negative side, receding") << QSize(30, 200) << Farben::Schwarz << Farben::Limone;
}

void TestKern::verlaufOhneAusdehnungZeichnetNichts()
{
    QFETCH(QSize, groesse);
    QFETCH(Farbwert, von);
    QFETCH(Farbwert, bis);
    const ModellGeometrie g =
        modellGeometrieBerechnen(groesse.width(), groesse.height(), ModellRand);
    QVERIFY(linienPixel(g, von, bis).empty());
}

// With dx = dy = D every step lands on the diagonal exactly. Floating-point
// quotients such as 13 * (7 / 13) come out a hair below a whole number and
// would put a kink into the edge.
void TestKern::zurueckweichendeKantenSindGenaueDiagonalen()
{
    for (int seite = 2; seite <= 1100; ++seite) {
        // Adding the margin at both ends makes the side come out as exactly the loop value.
        const ModellGeometrie g =
            modellGeometrieBerechnen(seite + 2 * ModellRand, seite + 2 * ModellRand, ModellRand);
        const auto pixel = linienPixel(g, Farben::Schwarz, Farben::Limone);
        // An edge with d = 0, as at side 2, has no pixels at all rather than a single one.
        QCOMPARE(int(pixel.size()), g.d > 0 ? g.d + 1 : 0);
        for (int k = 0; k < int(pixel.size()); ++k) {
            if (pixel[k].x != g.x0 + k || pixel[k].y != g.y0 - k)
                QFAIL(qPrintable(
                    QStringLiteral("side %1, step %2 off the diagonal").arg(seite).arg(k)));
        }
    }
}

// Every pixel of many lines, falling channels and falling coordinates among
// them, against the formula divided out for each step on its own.
void TestKern::verlaufFolgtDerFormel_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("designed size") << QSize(332, 347);
    QTest::newRow("full HD") << QSize(1920, 1080);
    QTest::newRow("odd and wide") << QSize(1001, 777);
    QTest::newRow("tall") << QSize(500, 1300);
    QTest::newRow("negative side") << QSize(30, 200);
}

void TestKern::verlaufFolgtDerFormel()
{
    QFETCH(QSize, groesse);
    const ModellGeometrie g =
        modellGeometrieBerechnen(groesse.width(), groesse.height(), ModellRand);
    // The fixed seed lets a failing pair be reproduced. The generator starts anew for each row, so
    // all window sizes are tested with the same colours.
    std::mt19937 zufall(20270102);
    std::uniform_int_distribution<int> kanal(0, 255);
    const auto irgendeine = [&] {
        return Farbwert::ausKanaelen(kanal(zufall), kanal(zufall), kanal(zufall));
    };
    int gezogen = 0;
    for (int i = 0; i < 2000; ++i) {
        // The first pair is fixed to the main diagonal, so the tie between dx and dy is covered
        // without depending on chance.
        const Farbwert von = i == 0 ? Farben::Schwarz : irgendeine();
        const Farbwert bis = i == 0 ? Farben::Weiss : irgendeine();
        const ModellPunkt p1 = punktProjizieren(g, von.rot(), von.gruen(), von.blau());
        const ModellPunkt p2 = punktProjizieren(g, bis.rot(), bis.gruen(), bis.blau());
        const int dx = p2.x - p1.x;
        // Reversed against dx because y falls on screen as blue and green rise; both differences
        // are thus positive for rising channels.
        const int dy = p1.y - p2.y;
        const bool entlangX = std::abs(dx) >= std::abs(dy);
        // Keeps its sign: a line whose longer direction runs backwards has n < 0 and is not drawn.
        // Swapping the ends negates n, so of a pair and its reverse at most one yields pixels.
        const int n = entlangX ? dx : dy;
        const auto pixel = linienPixel(g, von, bis);
        QCOMPARE(int(pixel.size()), n > 0 ? n + 1 : 0);
        // Computes a + floor((b - a) * k / n) for n > 0. C++ division truncates toward zero, so a
        // negative z is rounded up in magnitude first: z = -7, n = 3 gives -((7 + 2) / 3) = -3. It
        // is called only inside the pixel loop, which stays empty unless n > 0, so n = 0 never
        // divides.
        const auto genau = [n](int a, int b, int k) {
            const long long z = static_cast<long long>(b - a) * k;
            return a + int(z >= 0 ? z / n : -((-z + n - 1) / n));
        };
        for (int k = 0; k < int(pixel.size()); ++k) {
            // The longer direction advances exactly one pixel per step; the other coordinate and
            // the channels are interpolated and rounded down.
            const QPoint soll = entlangX ? QPoint(p1.x + k, genau(p1.y, p2.y, k))
                                         : QPoint(genau(p1.x, p2.x, k), p1.y - k);
            const Farbwert farbe = Farbwert::ausKanaelen(genau(von.rot(), bis.rot(), k),
                                                         genau(von.gruen(), bis.gruen(), k),
                                                         genau(von.blau(), bis.blau(), k));
            if (QPoint(pixel[k].x, pixel[k].y) != soll || pixel[k].farbe != farbe)
                QFAIL(qPrintable(
                    QStringLiteral("%1 to %2, step %3 of %4: (%5, %6) %7, expected "
                                   "(%8, %9) %10")
                        .arg(QString::fromStdString(von.text()), QString::fromStdString(bis.text()))
                        .arg(k)
                        .arg(n)
                        .arg(pixel[k].x)
                        .arg(pixel[k].y)
                        .arg(QString::fromStdString(pixel[k].farbe.text()))
                        .arg(soll.x())
                        .arg(soll.y())
                        .arg(QString::fromStdString(farbe.text()))));
        }
        // Counts the pairs that drew something, so the test cannot pass merely because nearly all
        // lines came out empty.
        gezogen += n > 0;
    }
    // Most pairs make a line; the rest are drawn as nothing, checked above.
    QVERIFY(gezogen > 500);
}

void TestKern::linienReihenfolge()
{
    // Six different channel values, so a swapped channel or a mix-up of the two colours shows up
    // in the comparisons.
    const Farbwert misch = Farbwert::ausKanaelen(10, 20, 30);
    const Farbwert basis = Farbwert::ausKanaelen(40, 50, 60);
    const Farbwert magenta = Farbwert::ausKanaelen(255, 0, 255);
    const auto linien = modellLinien(misch, basis);
    // Line numbers count from 1, the list from 0. The index is not checked, so the list must hold
    // at least the 20 lines asked for here.
    const auto ist = [&](int nummer, Farbwert von, Farbwert bis) {
        return linien[nummer - 1].von == von && linien[nummer - 1].bis == bis;
    };
    QVERIFY(ist(1, Farben::Schwarz, Farben::Rot));
    QVERIFY(ist(8, magenta, Farben::Weiss));
    QVERIFY(ist(12, Farbwert::ausKanaelen(255, 255, 0), Farben::Weiss));
    QVERIFY(ist(13, Farbwert::ausKanaelen(10, 0, 0), Farbwert::ausKanaelen(10, 20, 0)));
    QVERIFY(ist(14, Farbwert::ausKanaelen(0, 20, 0), Farbwert::ausKanaelen(10, 20, 0)));
    QVERIFY(ist(15, Farbwert::ausKanaelen(10, 20, 0), misch));
    QVERIFY(ist(16, Farben::Schwarz, basis));
    QVERIFY(ist(17, basis, Farben::Weiss));
    QVERIFY(ist(18, Farben::Blau, magenta));
    QVERIFY(ist(19, magenta, Farben::Weiss));
    QVERIFY(ist(20, Farben::Rot, magenta));
    // Every line runs toward larger channels, so the stepping reaches its end.
    for (const ModellLinie &l : linien)
        QVERIFY(l.von.rot() <= l.bis.rot() && l.von.gruen() <= l.bis.gruen() &&
                l.von.blau() <= l.bis.blau());
}

// Starts without a GUI application object, which suffices because no window is created. The moc
// include must follow, since a class with Q_OBJECT is defined in this .cpp rather than in a
// header.
QTEST_GUILESS_MAIN(TestKern)
#include "tst_kern.moc"
