/*
 * Checks the arithmetic that darkens and lightens a colour channel: first against known values,
 * then for each whole pair 1 <= weg <= abstand <= 442. A direction selects a matching pair of
 * functions; the first turns weg and abstand into a factor, the second applies that factor to a
 * channel from 0 to 255. Factors are compared bit by bit, channels as whole numbers. Where an
 * 80-bit long double exists, the same pairs are also run through the native calculation, which has
 * to agree exactly.
 */
#include "genauigkeit.h"

#include <QtTest>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>

enum class Richtung
{
    Abdunkeln,
    Aufhellen
};
// Lets a test data column hold the enum. It has to stand at file scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Richtung)

namespace {

// Both functions have to come from the same direction, since a darkening factor means something
// else to the lightening channel function.
struct Rechenweg
{
    double (*faktor)(int weg, int abstand);
    int (*kanal)(int kanal, double faktor);
};

Rechenweg exakterWeg(Richtung richtung)
{
    namespace e = genauigkeit::exakt;
    if (richtung == Richtung::Abdunkeln)
        return {e::faktorAbdunkeln, e::kanalAbdunkeln};
    return {e::faktorAufhellen, e::kanalAufhellen};
}

#ifdef CHROMELA_HAT_80BIT_LONG_DOUBLE
// Exists only where the native calculation does, so its one caller sits behind the same condition.
Rechenweg nativerWeg(Richtung richtung)
{
    namespace n = genauigkeit::nativ;
    if (richtung == Richtung::Abdunkeln)
        return {n::faktorAbdunkeln, n::kanalAbdunkeln};
    return {n::faktorAufhellen, n::kanalAufhellen};
}
#endif

// Tells apart what == does not, such as 0.0 and -0.0. Copying the bytes is the defined way to read
// a double's representation.
std::uint64_t bits(double wert)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &wert, sizeof b);
    return b;
}

// Hexadecimal, so that a difference in the last bit shows; QString::asprintf
// does not do %a.
QString hex(double wert)
{
    // Room for the longest finite value: sign, "0x1.", 13 digits, an exponent such as "p-1022" and
    // the closing zero make 25 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%a", wert);
    return QString::fromLatin1(text);
}

// A channel result depends on kanal and faktor alone, and many weg/abstand
// pairs share a factor (2/4 and 1/2); running the 256 channels once per
// distinct factor keeps the exhaustive loops fast without losing any case.
class NeueFaktoren
{
public:
    // Asking also records: the first call for a factor gives true, later ones false. The bits
    // serve as the key, so factors one unit apart count as different.
    bool neu(double faktor) { return m_gesehen.insert(bits(faktor)).second; }

private:
    std::unordered_set<std::uint64_t> m_gesehen;
};

// Shared by both exhaustive tests, so a failure names the direction it happened in.
void richtungen()
{
    QTest::addColumn<Richtung>("richtung");
    QTest::newRow("darken") << Richtung::Abdunkeln;
    QTest::newRow("lighten") << Richtung::Aufhellen;
}

} // namespace

class TestGenauigkeit : public QObject
{
    Q_OBJECT

private slots:
    void faktorBekannt_data();
    void faktorBekannt();
    void kanalBekannt_data();
    void kanalBekannt();
    void exaktUeberallSinnvoll_data() { richtungen(); }
    void exaktUeberallSinnvoll();
    void exaktGleichNativ_data() { richtungen(); }
    void exaktGleichNativ();
};

void TestGenauigkeit::faktorBekannt_data()
{
    QTest::addColumn<Richtung>("richtung");
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("abstand");
    QTest::addColumn<double>("erwartet");

    // Darkening keeps the share 1 - weg/abstand, lightening adds the share weg/abstand. That is
    // why 1/4 gives 0.75 in one direction and 0.25 in the other.
    const auto ab = Richtung::Abdunkeln;
    const auto auf = Richtung::Aufhellen;
    QTest::newRow("darken all the way") << ab << 7 << 7 << 0.0;
    QTest::newRow("lighten all the way") << auf << 442 << 442 << 1.0;
    QTest::newRow("darken half") << ab << 221 << 442 << 0.5;
    QTest::newRow("darken a quarter") << ab << 1 << 4 << 0.75;
    QTest::newRow("lighten a quarter") << auf << 1 << 4 << 0.25;
    QTest::newRow("lighten a third") << auf << 1 << 3 << 0x1.5555555555555p-2;
    // (276 - 23)/276 is 11/12; the expected double lies just below it, which decides the red
    // channel in kanalBekannt_data().
    QTest::newRow("darken 23/276") << ab << 23 << 276 << 0x1.d555555555555p-1;
    // Here the two 64-bit steps differ from both 1 - weg/abstand in doubles
    // (...b4p-6) and (abstand - weg)/abstand in doubles (...b4fp-6).
    QTest::newRow("darken 73/75, double rounding") << ab << 73 << 75 << 0x1.b4e81b4e81b4ep-6;
    QTest::newRow("darken 89/91, double rounding") << ab << 89 << 91 << 0x1.6816816816816p-6;
}

