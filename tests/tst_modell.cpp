/*
 * Checks the cube view in the PaintBox named Modell, mostly against single pixels worked out
 * beforehand. A pixel test builds a Modellseite, calls zeigen to open the page at a set size, sets
 * a mixing colour through the form and reads the result from a grab. Positions come from
 * punktProjizieren or are written out as sums. The last test goes another way: it compares whole
 * pictures, on the screen and in a grab, with one that modellVonGrundAuf draws without any earlier
 * state.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "modellgeometrie.h"
#include "paintbox.h"
#include "qtfarbe.h"
#include "tform1.h"

#include <QPainter>
#include <QScreen>

namespace {
Farbwert farbeBei(const QImage &bild, int x, int y)
{
    return ausQColor(bild.pixelColor(x, y));
}

// The main window with the cube page shown and the view at a chosen size.
struct Modellseite
{
    // Only creates the form and looks up the box. If there is no such child, modell stays null and
    // zeigen returns false, so a test must check zeigen or the pointer before using the box.
    Modellseite()
    {
        form.anlegen();
        modell = form->findChild<PaintBox *>(QStringLiteral("Modell"));
    }

    Fenster form;
    PaintBox *modell = nullptr;

    // The fixed size holds the box at groesse, where it would otherwise fill its page, as aufbau
    // checks. Colours are set after this call, when the box is visible.
    bool zeigen(QSize groesse)
    {
        if (modell == nullptr)
            return false;
        form.zeigeSeite(QStringLiteral("TabSheet5"));
        modell->setFixedSize(groesse);
        return form.zeigen() && modell->isVisible();
    }

    // Grabbing makes the widget paint again into a pixmap, so this shows a fresh paint and not
    // what stands on the screen.
    QImage bild() const { return modell->grab().toImage(); }
};

// With gleich true it counts the pixels that have the colour, with false those that differ from
// it. The area must lie inside the picture, as nothing is clipped here.
int zaehle(const QImage &bild, const QRect &bereich, Farbwert farbe, bool gleich)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += (farbeBei(bild, x, y) == farbe) == gleich;
    return n;
}

// The cube view drawn from nothing, the plain way: the whole box filled, every
// line pixel set, the marker painted in between.
QImage modellVonGrundAuf(QSize groesse, Farbwert misch, Farbwert grund, Farbwert hintergrund)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(alsQColor(hintergrund));
    const ModellGeometrie g =
        modellGeometrieBerechnen(groesse.width(), groesse.height(), ModellRand);
    // Points outside the picture are dropped, because setPixel accepts only coordinates inside it.
    const auto setze = [&](int x, int y, Farbwert f) {
        if (bild.rect().contains(x, y))
            bild.setPixel(x, y, qRgb(f.rot(), f.gruen(), f.blau()));
    };
    const auto linien = modellLinien(misch, grund);
    // The order decides what covers what: the lines with an index below ModellLinienUnterMarker,
    // then the marker, then the remaining lines, which stay visible across it.
    for (int i = 0; i < ModellLinienUnterMarker; ++i)
        verlaufZiehen(g, linien[i].von, linien[i].bis, setze);
    {
        // The block ends the painter before setPixel writes to the picture again and before the
        // picture is returned. A 12 by 12 ellipse with a one pixel pen covers 13 pixels, from m.x
        // - 6 to m.x + 6.
        const ModellPunkt m = punktProjizieren(g, misch.rot(), misch.gruen(), misch.blau());
        QPainter stift(&bild);
        stift.setBrush(alsQColor(misch));
        stift.setPen(alsQColor(misch));
        stift.drawEllipse(QRect(m.x - 6, m.y - 6, 12, 12));
    }
    for (int i = ModellLinienUnterMarker; i < ModellLinienAnzahl; ++i)
        verlaufZiehen(g, linien[i].von, linien[i].bis, setze);
    return bild;
}

// Where two pictures of the same size first differ, or an empty text.
QString ersterUnterschied(const QImage &ist, const QImage &soll)
{
    // One common format makes the raw pixel values comparable, whatever format the grabs arrive
    // in.
    const QImage a = ist.convertToFormat(QImage::Format_RGB32);
    const QImage b = soll.convertToFormat(QImage::Format_RGB32);
    // Different sizes end the comparison here, since the loop below reads b at coordinates taken
    // from a.
    if (a.size() != b.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(farbText(ausQColor(a.pixelColor(x, y))),
                         farbText(ausQColor(b.pixelColor(x, y))));
    return {};
}

} // namespace

// At Entwurf::Seite the written figures share one layout: the black corner is at (20, 312), red
// runs 215 pixels to the right, blue 215 up, and green 76 steps along the diagonal, each one right
// and one up. Colours and positions are cut to whole numbers. Changing the margin or the page size
// therefore means working out these figures again.
class TestModell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void aufbau();
    void eckenImBild_data();
    void eckenImBild();
    void hoeherAlsBreitLaesstUntenHintergrund();
    void kleineFlaecheZeigtNurHintergrundUndMarker_data();
    void kleineFlaecheZeigtNurHintergrundUndMarker();
    void schwarzeMischfarbe();
    void kanteZeigtVerlauf();
    void markerVerdecktLinien();
    void vorderkantenLiegenUeberDemMarker();
    void sofortNeuGezeichnetNurWennSichtbar();
    void folgebildGleichtNeuemBild_data();
    void folgebildGleichtNeuemBild();
};

void TestModell::initTestCase()
{
    anwendungEinrichten();
}

void TestModell::aufbau()
{
    Modellseite f;
    QVERIFY(f.modell);
    QCOMPARE(f.modell->colour(), Farben::Silber);
    QCOMPARE(f.modell->parentWidget()->objectName(), QStringLiteral("TabSheet5"));
    // The name is given in lower case although the object is called Modell: the lookup must ignore
    // case.
    QCOMPARE(f.form->FindComponent(u"modell"), f.modell);
    QVERIFY(f.modell->toolTip().isEmpty());
    // It fills its page.
    f.form.zeigeSeite(QStringLiteral("TabSheet5"));
    QVERIFY(f.form.zeigen());
    QCOMPARE(f.modell->geometry(), f.modell->parentWidget()->rect());
}

// The corners are drawn where the geometry puts them (tst_kern holds its
// figures) and nowhere else.
void TestModell::eckenImBild_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QPoint>("ort");
    QTest::addColumn<Farbwert>("farbe");
    // Turns a corner colour into its pixel: channels of 0 or 255 put the point at one end or the
    // other of each direction of the cube.
    const auto ecke = [](QSize groesse, Farbwert farbe) {
        const ModellPunkt p = punktProjizieren(
            modellGeometrieBerechnen(groesse.width(), groesse.height(), ModellRand), farbe.rot(),
            farbe.gruen(), farbe.blau());
        return QPoint(p.x, p.y);
    };
    // Steps of one pixel away from a corner. They must land on background, which catches a line
    // drawn one pixel too long.
    const QPoint links(-1, 0);
    const QPoint unten(0, 1);
    const QPoint oben(0, -1);
    const struct
    {
        const char *name;
        Farbwert farbe;
    } ecken[] = {{"black", Farben::Schwarz},
                 {"red", Farben::Rot},
                 {"blue", Farben::Blau},
                 {"green", Farben::Limone},
                 {"magenta", Farbwert::ausKanaelen(255, 0, 255)},
                 {"white", Farben::Weiss}};
    const QSize a = Entwurf::Seite;
    for (const auto &e : ecken)
        QTest::newRow(e.name) << a << ecke(a, e.farbe) << e.farbe;
    QTest::newRow("left of the black corner")
        << a << ecke(a, Farben::Schwarz) + links << Farben::Silber;
    QTest::newRow("below the black corner")
        << a << ecke(a, Farben::Schwarz) + unten << Farben::Silber;
    QTest::newRow("above white") << a << ecke(a, Farben::Weiss) + oben << Farben::Silber;
    // At this size the front face spans x 20 to 235 and y 97 to 312, so silver here means that the
    // face is not filled.
    QTest::newRow("inside the front face") << a << QPoint(120, 200) << Farben::Silber;
    const QSize b(400, 300);
    QTest::newRow("wide: black") << b << ecke(b, Farben::Schwarz) << Farben::Schwarz;
    QTest::newRow("wide: white") << b << ecke(b, Farben::Weiss) << Farben::Weiss;
    QTest::newRow("wide: left of black") << b << ecke(b, Farben::Schwarz) + links << Farben::Silber;
    // One column more than the size before leaves 101 spare columns beside the square; half of
    // that is 50.5, so drawing and geometry must round alike.
    const QSize c(401, 300);
    QTest::newRow("odd: black stays left") << c << ecke(c, Farben::Schwarz) << Farben::Schwarz;
    QTest::newRow("odd: white") << c << ecke(c, Farben::Weiss) << Farben::Weiss;
}

void TestModell::eckenImBild()
{
    QFETCH(QSize, groesse);
    QFETCH(QPoint, ort);
    Modellseite f;
    QVERIFY(f.zeigen(groesse));
    // A mixing colour whose marker and lines keep away from the corners.
    f.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(150, 130, 110), 0);
    const QImage bild = f.bild();
    QCOMPARE(bild.size(), groesse);
    // QTEST compares with the row's "farbe" column itself, which is why that column is not fetched
    // above.
    QTEST(farbeBei(bild, ort.x(), ort.y()), "farbe");
    QCOMPARE(farbeBei(bild, 0, 0), Farben::Silber);
    QCOMPARE(farbeBei(bild, groesse.width() - 1, groesse.height() - 1), Farben::Silber);
}

void TestModell::hoeherAlsBreitLaesstUntenHintergrund()
{
    Modellseite f;
    QVERIFY(f.zeigen(QSize(300, 400)));
    f.form->FarbeMitAnpassungSetzen(Farben::Schwarz, 0); // the marker at the black corner
    const QImage bild = f.bild();
    QCOMPARE(farbeBei(bild, 20, 280), Farben::Schwarz);
    QCOMPARE(farbeBei(bild, 20 + 192 + 67, 280 - 192 - 67), Farben::Weiss);
    // Below the marker's lowest pixel there is only background.
    QCOMPARE(zaehle(bild, QRect(0, 287, 300, 113), Farben::Silber, false), 0);
    // The marker reaches from 280 down to 280 + 6 = 286. Rows 280 to 286 must hold some of it,
    // while the 113 rows from 287 to 399 hold none.
    QVERIFY(zaehle(bild, QRect(0, 280, 300, 7), Farben::Silber, false) > 0);
}

void TestModell::kleineFlaecheZeigtNurHintergrundUndMarker_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QPoint>("marker");
    QTest::newRow("41 wide") << QSize(41, 200) << QPoint(20, 21);
    // The cube is centred in the width: (200 - 41) / 2 = 79 after rounding down, plus the margin
    // of 20, gives 99.
    QTest::newRow("41 high") << QSize(200, 41) << QPoint(99, 21);
    // The side turns negative when the margins take more than the width. Red and blue then move
    // the marker left and down from (20, 10) instead of right and up.
    QTest::newRow("30 wide, negative side") << QSize(30, 200) << QPoint(20 - 4, 10 + 4);
}

void TestModell::kleineFlaecheZeigtNurHintergrundUndMarker()
{
    QFETCH(QSize, groesse);
    QFETCH(QPoint, marker);
    Modellseite f;
    QVERIFY(f.zeigen(groesse));
    const Farbwert misch = Farbwert::ausKanaelen(128, 40, 128);
    f.form->FarbeMitAnpassungSetzen(misch, 0);
    const QImage bild = f.bild();
    QCOMPARE(farbeBei(bild, marker.x(), marker.y()), misch);
    const QRect alles(QPoint(0, 0), groesse);
    const int markerPixel = zaehle(bild, alles, misch, true);
    // A full disc 13 pixels across has roughly 130 pixels, so this rules out a marker that is
    // missing or largely cut off.
    QVERIFY(markerPixel > 100);
    // The mixing colour is not silver, so equal counts mean that each pixel off the background
    // belongs to the marker and no line was drawn.
    QCOMPARE(zaehle(bild, alles, Farben::Silber, false), markerPixel);
}

void TestModell::schwarzeMischfarbe()
{
    Modellseite f;
    QVERIFY(f.zeigen(Entwurf::Seite));
    f.form->FarbeMitAnpassungSetzen(Farben::Schwarz, 0);
    const QImage bild = f.bild();
    // The marker covers the black corner out to 6 pixels; edge 1 goes on beyond it.
    QCOMPARE(farbeBei(bild, 20, 312), Farben::Schwarz);
    QCOMPARE(farbeBei(bild, 26, 312), Farben::Schwarz);
    // Seven steps along an edge of 215 give 255 * 7 / 215 = 8.3, cut to 8. The blue edge going up
    // has the same length and yields the same figure at 305.
    QCOMPARE(farbeBei(bild, 27, 312), Farbwert::ausKanaelen(8, 0, 0));
    QCOMPARE(farbeBei(bild, 20, 306), Farben::Schwarz);
    QCOMPARE(farbeBei(bild, 20, 305), Farbwert::ausKanaelen(0, 0, 8));
    // The marker spills outside the cube: left of and below the corner.
    QCOMPARE(farbeBei(bild, 14, 312), Farben::Schwarz);
    QCOMPARE(farbeBei(bild, 13, 312), Farben::Silber);
    QCOMPARE(farbeBei(bild, 20, 318), Farben::Schwarz);
    QCOMPARE(farbeBei(bild, 20, 319), Farben::Silber);
}

// Follows two edges pixel by pixel and checks the colour at each step in whole numbers. On edge 5,
// step 3 of 76 gives 255 * 3 / 76 = 10 and step 76 the full 255; on edge 9, step 107 of 215 gives
// 126.
void TestModell::kanteZeigtVerlauf()
{
    Modellseite f;
    QVERIFY(f.zeigen(Entwurf::Seite));
    // Keeps every construction line away from edges 5 and 9.
    f.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(200, 255, 100), 0);
    const QImage bild = f.bild();
    // Edge 5 recedes along the diagonal to the green corner, then nothing.
    // Line 16 leaves black over its first two steps.
    for (int k = 3; k <= 76; ++k)
        QCOMPARE(farbeBei(bild, 20 + k, 312 - k), Farbwert::ausKanaelen(0, 255 * k / 76, 0));
    // Step 77 would be at 20 + 77 and 312 - 77, one past the green corner at (96, 236).
    QCOMPARE(farbeBei(bild, 97, 235), Farben::Silber);
    // Edge 9 rises from black to blue.
    for (int k : {1, 43, 107, 214})
        QCOMPARE(farbeBei(bild, 20, 312 - k), Farbwert::ausKanaelen(0, 0, 255 * k / 215));
}

void TestModell::markerVerdecktLinien()
{
    Modellseite f;
    QVERIFY(f.zeigen(Entwurf::Seite));
    // Red 200 moves the marker 200 * 215 / 255 = 168 pixels right, blue 100 moves it 84 up, and
    // full green adds the whole depth of 76 in both directions.
    const Farbwert misch = Farbwert::ausKanaelen(200, 255, 100);
    f.form->FarbeMitAnpassungSetzen(misch, 0);
    const QImage bild = f.bild();
    // The marker sits where lines 15, 16 and 17 meet: x = 20 + 168 + 76, y = 312 - 84 - 76.
    const QPoint m(264, 152);
    QCOMPARE(farbeBei(bild, m.x(), m.y()), misch);
    // Line 15 rises to the marker; within its radius the marker hides it.
    QCOMPARE(farbeBei(bild, m.x(), m.y() + 6), misch);
    QCOMPARE(farbeBei(bild, m.x(), m.y() + 7), Farbwert::ausKanaelen(200, 255, 100 * 77 / 84));
    // A disc 13 pixels across: its widest row and its corners.
    QCOMPARE(farbeBei(bild, m.x() - 6, m.y()), misch);
    QCOMPARE(farbeBei(bild, m.x() + 6, m.y()), misch);
    // Five across and five up is 7.07 pixels from the middle, outside a disc that reaches about
    // 6.5. A square marker would fail here.
    QCOMPARE(farbeBei(bild, m.x() - 5, m.y() - 5), Farben::Silber);
    QCOMPARE(farbeBei(bild, m.x() + 5, m.y() - 5), Farben::Silber);
}

void TestModell::vorderkantenLiegenUeberDemMarker()
{
    Modellseite f;
    QVERIFY(f.zeigen(Entwurf::Seite));
    // Magenta is the upper right corner of the front face, at x = 20 + 215 = 235 and y = 312 - 215
    // = 97. The points below lie three pixels from it along each edge, well inside the marker.
    const Farbwert magenta = Farbwert::ausKanaelen(255, 0, 255);
    f.form->FarbeMitAnpassungSetzen(magenta, 0);
    const QImage bild = f.bild();
    // Edge 10 coming up, edge 3 from the left and edge 8 receding, all inside the marker.
    QCOMPARE(farbeBei(bild, 235, 100), Farbwert::ausKanaelen(255, 0, 255 * 212 / 215));
    // After 212 of 215 steps red is 251, which differs from the marker's 255 and so proves that
    // the edge is on top.
    QCOMPARE(farbeBei(bild, 232, 97), Farbwert::ausKanaelen(255 * 212 / 215, 0, 255));
    QCOMPARE(farbeBei(bild, 238, 94), Farbwert::ausKanaelen(255, 255 * 3 / 76, 255));
    // Edge 6 and line 17 lie beneath the marker, which hides them; between
    // the edges only the marker shows.
    QCOMPARE(farbeBei(bild, 232, 100), magenta);
    QCOMPARE(farbeBei(bild, 240, 97), magenta);
}

void TestModell::sofortNeuGezeichnetNurWennSichtbar()
{
    Modellseite f;
    QVERIFY(f.zeigen(Entwurf::Seite));
    PaintZaehler zaehler;
    // Installed once the page is visible, so that the count starts with the colour changes below.
    f.modell->installEventFilter(&zaehler);

    f.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(10, 20, 30), 0);
    // No events are processed between the call and this check, so the paint must happen inside
    // FarbeMitAnpassungSetzen and not wait in the queue.
    QCOMPARE(zaehler.anzahl, 1);
    f.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(10, 20, 30), 5);
    // Setting the same colour again still paints once.
    QCOMPARE(zaehler.anzahl, 2);

    f.form.zeigeSeite(QStringLiteral("TabSheet1"));
    // Works off what the page change left in the queue before the counter returns to zero.
    QCoreApplication::processEvents();
    zaehler.anzahl = 0;
    f.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(200, 20, 30), 0);
    QCOMPARE(zaehler.anzahl, 0);

    // Shown again, it is drawn with the colour of the moment.
    f.form.zeigeSeite(QStringLiteral("TabSheet5"));
    QTRY_VERIFY(zaehler.anzahl > 0);
    const QImage bild = f.bild();
    // The colour was set while the page was hidden; the marker must stand where (200, 20, 30)
    // projects, not where (10, 20, 30) did.
    const ModellPunkt m = punktProjizieren(
        modellGeometrieBerechnen(Entwurf::Seite.width(), Entwurf::Seite.height(), ModellRand), 200,
        20, 30);
    QCOMPARE(farbeBei(bild, m.x, m.y), Farbwert::ausKanaelen(200, 20, 30));
}

// Each paint starts from what the one before left behind. After a change the
// box must show, pixel for pixel, what a drawing from nothing shows: on the
// screen (read back without painting again) and in a fresh grab.
void TestModell::folgebildGleichtNeuemBild_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<Farbwert>("vorher");
    QTest::addColumn<Farbwert>("nachher");
    QTest::addColumn<Farbwert>("hintergrund");
    QTest::addColumn<QSize>("dazwischen"); // another window's cube view, painted between
    const QSize gross(1600, 1000);
    const Farbwert mitte = Farbwert::ausKanaelen(120, 90, 60);
    const Farbwert silber = Farben::Silber;
    // Each channel drops by one, so the old and the new marker lie only a few pixels apart and
    // overlap.
    QTest::newRow("brightness step")
        << gross << mitte << Farbwert::ausKanaelen(119, 89, 59) << silber << QSize();
    QTest::newRow("marker across the cube")
        << gross << Farbwert::ausKanaelen(250, 10, 240) << Farbwert::ausKanaelen(5, 250, 20)
        << silber << QSize();
    // The marker at the black corner spills out of the cube, onto background that must be restored
    // when it moves away.
    QTest::newRow("marker from outside the cube to inside")
        << gross << Farben::Schwarz << mitte << silber << QSize();
    QTest::newRow("marker from inside to outside the cube")
        << gross << mitte << Farben::Weiss << silber << QSize();
    QTest::newRow("new background") << gross << mitte << Farbwert::ausKanaelen(121, 90, 60)
                                    << Farbwert::ausKanaelen(30, 40, 50) << QSize();
    QTest::newRow("another window at another size between")
        << gross << mitte << Farbwert::ausKanaelen(60, 200, 30) << silber << QSize(700, 500);
    // Here the size alone cannot tell that another box was painted in between.
    QTest::newRow("another window at the same size between")
        << gross << mitte << Farbwert::ausKanaelen(60, 200, 30) << silber << gross;
    QTest::newRow("taller than wide, marker at the lower edge")
        << QSize(500, 900) << Farbwert::ausKanaelen(80, 0, 0) << Farbwert::ausKanaelen(200, 0, 0)
        << silber << QSize();
    // No lines are drawn at this width, which leaves only the marker to change.
    QTest::newRow("small area") << QSize(41, 200) << mitte << Farbwert::ausKanaelen(128, 40, 128)
                                << silber << QSize();
}

void TestModell::folgebildGleichtNeuemBild()
{
    QFETCH(QSize, groesse);
    QFETCH(Farbwert, vorher);
    QFETCH(Farbwert, nachher);
    QFETCH(Farbwert, hintergrund);
    QFETCH(QSize, dazwischen);
    Modellseite f;
    QVERIFY(f.zeigen(groesse));
    f.form->FarbeMitAnpassungSetzen(vorher, 0);
    // The second window lives only in this block: it is painted with its own colour and gone
    // before the first box gets its next one.
    if (dazwischen.isValid()) {
        Modellseite andere;
        QVERIFY(andere.zeigen(dazwischen));
        andere.form->FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(10, 250, 250), 0);
    }
    // Processing events lets the box paint the new background first, so the colour change
    // afterwards starts from that picture.
    if (hintergrund != f.modell->colour()) {
        f.modell->setColour(hintergrund);
        QCoreApplication::processEvents();
    }
    f.form->FarbeMitAnpassungSetzen(nachher, 0);
    // The expected picture is drawn with nachher, so the form must have taken over exactly this
    // colour.
    QCOMPARE(f.form->Mischfarbe(), nachher);

    const QImage soll = modellVonGrundAuf(groesse, nachher, f.form->Grundfarbe(), hintergrund);
    // grabWindow counts from the window's own corner, so the box's origin is mapped to the form
    // first.
    const QPoint ort = f.modell->mapTo(f.form.get(), QPoint(0, 0));
    const QImage angezeigt =
        f.form->screen()
            ->grabWindow(f.form->winId(), ort.x(), ort.y(), groesse.width(), groesse.height())
            .toImage();
    // The screen is compared before f.bild() is called, since the grab paints the box again. An
    // empty text means equal pictures; otherwise the failure names the first differing pixel,
    // counted row by row from the top.
    QCOMPARE(ersterUnterschied(angezeigt, soll), QString());
    QCOMPARE(ersterUnterschied(f.bild(), soll), QString());
}

QTEST_MAIN(TestModell)
#include "tst_modell.moc"
