#include "anwendung.h"
#include "cssfarbe.h"
#include "fensterhilfen.h"
#include "gradientstrip.h"
#include "harmonien.h"
#include "oklab.h"
#include "palette.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>

#include <cmath>

// The page "Harmonien": the base colour's OKLCH on three sliders with their
// strips, and five rows of harmonies. CTest runs the scale test again at 2.
class TestHarmonien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seiteUndRegler();
    void titelMitKomma_data();
    void titelMitKomma();

    void reglerGibtGrundUndMischfarbe_data();
    void reglerGibtGrundUndMischfarbe();
    void andereAenderungStelltReglerStill_data();
    void andereAenderungStelltReglerStill();
    void grauBehaeltDenFarbton();
    void weissAlsErsteFarbe();

    void drehungenNachIhrerArt_data();
    void drehungenNachIhrerArt();
    void harmonienVon1E6FB8_data();
    void harmonienVon1E6FB8();
    void feldWaehlen_data();
    void feldWaehlen();

    void streifenZeigenDieGamutgrenze();
    void verborgeneSeiteZeichnetNicht();
    void streifenInGeraetepunkten();

private:
    QSlider *regler(const char *name) const
    {
        return control<QSlider>(m_form.get(), QLatin1String(name));
    }
    QList<Shape *> felder(const QString &reihe) const
    {
        return control(m_form.get(), reihe)
            ->findChildren<Shape *>(QString(), Qt::FindDirectChildrenOnly);
    }
    void zeigeSeite(const char *name) const { m_form.zeigeSeite(QLatin1String(name)); }
    // The positions the sliders take for a colour: thousandths, thousandths, tenths of a degree.
    static std::array<int, 3> positionen(Farbwert farbe)
    {
        const OkLch lch = oklchAusFarbe(farbe);
        return {int(std::lround(lch.L * 1000)), int(std::lround(lch.C * 1000)),
                int(std::lround(lch.H * 10)) % 3600};
    }
    std::array<int, 3> reglerstand() const
    {
        return {regler("Regler_L")->value(), regler("Regler_C")->value(),
                regler("Regler_H")->value()};
    }

    Fenster m_form;
};

void TestHarmonien::initTestCase()
{
    anwendungEinrichten();
}

void TestHarmonien::init()
{
    QVERIFY(m_form.zeigen());
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8));
    zeigeSeite("TabSheet6");
}

void TestHarmonien::cleanup()
{
    m_form.schliessen();
}

void TestHarmonien::seiteUndRegler()
{
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    QCOMPARE(seiten->indexOf(control(m_form.get(), QStringLiteral("TabSheet6"))), 5);
    QCOMPARE(seiten->tabText(5), QStringLiteral("Harmonien"));
    QCOMPARE(seiten->tabToolTip(5), QStringLiteral("Farbharmonien im OKLCH-Farbraum"));
    const std::array<std::pair<const char *, int>, 3> bereiche{
        {{"Regler_L", 1000}, {"Regler_C", 370}, {"Regler_H", 3599}}};
    for (const auto &[name, hoechst] : bereiche) {
        QCOMPARE(regler(name)->minimum(), 0);
        QCOMPARE(regler(name)->maximum(), hoechst);
        QVERIFY(regler(name)->isVisible());
    }
    // The base colour shows as its OKLCH: #1E6FB8 is L 0.532573, C 0.136850,
    // H 250.5575 in the reference table.
    QCOMPARE(reglerstand(), (std::array<int, 3>{533, 137, 2506}));
    QCOMPARE(control<QGroupBox>(m_form.get(), QStringLiteral("GB_L"))->title(),
             QStringLiteral("L 53,3 %"));
    QCOMPARE(control<QGroupBox>(m_form.get(), QStringLiteral("GB_C"))->title(),
             QStringLiteral("C 0,137"));
    QCOMPARE(control<QGroupBox>(m_form.get(), QStringLiteral("GB_H"))->title(),
             QStringLiteral("H 250,6°"));
}