void TestGenauigkeit::faktorBekannt()
{
    QFETCH(Richtung, richtung);
    QFETCH(int, weg);
    QFETCH(int, abstand);
    QFETCH(double, erwartet);

    const double faktor = exakterWeg(richtung).faktor(weg, abstand);
    // Bitwise, so that a factor one unit off (or -0.0) cannot pass as equal.
    QVERIFY2(bits(faktor) == bits(erwartet),
             qPrintable(QStringLiteral("got %1, expected %2").arg(hex(faktor), hex(erwartet))));
}

void TestGenauigkeit::kanalBekannt_data()
{
    QTest::addColumn<Richtung>("richtung");
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("abstand");
    QTest::addColumn<int>("kanal");
    QTest::addColumn<int>("erwartet");

    const auto ab = Richtung::Abdunkeln;
    const auto auf = Richtung::Aufhellen;
    // FarbeAnpassen(-23, 246, 124, 19) == "E17211"; the red channel is a hair
    // below 225.5 because the factor is just under 11/12.
    QTest::newRow("E17211 red") << ab << 23 << 276 << 246 << 225;
    // 124 * 11/12 is about 113.67 and goes up to 114; 19 * 11/12 is about 17.42 and goes down to
    // 17.
    QTest::newRow("E17211 green") << ab << 23 << 276 << 124 << 114;
    QTest::newRow("E17211 blue") << ab << 23 << 276 << 19 << 17;
    // FarbeAnpassen(34, 182, 132, 93), blue: a hair above 118.5.
    QTest::newRow("C19777 blue") << auf << 34 << 216 << 93 << 119;
    // The factor is just under 0.3, so 1.5 is not reached; in plain doubles
    // 1 - 0.7 lands above 0.3 and would give 2.
    QTest::newRow("darken 7/10, below a half") << ab << 7 << 10 << 5 << 1;
    // Exact halves go to the even neighbour: 1.5 goes up to 2, and 2.5 goes down to 2.
    QTest::newRow("darken tie 1.5 to even") << ab << 1 << 2 << 3 << 2;
    QTest::newRow("darken tie 2.5 to even") << ab << 1 << 2 << 5 << 2;
    // Lightening adds a share of the distance to 255: 2 + 253/2 is 128.5 and goes down to 128,
    // while 4 + 251/2 is 129.5 and goes up to 130.
    QTest::newRow("lighten tie 128.5 to even") << auf << 1 << 2 << 2 << 128;
    QTest::newRow("lighten tie 129.5 to even") << auf << 1 << 2 << 4 << 130;
    // The exact sum is just under x.5; only its rounding to 64 bits makes it a
    // tie, which then goes to the even neighbour above.
    QTest::newRow("lighten 1/60, sum rounded first") << auf << 1 << 60 << 225 << 226;
    // 195 + 60/120 would be 195.5 with an exact factor.
    QTest::newRow("lighten 1/120, sum rounded first") << auf << 1 << 120 << 195 << 196;
    QTest::newRow("darken black stays") << ab << 100 << 300 << 0 << 0;
    QTest::newRow("lighten white stays") << auf << 100 << 300 << 255 << 255;
    QTest::newRow("darken white all the way") << ab << 442 << 442 << 255 << 0;
    QTest::newRow("lighten black all the way") << auf << 442 << 442 << 0 << 255;
    // 255 * 441/442 is about 254.42, and 255/442 is about 0.58, so even the smallest step at the
    // largest distance changes the channel by one.
    QTest::newRow("darken white one step") << ab << 1 << 442 << 255 << 254;
    QTest::newRow("lighten black one step") << auf << 1 << 442 << 0 << 1;
}

void TestGenauigkeit::kanalBekannt()
{
    QFETCH(Richtung, richtung);
    QFETCH(int, weg);
    QFETCH(int, abstand);
    QFETCH(int, kanal);
    QFETCH(int, erwartet);

    const Rechenweg exakt = exakterWeg(richtung);
    // The factor is computed, not taken from the table, so an error in either function shows here.
    QCOMPARE(exakt.kanal(kanal, exakt.faktor(weg, abstand)), erwartet);
}

