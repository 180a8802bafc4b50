#include "cssfarbe.h"

#include <QtTest>

#include <string_view>

namespace {
std::optional<Farbwert> lesen(const QByteArray &text)
{
    return farbeAusCss(std::string_view(text.constData(), std::size_t(text.size())));
}

// "rgb(170, 51, 0...085)" padded with leading zeros to the given length.
QByteArray mitNullen(int laenge)
{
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
};

void TestCssFarbe::angenommen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rrggbb");

    QTest::newRow("#rrggbb") << QByteArray("#aa3355") << "AA3355";
    QTest::newRow("#RRGGBB") << QByteArray("#AA3355") << "AA3355";
    QTest::newRow("bare six digits") << QByteArray("aA3355") << "AA3355";
    QTest::newRow("#rgb doubles each digit") << QByteArray("#a35") << "AA3355";

    QTest::newRow("rgb with commas") << QByteArray("rgb(170, 51, 85)") << "AA3355";
    QTest::newRow("rgb with blanks") << QByteArray("rgb(170 51 85)") << "AA3355";
    QTest::newRow("rgb without any blanks") << QByteArray("rgb(170,51,85)") << "AA3355";
    QTest::newRow("blanks inside the parentheses")
        << QByteArray("rgb(\t170 ,\n51 , 85 )") << "AA3355";
    QTest::newRow("percentages, upper case") << QByteArray("RGB(66.7%, 20%, 33.3%)") << "AA3355";
    QTest::newRow("50% is an exact half, rounded up") << QByteArray("rgb(50% 0% 100%)") << "8000FF";
    QTest::newRow("decimals, exact halves rounded up")
        << QByteArray("rgb(126.5, 0.5, 1.4999)") << "7F0101";
    QTest::newRow("signs and a leading point") << QByteArray("rgb(+170, .4, -0)") << "AA0000";
    QTest::newRow("numbers clamped") << QByteArray("rgb(300, -20, 85)") << "FF0055";
    QTest::newRow("percentages clamped") << QByteArray("rgb(150%, -5%, 50%)") << "FF0080";
    QTest::newRow("rgba without opacity") << QByteArray("rgba(170, 51, 85)") << "AA3355";
    QTest::newRow("opacity as fourth value, ignored")
        << QByteArray("rgba(170, 51, 85, 0.5)") << "AA3355";
    QTest::newRow("opacity after a slash, ignored")
        << QByteArray("rgb(170 51 85 / 50%)") << "AA3355";
    QTest::newRow("slash without blanks") << QByteArray("rgb(170 51 85/0)") << "AA3355";

    QTest::newRow("hsl red") << QByteArray("hsl(0, 100%, 50%)") << "FF0000";
    QTest::newRow("hsl green, exact half rounded up")
        << QByteArray("hsl(120, 100%, 25%)") << "008000";
    QTest::newRow("hsl with blanks") << QByteArray("hsl(210 50% 40%)") << "336699";
    QTest::newRow("hue in deg") << QByteArray("HSL(210DEG, 50%, 40%)") << "336699";
    QTest::newRow("hue between the sextants") << QByteArray("hsl(15, 100%, 50%)") << "FF4000";
    QTest::newRow("negative hue wraps") << QByteArray("hsl(-150, 50%, 40%)") << "336699";
    QTest::newRow("hue above 360 wraps") << QByteArray("hsl(930, 50%, 40%)") << "336699";
    QTest::newRow("no saturation is grey") << QByteArray("hsl(77, 0%, 50%)") << "808080";
    QTest::newRow("saturation clamped") << QByteArray("hsl(0, 150%, 50%)") << "FF0000";
    QTest::newRow("lightness clamped") << QByteArray("hsl(0, 100%, 150%)") << "FFFFFF";
    QTest::newRow("hsla with opacity") << QByteArray("hsla(210, 50%, 40%, 1)") << "336699";

    QTest::newRow("rebeccapurple") << QByteArray("rebeccapurple") << "663399";
    QTest::newRow("mixed case and blanks around") << QByteArray(" RebeccaPurple\n") << "663399";
    QTest::newRow("first name in the table") << QByteArray("aliceblue") << "F0F8FF";
    QTest::newRow("last name in the table") << QByteArray("yellowgreen") << "9ACD32";
    QTest::newRow("cornflowerblue") << QByteArray("cornflowerblue") << "6495ED";
    QTest::newRow("goldenrod") << QByteArray("goldenrod") << "DAA520";
    QTest::newRow("lightgoldenrodyellow") << QByteArray("lightgoldenrodyellow") << "FAFAD2";
    QTest::newRow("grey") << QByteArray("grey") << "808080";
    QTest::newRow("gray") << QByteArray("gray") << "808080";
    QTest::newRow("darkslategrey") << QByteArray("darkslategrey") << "2F4F4F";
    QTest::newRow("darkslategray") << QByteArray("darkslategray") << "2F4F4F";
    QTest::newRow("a name of six hex-like letters is no hex") << QByteArray("bisque") << "FFE4C4";

