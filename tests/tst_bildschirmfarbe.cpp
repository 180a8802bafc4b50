/*
 * Checks how Bildschirmfarbwahl picks a screen colour through the desktop portal, from detecting
 * the portal to the one outcome signal of a pick. main() starts a private session bus and points
 * the environment at it before the QApplication exists. The test object then holds one
 * FalschesPortal, which init() resets and brings up and cleanup() takes away. A test sets how the
 * portal behaves, calls waehlen(), lets the event loop run and compares the signals with the calls
 * the portal recorded. Without a bus m_portal stays null and the tests that need it skip. The last
 * two tests go through TForm1.
 */
#include "bildschirmfarbe_hilfen.h"
#include "bildschirmfarbwahl.h"
#include "testhilfen.h"
#include "tform1.h"

#include <QApplication>
#include <QDBusPendingCallWatcher>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// The portal's side of picking, against a portal of our own on a private bus.
// Runs offscreen, where the component never falls back to its own picker.
class TestBildschirmfarbe : public QObject
{
    Q_OBJECT

public:
    // An empty busAdresse means there is no private bus; busFehler is then the text the skipped
    // tests show.
    TestBildschirmfarbe(const QString &busAdresse, const QString &busFehler)
        : m_busAdresse(busAdresse), m_busFehler(busFehler)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ohneX11UndOhnePortalNichtVerfuegbar();
    void erkennen_data();
    void erkennen();

    void farbeVomPortal_data();
    void farbeVomPortal();
    void antwortAufJedemPfad_data();
    void antwortAufJedemPfad();
    void andereAntworten_data();
    void andereAntworten();

    void zweiteWahlStartetNichts();
    void portalVerschwindetWaehrendDerWahl();
    void zerstoertWaehrendDerWahl();

    void ohnePortal_data();
    void ohnePortal();
    void portalFehltSpaeter();

    void fensterNimmtDieFarbe_data();
    void fensterNimmtDieFarbe();
    void knopfOhnePortalUndOhneX11();

private:
    // Waits until every message sent so far on the session bus has reached
    // the portal, by a round trip of its own behind them.
    void portalHoltAuf();

    QString m_busAdresse;
    QString m_busFehler;
    // Null for the whole run when there is no private bus, so a test has to check it before use.
    std::unique_ptr<FalschesPortal> m_portal;
};

// Lets the type stand in a test data column and be read back by QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ScreenshotAdapter::Verhalten)

enum class Portal
{
    Fehlt,
    // The portal is on the bus but was brought up with da(false); a pick must treat this just like
    // no portal.
    OhneScreenshot,
    Da
};
Q_DECLARE_METATYPE(Portal)

enum class Ausgang
{
    Gewaehlt,
    Abgebrochen,
    Fehlgeschlagen
};
Q_DECLARE_METATYPE(Ausgang)

namespace {
// Every signal of one pick, so a test can say that exactly one outcome came.
struct Beobachter
{
    // Has to be built before waehlen(): the first laeuftGeaendert comes while that call is still
    // running and would be missed afterwards.
    explicit Beobachter(Bildschirmfarbwahl &farbe)
        : gewaehlt(&farbe, &Bildschirmfarbwahl::gewaehlt),
          abgebrochen(&farbe, &Bildschirmfarbwahl::abgebrochen),
          fehlgeschlagen(&farbe, &Bildschirmfarbwahl::fehlgeschlagen),
          laeuft(&farbe, &Bildschirmfarbwahl::laeuftGeaendert)
    {
    }

    // Counts the three ways a pick can end and leaves laeuft out. One finished pick gives 1; a
    // cancelled pick followed by a successful one on the same object gives 2.
    int ausgaenge() const
    {
        return int(gewaehlt.count() + abgebrochen.count() + fehlgeschlagen.count());
    }

