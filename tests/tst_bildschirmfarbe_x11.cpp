/*
 * Checks the picker Bildschirmfarbwahl brings itself on X11, which covers each screen with a
 * window and takes the pixel under a click. main() starts Xvfb with two screens and a private bus
 * and sets the environment before the QApplication connects to either. A test shows a Muster
 * window of known pixels, starts a pick with waehlenBisAbgedeckt(), acts on the covers through Qt
 * or through the X server, and compares the signals. The covers are found among the application's
 * top-level windows by their object name. The last test adds a portal and expects no covers at
 * all.
 */
#include "bildschirmfarbe_hilfen.h"
#include "bildschirmfarbwahl.h"
#include "bildschirmmuster.h"
#include "qtfarbe.h"
#include "testhilfen.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// A window of known content at a known place, drawn pixel for pixel in
// device pixels whatever the scale.
class Muster : public QWidget
{
public:
    explicit Muster(QScreen *bildschirm)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        // The image fills the whole window, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setScreen(bildschirm);
        // Even logical positions land on whole device pixels at 1.5 and 2.
        setGeometry(QRect(bildschirm->geometry().topLeft() + QPoint(100, 120), QSize(200, 150)));
    }

    // The window's corner on its screen, in device pixels.
    QPoint geraeteEcke() const
    {
        // Taken relative to the screen, since the second screen need not start at 0,0. At a ratio
        // of 1.5 the offset (100, 120) becomes (150, 180).
        const QPoint ecke = geometry().topLeft() - screen()->geometry().topLeft();
        return QPoint(qRound(ecke.x() * devicePixelRatioF()),
                      qRound(ecke.y() * devicePixelRatioF()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(0, 0, musterBild(size(), devicePixelRatioF()));
    }
};

QList<QWidget *> abdeckungen()
{
    // Hidden covers count too, so an empty list means they are destroyed and not merely out of
    // sight.
    QList<QWidget *> gefunden;
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (QWidget *w : fenster) {
        if (w->objectName() == QLatin1String("BildschirmfarbeFlaeche"))
            gefunden << w;
    }
    return gefunden;
}

// Gives null while the screen has no visible cover, so callers have to check or wait first.
QWidget *abdeckungAuf(QScreen *bildschirm)
{
    const QList<QWidget *> alle = abdeckungen();
    for (QWidget *w : alle) {
        if (w->screen() == bildschirm && w->isVisible())
            return w;
    }
    return nullptr;
}

// The device pixel under a logical position on a screen, as the screen is drawn.
QPoint geraetePixel(QPoint logisch, qreal faktor)
{
    // Rounds down, because a position belongs to the pixel it falls in: 101 at a ratio of 1.5 is
    // 151.5 and means pixel 151.
    return QPoint(int(std::floor(logisch.x() * faktor)), int(std::floor(logisch.y() * faktor)));
}

int xdotool(const QStringList &argumente)
{
    // Blocks until xdotool has ended and gives its exit code, 0 for success. The events it causes
    // are handled only when the event loop runs again, so callers wait for the effect afterwards.
    return QProcess::execute(QStringLiteral("xdotool"), argumente);
}

enum class Weg
{
    // QtTest makes the events inside the process; XServer has xdotool move the real pointer and
    // press real keys, so the covers must also receive input from the server.
    QtTest,
    XServer
};
} // namespace

Q_DECLARE_METATYPE(Weg)

// Our own picker on a virtual X display of two screens, where no portal
// answers: the portal's name is nobody's on the test's private bus.
class TestBildschirmfarbeX11 : public QObject
{
    Q_OBJECT

public:
    TestBildschirmfarbeX11(const QString &anzeigeFehler, const QString &busAdresse)
        : m_anzeigeFehler(anzeigeFehler), m_busAdresse(busAdresse)
    {
    }

private slots:
    void init();
    void cleanup();

    void aufX11SofortVerfuegbar();
    void nimmtDenGezeigtenPixel_data();
    void nimmtDenGezeigtenPixel();
    void abbrechen_data();
    void abbrechen();
    void zweiteWahlStartetNichts();
    void zerstoertWaehrendDerWahl();
    void portalGehtVor();

private:
    // Starts a pick and waits until every screen is covered.
    void waehlenBisAbgedeckt(Bildschirmfarbwahl &farbe);

