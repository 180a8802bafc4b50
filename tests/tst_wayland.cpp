#include "bildschirmabdeckung.h"
#include "bildschirmfarbwahl.h"
#include "bildschirmmuster.h"
#include "fensterhilfen.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <memory>

// Chromela on a real Wayland desktop: sway headless with two outputs, set up
// by wayland/sitzung.sh, driven by a virtual pointer of our own and checked
// with grim's pictures and wl-clipboard, as a user's desktop would.
namespace {
constexpr int LinksKnopf = 0x110;
constexpr int RechtsKnopf = 0x111;
constexpr int EscapeTaste = 1;
const QString Ausgabe1 = QStringLiteral("HEADLESS-1");
const QString Ausgabe2 = QStringLiteral("HEADLESS-2");
// The outputs' physical sizes, as sitzung.sh makes them.
constexpr QSize Groesse1(1920, 1200);
constexpr QSize Groesse2(900, 600);

// What a program printed, or an empty string when it failed.
QByteArray ausfuehren(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

bool swaymsg(const QString &befehl)
{
    return QProcess::execute(QStringLiteral("swaymsg"), {QStringLiteral("-q"), befehl}) == 0;
}

// One output as grim takes it, in its physical pixels.
QImage bildschirmfoto(const QString &ausgabe)
{
    QImage bild;
    bild.loadFromData(
        ausfuehren(QStringLiteral("grim"), {QStringLiteral("-o"), ausgabe, QStringLiteral("-t"),
                                            QStringLiteral("ppm"), QStringLiteral("-")}));
    return bild.convertToFormat(QImage::Format_RGB32);
}

QScreen *bildschirm(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

// Started by wayland/sitzung.sh --portal only.
bool portalLaeuft()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop"));
}

// The colour in a portal's answer as dbus-monitor shows it, each channel
// rounded to 0-255; empty where none was answered.
QString farbeDerAntwort(const QByteArray &mitschnitt)
{
    static const QRegularExpression farbe(QStringLiteral(
        R"("color"\s*variant\s*struct \{\s*double (\S+)\s*double (\S+)\s*double (\S+))"));
    const QRegularExpressionMatch treffer = farbe.match(QString::fromUtf8(mitschnitt));
    if (!treffer.hasMatch())
        return {};
    QString text;
    for (int kanal = 1; kanal <= 3; ++kanal)
        text += QStringLiteral("%1").arg(std::lround(treffer.captured(kanal).toDouble() * 255), 2,
                                         16, QLatin1Char('0'));
    return text.toUpper();
}

QList<QWidget *> abdeckungen()
{
    QList<QWidget *> gefunden;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("BildschirmfarbeFlaeche") && w->isVisible())
            gefunden << w;
    }
    return gefunden;
}

// The pointer device: one virtual pointer for the whole run.
class Zeiger
{
public:
    bool starten()
    {
        m_prozess.start(qEnvironmentVariable("CHROMELA_ZEIGER"), {});
        return zeile() == "bereit";
    }

    ~Zeiger()
    {
        m_prozess.closeWriteChannel();
        if (!m_prozess.waitForFinished(5000))
            m_prozess.kill();
        m_prozess.waitForFinished();
    }

    // To the middle of a logical pixel of the layout.
    bool bewegen(QPointF punkt)
    {
        QRect layout;
        for (QScreen *s : QGuiApplication::screens())
            layout |= s->geometry();
        const QPointF p = punkt - layout.topLeft();
        return befehl(QStringLiteral("bewegen %1 %2 %3 %4")
                          .arg(qRound(p.x() * 4))
                          .arg(qRound(p.y() * 4))
                          .arg(layout.width() * 4)
                          .arg(layout.height() * 4));
    }

    bool klicken(int knopf)
    {
        return befehl(QStringLiteral("druecken %1").arg(knopf)) &&
               befehl(QStringLiteral("loslassen %1").arg(knopf));
    }

    // On the seat's keyboard, as a program that is not ours sees it.
    bool taste(int code) { return befehl(QStringLiteral("taste %1").arg(code)); }

private:
    bool befehl(const QString &text)
    {
        m_prozess.write(text.toLatin1() + '\n');
        return zeile() == "ok";
    }