void TestHarmonien::titelMitKomma_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("titel");
    QTest::newRow("L 62.3 %") << "L" << 623 << "L 62,3 %";
    QTest::newRow("L at 0") << "L" << 0 << "L 0,0 %";
    QTest::newRow("L at 100 %") << "L" << 1000 << "L 100,0 %";
    QTest::newRow("C 0.142") << "C" << 142 << "C 0,142";
    QTest::newRow("C 0.005") << "C" << 5 << "C 0,005";
    QTest::newRow("C at its end") << "C" << 370 << "C 0,370";
    QTest::newRow("H 251.0 degrees") << "H" << 2510 << "H 251,0°";
    QTest::newRow("H 7.5 degrees") << "H" << 75 << "H 7,5°";
    QTest::newRow("H at its end") << "H" << 3599 << "H 359,9°";
}

void TestHarmonien::titelMitKomma()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(QString, titel);
    auto *r = control<QSlider>(m_form.get(), QStringLiteral("Regler_") + name);
    r->setValue(position == 1 ? 2 : 1);
    r->setValue(position);
    QCOMPARE(control<QGroupBox>(m_form.get(), QStringLiteral("GB_") + name)->title(), titel);
}

void TestHarmonien::reglerGibtGrundUndMischfarbe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("schritte");
    QTest::newRow("L by arrow keys") << "Regler_L" << int(Qt::Key_Right) << 7;
    QTest::newRow("C by page keys") << "Regler_C" << int(Qt::Key_PageUp) << 3;
    QTest::newRow("C to its end, outside sRGB") << "Regler_C" << int(Qt::Key_End) << 1;
    QTest::newRow("H by arrow keys") << "Regler_H" << int(Qt::Key_Left) << 13;
    QTest::newRow("H to its start") << "Regler_H" << int(Qt::Key_Home) << 1;
}

// A move hands the mapped colour on as a palette swatch does, once per step,
// and the sliders stay where the user put them.
void TestHarmonien::reglerGibtGrundUndMischfarbe()
{
    QFETCH(QString, name);
    QFETCH(int, taste);
    QFETCH(int, schritte);
    auto *r = control<QSlider>(m_form.get(), name);
    control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"))->setValue(-3);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    QSignalSpy bewegt(r, &QSlider::valueChanged);
    for (int i = 0; i < schritte; ++i)
        QTest::keyClick(r, Qt::Key(taste));
    QCOMPARE(bewegt.count(), schritte);
    QVERIFY(kette.count() >= 1 && kette.count() <= schritte);

    // The positions the keys reached, kept though the rounded colour lies elsewhere.
    const std::array<int, 3> stand = reglerstand();
    QCOMPARE(r->value(), bewegt.last().first().toInt());
    const OkLch lch{stand[0] / 1000.0, stand[1] / 1000.0, stand[2] / 10.0};
    const Farbwert erwartet = srgbAbbilden(lch).farbe;
    QCOMPARE(m_form->Grundfarbe(), erwartet);
    QCOMPARE(m_form->Mischfarbe(), erwartet);
    QCOMPARE(m_form->Anpassung(), 0);
    if (name == QLatin1String("Regler_C") && taste == Qt::Key_End) {
        QCOMPARE(r->value(), 370);
        QVERIFY(positionen(erwartet)[1] < 370);
    }
}

void TestHarmonien::andereAenderungStelltReglerStill_data()
{
    QTest::addColumn<bool>("seiteSichtbar");
    QTest::newRow("a palette swatch while the page is hidden") << false;
    QTest::newRow("a pasted colour while the page shows") << true;
}

// A change from elsewhere runs the chain once, and the sliders follow without
// their handlers, which would run it a second time.
void TestHarmonien::andereAenderungStelltReglerStill()
{
    QFETCH(bool, seiteSichtbar);
    // Pasted, or the palette's first swatch.
    const Farbwert neu =
        seiteSichtbar ? Farbwert::ausKanaelen(0xE0, 0x8E, 0x45) : Palettenfarben[0];
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    QList<std::shared_ptr<QSignalSpy>> bewegt;
    for (const char *name : {"Regler_L", "Regler_C", "Regler_H"})
        bewegt << std::make_shared<QSignalSpy>(regler(name), &QSlider::valueChanged);
    if (seiteSichtbar) {
        QGuiApplication::clipboard()->setText(QStringLiteral("#e08e45"));
        QTest::keyClick(m_form.get(), Qt::Key_V, Qt::ControlModifier);
    } else {
        zeigeSeite("TabSheet2");
        QTest::mouseClick(control(m_form.get(), QStringLiteral("Shape1")), Qt::LeftButton);
        zeigeSeite("TabSheet6");
    }
    QCOMPARE(m_form->Grundfarbe(), neu);
    QCOMPARE(kette.count(), 1);
    for (const auto &spion : bewegt)
        QCOMPARE(spion->count(), 0);
    const std::array<int, 3> stand = positionen(neu);
    QCOMPARE(reglerstand(), stand);
    QCOMPARE(control<QGroupBox>(m_form.get(), QStringLiteral("GB_L"))->title(),
             QStringLiteral("L %1,%2 %").arg(stand[0] / 10).arg(stand[0] % 10));
}

