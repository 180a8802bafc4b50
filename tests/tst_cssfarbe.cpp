/*
 * Checks the CSS colour reader with tables of texts, each either read as a known colour, read like
 * a second text, or refused. Every _data() function fills the rows for the test function of the
 * same name, and the tests share no state. lesen() asks for the colour alone; gelesen() also gets
 * the flag angepasst, and css4() makes sure that both agree. The first two tables hold hex digits,
 * rgb(), hsl(), names and whole declarations, the css4 tables mostly the newer functions, which
 * follow different rules for separators, units and none.
 */
#include "cssfarbe.h"
#include "testhilfen.h"

#include <QtTest>

#include <string_view>

namespace {
// The size is passed along, so a null byte inside the text reaches the reader instead of ending
// the text early.
std::optional<Farbwert> lesen(const QByteArray &text)
{
    return farbeAusCss(std::string_view(text.constData(), std::size_t(text.size())));
}

std::optional<CssFarbe> gelesen(const QByteArray &text)
{
    return cssFarbeLesen(std::string_view(text.constData(), std::size_t(text.size())));
}

// "rgb(170, 51, 0...085)" padded with leading zeros to the given length.
QByteArray mitNullen(int laenge)
{
    // The fixed parts take 13 and 3 characters, so a length of 100 gets 84 zeros in between. The
    // length has to be at least 16. Leading zeros leave the value at 85, so only the length can
    // decide whether the text is read.
    const QByteArray anfang = "rgb(170, 51, ";
    const QByteArray ende = "85)";
    return anfang + QByteArray(laenge - anfang.size() - ende.size(), '0') + ende;
}
} // namespace

class TestCssFarbe : public QObject
{
    Q_OBJECT

private slots:
    void angenommen_data();
    void angenommen();
    void abgelehnt_data();
    void abgelehnt();
    void css4_data();
    void css4();
    void css4Gleichwertig_data();
    void css4Gleichwertig();
    void css4Abgelehnt_data();
    void css4Abgelehnt();
};

