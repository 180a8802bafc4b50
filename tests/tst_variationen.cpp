/*
 * Drives the form with simulated keys and clicks and checks two rows of swatches, one for the base
 * colour and one for its complement. init() sets the window up again before each run, data rows
 * included, so a test can count on one variation per side and three swatches per row. Most tests
 * set the base colour with ReglerSetzen(), then read back the swatches' adjustment (Tag) and fill,
 * the slider and the mixing colour. A change of the mixing colour or of the count refills the
 * rows, a change of the base colour alone does not, and several tests depend on that.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "helligkeit.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tag.h"
#include "tform1.h"
#include "variationen.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

class TestVariationen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first init(), so the application setup is done before
    // a form is created.
    void initTestCase() { anwendungEinrichten(); }
    void init();
    // Qt Test calls this after a failed check too, so the window is closed however the test ended.
    void cleanup() { m_form.schliessen(); }

    // The page and its rows
    void seiteUndStartzustand();
    void reihenFuellenDenRahmenInEinerZeile();
    // Qt Test pairs a function with its table by the _data suffix. Renaming one without the other
    // leaves QFETCH without data.
    void reihen_data();
    void reihen();
    void hinweiseDerFelder();

    // The count of variations
    void anzahlHaengtAnUndEntferntVorn();
    void getippteAnzahlWirdBegrenzt_data();
    void getippteAnzahlWirdBegrenzt();
    void returnOhneNeueAnzahlFuelltNichtNeu();

    // Refills on every change of the mixing colour
    void unveraenderteAnzahlErzeugtUndMaltNichts();

    // Clicks
    void klickInDerVariationsreihe_data();
    void klickInDerVariationsreihe();
    void klickInDerKomplementaerreihe_data();
    void klickInDerKomplementaerreihe();
    void klickOhneNeufuellungNimmtDieEigeneAnpassung();
    void nurDieLinkeTasteWaehlt();

private:
    QSpinBox *anzahl() const
    {
        return control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"));
    }
    QFrame *reihe(const char *name) const
    {
        return control<QFrame>(m_form.get(), QLatin1String(name));
    }
    QSlider *helligkeit() const
    {
        return control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    }
    // The swatches of a row in the order of its child list.
    QList<Shape *> felder(const char *name) const
    {
        // Leaves out deeper descendants. The tests use the list index as the position from left to
        // right, which reihenFuellenDenRahmenInEinerZeile() confirms by geometry.
        return reihe(name)->findChildren<Shape *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Types the count as a user does and confirms it.
    void tippeAnzahl(const QString &text)
    {
        // Selecting the whole text first makes the typed characters replace the old number instead
        // of joining it.
        QTest::keyClick(anzahl(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(anzahl(), text);
        QTest::keyClick(anzahl(), Qt::Key_Return);
    }
    // The colour the user sees in the middle of a swatch.
    Farbwert gezeigt(const char *name, Shape *feld) const
    {
        // Grabs the row, not the swatch, because the swatch's geometry is given in the row's
        // coordinates. The result is the painted pixel, so it can differ from fillColour() when a
        // repaint is missing.
        const QImage bild = reihe(name)->grab().toImage();
        return ausQColor(bild.pixelColor(feld->geometry().center()));
    }

    Fenster m_form;
};

// Every function starts on the page of the variations.
void TestVariationen::init()
{
    m_form.anlegen();
    m_form.zeigeSeite(QStringLiteral("TabSheet4"));
    // When this check fails, Qt Test skips the test function itself but still calls cleanup().
    QVERIFY(m_form.zeigen());
}

void TestVariationen::seiteUndStartzustand()
{
    // Captions and hints are in tst_tform1's table of the window's texts.
    // The caption keeps its place and is as wide as its text, short of the count.
    auto *label1 = control<QLabel>(m_form.get(), QStringLiteral("Label1"));
    QCOMPARE(label1->pos(), Entwurf::Anzahlbeschriftung.topLeft());
    // The width depends on the font, so only bounds are checked: at least the designed width, at
    // least the text, and an end left of the count field.
    QVERIFY(label1->width() >= Entwurf::Anzahlbeschriftung.width());
    QVERIFY(label1->width() >= label1->fontMetrics().horizontalAdvance(label1->text()));
    QVERIFY(label1->geometry().right() < Entwurf::Anzahl.x());

    QVERIFY(anzahl());
    QCOMPARE(anzahl()->geometry(), Entwurf::Anzahl);
    QCOMPARE(anzahl()->minimum(), 0);
    QCOMPARE(anzahl()->maximum(), 3);
    QCOMPARE(anzahl()->value(), 1);

    // The random start colour filled both rows with three swatches.
    const Farbwert basis = m_form->Grundfarbe();
    // A count of n gives 2 * n + 1 swatches, so the start value 1 gives three. The middle one,
    // index n, has adjustment 0 and shows the row's own colour.
    const QList<Shape *> oben = felder("Variationen");
    const QList<Shape *> unten = felder("Komplementaer");
    QCOMPARE(oben.size(), 3);
    QCOMPARE(unten.size(), 3);
    QCOMPARE(oben[1]->fillColour(), basis);
    QCOMPARE(unten[1]->fillColour(), Komplementaerfarbe(basis));
}

void TestVariationen::reihenFuellenDenRahmenInEinerZeile()
{
    QFrame *oben = reihe("Variationen");
    QFrame *unten = reihe("Komplementaer");
    // Anchored right, so on a page wider than designed it reaches the edge still.
    const int mehr = oben->parentWidget()->width() - Entwurf::Seite.width();
    QCOMPARE(oben->geometry(), Entwurf::Variationsreihe.adjusted(0, 0, mehr, 0));
    // QRect::bottom() is the last row of pixels inside the rectangle, so + 1 puts the lower row
    // directly below with no gap or overlap.
    QCOMPARE(unten->geometry().topLeft(),
             QPoint(Entwurf::Variationsreihe.x(), oben->geometry().bottom() + 1));
    QCOMPARE(unten->size(), oben->size());

    // Both rows widen with the page.
    const int breite = oben->width();
    m_form->resize(m_form->width() + 60, m_form->height());
    // The new size may reach the row only after events are processed, so this comparison retries.
    // Once it holds, the lower row can be compared directly.
    QTRY_COMPARE(oben->width(), breite + 60);
    QCOMPARE(unten->width(), breite + 60);
    QCOMPARE(oben->pos(), Entwurf::Variationsreihe.topLeft());

    tippeAnzahl(QStringLiteral("3"));
    for (const char *name : {"Variationen", "Komplementaer"}) {
        const QList<Shape *> liste = felder(name);
        QCOMPARE(liste.size(), 7);
        // A two-pixel bevel, then 5 pixels to the swatches, no gaps between them.
        const QRect innen = reihe(name)->rect().adjusted(7, 7, -7, -7);
        // x carries the expected left edge along: each swatch has to begin where the one before it
        // ended, which rules out gaps and overlaps.
        int x = innen.left();
        for (Shape *feld : liste) {
            QCOMPARE(feld->y(), innen.top());
            QCOMPARE(feld->height(), innen.height());
            QCOMPARE(feld->x(), x);
            // The inner width need not divide by 7. At 100 pixels the quotient is 14 with 2 left
            // over, so a swatch may be a pixel wider than the quotient.
            QVERIFY(qAbs(feld->width() - innen.width() / 7) <= 1);
            x += feld->width();
        }
        // The leftover pixels have to be used up as well: the sum of the widths ends exactly at
        // the inner edge.
        QCOMPARE(x, innen.right() + 1);
    }

    // No outline: the corner of a swatch shows its fill.
    Shape *links = felder("Variationen").first();
    const QImage bild = oben->grab().toImage();
    QCOMPARE(ausQColor(bild.pixelColor(links->geometry().topLeft())), links->fillColour());
    QCOMPARE(ausQColor(bild.pixelColor(links->geometry().bottomRight())), links->fillColour());
}

void TestVariationen::reihen_data()
{
    QTest::addColumn<Farbwert>("basis");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("anpassungOben");
    QTest::addColumn<QList<Farbwert>>("fuellungOben");
    QTest::addColumn<QList<int>>("anpassungUnten");
    QTest::addColumn<QList<Farbwert>>("fuellungUnten");

    // The range runs from minus the distance to black to the distance to white, both rounded: -229
    // to 263 for (200,100,50). Each side is split into n + 1 parts. The expected numbers fit
    // halves rounded to even: 229 / 2 = 114.5 gives 114 and 263 / 2 = 131.5 gives 132. The fill
    // moves by the same share, so -114 of 229 turns 200 into 100.
    const Farbwert braun = Farbwert::ausKanaelen(200, 100, 50);
    QTest::newRow("(200,100,50) one each side")
        << braun << 1 << QList<int>{-114, 0, 132}
        << QList<Farbwert>{Farbwert::ausKanaelen(100, 50, 25), braun,
                           Farbwert::ausKanaelen(228, 178, 153)}
        << QList<int>{-132, 0, 114}
        << QList<Farbwert>{Farbwert::ausKanaelen(27, 77, 102), Farbwert::ausKanaelen(55, 155, 205),
                           Farbwert::ausKanaelen(155, 205, 230)};
    // The steps are quarters of the range: 229 * 3 / 4 = 171.75 gives -172 and 263 / 4 = 65.75
    // gives 66. The lower row holds the upper adjustments in reverse order with the sign turned,
    // so 197 at the upper right is -197 at the lower left.
    QTest::newRow("(200,100,50) three each side")
        << braun << 3 << QList<int>{-172, -114, -57, 0, 66, 132, 197}
        << QList<Farbwert>{Farbwert::ausKanaelen(50, 25, 12),
                           Farbwert::ausKanaelen(100, 50, 25),
                           Farbwert::ausKanaelen(150, 75, 38),
                           braun,
                           Farbwert::ausKanaelen(214, 139, 101),
                           Farbwert::ausKanaelen(228, 178, 153),
                           Farbwert::ausKanaelen(241, 216, 204)}
        << QList<int>{-197, -132, -66, 0, 57, 114, 172}
        << QList<Farbwert>{
               Farbwert::ausKanaelen(14, 39, 51),    Farbwert::ausKanaelen(27, 77, 102),
               Farbwert::ausKanaelen(41, 116, 154),  Farbwert::ausKanaelen(55, 155, 205),
               Farbwert::ausKanaelen(105, 180, 217), Farbwert::ausKanaelen(155, 205, 230),
               Farbwert::ausKanaelen(205, 230, 243)};
    // With no variations, only the middle swatch of each row is left.
    QTest::newRow("(200,100,50) none")
        << braun << 0 << QList<int>{0} << QList<Farbwert>{braun} << QList<int>{0}
        << QList<Farbwert>{Farbwert::ausKanaelen(55, 155, 205)};
    // The distance to black is 2 after rounding, so the adjustment is -1 and half of 1 rounds to
    // 0. In the lower row 254.5 rounds to 254, not 255, so the fills of the two rows are not exact
    // complements of each other here.
    QTest::newRow("(1,1,1) rounds its darker swatch to black")
        << Farbwert::ausKanaelen(1, 1, 1) << 1 << QList<int>{-1, 0, 220}
        << QList<Farbwert>{Farben::Schwarz, Farbwert::ausKanaelen(1, 1, 1),
                           Farbwert::ausKanaelen(128, 128, 128)}
        << QList<int>{-220, 0, 1}
        << QList<Farbwert>{Farbwert::ausKanaelen(127, 127, 127),
                           Farbwert::ausKanaelen(254, 254, 254),
                           Farbwert::ausKanaelen(254, 254, 254)};
    // Black has no room to darken and white none to lighten, so two neighbouring swatches share
    // adjustment 0 and the same fill. The other side is half of 442, and 127.5 rounds to 128 in
    // both rows.
    QTest::newRow("black and white stay at their ends")
        << Farben::Schwarz << 1 << QList<int>{0, 0, 221}
        << QList<Farbwert>{Farben::Schwarz, Farben::Schwarz, Farbwert::ausKanaelen(128, 128, 128)}
        << QList<int>{-221, 0, 0}
        << QList<Farbwert>{Farbwert::ausKanaelen(128, 128, 128), Farben::Weiss, Farben::Weiss};
}

void TestVariationen::reihen()
{
    QFETCH(Farbwert, basis);
    QFETCH(int, n);
    QFETCH(QList<int>, anpassungOben);
    QFETCH(QList<Farbwert>, fuellungOben);
    QFETCH(QList<int>, anpassungUnten);
    QFETCH(QList<Farbwert>, fuellungUnten);

    // For n = 1 the typed count equals the start value and causes no refill. The colour set below
    // then fills the rows.
    tippeAnzahl(QString::number(n));
    QCOMPARE(anzahl()->value(), n);
    m_form->ReglerSetzen(basis);

    // The lists are held by reference. They refer to the fetched locals, which outlive the loop.
    struct Erwartet
    {
        const char *name;
        Farbwert reihenfarbe;
        const QList<int> &anpassung;
        const QList<Farbwert> &fuellung;
    };
    for (const Erwartet &e :
         {Erwartet{"Variationen", basis, anpassungOben, fuellungOben},
          Erwartet{"Komplementaer", Komplementaerfarbe(basis), anpassungUnten, fuellungUnten}}) {
        const QList<Shape *> liste = felder(e.name);
        QCOMPARE(liste.size(), 2 * n + 1);
        for (int j = 0; j < liste.size(); ++j) {
            QCOMPARE(Tag(liste[j]), e.anpassung[j]);
            // colour() is the unadjusted colour of the row and is the same in all its swatches.
            // fillColour() is that colour after the swatch's own adjustment.
            QCOMPARE(liste[j]->colour(), e.reihenfarbe);
            QCOMPARE(liste[j]->fillColour(), e.fuellung[j]);
            QCOMPARE(gezeigt(e.name, liste[j]), e.fuellung[j]);
        }
    }
}

void TestVariationen::hinweiseDerFelder()
{
    // Going from three to seven swatches covers those added later as well as those present at the
    // start.
    tippeAnzahl(QStringLiteral("3"));
    for (const char *name : {"Variationen", "Komplementaer"}) {
        for (Shape *feld : felder(name))
            QCOMPARE(feld->toolTip(), reihe(name)->toolTip());
    }
}

void TestVariationen::anzahlHaengtAnUndEntferntVorn()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(200, 100, 50));
    // Off zero, the base and mixing colours differ, so a refill that reset the slider or mixed up
    // the two colours would be noticed below.
    helligkeit()->setValue(-40);
    const Farbwert basis = m_form->Grundfarbe();
    const Farbwert misch = m_form->Mischfarbe();

    // QPointer becomes null when its object is deleted, so the checks can tell a freed swatch from
    // a reused one without touching freed memory.
    QList<QPointer<Shape>> alt;
    for (Shape *feld : felder("Variationen"))
        alt << feld;

    tippeAnzahl(QStringLiteral("3"));
    QList<Shape *> neu = felder("Variationen");
    QCOMPARE(neu.size(), 7);
    // Growing keeps the three existing swatches at the front and adds four behind them. The first
    // one moves from adjustment -114 to -172.
    for (int j = 0; j < 3; ++j)
        QCOMPARE(neu[j], alt[j].data());
    for (int j = 3; j < 7; ++j)
        QVERIFY(!alt.contains(neu[j]));
    // The old swatches were recoloured for their new places too.
    QCOMPARE(Tag(neu[0]), -172);
    QCOMPARE(Tag(neu[1]), -114);
    QCOMPARE(Tag(neu[2]), -57);
    QCOMPARE(felder("Komplementaer").size(), 7);
    QCOMPARE(m_form->Grundfarbe(), basis);
    QCOMPARE(helligkeit()->value(), -40);
    QCOMPARE(m_form->Mischfarbe(), misch);

    QList<QPointer<Shape>> sieben;
    for (Shape *feld : neu)
        sieben << feld;
    tippeAnzahl(QStringLiteral("0"));
    for (int j = 0; j < 6; ++j)
        QVERIFY2(sieben[j].isNull(), "the first six are freed");
    // The survivor is the former rightmost swatch. It becomes the middle one, so its adjustment
    // has to fall from 197 to 0.
    QCOMPARE(felder("Variationen"), QList<Shape *>{sieben[6].data()});
    QCOMPARE(Tag(sieben[6]), 0);
    QCOMPARE(sieben[6]->fillColour(), basis);
    QCOMPARE(felder("Komplementaer").size(), 1);
    QCOMPARE(felder("Komplementaer").first()->fillColour(), Komplementaerfarbe(basis));
    QCOMPARE(m_form->Grundfarbe(), basis);
    QCOMPARE(helligkeit()->value(), -40);
    QCOMPARE(m_form->Mischfarbe(), misch);
}

void TestVariationen::getippteAnzahlWirdBegrenzt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    QTest::newRow("above the range") << "7" << 3;
    // This number does not fit into a 32-bit int. It still has to end at 3 and must not be taken
    // for text without a number, which would leave 1.
    QTest::newRow("far above the range") << "99999999999" << 3;
    QTest::newRow("below the range") << "-1" << 0;
    // Relies on the start value 1 that init() provides for each data row.
    QTest::newRow("no number keeps the value") << "x" << 1;
}

void TestVariationen::getippteAnzahlWirdBegrenzt()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    tippeAnzahl(text);
    QCOMPARE(anzahl()->value(), wert);
    QCOMPARE(felder("Variationen").size(), 2 * wert + 1);
    QCOMPARE(felder("Komplementaer").size(), 2 * wert + 1);
}

void TestVariationen::returnOhneNeueAnzahlFuelltNichtNeu()
{
    const Farbwert braun = Farbwert::ausKanaelen(200, 100, 50);
    m_form->ReglerSetzen(braun);
    // Darkening by 114 of 229 gives (100,50,25). Setting that as the base puts the slider back to
    // 0 and leaves the mixing colour as it was.
    helligkeit()->setValue(-114);
    // The base colour becomes the mixing colour, whose fill does not change:
    // the rows keep showing the previous base colour.
    m_form->ReglerSetzen(m_form->Mischfarbe());
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(100, 50, 25));
    QCOMPARE(felder("Variationen")[1]->fillColour(), braun);

    // The rows are stale at this point, so a refill by either key would show up as (100,50,25) in
    // the middle swatch.
    QTest::keyClick(anzahl(), Qt::Key_Return);
    QTest::keyClick(anzahl(), Qt::Key_Enter);
    QCOMPARE(felder("Variationen")[1]->fillColour(), braun);
    QCOMPARE(gezeigt("Variationen", felder("Variationen")[1]), braun);

    // A new count does refill from the current base colour.
    QTest::keyClick(anzahl(), Qt::Key_Up);
    QCOMPARE(anzahl()->value(), 2);
    // Two variations per side make five swatches, so the middle has moved from index 1 to index 2.
    QCOMPARE(felder("Variationen")[2]->fillColour(), Farbwert::ausKanaelen(100, 50, 25));
}

void TestVariationen::unveraenderteAnzahlErzeugtUndMaltNichts()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(200, 100, 50));
    QList<QPointer<Shape>> vorher;
    PaintZaehler zaehler;
    for (const char *name : {"Variationen", "Komplementaer"}) {
        for (Shape *feld : felder(name)) {
            vorher << feld;
            feld->installEventFilter(&zaehler);
        }
    }
    // Delivers paint events still pending from the setup before the counter is reset, so they are
    // not counted against the slider steps.
    QCoreApplication::processEvents();
    zaehler.anzahl = 0;

    // Each step of the brightness slider changes the mixing colour and refills
    // the rows from the same base colour.
    QSignalSpy verarbeitet(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    QTest::keyClick(helligkeit(), Qt::Key_Right);
    QTest::keyClick(helligkeit(), Qt::Key_Right);
    QCOMPARE(verarbeitet.count(), 2);
    // Repaints are delivered later as events, so without this call the count would be 0 even if
    // the refill had requested some.
    QCoreApplication::processEvents();
    QCOMPARE(zaehler.anzahl, 0);

    // A new base colour repaints them, through the same swatches.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(10, 20, 30));
    QTRY_VERIFY(zaehler.anzahl > 0);
    // Joined in the same order as vorher was collected, upper row first, so equal indices mean the
    // same swatch.
    QList<Shape *> nachher = felder("Variationen") + felder("Komplementaer");
    QCOMPARE(nachher.size(), vorher.size());
    for (int j = 0; j < nachher.size(); ++j)
        QCOMPARE(nachher[j], vorher[j].data());
}

void TestVariationen::klickInDerVariationsreihe_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("darkest") << 0;
    QTest::newRow("darker") << 1;
    QTest::newRow("dark") << 2;
    QTest::newRow("middle") << 3;
    QTest::newRow("light") << 4;
    QTest::newRow("lighter") << 5;
    QTest::newRow("lightest") << 6;
}

void TestVariationen::klickInDerVariationsreihe()
{
    QFETCH(int, position);
    tippeAnzahl(QStringLiteral("3"));
    const Farbwert braun = Farbwert::ausKanaelen(200, 100, 50);
    m_form->ReglerSetzen(braun);
    helligkeit()->setValue(-40);
    // Taking the mixing colour as the base leaves the rows on (200,100,50) and
    // the brightness slider at 0, so the click has something to change.
    m_form->ReglerSetzen(m_form->Mischfarbe());
    QVERIFY(m_form->Grundfarbe() != braun);
    QCOMPARE(helligkeit()->value(), 0);
    Shape *feld = felder("Variationen")[position];
    QCOMPARE(felder("Variationen")[3]->fillColour(), braun);
    // Read before the click, together with the painted colour, because the click refills the rows.
    const int anpassung = Tag(feld);
    const Farbwert gesehen = gezeigt("Variationen", feld);

    QTest::mouseClick(feld, Qt::LeftButton);
    // The swatch supplies the row colour (200,100,50) as the base and its Tag as the slider
    // position. The mixing colour then matches the pixel the user clicked on.
    QCOMPARE(m_form->Grundfarbe(), braun);
    QCOMPARE(helligkeit()->value(), anpassung);
    QCOMPARE(m_form->Mischfarbe(), gesehen);
    // The refill starts from the same base colour the row already showed, so the adjustment stays
    // the same.
    QCOMPARE(Tag(feld), anpassung);
}

void TestVariationen::klickInDerKomplementaerreihe_data()
{
    QTest::addColumn<Farbwert>("basis");
    QTest::addColumn<int>("position");
    QTest::addColumn<Farbwert>("neueBasis");
    QTest::addColumn<int>("neueAnpassung");
    QTest::addColumn<int>("regler");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<Farbwert>("mischfarbe");

    // The swatch holds -132 before the click. Taking its colour as the base refills the rows, and
    // the lower left then holds minus half of 229, which is -114. That new value is what reaches
    // the slider.
    QTest::newRow("left takes the old base's adjustment")
        << Farbwert::ausKanaelen(200, 100, 50) << 0 << Farbwert::ausKanaelen(55, 155, 205) << -114
        << -114 << -263 << 229 << Farbwert::ausKanaelen(31, 88, 116);
    QTest::newRow("middle gives the complement itself")
        << Farbwert::ausKanaelen(200, 100, 50) << 1 << Farbwert::ausKanaelen(55, 155, 205) << 0 << 0
        << -263 << 229 << Farbwert::ausKanaelen(55, 155, 205);
    // After the refill the right swatch holds 424 / 2 = 212, but (245,245,245) is only 17 away
    // from white. The slider stops at 17, which gives white, while the swatch keeps 212.
    QTest::newRow("right is clamped to the new range")
        << Farbwert::ausKanaelen(10, 10, 10) << 2 << Farbwert::ausKanaelen(245, 245, 245) << 212
        << 17 << -424 << 17 << Farben::Weiss;
}

void TestVariationen::klickInDerKomplementaerreihe()
{
    QFETCH(Farbwert, basis);
    QFETCH(int, position);
    QFETCH(Farbwert, neueBasis);
    QFETCH(int, neueAnpassung);
    QFETCH(int, regler);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(Farbwert, mischfarbe);

    m_form->ReglerSetzen(basis);
    QCOMPARE(helligkeit()->value(), 0);
    Shape *feld = felder("Komplementaer")[position];
    QTest::mouseClick(feld, Qt::LeftButton);

    QCOMPARE(m_form->Grundfarbe(), neueBasis);
    // The refill has to reuse the swatch that is handling the click, because its adjustment is
    // read after the rows change.
    QCOMPARE(felder("Komplementaer")[position], feld);
    QCOMPARE(Tag(feld), neueAnpassung);
    QCOMPARE(helligkeit()->value(), regler);
    QCOMPARE(helligkeit()->minimum(), minimum);
    QCOMPARE(helligkeit()->maximum(), maximum);
    QCOMPARE(m_form->Mischfarbe(), mischfarbe);
    QCOMPARE(m_form->findChild<QGroupBox *>(QStringLiteral("GB_Mischfarbe"))->title(),
             QStringLiteral(" Mischfarbe %1 ").arg(farbText(mischfarbe)));
    // The rows now show the new base colour and, below, the old one.
    QCOMPARE(felder("Variationen")[1]->fillColour(), neueBasis);
    QCOMPARE(gezeigt("Komplementaer", felder("Komplementaer")[1]), basis);
}

void TestVariationen::klickOhneNeufuellungNimmtDieEigeneAnpassung()
{
    // Grey (100,100,100) lightened by 95 is (155,155,155), its own complement.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(100, 100, 100));
    helligkeit()->setValue(95);
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(155, 155, 155));
    // The left swatch is half of the distance from (100,100,100) to white: 268 / 2 = 134.
    Shape *feld = felder("Komplementaer")[0];
    QCOMPARE(Tag(feld), -134);

    // Taking (155,155,155) as the base leaves the mixing colour as it is, so the
    // rows are not refilled before the adjustment is read: -134 of (155,155,155),
    // not the -86 that the left swatch holds for the old base colour.
    QTest::mouseClick(feld, Qt::LeftButton);
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(155, 155, 155));
    QCOMPARE(helligkeit()->value(), -134);
    // 134 is half of 268, the distance of (155,155,155) from black, and 77.5 rounds to 78.
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(78, 78, 78));
    // The new mixing colour refilled the rows afterwards.
    QCOMPARE(Tag(feld), -86);
}

void TestVariationen::nurDieLinkeTasteWaehlt()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(200, 100, 50));
    // A left click here would give the base (55,155,205) and the slider -114, as the table of
    // klickInDerKomplementaerreihe() shows, so both checks below would notice a reaction.
    Shape *feld = felder("Komplementaer")[0];
    QTest::mouseClick(feld, Qt::RightButton);
    QTest::mouseClick(feld, Qt::MiddleButton);
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(200, 100, 50));
    QCOMPARE(helligkeit()->value(), 0);
}

// The Q_OBJECT class is defined in a source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestVariationen)
#include "tst_variationen.moc"
