#include "dunkelschema.h"
#include "helligkeit.h"
#include "kontrast.h"
#include "oklab.h"
#include "schemafarbe.h"
#include "testhilfen.h"

#include <QtTest>

#include <cmath>
#include <cstddef>
#include <random>

Q_DECLARE_METATYPE(Elementfarben)
Q_DECLARE_METATYPE(Zeilenschriften)

namespace {

// The rules' figures, as the scheme's description states them.
constexpr double HellAb = 0.5;
constexpr double DunkelHoechstens = 0.25;
constexpr double ChromaSpielraum = 0.005;
constexpr double Reihenfolge = 0.1;
constexpr double Bunt = 0.04;
constexpr double Farbtongrad = 10.0;

#ifdef CHROMELA_LANGSAM
constexpr int HelleSeiten = 10000;
constexpr int DunkleSeiten = 2000;
#else
constexpr int HelleSeiten = 100000;
constexpr int DunkleSeiten = 20000;
#endif

// As the contrast readout shows it.
Stufe stufe(Farbwert text, Farbwert hintergrund, const Zeilenschrift &mass)
{
    return textStufe(kontrastverhaeltnis(text, hintergrund), mass.punkt, mass.fett);
}

QString name(std::size_t element)
{
    return QString::fromUtf8(Elementnamen[element].deutsch);
}

QString beschreibung(const Elementfarben &hell, const Zeilenschriften &masse)
{
    QString text = QStringLiteral("Seite");
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        text += QLatin1Char(' ') + QString::fromStdString(hell[i].text());
        if (i > 0)
            text +=
                QStringLiteral(" %1%2").arg(masse[i - 1].punkt).arg(masse[i - 1].fett ? "f" : "");
    }
    return text;
}

// Hue and chroma kept: at most the light chroma (plus rounding), and where
// both are coloured, a hue within the tolerance.
QString farbeVerloren(std::size_t element, Farbwert hell, Farbwert dunkel)
{
    const OkLch h = oklchAusFarbe(hell);
    const OkLch d = oklchAusFarbe(dunkel);
    if (d.C > h.C + ChromaSpielraum)
        return name(element) + QStringLiteral(": Chroma %1 statt hoechstens %2").arg(d.C).arg(h.C);
    if (h.C >= Bunt && d.C >= Bunt && farbtonAbstand(h.H, d.H) > Farbtongrad)
        return name(element) + QStringLiteral(": Farbton %1 statt %2").arg(d.H).arg(h.H);
    return {};
}

// Every rule of the twin of a light page; empty where all hold.
QString hellRegelverstoss(const Elementfarben &hell, const Zeilenschriften &masse,
                          const Elementfarben &dunkel)
{
    if (oklchAusFarbe(dunkel[0]).L > DunkelHoechstens)
        return QStringLiteral("Hintergrund zu hell: L %1").arg(oklchAusFarbe(dunkel[0]).L);
    if (QString fehler = farbeVerloren(0, hell[0], dunkel[0]); !fehler.isEmpty())
        return fehler;
    for (std::size_t i = 1; i < ElementAnzahl; ++i) {
        if (QString fehler = farbeVerloren(i, hell[i], dunkel[i]); !fehler.isEmpty())
            return fehler;
        const Stufe vorher = stufe(hell[i], hell[0], masse[i - 1]);
        const Stufe nachher = stufe(dunkel[i], dunkel[0], masse[i - 1]);
        if (nachher == Stufe::Keine || nachher < vorher)
            return name(i) + QStringLiteral(": Stufe %1 statt %2 (Kontrast %3)")
                                 .arg(int(nachher))
                                 .arg(int(vorher))
                                 .arg(kontrastverhaeltnis(dunkel[i], dunkel[0]));
    }
    for (std::size_t i = 1; i < ElementAnzahl; ++i) {
        for (std::size_t j = 1; j < ElementAnzahl; ++j) {
            const double hellI = oklchAusFarbe(hell[i]).L;
            const double hellJ = oklchAusFarbe(hell[j]).L;
            if (hellJ - hellI >= Reihenfolge &&
                !(oklchAusFarbe(dunkel[i]).L > oklchAusFarbe(dunkel[j]).L))
                return name(i) + QStringLiteral(" bleibt nicht heller als ") + name(j);
        }
    }
    return {};
}