void TestCssFarbe::angenommen_data()
{
    QTest::addColumn<QByteArray>("text");
    // Written as Farbwert::text() gives it: six upper-case digits without a hash.
    QTest::addColumn<QString>("rrggbb");

    QTest::newRow("#rrggbb") << QByteArray("#aa3355") << "AA3355";
    QTest::newRow("#RRGGBB") << QByteArray("#AA3355") << "AA3355";
    // Without a hash exactly six digits are read; abgelehnt_data() has three, seven and eight.
    QTest::newRow("bare six digits") << QByteArray("aA3355") << "AA3355";
    // a35 stands for aa3355, not for a03050.
    QTest::newRow("#rgb doubles each digit") << QByteArray("#a35") << "AA3355";
    QTest::newRow("#rrggbbaa, opacity ignored") << QByteArray("#aa335580") << "AA3355";
    QTest::newRow("#rgba, opacity ignored") << QByteArray("#A35F") << "AA3355";
    // Even full transparency keeps the colour: the last two digits are dropped, not mixed in.
    QTest::newRow("#rrggbbaa, transparent") << QByteArray("#11223300") << "112233";

    QTest::newRow("rgb with commas") << QByteArray("rgb(170, 51, 85)") << "AA3355";
    QTest::newRow("rgb with blanks") << QByteArray("rgb(170 51 85)") << "AA3355";
    QTest::newRow("rgb without any blanks") << QByteArray("rgb(170,51,85)") << "AA3355";
    // Tabs and line breaks count as blanks, and blanks may stand before a comma as well as after
    // it.
    QTest::newRow("blanks inside the parentheses")
        << QByteArray("rgb(\t170 ,\n51 , 85 )") << "AA3355";
    // Of 255, 66.7% is 170.085, 20% is 51 and 33.3% is 84.915, which round to 170, 51 and 85.
    QTest::newRow("percentages, upper case") << QByteArray("RGB(66.7%, 20%, 33.3%)") << "AA3355";
    // 50% of 255 is 127.5 and becomes 128, hex 80.
    QTest::newRow("50% is an exact half, rounded up") << QByteArray("rgb(50% 0% 100%)") << "8000FF";
    // 126.5 becomes 127 and 0.5 becomes 1, while 1.4999 stays just below the half and becomes 1
    // too.
    QTest::newRow("decimals, exact halves rounded up")
        << QByteArray("rgb(126.5, 0.5, 1.4999)") << "7F0101";
    QTest::newRow("signs and a leading point") << QByteArray("rgb(+170, .4, -0)") << "AA0000";
    // 300 is held at 255 and -20 at 0. A number out of range is no reason to refuse the text.
    QTest::newRow("numbers clamped") << QByteArray("rgb(300, -20, 85)") << "FF0055";
    QTest::newRow("percentages clamped") << QByteArray("rgb(150%, -5%, 50%)") << "FF0080";
    QTest::newRow("rgba without opacity") << QByteArray("rgba(170, 51, 85)") << "AA3355";
    QTest::newRow("opacity as fourth value, ignored")
        << QByteArray("rgba(170, 51, 85, 0.5)") << "AA3355";
    QTest::newRow("opacity after a slash, ignored")
        << QByteArray("rgb(170 51 85 / 50%)") << "AA3355";
    QTest::newRow("slash without blanks") << QByteArray("rgb(170 51 85/0)") << "AA3355";

    QTest::newRow("hsl red") << QByteArray("hsl(0, 100%, 50%)") << "FF0000";
    // The green channel is twice the lightness here, 0.5, and 127.5 rounds up to 128.
    QTest::newRow("hsl green, exact half rounded up")
        << QByteArray("hsl(120, 100%, 25%)") << "008000";
    // Lightness 0.4 with half saturation spans 0.2 to 0.6, that is 51 to 153. Hue 210 lies midway
    // between cyan and blue, so green gets the middle, 102: hex 33, 66, 99.
    QTest::newRow("hsl with blanks") << QByteArray("hsl(210 50% 40%)") << "336699";
    QTest::newRow("hue in deg") << QByteArray("HSL(210DEG, 50%, 40%)") << "336699";
    // 15 degrees is a quarter of the way from red to yellow, so green is 63.75, rounded to 64, hex
    // 40.
    QTest::newRow("hue between the sextants") << QByteArray("hsl(15, 100%, 50%)") << "FF4000";
    // -150 + 360 and, in the next row, 930 - 720 both come to 210.
    QTest::newRow("negative hue wraps") << QByteArray("hsl(-150, 50%, 40%)") << "336699";
    QTest::newRow("hue above 360 wraps") << QByteArray("hsl(930, 50%, 40%)") << "336699";
    QTest::newRow("no saturation is grey") << QByteArray("hsl(77, 0%, 50%)") << "808080";
    QTest::newRow("saturation clamped") << QByteArray("hsl(0, 150%, 50%)") << "FF0000";
    QTest::newRow("lightness clamped") << QByteArray("hsl(0, 100%, 150%)") << "FFFFFF";
    QTest::newRow("hsla with opacity") << QByteArray("hsla(210, 50%, 40%, 1)") << "336699";

    QTest::newRow("rebeccapurple") << QByteArray("rebeccapurple") << "663399";
    QTest::newRow("mixed case and blanks around") << QByteArray(" RebeccaPurple\n") << "663399";
    // This row and the next take the two ends of the table, where a search with a wrong bound
    // would miss a name.
    QTest::newRow("first name in the table") << QByteArray("aliceblue") << "F0F8FF";
    QTest::newRow("last name in the table") << QByteArray("yellowgreen") << "9ACD32";
    QTest::newRow("cornflowerblue") << QByteArray("cornflowerblue") << "6495ED";
    QTest::newRow("goldenrod") << QByteArray("goldenrod") << "DAA520";
    QTest::newRow("lightgoldenrodyellow") << QByteArray("lightgoldenrodyellow") << "FAFAD2";
    // Both spellings of grey have to be found, alone and inside longer names.
    QTest::newRow("grey") << QByteArray("grey") << "808080";
    QTest::newRow("gray") << QByteArray("gray") << "808080";
    QTest::newRow("darkslategrey") << QByteArray("darkslategrey") << "2F4F4F";
    QTest::newRow("darkslategray") << QByteArray("darkslategray") << "2F4F4F";
    // It has the length of a bare hex value, but i, s, q and u are no hex digits, so the name
    // still has to be looked up.
    QTest::newRow("a name of six hex-like letters is no hex") << QByteArray("bisque") << "FFE4C4";

    // A value may have a property name and colon before it, and one semicolon and a comment after
    // it.
    QTest::newRow("declaration") << QByteArray("color: #1E6FB8;") << "1E6FB8";
    QTest::newRow("trailing semicolon") << QByteArray("#1E6FB8;") << "1E6FB8";
    QTest::newRow("declaration without semicolon") << QByteArray("color: #aa3355") << "AA3355";
    QTest::newRow("function and semicolon") << QByteArray("rgb(1,2,3);") << "010203";
    QTest::newRow("declaration without blanks")
        << QByteArray("background-color:rgb(170 51 85 / 50%);") << "AA3355";
    QTest::newRow("blanks around colon and semicolon") << QByteArray("Color : RED ;") << "FF0000";
    // The comment itself holds a readable colour, which must not be taken in place of the value.
    QTest::newRow("custom property with a comment, as the scheme writes it")
        << QByteArray("--hintergrund: #f4f1ea; /* oklch(95.9% 0.010 87.5) */") << "F4F1EA";
    // The name mixes underscore, hyphen and digit; only a leading digit is refused, in
    // abgelehnt_data().
    QTest::newRow("name and comment")
        << QByteArray("border_farbe-2: silver /* Rahmen */") << "C0C0C0";

    QTest::newRow("at the length limit") << mitNullen(100) << "AA3355";
    // The blanks around the value make this text longer than 100 characters, so they have to be
    // removed before the length is checked.
    QTest::newRow("blanks do not count towards the limit") << "\r\n  " + mitNullen(100) + "\t\f "
                                                           << "AA3355";
}