    QSignalSpy gewaehlt;
    QSignalSpy abgebrochen;
    QSignalSpy fehlgeschlagen;
    QSignalSpy laeuft;
};

// The component's messages, compared word for word. The first stands for a plain failure, the
// second for response 2, which leaves open whether the user cancelled.
const QString fehlerText = QStringLiteral("Farbwahl fehlgeschlagen");
const QString abgebrochenOderFehlerText =
    QStringLiteral("Farbwahl abgebrochen oder fehlgeschlagen");
} // namespace

void TestBildschirmfarbe::initTestCase()
{
    // Returning here is no failure: the tests that can do without a portal still run, the others
    // see the null pointer and skip.
    if (m_busAdresse.isEmpty())
        return;
    m_portal = std::make_unique<FalschesPortal>(m_busAdresse);
    QVERIFY(m_portal->verbunden());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

// Runs before each test and each data row. The reset matters because tests compare the number of
// recorded calls with fixed values and read the call at index 0, so nothing may be left over from
// the test before.
void TestBildschirmfarbe::init()
{
    if (!m_portal)
        return;
    m_portal->zuruecksetzen();
    QVERIFY(m_portal->da());
}

// Also runs after a failed test, so a portal left up halfway through does not reach the next one.
void TestBildschirmfarbe::cleanup()
{
    if (m_portal)
        m_portal->weg();
}

void TestBildschirmfarbe::portalHoltAuf()
{
    // GetId is answered by the bus itself and changes nothing, so the round trip also works while
    // the portal is silent or gone.
    QDBusMessage frage = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    // The portal's own connection asks after ours has: the bus keeps order
    // per connection, so our earlier calls to the portal were delivered first.
    QDBusPendingCallWatcher unsere(QDBusConnection::sessionBus().asyncCall(frage));
    // Attaching the spy after the call is in time, as the watcher reports through the event loop,
    // which first runs in wait(). A QVERIFY that fails here leaves only this helper: the test is
    // marked as failed, but its caller goes on.
    QSignalSpy fertig(&unsere, &QDBusPendingCallWatcher::finished);
    QVERIFY(fertig.wait());
    QDBusPendingCallWatcher seine(QDBusConnection(QStringLiteral("portal")).asyncCall(frage));
    QSignalSpy auchFertig(&seine, &QDBusPendingCallWatcher::finished);
    QVERIFY(auchFertig.wait());
}

void TestBildschirmfarbe::ohneX11UndOhnePortalNichtVerfuegbar()
{
    // main() does not choose the platform, so it has to come from the environment or the command
    // line. On another platform the expectations below would not hold.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    Bildschirmfarbwahl farbe;
    QCOMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Unbekannt);
    QSignalSpy geaendert(&farbe, &Bildschirmfarbwahl::verfuegbarkeitGeaendert);
    // On offscreen the verdict stands as soon as erkennen() returns, so nothing is waited for. It
    // is Keine whether or not init() has put a portal on the bus, and so the test needs no
    // m_portal.
    farbe.erkennen();
    QCOMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Keine);
    QVERIFY(!farbe.verfuegbar());
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(Bildschirmfarbwahl::fehltText(),
             QStringLiteral("Auf diesem Desktop fehlt der Farbwähler des Desktop-Portals"));
}