    QByteArray zeile()
    {
        while (!m_prozess.canReadLine()) {
            if (!m_prozess.waitForReadyRead(10000))
                return {};
        }
        return m_prozess.readLine().trimmed();
    }

    QProcess m_prozess;
};
} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fensterErscheint_data();
    void fensterErscheint();
    void eigeneWahlNimmtDenPunkt_data();
    void eigeneWahlNimmtDenPunkt();
    void abbrechenAendertNichts_data();
    void abbrechenAendertNichts();
    void ohneBildschirmkopieUndPortalGesperrt();
    void zwischenablage();
    void portalWahlNimmtSlurpsPunkt();
    void portalAbbrechenAendertNichts();

private:
    // Scales of the two outputs, the second to the right of the first.
    void skalieren(qreal faktor1, qreal faktor2);
    // Clicks "Farbe vom Bildschirm …" and waits for every output's cover.
    void wahlStarten();
    // Forces the portal's path, as on a desktop without screencopy, and
    // clicks "Farbe vom Bildschirm …"; the pick then runs in the portal.
    void portalWahlStarten();
    QPointF mitte(QWidget *w) const;

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<Zeiger> m_zeiger;
    QPushButton *m_knopf = nullptr;
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    m_zeiger = std::make_unique<Zeiger>();
    QVERIFY2(m_zeiger->starten(), "the virtual pointer did not start");
    // A background whose every pixel differs, so a pick one pixel off shows.
    const QString muster = qEnvironmentVariable("CHROMELA_OEFFENTLICH") + "/muster.png";
    QVERIFY(musterBild(Groesse2, 1.0).save(muster));
    QFile::setPermissions(muster, QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    QVERIFY(swaymsg(QStringLiteral("output %1 bg %2 center").arg(Ausgabe2, muster)));

    QVERIFY(swaymsg(QStringLiteral("focus output ") + Ausgabe1));
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_knopf = control<QPushButton>(m_form.get(), "Bildschirmfarbe");
    QTRY_VERIFY(m_knopf->isEnabled());
}

void TestWayland::cleanupTestCase()
{
    m_form.reset();
    m_zeiger.reset();
}

void TestWayland::init()
{
    QVERIFY(abdeckungen().isEmpty());
    control<QTabWidget>(m_form.get(), "PageControl1")
        ->setCurrentWidget(control(m_form.get(), "TabSheet3"));
}

// A pick a failed test left running ends here, its covers with it.
void TestWayland::cleanup()
{
    m_form->findChild<Bildschirmfarbwahl *>()->abbrechen();
    QTRY_VERIFY(abdeckungen().isEmpty());
}

void TestWayland::skalieren(qreal faktor1, qreal faktor2)
{
    const QSize logisch1 = (QSizeF(Groesse1) / faktor1).toSize();
    QVERIFY(swaymsg(QStringLiteral("output %1 scale %2").arg(Ausgabe1).arg(faktor1)));
    QVERIFY(swaymsg(QStringLiteral("output %1 scale %2 position %3 0")
                        .arg(Ausgabe2)
                        .arg(faktor2)
                        .arg(logisch1.width())));
    QTRY_COMPARE(bildschirm(Ausgabe1)->geometry(), QRect(QPoint(), logisch1));
    QTRY_COMPARE(bildschirm(Ausgabe2)->geometry(),
                 QRect(QPoint(logisch1.width(), 0), (QSizeF(Groesse2) / faktor2).toSize()));
    // The window fills its output, tiled, and is drawn at the new scale.
    QTRY_COMPARE(m_form->size(), logisch1);
    const QPointF mitteLogisch = mitte(control<Shape>(m_form.get(), "Shape_Mischfarbe"));
    const QPoint mittePhysisch(int(mitteLogisch.x() * faktor1), int(mitteLogisch.y() * faktor1));
    QTRY_COMPARE(ausQColor(bildschirmfoto(Ausgabe1).pixelColor(mittePhysisch)),
                 m_form->Mischfarbe());
}

QPointF TestWayland::mitte(QWidget *w) const
{
    return QPointF(w->mapTo(m_form.get(), w->rect().center())) + QPointF(0.5, 0.5);
}