void TestCssFarbe::angenommen()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, rrggbb);
    const std::optional<Farbwert> farbe = lesen(text);
    QVERIFY(farbe.has_value());
    QCOMPARE(QString::fromStdString(farbe->text()), rrggbb);
    // The top eight bits stay zero, so an opacity in the text leaves no trace in the value.
    QCOMPARE(farbe->wert() >> 24, 0u);
    // Holds for the clamped rows as well: rgb(300, -20, 85) is cut to range without counting as
    // adapted.
    QVERIFY(!gelesen(text)->angepasst);
}

void TestCssFarbe::abgelehnt_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("only blanks") << QByteArray(" \t\n");
    // After a hash only three, four, six or eight digits are read; these rows lie between and
    // beyond those lengths.
    QTest::newRow("five digits") << QByteArray("#12345");
    QTest::newRow("seven digits") << QByteArray("#1234567");
    QTest::newRow("nine digits") << QByteArray("#112233445");
    // The opacity digits are not used, but they still have to be hex digits.
    QTest::newRow("opacity digit not hex") << QByteArray("#a35g");
    QTest::newRow("opacity digits not hex") << QByteArray("#aa3355zz");
    QTest::newRow("bare eight digits") << QByteArray("aa335580");
    QTest::newRow("not hex digits") << QByteArray("#GGG");
    QTest::newRow("bare three digits") << QByteArray("a35");
    QTest::newRow("bare seven digits") << QByteArray("1234567");
    QTest::newRow("only the hash") << QByteArray("#");
    QTest::newRow("blank after the hash") << QByteArray("# aa3355");

    QTest::newRow("two values") << QByteArray("rgb(1,2)");
    QTest::newRow("five values") << QByteArray("rgb(1,2,3,4,5)");
    QTest::newRow("unclosed") << QByteArray("rgb(1,2,3");
    QTest::newRow("unopened") << QByteArray("rgb 1,2,3)");
    QTest::newRow("blank before the parenthesis") << QByteArray("rgb (1,2,3)");
    QTest::newRow("nested parentheses") << QByteArray("rgb((1),2,3)");
    QTest::newRow("unknown function") << QByteArray("rgbx(1,2,3)");
    // Commas and blanks cannot be mixed between values, in either order.
    QTest::newRow("comma then blank") << QByteArray("rgb(1, 2 3)");
    QTest::newRow("blank then comma") << QByteArray("rgb(1 2, 3)");
    QTest::newRow("empty value") << QByteArray("rgb(1,,2,3)");
    QTest::newRow("trailing comma") << QByteArray("rgb(1,2,3,)");
    // The way the values are separated also fixes how the opacity follows: a comma after commas, a
    // slash after blanks.
    QTest::newRow("slash after commas") << QByteArray("rgb(1,2,3 / 1)");
    QTest::newRow("comma opacity after blanks") << QByteArray("rgb(1 2 3, 1)");
    QTest::newRow("slash too early") << QByteArray("rgb(1 2 / 3)");
    QTest::newRow("slash without opacity") << QByteArray("rgb(1 2 3 /)");
    QTest::newRow("four values without slash") << QByteArray("rgb(1 2 3 4)");
    // The three channels have to be all numbers or all percentages.
    QTest::newRow("numbers mixed with percentages") << QByteArray("rgb(50%, 2, 3)");
    QTest::newRow("degrees in rgb") << QByteArray("rgb(1deg, 2, 3)");
    QTest::newRow("degrees as opacity") << QByteArray("rgb(1, 2, 3, 1deg)");
    // A point needs a digit after it, though none before it: .4 is read in angenommen_data().
    QTest::newRow("point without decimals") << QByteArray("rgb(1., 2, 3)");
    QTest::newRow("lone point") << QByteArray("rgb(., 2, 3)");
    // This and the rows for inf and nan are texts that the C library's number functions would
    // accept, so the reader must not take over their idea of a number.
    QTest::newRow("exponent") << QByteArray("rgb(1e2, 2, 3)");
    QTest::newRow("two signs") << QByteArray("rgb(+-1, 2, 3)");
    QTest::newRow("infinity") << QByteArray("rgb(inf, 2, 3)");
    QTest::newRow("not a number") << QByteArray("rgb(nan, 2, 3)");
    QTest::newRow("lone percent sign") << QByteArray("rgb(%, 2, 3)");

    // Saturation and lightness need their percent sign, while the hue must not have one.
    QTest::newRow("saturation without percent") << QByteArray("hsl(120, 100, 50%)");
    QTest::newRow("hue as a percentage") << QByteArray("hsl(50%, 100%, 50%)");
    // hsl() takes a plain number or deg only. The other angle units are read in hwb() and oklch().
    QTest::newRow("hue in radians") << QByteArray("hsl(1rad, 100%, 50%)");
    QTest::newRow("hue in turns") << QByteArray("hsl(0.5turn 100% 50%)");
    // none is likewise kept to the newer functions; hsl() and rgb() refuse it, even as opacity.
    QTest::newRow("none in hsl") << QByteArray("hsl(none 100% 50%)");
    QTest::newRow("none in rgb") << QByteArray("rgb(none 2 3)");
    QTest::newRow("none as rgb's opacity") << QByteArray("rgb(1 2 3 / none)");
    QTest::newRow("deg without a number") << QByteArray("hsl(deg, 100%, 50%)");

    QTest::newRow("two names") << QByteArray("red blue");
    // A CSS keyword, but refused, whereas #11223300 is read for the colour it still names.
    QTest::newRow("transparent") << QByteArray("transparent");
    QTest::newRow("name split by a blank") << QByteArray("rebecca purple");
    QTest::newRow("misspelt name") << QByteArray("redd");
    // The length 4 is given so that the null byte belongs to the text. A reader stopping at it
    // would see "red" and accept.
    QTest::newRow("embedded null") << QByteArray("red\0", 4);
    QTest::newRow("two semicolons") << QByteArray("color: #1E6FB8;;");
    QTest::newRow("only a semicolon") << QByteArray(";");
    QTest::newRow("name without a value") << QByteArray("color:");
    QTest::newRow("name without a colon") << QByteArray("color #aa3355;");
    QTest::newRow("name with a blank") << QByteArray("text color: red");
    QTest::newRow("name starting with a digit") << QByteArray("1color: red");
    // Only one declaration is read; no choice is made between two colours.
    QTest::newRow("two declarations") << QByteArray("color: red; color: blue");
    QTest::newRow("the scheme's rule") << QByteArray(":root { --x: #aa3355; }");
    QTest::newRow("unclosed comment") << QByteArray("red /* Rot");
    QTest::newRow("only a comment") << QByteArray("/* red */");
    QTest::newRow("non-ASCII letters") << QByteArray("r\xc3\xb6t");
    // Each letter takes two bytes in UTF-8, so six bytes follow the hash, as many as #rrggbb has.
    // The length fits and only the digit check can refuse it.
    QTest::newRow("non-ASCII digits") << QByteArray("#\xc3\xa4\xc3\xa4\xc3\xa4");
    // One zero more than the accepted row; the number itself would still be 85.
    QTest::newRow("one over the length limit") << mitNullen(101);
}