void TestHarmonien::grauBehaeltDenFarbton()
{
    const int farbton = regler("Regler_H")->value();
    QVERIFY(farbton != 0);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(128, 128, 128));
    QCOMPARE(regler("Regler_C")->value(), 0);
    QCOMPARE(regler("Regler_H")->value(), farbton);
    QCOMPARE(regler("Regler_L")->value(), positionen(Farbwert::ausKanaelen(128, 128, 128))[0]);
    // Every harmony of a grey is that grey.
    for (const char *reihe : {"HarmonieAnalog", "HarmonieQuadrat"}) {
        for (Shape *feld : felder(QLatin1String(reihe)))
            QCOMPARE(feld->fillColour(), Farbwert::ausKanaelen(128, 128, 128));
    }
}

// A swatch starts white: white as the first colour the page shows still
// gives every swatch its tool tip.
void TestHarmonien::weissAlsErsteFarbe()
{
    m_form.anlegen();
    m_form->ReglerSetzen(Farben::Weiss);
    QVERIFY(m_form.zeigen());
    zeigeSeite("TabSheet6");
    for (Shape *feld : felder(QStringLiteral("HarmonieQuadrat"))) {
        QCOMPARE(feld->fillColour(), Farben::Weiss);
        QCOMPARE(feld->toolTip(), QStringLiteral("FFFFFF\noklch(100.0% 0.000 0.0)"));
    }
}

