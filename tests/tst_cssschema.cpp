/*
 * Builds sample page schemes, has schemaAlsCss turn them into a style sheet and compares the text
 * with literal CSS. Two tests check the output as a whole, for a light scheme and for one with a
 * dark scheme added. The others vary a single input, the heading's font or the background's raw
 * colour value, and look only at the part it affects. All of them start from the same light page,
 * so a change to it shifts the expected texts too.
 */
#include "schemaformate.h"
#include "testhilfen.h"

#include <QtTest>

// QTest can carry a type in a data column, and QFETCH can read it back, only if QVariant knows it.
Q_DECLARE_METATYPE(Schriftangabe)

namespace {
Schriftangabe schrift(const char *familie, double punkte, int gewicht, bool kursiv = false)
{
    return {familie, punkte, gewicht, kursiv};
}

// A page of six different text elements on a light background, in colours of
// the CSS Color 4 reference table (daten/oklch-reference.csv), whose OKLCH the
// expected comments give rounded. The heading remembers a darker base colour
// and adjustment; the writer takes the memory as it stands.
Seitenschema beispiel()
{
    // An element without a separate memory: the shown colour is its own base colour, with
    // adjustment 0.
    const auto selbst = [](int r, int g, int b) {
        const Farbwert farbe = Farbwert::ausKanaelen(r, g, b);
        return Elementfarbe{farbe, farbe, 0};
    };
    Seitenschema seite;
    // The order is fixed: background, heading, menu items 1 to 4, free text.
    seite.hell = {
        selbst(0xF4, 0xF1, 0xEA),
        Elementfarbe{Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8),
                     Farbwert::ausKanaelen(0x12, 0x34, 0x56), 37},
        selbst(0xFF, 0x99, 0xFF),
        selbst(0x00, 0x00, 0x00),
        selbst(0x0A, 0x14, 0x1E),
        selbst(0x12, 0x34, 0x56),
        selbst(0x80, 0x80, 0x80),
    };
    // There are six fonts for seven colours because the background has none, so schriften[i]
    // belongs to hell[i + 1]. The 10.5 points at index 3, for example, go with hell[4] and come
    // out under menu item 3.
    seite.schriften = {
        schrift("DejaVu Serif", 18, 700), schrift("DejaVu Sans", 10, 400),
        schrift("DejaVu Sans", 10, 400),  schrift("DejaVu Sans", 10.5, 400),
        schrift("DejaVu Sans", 10, 700),  schrift("DejaVu Sans Mono", 9, 300, true),
    };
    return seite;
}

// The same page with a dark scheme, again of the reference table's colours.
Seitenschema beispielMitDunkel()
{
    Seitenschema seite = beispiel();
    // The copy only provides a set of the right size; the calls below overwrite all seven entries.
    Farbsatz dunkel = seite.hell;
    const auto setzen = [&dunkel](std::size_t i, int r, int g, int b, Farbwert grund,
                                  int anpassung) {
        dunkel[i] = {Farbwert::ausKanaelen(r, g, b), grund, anpassung};
    };
    setzen(0, 0x01, 0x01, 0x01, Farbwert::ausKanaelen(0x01, 0x01, 0x01), 0);
    setzen(1, 0x70, 0xF1, 0xB5, Farbwert::ausKanaelen(0x2E, 0x8B, 0x57), 120);
    setzen(2, 0xFE, 0xFE, 0xFE, Farbwert::ausKanaelen(0xFE, 0xFE, 0xFE), 0);
    setzen(3, 0xE0, 0x8E, 0x45, Farbwert::ausKanaelen(0xE0, 0x8E, 0x45), 0);
    setzen(4, 0x33, 0x66, 0x80, Farbwert::ausKanaelen(0x33, 0x66, 0x80), 0);
    setzen(5, 0x4B, 0x00, 0x82, Farbwert::ausKanaelen(0x4B, 0x00, 0x82), 0);
    // Shown colour, base and adjustment are set independently here: white is shown while the
    // memory says #808080 and -5. The expected CSS repeats all three unchanged, so the writer must
    // not recompute one from another.
    setzen(6, 0xFF, 0xFF, 0xFF, Farbwert::ausKanaelen(0x80, 0x80, 0x80), -5);
    // Setting the dark set is the only thing that makes the writer emit color-scheme and
    // light-dark() pairs.
    seite.dunkel = dunkel;
    return seite;
}