void TestWayland::fensterErscheint_data()
{
    QTest::addColumn<qreal>("faktor");
    QTest::newRow("Faktor 1") << 1.0;
    QTest::newRow("Faktor 1,5") << 1.5;
    QTest::newRow("Faktor 2") << 2.0;
}

void TestWayland::fensterErscheint()
{
    QFETCH(qreal, faktor);
    // The mixing colour's shape shows it on the screen: skalieren() waits for it.
    skalieren(faktor, 1.0);
    // Every caption on the page fits its control.
    for (auto *knopf : m_form->findChildren<QAbstractButton *>()) {
        if (knopf->isVisible() && !knopf->text().isEmpty())
            QVERIFY2(knopf->fontMetrics().horizontalAdvance(knopf->text()) <= knopf->width(),
                     qPrintable(knopf->objectName()));
    }
    for (auto *text : m_form->findChildren<QLabel *>()) {
        if (text->isVisible() && !text->wordWrap() && !text->text().isEmpty())
            QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(),
                     qPrintable(text->objectName()));
    }
}

void TestWayland::wahlStarten()
{
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf) + QPointF(30, 3)));
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf)));
    QTRY_VERIFY(m_knopf->underMouse());
    QVERIFY(m_zeiger->klicken(LinksKnopf));
    QTRY_COMPARE(abdeckungen().size(), 2);
    for (QWidget *abdeckung : abdeckungen()) {
        QVERIFY(QTest::qWaitForWindowExposed(abdeckung));
        QTRY_COMPARE(abdeckung->size(), abdeckung->screen()->geometry().size());
    }
}

void TestWayland::eigeneWahlNimmtDenPunkt_data()
{
    QTest::addColumn<qreal>("faktor1");
    QTest::addColumn<qreal>("faktor2");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QPoint>("punkt");

    // On the window's output, a point in its preview's text; on the second,
    // in the background pattern.
    QTest::newRow("Faktor 1, im Fenster") << 1.0 << 1.0 << Ausgabe1 << QPoint(40, 148);
    QTest::newRow("Faktor 1,5, im Fenster") << 1.5 << 1.0 << Ausgabe1 << QPoint(27, 99);
    QTest::newRow("zweite Ausgabe, Faktor 1") << 1.0 << 1.0 << Ausgabe2 << QPoint(437, 301);
    QTest::newRow("zweite Ausgabe, Faktor 1,5") << 1.0 << 1.5 << Ausgabe2 << QPoint(291, 200);
}

void TestWayland::eigeneWahlNimmtDenPunkt()
{
    QFETCH(qreal, faktor1);
    QFETCH(qreal, faktor2);
    QFETCH(QString, ausgabe);
    QFETCH(QPoint, punkt);
    skalieren(faktor1, faktor2);
    auto *wahl = m_form->findChild<Bildschirmfarbwahl *>();
    QCOMPARE(wahl->verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Bildschirmkopie);

    // What the output shows at the point, the pointer over the button as
    // when the picker takes its picture.
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf)));
    const qreal faktor = ausgabe == Ausgabe1 ? faktor1 : faktor2;
    // Between whole logical pixels, where Qt rounds what it hands a widget.
    const QPointF zeiger = QPointF(punkt) + QPointF(0.5, 0.5);
    const QPoint pixel(int(std::floor(zeiger.x() * faktor)), int(std::floor(zeiger.y() * faktor)));
    const Farbwert erwartet = ausQColor(bildschirmfoto(ausgabe).pixelColor(pixel));

    QSignalSpy laeuft(wahl, &Bildschirmfarbwahl::laeuftGeaendert);
    wahlStarten();
    // A second press while the pick runs starts no second one.
    const QList<QWidget *> vorher = abdeckungen();
    m_form->BildschirmfarbeClick();
    QCOMPARE(abdeckungen(), vorher);
    QCOMPARE(laeuft.count(), 1);

    QWidget *abdeckung = nullptr;
    for (QWidget *w : abdeckungen())
        abdeckung = w->screen()->name() == ausgabe ? w : abdeckung;
    QVERIFY(abdeckung);
    QVERIFY(m_zeiger->bewegen(bildschirm(ausgabe)->geometry().topLeft() + zeiger));
    QTRY_COMPARE(abdeckung->accessibleDescription(), farbText(erwartet));
    QVERIFY(m_zeiger->klicken(LinksKnopf));
    QTRY_COMPARE(m_form->Grundfarbe(), erwartet);
    QTRY_VERIFY(abdeckungen().isEmpty());
}

