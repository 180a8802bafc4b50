#include "bildfarbenfenster.h"
#include "fensterhilfen.h"
#include "shape.h"

#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
const Farbwert blau = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);

// A logo: an anti-aliased disc of `farbe` on white.
QImage scheibe(int groesse, Farbwert farbe)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(alsQColor(farbe));
    maler.drawEllipse(QRectF(groesse * 0.2, groesse * 0.2, groesse * 0.6, groesse * 0.6));
    return bild;
}

// Four flat quarters: each pixel's colour tells where it lies.
QImage viertel(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    const int w = groesse.width() / 2;
    const int h = groesse.height() / 2;
    QPainter maler(&bild);
    maler.fillRect(0, 0, w, h, QColor(255, 0, 0));
    maler.fillRect(w, 0, groesse.width() - w, h, QColor(0, 255, 0));
    maler.fillRect(0, h, w, groesse.height() - h, QColor(0, 0, 255));
    maler.fillRect(w, h, groesse.width() - w, groesse.height() - h, QColor(255, 255, 0));
    return bild;
}
} // namespace

// The window "Farben aus dem Bild" as a pasted picture opens it.
class TestBildfarbenfenster : public QObject
{
    Q_OBJECT

private:
    Fenster m_fenster;

    Bildfarbenfenster *fenster() const
    {
        return m_fenster->findChild<Bildfarbenfenster *>(QStringLiteral("Bildfarben"));
    }
    Shape *feld(int nummer) const
    {
        return control<Shape>(fenster(), QStringLiteral("Bildfarbe%1").arg(nummer));
    }
    int felder() const
    {
        int n = 0;
        for (int i = 1; i <= 8; ++i)
            n += feld(i)->isVisible() ? 1 : 0;
        return n;
    }
    // Pastes `bild` as Ctrl+V does and waits for its colours.
    void einfuegen(const QImage &bild)
    {
        QGuiApplication::clipboard()->setImage(bild);
        QTest::keyClick(m_fenster.get(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(fenster() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster()));
        QTRY_VERIFY(!fenster()->suchtNoch());
    }
    QLabel *zustand() const
    {
        for (QLabel *l : fenster()->findChildren<QLabel *>())
            if (l->parentWidget() == fenster())
                return l;
        return nullptr;
    }

private slots:
    void init()
    {
        m_fenster.anlegen();
        QVERIFY(m_fenster.zeigen(Fenster::Bis::Aktiv));
    }
    void cleanup() { m_fenster.schliessen(); }

    void bildOeffnetFenster()
    {
        einfuegen(scheibe(200, blau));
        QCOMPARE(fenster()->windowTitle(), QStringLiteral("Farben aus dem Bild – Chromela"));
        QVERIFY(fenster()->isWindow());
        QVERIFY(!fenster()->isModal());
        // A two-colour logo gives its two colours, largest share first.
        QCOMPARE(felder(), 2);
        QCOMPARE(feld(1)->fillColour(), Farben::Weiss);
        QCOMPARE(feld(2)->fillColour(), blau);
        QVERIFY2(feld(2)->accessibleName().startsWith(QStringLiteral("Bildfarbe 2, 1E6FB8, ")),
                 qPrintable(feld(2)->accessibleName()));
        QVERIFY(feld(2)->toolTip().contains(QStringLiteral("oklch(")));
        QVERIFY(QTest::qWaitForWindowActive(fenster()));
        QTest::keyClick(fenster(), Qt::Key_Escape);
        QVERIFY(!fenster()->isVisible());
    }

    // Text on the clipboard does what it did: a colour becomes the base colour.
    void textBleibtWieEr()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("#1E6FB8"));
        QTest::keyClick(m_fenster.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_fenster->Grundfarbe(), blau);
        QVERIFY(fenster() == nullptr);
    }

    void feldSetztGrundfarbe()
    {
        einfuegen(scheibe(120, blau));
        QTest::mouseClick(feld(2), Qt::LeftButton);
        QCOMPARE(m_fenster->Grundfarbe(), blau);
        QCOMPARE(m_fenster->Anpassung(), 0);
        // Space on the focused swatch, reached by the arrow keys.
        fenster()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster()));
        feld(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(feld(2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), feld(1));
        QTest::keyClick(feld(1), Qt::Key_Space);
        QCOMPARE(m_fenster->Grundfarbe(), Farben::Weiss);
        // Undone as any new base colour.
        m_fenster->rueckgaengig();
        QCOMPARE(m_fenster->Grundfarbe(), blau);
    }

    // A click takes the image pixel under the pointer, in device pixels, at
    // the scale the picture is drawn at; beside the picture nothing.
    void klickInsBild_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("small, drawn 1:1") << QSize(64, 48);
        QTest::newRow("large, scaled down") << QSize(1600, 1200);
    }
    void klickInsBild()
    {
        QFETCH(QSize, groesse);
        einfuegen(viertel(groesse));
        QWidget *flaeche = nullptr;
        for (QWidget *w : fenster()->findChildren<QWidget *>())
            if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("Bildflaeche"))
                flaeche = w;
        QVERIFY(flaeche != nullptr);
        QCOMPARE(flaeche->focusPolicy(), Qt::NoFocus);
        const qreal dpr = flaeche->devicePixelRatioF();
        const qreal s = std::min({1.0, flaeche->width() * dpr / groesse.width(),
                                  flaeche->height() * dpr / groesse.height()});
        // The device pixel at the middle of the bottom right quarter, in logical units.
        const QPointF geraet(groesse.width() * 0.75 * s, groesse.height() * 0.75 * s);
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, (geraet / dpr).toPoint());
        QCOMPARE(m_fenster->Grundfarbe(), Farbwert::ausKanaelen(255, 255, 0));
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(m_fenster->Grundfarbe(), Farbwert::ausKanaelen(255, 0, 0));
        const Farbwert vorher = m_fenster->Grundfarbe();
        const QPoint daneben = (QPointF(groesse.width() * s + 4, 2) / dpr).toPoint();
        if (daneben.x() < flaeche->width()) {
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, daneben);
            QCOMPARE(m_fenster->Grundfarbe(), vorher);
        }
    }

    // "Schema vorschlagen …" takes the colour chosen last (at first the
    // largest share's) and opens the proposals for it.
    void schemaVorschlagen()
    {
        einfuegen(scheibe(120, blau));
        auto *knopf = control<QPushButton>(fenster(), QStringLiteral("Bildfarbe_Vorschlag"));
        QCOMPARE(knopf->text(), QStringLiteral("Schema vorschlagen …"));
        QTest::mouseClick(feld(2), Qt::LeftButton);
        m_fenster->ReglerSetzen(Farbwert::ausKanaelen(10, 20, 30));
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(m_fenster->Grundfarbe(), blau);
        QCOMPARE(m_fenster->Markenfarbe(), blau);
        QWidget *vorschlaege = m_fenster->findChild<QWidget *>(QStringLiteral("Schemavorschlaege"));
        QVERIFY(vorschlaege != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(vorschlaege));
    }

    // A new paste during a search replaces the picture; only its colours show.
    void neuesBildWaehrendDerSuche()
    {
        QGuiApplication::clipboard()->setImage(viertel(QSize(4000, 3000)));
        QTest::keyClick(m_fenster.get(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(fenster() != nullptr);
        einfuegen(scheibe(100, blau));
        QCOMPARE(felder(), 2);
        QCOMPARE(feld(2)->fillColour(), blau);
    }

    // Ctrl+V in the window itself replaces its picture.
    void einfuegenImFenster()
    {
        einfuegen(scheibe(100, blau));
        fenster()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster()));
        QGuiApplication::clipboard()->setImage(viertel(QSize(40, 40)));
        QTest::keyClick(fenster(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!fenster()->suchtNoch());
        QCOMPARE(felder(), 4);
    }

    void keineFarben()
    {
        QImage leer(50, 40, QImage::Format_ARGB32);
        leer.fill(Qt::transparent);
        einfuegen(leer);
        QCOMPARE(felder(), 0);
        QCOMPARE(zustand()->text(), QStringLiteral("Keine Farben im Bild"));
        QVERIFY(
            !control<QPushButton>(fenster(), QStringLiteral("Bildfarbe_Vorschlag"))->isEnabled());
    }
};

QTEST_MAIN(TestBildfarbenfenster)
#include "tst_bildfarbenfenster.moc"
