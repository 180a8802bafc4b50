/*
 * Checks that the scheme formats and their common reader agree: pages are written as text by
 * schemaAlsText or a format's own writer, read back by schemaLesen, and laid onto another page by
 * schemaEinsetzen. Reading yields a status and, on success, a schema holding just the elements and
 * fonts the text named, so expectations are built from the old page plus those parts. Two helpers
 * turn pages and read schemas into plain text, which makes a mismatch legible in the test output.
 * Most tests are tables: a _data slot fills rows and the slot of the same name runs once per row.
 * Elements are addressed by index, and the fonts leave out the background, so a font's index is
 * one lower than its element's.
 */
#include "schemaformate.h"
#include "schemalesen.h"
#include "seitenzufall.h"
#include "testhilfen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <string>

// Needed so that both enums can travel as QVariant through the columns of the data tables;
// addColumn, QFETCH and QTEST depend on it.
Q_DECLARE_METATYPE(Schemaformat)
Q_DECLARE_METATYPE(Schemalesestatus)

// The five scheme formats written from a page and read back: round trips,
// pasted texts that are partial, edited by hand or broken, and which text is
// taken for which format. The formats' real readers are tested in formate/.
class TestSchemaformate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data runs first and fills the table, then
    // its partner runs once for each row. Renaming one without the other breaks the pairing.
    void rundreisen_data();
    void rundreisen();

    void einfuegen_data();
    void einfuegen();

    void erkennung_data();
    void erkennung();

    void einsetzen();
    void gimpPaletteNachDemFormat_data();
    void gimpPaletteNachDemFormat();
    void dtcgNachDemFormat();
    void sicherBeiJedemText_data();
    void sicherBeiJedemText();
};

namespace {
#ifdef CHROMELA_LANGSAM
// Builds that define CHROMELA_LANGSAM go through a tenth of the pages in the round trips; the
// checks on each page are the same.
constexpr int Zufallsseiten = 1000;
#else
constexpr int Zufallsseiten = 10000;
#endif

const std::array<Schemaformat, 5> AlleFormate{Schemaformat::Css, Schemaformat::Scss,
                                              Schemaformat::Tailwind, Schemaformat::Dtcg,
                                              Schemaformat::GimpPalette};

// Shows the whole page, with each colour's memory and each font, so two pages that give equal text
// agree in these fields. einsetzen() compares pages through it because a failed string comparison
// prints both sides.
QString seiteAlsText(const Seitenschema &seite)
{
    QString text;
    const auto satz = [&text](const char *name, const Farbsatz &s) {
        text += QLatin1String(name);
        for (const Elementfarbe &e : s)
            text += QStringLiteral(" %1(%2 %3)")
                        .arg(QString::fromStdString(e.farbe.text()),
                             QString::fromStdString(e.grundfarbe.text()))
                        .arg(e.anpassung);
        text += u'\n';
    };
    satz("hell", seite.hell);
    if (seite.dunkel)
        satz("dunkel", *seite.dunkel);
    for (const Schriftangabe &s : seite.schriften)
        text += QStringLiteral("%1 %2 %3 %4\n")
                    .arg(QString::fromStdString(s.familie))
                    .arg(s.punkte)
                    .arg(s.gewicht)
                    .arg(s.kursiv);
    return text;
}

// What a text named, one line per element or font, in the preview's order:
// "hell hintergrund #rrggbb" with " (grundfarbe #rrggbb, anpassung N)" where
// the memory is not the colour itself, "schrift ueberschrift familie=… …".
QString beschreibung(const GelesenesSchema &schema)
{
    QStringList zeilen;
    const auto farben = [&zeilen](const char *satz, const auto &elemente) {
        // The array is indexed like Elementnamen, so position i gives both the colour and the
        // name. Empty entries are skipped: an element the text did not name leaves no line.
        for (std::size_t i = 0; i < ElementAnzahl; ++i) {
            if (!elemente[i])
                continue;
            const Elementfarbe &e = *elemente[i];
            QString zeile = QStringLiteral("%1 %2 #%3")
                                .arg(QLatin1String(satz), QLatin1String(Elementnamen[i].bezeichner),
                                     QString::fromStdString(e.farbe.text()).toLower());
            // A colour without memory has itself as base and an adjustment of 0. A line without
            // parentheses therefore also proves that a memory in the text was dropped.
            if (e.grundfarbe != e.farbe || e.anpassung != 0)
                zeile += QStringLiteral(" (grundfarbe #%1, anpassung %2)")
                             .arg(QString::fromStdString(e.grundfarbe.text()).toLower())
                             .arg(e.anpassung);
            zeilen << zeile;
        }
    };
    farben("hell", schema.hell);
    farben("dunkel", schema.dunkel);
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const GeleseneSchrift &s = schema.schriften[i];
        // Fonts begin at the second element, as the background has no text: schriften[0] belongs
        // to Elementnamen[1], ueberschrift, and schriften[5] to Elementnamen[6], freitext.
        QString zeile = QStringLiteral("schrift ") + QLatin1String(Elementnamen[i + 1].bezeichner);
        if (s.familie)
            zeile += QStringLiteral(" familie=") + QString::fromStdString(*s.familie);
        if (s.punkte)
            zeile += QStringLiteral(" punkte=") + QString::number(*s.punkte);
        if (s.gewicht)
            zeile += QStringLiteral(" gewicht=") + QString::number(*s.gewicht);
        if (s.kursiv)
            zeile += QStringLiteral(" kursiv=") + QString::number(*s.kursiv);
        // The line is added only if some part of the font was named; otherwise a bare "schrift
        // ueberschrift" would appear for every untouched font.
        if (s != GeleseneSchrift{})
            zeilen << zeile;
    }
    return zeilen.join(u'\n');
}

