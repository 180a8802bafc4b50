#include "bildschirmabdeckung.h"
#include "bildschirmmuster.h"
#include "qtfarbe.h"
#include "testhilfen.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {
// The picture of a screen at a device pixel ratio, as a screen grab gives it.
QImage bildschirmbild(QScreen *bildschirm, qreal faktor)
{
    return musterBild(bildschirm->geometry().size(), faktor);
}

// The pattern's colour at the device pixel under a logical position.
Farbwert musterUnter(QPointF logisch, qreal faktor, QPoint versatz = {})
{
    const int x = int(std::floor(logisch.x() * faktor)) + versatz.x();
    const int y = int(std::floor(logisch.y() * faktor)) + versatz.y();
    return ausQColor(QColor(musterFarbe(x, y)));
}

// The colour the magnifier shows in one of its cells, counted from its centre.
Farbwert lupenZelle(Bildschirmabdeckung &abdeckung, QPoint zelle)
{
    constexpr int mitte = Bildschirmabdeckung::LupePixel / 2;
    const QPoint ecke = abdeckung.lupe().topLeft() + QPoint(2, 2) +
                        (QPoint(mitte, mitte) + zelle) * Bildschirmabdeckung::LupeFaktor;
    // Inside the cell, clear of the centre cell's outline.
    return ausQColor(abdeckung.grab().toImage().pixelColor(ecke + QPoint(4, 4)));
}
} // namespace

// Our own picker's cover of one screen, shown offscreen over a picture the test
// made: the magnifier and the value follow the pointer, a click takes exactly
// the pixel shown at any scale, Escape and a right click cancel.
class TestBildschirmAbdeckung : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_abdeckung.reset(); }

    void lupeZeigtDenPixelUnterDemZeiger_data();
    void lupeZeigtDenPixelUnterDemZeiger();
    void klickNimmtDenGezeigtenPixel_data();
    void klickNimmtDenGezeigtenPixel();
    void abbrechen_data();
    void abbrechen();
    void andereTastenLoesenNichtsAus();

private:
    Bildschirmabdeckung &zeigen(qreal faktor);

    std::unique_ptr<Bildschirmabdeckung> m_abdeckung;
};

Bildschirmabdeckung &TestBildschirmAbdeckung::zeigen(qreal faktor)
{
    QScreen *bildschirm = QGuiApplication::primaryScreen();
    m_abdeckung =
        std::make_unique<Bildschirmabdeckung>(bildschirm, bildschirmbild(bildschirm, faktor));
    m_abdeckung->show();
    if (!QTest::qWaitForWindowExposed(m_abdeckung.get()))
        qFatal("the cover was not shown");
    return *m_abdeckung;
}

// Scales of the picture against the screen, and points near its corners too,
// where the magnifier turns to stay on the screen.
static void punkteUndFaktoren()
{
    QTest::addColumn<qreal>("faktor");
    QTest::addColumn<QPointF>("punkt");

    const QSize groesse = QGuiApplication::primaryScreen()->geometry().size();
    const QPointF punkte[] = {QPointF(0, 0), QPointF(3, 5), QPointF(37.5, 22.25),
                              QPointF(groesse.width() - 1, groesse.height() - 1),
                              QPointF(groesse.width() - 20, 7)};
    for (const qreal faktor : {1.0, 1.25, 1.5, 2.0}) {
        for (const QPointF p : punkte)
            QTest::addRow("Faktor %g, (%g, %g)", faktor, p.x(), p.y()) << faktor << p;
    }
}

void TestBildschirmAbdeckung::lupeZeigtDenPixelUnterDemZeiger_data()
{
    punkteUndFaktoren();
}

void TestBildschirmAbdeckung::lupeZeigtDenPixelUnterDemZeiger()
{
    QFETCH(qreal, faktor);
    QFETCH(QPointF, punkt);
    Bildschirmabdeckung &abdeckung = zeigen(faktor);

    // Through the window as a pointer would come, then between whole pixels
    // as a scaled or fractional screen reports it.
    QTest::mouseMove(abdeckung.windowHandle(), punkt.toPoint());
    QMouseEvent bewegung(QEvent::MouseMove, punkt, abdeckung.mapToGlobal(punkt), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&abdeckung, &bewegung);

    QCOMPARE(abdeckung.accessibleDescription(), farbText(musterUnter(punkt, faktor)));
    QVERIFY(abdeckung.rect().contains(abdeckung.lupe()));
    QVERIFY(!abdeckung.lupe().contains(punkt.toPoint()));
    // The centre cell and its neighbours are the pixels around the one taken;
    // beyond the picture's edge the magnifier shows black.
    const QSize bild = bildschirmbild(QGuiApplication::primaryScreen(), faktor).size();
    for (const QPoint zelle : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(-1, -1)}) {
        const QPoint pixel(int(std::floor(punkt.x() * faktor)) + zelle.x(),
                           int(std::floor(punkt.y() * faktor)) + zelle.y());
        const bool draussen = !QRect(QPoint(), bild).contains(pixel);
        QCOMPARE(lupenZelle(abdeckung, zelle),
                 draussen ? Farben::Schwarz : musterUnter(punkt, faktor, zelle));
    }
}

