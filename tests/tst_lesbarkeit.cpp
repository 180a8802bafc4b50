/*
 * Tests the search for the nearest readable brightness without any window, by holding it against a
 * plain scan of the whole slider range. A Fall carries the input; gesucht passes it to the search,
 * while vollerDurchlauf judges every position with urteil and applies the same preferences. Fixed
 * cases and random pages go through both ways and must agree. The remaining tests pin the limits
 * for known greys, prove the monotony that the search builds on, and check when a proposal is
 * made.
 */
#include "helligkeit.h"
#include "lesbarkeit.h"
#include "testhilfen.h"

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// One search: a text row against a fixed background (one row in zeilen, its
// colour unused), or the background against the fixed rows.
struct Fall
{
    Farbwert grundfarbe;
    // Where the slider stands now; distances are measured from here, while the range and the
    // judgement of a position do not depend on it.
    int position = 0;
    Stufe stufe = Stufe::AA;
    // Decides which colour moves: true adjusts the background under the fixed rows, false adjusts
    // the text on the fixed background.
    bool hintergrundZiel = false;
    // Read only when the text is the target.
    Farbwert hintergrund;
    // Must hold at least one row for a text target, since gesucht takes the size and weight from
    // the first.
    std::vector<Lesetext> zeilen;
};

Fall textFall(Farbwert grundfarbe, int position, Farbwert hintergrund, double punkt, bool fett,
              Stufe stufe)
{
    return {grundfarbe, position, stufe, false, hintergrund, {{Farbwert(), punkt, fett}}};
}

Fall hintergrundFall(Farbwert grundfarbe, int position, std::vector<Lesetext> zeilen, Stufe stufe)
{
    return {grundfarbe, position, stufe, true, Farbwert(), std::move(zeilen)};
}

// Lowest slider position for this base colour. The range depends on the colour, so loops run from
// unten to oben, both included.
int unten(const Fall &f)
{
    return AbstandSchwarz(f.grundfarbe.rot(), f.grundfarbe.gruen(), f.grundfarbe.blau());
}

int oben(const Fall &f)
{
    return AbstandWeiss(f.grundfarbe.rot(), f.grundfarbe.gruen(), f.grundfarbe.blau());
}

// What the readouts would show at a position, through their own functions:
// whether every row reaches the level, and the smallest contrast.
struct Urteil
{
    // Neutral starting values: 21 is the highest contrast possible, so the first row's contrast
    // replaces it or equals it.
    bool haelt = true;
    double kontrast = 21.0;
};

Urteil urteil(const Fall &f, int position)
{
    const Farbwert farbe =
        FarbeAnpassen(position, f.grundfarbe.rot(), f.grundfarbe.gruen(), f.grundfarbe.blau());
    Urteil u;
    for (const Lesetext &z : f.zeilen) {
        const double k = f.hintergrundZiel ? kontrastverhaeltnis(z.farbe, farbe)
                                           : kontrastverhaeltnis(farbe, f.hintergrund);
        // Judged row by row, because the demand depends on size and weight: at AA, 3.5:1 is enough
        // at 18 pt while 4.2:1 fails at 12 pt. The smallest contrast alone would not decide it.
        // The comparison relies on AAA ranking above AA.
        u.haelt = u.haelt && textStufe(k, z.punkt, z.fett) >= f.stufe;
        u.kontrast = std::min(u.kontrast, k);
    }
    return u;
}

std::optional<int> gesucht(const Fall &f)
{
    if (f.hintergrundZiel)
        return lesbareHintergrundposition(f.grundfarbe, f.position, f.zeilen, f.stufe);
    const Lesetext &z = f.zeilen.front();
    return lesbareTextposition(f.grundfarbe, f.position, f.hintergrund, z.punkt, z.fett, f.stufe);
}

// The whole range scanned, every position judged: the smallest distance, then
// the higher contrast, then the lower position.
std::optional<int> vollerDurchlauf(const Fall &f)
{
    std::optional<int> beste;
    double besterKontrast = 0;
    for (int p = unten(f); p <= oben(f); ++p) {
        const Urteil u = urteil(f, p);
        if (!u.haelt)
            continue;
        const int d = std::abs(p - f.position);
        // INT_MAX lets the first position that holds win without a special case.
        const int bd = beste ? std::abs(*beste - f.position) : INT_MAX;
        // Positions come in ascending order, so on a full tie the lower one stays. From 0 with -8
        // and 8 both holding, -8 is found first and 8 replaces it only if its contrast is higher.
        if (d < bd || (d == bd && u.kontrast > besterKontrast)) {
            beste = p;
            besterKontrast = u.kontrast;
        }
    }
    return beste;
}