// Every rule of the twin of a page already dark.
QString dunkelRegelverstoss(const Elementfarben &hell, const Zeilenschriften &masse,
                            const Elementfarben &dunkel)
{
    if (dunkel[0] != hell[0])
        return QStringLiteral("Hintergrund geaendert");
    for (std::size_t i = 1; i < ElementAnzahl; ++i) {
        const Zeilenschrift &mass = masse[i - 1];
        if (stufe(hell[i], hell[0], mass) != Stufe::Keine) {
            if (dunkel[i] != hell[i])
                return name(i) + QStringLiteral(" erreicht AA und bleibt nicht");
            continue;
        }
        if (stufe(dunkel[i], dunkel[0], mass) == Stufe::Keine)
            return name(i) + QStringLiteral(" unter AA");
        if (QString fehler = farbeVerloren(i, hell[i], dunkel[i]); !fehler.isEmpty())
            return fehler;
        // Nearest: no colour of its hue and chroma clearly nearer to the
        // light colour's lightness reaches AA and keeps the chroma rule.
        const OkLch von = oklchAusFarbe(hell[i]);
        const double weg = std::fabs(oklchAusFarbe(dunkel[i]).L - von.L);
        for (int schritt = 0; schritt < 8; ++schritt) {
            const double l = von.L + (oklchAusFarbe(dunkel[i]).L - von.L) * schritt / 8.0;
            const Farbwert naeher = schemafarbe(OkLch{l, von.C, von.H});
            if (std::fabs(oklchAusFarbe(naeher).L - von.L) < weg - 0.03 &&
                stufe(naeher, hell[0], mass) != Stufe::Keine &&
                farbeVerloren(i, hell[i], naeher).isEmpty())
                return name(i) + QStringLiteral(" erreicht AA schon mit ") +
                       QString::fromStdString(naeher.text());
        }
    }
    return {};
}

QString regelverstoss(const Elementfarben &hell, const Zeilenschriften &masse,
                      const Elementfarben &dunkel)
{
    return oklchAusFarbe(hell[0]).L >= HellAb ? hellRegelverstoss(hell, masse, dunkel)
                                              : dunkelRegelverstoss(hell, masse, dunkel);
}

// Whether a page puts the rules that bind most to work: on a light page two
// rows that must swap and a row at AAA, on a dark one a row that moves.
bool bindet(const Elementfarben &hell, const Zeilenschriften &masse, const Elementfarben &dunkel)
{
    if (oklchAusFarbe(hell[0]).L < HellAb)
        return dunkel != hell;
    bool aaa = false;
    bool gereiht = false;
    for (std::size_t i = 1; i < ElementAnzahl; ++i) {
        aaa = aaa || stufe(hell[i], hell[0], masse[i - 1]) == Stufe::AAA;
        for (std::size_t j = 1; j < ElementAnzahl; ++j)
            gereiht = gereiht || oklchAusFarbe(hell[j]).L - oklchAusFarbe(hell[i]).L >= Reihenfolge;
    }
    return aaa && gereiht;
}