void TestCssFarbe::abgelehnt()
{
    QFETCH(QByteArray, text);
    const std::optional<Farbwert> farbe = lesen(text);
    // On failure the colour that was read is shown, which tells more than a bare "not empty".
    if (farbe)
        QFAIL(qPrintable("read as " + QString::fromStdString(farbe->text())));
}

// CSS Color 4's functions where the result follows exactly from the
// definitions: OKLab's and CIE Lab's greys (L^3 in linear light, and
// Y = ((L + 16) / 116)^3 of CIE 15 with D50 adapted to D65's white), hwb() as
// hsl()'s pure hue mixed with white and black, and sRGB's own channels. The
// reference table's colours are checked in tst_oklab.
void TestCssFarbe::css4_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rrggbb");
    // True where the colour had to be changed to fit into sRGB, not where a single number was
    // merely clamped to its range.
    QTest::addColumn<bool>("angepasst");

    QTest::newRow("oklch white") << QByteArray("oklch(1 0 0)") << "FFFFFF" << false;
    QTest::newRow("oklch black") << QByteArray("oklch(0% 0 none)") << "000000" << false;
    // 0.5 cubed is 0.125 in linear light. sRGB's curve makes that 0.3886, times 255 is 99.1, hex
    // 63.
    QTest::newRow("oklab grey, linear 0.125") << QByteArray("oklab(0.5 0 0)") << "636363" << false;
    // At full lightness sRGB has only white, so the chroma is given up and the flag is set. Black
    // with chroma below is the same case at the other end.
    QTest::newRow("oklch white with chroma")
        << QByteArray("oklch(100% 0.1 30)") << "FFFFFF" << true;
    // Clamped to 100% the colour is plain white with no chroma to give up, so the flag stays
    // false.
    QTest::newRow("oklch lightness above 100% clamped")
        << QByteArray("oklch(150% 0 0)") << "FFFFFF" << false;
    QTest::newRow("oklch black with chroma") << QByteArray("oklch(0 0.2 150)") << "000000" << true;
    QTest::newRow("lab white") << QByteArray("lab(100 0 0)") << "FFFFFF" << false;
    QTest::newRow("lab black") << QByteArray("lab(0% none none)") << "000000" << false;
    // (66 / 116)^3 is 0.18419, which the sRGB curve turns into 0.4663, or 118.9 of 255, hex 77.
    QTest::newRow("lab grey, Y 0.18419") << QByteArray("lab(50 0 0)") << "777777" << false;
    QTest::newRow("lch grey") << QByteArray("lch(50% 0 123)") << "777777" << false;
    QTest::newRow("hwb red") << QByteArray("hwb(0 0% 0%)") << "FF0000" << false;
    QTest::newRow("hwb green with black, exact half up")
        << QByteArray("hwb(120 0% 50%)") << "008000" << false;
    QTest::newRow("hwb cyan by turns") << QByteArray("hwb(0.5turn 0% 0%)") << "00FFFF" << false;
    // A channel is the pure hue times what white and black leave over, plus the white: 1 * 0.6 +
    // 0.2 is 0.8 or 204, and 0 * 0.6 + 0.2 is 51.
    QTest::newRow("hwb yellow mixed") << QByteArray("hwb(60 20% 20%)") << "CCCC33" << false;
    // none counts as 0 for the hue and the blackness, which leaves red mixed with half white.
    QTest::newRow("hwb none") << QByteArray("hwb(none 50% none)") << "FF8080" << false;
    QTest::newRow("hwb white") << QByteArray("hwb(240 100% 0%)") << "FFFFFF" << false;
    QTest::newRow("hwb black") << QByteArray("hwb(240 0% 100%)") << "000000" << false;
    // White and black add up to 120%, so they are scaled to a sum of 100%: 30 / 120 is 0.25, and
    // 63.75 rounds to 64, hex 40. The hue no longer matters.
    QTest::newRow("hwb grey from whiteness and blackness")
        << QByteArray("hwb(200 30% 90%)") << "404040" << false;
    QTest::newRow("hwb percentages clamped") << QByteArray("hwb(0 -20% 150%)") << "000000" << false;
    QTest::newRow("color srgb, exact half up")
        << QByteArray("color(srgb 1 0.5 0)") << "FF8000" << false;
    QTest::newRow("color srgb percentages")
        << QByteArray("color(srgb 100% 50% 0%)") << "FF8000" << false;
    QTest::newRow("color srgb none")
        << QByteArray("color(srgb none 1 none / 0.5)") << "00FF00" << false;
    // Linear values pass through the sRGB curve first: 0.5 becomes 0.7354, or 187.5 of 255, just
    // enough to round up to 188, hex BC.
    QTest::newRow("color srgb-linear grey 0.5")
        << QByteArray("color(srgb-linear 0.5 0.5 0.5)") << "BCBCBC" << false;
    QTest::newRow("color srgb-linear red")
        << QByteArray("color(srgb-linear 1 0 0)") << "FF0000" << false;
    // Display P3 and sRGB share the same white point, so white stays white. Tiny rounding errors
    // from the conversion must not set the flag.
    QTest::newRow("color display-p3 white")
        << QByteArray("color(display-p3 1 1 1)") << "FFFFFF" << false;
    QTest::newRow("color display-p3 black")
        << QByteArray("color(display-p3 0 0 0)") << "000000" << false;
    QTest::newRow("in a declaration") << QByteArray("--akzent: oklch(1 0 0);") << "FFFFFF" << false;
}