QString text(const std::optional<int> &position)
{
    return position ? QString::number(*position) : QStringLiteral("keine");
}

// Puts the whole input of a case into the failure message, so that a random page that fails can be
// rebuilt as a fixed one.
QString beschreibung(const Fall &f)
{
    QString s = QStringLiteral("Grundfarbe %1 bei %2, %3, ")
                    .arg(QString::fromStdString(f.grundfarbe.text()))
                    .arg(f.position)
                    .arg(f.stufe == Stufe::AAA ? "AAA" : "AA");
    if (!f.hintergrundZiel)
        s += QStringLiteral("Hintergrund %1, ").arg(QString::fromStdString(f.hintergrund.text()));
    for (const Lesetext &z : f.zeilen)
        s += QStringLiteral("[%1 %2pt%3] ")
                 .arg(QString::fromStdString(z.farbe.text()))
                 .arg(z.punkt)
                 .arg(z.fett ? " fett" : "");
    return s;
}

// Which way the slider has to move.
enum class Weg
{
    // The start already holds, so the result is the start position itself.
    Bleibt,
    Dunkler,
    Heller,
    // No position in the range holds and the search returns an empty optional.
    Keiner
};

// Six rows of dark text at the page's kinds of size and weight.
std::vector<Lesetext> dunkleZeilen()
{
    // The 18 pt, 24 pt and 14 pt bold rows count as large text; the 12 pt bold one does not and
    // needs the full contrast.
    return {{Farben::Schwarz, 12, false},
            {Farbwert::ausKanaelen(40, 30, 90), 10, false},
            {Farbwert::ausKanaelen(90, 20, 20), 18, false},
            {Farbwert::ausKanaelen(0, 70, 0), 14, true},
            {grau(60), 12, true},
            {Farbwert::ausKanaelen(20, 40, 80), 24, false}};
}

} // namespace

// Both macros specialise a Qt template and therefore have to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fall)
Q_DECLARE_METATYPE(Weg)

class TestLesbarkeit : public QObject
{
    Q_OBJECT

private slots:
    void naechstePosition_data();
    void naechstePosition();
    void grenzeBeiBekanntemGrau_data();
    void grenzeBeiBekanntemGrau();
    void wieVollerDurchlaufBeiZufall();
    void kanaeleFallenEntlangDesReglersNie();
    void vorschlagNurWoAAFehlt();
};