class Zufallsseiten
{
public:
    explicit Zufallsseiten(std::uint32_t saat) : m_zufall(saat) {}

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }

    Farbwert farbe(int von = 0, int bis = 255)
    {
        return Farbwert::ausKanaelen(zahl(von, bis), zahl(von, bis), zahl(von, bis));
    }

    // A background on the given side of L 0.5.
    Farbwert hintergrund(bool hell)
    {
        for (;;) {
            const Farbwert f = farbe();
            if ((oklchAusFarbe(f).L >= HellAb) == hell)
                return f;
        }
    }

    // Rows of any colour, rows near one colour (nearly equal lightness), or
    // rows of the side opposite the background (the usual readable page).
    void zeilen(Elementfarben &seite, bool hell)
    {
        const int art = zahl(0, 2);
        const Farbwert nahe = farbe();
        for (std::size_t i = 1; i < ElementAnzahl; ++i) {
            if (art == 0) {
                seite[i] = farbe();
            } else if (art == 1) {
                const auto kanal = [&](int wert) {
                    return std::clamp(wert + zahl(-12, 12), 0, 255);
                };
                seite[i] = Farbwert::ausKanaelen(kanal(nahe.rot()), kanal(nahe.gruen()),
                                                 kanal(nahe.blau()));
            } else {
                seite[i] = hell ? farbe(0, 140) : farbe(110, 255);
            }
        }
    }

    // 6 to 36 points in half points, so that 14 and 18 come up.
    Zeilenschriften masse()
    {
        Zeilenschriften m{};
        for (Zeilenschrift &z : m)
            z = Zeilenschrift{6.0 + 0.5 * zahl(0, 60), zahl(0, 1) == 1};
        return m;
    }

private:
    std::mt19937 m_zufall;
};

Farbwert hex(std::uint32_t rrggbb)
{
    return Farbwert::ausKanaelen(int(rrggbb >> 16), int(rrggbb >> 8 & 0xFF), int(rrggbb & 0xFF));
}

Elementfarben seite(std::initializer_list<std::uint32_t> farben)
{
    Elementfarben s{};
    std::size_t i = 0;
    for (const std::uint32_t f : farben)
        s[i++] = hex(f);
    return s;
}

Farbwert grauBeiL(double l)
{
    const int kanal = kanalAusLinear(l * l * l);
    return Farbwert::ausKanaelen(kanal, kanal, kanal);
}

// A white page with every row in one blue at 3.6:1.
Elementfarben grosseUeberschrift()
{
    return seite({0xFFFFFF, 0x4A86E8, 0x4A86E8, 0x4A86E8, 0x4A86E8, 0x4A86E8, 0x4A86E8});
}

// The preview's default: a bold heading, the rest plain at 10 points.
Zeilenschriften ueblicheMasse(double ueberschrift = 18, bool fett = true)
{
    Zeilenschriften m{};
    m.fill(Zeilenschrift{10, false});
    m[0] = Zeilenschrift{ueberschrift, fett};
    return m;
}

} // namespace

class TestDunkelschema : public QObject
{
    Q_OBJECT

private slots:
    void zufaelligeSeiten_data();
    void zufaelligeSeiten();
    void ecken_data();
    void ecken();
    void ueberschriftNachIhrerGroesse();
    void farbsatzMerktDieDunkleFarbe();
    void fettAbGewicht700_data();
    void fettAbGewicht700();
};

void TestDunkelschema::zufaelligeSeiten_data()
{
    QTest::addColumn<bool>("hell");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<std::uint32_t>("saat");
    QTest::newRow("helle Seiten") << true << HelleSeiten << std::uint32_t(32);
    QTest::newRow("dunkle Seiten") << false << DunkleSeiten << std::uint32_t(33);
}

// Every rule over random pages, each derived twice.
void TestDunkelschema::zufaelligeSeiten()
{
    QFETCH(bool, hell);
    QFETCH(int, anzahl);
    QFETCH(std::uint32_t, saat);
    Zufallsseiten zufall(saat);
    int bindend = 0;
    for (int n = 0; n < anzahl; ++n) {
        Elementfarben farben{};
        farben[0] = zufall.hintergrund(hell);
        zufall.zeilen(farben, hell);
        const Zeilenschriften masse = zufall.masse();
        const Elementfarben dunkel = dunkleFarben(farben, masse);
        const QString fehler = regelverstoss(farben, masse, dunkel);
        QVERIFY2(fehler.isEmpty(), qPrintable(beschreibung(farben, masse) + ": " + fehler));
        QVERIFY2(dunkleFarben(farben, masse) == dunkel, qPrintable(beschreibung(farben, masse)));
        bindend += bindet(farben, masse, dunkel);
    }
    QVERIFY(bindend > 0);
}

