/*
 * Compares the CSS text from cssAusFarbschema with expected text, character by character.
 * beispiel() supplies the shared starting scheme, and a test that needs something else changes its
 * own copy. One test compares the whole stylesheet, the data-driven one varies the heading's font
 * and looks at that rule alone, and the last one varies the background value. A change to the
 * output format therefore has to be repeated both in the full expected text and in the small rule
 * template.
 */
#include "cssschema.h"
#include "testhilfen.h"

#include <QtTest>

// Lets the font type travel through addColumn and QFETCH. It has to stand outside the unnamed
// namespace, because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Schriftangabe)

namespace {
Schriftangabe schrift(const char *familie, double punkte, int gewicht, bool kursiv = false)
{
    return {familie, punkte, gewicht, kursiv};
}

// A page of six different text elements on a light background, in colours of
// the CSS Color 4 reference table (daten/oklch-reference.csv), whose OKLCH the
// expected comments give rounded.
Farbschema beispiel()
{
    Farbschema schema;
    schema.hintergrund = Farbwert::ausKanaelen(0xF4, 0xF1, 0xEA);
    // The position decides the element: 0 is the heading, 1 to 4 are the menu items, 5 is the free
    // text. The fonts below follow the same order.
    schema.textfarben = {
        Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8), Farbwert::ausKanaelen(0xFF, 0x99, 0xFF),
        Farbwert::ausKanaelen(0x00, 0x00, 0x00), Farbwert::ausKanaelen(0x0A, 0x14, 0x1E),
        Farbwert::ausKanaelen(0x12, 0x34, 0x56), Farbwert::ausKanaelen(0x80, 0x80, 0x80),
    };
    // Mixes whole and half points, the weights 300, 400 and 700 and one italic font, so that the
    // full comparison meets each of these forms once or more.
    schema.schriften = {
        schrift("DejaVu Serif", 18, 700), schrift("DejaVu Sans", 10, 400),
        schrift("DejaVu Sans", 10, 400),  schrift("DejaVu Sans", 10.5, 400),
        schrift("DejaVu Sans", 10, 700),  schrift("DejaVu Sans Mono", 9, 300, true),
    };
    return schema;
}

// The rule of the heading, from its comment to its closing brace.
QString ueberschriftRegel(const std::string &css)
{
    const QString text = QString::fromStdString(css);
    // The comment opens a line of its own, unlike the one after the custom property.
    const qsizetype von = text.indexOf(QStringLiteral("\n/* Überschrift */\n")) + 1;
    // Searching from the start of the heading's comment skips the closing braces of the rules
    // before it.
    const qsizetype bis = text.indexOf(QStringLiteral("}\n"), von);
    // A failed search gives -1, which the + 1 above turns into 0, hence the test for <= 0. The 2
    // takes in the brace and its line break. An empty result cannot equal an expected rule, so a
    // missing heading fails the test.
    return von <= 0 || bis < 0 ? QString() : text.mid(von, bis + 2 - von);
}
} // namespace

class TestCssSchema : public QObject
{
    Q_OBJECT

private slots:
    void ganzesSchema();
    void ueberschrift_data();
    void ueberschrift();
    void farbenKleinUndOhneObersteByte();
};

void TestCssSchema::ganzesSchema()
{
    // White space counts: the text starts right after the opening parenthesis and ends with one
    // line break. Grey tones are expected with chroma and hue 0, and the font-style line appears
    // just for the italic font.
    const QString erwartet = QStringLiteral(R"css(/* Farbschema aus Chromela */
:root {
  --hintergrund: #f4f1ea; /* oklch(95.9% 0.010 87.5) */
  --ueberschrift: #1e6fb8; /* oklch(53.3% 0.137 250.6) */
  --menuepunkt-1: #ff99ff; /* oklch(82.2% 0.175 327.0) */
  --menuepunkt-2: #000000; /* oklch(0.0% 0.000 0.0) */
  --menuepunkt-3: #0a141e; /* oklch(18.7% 0.025 249.3) */
  --menuepunkt-4: #123456; /* oklch(31.9% 0.072 251.2) */
  --freitext: #808080; /* oklch(60.0% 0.000 0.0) */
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
    QCOMPARE(QString::fromStdString(cssAusFarbschema(beispiel())), erwartet);
}

void TestCssSchema::ueberschrift_data()
{
    QTest::addColumn<Schriftangabe>("schrift");
    QTest::addColumn<QString>("regel");

    // The family is passed as finished CSS, quotes and escapes included, so a row shows literally
    // what it expects.
    const auto regel = [](const char *familie, const char *groesse, const char *gewicht,
                          bool kursiv = false) {
        // %4 is either a complete line with its line break or nothing, which keeps the closing
        // brace on a line of its own.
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
    // Two decimals are kept and trailing zeros dropped: 11.004 becomes 11.00 and then 11, while
    // 9.25 above stays as it is.
    QTest::newRow("thousandths rounded away")
        << schrift("Sans", 11.004, 400) << regel("\"Sans\"", "11pt", "normal");
    QTest::newRow("rounded up to the next point")
        << schrift("Sans", 7.999, 400) << regel("\"Sans\"", "8pt", "normal");
    QTest::newRow("one point") << schrift("Sans", 1, 400) << regel("\"Sans\"", "1pt", "normal");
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
    // The tab is character 9, written as \9. The blank after it ends the escape, so that a
    // following hexadecimal digit could not be read as part of the number.
    QTest::newRow("control character as an escape")
        << schrift("Tab\there", 10, 400) << regel(R"("Tab\9 here")", "10pt", "normal");
    QTest::newRow("non-ASCII family unchanged")
        << schrift("Schrift für Überschriften", 10, 400)
        << regel("\"Schrift für Überschriften\"", "10pt", "normal");
}

void TestCssSchema::ueberschrift()
{
    QFETCH(Schriftangabe, schrift);
    Farbschema schema = beispiel();
    // Entry 0 is the heading, the one rule that ueberschriftRegel cuts out.
    schema.schriften[0] = schrift;
    QTEST(ueberschriftRegel(cssAusFarbschema(schema)), "regel");
}

void TestCssSchema::farbenKleinUndOhneObersteByte()
{
    Farbschema schema = beispiel();
    // The lowest byte is red, so F4, F1 and EA are the background of beispiel() again, with 0x20
    // added in the top byte. The expected line is the same as without it.
    schema.hintergrund = Farbwert(0x20EAF1F4);
    const QString css = QString::fromStdString(cssAusFarbschema(schema));
    QVERIFY2(
        css.contains(QStringLiteral("  --hintergrund: #f4f1ea; /* oklch(95.9% 0.010 87.5) */\n")),
        qPrintable(css));
}

QTEST_GUILESS_MAIN(TestCssSchema)
#include "tst_cssschema.moc"