void TestLesbarkeit::naechstePosition_data()
{
    QTest::addColumn<Fall>("fall");
    QTest::addColumn<Weg>("weg");
    // Whether the position equally far on the other side of the start holds as well.
    QTest::addColumn<bool>("gleichstand");

    const Farbwert rot = Farbwert::ausKanaelen(200, 40, 40);
    QTest::newRow("black on white holds")
        << textFall(Farben::Schwarz, 0, Farben::Weiss, 12, false, Stufe::AAA) << Weg::Bleibt
        << false;
    QTest::newRow("light text on a near-white page darkens")
        << textFall(Farbwert::ausKanaelen(230, 200, 120), 0, Farbwert::ausKanaelen(250, 250, 240),
                    12, false, Stufe::AA)
        << Weg::Dunkler << false;
    QTest::newRow("blue text on a near-black page lightens")
        << textFall(Farbwert::ausKanaelen(30, 60, 200), 0, Farbwert::ausKanaelen(20, 20, 40), 12,
                    false, Stufe::AA)
        << Weg::Heller << false;
    QTest::newRow("already darkened, lightening further is nearer")
        << textFall(rot, -40, Farbwert::ausKanaelen(60, 60, 60), 12, false, Stufe::AA)
        << Weg::Heller << false;
    // Both ends at the same distance reach 3:1; the darker one by more.
    QTest::newRow("tie, darker has more contrast")
        << textFall(grau(128), -72, grau(90), 18, false, Stufe::AA) << Weg::Dunkler << true;
    // Black on this grey gives just 3.04:1, so the darker side holds only very close to the black
    // end of the range.
    QTest::newRow("tie, lighter has more contrast")
        << textFall(Farbwert::ausKanaelen(200, 60, 60), -40, grau(90), 18, false, Stufe::AA)
        << Weg::Heller << true;
    QTest::newRow("large text 18 pt, 3:1 is enough")
        << textFall(Farben::Weiss, 0, Farben::Weiss, 18, false, Stufe::AA) << Weg::Dunkler << false;
    // Large text at AAA needs 4.5:1 instead of 7:1.
    QTest::newRow("large text 14 pt bold")
        << textFall(Farben::Weiss, 0, Farben::Weiss, 14, true, Stufe::AAA) << Weg::Dunkler << false;
    // Black on it is below 7:1 (L >= 0.3 needed) and white too (L <= 0.1 needed).
    QTest::newRow("AAA on mid-grey unreachable")
        << textFall(rot, 0, grau(128), 12, false, Stufe::AAA) << Weg::Keiner << false;
    // #595959 (L 0.0999) leaves 7:1 to white alone, #959595 (L 0.3005) to
    // black alone: the search must reach the ends of the range.
    const Farbwert stahl = Farbwert::ausKanaelen(100, 150, 200);
    QTest::newRow("AAA only at white")
        << textFall(stahl, 0, grau(0x59), 12, false, Stufe::AAA) << Weg::Heller << false;
    QTest::newRow("AAA only at black")
        << textFall(stahl, 0, grau(0x95), 12, false, Stufe::AAA) << Weg::Dunkler << false;
    // Black on this grey gives 5.32:1 and white only 3.95:1, so at AA the way is down even though
    // the level can be reached.
    QTest::newRow("AA on mid-grey reachable")
        << textFall(rot, 0, grau(128), 12, false, Stufe::AA) << Weg::Dunkler << false;

    const Farbwert schiefer = Farbwert::ausKanaelen(70, 90, 110);
    QTest::newRow("background under dark rows lightens, AA")
        << hintergrundFall(schiefer, 0, dunkleZeilen(), Stufe::AA) << Weg::Heller << false;
    // The grey 60 row decides here: with L about 0.045 it needs a background of at least 7 * 0.095
    // - 0.05, about L 0.62.
    QTest::newRow("background under dark rows lightens, AAA")
        << hintergrundFall(schiefer, 0, dunkleZeilen(), Stufe::AAA) << Weg::Heller << false;
    QTest::newRow("background under dark rows from white holds")
        << hintergrundFall(Farben::Weiss, 0, dunkleZeilen(), Stufe::AA) << Weg::Bleibt << false;
    // Black needs a background of L >= 0.175 for 4.5:1, silver one of L <= 0.078.
    std::vector<Lesetext> gemischt = dunkleZeilen();
    // Replaces the 24 pt row, so the other five stay dark.
    gemischt.back() = {Farben::Silber, 12, false};
    QTest::newRow("background under a dark and a light row unreachable")
        << hintergrundFall(schiefer, 0, gemischt, Stufe::AA) << Weg::Keiner << false;
}

void TestLesbarkeit::naechstePosition()
{
    QFETCH(Fall, fall);
    QFETCH(Weg, weg);
    QFETCH(bool, gleichstand);

    const std::optional<int> ergebnis = gesucht(fall);
    const std::optional<int> erwartet = vollerDurchlauf(fall);
    // Compares the optionals as a whole, so finding nothing must also agree with the scan.
    QVERIFY2(ergebnis == erwartet, qPrintable(text(ergebnis) + " statt " + text(erwartet)));

    const Weg gegangen = !ergebnis                   ? Weg::Keiner
                         : *ergebnis < fall.position ? Weg::Dunkler
                         : *ergebnis > fall.position ? Weg::Heller
                                                     : Weg::Bleibt;
    QCOMPARE(gegangen, weg);
    if (gegangen == Weg::Keiner || gegangen == Weg::Bleibt)
        return;
    QVERIFY(urteil(fall, *ergebnis).haelt);
    // Minimal: one step back toward the current position misses the level.
    const int zurueck = *ergebnis + (gegangen == Weg::Heller ? -1 : 1);
    QVERIFY(!urteil(fall, zurueck).haelt);
    // The result mirrored at the start: with start -40 and result -10 this is -70. The mirror can
    // fall outside the slider, so the range is checked before it is judged.
    const int gegenueber = 2 * fall.position - *ergebnis;
    const bool beideSeiten =
        gegenueber >= unten(fall) && gegenueber <= oben(fall) && urteil(fall, gegenueber).haelt;
    QCOMPARE(beideSeiten, gleichstand);
    if (gleichstand)
        QVERIFY(urteil(fall, *ergebnis).kontrast > urteil(fall, gegenueber).kontrast);
}