void TestDunkelschema::ecken_data()
{
    QTest::addColumn<Elementfarben>("hell");
    QTest::addColumn<Zeilenschriften>("masse");
    // Elements that must come out exactly as they went in.
    QTest::addColumn<QList<int>>("bleibt");
    // Elements whose dark colour must stay visibly coloured (chroma 0.04 or
    // more), not fall back to grey.
    QTest::addColumn<QList<int>>("bunt");

    QTest::newRow("weisse Seite, schwarzer Text")
        << seite({0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000})
        << ueblicheMasse() << QList<int>{} << QList<int>{};
    // Readable rows stay; a grey and a muted blue too dark for AA move.
    QTest::newRow("Seite schon dunkel")
        << seite({0x1E1E2E, 0xFFFFFF, 0xCDD6F4, 0x45475A, 0xF38BA8, 0x6C7086, 0x3050A0})
        << ueblicheMasse() << QList<int>{0, 1, 2, 4} << QList<int>{4, 6};
    QTest::newRow("Markenfarbe als Hintergrund")
        << seite({0xFF6600, 0x000000, 0xFFFFFF, 0x1A1A1A, 0x402000, 0x002060, 0x333333})
        << ueblicheMasse(24) << QList<int>{} << QList<int>{0, 4, 5};
    QTest::newRow("Markenblau als Hintergrund")
        << seite({0x5AA0FF, 0x000000, 0x002B80, 0x102040, 0x003000, 0x000000, 0x202020})
        << ueblicheMasse() << QList<int>{} << QList<int>{0, 2, 3, 4};
    // A blue at 3.6:1 on white: AA for the heading at 36 points bold, nothing
    // for the rows at 10 points, which need AA (4.5:1) in the dark all the same.
    QTest::newRow("grosse fette Ueberschrift") << grosseUeberschrift() << ueblicheMasse(36)
                                               << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6};
    // 0.03 apart: only rows four steps apart (0.12) must swap.
    Elementfarben gleich{};
    gleich[0] = hex(0xF8F8F8);
    for (std::size_t i = 1; i < ElementAnzahl; ++i)
        gleich[i] = grauBeiL(0.40 + 0.03 * double(i - 1));
    QTest::newRow("fast gleich helle Zeilen")
        << gleich << ueblicheMasse(12, false) << QList<int>{} << QList<int>{};
    // Coloured rows around L 0.45 of different hues, and one 0.1 apart.
    QTest::newRow("fast gleich helle bunte Zeilen")
        << seite({0xFFFDF5, 0xB03030, 0x2F6FB0, 0x6A5A9A, 0x2E7D32, 0x9A5A20, 0x16161D})
        << ueblicheMasse(10, false) << QList<int>{} << QList<int>{1, 2, 3, 4, 5};
}

void TestDunkelschema::ecken()
{
    QFETCH(Elementfarben, hell);
    QFETCH(Zeilenschriften, masse);
    QFETCH(QList<int>, bleibt);
    QFETCH(QList<int>, bunt);
    const Elementfarben dunkel = dunkleFarben(hell, masse);
    const QString fehler = regelverstoss(hell, masse, dunkel);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        if (bleibt.contains(int(i)))
            QCOMPARE(dunkel[i], hell[i]);
        else
            QVERIFY2(dunkel[i] != hell[i], qPrintable(name(i)));
        if (bunt.contains(int(i)))
            QVERIFY2(
                oklchAusFarbe(dunkel[i]).C >= Bunt,
                qPrintable(name(i) + QLatin1Char(' ') + QString::fromStdString(dunkel[i].text())));
    }
}

