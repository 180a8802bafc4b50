/*
 * Checks the conversions between sRGB bytes, OKLab and OKLCH, the reading of CSS colours, the hue
 * rotation and the mapping into sRGB, partly against a CSV of reference values and partly by
 * properties such as exact round trips. A slot ending in _data fills a table, and the slot of the
 * same name without the ending runs once for each row and fetches the columns by name, so names
 * and types must agree in both. The reference tables pass through referenzZeilen, which picks the
 * rows of one kind, and hexFarbe, which turns their hex fields into colours.
 */
#include "cssfarbe.h"
#include "oklab.h"
#include "testhilfen.h"

#include <QtTest>

#include <cmath>
#include <cstdint>

Q_DECLARE_METATYPE(OkLch)

namespace {

// The reference table in daten/: computed with colorjs.io 0.7.1 and culori
// 4.0.2, two independent implementations of CSS Color Module Level 4 (W3C).
// Its rows of one kind, split at the commas; a quoted field keeps its commas.
QList<QStringList> referenzZeilen(const QString &art)
{
    QList<QStringList> zeilen;
    // A file that is not found gives an empty path, which fails to open and ends the whole
    // program, instead of leaving the reference tests with tables without rows.
    QFile datei(QFINDTESTDATA("daten/oklch-reference.csv"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("daten/oklch-reference.csv is missing");
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        // The comma belongs to the prefix, so that the kind must match as a whole field and not
        // just as the beginning of a longer one.
        if (!zeile.startsWith(art + QLatin1Char(',')))
            continue;
        QStringList felder;
        QString feld;
        bool inAnfuehrung = false;
        // A quote only switches the state and is itself dropped. The line css,"rgb(1, 2,
        // 3)",#010203 gives the three fields css, rgb(1, 2, 3) and #010203.
        for (const QChar z : zeile) {
            if (z == QLatin1Char('"'))
                inAnfuehrung = !inAnfuehrung;
            else if (z == QLatin1Char(',') && !inAnfuehrung)
                felder.append(std::exchange(feld, QString()));
            else
                feld += z;
        }
        // No comma follows the last field, so it is added here. A line that ends in a comma thus
        // keeps an empty last field, and the fixed indices of the callers stay valid.
        felder.append(feld);
        zeilen.append(felder);
    }
    return zeilen;
}

Farbwert hexFarbe(const QString &text)
{
    // The leading # is skipped. #1E6FB8 becomes 0x1E6FB8 and splits into 0x1E, 0x6F and 0xB8; the
    // shift binds tighter than the mask. Text that is not hexadecimal reads as 0, which is black.
    const uint rrggbb = text.mid(1).toUInt(nullptr, 16);
    return Farbwert::ausKanaelen(int(rrggbb >> 16), int(rrggbb >> 8 & 0xFF), int(rrggbb & 0xFF));
}

// The table's libraries differ by 1 in a channel in a few rows.
bool hoechstensEinsDaneben(Farbwert eins, Farbwert zwei)
{
    return kanaeleNahe(eins, zwei, 1);
}

} // namespace

class TestOklab : public QObject
{
    Q_OBJECT

private slots:
    void referenzOklab_data();
    void referenzOklab();
    void referenzCss_data();
    void referenzCss();
    void referenzHarmonie_data();
    void referenzHarmonie();
    void rundreiseAllerFarben();
    void grauGedreht_data();
    void grauGedreht();
    void harmonieBeginntMitDerBasis();
    void helligkeitAusserhalb_data();
    void helligkeitAusserhalb();
    void farbabstand();
    void oklchText_data();
    void oklchText();
};

void TestOklab::referenzOklab_data()
{
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("C");
    // The hue stays text, because an empty field means that there is none, which a number could
    // not tell from 0 degrees.
    QTest::addColumn<QString>("H");
    for (const QStringList &f : referenzZeilen(QStringLiteral("oklab")))
        QTest::newRow(qPrintable(f[1])) << hexFarbe(f[1]) << f[2].toDouble() << f[3].toDouble()
                                        << f[4].toDouble() << f[5].toDouble() << f[6];
}

// L, a, b and C to 1e-5; the hue has four decimals in the table, so to 1e-4.
void TestOklab::referenzOklab()
{
    QFETCH(Farbwert, farbe);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, C);
    QFETCH(QString, H);
    const OkLab lab = oklabAusFarbe(farbe);
    const OkLch lch = oklchAusFarbe(farbe);
    // Built before the checks so that a failure of any of them shows all the figures, with two
    // decimals more than the tolerance of 1e-5.
    const QString ist = QStringLiteral("L %1 a %2 b %3 C %4 H %5")
                            .arg(lab.L, 0, 'f', 7)
                            .arg(lab.a, 0, 'f', 7)
                            .arg(lab.b, 0, 'f', 7)
                            .arg(lch.C, 0, 'f', 7)
                            .arg(lch.H, 0, 'f', 5);
    QVERIFY2(std::fabs(lab.L - L) < 1e-5 && std::fabs(lab.a - a) < 1e-5 &&
                 std::fabs(lab.b - b) < 1e-5 && std::fabs(lch.C - C) < 1e-5,
             qPrintable(ist));
    // Both forms share their lightness; only a and b are turned into chroma and hue.
    QCOMPARE(lch.L, lab.L);
    // Without a hue in the table the result must be exactly 0 with a chroma under the limit, not
    // the angle of some rounding remainder in a and b.
    if (H.isEmpty())
        QVERIFY2(lch.H == 0.0 && lch.C < OkUnbuntGrenze, qPrintable(ist));
    else
        QVERIFY2(std::fabs(lch.H - H.toDouble()) < 1e-4, qPrintable(ist));
}