// The element's colour remembering itself, as a format without memory gives it back.
Farbsatz ohneGedaechtnis(Farbsatz satz)
{
    // The parameter is a copy, so the caller's page keeps its memory while the expectation loses
    // it.
    for (Elementfarbe &e : satz)
        e = {e.farbe, e.farbe, 0};
    return satz;
}
} // namespace

void TestSchemaformate::rundreisen_data()
{
    QTest::addColumn<Schemaformat>("format");
    QTest::newRow("CSS") << Schemaformat::Css;
    QTest::newRow("SCSS") << Schemaformat::Scss;
    QTest::newRow("Tailwind") << Schemaformat::Tailwind;
    QTest::newRow("DTCG") << Schemaformat::Dtcg;
    QTest::newRow("GIMP") << Schemaformat::GimpPalette;
}

// Written and pasted onto another page, the text gives the page it was
// written from, as far as its format carries it; what it does not carry stays
// as the other page had it.
void TestSchemaformate::rundreisen()
{
    QFETCH(Schemaformat, format);
    // One generator serves the whole loop, and each round draws two pages from it. The page number
    // in a failure message therefore counts rounds, not single draws.
    Seitenzufall zufall(20270103);
    for (int n = 0; n < Zufallsseiten; ++n) {
        const Seitenschema seite = zufall.seite(true);
        const Seitenschema davor = zufall.seite(true);
        const std::string text = schemaAlsText(seite, format);
        const Schemalesung lesung = schemaLesen(text);
        // This has to come before the next line, which dereferences the schema; a schema exists
        // only after a successful reading.
        QVERIFY2(lesung.status == Schemalesestatus::Gelesen, text.c_str());
        QCOMPARE(lesung.schema->format, format);

        // The expectation starts as the written page, and each exception below puts back what the
        // format cannot carry. If neither page has a dark scheme, the result has none either.
        Seitenschema erwartet = seite;
        if (!seite.dunkel)
            erwartet.dunkel = davor.dunkel;
        // A palette holds colours and names alone. Memory is removed only from schemes that were
        // written: a dark scheme kept from the other page still has its own memory, which is why
        // this follows the step above.
        if (format == Schemaformat::GimpPalette) {
            erwartet.hell = ohneGedaechtnis(seite.hell);
            if (seite.dunkel)
                erwartet.dunkel = ohneGedaechtnis(*seite.dunkel);
            erwartet.schriften = davor.schriften;
        }
        // These two formats write no italics, so each font keeps the style of the page it is
        // pasted onto, while family, size and weight come from the text.
        if (format == Schemaformat::Tailwind || format == Schemaformat::Dtcg)
            for (std::size_t i = 0; i < TextelementAnzahl; ++i)
                erwartet.schriften[i].kursiv = davor.schriften[i].kursiv;
        const Seitenschema ergebnis = schemaEinsetzen(davor, *lesung.schema);
        // The three texts are filled in by a single arg call, which replaces them in one pass.
        // Chained calls would also replace a percent sign followed by a digit inside a text
        // inserted earlier.
        if (ergebnis != erwartet)
            QFAIL(qPrintable(QStringLiteral("page %1:\n%2\nread back as\n%3\nfrom\n%4")
                                 .arg(n)
                                 .arg(seiteAlsText(erwartet), seiteAlsText(ergebnis),
                                      QString::fromStdString(text))));
    }
}