    QString m_anzeigeFehler;
    QString m_busAdresse;
    // Null in tests that need no pattern; waehlen() then gets no parent window.
    std::unique_ptr<Muster> m_muster;
};

void TestBildschirmfarbeX11::init()
{
    // main() falls back to offscreen when Xvfb did not start, so the platform name tells whether
    // there is a display.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP(qPrintable(m_anzeigeFehler));
    QVERIFY(abdeckungen().isEmpty());
}

void TestBildschirmfarbeX11::cleanup()
{
    m_muster.reset();
    // Covers may outlive the end of a pick until the event loop runs, so this waits; one left over
    // would spoil the counts of the next test.
    QTRY_VERIFY(abdeckungen().isEmpty());
}

// A check that fails in here leaves only this helper: the test is marked as failed, but the caller
// goes on.
void TestBildschirmfarbeX11::waehlenBisAbgedeckt(Bildschirmfarbwahl &farbe)
{
    farbe.waehlen(m_muster.get());
    QVERIFY(farbe.laeuft());
    // The covers do not come at once, since a pick tries the portal first. There has to be one for
    // each screen.
    QTRY_COMPARE(abdeckungen().size(), QGuiApplication::screens().size());
    for (QScreen *bildschirm : QGuiApplication::screens()) {
        QWidget *abdeckung = abdeckungAuf(bildschirm);
        QVERIFY(abdeckung);
        QVERIFY(QTest::qWaitForWindowExposed(abdeckung));
        // Cover and screen share their corner and size, so a position on the cover is the same
        // position on the screen. The pixel test relies on that.
        QCOMPARE(abdeckung->geometry(), bildschirm->geometry());
    }
}

void TestBildschirmfarbeX11::aufX11SofortVerfuegbar()
{
    Bildschirmfarbwahl farbe;
    farbe.erkennen();
    QCOMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::X11);
    QVERIFY(farbe.verfuegbar());
}

void TestBildschirmfarbeX11::nimmtDenGezeigtenPixel_data()
{
    QTest::addColumn<int>("bildschirm");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<Weg>("weg");

    // Both ends of the 200 by 150 window, and odd positions, which fall between device pixels at a
    // ratio of 1.5.
    const QPoint punkte[] = {QPoint(0, 0), QPoint(1, 1), QPoint(3, 5), QPoint(37, 22),
                             QPoint(199, 149)};
    for (int bildschirm : {0, 1}) {
        for (const QPoint p : punkte) {
            QTest::addRow("Bildschirm %d, (%d, %d)", bildschirm, p.x(), p.y())
                << bildschirm << p << Weg::QtTest;
        }
    }
    QTest::newRow("Zeiger und Taste über den X-Server") << 0 << QPoint(41, 17) << Weg::XServer;
}