// The platform name is passed in, so one offscreen process can play them all. The column sofort
// says whether the verdict must stand when erkennen() returns: it does on xcb and on platforms
// without a picker, while the Wayland names first have to hear from the bus.
void TestBildschirmfarbe::erkennen_data()
{
    QTest::addColumn<QString>("plattform");
    QTest::addColumn<Portal>("portal");
    QTest::addColumn<bool>("sofort");
    QTest::addColumn<Bildschirmfarbwahl::Verfuegbarkeit>("erwartet");

    using V = Bildschirmfarbwahl::Verfuegbarkeit;
    QTest::newRow("X11 ohne Portal") << "xcb" << Portal::Fehlt << true << V::X11;
    QTest::newRow("X11 mit Portal") << "xcb" << Portal::Da << true << V::X11;
    QTest::newRow("Wayland mit Portal") << "wayland" << Portal::Da << false << V::Portal;
    QTest::newRow("Wayland-EGL mit Portal") << "wayland-egl" << Portal::Da << false << V::Portal;
    QTest::newRow("Wayland ohne Portal") << "wayland" << Portal::Fehlt << false << V::Keine;
    QTest::newRow("Wayland, Portal ohne Screenshot")
        << "wayland" << Portal::OhneScreenshot << false << V::Keine;
    QTest::newRow("offscreen mit Portal") << "offscreen" << Portal::Da << true << V::Keine;
    QTest::newRow("anderes System") << "windows" << Portal::Da << true << V::Keine;
}

void TestBildschirmfarbe::erkennen()
{
    QFETCH(QString, plattform);
    QFETCH(Portal, portal);
    QFETCH(bool, sofort);
    QFETCH(Bildschirmfarbwahl::Verfuegbarkeit, erwartet);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    // init() has already brought up a full portal, so it goes first and the row builds its own
    // state. For OhneScreenshot the comparison below is false, which makes the call da(false).
    m_portal->weg();
    if (portal != Portal::Fehlt)
        QVERIFY(m_portal->da(portal == Portal::Da));

    Bildschirmfarbwahl farbe;
    QSignalSpy geaendert(&farbe, &Bildschirmfarbwahl::verfuegbarkeitGeaendert);
    farbe.erkennen(plattform);
    if (sofort) {
        QCOMPARE(farbe.verfuegbarkeit(), erwartet);
    } else {
        // Never waits for the portal: the answer comes later.
        QCOMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Unbekannt);
        QTRY_COMPARE(farbe.verfuegbarkeit(), erwartet);
    }
    // One change from Unbekannt to the verdict, and Keine counts as a change too. A second signal
    // would mean the verdict had wavered on the way.
    QCOMPARE(geaendert.count(), 1);
    QCOMPARE(geaendert.at(0).at(0).value<Bildschirmfarbwahl::Verfuegbarkeit>(), erwartet);
    QCOMPARE(farbe.verfuegbar(), erwartet != Bildschirmfarbwahl::Verfuegbarkeit::Keine);
}

void TestBildschirmfarbe::farbeVomPortal_data()
{
    QTest::addColumn<double>("rot");
    QTest::addColumn<double>("gruen");
    QTest::addColumn<double>("blau");
    QTest::addColumn<Farbwert>("erwartet");

    // The portal gives channels from 0 to 1, the component wants 0 to 255: 0.5 * 255 = 127.5,
    // which rounds up to 128. Truncating would give 127.
    QTest::newRow("Halbe runden auf") << 0.5 << 0.5 << 0.5 << Farbwert::ausKanaelen(128, 128, 128);
    QTest::newRow("Grenzen") << 0.0 << 1.0 << 0.0 << Farbwert::ausKanaelen(0, 255, 0);
    // 0.2 * 255 = 51, 0.998 * 255 = 254.49 gives 254, and 0.001 * 255 = 0.255 gives 0.
    QTest::newRow("nächster Wert") << 0.2 << 0.998 << 0.001 << Farbwert::ausKanaelen(51, 254, 0);
    // Dividing by 255 here puts the scaled values at 127.49 and 127.51, on either side of the
    // rounding step, and the last one at 1.
    QTest::newRow("knapp unter und über der Hälfte")
        << 127.49 / 255 << 127.51 / 255 << 1.0 / 255 << Farbwert::ausKanaelen(127, 128, 1);
    // Values outside the range go to its nearer end, -0.25 to 0 and 1.5 to 255. Not-a-number has
    // no nearer end and has to come out as 0.
    QTest::newRow("außerhalb begrenzt")
        << -0.25 << 1.5 << std::nan("") << Farbwert::ausKanaelen(0, 255, 0);
}