// The rule of the heading, from its comment to its closing brace.
QString ueberschriftRegel(const std::string &css)
{
    const QString text = QString::fromStdString(css);
    // The comment opens a line of its own, unlike the one after the custom property.
    const qsizetype von = text.indexOf(QStringLiteral("\n/* Überschrift */\n")) + 1;
    const qsizetype bis = text.indexOf(QStringLiteral("}\n"), von);
    // A missing heading comment makes indexOf return -1 and von 0, and a missing brace makes bis
    // negative. Both give an empty string, which then fails the caller's comparison. The + 2 keeps
    // the brace and its line break in the result.
    return von <= 0 || bis < 0 ? QString() : text.mid(von, bis + 2 - von);
}
} // namespace

class TestCssSchema : public QObject
{
    Q_OBJECT

private slots:
    void ganzesSchema();
    void mitDunklemSchema();
    void ueberschrift_data();
    void ueberschrift();
    void farbenKleinUndOhneObersteByte();
};

void TestCssSchema::ganzesSchema()
{
    const QString erwartet = QStringLiteral(R"css(/* Farbschema aus Chromela */
:root {
  --hintergrund: #f4f1ea; /* oklch(95.9% 0.010 87.5), Chromela: Grundfarbe #f4f1ea, Anpassung 0 */
  --ueberschrift: #1e6fb8; /* oklch(53.3% 0.137 250.6), Chromela: Grundfarbe #123456, Anpassung 37 */
  --menuepunkt-1: #ff99ff; /* oklch(82.2% 0.175 327.0), Chromela: Grundfarbe #ff99ff, Anpassung 0 */
  --menuepunkt-2: #000000; /* oklch(0.0% 0.000 0.0), Chromela: Grundfarbe #000000, Anpassung 0 */
  --menuepunkt-3: #0a141e; /* oklch(18.7% 0.025 249.3), Chromela: Grundfarbe #0a141e, Anpassung 0 */
  --menuepunkt-4: #123456; /* oklch(31.9% 0.072 251.2), Chromela: Grundfarbe #123456, Anpassung 0 */
  --freitext: #808080; /* oklch(60.0% 0.000 0.0), Chromela: Grundfarbe #808080, Anpassung 0 */
}

/* Hintergrund */
.hintergrund {
  background-color: var(--hintergrund);
}

/* Überschrift */
.ueberschrift {
  color: var(--ueberschrift);
  font-family: "DejaVu Serif";
  font-size: 18pt;
  font-weight: bold;
}

/* Menüpunkt 1 */
.menuepunkt-1 {
  color: var(--menuepunkt-1);
  font-family: "DejaVu Sans";
  font-size: 10pt;
  font-weight: normal;
}

/* Menüpunkt 2 */
.menuepunkt-2 {
  color: var(--menuepunkt-2);
  font-family: "DejaVu Sans";
  font-size: 10pt;
  font-weight: normal;
}

/* Menüpunkt 3 */
.menuepunkt-3 {
  color: var(--menuepunkt-3);
  font-family: "DejaVu Sans";
  font-size: 10.5pt;
  font-weight: normal;
}

/* Menüpunkt 4 */
.menuepunkt-4 {
  color: var(--menuepunkt-4);
  font-family: "DejaVu Sans";
  font-size: 10pt;
  font-weight: bold;
}

/* Freitext */
.freitext {
  color: var(--freitext);
  font-family: "DejaVu Sans Mono";
  font-size: 9pt;
  font-weight: 300;
  font-style: italic;
}
)css");
    // The comparison covers the whole text, so the order of the blocks, the blank lines and the
    // final line break count as well. The two colours without chroma, #000000 and #808080, are
    // expected with hue 0.0.
    QCOMPARE(QString::fromStdString(schemaAlsCss(beispiel())), erwartet);
}