namespace {
// The harmony rows of the reference table in daten/ for one base colour, by
// hue turn: computed with colorjs.io 0.7.1 and culori 4.0.2, two independent
// implementations of CSS Color Module Level 4 (W3C); the two results of a row
// may differ by one in a channel.
QMap<int, std::pair<Farbwert, Farbwert>> referenzHarmonien(const QString &basis)
{
    QMap<int, std::pair<Farbwert, Farbwert>> zeilen;
    QFile datei(QFINDTESTDATA("daten/oklch-reference.csv"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("daten/oklch-reference.csv is missing");
    const auto farbe = [](const QString &text) { return *farbeAusCss(text.toStdString()); };
    while (!datei.atEnd()) {
        const QStringList felder = QString::fromUtf8(datei.readLine()).trimmed().split(u',');
        if (felder.size() == 5 && felder[0] == QLatin1String("harmony") && felder[1] == basis)
            zeilen.insert(felder[2].toInt(), {farbe(felder[3]), farbe(felder[4])});
    }
    return zeilen;
}

bool nahe(Farbwert a, Farbwert b)
{
    return kanaeleNahe(a, b, 1);
}
} // namespace

// Each row's turns as its kind of harmony has them: the base colour with its
// neighbours on either side, with its opposite, with the two neighbours of its
// opposite (as far off as the analogous ones), or with hues evenly around the
// circle. Which turns there are at all the reference table says below.
void TestHarmonien::drehungenNachIhrerArt_data()
{
    QTest::addColumn<QString>("reihe");
    QTest::addColumn<QList<double>>("drehungen");
    QTest::addColumn<QList<double>>("soll");
    const auto tabelle = [](const char *name) {
        for (const Harmonie &h : harmonien()) {
            if (qstrcmp(h.name, name) == 0)
                return QList<double>(h.drehungen.begin(), h.drehungen.end());
        }
        qFatal("no harmony row %s", name);
    };
    const auto gleichmaessig = [](int anzahl) {
        QList<double> d;
        for (int i = 0; i < anzahl; ++i)
            d << 360.0 * i / anzahl;
        return d;
    };
    const QList<double> analog = tabelle("HarmonieAnalog");
    QVERIFY(analog.size() == 3 && analog[2] > 0 && analog[2] < 90);
    const double nachbar = analog[2];
    const std::pair<const char *, QList<double>> arten[] = {
        {"HarmonieAnalog", {-nachbar, 0, nachbar}},
        {"HarmonieKomplementaer", gleichmaessig(2)},
        {"HarmonieGeteilt", {0, 180 - nachbar, 180 + nachbar}},
        {"HarmonieTriade", gleichmaessig(3)},
        {"HarmonieQuadrat", gleichmaessig(4)},
    };
    QCOMPARE(harmonien().size(), std::size(arten));
    for (std::size_t i = 0; i < harmonien().size(); ++i) {
        QCOMPARE(QLatin1String(harmonien()[i].name), QLatin1String(arten[i].first));
        QTest::newRow(arten[i].first)
            << QString::fromLatin1(arten[i].first) << tabelle(arten[i].first) << arten[i].second;
    }
}

void TestHarmonien::drehungenNachIhrerArt()
{
    QFETCH(QList<double>, drehungen);
    QFETCH(QList<double>, soll);
    QCOMPARE(drehungen, soll);
}

void TestHarmonien::harmonienVon1E6FB8_data()
{
    QTest::addColumn<QString>("reihe");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QList<int>>("drehungen");
    for (const Harmonie &h : harmonien()) {
        QList<int> drehungen;
        for (const double d : h.drehungen)
            drehungen << int(d);
        QTest::newRow(h.titel.toUtf8().constData())
            << QString::fromLatin1(h.name) << h.titel << drehungen;
    }
}

void TestHarmonien::harmonienVon1E6FB8()
{
    QFETCH(QString, reihe);
    QFETCH(QString, titel);
    QFETCH(QList<int>, drehungen);
    const Farbwert basis = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);
    const auto referenz = referenzHarmonien(QStringLiteral("#1E6FB8"));
    QCOMPARE(control<QLabel>(m_form.get(), reihe + QStringLiteral("Titel"))->text(), titel);
    const QList<Shape *> swatches = felder(reihe);
    QCOMPARE(swatches.size(), drehungen.size());
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        const Farbwert farbe = swatches[i]->fillColour();
        const QString text = farbText(farbe);
        if (drehungen[i] == 0) {
            QCOMPARE(farbe, basis);
        } else {
            QVERIFY2(referenz.contains(drehungen[i]), "the table has every turn used");
            const auto [colorjs, culori] = referenz.value(drehungen[i]);
            QVERIFY2(nahe(farbe, colorjs) && nahe(farbe, culori),
                     qPrintable(QStringLiteral("%1 at %2°: %3, the table %4 / %5")
                                    .arg(titel)
                                    .arg(drehungen[i])
                                    .arg(text, farbText(colorjs), farbText(culori))));
        }
        // What a screen reader says, and the tool tip.
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(swatches[i]);
        QCOMPARE(zugang->text(QAccessible::Name),
                 QStringLiteral("%1 %2, %3").arg(titel).arg(i + 1).arg(text));
        QCOMPARE(swatches[i]->toolTip(),
                 text + QLatin1Char('\n') + QString::fromStdString(oklchText(farbe)));
    }
}

void TestHarmonien::feldWaehlen_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("a click") << "click";
    QTest::newRow("Space") << "space";
    QTest::newRow("Return") << "return";
}

// The third swatch of the triad, reached by a click or by Tab and the arrow
// keys, becomes the base colour.
void TestHarmonien::feldWaehlen()
{
    QFETCH(QString, art);
    const QList<Shape *> triade = felder(QStringLiteral("HarmonieTriade"));
    const Farbwert ziel = triade[2]->fillColour();
    QVERIFY(ziel != m_form->Grundfarbe());
    control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"))->setValue(2);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    if (art == QLatin1String("click")) {
        QTest::mouseClick(triade[2], Qt::LeftButton);
    } else {
        // One Tab stop per row: from the last row's swatch Backtab reaches the triad's.
        felder(QStringLiteral("HarmonieQuadrat"))[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), triade[0]);
        QTest::keyClick(triade[0], Qt::Key_Right);
        QTest::keyClick(triade[1], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), triade[2]);
        QTest::keyClick(triade[2], art == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(m_form->Grundfarbe(), ziel);
    QCOMPARE(m_form->Mischfarbe(), ziel);
    QCOMPARE(kette.count(), 1);
    // The page now stands at the new colour: its triad starts there.
    QCOMPARE(felder(QStringLiteral("HarmonieTriade"))[0]->fillColour(), ziel);
    QCOMPARE(reglerstand(), positionen(ziel));
}