void TestBildschirmfarbe::farbeVomPortal()
{
    QFETCH(double, rot);
    QFETCH(double, gruen);
    QFETCH(double, blau);
    QFETCH(Farbwert, erwartet);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().ergebnis = FalschesPortal::mitFarbe(rot, gruen, blau);

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    QWidget fenster;
    farbe.waehlen(&fenster);
    // The pick counts as running as soon as waehlen() returns, yet no outcome may come from inside
    // the call, so a caller can still connect or change its own state afterwards.
    QVERIFY(farbe.laeuft());
    QCOMPARE(signale.ausgaenge(), 0);

    QVERIFY(signale.gewaehlt.wait());
    QCOMPARE(signale.gewaehlt.at(0).at(0).value<Farbwert>(), erwartet);
    QCOMPARE(signale.ausgaenge(), 1);
    QVERIFY(!farbe.laeuft());
    // Exactly one start and one end, in that order; the window relies on this pair to know when a
    // pick is over.
    QCOMPARE(signale.laeuft.count(), 2);
    QCOMPARE(signale.laeuft.at(0).at(0).toBool(), true);
    QCOMPARE(signale.laeuft.at(1).at(0).toBool(), false);

    // What the portal was asked: no parent window outside X11, and a token
    // fit to end an object path.
    QCOMPARE(m_portal->screenshot().aufrufe.size(), 1);
    const ScreenshotAdapter::Aufruf aufruf = m_portal->screenshot().aufrufe.at(0);
    QCOMPARE(aufruf.eltern, QString());
    const QString token = aufruf.optionen.value(QStringLiteral("handle_token")).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(token).hasMatch());
    // The request path follows from the caller's unique bus name and the token. Because both are
    // known before the call, the component can listen there before the portal has replied.
    QCOMPARE(aufruf.pfad,
             ScreenshotAdapter::anfragePfad(QDBusConnection::sessionBus().baseService(), token));
}

// The portal's answer is a signal on a request path, separate from the return of the call. The
// rows vary when it comes and on which path, and the colour has to arrive in each case.
void TestBildschirmfarbe::antwortAufJedemPfad_data()
{
    QTest::addColumn<ScreenshotAdapter::Verhalten>("verhalten");
    QTest::newRow("nach der Rückgabe") << ScreenshotAdapter::Verhalten::Antworten;
    // Here the signal overtakes the call's return, so it is heard only if the component listens on
    // the expected path before it calls.
    QTest::newRow("vor der Rückgabe") << ScreenshotAdapter::Verhalten::AntwortVorRueckgabe;
    // Here the portal returns a path other than the one built from the token, and the component
    // has to listen on that one as well.
    QTest::newRow("auf dem Pfad des Portals") << ScreenshotAdapter::Verhalten::EigenerPfad;
}

void TestBildschirmfarbe::antwortAufJedemPfad()
{
    QFETCH(ScreenshotAdapter::Verhalten, verhalten);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().verhalten = verhalten;
    m_portal->screenshot().ergebnis = FalschesPortal::mitFarbe(1.0, 0.0, 1.0);

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    farbe.waehlen(nullptr);
    if (verhalten == ScreenshotAdapter::Verhalten::EigenerPfad) {
        // Such a portal answers once the user has chosen, long after it named
        // the path; here it repeats its answer until it is heard there.
        QTRY_COMPARE(m_portal->screenshot().aufrufe.size(), 1);
        const QString pfad = m_portal->screenshot().aufrufe.at(0).pfad;
        // D-Bus does not keep a signal for later listeners: an answer sent before the component
        // listens on the new path is lost. So it goes out again every 100 ms, and the check in the
        // timer stops that once a colour has come.
        QTimer wiederholen;
        QObject::connect(&wiederholen, &QTimer::timeout, [&] {
            if (signale.gewaehlt.isEmpty())
                m_portal->screenshot().antworten(pfad);
        });
        wiederholen.start(100);
        m_portal->screenshot().antworten(pfad);
        QTRY_COMPARE(signale.gewaehlt.count(), 1);
    } else {
        QVERIFY(signale.gewaehlt.wait());
    }
    QCOMPARE(signale.gewaehlt.at(0).at(0).value<Farbwert>(), Farbwert::ausKanaelen(255, 0, 255));
    // Neither path hears anything more.
    portalHoltAuf();
    // Still 1 after the round trip: an answer heard on both paths would have ended the pick twice.
    QCOMPARE(signale.ausgaenge(), 1);
}