void TestSchemaformate::einfuegen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Schemalesestatus>("status");
    QTest::addColumn<QString>("genannt");
    const auto gelesen = [](const char *name, const char *text, const char *genannt) {
        QTest::newRow(name) << QString::fromUtf8(text) << Schemalesestatus::Gelesen
                            << QString::fromUtf8(genannt);
    };
    // The third column stays empty here; einfuegen() looks at it only when a schema was read.
    const auto unlesbar = [](const char *name, const char *text) {
        QTest::newRow(name) << QString::fromUtf8(text) << Schemalesestatus::Unlesbar << QString();
    };
    // KeinSchema means that the beginning matches no format. Unlesbar means that a format was
    // recognised but its text is broken or names no element, so a lone "#1e6fb8" is KeinSchema and
    // ":root { --abstand: 4px; }" is Unlesbar.
    const auto keins = [](const char *name, const char *text) {
        QTest::newRow(name) << QString::fromUtf8(text) << Schemalesestatus::KeinSchema << QString();
    };

    // CSS.
    gelesen("CSS: one property", ":root { --hintergrund: #FFF; }", "hell hintergrund #ffffff");
    gelesen("CSS: letter case and no blanks", ":ROOT{--UEBERSCHRIFT:RGB(30 111 184)}",
            "hell ueberschrift #1e6fb8");
    gelesen("CSS: any colour a style sheet writes",
            ":root {\n\t--freitext : oklch(60% 0.1 200) !important ;\n}", "hell freitext #0d9298");
    // A memory is kept only if base and adjustment lead to the written colour. Here -102 matches
    // the rounded distance in RGB from #123456 to black: the root of 18² + 52² + 86² is about
    // 102.1.
    gelesen("CSS: memory kept where it gives the colour",
            ":root { --ueberschrift: #000000; /* Chromela: Grundfarbe #123456, Anpassung -102 */ }",
            "hell ueberschrift #000000 (grundfarbe #123456, anpassung -102)");
    // Upward the same base reaches white at 355, the root of 237² + 203² + 169² being about 354.9.
    // The missing hash, the blank before the comma and the plus sign are accepted as well.
    gelesen("CSS: memory in any letter case and spacing",
            ":root { --ueberschrift: #FFFFFF; /* chromela:grundfarbe 123456 ,ANPASSUNG   +355 */ }",
            "hell ueberschrift #ffffff (grundfarbe #123456, anpassung 355)");
    // Text ahead of the keyword inside the comment is passed over, so the memory is found but does
    // not lead to #1e6fb9. The colour then becomes its own base.
    gelesen("CSS: a value edited by hand wins over its memory",
            ":root { --ueberschrift: #1e6fb9; /* oklch(53.3% 0.137 250.6), Chromela: Grundfarbe "
            "#3a7bd5, Anpassung -40 */ }",
            "hell ueberschrift #1e6fb9");
    // Base and colour agree, yet the memory is refused: nothing lies above white, so 5 is out of
    // range. The range depends on the base and is checked besides the resulting colour.
    gelesen("CSS: memory beyond the slider's range is none",
            ":root { --ueberschrift: #ffffff; /* Chromela: Grundfarbe #ffffff, Anpassung 5 */ }",
            "hell ueberschrift #ffffff");
    // The base has five hex digits. A faulty memory costs only the memory, whereas a faulty colour
    // makes the whole text unreadable.
    gelesen("CSS: a broken memory is none",
            ":root { --ueberschrift: #000; /* Chromela: Grundfarbe #12345, Anpassung -442 */ }",
            "hell ueberschrift #000000");
    // The values before and after the slash belong to the light and the dark colour. The dark one
    // has itself as base and 0 as adjustment, which is the same as no memory, so its line shows
    // none.
    gelesen("CSS: light-dark with both memories",
            ":root { color-scheme: light dark; --menuepunkt-1: light-dark(#ffffff, #000000); "
            "/* Chromela: Grundfarbe #808080 / #000000, Anpassung 220 / 0 */ }",
            "hell menuepunkt-1 #ffffff (grundfarbe #808080, anpassung 220)\n"
            "dunkel menuepunkt-1 #000000");
    // 16px times 0.75 gives 12 points. Runs of blanks in the name become one, and the fallback
    // family is dropped. The rule's own color is not read, and a font rule without font-style
    // means upright, not unnamed.
    gelesen("CSS: the font of a rule, a missing style upright",
            ":root {}\n.ueberschrift { color: red; font-family: Foo  Bar, sans-serif; "
            "font-size: 16px; font-weight: 600 }",
            "schrift ueberschrift familie=Foo Bar punkte=12 gewicht=600 kursiv=0");
    // After the C++ escapes, the style sheet holds \9 and \E4, each followed by a blank that ends
    // the hex escape and belongs to it. Hence the name has a tab directly before the quote and no
    // blank at its end. Oblique counts as italic.
    gelesen("CSS: escapes in a family",
            ":root {} .freitext { font-family: 'A\\'s \\9 \\\"x\\\" \\E4 '; font-style: oblique; }",
            "schrift freitext familie=A's \t\"x\" ä kursiv=1");
    // Names must match whole, so --hintergrundfarbe is not --hintergrund. A root rule inside
    // @media is not read, while one in a selector list is, and a font size for the background has
    // no font to go to.
    gelesen("CSS: other rules, blocks and properties passed over",
            ":root { --abstand: 4px; --hintergrundfarbe: red; }\n"
            "@media (prefers-color-scheme: dark) { :root { --hintergrund: #000; } }\n"
            ".karte { color: blue; } .hintergrund { font-size: 30pt; }\n"
            "html, :root { --freitext: red; }",
            "hell freitext #ff0000");
    gelesen("CSS: the last of two wins", ":root { --freitext: red; --FREITEXT: blue; }",
            "hell freitext #0000ff");
    // A scheme is read whole or not at all: the colour before the cut is complete, but the missing
    // brace still rejects the text.
    unlesbar("CSS: truncated", ":root { --hintergrund: #fff;");
    unlesbar("CSS: truncated value", ":root { --hintergrund: #ff");
    unlesbar("CSS: a broken colour", ":root { --hintergrund: #ggg; }");
    unlesbar("CSS: a broken size", ":root {} .ueberschrift { font-size: large; }");
    // The root rule comes first, so the format is known and the text is unreadable. The row "an
    // unclosed comment first" has the comment ahead of it, and there no format is recognised.
    unlesbar("CSS: an unclosed comment", ":root { --hintergrund: #fff; /* }");
    unlesbar("CSS: an unclosed string", ":root {} .ueberschrift { font-family: \"Foo; }");
    unlesbar("CSS: names no element", ":root { --abstand: 4px; }");
    unlesbar("CSS: a stray brace", ":root { --hintergrund: #fff; } }");

    // Tailwind.
    gelesen("Tailwind: partial theme",
            "@theme { --color-freitext: light-dark(#000, #fff); --font-weight-freitext-gewicht: "
            "bold; --text-freitext-groesse: 1.5rem; --font-freitext: \"Noto Sans\"; }",
            "hell freitext #000000\ndunkel freitext #ffffff\n"
            "schrift freitext familie=Noto Sans punkte=18 gewicht=700");
    // The word between @theme and the brace is passed over, and so is a root rule that only sets
    // color-scheme.
    gelesen(
        "Tailwind: @theme with options and a root rule",
        "@theme inline {\n  --color-hintergrund: white;\n}\n:root { color-scheme: light dark; }",
        "hell hintergrund #ffffff");
    unlesbar("Tailwind: truncated", "@theme {\n  --color-hintergrund: #f4f1ea;\n  --color-ue");
    // CSS font weights end at 1000, so 1001 is the first whole number beyond them.
    unlesbar("Tailwind: a broken font weight", "@theme { --font-weight-freitext-gewicht: 1001; }");

    // SCSS.
    gelesen("SCSS: flags, underscores and px",
            "$hintergrund: #fff !default;\n$ueberschrift_font_size: 16px;",
            "hell hintergrund #ffffff\nschrift ueberschrift punkte=12 kursiv=0");
    // The suffix -dunkel alone names the dark colour; no light one is needed beside it. The memory
    // stands in a line comment after the semicolon and still belongs to the declaration before it.
    gelesen("SCSS: a dark colour with its memory",
            "$freitext-dunkel: #000000; // Chromela: Grundfarbe #808080, Anpassung -222",
            "dunkel freitext #000000 (grundfarbe #808080, anpassung -222)");
    // The end of the text closes the last declaration here, unlike in CSS, where a missing brace
    // is an error.
    gelesen("SCSS: the last declaration without a semicolon", "// Farbschema\n$freitext: #123\n",
            "hell freitext #112233");
    // Only variables at the top level count: the red $freitext inside the rule is local to it.
    // Naming just the style gives a font with just that part.
    gelesen("SCSS: other statements and rules passed over",
            "$abstand: 4px;\n@use 'sass:math';\n.a { $freitext: red; color: $abstand; }\n"
            "$menuepunkt-4-font-style: italic;",
            "schrift menuepunkt-4 kursiv=1");
    // Sass functions are not evaluated, and a value that is no plain colour rejects the text.
    unlesbar("SCSS: a function of Sass", "$freitext: darken(#fff, 10%);");
    unlesbar("SCSS: names no element", "$abstand: 4px;");
    unlesbar("SCSS: no colon", "$hintergrund #fff;");
    // Recognition goes by the first statement after blanks and comments. The same @use further
    // down, as in the row with other statements, does no harm.
    keins("SCSS: beginning with @use", "@use 'sass:math';\n$hintergrund: #fff;");

    // DTCG.
    gelesen("DTCG: one srgb token",
            R"({"farbe": {"hintergrund": {"$type": "color", "$value": {"colorSpace": "srgb",
            "components": [1, 0.5, 0]}}}})",
            "hell hintergrund #ff8000");
    // The type stands once on the group and holds for its tokens. For menuepunkt-2 the hex value
    // wins, since the zero components would be black, and "none" counts as 0, so (none, 1, 1)
    // becomes #00ffff.
    gelesen("DTCG: other colour spaces, hex, a colour string and none",
            R"({"FARBE": {"$type": "color",
              "ueberschrift": {"$value": {"colorSpace": "oklch", "components": [0.6, 0.1, 200]}},
              "menuepunkt-1": {"$value": {"colorSpace": "hsl", "components": [0, 100, 50]}},
              "menuepunkt-2": {"$value": {"colorSpace": "xyz-d65", "components": [0, 0, 0],
                                          "hex": "#ABCDEF"}},
              "menuepunkt-3": {"$value": "rebeccapurple"},
              "menuepunkt-4": {"$value": {"colorSpace": "srgb", "components": ["none", 1, 1]}}}})",
            "hell ueberschrift #0d9298\nhell menuepunkt-1 #ff0000\nhell menuepunkt-2 #abcdef\n"
            "hell menuepunkt-3 #663399\nhell menuepunkt-4 #00ffff");
    gelesen("DTCG: memory under the program's key",
            R"({"farbe": {"freitext": {"$value": {"colorSpace": "srgb", "components": [0, 0, 0]},
            "$extensions": {"de.chromela": {"grundfarbe": "#808080", "anpassung": -222}}}}})",
            "hell freitext #000000 (grundfarbe #808080, anpassung -222)");
    // One step away from the row above, -221 instead of -222, and the memory is dropped: it has to
    // give the colour exactly.
    gelesen("DTCG: memory that does not give the colour",
            R"({"farbe": {"freitext": {"$value": {"colorSpace": "srgb", "components": [0, 0, 0]},
            "$extensions": {"de.chromela": {"grundfarbe": "#808080", "anpassung": -221}}}}})",
            "hell freitext #000000");
    // One rem is 16px, so 1.5 rem are 24px or 18 points. Only the first family is taken, and
    // letter spacing and line height are passed over. Unlike a CSS rule, the token leaves the
    // style unnamed.
    gelesen("DTCG: a typography token and named weights",
            R"({"schrift": {"ueberschrift": {"$type": "typography", "$value": {
              "fontFamily": ["Inter", "sans-serif"], "fontSize": {"value": 1.5, "unit": "rem"},
              "fontWeight": "semi-bold", "letterSpacing": {"value": 0, "unit": "px"},
              "lineHeight": 1.2}},
              "freitext": {"gewicht": {"$type": "fontWeight", "$value": "extra-black"}}}})",
            "schrift ueberschrift familie=Inter punkte=18 gewicht=600\n"
            "schrift freitext gewicht=950");
    // Contexts are told apart by their names, "LIGHT" as well as "dunkel", whatever the modifier
    // is called. The reference to another document is passed over, and light tokens do not spill
    // into the dark scheme.
    gelesen("DTCG: a resolver with a dark context only",
            R"({"version": "2025.10", "modifiers": {"thema": {"contexts": {
              "LIGHT": [{"farbe": {"freitext": {"$value": {"colorSpace": "srgb",
                "components": [1, 1, 1]}}}}],
              "dunkel": [{"$ref": "dunkel.json"}, {"farbe": {"hintergrund": {"$value": "#000"}}}]
            }}}, "resolutionOrder": [{"$ref": "#/modifiers/thema"}]})",
            "hell freitext #ffffff\ndunkel hintergrund #000000");
    // The set and the modifier stand directly in the resolution order. A set applies to each
    // context, so its freitext is named twice, and an empty light context is no error.
    gelesen("DTCG: a resolver's set holds for both contexts",
            R"({"version": "2025.10", "resolutionOrder": [
              {"type": "set", "name": "basis", "sources": [{"farbe": {"freitext": {"$value": "red"}}}]},
              {"type": "modifier", "name": "farbschema", "contexts": {"hell": [],
                "dunkel": [{"farbe": {"hintergrund": {"$value": "#000"}}}]}}]})",
            "hell freitext #ff0000\ndunkel hintergrund #000000\ndunkel freitext #ff0000");
    unlesbar(
        "DTCG: a broken colour",
        R"({"farbe": {"hintergrund": {"$value": {"colorSpace": "srgb", "components": [1, 1]}}}})");
    // A reference to another token is not followed; it counts as a broken colour.
    unlesbar("DTCG: an alias", R"({"farbe": {"hintergrund": {"$value": "{basis.weiss}"}}})");
    // The unit em depends on a surrounding size that the token does not give, so it cannot become
    // points.
    unlesbar("DTCG: a broken size",
             R"({"schrift": {"freitext": {"groesse": {"$value": {"value": 12, "unit": "em"}}}}})");
    unlesbar("DTCG: broken JSON", R"({"farbe": {"hintergrund": {"$value": "#fff"}})");
    unlesbar("DTCG: a trailing comma", R"({"farbe": {"hintergrund": {"$value": "#fff"},}})");
    // An opening brace is enough to take the text for DTCG, so valid JSON about something else is
    // Unlesbar and not KeinSchema.
    unlesbar("DTCG: other JSON", R"({"name": "package", "version": "1.0.0"})");
    unlesbar("DTCG: a resolver without its order", R"({"version": "2025.10", "sets": {}})");

    // GIMP palette.
    gelesen("GIMP: partial, any letter case, CR LF",
            "gimp palette\r\nName: Andere\r\n#\r\n255 255 255\tHINTERGRUND\r\n"
            "  0   0   0 freitext (DUNKEL)\r\n 10 20 30 Eigene Farbe\r\n",
            "hell hintergrund #ffffff\ndunkel freitext #000000");
    // Both the displayed names and the identifiers are accepted, with blanks in place of the
    // hyphen and with or without a blank before "(dunkel)".
    gelesen("GIMP: umlauts in any case and the identifiers' spellings",
            "GIMP Palette\n1 2 3 ÜBERSCHRIFT\n4 5 6\tMenuepunkt   2\n7 8 9 menuepunkt-3(dunkel)\n",
            "hell ueberschrift #010203\nhell menuepunkt-2 #040506\ndunkel menuepunkt-3 #070809");
    unlesbar("GIMP: a channel beyond 255", "GIMP Palette\n256 0 0\tHintergrund\n");
    unlesbar("GIMP: a line that is no colour", "GIMP Palette\n255 0\tHintergrund\n");
    unlesbar("GIMP: no element named", "GIMP Palette\nName: x\n255 0 0\tRot\n");

    // Not a scheme: one colour, or anything else.
    keins("empty", "");
    keins("one colour", "#1e6fb8");
    keins("a declaration", "color: #1E6FB8;");
    keins("a rule", ".hintergrund { background-color: #fff; }");
    keins("an unclosed comment first", "/* :root { --hintergrund: #fff; }");
    keins("prose", "Farbschema");
    // A byte order mark and comments of both kinds are skipped before the format is decided, even
    // the // form that CSS itself does not have.
    gelesen("after a byte order mark and comments",
            "\xEF\xBB\xBF /* Farbschema */ // Zeile\n:root{--hintergrund:#fff}",
            "hell hintergrund #ffffff");
}

void TestSchemaformate::einfuegen()
{
    QFETCH(QString, text);
    // The bytes need a variable of their own: the string_view only points to them, and a temporary
    // would be gone after the statement.
    const QByteArray utf8 = text.toUtf8();
    const Schemalesung lesung = schemaLesen(std::string_view(utf8.constData(), utf8.size()));
    QTEST(lesung.status, "status");
    // Holds for each row: a schema is present exactly when the status is Gelesen, which is what
    // lets other tests dereference it after checking the status.
    QCOMPARE(lesung.schema.has_value(), lesung.status == Schemalesestatus::Gelesen);
    if (lesung.schema)
        QTEST(beschreibung(*lesung.schema), "genannt");
}

void TestSchemaformate::erkennung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Schemaformat>("format");
    // Gives ten rows, each format with and without a dark scheme. The number in the row's name is
    // the enum's value, so it changes if the enumerators are reordered.
    for (const bool dunkel : {false, true})
        for (const Schemaformat format : AlleFormate)
            QTest::addRow("written %d, %s", int(format), dunkel ? "dark" : "light")
                << QString::fromStdString(schemaAlsText(beispielseite(dunkel), format)) << format;
    QTest::newRow("CSS after comments")
        << QStringLiteral("/* a */\n/* b */ :root { --freitext: red; }") << Schemaformat::Css;
    // Keywords, names and colours are matched without regard to case, so the capitals change
    // nothing.
    QTest::newRow("Tailwind in capitals")
        << QStringLiteral("@THEME { --COLOR-FREITEXT: RED; }") << Schemaformat::Tailwind;
    QTest::newRow("DTCG after a comment")
        << QStringLiteral("// tokens\n{\"farbe\": {\"freitext\": {\"$value\": \"red\"}}}")
        << Schemaformat::Dtcg;
    QTest::newRow("SCSS after blanks")
        << QStringLiteral("\n\n   $freitext: red;") << Schemaformat::Scss;
    QTest::newRow("GIMP after a comment")
        << QStringLiteral("/* Palette */\nGIMP Palette\n255 0 0\tFreitext")
        << Schemaformat::GimpPalette;
}