void TestCssFarbe::css4()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, rrggbb);
    QFETCH(bool, angepasst);
    const std::optional<CssFarbe> farbe = gelesen(text);
    QVERIFY(farbe.has_value());
    QCOMPARE(QString::fromStdString(farbe->farbe.text()), rrggbb);
    QCOMPARE(farbe->angepasst, angepasst);
    QCOMPARE(farbe->farbe.wert() >> 24, 0u);
    // farbeAusCss() has to give the same colour as cssFarbeLesen(). An empty result compares
    // unequal and fails as well.
    QVERIFY(lesen(text) == farbe->farbe);
}

// Two ways of writing the same colour, by CSS Color 4's definitions of units,
// percentages, none and the polar forms; out of gamut as well as inside.
void TestCssFarbe::css4Gleichwertig_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("gleich");

    // All six rows that follow write the hue of 90 degrees: 100 of 400 grad, half of pi in
    // radians, a quarter turn, 450 - 360 and -270 + 360.
    const QByteArray viertel = "oklch(60% 0.1 90)";
    QTest::newRow("deg") << QByteArray("oklch(60% 0.1 90deg)") << viertel;
    QTest::newRow("grad") << QByteArray("oklch(60% 0.1 100grad)") << viertel;
    QTest::newRow("rad") << QByteArray("oklch(60% 0.1 1.5707963267949rad)") << viertel;
    QTest::newRow("turn") << QByteArray("oklch(60% 0.1 0.25turn)") << viertel;
    QTest::newRow("hue beyond a turn") << QByteArray("oklch(60% 0.1 450)") << viertel;
    QTest::newRow("negative hue") << QByteArray("oklch(60% 0.1 -270)") << viertel;
    QTest::newRow("none hue is 0")
        << QByteArray("oklch(60% 0.15 none)") << QByteArray("oklch(60% 0.15 0)");
    QTest::newRow("lightness as a number")
        << QByteArray("oklch(0.6 0.1 200)") << QByteArray("oklch(60% 0.1 200)");
    // 50% of 0.4 is 0.2.
    QTest::newRow("chroma 100% is 0.4")
        << QByteArray("oklch(55% 50% 200)") << QByteArray("oklch(55% 0.2 200)");
    QTest::newRow("negative chroma is 0")
        << QByteArray("oklch(60% -0.1 200)") << QByteArray("oklch(60% 0 200)");
    // Here 100% means 0.4 in both directions: 40% is 0.16 and -20% is -0.08.
    QTest::newRow("oklab 100% is 0.4")
        << QByteArray("oklab(70% 40% -20%)") << QByteArray("oklab(0.7 0.16 -0.08)");
    // At 180 degrees a is 0.1 * cos, so -0.1, and b is 0.1 * sin, which floating point leaves only
    // nearly 0. The results must agree in spite of it.
    QTest::newRow("oklch is oklab in polar form")
        << QByteArray("oklch(0.7 0.1 180)") << QByteArray("oklab(0.7 -0.1 0)");
    QTest::newRow("opacity ignored")
        << QByteArray("oklch(60% 0.1 200 / 0.3)") << QByteArray("oklch(60% 0.1 200)");
    QTest::newRow("opacity as a percentage")
        << QByteArray("lab(50 20 30/50%)") << QByteArray("lab(50 20 30)");
    QTest::newRow("opacity none") << QByteArray("hwb(30 10% 10% / none)")
                                  << QByteArray("hwb(30 10% 10%)");
    // 40% of 125 is 50. lch()'s chroma below has another scale: 20% of 150 is 30.
    QTest::newRow("lab percentages, 100% is 125")
        << QByteArray("lab(50% 40% -40%)") << QByteArray("lab(50 50 -50)");
    QTest::newRow("lch percentages, 100% is 150")
        << QByteArray("lch(50% 20% 30)") << QByteArray("lch(50 30 30)");
    QTest::newRow("lch is lab in polar form")
        << QByteArray("lch(40 30 0)") << QByteArray("lab(40 30 0)");
    // Only the lightness is cut to 100; the a value of 10 stays and goes through the same steps on
    // both sides.
    QTest::newRow("lab lightness clamped")
        << QByteArray("lab(120 10 0)") << QByteArray("lab(100 10 0)");
    QTest::newRow("lab far outside sRGB")
        << QByteArray("lab(60 none 200)") << QByteArray("lab(60 0 200)");
    QTest::newRow("hwb none") << QByteArray("hwb(none 20% none)") << QByteArray("hwb(0 20% 0%)");
    QTest::newRow("hwb negative hue")
        << QByteArray("hwb(-120 10% 10%)") << QByteArray("hwb(240 10% 10%)");
    // Both span 0 to 0.8: hwb() leaves 1 - 0.2 for the hue, and hsl() at 40% with full saturation
    // reaches twice its lightness.
    QTest::newRow("hwb is hsl's hue mixed")
        << QByteArray("hwb(210 0% 20%)") << QByteArray("hsl(210 100% 40%)");
    QTest::newRow("color srgb percentages")
        << QByteArray("color(srgb 50% 25% 100%)") << QByteArray("color(srgb 0.5 0.25 1)");
    // 120% is kept as 1.2 on both sides, so the way of writing it must not change how it is
    // treated.
    QTest::newRow("color srgb outside sRGB")
        << QByteArray("color(srgb 120% 0% 0%)") << QByteArray("color(srgb 1.2 0 0)");
    QTest::newRow("color srgb is rgb")
        << QByteArray("color(srgb 0.4 0.2 0.6)") << QByteArray("rgb(40% 20% 60%)");
    // Upper and lower case are equal in function names, units and none alike.
    QTest::newRow("upper case") << QByteArray("OKLCH(60% 0.1 200DEG / NONE)")
                                << QByteArray("oklch(60% 0.1 200)");
    QTest::newRow("blanks inside") << QByteArray("color(\tdisplay-p3  0.3\n0.6 0.9 )")
                                   << QByteArray("color(display-p3 0.3 0.6 0.9)");
}