// Answers that bring no colour. The response number decides first: 1 is a cancel and carries no
// message, 2 has a message of its own, and other numbers fail even with a valid colour beside
// them, as 7 does here.
void TestBildschirmfarbe::andereAntworten_data()
{
    QTest::addColumn<ScreenshotAdapter::Verhalten>("verhalten");
    QTest::addColumn<uint>("antwort");
    QTest::addColumn<QVariantMap>("ergebnis");
    QTest::addColumn<Ausgang>("ausgang");
    QTest::addColumn<QString>("meldung");

    const auto antworten = ScreenshotAdapter::Verhalten::Antworten;
    const QVariantMap farbe = FalschesPortal::mitFarbe(0.1, 0.2, 0.3);
    QTest::newRow("abgebrochen") << antworten << 1u << farbe << Ausgang::Abgebrochen << QString();
    // What xdg-desktop-portal-wlr answers when slurp is cancelled.
    QTest::newRow("anders beendet")
        << antworten << 2u << QVariantMap() << Ausgang::Fehlgeschlagen << abgebrochenOderFehlerText;
    QTest::newRow("unbekannte Antwort")
        << antworten << 7u << farbe << Ausgang::Fehlgeschlagen << fehlerText;
    // Response 0 promises a colour, so a result without one is a failure and not a cancel.
    QTest::newRow("ohne Farbe") << antworten << 0u << QVariantMap() << Ausgang::Fehlgeschlagen
                                << fehlerText;
    // The key is there but holds a string instead of three numbers. It must not be read as black
    // or as the colour the text names.
    QTest::newRow("Farbe als Text")
        << antworten << 0u << QVariantMap{{QStringLiteral("color"), QStringLiteral("#102030")}}
        << Ausgang::Fehlgeschlagen << fehlerText;
    // The call itself comes back as an error. The response and the colour in this row are set only
    // to fill the columns.
    QTest::newRow("D-Bus-Fehler") << ScreenshotAdapter::Verhalten::Fehler << 0u << farbe
                                  << Ausgang::Fehlgeschlagen << fehlerText;
}

void TestBildschirmfarbe::andereAntworten()
{
    QFETCH(ScreenshotAdapter::Verhalten, verhalten);
    QFETCH(uint, antwort);
    QFETCH(QVariantMap, ergebnis);
    QFETCH(Ausgang, ausgang);
    QFETCH(QString, meldung);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().verhalten = verhalten;
    m_portal->screenshot().antwort = antwort;
    m_portal->screenshot().ergebnis = ergebnis;

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    farbe.waehlen(nullptr);
    // Waits for the sum, not for one signal, so a wrong outcome shows at once in the comparisons
    // below instead of as a timeout.
    QTRY_COMPARE(signale.ausgaenge(), 1);
    QVERIFY(!farbe.laeuft());
    QCOMPARE(signale.gewaehlt.count(), 0);
    QCOMPARE(signale.abgebrochen.count(), ausgang == Ausgang::Abgebrochen ? 1 : 0);
    QCOMPARE(signale.fehlgeschlagen.count(), ausgang == Ausgang::Fehlgeschlagen ? 1 : 0);
    if (ausgang == Ausgang::Fehlgeschlagen)
        QCOMPARE(signale.fehlgeschlagen.at(0).at(0).toString(), meldung);
    // Gives a stray second answer the time to arrive before the count is taken again.
    portalHoltAuf();
    QCOMPARE(signale.ausgaenge(), 1);
}