void TestSchemaformate::erkennung()
{
    QFETCH(QString, text);
    const QByteArray utf8 = text.toUtf8();
    const Schemalesung lesung = schemaLesen(std::string_view(utf8.constData(), utf8.size()));
    // QCOMPARE leaves the test on failure, so the dereference below is reached only with a schema.
    QCOMPARE(lesung.status, Schemalesestatus::Gelesen);
    QTEST(lesung.schema->format, "format");
}

// What a text does not name stays; a dark scheme it carries is made from the
// light one where the page has none.
void TestSchemaformate::einsetzen()
{
    const Seitenschema seite = beispielseite(false);
    // Dereferences without a check, so the texts passed to it must be readable.
    const auto lesen = [](const char *text) { return *schemaLesen(text).schema; };

    // A single declaration names both schemes, while the page it is laid onto has only a light
    // one.
    const GelesenesSchema nurDunkel = lesen(":root { --freitext: light-dark(#010203, #040506); }");
    Seitenschema erwartet = seite;
    erwartet.hell[6] = {Farbwert::ausKanaelen(1, 2, 3), Farbwert::ausKanaelen(1, 2, 3), 0};
    // The new dark scheme is a copy of the light one, memory included. Only element 6, freitext,
    // then gets its own colour; the others stay as in the light scheme instead of being empty.
    erwartet.dunkel = erwartet.hell;
    (*erwartet.dunkel)[6] = {Farbwert::ausKanaelen(4, 5, 6), Farbwert::ausKanaelen(4, 5, 6), 0};
    QCOMPARE(seiteAlsText(schemaEinsetzen(seite, nurDunkel)), seiteAlsText(erwartet));

    // On a page with a dark scheme only what is named changes.
    const Seitenschema mitDunkel = beispielseite(true);
    // Starts afresh from the page with both schemes, so the copied dark scheme of the first part
    // does not carry over.
    erwartet = mitDunkel;
    erwartet.hell[6] = {Farbwert::ausKanaelen(1, 2, 3), Farbwert::ausKanaelen(1, 2, 3), 0};
    (*erwartet.dunkel)[6] = {Farbwert::ausKanaelen(4, 5, 6), Farbwert::ausKanaelen(4, 5, 6), 0};
    QCOMPARE(seiteAlsText(schemaEinsetzen(mitDunkel, nurDunkel)), seiteAlsText(erwartet));

    // Without a dark scheme in the text, the page's stays; a font changes in the parts named.
    const GelesenesSchema hell = lesen("$hintergrund: #fff; $freitext-font-size: 20pt;");
    erwartet = mitDunkel;
    // The text gives no memory, so the new colour is its own base with adjustment 0; the old base
    // does not survive.
    erwartet.hell[0] = {Farben::Weiss, Farben::Weiss, 0};
    // Index 5 among the fonts is freitext, the element with index 6 among the colours.
    erwartet.schriften[5].punkte = 20;
    // Naming the size without a style reads as upright in SCSS, as in the table's row with
    // "kursiv=0". Family and weight stay as they were.
    erwartet.schriften[5].kursiv = false;
    QCOMPARE(seiteAlsText(schemaEinsetzen(mitDunkel, hell)), seiteAlsText(erwartet));
}