    QTest::newRow("at the length limit") << mitNullen(100) << "AA3355";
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
    QCOMPARE(farbe->wert() >> 24, 0u);
}

void TestCssFarbe::abgelehnt_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("only blanks") << QByteArray(" \t\n");
    QTest::newRow("five digits") << QByteArray("#12345");
    QTest::newRow("opacity digit") << QByteArray("#1234");
    QTest::newRow("eight digits") << QByteArray("#11223344");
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
    QTest::newRow("text after the parenthesis") << QByteArray("rgb(1,2,3);");
    QTest::newRow("nested parentheses") << QByteArray("rgb((1),2,3)");
    QTest::newRow("unknown function") << QByteArray("rgbx(1,2,3)");
    QTest::newRow("comma then blank") << QByteArray("rgb(1, 2 3)");
    QTest::newRow("blank then comma") << QByteArray("rgb(1 2, 3)");
    QTest::newRow("empty value") << QByteArray("rgb(1,,2,3)");
    QTest::newRow("trailing comma") << QByteArray("rgb(1,2,3,)");
    QTest::newRow("slash after commas") << QByteArray("rgb(1,2,3 / 1)");
    QTest::newRow("comma opacity after blanks") << QByteArray("rgb(1 2 3, 1)");
    QTest::newRow("slash too early") << QByteArray("rgb(1 2 / 3)");
    QTest::newRow("slash without opacity") << QByteArray("rgb(1 2 3 /)");
    QTest::newRow("four values without slash") << QByteArray("rgb(1 2 3 4)");
    QTest::newRow("numbers mixed with percentages") << QByteArray("rgb(50%, 2, 3)");
    QTest::newRow("degrees in rgb") << QByteArray("rgb(1deg, 2, 3)");
    QTest::newRow("degrees as opacity") << QByteArray("rgb(1, 2, 3, 1deg)");
    QTest::newRow("point without decimals") << QByteArray("rgb(1., 2, 3)");
    QTest::newRow("lone point") << QByteArray("rgb(., 2, 3)");
    QTest::newRow("exponent") << QByteArray("rgb(1e2, 2, 3)");
    QTest::newRow("two signs") << QByteArray("rgb(+-1, 2, 3)");
    QTest::newRow("infinity") << QByteArray("rgb(inf, 2, 3)");
    QTest::newRow("not a number") << QByteArray("rgb(nan, 2, 3)");
    QTest::newRow("lone percent sign") << QByteArray("rgb(%, 2, 3)");

    QTest::newRow("saturation without percent") << QByteArray("hsl(120, 100, 50%)");
    QTest::newRow("hue as a percentage") << QByteArray("hsl(50%, 100%, 50%)");
    QTest::newRow("hue in radians") << QByteArray("hsl(1rad, 100%, 50%)");
    QTest::newRow("deg without a number") << QByteArray("hsl(deg, 100%, 50%)");

    QTest::newRow("two names") << QByteArray("red blue");
    QTest::newRow("transparent") << QByteArray("transparent");
    QTest::newRow("name split by a blank") << QByteArray("rebecca purple");
    QTest::newRow("misspelt name") << QByteArray("redd");
    QTest::newRow("declaration") << QByteArray("color: #aa3355");
    QTest::newRow("embedded null") << QByteArray("red\0", 4);
    QTest::newRow("non-ASCII letters") << QByteArray("r\xc3\xb6t");
    QTest::newRow("non-ASCII digits") << QByteArray("#\xc3\xa4\xc3\xa4\xc3\xa4");
    QTest::newRow("one over the length limit") << mitNullen(101);
}

void TestCssFarbe::abgelehnt()
{
    QFETCH(QByteArray, text);
    const std::optional<Farbwert> farbe = lesen(text);
    if (farbe)
        QFAIL(qPrintable("read as " + QString::fromStdString(farbe->text())));
}

QTEST_GUILESS_MAIN(TestCssFarbe)
#include "tst_cssfarbe.moc"