void TestBildschirmfarbe::zweiteWahlStartetNichts()
{
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    // The portal takes the call and does not answer, which keeps the first pick open for as long
    // as the test needs it.
    m_portal->screenshot().verhalten = ScreenshotAdapter::Verhalten::Schweigen;

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    farbe.waehlen(nullptr);
    farbe.waehlen(nullptr);
    QTRY_COMPARE(m_portal->screenshot().aufrufe.size(), 1);
    // The wait above ends with the first call and would not notice a second one still on its way.
    // After the round trip a second call would have been recorded.
    portalHoltAuf();
    QCOMPARE(m_portal->screenshot().aufrufe.size(), 1);
    QVERIFY(farbe.laeuft());
    QCOMPARE(signale.laeuft.count(), 1);
    QCOMPARE(signale.ausgaenge(), 0);

    // Ending it closes the portal's request and frees the way for the next.
    farbe.abbrechen();
    // abbrechen() reports the cancel before it returns; the Close call to the portal takes its way
    // over the bus, so that one is waited for.
    QCOMPARE(signale.abgebrochen.count(), 1);
    QVERIFY(!farbe.laeuft());
    QTRY_COMPARE(m_portal->geschlossen(), QStringList{m_portal->screenshot().aufrufe.at(0).pfad});

    m_portal->screenshot().verhalten = ScreenshotAdapter::Verhalten::Antworten;
    m_portal->screenshot().ergebnis = FalschesPortal::mitFarbe(0, 0, 1);
    farbe.waehlen(nullptr);
    QVERIFY(signale.gewaehlt.wait());
    QCOMPARE(signale.gewaehlt.at(0).at(0).value<Farbwert>(), Farben::Blau);
    QCOMPARE(m_portal->screenshot().aufrufe.size(), 2);
    // The cancelled pick and the successful one, each counted once.
    QCOMPARE(signale.ausgaenge(), 2);
}

void TestBildschirmfarbe::portalVerschwindetWaehrendDerWahl()
{
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().verhalten = ScreenshotAdapter::Verhalten::Schweigen;

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    farbe.waehlen(nullptr);
    // The call has to be with the portal before the portal goes. Otherwise this would test a pick
    // without a portal, which fails with a different message.
    QTRY_COMPARE(m_portal->screenshot().aufrufe.size(), 1);
    m_portal->weg();
    // No answer will ever come, so the component has to notice that the portal has left the bus;
    // otherwise the pick would run on for good.
    QVERIFY(signale.fehlgeschlagen.wait());
    QCOMPARE(signale.fehlgeschlagen.at(0).at(0).toString(), fehlerText);
    QCOMPARE(signale.ausgaenge(), 1);
    QVERIFY(!farbe.laeuft());
}

void TestBildschirmfarbe::zerstoertWaehrendDerWahl()
{
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().verhalten = ScreenshotAdapter::Verhalten::Schweigen;
    m_portal->screenshot().ergebnis = FalschesPortal::mitFarbe(1, 1, 1);

    auto farbe = std::make_unique<Bildschirmfarbwahl>();
    farbe->waehlen(nullptr);
    QTRY_COMPARE(m_portal->screenshot().aufrufe.size(), 1);
    // Destroying the component in mid-pick has to close the portal's request, or the desktop's
    // picker would stay open with nobody to hear it.
    farbe.reset();
    QTRY_COMPARE(m_portal->geschlossen(), QStringList{m_portal->screenshot().aufrufe.at(0).pfad});
    // A late answer reaches nobody.
    QDBusMessage signal = QDBusMessage::createSignal(
        m_portal->screenshot().aufrufe.at(0).pfad, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"));
    signal << 0u << m_portal->screenshot().ergebnis;
    // Sent over the portal's own connection, so it has the sender a real answer would have. No spy
    // can watch an object that is gone: the test passes if the event loop gets through the signal
    // without harm.
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(signal));
    portalHoltAuf();
}