void TestSchemaformate::gimpPaletteNachDemFormat_data()
{
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("light") << false;
    QTest::newRow("light and dark") << true;
}

// Read as GIMP reads a palette: the magic line, the optional Name and
// Columns, comment lines after "#", then per line three channels and a name.
void TestSchemaformate::gimpPaletteNachDemFormat()
{
    QFETCH(bool, dunkel);
    const Seitenschema seite = beispielseite(dunkel);
    const QString text = QString::fromStdString(schemaAlsGimpPalette(seite));
    QVERIFY(text.endsWith(u'\n'));
    // The final newline is cut off first; otherwise split would add an empty last entry and the
    // count of colour lines would be one too high.
    const QStringList zeilen = text.chopped(1).split(u'\n');
    QCOMPARE(zeilen.value(0), QStringLiteral("GIMP Palette"));
    QCOMPARE(zeilen.value(1), QStringLiteral("Name: Chromela"));
    QCOMPARE(zeilen.value(2), QStringLiteral("Columns: 7"));
    QCOMPARE(zeilen.value(3), QStringLiteral("#"));
    const QStringList farben = zeilen.mid(4);
    // Also guards the loop: it leaves the test if there are more than seven lines without a dark
    // scheme, and the loop could then dereference an empty one.
    QCOMPARE(farben.size(), dunkel ? 14 : 7);
    // "%3d %3d %3d\t<name>": each channel right-aligned in three places.
    const QRegularExpression muster(QStringLiteral("^([ \\d]{3}) ([ \\d]{3}) ([ \\d]{3})\\t(.+)$"));
    for (qsizetype i = 0; i < farben.size(); ++i) {
        const QRegularExpressionMatch treffer = muster.match(farben[i]);
        QVERIFY2(treffer.hasMatch(), qPrintable(farben[i]));
        const Farbwert farbe = (i < 7 ? seite.hell : *seite.dunkel)[std::size_t(i % 7)].farbe;
        QCOMPARE(treffer.captured(1).trimmed().toInt(), farbe.rot());
        QCOMPARE(treffer.captured(2).trimmed().toInt(), farbe.gruen());
        QCOMPARE(treffer.captured(3).trimmed().toInt(), farbe.blau());
        const QString name = QString::fromUtf8(Elementnamen[std::size_t(i % 7)].deutsch);
        QCOMPARE(treffer.captured(4), i < 7 ? name : name + QStringLiteral(" (dunkel)"));
    }
    // The loop trims the numbers, so this compares one line as a whole, separators and name
    // included.
    QCOMPARE(farben.value(0), QStringLiteral("244 241 234\tHintergrund"));
}