// WCAG's known grey: #767676 on white is 4.54:1 and #777777 4.48:1. On black,
// from the luminance: #757575 gives (0.1779 + 0.05) / 0.05 = 4.56, #747474 4.49.
void TestLesbarkeit::grenzeBeiBekanntemGrau_data()
{
    QTest::addColumn<Farbwert>("grundfarbe");
    QTest::addColumn<Farbwert>("hintergrund");
    QTest::addColumn<Farbwert>("ergebnisfarbe");
    // The colour one step nearer to the start, which just misses the level.
    QTest::addColumn<Farbwert>("davor");

    QTest::newRow("white on white darkens to 767676")
        << Farben::Weiss << Farben::Weiss << grau(0x76) << grau(0x77);
    QTest::newRow("black on black lightens to 757575")
        << Farben::Schwarz << Farben::Schwarz << grau(0x75) << grau(0x74);
}

void TestLesbarkeit::grenzeBeiBekanntemGrau()
{
    QFETCH(Farbwert, grundfarbe);
    QFETCH(Farbwert, hintergrund);
    QFETCH(Farbwert, ergebnisfarbe);
    QFETCH(Farbwert, davor);

    const std::optional<int> p =
        lesbareTextposition(grundfarbe, 0, hintergrund, 12, false, Stufe::AA);
    QVERIFY(p.has_value());
    // The search starts at 0, so one step back means +1 from a negative result and -1 from a
    // positive one.
    const int schritt = *p < 0 ? 1 : -1;
    const auto farbe = [&](int q) {
        return FarbeAnpassen(q, grundfarbe.rot(), grundfarbe.gruen(), grundfarbe.blau());
    };
    QCOMPARE(farbe(*p), ergebnisfarbe);
    QCOMPARE(farbe(*p + schritt), davor);
}

// Random pages against the whole range scanned: each case once from a random
// position and once from the middle of a gap between two positions that hold,
// where both sides tie on distance.
void TestLesbarkeit::wieVollerDurchlaufBeiZufall()
{
    // The fixed seed repeats the same pages on every run of one build. Another standard library
    // may still draw different ones, as the distribution's algorithm is not prescribed.
    std::mt19937 zufall(20240611);
    const auto zahl = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const auto farbe = [&](int von, int bis) {
        return Farbwert::ausKanaelen(zahl(von, bis), zahl(von, bis), zahl(von, bis));
    };
    // Sizes on both sides of the limits for large text: 13.5 and 14 for bold, 17.5 and 18 for
    // regular weight.
    const double groessen[] = {9, 12, 13.5, 14, 17.5, 18, 24};
    const auto zeile = [&](Farbwert f) {
        return Lesetext{f, groessen[zahl(0, 6)], zahl(0, 1) == 1};
    };
    int gleichstaende = 0;
    for (int n = 0; n < 400; ++n) {
        const Stufe stufe = zahl(0, 1) == 1 ? Stufe::AAA : Stufe::AA;
        Fall fall;
        // Even rounds adjust a text row, odd ones the background under six rows.
        if (n % 2 == 0) {
            fall =
                textFall(farbe(0, 255), 0, farbe(0, 255), groessen[zahl(0, 6)], zahl(0, 1), stufe);
        } else {
            // All dark, all light, or mixed: reachable and unreachable pages.
            const int art = zahl(0, 2);
            std::vector<Lesetext> zeilen;
            for (int i = 0; i < 6; ++i)
                zeilen.push_back(zeile(art == 0   ? farbe(0, 110)
                                       : art == 1 ? farbe(145, 255)
                                                  : farbe(0, 255)));
            fall = hintergrundFall(farbe(0, 255), 0, zeilen, stufe);
        }
        // Collected in ascending order, which the search for a gap below relies on. The position
        // in fall is still 0 here, but urteil does not read it.
        std::vector<int> halten;
        for (int p = unten(fall); p <= oben(fall); ++p) {
            if (urteil(fall, p).haelt)
                halten.push_back(p);
        }
        std::vector<int> positionen = {zahl(unten(fall), oben(fall))};
        for (std::size_t i = 1; i < halten.size(); ++i) {
            // Only an even gap has a whole number in its middle: -30 and 10 give -10, which is 20
            // away from both. An even difference also makes the sum even, so the division is exact
            // for negative values too.
            if (halten[i] - halten[i - 1] >= 2 && (halten[i] - halten[i - 1]) % 2 == 0) {
                positionen.push_back((halten[i] + halten[i - 1]) / 2);
                ++gleichstaende;
                break;
            }
        }
        for (const int p : positionen) {
            fall.position = p;
            const std::optional<int> ergebnis = gesucht(fall);
            const std::optional<int> erwartet = vollerDurchlauf(fall);
            QVERIFY2(ergebnis == erwartet, qPrintable(beschreibung(fall) + ": " + text(ergebnis) +
                                                      " statt " + text(erwartet)));
        }
    }
    // Keeps the tie cases from silently vanishing if the seed, the ranges or the page count are
    // changed.
    QVERIFY2(gleichstaende > 0, "no case tied on distance");
}

