#include "bildschirmabdeckung.h"
#include "bildschirmfarbwahl.h"
#include "bildschirmmuster.h"
#include "fensterhilfen.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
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

private:
    // Scales of the two outputs, the second to the right of the first.
    void skalieren(qreal faktor1, qreal faktor2);
    // Clicks "Farbe vom Bildschirm …" and waits for every output's cover.
    void wahlStarten();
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
    m_form->findChild<BildschirmfarbWahl *>()->abbrechen();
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
    auto *wahl = m_form->findChild<BildschirmfarbWahl *>();
    QCOMPARE(wahl->verfuegbarkeit(), BildschirmfarbWahl::Verfuegbarkeit::Bildschirmkopie);

    // What the output shows at the point, the pointer over the button as
    // when the picker takes its picture.
    QVERIFY(m_zeiger->bewegen(mitte(m_knopf)));
    const qreal faktor = ausgabe == Ausgabe1 ? faktor1 : faktor2;
    // Between whole logical pixels, where Qt rounds what it hands a widget.
    const QPointF zeiger = QPointF(punkt) + QPointF(0.5, 0.5);
    const QPoint pixel(int(std::floor(zeiger.x() * faktor)), int(std::floor(zeiger.y() * faktor)));
    const Farbwert erwartet = ausQColor(bildschirmfoto(ausgabe).pixelColor(pixel));

    QSignalSpy laeuft(wahl, &BildschirmfarbWahl::laeuftGeaendert);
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
    auto *wahl = m_form->findChild<BildschirmfarbWahl *>();
    wahl->erkennen(QGuiApplication::platformName(), false);
    QTRY_VERIFY(!m_knopf->isEnabled());
    QCOMPARE(m_knopf->toolTip(), BildschirmfarbWahl::fehltText());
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
    // wl-paste asks us for the text: our event loop has to run meanwhile.
    QProcess einfuegen;
    einfuegen.start(QStringLiteral("wl-paste"), {QStringLiteral("-n")});
    QTRY_COMPARE(einfuegen.state(), QProcess::NotRunning);
    QCOMPARE(QString::fromLatin1(einfuegen.readAllStandardOutput()), hintergrund);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