// The parts of a token file a reader of the format looks for, read here with
// Qt's own JSON: values, units and the memory beside them.
void TestSchemaformate::dtcgNachDemFormat()
{
    const Seitenschema seite = beispielseite(false);
    QJsonParseError fehler;
    const QJsonDocument dokument =
        QJsonDocument::fromJson(QByteArray::fromStdString(schemaAlsDtcg(seite)), &fehler);
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    // A missing key yields an undefined value and then an empty object or a default, so a misspelt
    // or absent key shows up as a failed comparison and not as a crash.
    const QJsonObject ueberschrift = dokument[u"farbe"][u"ueberschrift"].toObject();
    QCOMPARE(dokument[u"farbe"][u"$type"].toString(), QStringLiteral("color"));
    QCOMPARE(ueberschrift[u"$value"][u"colorSpace"].toString(), QStringLiteral("srgb"));
    const QJsonArray komponenten = ueberschrift[u"$value"][u"components"].toArray();
    QCOMPARE(komponenten.size(), 3);
    const Farbwert farbe = seite.hell[1].farbe;
    // QCOMPARE allows doubles only a tiny relative difference, so a component rounded to a few
    // decimals would fail unless it happened to be that exact.
    QCOMPARE(komponenten[0].toDouble(), farbe.rot() / 255.0);
    QCOMPARE(komponenten[1].toDouble(), farbe.gruen() / 255.0);
    QCOMPARE(komponenten[2].toDouble(), farbe.blau() / 255.0);
    QCOMPARE(ueberschrift[u"$value"][u"hex"].toString(),
             QStringLiteral("#") + QString::fromStdString(farbe.text()).toLower());
    QCOMPARE(ueberschrift[u"$extensions"][u"de.chromela"][u"grundfarbe"].toString(),
             QStringLiteral("#3a7bd5"));
    QCOMPARE(ueberschrift[u"$extensions"][u"de.chromela"][u"anpassung"].toInt(), -40);
    const QJsonValue freitext = dokument[u"schrift"][u"freitext"];
    QCOMPARE(freitext[u"familie"][u"$type"].toString(), QStringLiteral("fontFamily"));
    QCOMPARE(freitext[u"familie"][u"$value"].toString(), QStringLiteral("DejaVu Sans Mono"));
    // 9.25 pt are 12.333… px, to three decimals.
    QCOMPARE(freitext[u"groesse"][u"$value"][u"value"].toDouble(), 12.333);
    QCOMPARE(freitext[u"groesse"][u"$value"][u"unit"].toString(), QStringLiteral("px"));
    QCOMPARE(freitext[u"gewicht"][u"$value"].toInt(), 300);

    // With a dark scheme the writer gives another structure, a resolver with sets and a modifier,
    // so the tokens are reached by longer paths than above.
    const QJsonDocument aufloesung = QJsonDocument::fromJson(
        QByteArray::fromStdString(schemaAlsDtcg(beispielseite(true))), &fehler);
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(aufloesung[u"version"].toString(), QStringLiteral("2025.10"));
    const QJsonValue farbschema = aufloesung[u"modifiers"][u"farbschema"];
    QCOMPARE(farbschema[u"default"].toString(), QStringLiteral("hell"));
    QCOMPARE(farbschema[u"contexts"][u"dunkel"][0][u"farbe"][u"hintergrund"][u"$value"][u"hex"]
                 .toString(),
             QStringLiteral("#010101"));
    // The fonts stand in a set outside the modifier, apart from the colours that change with the
    // context.
    QCOMPARE(aufloesung[u"sets"][u"schrift"][u"sources"][0][u"schrift"][u"ueberschrift"][u"gewicht"]
                       [u"$value"]
                           .toInt(),
             700);
}