void TestOklab::referenzCss_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Farbwert>("colorjs");
    QTest::addColumn<Farbwert>("culori");
    QTest::addColumn<bool>("angepasst");
    // Field 4 tells whether the colour lies inside sRGB, so its "no" turns into angepasst = true.
    for (const QStringList &f : referenzZeilen(QStringLiteral("css")))
        QTest::newRow(qPrintable(f[1]))
            << f[1].toUtf8() << hexFarbe(f[2]) << hexFarbe(f[3]) << (f[4] == QLatin1String("no"));
}

// The table's CSS colours as the paste reads them, those outside sRGB
// gamut-mapped and marked so.
void TestOklab::referenzCss()
{
    QFETCH(QByteArray, text);
    QFETCH(Farbwert, colorjs);
    QFETCH(Farbwert, culori);
    QFETCH(bool, angepasst);
    const std::optional<CssFarbe> gelesen =
        cssFarbeLesen(std::string_view(text.constData(), std::size_t(text.size())));
    QVERIFY(gelesen.has_value());
    // The result must be near both libraries, not just one of them. Where they give 100 and 101
    // for a channel, only 100 and 101 pass.
    QVERIFY2(hoechstensEinsDaneben(gelesen->farbe, colorjs) &&
                 hoechstensEinsDaneben(gelesen->farbe, culori),
             gelesen->farbe.text().c_str());
    QCOMPARE(gelesen->angepasst, angepasst);
}

void TestOklab::referenzHarmonie_data()
{
    QTest::addColumn<Farbwert>("basis");
    QTest::addColumn<double>("grad");
    QTest::addColumn<Farbwert>("colorjs");
    QTest::addColumn<Farbwert>("culori");
    for (const QStringList &f : referenzZeilen(QStringLiteral("harmony")))
        QTest::addRow("%s %s", qPrintable(f[1]), qPrintable(f[2]))
            << hexFarbe(f[1]) << f[2].toDouble() << hexFarbe(f[3]) << hexFarbe(f[4]);
}

void TestOklab::referenzHarmonie()
{
    QFETCH(Farbwert, basis);
    QFETCH(double, grad);
    QFETCH(Farbwert, colorjs);
    QFETCH(Farbwert, culori);
    const Farbwert gedreht = farbtonGedreht(basis, grad);
    QVERIFY2(hoechstensEinsDaneben(gedreht, colorjs) && hoechstensEinsDaneben(gedreht, culori),
             gedreht.text().c_str());
    // The list must agree with the single rotation, and angle 0 must give the base unchanged. The
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(harmonieFarben(basis, {0, grad}), (std::vector<Farbwert>{basis, gedreht}));
}

// Every colour comes back as itself through OKLCH and the mapping, and counts
// as inside sRGB.
void TestOklab::rundreiseAllerFarben()
{
    // With a step of 1 this visits all 16,777,216 colours, with a larger one a sample. The type
    // has room above 0xFFFFFF, so the counter can pass the end and stop the loop. The message is
    // built only on a failure.
    for (std::uint32_t wert = 0; wert <= 0xFFFFFF; wert += FarbSchrittweite) {
        const Farbwert farbe(wert);
        const SrgbAbbildung zurueck = srgbAbbilden(oklchAusFarbe(farbe));
        if (zurueck.farbe != farbe || zurueck.angepasst)
            QFAIL(qPrintable(QStringLiteral("%1 came back as %2%3")
                                 .arg(QString::fromStdString(farbe.text()),
                                      QString::fromStdString(zurueck.farbe.text()),
                                      zurueck.angepasst ? QStringLiteral(", mapped") : QString())));
    }
}

void TestOklab::grauGedreht_data()
{
    QTest::addColumn<double>("grad");
    // Negative angles and more than a full turn are included: 725 is two turns and 5 degrees.
    for (const double grad : {1.0, 30.0, -30.0, 90.0, 120.0, 180.0, 270.0, 359.9, 725.0})
        QTest::addRow("%g degrees", grad) << grad;
}