void TestBildschirmAbdeckung::klickNimmtDenGezeigtenPixel_data()
{
    punkteUndFaktoren();
}

void TestBildschirmAbdeckung::klickNimmtDenGezeigtenPixel()
{
    QFETCH(qreal, faktor);
    QFETCH(QPointF, punkt);
    Bildschirmabdeckung &abdeckung = zeigen(faktor);
    QSignalSpy gewaehlt(&abdeckung, &Bildschirmabdeckung::gewaehlt);
    QSignalSpy abgebrochen(&abdeckung, &Bildschirmabdeckung::abgebrochen);

    const QPointF global = abdeckung.mapToGlobal(punkt);
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&abdeckung, &druck);
    // Nothing is taken while the button is down: the release decides.
    QCOMPARE(gewaehlt.count(), 0);
    QCOMPARE(abdeckung.accessibleDescription(), farbText(musterUnter(punkt, faktor)));
    QMouseEvent loslassen(QEvent::MouseButtonRelease, punkt, global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&abdeckung, &loslassen);

    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt.at(0).at(0).value<Farbwert>(), musterUnter(punkt, faktor));
    QCOMPARE(abgebrochen.count(), 0);
}

void TestBildschirmAbdeckung::abbrechen_data()
{
    QTest::addColumn<bool>("taste");
    QTest::newRow("Escape") << true;
    QTest::newRow("rechte Maustaste") << false;
}

void TestBildschirmAbdeckung::abbrechen()
{
    QFETCH(bool, taste);
    Bildschirmabdeckung &abdeckung = zeigen(1.5);
    QSignalSpy gewaehlt(&abdeckung, &Bildschirmabdeckung::gewaehlt);
    QSignalSpy abgebrochen(&abdeckung, &Bildschirmabdeckung::abgebrochen);

    QTest::mouseMove(abdeckung.windowHandle(), QPoint(50, 60));
    if (taste) {
        QTest::keyClick(&abdeckung, Qt::Key_Escape);
    } else {
        QTest::mousePress(abdeckung.windowHandle(), Qt::RightButton, {}, QPoint(50, 60));
        // The release decides, as for the left button.
        QCOMPARE(abgebrochen.count(), 0);
        QTest::mouseRelease(abdeckung.windowHandle(), Qt::RightButton, {}, QPoint(50, 60));
    }
    QCOMPARE(abgebrochen.count(), 1);
    QCOMPARE(gewaehlt.count(), 0);
}

// Other keys, and a release of another button than the one pressed, end nothing.
void TestBildschirmAbdeckung::andereTastenLoesenNichtsAus()
{
    Bildschirmabdeckung &abdeckung = zeigen(1.0);
    QSignalSpy gewaehlt(&abdeckung, &Bildschirmabdeckung::gewaehlt);
    QSignalSpy abgebrochen(&abdeckung, &Bildschirmabdeckung::abgebrochen);

    QTest::keyClick(&abdeckung, Qt::Key_Return);
    QTest::keyClick(&abdeckung, Qt::Key_A);
    const QPointF punkt(40, 40);
    const QPointF global = abdeckung.mapToGlobal(punkt);
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&abdeckung, &druck);
    QMouseEvent anderer(QEvent::MouseButtonRelease, punkt, global, Qt::RightButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&abdeckung, &anderer);
    QTest::mouseClick(abdeckung.windowHandle(), Qt::MiddleButton, {}, punkt.toPoint());

    QCOMPARE(gewaehlt.count(), 0);
    QCOMPARE(abgebrochen.count(), 0);
}

QTEST_MAIN(TestBildschirmAbdeckung)
#include "tst_bildschirmabdeckung.moc"