void TestWayland::abbrechenAendertNichts_data()
{
    QTest::addColumn<bool>("taste");
    QTest::newRow("Escape") << true;
    QTest::newRow("rechte Maustaste") << false;
}

void TestWayland::abbrechenAendertNichts()
{
    QFETCH(bool, taste);
    skalieren(1.0, 1.0);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    wahlStarten();
    QVERIFY(m_zeiger->bewegen(QPointF(200.5, 300.5)));
    // The cover under the pointer has heard of it.
    QTRY_VERIFY(!abdeckungen().first()->accessibleDescription().isEmpty() ||
                !abdeckungen().last()->accessibleDescription().isEmpty());
    if (taste) {
        // The headless seat has no keyboard: the key comes from Qt's side.
        QTest::keyClick(abdeckungen().first(), Qt::Key_Escape);
    } else {
        QVERIFY(m_zeiger->klicken(RechtsKnopf));
    }
    QTRY_VERIFY(abdeckungen().isEmpty());
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    QTRY_VERIFY(m_knopf->isEnabled());
}

// Without screencopy and without a portal (none runs on this session's bus)
// there is nothing to pick with.
void TestWayland::ohneBildschirmkopieUndPortalGesperrt()
{
    if (portalLaeuft())
        QSKIP("a portal runs in this session");
    auto *wahl = m_form->findChild<Bildschirmfarbwahl *>();
    wahl->erkennen(QGuiApplication::platformName(), false);
    QTRY_VERIFY(!m_knopf->isEnabled());
    QCOMPARE(m_knopf->toolTip(), Bildschirmfarbwahl::fehltText());
    wahl->erkennen();
    QTRY_VERIFY(m_knopf->isEnabled());
}

void TestWayland::zwischenablage()
{
    skalieren(1.0, 1.0);
    // Ctrl+V takes a colour that another program put on the clipboard;
    // wl-copy serves it for as long as it runs.
    QProcess kopie;
    kopie.start(QStringLiteral("wl-copy"),
                {QStringLiteral("--foreground"), QStringLiteral("7A1FC3")});
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7A1FC3"));
    QTest::keyClick(m_form.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x7A, 0x1F, 0xC3));
    kopie.terminate();
    QVERIFY(kopie.waitForFinished());

    // "Kopieren", clicked with the pointer, puts RRGGBB where others read it.
    auto *kopieren = control<QPushButton>(m_form.get(), "KopierenHintergrund");
    QVERIFY(m_zeiger->bewegen(mitte(kopieren) + QPointF(5, 0)));
    QVERIFY(m_zeiger->bewegen(mitte(kopieren)));
    QTRY_VERIFY(kopieren->underMouse());
    QSignalSpy geklickt(kopieren, &QPushButton::clicked);
    QVERIFY(m_zeiger->klicken(LinksKnopf));
    QTRY_COMPARE(geklickt.count(), 1);
    const QString hintergrund =
        farbText(control<Shape>(m_form.get(), "Hintergrundflaeche")->fillColour());
    // wl-paste asks us for the text: our event loop has to run meanwhile. Our
    // offer reaches the compositor with the next flush of the connection, so
    // a wl-paste started just before it still finds the old, empty selection.
    const auto einfuegen = [] {
        QProcess wlPaste;
        wlPaste.start(QStringLiteral("wl-paste"), {QStringLiteral("-n")});
        QDeadlineTimer frist(10000);
        while (wlPaste.state() != QProcess::NotRunning && !frist.hasExpired())
            QTest::qWait(10);
        return QString::fromLatin1(wlPaste.readAllStandardOutput());
    };
    QTRY_COMPARE(einfuegen(), hintergrund);
}