void TestBildschirmfarbe::ohnePortal_data()
{
    QTest::addColumn<Portal>("portal");
    QTest::newRow("kein Portal") << Portal::Fehlt;
    QTest::newRow("Portal ohne Screenshot") << Portal::OhneScreenshot;
}

// Nothing calls erkennen() first, so the pick has to find out by itself that there is no usable
// portal, and it reports that with fehltText() and not with the general failure text.
void TestBildschirmfarbe::ohnePortal()
{
    QFETCH(Portal, portal);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->weg();
    if (portal == Portal::OhneScreenshot)
        QVERIFY(m_portal->da(false));

    Bildschirmfarbwahl farbe;
    Beobachter signale(farbe);
    farbe.waehlen(nullptr);
    QVERIFY(signale.fehlgeschlagen.wait());
    QCOMPARE(signale.fehlgeschlagen.at(0).at(0).toString(), Bildschirmfarbwahl::fehltText());
    QCOMPARE(signale.ausgaenge(), 1);
    QVERIFY(!farbe.laeuft());

    // The next pick does not ask again, and still answers only later.
    farbe.waehlen(nullptr);
    // Still the one outcome from before: even with the verdict known, the failure comes through
    // the event loop and not from inside waehlen().
    QCOMPARE(signale.ausgaenge(), 1);
    QVERIFY(signale.fehlgeschlagen.wait());
    QCOMPARE(signale.fehlgeschlagen.at(1).at(0).toString(), Bildschirmfarbwahl::fehltText());
    QCOMPARE(m_portal->screenshot().aufrufe.size(), 0);
}

void TestBildschirmfarbe::portalFehltSpaeter()
{
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    Bildschirmfarbwahl farbe;
    // The platform is named here because the real one, offscreen, would settle on Keine without
    // looking for the portal.
    farbe.erkennen(QStringLiteral("wayland"));
    QTRY_COMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Portal);

    // The window learns that its button has nothing behind it any more.
    m_portal->weg();
    // Created after the first verdict, so it counts just the step from Portal to Keine.
    QSignalSpy geaendert(&farbe, &Bildschirmfarbwahl::verfuegbarkeitGeaendert);
    QSignalSpy fehlgeschlagen(&farbe, &Bildschirmfarbwahl::fehlgeschlagen);
    farbe.waehlen(nullptr);
    QVERIFY(fehlgeschlagen.wait());
    QCOMPARE(farbe.verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Keine);
    QCOMPARE(geaendert.count(), 1);
}

// An empty hinweis means that no note is expected. The numbers are portal responses: 0 brings the
// colour, 1 is a cancel, 2 and 7 are the two kinds of failure.
void TestBildschirmfarbe::fensterNimmtDieFarbe_data()
{
    QTest::addColumn<uint>("antwort");
    QTest::addColumn<bool>("genommen");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("picked") << 0u << true << QString();
    QTest::newRow("cancelled") << 1u << false << QString();
    QTest::newRow("ended otherwise") << 2u << false << abgebrochenOderFehlerText;
    QTest::newRow("failed") << 7u << false << fehlerText;
}