void TestBildschirmfarbeX11::nimmtDenGezeigtenPixel()
{
    QFETCH(int, bildschirm);
    QFETCH(QPoint, punkt);
    QFETCH(Weg, weg);
    const QList<QScreen *> bildschirme = QGuiApplication::screens();
    if (bildschirm >= bildschirme.size())
        QSKIP("the display has only one screen");
    if (weg == Weg::XServer && QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    QScreen *ziel = bildschirme.at(bildschirm);

    m_muster = std::make_unique<Muster>(ziel);
    m_muster->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_muster.get()));
    // The screen shows the window before the picker takes its picture.
    const QPoint ecke = m_muster->geraeteEcke();
    // An exposed window need not be painted yet. Reading one pattern pixel back from the screen
    // proves that the picker's picture will contain it.
    QTRY_COMPARE(ziel->grabWindow(0).toImage().pixel(ecke + QPoint(5, 3)), musterFarbe(5, 3));

    const qreal faktor = ziel->devicePixelRatio();
    // From window to cover to device pixel and back into the pattern. Point (37, 22) at a ratio of
    // 1.5 is (137, 142) on the cover, so pixel (205, 213); less the corner (150, 180) that is (55,
    // 33) in the pattern.
    const QPoint aufAbdeckung = m_muster->geometry().topLeft() - ziel->geometry().topLeft() + punkt;
    const QPoint geraet = geraetePixel(aufAbdeckung, faktor);
    const QPoint imMuster = geraet - ecke;
    const Farbwert erwartet = ausQColor(QColor(musterFarbe(imMuster.x(), imMuster.y())));

    Bildschirmfarbwahl farbe;
    QSignalSpy gewaehlt(&farbe, &Bildschirmfarbwahl::gewaehlt);
    QSignalSpy abgebrochen(&farbe, &Bildschirmfarbwahl::abgebrochen);
    waehlenBisAbgedeckt(farbe);
    QWidget *abdeckung = abdeckungAuf(ziel);

    if (weg == Weg::QtTest) {
        // The magnifier's value is the one a click takes. Through the window:
        // the widget's own mouseMove() moves the real pointer, and with two X
        // screens at the same coordinates it lands on the first.
        QTest::mouseMove(abdeckung->windowHandle(), aufAbdeckung);
        QTRY_COMPARE(abdeckung->accessibleDescription(), farbText(erwartet));
        QTest::mouseClick(abdeckung->windowHandle(), Qt::LeftButton, {}, aufAbdeckung);
    } else {
        // The X server counts in device pixels, so this takes geraet where the Qt events above
        // take the logical position. The click below names no position, so the pointer has to have
        // arrived first.
        QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--screen"),
                          QString::number(bildschirm), QString::number(geraet.x()),
                          QString::number(geraet.y())}),
                 0);
        QTRY_COMPARE(abdeckung->accessibleDescription(), farbText(erwartet));
        QCOMPARE(xdotool({QStringLiteral("click"), QStringLiteral("1")}), 0);
    }

    // A click through the server arrives only with the event loop, so the signal is waited for in
    // both ways.
    QTRY_COMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt.at(0).at(0).value<Farbwert>(), erwartet);
    QCOMPARE(abgebrochen.count(), 0);
    QVERIFY(!farbe.laeuft());
    QTRY_VERIFY(abdeckungen().isEmpty());
}

// The column taste chooses between the Escape key and the right mouse button.
void TestBildschirmfarbeX11::abbrechen_data()
{
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<bool>("taste");

    QTest::newRow("Escape") << Weg::QtTest << true;
    QTest::newRow("rechte Maustaste") << Weg::QtTest << false;
    QTest::newRow("Escape über den X-Server") << Weg::XServer << true;
    QTest::newRow("rechte Maustaste über den X-Server") << Weg::XServer << false;
}

void TestBildschirmfarbeX11::abbrechen()
{
    QFETCH(Weg, weg);
    QFETCH(bool, taste);
    if (weg == Weg::XServer && QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");

    Bildschirmfarbwahl farbe;
    QSignalSpy gewaehlt(&farbe, &Bildschirmfarbwahl::gewaehlt);
    QSignalSpy abgebrochen(&farbe, &Bildschirmfarbwahl::abgebrochen);
    QSignalSpy fehlgeschlagen(&farbe, &Bildschirmfarbwahl::fehlgeschlagen);
    waehlenBisAbgedeckt(farbe);
    QWidget *abdeckung = abdeckungAuf(QGuiApplication::primaryScreen());

    // For the server, moving and clicking go in one xdotool call; button 3 is the right one in X.
    if (weg == Weg::QtTest && taste)
        QTest::keyClick(abdeckung, Qt::Key_Escape);
    else if (weg == Weg::QtTest)
        QTest::mouseClick(abdeckung, Qt::RightButton, {}, QPoint(50, 60));
    else if (taste)
        QCOMPARE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}), 0);
    else
        QCOMPARE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--screen"),
                          QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("60"),
                          QStringLiteral("click"), QStringLiteral("3")}),
                 0);

    QTRY_COMPARE(abgebrochen.count(), 1);
    QCOMPARE(gewaehlt.count(), 0);
    // A cancel by the user is not a failure, so the window has nothing to report.
    QCOMPARE(fehlgeschlagen.count(), 0);
    QVERIFY(!farbe.laeuft());
    QTRY_VERIFY(abdeckungen().isEmpty());
}