void TestSchemaformate::sicherBeiJedemText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Schemalesestatus>("status");
    const auto oft = [](const char *stueck, int n) { return QByteArray(stueck).repeated(n); };
    // The brackets are balanced, so only their depth can be at fault. The row after it, 60 deep,
    // is Unlesbar too, but because it names no element.
    QTest::newRow("JSON nested beyond its limit")
        << "{\"a\":" + oft("[", 100000) + oft("]", 100000) + "}" << Schemalesestatus::Unlesbar;
    QTest::newRow("JSON nested within its limit, named nothing")
        << "{\"a\":" + oft("[", 60) + oft("]", 60) + "}" << Schemalesestatus::Unlesbar;
    // The extra closing brace belongs to the root rule, so the blocks balance; the text is
    // rejected although no brace is missing, as it names no element.
    QTest::newRow("blocks nested deep")
        << ":root{" + oft("a{", 100000) + oft("}", 100001) << Schemalesestatus::Unlesbar;
    QTest::newRow("many unclosed parentheses")
        << ":root { --hintergrund: " + oft("(", 200000) << Schemalesestatus::Unlesbar;
    // The declaration is 16 bytes long, and 65536 of them are 1048576 bytes. Repeating the same
    // property is allowed.
    QTest::newRow("a mebibyte of declarations")
        << ":root {" + oft("--freitext: red;", 65536) + "}" << Schemalesestatus::Gelesen;
    // The keyword recurs 50000 times without ever completing a memory; the colour is read all the
    // same.
    QTest::newRow("one long comment")
        << ":root { --freitext: red; /* " + oft("Chromela: Grundfarbe ", 50000) + "*/ }"
        << Schemalesestatus::Gelesen;
    // The length is given because the literal contains a zero byte, at which a plain C string
    // would end. 22 counts that byte and leaves out the literal's own terminator.
    QTest::newRow("zero bytes") << QByteArray(":root{--freitext:\0red}", 22)
                                << Schemalesestatus::Unlesbar;
    // The set holds 20001 tokens and is referred to 20001 times. Reading it anew for each
    // reference would mean about 400 million tokens.
    QTest::newRow("a large set referred to again and again")
        << R"({"version": "2025.10", "sets": {"s": {"sources": [{"farbe": {)" +
               oft(R"("x": {"$value": "red"}, )", 20000) +
               R"("freitext": {"$value": "red"}}}]}}, "resolutionOrder": [)" +
               oft(R"({"$ref": "#/sets/s"}, )", 20000) + R"({"$ref": "#/sets/s"}]})"
        << Schemalesestatus::Gelesen;
    QTest::newRow("a long palette")
        << "GIMP Palette\n" + oft("1 2 3\tFreitext\n", 70000) << Schemalesestatus::Gelesen;
    // The text is valid JSON and 1e308 still fits a double, whose limit is near 1.8e308; it is as
    // a colour that the token is refused.
    QTest::newRow("a huge number")
        << QByteArray(R"({"farbe":{"freitext":{"$value":{"colorSpace":"oklch","components":[)"
                      R"(1e308, 1e308, 1e308]}}}})")
        << Schemalesestatus::Unlesbar;
}

// Text of any size or shape is read in one pass and never crashes; the
// fuzz target (fuzz/fuzz_schema.cpp) tries what no one would write.
void TestSchemaformate::sicherBeiJedemText()
{
    QFETCH(QByteArray, text);
    // The size is passed explicitly, so a zero byte in the data does not shorten the text.
    const Schemalesung lesung = schemaLesen(std::string_view(text.constData(), text.size()));
    QTEST(lesung.status, "status");
}

// The guiless main starts the tests without a display. The class is declared in a source file, so
// the moc output must be included after it.
QTEST_GUILESS_MAIN(TestSchemaformate)
#include "tst_schemaformate.moc"