// Each row is raised only as far as its own size needs: the large heading
// reaches 3:1, darker than the same blue at 10 points, which needs 4.5:1.
void TestDunkelschema::ueberschriftNachIhrerGroesse()
{
    const Elementfarben dunkel = dunkleFarben(grosseUeberschrift(), ueblicheMasse(36));
    QVERIFY(kontrastverhaeltnis(dunkel[1], dunkel[0]) >= 3.0);
    for (std::size_t i = 2; i < ElementAnzahl; ++i) {
        QVERIFY(kontrastverhaeltnis(dunkel[i], dunkel[0]) >= 4.5);
        QVERIFY2(oklchAusFarbe(dunkel[1]).L < oklchAusFarbe(dunkel[i]).L, qPrintable(name(i)));
    }
}

// The elements remember the dark colour they show as base colour with
// adjustment 0, whatever the light elements remembered, on a light page and
// on one that stays; the twin is that of the colours the light page shows.
void TestDunkelschema::farbsatzMerktDieDunkleFarbe()
{
    const Zeilenschriften masse = ueblicheMasse();
    for (const Elementfarben &farben :
         {seite({0xFFFFFF, 0x000000, 0x204080, 0x555555, 0x777777, 0x995500, 0x000000}),
          seite({0x101010, 0xFFFFFF, 0x202020, 0xEEEEEE, 0x303030, 0xAAAAAA, 0x404040})}) {
        Farbsatz hell{};
        for (std::size_t i = 0; i < ElementAnzahl; ++i)
            hell[i] = Elementfarbe{farben[i], hex(0x808080), int(i) * 20 - 60};
        const Elementfarben erwartet = dunkleFarben(farben, masse);
        const Farbsatz dunkel = dunklerFarbsatz(hell, masse);
        for (std::size_t i = 0; i < ElementAnzahl; ++i) {
            QCOMPARE(dunkel[i], (Elementfarbe{erwartet[i], erwartet[i], 0}));
            const Farbwert grund = dunkel[i].grundfarbe;
            QCOMPARE(FarbeAnpassen(dunkel[i].anpassung, grund.rot(), grund.gruen(), grund.blau()),
                     dunkel[i].farbe);
        }
    }
}

void TestDunkelschema::fettAbGewicht700_data()
{
    QTest::addColumn<int>("gewicht");
    QTest::addColumn<bool>("fett");
    QTest::newRow("normal") << 400 << false;
    QTest::newRow("halbfett") << 600 << false;
    QTest::newRow("fett") << 700 << true;
    QTest::newRow("schwarz") << 900 << true;
}

// The weight decides the size rule: 14 points count as large text only when
// bold. A grey at 3.4:1 on white reaches AA as large text only, so the bold
// row's twin needs 3:1 and the plain one's 4.5:1.
void TestDunkelschema::fettAbGewicht700()
{
    QFETCH(int, gewicht);
    QFETCH(bool, fett);
    Seitenschema s;
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        s.hell[i] = Elementfarbe{i == 0 ? Farben::Weiss : hex(0x8A8A8A), hex(0x808080), 5};
    for (Schriftangabe &schrift : s.schriften)
        schrift = Schriftangabe{"Sans", 14, gewicht, false};
    Zeilenschriften masse{};
    masse.fill(Zeilenschrift{14, fett});
    Zeilenschriften anders{};
    anders.fill(Zeilenschrift{14, !fett});
    const Farbsatz dunkel = dunklerFarbsatz(s);
    QCOMPARE(dunkel, dunklerFarbsatz(s.hell, masse));
    QVERIFY(dunkel != dunklerFarbsatz(s.hell, anders));
}

QTEST_GUILESS_MAIN(TestDunkelschema)
#include "tst_dunkelschema.moc"