void TestBildschirmfarbeX11::zweiteWahlStartetNichts()
{
    Bildschirmfarbwahl farbe;
    QSignalSpy laeuft(&farbe, &Bildschirmfarbwahl::laeuftGeaendert);
    waehlenBisAbgedeckt(farbe);
    const QList<QWidget *> vorher = abdeckungen();
    farbe.waehlen(nullptr);
    // Compares the windows themselves and not just their number, so covers that were replaced by
    // new ones would show.
    QCOMPARE(abdeckungen(), vorher);
    QCOMPARE(laeuft.count(), 1);

    // Ending it from the program takes the covers away too.
    QSignalSpy abgebrochen(&farbe, &Bildschirmfarbwahl::abgebrochen);
    farbe.abbrechen();
    QCOMPARE(abgebrochen.count(), 1);
    QVERIFY(!farbe.laeuft());
    QTRY_VERIFY(abdeckungen().isEmpty());
}

void TestBildschirmfarbeX11::zerstoertWaehrendDerWahl()
{
    auto farbe = std::make_unique<Bildschirmfarbwahl>();
    waehlenBisAbgedeckt(*farbe);
    QWidget *abdeckung = abdeckungAuf(QGuiApplication::primaryScreen());
    QVERIFY(abdeckung->isVisible());
    farbe.reset();
    // Checked without waiting: the covers have to be gone when the destructor returns, because
    // nothing is left to remove them later. The pointer above must not be used after this.
    QVERIFY(abdeckungen().isEmpty());
}

void TestBildschirmfarbeX11::portalGehtVor()
{
    if (m_busAdresse.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // Lives in this test alone, as the others need a bus where no portal answers.
    FalschesPortal portal(m_busAdresse);
    portal.screenshot().ergebnis = FalschesPortal::mitFarbe(0.5, 0.0, 1.0);
    QVERIFY(portal.da());

    m_muster = std::make_unique<Muster>(QGuiApplication::primaryScreen());
    m_muster->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_muster.get()));

    Bildschirmfarbwahl farbe;
    QSignalSpy gewaehlt(&farbe, &Bildschirmfarbwahl::gewaehlt);
    // Not through waehlenBisAbgedeckt(), which would wait for covers that must not come.
    farbe.waehlen(m_muster.get());
    QVERIFY(gewaehlt.wait());
    QCOMPARE(gewaehlt.at(0).at(0).value<Farbwert>(), Farbwert::ausKanaelen(128, 0, 255));
    QCOMPARE(portal.screenshot().aufrufe.size(), 1);
    // On X11 the portal is told the parent window, as its id in hexadecimal without a prefix:
    // 20971523 would be x11:1400003.
    QCOMPARE(portal.screenshot().aufrufe.at(0).eltern,
             QStringLiteral("x11:") + QString::number(m_muster->winId(), 16));
    QVERIFY(abdeckungen().isEmpty());
}

int main(int argc, char *argv[])
{
    // The display and the bus have to be there before the application
    // connects to either; without Xvfb every test says so and skips.
    QTemporaryDir ordner;
    // Display and bus are declared before the application, so they are still there while it shuts
    // down.
    Hilfsprozess xvfb;
    // With -displayfd Xvfb looks for a free display number itself and writes it to the given
    // descriptor, here standard output, so runs side by side do not collide. The two -screen
    // options make two separate screens of different size.
    const QString anzeige =
        xvfb.starten(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-screen"),
                      QStringLiteral("1"), QStringLiteral("720x560x24")});
    if (anzeige.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", (u':' + anzeige).toLocal8Bit());
    }
    // Qt wants a private runtime folder; without a desktop session there is none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QDir(ordner.path()).mkdir("laufzeit")) {
        const QString laufzeit = ordner.path() + QStringLiteral("/laufzeit");
        // The runtime folder has to belong to its owner alone, so all rights for others are taken
        // away.
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", laufzeit.toLocal8Bit());
    }

    Hilfsprozess daemon;
    const QString adresse = privaterBus(daemon, ordner.path());
    // Without dbus-daemon the address names a socket that does not exist, so the picks find no
    // portal and do not reach the bus of a running desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            (adresse.isEmpty()
                 ? QStringLiteral("unix:path=") + ordner.path() + QStringLiteral("/kein-bus")
                 : adresse)
                .toLocal8Bit());

    QApplication app(argc, argv);
    TestBildschirmfarbeX11 test(xvfb.fehler(), adresse);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bildschirmfarbe_x11.moc"