void TestCssSchema::mitDunklemSchema()
{
    const QString css = QString::fromStdString(schemaAlsCss(beispielMitDunkel()));
    const QString wurzel = QStringLiteral(R"css(/* Farbschema aus Chromela */
:root {
  color-scheme: light dark;
  --hintergrund: light-dark(#f4f1ea, #010101); /* oklch(95.9% 0.010 87.5) / oklch(6.7% 0.000 0.0), Chromela: Grundfarbe #f4f1ea / #010101, Anpassung 0 / 0 */
  --ueberschrift: light-dark(#1e6fb8, #70f1b5); /* oklch(53.3% 0.137 250.6) / oklch(86.9% 0.144 161.0), Chromela: Grundfarbe #123456 / #2e8b57, Anpassung 37 / 120 */
  --menuepunkt-1: light-dark(#ff99ff, #fefefe); /* oklch(82.2% 0.175 327.0) / oklch(99.7% 0.000 0.0), Chromela: Grundfarbe #ff99ff / #fefefe, Anpassung 0 / 0 */
  --menuepunkt-2: light-dark(#000000, #e08e45); /* oklch(0.0% 0.000 0.0) / oklch(71.8% 0.133 59.7), Chromela: Grundfarbe #000000 / #e08e45, Anpassung 0 / 0 */
  --menuepunkt-3: light-dark(#0a141e, #336680); /* oklch(18.7% 0.025 249.3) / oklch(48.6% 0.069 232.8), Chromela: Grundfarbe #0a141e / #336680, Anpassung 0 / 0 */
  --menuepunkt-4: light-dark(#123456, #4b0082); /* oklch(31.9% 0.072 251.2) / oklch(33.9% 0.179 301.7), Chromela: Grundfarbe #123456 / #4b0082, Anpassung 0 / 0 */
  --freitext: light-dark(#808080, #ffffff); /* oklch(60.0% 0.000 0.0) / oklch(100.0% 0.000 0.0), Chromela: Grundfarbe #808080 / #808080, Anpassung 0 / -5 */
}
)css");
    // Only the opening block is compared here; on failure the complete style sheet is printed.
    QVERIFY2(css.startsWith(wurzel), qPrintable(css));
    // The rules read the colours through var() and stay as they are.
    const QString ohneDunkel = QString::fromStdString(schemaAlsCss(beispiel()));
    // The first closing brace ends the :root block, as no other block comes before it. What
    // follows it in the light-only output must equal what follows wurzel here.
    QCOMPARE(css.mid(wurzel.size()), ohneDunkel.mid(ohneDunkel.indexOf(QStringLiteral("}\n")) + 2));
}

void TestCssSchema::ueberschrift_data()
{
    QTest::addColumn<Schriftangabe>("schrift");
    QTest::addColumn<QString>("regel");

    // Builds the expected rule around the values that vary. The family is passed with its quotes
    // and escapes already written out, so each row states the exact CSS string. The italic line
    // appears only when asked for, since the writer leaves font-style out for upright text.
    // Passing all four strings to one arg() call fills the places in a single pass, so a percent
    // sign in a family name would not be taken for a placeholder.
    const auto regel = [](const char *familie, const char *groesse, const char *gewicht,
                          bool kursiv = false) {
        return QStringLiteral("/* Überschrift */\n.ueberschrift {\n"
                              "  color: var(--ueberschrift);\n"
                              "  font-family: %1;\n  font-size: %2;\n  font-weight: %3;\n%4}\n")
            .arg(QString::fromUtf8(familie), QLatin1String(groesse), QLatin1String(gewicht),
                 kursiv ? QStringLiteral("  font-style: italic;\n") : QString());
    };
    QTest::newRow("whole points") << schrift("Sans", 12, 400)
                                  << regel("\"Sans\"", "12pt", "normal");
    QTest::newRow("tenths") << schrift("Sans", 10.5, 400) << regel("\"Sans\"", "10.5pt", "normal");
    QTest::newRow("hundredths") << schrift("Sans", 9.25, 400)
                                << regel("\"Sans\"", "9.25pt", "normal");
    // Sizes are rounded to two decimals and lose their trailing zeros: 11.004 becomes 11.00 and is
    // written as 11pt, while 7.999 in the next row becomes 8.00 and is written as 8pt.
    QTest::newRow("thousandths rounded away")
        << schrift("Sans", 11.004, 400) << regel("\"Sans\"", "11pt", "normal");
    QTest::newRow("rounded up to the next point")
        << schrift("Sans", 7.999, 400) << regel("\"Sans\"", "8pt", "normal");
    QTest::newRow("one point") << schrift("Sans", 1, 400) << regel("\"Sans\"", "1pt", "normal");
    // Only 400 and 700 have keywords among the weights tested, normal and bold; 300 and 900 below
    // stay numbers.
    QTest::newRow("bold by keyword")
        << schrift("Sans", 10, 700) << regel("\"Sans\"", "10pt", "bold");
    QTest::newRow("light by number")
        << schrift("Sans", 10, 300) << regel("\"Sans\"", "10pt", "300");
    QTest::newRow("black by number")
        << schrift("Sans", 10, 900) << regel("\"Sans\"", "10pt", "900");
    QTest::newRow("italic") << schrift("Sans", 10, 400, true)
                            << regel("\"Sans\"", "10pt", "normal", true);
    QTest::newRow("quote and backslash escaped")
        << schrift("A \"B\" C\\D", 10, 400) << regel(R"("A \"B\" C\\D")", "10pt", "normal");
    // A tab is written as its hexadecimal code 9 after a backslash. The space ends the escape and
    // is not part of the name; without it, a following letter from a to f or a digit would be read
    // as part of the code.
    QTest::newRow("control character as an escape")
        << schrift("Tab\there", 10, 400) << regel(R"("Tab\9 here")", "10pt", "normal");
    QTest::newRow("non-ASCII family unchanged")
        << schrift("Schrift für Überschriften", 10, 400)
        << regel("\"Schrift für Überschriften\"", "10pt", "normal");
}

void TestCssSchema::ueberschrift()
{
    QFETCH(Schriftangabe, schrift);
    Seitenschema seite = beispiel();
    // Index 0 is the heading's font, the one whose rule ueberschriftRegel cuts out.
    seite.schriften[0] = schrift;
    // QTEST compares with the column "regel" of the current data row, so that column needs no
    // QFETCH.
    QTEST(ueberschriftRegel(schemaAlsCss(seite)), "regel");
}

void TestCssSchema::farbenKleinUndOhneObersteByte()
{
    Seitenschema seite = beispiel();
    // The raw value holds red in its lowest byte: F4, F1 and EA from the bottom up give #f4f1ea,
    // the same background as in beispiel(). The top byte, 0x20, must not show up in the CSS. The
    // base colour gets the same value because it is written by its own entry in the comment.
    seite.hell[0].farbe = Farbwert(0x20EAF1F4);
    seite.hell[0].grundfarbe = Farbwert(0x20EAF1F4);
    const QString css = QString::fromStdString(schemaAlsCss(seite));
    QVERIFY2(css.contains(QStringLiteral("  --hintergrund: #f4f1ea; /* oklch(95.9% 0.010 87.5), "
                                         "Chromela: Grundfarbe #f4f1ea, Anpassung 0 */\n")),
             qPrintable(css));
}

QTEST_GUILESS_MAIN(TestCssSchema)
#include "tst_cssschema.moc"