// The window's button through the portal: a picked colour becomes the base
// colour as a palette swatch's would; a cancel or a failure changes nothing,
// and only a cancel passes without a note.
void TestBildschirmfarbe::fensterNimmtDieFarbe()
{
    QFETCH(uint, antwort);
    QFETCH(bool, genommen);
    QFETCH(QString, hinweis);
    if (!m_portal)
        QSKIP(qPrintable(m_busFehler));
    m_portal->screenshot().antwort = antwort;
    m_portal->screenshot().ergebnis = FalschesPortal::mitFarbe(0.5, 0.2, 1.0);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ReglerSetzen(Farbwert::ausKanaelen(10, 20, 30));
    // The start is a base colour with an adjustment of its own, so a taken colour can be seen to
    // set the adjustment back to 0 and a refused one to leave the mixed colour as it was.
    form.findChild<QSlider *>(QStringLiteral("Regler_Abdunkeln_Aufhellen"))->setValue(-3);
    const Farbwert mischfarbeVorher = form.Mischfarbe();
    // Set up after the sliders have moved, so their own signals are not counted.
    QSignalSpy verarbeitet(&form, &TForm1::mischfarbeVerarbeitet);

    auto *wahl = form.findChild<Bildschirmfarbwahl *>();
    QVERIFY(wahl);
    QSignalSpy laeuft(wahl, &Bildschirmfarbwahl::laeuftGeaendert);
    // The slot is called directly because the button is disabled on offscreen, as the last test
    // shows, and a click on it would do nothing.
    form.BildschirmfarbeClick();
    QTRY_COMPARE(laeuft.count(), 2);
    QCOMPARE(m_portal->screenshot().aufrufe.size(), 1);
    if (genommen) {
        // From 0.5, 0.2 and 1.0: 127.5 rounds to 128, then 51 and 255.
        QCOMPARE(form.Grundfarbe(), Farbwert::ausKanaelen(128, 51, 255));
        QCOMPARE(form.Anpassung(), 0);
        QCOMPARE(form.Mischfarbe(), form.Grundfarbe());
        QCOMPARE(verarbeitet.count(), 1);
        return;
    }
    if (!hinweis.isEmpty()) {
        const auto *notiz = form.findChild<QLabel *>(QStringLiteral("Hinweis"));
        QVERIFY(notiz);
        QTRY_VERIFY(notiz->isVisible());
        QCOMPARE(notiz->text(), hinweis);
    }
    QCOMPARE(form.Grundfarbe(), Farbwert::ausKanaelen(10, 20, 30));
    QCOMPARE(form.Mischfarbe(), mischfarbeVorher);
    QCOMPARE(verarbeitet.count(), 0);
}

// Needs no bus: detection on offscreen settles on Keine at once, so the button is disabled as soon
// as the window is built. The tooltip gives the reason, the same text a failed pick would show.
void TestBildschirmfarbe::knopfOhnePortalUndOhneX11()
{
    TForm1 form;
    auto *knopf = form.findChild<QPushButton *>(QStringLiteral("Bildschirmfarbe"));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("Farbe vom Bildschirm …"));
    QVERIFY(!knopf->isEnabled());
    QCOMPARE(knopf->toolTip(),
             QStringLiteral("Auf diesem Desktop fehlt der Farbwähler des Desktop-Portals"));
}

int main(int argc, char *argv[])
{
    // The bus has to be ours before anything in the process touches the
    // session bus; without dbus-daemon the address leads nowhere, so no test
    // reaches the machine's own bus either.
    // In the runtime folder, where the no-files trace allows a bus socket.
    QTemporaryDir ordner(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                         QStringLiteral("/chromela-bus-XXXXXX"));
    // Declared after the folder and before the application, so on the way out the application goes
    // first, then the bus, and last the folder that holds its socket.
    Hilfsprozess daemon;
    const QString adresse = ordner.isValid() ? privaterBus(daemon, ordner.path()) : QString();
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            (adresse.isEmpty()
                 ? QStringLiteral("unix:path=") + ordner.path() + QStringLiteral("/kein-bus")
                 : adresse)
                .toLocal8Bit());

    // No compositor either: on Wayland the portal is what these tests pick with.
    qputenv("WAYLAND_DISPLAY", (ordner.path() + QStringLiteral("/kein-wayland")).toLocal8Bit());

    QApplication app(argc, argv);
    // The reason is read after the attempt to start the bus, as there is nothing to report before
    // that.
    TestBildschirmfarbe test(adresse, daemon.fehler());
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bildschirmfarbe.moc"