// The search bisects on this: along the whole slider no channel ever falls.
// Every channel value that decides a rounding (0, 1, the ends, odd ones), and
// random colours.
void TestLesbarkeit::kanaeleFallenEntlangDesReglersNie()
{
    std::vector<Farbwert> grundfarben;
    // Seven values per channel give 343 combinations; with the 300 random colours below, 643
    // sliders are walked in full.
    const int werte[] = {0, 1, 37, 128, 200, 254, 255};
    for (const int r : werte) {
        for (const int g : werte) {
            for (const int b : werte)
                grundfarben.push_back(Farbwert::ausKanaelen(r, g, b));
        }
    }
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> kanal(0, 255);
    for (int n = 0; n < 300; ++n)
        grundfarben.push_back(Farbwert::ausKanaelen(kanal(zufall), kanal(zufall), kanal(zufall)));
    for (const Farbwert grund : grundfarben) {
        const int r = grund.rot();
        const int g = grund.gruen();
        const int b = grund.blau();
        Farbwert vorher = FarbeAnpassen(AbstandSchwarz(r, g, b), r, g, b);
        for (int p = AbstandSchwarz(r, g, b) + 1; p <= AbstandWeiss(r, g, b); ++p) {
            const Farbwert jetzt = FarbeAnpassen(p, r, g, b);
            // Equal values are allowed, since rounding can leave a channel unchanged for a step.
            // If no channel falls, luminance does not fall either, so contrast with a fixed colour
            // can only shrink until both luminances meet and grow after that. Comparing neighbours
            // is enough to cover the whole range.
            QVERIFY2(jetzt.rot() >= vorher.rot() && jetzt.gruen() >= vorher.gruen() &&
                         jetzt.blau() >= vorher.blau(),
                     qPrintable(QStringLiteral("%1 bei %2").arg(grund.text().c_str()).arg(p)));
            vorher = jetzt;
        }
    }
}

// An empty proposal is expected where AA already holds, so has_value is checked before the first
// value is used.
void TestLesbarkeit::vorschlagNurWoAAFehlt()
{
    const Farbwert hintergrund = Farben::Weiss;
    // Black reaches AA: nothing to propose.
    QVERIFY(!lesbarkeitsvorschlag(Farben::Schwarz, 0, hintergrund, 12, false));
    // Mid-grey misses AA on white and reaches it darkened.
    const std::optional<int> vorschlag = lesbarkeitsvorschlag(grau(128), 0, hintergrund, 12, false);
    QVERIFY(vorschlag.has_value());
    // The proposal must be the same position that the AA search finds, not merely some darker one.
    QCOMPARE(vorschlag, lesbareTextposition(grau(128), 0, hintergrund, 12, false, Stufe::AA));
    QVERIFY(*vorschlag < 0);
    // Yellow on white reaches AA only darkened; lightening never helps.
    const Farbwert gelb = Farbwert::ausKanaelen(255, 255, 0);
    QVERIFY(*lesbarkeitsvorschlag(gelb, 0, hintergrund, 12, false) < 0);
    // At AA but not AAA: the proposal is only ever for AA.
    QVERIFY(!lesbarkeitsvorschlag(grau(0x76), 0, hintergrund, 12, false));
}

// Needs no QApplication, as nothing here touches a widget; the test can run without a display.
QTEST_GUILESS_MAIN(TestLesbarkeit)
#include "tst_lesbarkeit.moc"