namespace {
// Whether a column of the strip's picture, inside its frame, is of one colour.
bool einfarbig(const QImage &bild, int x)
{
    const int rand = qRound(bild.devicePixelRatio());
    for (int y = rand + 1; y < bild.height() - rand; ++y) {
        if (bild.pixel(x, y) != bild.pixel(x, rand))
            return false;
    }
    return true;
}
} // namespace

// At #1E6FB8 the chroma strip is exact at its left end and hatched at its
// right, where 0.37 lies far outside sRGB; the lightness strip is exact at the
// base's lightness and hatched at black and white, which have no chroma. For a
// grey it runs exactly from black to white.
void TestHarmonien::streifenZeigenDieGamutgrenze()
{
    auto *chroma = control<GradientStrip>(m_form.get(), QStringLiteral("Streifen_C"));
    auto *helligkeit = control<GradientStrip>(m_form.get(), QStringLiteral("Streifen_L"));
    chroma->repaint();
    helligkeit->repaint();
    QImage c = chroma->image();
    QImage l = helligkeit->image();
    const int rand = qRound(c.devicePixelRatio());
    QVERIFY(einfarbig(c, rand));
    QVERIFY(!einfarbig(c, c.width() - rand - 1));
    QVERIFY(!einfarbig(l, rand));
    QVERIFY(einfarbig(l, rand + qRound(0.533 * (l.width() - 2 * rand - 1))));
    QVERIFY(!einfarbig(l, l.width() - rand - 1));
    // The frame, as a shape has it.
    QCOMPARE(QColor(c.pixel(0, 0)), QColor(Qt::black));

    m_form->ReglerSetzen(Farbwert::ausKanaelen(128, 128, 128));
    helligkeit->repaint();
    l = helligkeit->image();
    QVERIFY(einfarbig(l, rand) && einfarbig(l, l.width() - rand - 1));
    QCOMPARE(QColor(l.pixel(rand, rand)), QColor(Qt::black));
    QCOMPARE(QColor(l.pixel(l.width() - rand - 1, rand)), QColor(Qt::white));
}

// While another page shows, a new base colour leaves the page undrawn; it
// catches up as it shows.
void TestHarmonien::verborgeneSeiteZeichnetNicht()
{
    zeigeSeite("TabSheet3");
    QCoreApplication::processEvents();
    PaintZaehler gemalt;
    for (const char *name : {"Streifen_L", "Streifen_C", "Streifen_H"})
        control(m_form.get(), QLatin1String(name))->installEventFilter(&gemalt);
    const Shape *erstes = felder(QStringLiteral("HarmonieAnalog"))[1];
    const Farbwert neu = Farbwert::ausKanaelen(0x2E, 0x8B, 0x57);
    m_form->ReglerSetzen(neu);
    QCoreApplication::processEvents();
    QCOMPARE(gemalt.anzahl, 0);
    QVERIFY(erstes->fillColour() != neu);
    zeigeSeite("TabSheet6");
    QCOMPARE(erstes->fillColour(), neu);
    QCOMPARE(reglerstand(), positionen(neu));
    QTRY_VERIFY(gemalt.anzahl >= 3);
}

// The strips are drawn in device pixels: at scale 2 a picture made at scale 1
// and enlarged would consist of blocks of 2 x 2 of one colour.
void TestHarmonien::streifenInGeraetepunkten()
{
    const int faktor = qRound(m_form->devicePixelRatioF());
    if (faktor < 2)
        QSKIP("at scale 1 every picture is sharp; tst_harmonien_faktor2 checks scale 2");
    for (const char *name : {"Streifen_L", "Streifen_C", "Streifen_H"}) {
        auto *streifen = control<GradientStrip>(m_form.get(), QLatin1String(name));
        const QImage bild = streifen->grab().toImage();
        QCOMPARE(bild.size(), streifen->size() * faktor);
        int feiner = 0;
        for (int y = faktor; y + 2 * faktor <= bild.height(); y += faktor) {
            for (int x = faktor; x + 2 * faktor <= bild.width(); x += faktor) {
                const QRgb ecke = bild.pixel(x, y);
                for (int d = 1; d < faktor * faktor; ++d)
                    feiner += bild.pixel(x + d % faktor, y + d / faktor) != ecke ? 1 : 0;
            }
        }
        QVERIFY2(feiner > 0, name);
    }
}

QTEST_MAIN(TestHarmonien)
#include "tst_harmonien.moc"