// A grey has no hue to turn: it stays itself, white and black included.
void TestOklab::grauGedreht()
{
    QFETCH(double, grad);
    // The comparison is exact, so a tint of 1 in a single channel already fails.
    for (int v = 0; v < 256; ++v)
        QCOMPARE(farbtonGedreht(grau(v), grad), grau(v));
}

// The base itself, exactly, for whole turns, also where the way through OKLCH
// and the mapping would not be exact; the top byte is dropped.
void TestOklab::harmonieBeginntMitDerBasis()
{
    const Farbwert basis = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);
    // 360 and -720 are whole turns and must act like 0. The colour at 120 degrees is only counted
    // here; referenzHarmonie checks turned colours by value.
    const std::vector<Farbwert> farben = harmonieFarben(basis, {0, 360, -720, 120});
    QCOMPARE(farben.size(), std::size_t(4));
    QCOMPARE(farben[0], basis);
    QCOMPARE(farben[1], basis);
    QCOMPARE(farben[2], basis);
    QCOMPARE(farbtonGedreht(Farbwert(0x20000000 | basis.wert()), 0), basis);
    QVERIFY(harmonieFarben(basis, {}).empty());
}

// CSS Color 4's mapping: L >= 1 is white and L <= 0 black, whatever the chroma.
void TestOklab::helligkeitAusserhalb_data()
{
    QTest::addColumn<OkLch>("farbe");
    QTest::addColumn<Farbwert>("erwartet");
    QTest::addColumn<bool>("angepasst");
    // The flag tells whether the input had to be changed, not whether the result is white or
    // black: L 1 without chroma already is white, while L 1.5 or a chroma of 0.3 is not a colour
    // of sRGB.
    QTest::newRow("L 1, grey") << OkLch{1, 0, 0} << Farben::Weiss << false;
    QTest::newRow("L 1, chroma 0.3") << OkLch{1, 0.3, 140} << Farben::Weiss << true;
    QTest::newRow("L 1.5") << OkLch{1.5, 0, 0} << Farben::Weiss << true;
    QTest::newRow("L 0, grey") << OkLch{0, 0, 0} << Farben::Schwarz << false;
    QTest::newRow("L 0, chroma 0.2") << OkLch{0, 0.2, 30} << Farben::Schwarz << true;
    QTest::newRow("L -0.2") << OkLch{-0.2, 0.1, 30} << Farben::Schwarz << true;
}

void TestOklab::helligkeitAusserhalb()
{
    QFETCH(OkLch, farbe);
    QFETCH(Farbwert, erwartet);
    QFETCH(bool, angepasst);
    const SrgbAbbildung abgebildet = srgbAbbilden(farbe);
    QCOMPARE(abgebildet.farbe, erwartet);
    QCOMPARE(abgebildet.angepasst, angepasst);
}

// OKLab's white is L = 1 with a = b = 0 (Ottosson 2020), black all zero.
void TestOklab::farbabstand()
{
    const OkLab weiss = oklabAusFarbe(Farben::Weiss);
    const OkLab schwarz = oklabAusFarbe(Farben::Schwarz);
    // Only the lightness separates the two, so the distance is 1 - 0. The tolerance leaves room
    // for rounding in the conversion.
    QVERIFY(std::fabs(farbabstandOk(weiss, schwarz) - 1.0) < 1e-6);
    QCOMPARE(farbabstandOk(weiss, schwarz), farbabstandOk(schwarz, weiss));
    QCOMPARE(farbabstandOk(weiss, weiss), 0.0);
}

// Rounded from the table's figures.
void TestOklab::oklchText_data()
{
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<QString>("text");
    QTest::newRow("F4F1EA") << Farbwert::ausKanaelen(0xF4, 0xF1, 0xEA) << "oklch(95.9% 0.010 87.5)";
    // The lightness is a percentage with one decimal, the chroma has three decimals and the hue
    // one.
    QTest::newRow("1E6FB8") << Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8)
                            << "oklch(53.3% 0.137 250.6)";
    QTest::newRow("red") << Farben::Rot << "oklch(62.8% 0.258 29.2)";
    QTest::newRow("grey without hue") << grau(0x80) << "oklch(60.0% 0.000 0.0)";
    QTest::newRow("white") << Farben::Weiss << "oklch(100.0% 0.000 0.0)";
    QTest::newRow("black") << Farben::Schwarz << "oklch(0.0% 0.000 0.0)";
    QTest::newRow("top byte ignored")
        << Farbwert(0x20000000 | Farbwert::ausKanaelen(0x0A, 0x14, 0x1E).wert())
        << "oklch(18.7% 0.025 249.3)";
}

void TestOklab::oklchText()
{
    QFETCH(Farbwert, farbe);
    // The leading :: is needed because this slot has the same name as the function under test and
    // hides it inside the class.
    QTEST(QString::fromStdString(::oklchText(farbe)), "text");
}

// Nothing here needs a window or a display, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestOklab)
#include "tst_oklab.moc"