void TestGenauigkeit::exaktUeberallSinnvoll()
{
    QFETCH(Richtung, richtung);
    const Rechenweg exakt = exakterWeg(richtung);
    const bool dunkler = richtung == Richtung::Abdunkeln;
    const double faktorAmEnde = dunkler ? 0.0 : 1.0;
    const int kanalAmEnde = dunkler ? 0 : 255;

    NeueFaktoren faktoren;
    // Covers 97,903 pairs per direction. weg starts at 1, so a step of 0 is not part of what is
    // tested.
    for (int abstand = 1; abstand <= 442; ++abstand) {
        for (int weg = 1; weg <= abstand; ++weg) {
            const double faktor = exakt.faktor(weg, abstand);
            // Written as a negation so that NaN fails too: each comparison with NaN is false.
            if (!(faktor >= 0.0 && faktor <= 1.0))
                QFAIL(qPrintable(QStringLiteral("weg %1 abstand %2: factor %3 outside [0, 1]")
                                     .arg(weg)
                                     .arg(abstand)
                                     .arg(hex(faktor))));
            if (weg == abstand && bits(faktor) != bits(faktorAmEnde))
                QFAIL(qPrintable(
                    QStringLiteral("weg == abstand %1: factor %2").arg(abstand).arg(hex(faktor))));
            // Stands below the factor checks, which therefore run for each pair; just the channel
            // loop is spared. The end factor first turns up at 1/1, where weg equals abstand, so
            // the check on the end channel does run.
            if (!faktoren.neu(faktor))
                continue;
            // Below any valid result, so that channel 0 passes the comparison with its
            // predecessor.
            int vorher = -1;
            for (int kanal = 0; kanal <= 255; ++kanal) {
                const int ergebnis = exakt.kanal(kanal, faktor);
                // A channel never moves against the direction, and a brighter
                // input never gives a darker output.
                const bool gutGerichtet = dunkler ? ergebnis <= kanal : ergebnis >= kanal;
                // Equal neighbours are allowed, since rounding may map several inputs to one
                // output.
                if (ergebnis < 0 || ergebnis > 255 || !gutGerichtet || ergebnis < vorher ||
                    (weg == abstand && ergebnis != kanalAmEnde))
                    QFAIL(qPrintable(QString::asprintf("weg %d abstand %d kanal %d: %d", weg,
                                                       abstand, kanal, ergebnis)));
                vorher = ergebnis;
            }
        }
    }
}

void TestGenauigkeit::exaktGleichNativ()
{
#ifndef CHROMELA_HAT_80BIT_LONG_DOUBLE
    // Reports the row as skipped, so that a platform without the type does not look as if it had
    // been compared.
    QSKIP("no 80-bit long double here to compare with");
#else
    QFETCH(Richtung, richtung);
    const Rechenweg exakt = exakterWeg(richtung);
    const Rechenweg nativ = nativerWeg(richtung);

    NeueFaktoren faktoren;
    for (int abstand = 1; abstand <= 442; ++abstand) {
        for (int weg = 1; weg <= abstand; ++weg) {
            const double faktor = exakt.faktor(weg, abstand);
            const double faktorNativ = nativ.faktor(weg, abstand);
            // Has to come before the duplicate check: once the bits agree, one set of seen factors
            // serves both calculations.
            if (bits(faktor) != bits(faktorNativ))
                QFAIL(qPrintable(QStringLiteral("weg %1 abstand %2: factor %3, native %4")
                                     .arg(weg)
                                     .arg(abstand)
                                     .arg(hex(faktor), hex(faktorNativ))));
            if (!faktoren.neu(faktor))
                continue;
            for (int kanal = 0; kanal <= 255; ++kanal) {
                const int ergebnis = exakt.kanal(kanal, faktor);
                // Gets the same factor as the exact version, so a difference here comes from the
                // channel step alone.
                const int ergebnisNativ = nativ.kanal(kanal, faktor);
                if (ergebnis != ergebnisNativ)
                    QFAIL(qPrintable(QString::asprintf("weg %d abstand %d kanal %d: %d, native %d",
                                                       weg, abstand, kanal, ergebnis,
                                                       ergebnisNativ)));
            }
        }
    }
#endif
}

// Creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGenauigkeit)
#include "tst_genauigkeit.moc"