void TestWayland::portalWahlStarten()
{
    skalieren(1.0, 1.0);
    auto *wahl = m_form->findChild<Bildschirmfarbwahl *>();
    wahl->erkennen(QGuiApplication::platformName(), false);
    QTRY_COMPARE(wahl->verfuegbarkeit(), Bildschirmfarbwahl::Verfuegbarkeit::Portal);
    QTRY_VERIFY(m_knopf->isEnabled());
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf) + QPointF(30, 3)));
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf)));
    QTRY_VERIFY(m_knopf->underMouse());
    QVERIFY(m_zeiger->klicken(LinksKnopf));
    QTRY_VERIFY(wahl->laeuft());
    // Over the second output's background, where a click that comes before
    // slurp is up meets no window.
    QVERIFY(m_zeiger->bewegen(bildschirm(Ausgabe2)->geometry().topLeft() + QPointF(437.5, 301.5)));
}

// The real portal runs slurp, which takes the virtual pointer's click, and
// answers; the answer is the base colour. On wlroots desktops that answer is
// the colour of slurp's own overlay, which is why our picker comes first
// there; the exactness of this path is tested against our own portal.
void TestWayland::portalWahlNimmtSlurpsPunkt()
{
    if (!portalLaeuft())
        QSKIP("no portal in this session: tst_wayland_portal runs this test with one");
    QProcess mitschnitt;
    mitschnitt.start(QStringLiteral("dbus-monitor"),
                     {QStringLiteral("--session"),
                      QStringLiteral("type='signal',interface='org.freedesktop.portal.Request',"
                                     "member='Response'")});
    // It says it listens with a signal of the bus's own.
    QVERIFY(mitschnitt.waitForReadyRead(10000));
    auto *wahl = m_form->findChild<Bildschirmfarbwahl *>();
    QSignalSpy gewaehlt(wahl, &Bildschirmfarbwahl::gewaehlt);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    portalWahlStarten();
    if (QTest::currentTestFailed())
        return;
    // slurp takes a click once its overlay is up; until then they go by.
    QTRY_VERIFY_WITH_TIMEOUT((m_zeiger->klicken(LinksKnopf), !gewaehlt.isEmpty()), 20000);
    QCOMPARE(gewaehlt.count(), 1);
    QVERIFY(abdeckungen().isEmpty());
    QByteArray antwort;
    QTRY_VERIFY((antwort += mitschnitt.readAll(), !farbeDerAntwort(antwort).isEmpty()));
    QCOMPARE(farbeDerAntwort(antwort), farbText(m_form->Grundfarbe()));
    mitschnitt.terminate();
    QVERIFY(mitschnitt.waitForFinished());
}

void TestWayland::portalAbbrechenAendertNichts()
{
    if (!portalLaeuft())
        QSKIP("no portal in this session: tst_wayland_portal runs this test with one");
    auto *wahl = m_form->findChild<Bildschirmfarbwahl *>();
    QSignalSpy gewaehlt(wahl, &Bildschirmfarbwahl::gewaehlt);
    QSignalSpy fehlgeschlagen(wahl, &Bildschirmfarbwahl::fehlgeschlagen);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    portalWahlStarten();
    if (QTest::currentTestFailed())
        return;
    // Escape on the seat's keyboard, which slurp holds once it is up. The
    // wlr backend answers a cancelled slurp as "ended otherwise" (response 2),
    // as it answers a failure: the note says it may be either, and nothing
    // changes.
    QTRY_VERIFY_WITH_TIMEOUT((m_zeiger->taste(EscapeTaste), !wahl->laeuft()), 20000);
    QVERIFY(gewaehlt.isEmpty());
    QCOMPARE(fehlgeschlagen.count(), 1);
    const QString meldung = QStringLiteral("Farbwahl abgebrochen oder fehlgeschlagen");
    QCOMPARE(fehlgeschlagen.at(0).at(0).toString(), meldung);
    const auto *notiz = m_form->findChild<QLabel *>(QStringLiteral("Hinweis"));
    QVERIFY(notiz);
    QTRY_VERIFY(notiz->isVisible());
    QCOMPARE(notiz->text(), meldung);
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    QTRY_VERIFY(m_knopf->isEnabled());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