void TestCssFarbe::css4Gleichwertig()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, gleich);
    const std::optional<CssFarbe> eins = gelesen(text);
    const std::optional<CssFarbe> zwei = gelesen(gleich);
    QVERIFY(eins.has_value());
    QVERIFY(zwei.has_value());
    QCOMPARE(eins->farbe, zwei->farbe);
    // The flag is compared too, so two notations cannot agree on the colour while only one counts
    // as adapted.
    QCOMPARE(eins->angepasst, zwei->angepasst);
}

void TestCssFarbe::css4Abgelehnt_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("two values") << QByteArray("oklch(50% 0.1)");
    // A fourth value is read only as opacity after a slash, never as a plain value.
    QTest::newRow("four values") << QByteArray("oklch(50% 0.1 200 1)");
    // The newer functions take blanks only; the comma form belongs to rgb() and hsl().
    QTest::newRow("commas") << QByteArray("oklch(50%, 0.1, 200)");
    QTest::newRow("two slashes") << QByteArray("oklch(50% 0.1 200 / 50% / 1)");
    QTest::newRow("slash too early") << QByteArray("oklab(50% 0.1 / 0.2)");
    QTest::newRow("slash without opacity") << QByteArray("lab(50 0 0 /)");
    QTest::newRow("angle as opacity") << QByteArray("lch(50 0 0 / 1deg)");
    // In these functions percentages fit every value but the hue, and angle units, as the next
    // rows show, fit nothing but the hue.
    QTest::newRow("hue as a percentage") << QByteArray("oklch(50% 0.1 20%)");
    QTest::newRow("angle as lightness") << QByteArray("oklch(50deg 0.1 200)");
    QTest::newRow("angle in oklab") << QByteArray("oklab(50% 0.1 1turn)");
    QTest::newRow("unknown unit") << QByteArray("lch(50 30 2deg2)");
    QTest::newRow("exponent") << QByteArray("oklch(1e-1 0 0)");
    // Whiteness and blackness need their percent sign, like saturation and lightness in hsl().
    QTest::newRow("hwb whiteness as a number") << QByteArray("hwb(0 50 50)");
    QTest::newRow("hwb hue as a percentage") << QByteArray("hwb(10% 0% 0%)");
    QTest::newRow("hwb with commas") << QByteArray("hwb(0, 0%, 0%)");
    QTest::newRow("color without space") << QByteArray("color(1 0 0)");
    // The colour spaces read in css4_data() are srgb, srgb-linear and display-p3; any unknown one
    // refuses the whole text.
    QTest::newRow("color unknown space") << QByteArray("color(rec2020 1 0 0)");
    QTest::newRow("color four values") << QByteArray("color(srgb 1 0 0 0)");
    QTest::newRow("color angle") << QByteArray("color(srgb 1deg 0 0)");
    // none can stand for a channel, but not for the name of the space.
    QTest::newRow("none as a space") << QByteArray("color(none 1 0 0)");
    QTest::newRow("none misspelt") << QByteArray("oklch(50% 0.1 nan)");
    // A semicolon or a comment may follow the closing parenthesis, other text may not.
    QTest::newRow("text after") << QByteArray("oklch(50% 0.1 200)x");
    QTest::newRow("unknown function") << QByteArray("okhsl(50 50% 50%)");
}

void TestCssFarbe::css4Abgelehnt()
{
    QFETCH(QByteArray, text);
    const std::optional<CssFarbe> farbe = gelesen(text);
    if (farbe)
        QFAIL(qPrintable("read as " + QString::fromStdString(farbe->farbe.text())));
}

// Needs no display: the macro creates a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(TestCssFarbe)
#include "tst_cssfarbe.moc"
