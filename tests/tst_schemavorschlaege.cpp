#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "kontrast.h"
#include "schemavorschlag.h"
#include "seitenhilfen.h"
#include "shape.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

namespace {
const Farbwert marke = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);

QString hundertstelText(int hundertstel)
{
    return QStringLiteral("%1,%2:1")
        .arg(hundertstel / 100)
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

// The window "Schemavorschläge" on the real main window: how it opens, which
// colour it proposes for, and taking a proposal for the whole page.
class TestSchemavorschlaege : public QObject
{
    Q_OBJECT

private:
    Fenster m_fenster;

    QWidget *vorschlagsfenster() const
    {
        return m_fenster->findChild<QWidget *>(QStringLiteral("Schemavorschlaege"));
    }
    Shape *bild(int nummer) const
    {
        return control<Shape>(vorschlagsfenster(), QStringLiteral("Vorschlag%1").arg(nummer));
    }
    Zeilenschriften schriften() const { return zeilenschriftenVon(m_fenster.get()); }
    // Opens the window by its button, with the brand colour set as the hex
    // entry sets it.
    void oeffnenFuer(Farbwert farbe)
    {
        m_fenster->ReglerSetzen(farbe);
        m_fenster.zeigeSeite(QStringLiteral("TabSheet3"));
        QTest::mouseClick(control<QPushButton>(m_fenster.get(), QStringLiteral("Schemavorschlag")),
                          Qt::LeftButton);
        QVERIFY(vorschlagsfenster() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(vorschlagsfenster()));
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_fenster.anlegen();
        QVERIFY(m_fenster.zeigen(Fenster::Bis::Aktiv));
    }
    void cleanup() { m_fenster.schliessen(); }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("button") << QStringLiteral("knopf");
        QTest::newRow("Ctrl+Shift+S") << QStringLiteral("taste");
        QTest::newRow("rows' menu") << QStringLiteral("menue");
    }
    void oeffnen()
    {
        QFETCH(QString, weg);
        const auto auf = [&] {
            if (weg == QLatin1String("knopf")) {
                m_fenster.zeigeSeite(QStringLiteral("TabSheet3"));
                QTest::mouseClick(
                    control<QPushButton>(m_fenster.get(), QStringLiteral("Schemavorschlag")),
                    Qt::LeftButton);
            } else if (weg == QLatin1String("taste")) {
                QTest::keyClick(m_fenster.get(), Qt::Key_S,
                                Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                QWidget *panel = control(m_fenster.get(), QStringLiteral("Einstellungen1"));
                QMenu *menue = kontextmenueOeffnen(panel, freieStelle(panel));
                QVERIFY(menue != nullptr);
                QAction *eintrag = nullptr;
                for (QAction *a : menue->actions())
                    if (a->text() == QStringLiteral("Schema vorschlagen …"))
                        eintrag = a;
                QVERIFY(eintrag != nullptr);
                menue->close();
                eintrag->trigger();
            }
        };
        auf();
        QWidget *fenster = vorschlagsfenster();
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY(fenster->isWindow());
        QVERIFY(!fenster->isModal());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Schemavorschläge – Chromela"));
        // A second opening raises the same window.
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        auf();
        QCOMPARE(m_fenster->findChildren<QWidget *>(QStringLiteral("Schemavorschlaege")).size(), 1);
        QVERIFY(fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QTest::keyClick(fenster, Qt::Key_Escape);
        QVERIFY(!fenster->isVisible());
    }

    // The button stands below "Farbe vom Bildschirm …" as that one stands
    // below the button above it, and follows it in Tab order.
    void knopfUnterBildschirmfarbe()
    {
        m_fenster.zeigeSeite(QStringLiteral("TabSheet3"));
        auto *oben = control<QPushButton>(m_fenster.get(), QStringLiteral("RGBA_to_RGB"));
        auto *davor = control<QPushButton>(m_fenster.get(), QStringLiteral("Bildschirmfarbe"));
        auto *knopf = control<QPushButton>(m_fenster.get(), QStringLiteral("Schemavorschlag"));
        QCOMPARE(knopf->text(), QStringLiteral("Schema vorschlagen …"));
        QCOMPARE(knopf->toolTip(),
                 QStringLiteral("Schlägt ganze, lesbare Seiten zur Grundfarbe vor"));
        QCOMPARE(knopf->geometry().top() - davor->geometry().top(),
                 davor->geometry().top() - oben->geometry().top());
        QCOMPARE(knopf->geometry().left(), davor->geometry().left());
        QCOMPARE(knopf->size(), davor->size());
        QCOMPARE(davor->nextInFocusChain(), knopf);
        // Anchored as the button above: it follows the page's width.
        m_fenster->resize(m_fenster->size() + QSize(40, 0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(knopf->width(), davor->width());
    }

    // A colour source sets the brand colour; loading an element's stored
    // colour leaves it, and so does taking a proposal.
    void markenfarbeFolgtQuellenNichtLaden()
    {
        oeffnenFuer(marke);
        QCOMPARE(m_fenster->Markenfarbe(), marke);
        auto *text = vorschlagsfenster()->findChildren<QLabel *>().first();
        QCOMPARE(text->text(), QStringLiteral("Markenfarbe 1E6FB8"));

        m_fenster.zeigeSeite(QStringLiteral("TabSheet2"));
        auto *palette = control<Shape>(m_fenster.get(), QStringLiteral("Shape5"));
        QTest::mouseClick(palette, Qt::LeftButton);
        QCOMPARE(m_fenster->Markenfarbe(), palette->fillColour());
        QTRY_COMPARE(text->text(),
                     QStringLiteral("Markenfarbe ") + farbText(palette->fillColour()));

        const Farbwert vorher = m_fenster->Markenfarbe();
        QTest::mouseClick(control<QAbstractButton>(m_fenster.get(), QStringLiteral("Zeile1")),
                          Qt::LeftButton);
        QVERIFY(m_fenster->Grundfarbe() != vorher);
        QCOMPARE(m_fenster->Markenfarbe(), vorher);
        m_fenster->vorschlagAnwenden(2);
        QCOMPARE(m_fenster->Markenfarbe(), vorher);
        m_fenster->rueckgaengig();
        QCOMPARE(m_fenster->Markenfarbe(), vorher);
    }

    void nehmen_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("tastatur");
        for (int i = 1; i <= 6; ++i) {
            QTest::addRow("proposal %d by click", i) << i << false;
            QTest::addRow("proposal %d by keys", i) << i << true;
        }
    }
    // All seven elements take the proposal's colours, each storing it with
    // adjustment 0; the selected element stays selected with its stored colour
    // on the sliders; one undo step.
    void nehmen()
    {
        QFETCH(int, nummer);
        QFETCH(bool, tastatur);
        oeffnenFuer(marke);
        QTest::mouseClick(control<QAbstractButton>(m_fenster.get(), QStringLiteral("Zeile2")),
                          Qt::LeftButton);
        m_fenster->verlaufNeuBeginnen();
        const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
        const auto vorschlag = schemavorschlaege(marke, schriften())[std::size_t(nummer - 1)];

        if (tastatur) {
            vorschlagsfenster()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(vorschlagsfenster()));
            bild(1)->setFocus(Qt::TabFocusReason);
            for (int i = 1; i < nummer; ++i)
                QTest::keyClick(QApplication::focusWidget(), i == 3 ? Qt::Key_Down : Qt::Key_Right);
            if (nummer > 3) {
                // Down from the first row's third picture reaches the sixth; walk back.
                for (int i = 6; i > nummer; --i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            }
            QCOMPARE(QApplication::focusWidget(), bild(nummer));
            QTest::keyClick(bild(nummer), nummer % 2 ? Qt::Key_Space : Qt::Key_Return);
        } else {
            QTest::mouseClick(bild(nummer), Qt::LeftButton);
        }

        const Farbsatz satz = m_fenster->farbsatz();
        for (std::size_t zeile = 0; zeile < satz.size(); ++zeile) {
            QCOMPARE(satz[zeile].farbe, vorschlag.farben[zeile]);
            QCOMPARE(satz[zeile].grundfarbe, vorschlag.farben[zeile]);
            QCOMPARE(satz[zeile].anpassung, 0);
        }
        QVERIFY(control<QAbstractButton>(m_fenster.get(), QStringLiteral("Zeile2"))->isChecked());
        QCOMPARE(m_fenster->Grundfarbe(), vorschlag.farben[2]);
        QCOMPARE(m_fenster->Anpassung(), 0);
        const TForm1::Seitenzustand danach = m_fenster->seitenzustand();

        m_fenster->rueckgaengig();
        QVERIFY2(m_fenster->seitenzustand() == vorher,
                 qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));
        m_fenster->wiederholen();
        QVERIFY2(m_fenster->seitenzustand() == danach,
                 qPrintable(seitenUnterschied(m_fenster->seitenzustand(), danach)));
    }

    // After taking a proposal, every readout shows at least what its caption
    // promised, and the lowest is exactly the caption's.
    void anzeigenStimmenMitUnterschrift()
    {
        oeffnenFuer(marke);
        // Large and small rows, so that the thresholds differ.
        control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse1"))->setValue(24);
        control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse3"))->setValue(7);
        QCoreApplication::processEvents();
        for (int nummer = 1; nummer <= 6; ++nummer) {
            const auto vorschlag = schemavorschlaege(marke, schriften())[std::size_t(nummer - 1)];
            QTest::mouseClick(bild(nummer), Qt::LeftButton);
            QCoreApplication::processEvents();
            int niedrigste = 2100;
            for (int zeile = 1; zeile <= 6; ++zeile) {
                auto *anzeige =
                    control<QLabel>(m_fenster.get(), QStringLiteral("Kontrast%1").arg(zeile));
                // "4,81:1 AA": a level is reached, and the ratio as the readout cuts it.
                QVERIFY2(anzeige->text().endsWith(QLatin1String("AA")),
                         qPrintable(anzeige->text()));
                const QString zahl = anzeige->text().section(QLatin1Char(':'), 0, 0);
                niedrigste = std::min(
                    niedrigste,
                    int(std::lround(
                        QString(zahl).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() *
                        100)));
            }
            QCOMPARE(niedrigste, vorschlag.niedrigsteHundertstel);
            QCOMPARE(QString::fromStdString(vorschlagsunterschrift(vorschlag)),
                     QString::fromUtf8(vorschlag.name) + QStringLiteral(" · ab ") +
                         hundertstelText(niedrigste));
        }
    }

    // Each picture shows its background and is named for screen readers by
    // its colours; the caption gives its name and lowest contrast.
    void bilderUndNamen()
    {
        oeffnenFuer(marke);
        const auto vorschlaege = schemavorschlaege(marke, schriften());
        for (int nummer = 1; nummer <= 6; ++nummer) {
            const auto &v = vorschlaege[std::size_t(nummer - 1)];
            QCOMPARE(bild(nummer)->accessibleName(),
                     QString::fromStdString(vorschlagsbeschreibung(v)));
            const QImage bildpunkte = bild(nummer)->grab().toImage();
            // Top left of the page: background only.
            QCOMPARE(ausQColor(bildpunkte.pixelColor(3, 3)), v.farben[0]);
        }
        QCOMPARE(bild(1)->accessibleName().left(5), QStringLiteral("Hell:"));
        // Each caption stands below its picture, whole, the longest names too.
        for (QLabel *l : vorschlagsfenster()->findChildren<QLabel *>()) {
            if (!l->text().contains(QStringLiteral(" · ab ")))
                continue;
            for (int nummer = 1; nummer <= 6; ++nummer) {
                const QRect b = bild(nummer)->geometry();
                QVERIFY2(!l->geometry().intersects(b), qPrintable(l->text()));
            }
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
        }
        const QList<QLabel *> texte = vorschlagsfenster()->findChildren<QLabel *>();
        QStringList unterschriften;
        for (QLabel *l : texte)
            unterschriften << l->text();
        QVERIFY2(
            unterschriften.contains(QString::fromStdString(vorschlagsunterschrift(vorschlaege[0]))),
            qPrintable(unterschriften.join(QLatin1Char('|'))));
    }

    // Undo and redo work in the window as in the main window.
    void rueckgaengigImFenster()
    {
        oeffnenFuer(marke);
        m_fenster->verlaufNeuBeginnen();
        const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
        QTest::mouseClick(bild(4), Qt::LeftButton);
        const TForm1::Seitenzustand danach = m_fenster->seitenzustand();
        QVERIFY(danach != vorher);
        vorschlagsfenster()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vorschlagsfenster()));
        QTest::keyClick(vorschlagsfenster(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fenster->seitenzustand(), vorher);
        QTest::keyClick(vorschlagsfenster(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_fenster->seitenzustand(), danach);
    }

    // A row is judged by the font it draws in, as its readout judges it: the
    // font dialog may give it another size and weight than its boxes show.
    void schriftAusDemDialogZaehlt()
    {
        oeffnenFuer(Farbwert::ausKanaelen(0xFF, 0x88, 0x00));
        // A large heading by its box, for which 3:1 would do.
        control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse1"))->setValue(24);
        auto *dialog = control<FontColourDialog>(m_fenster.get(), QStringLiteral("FontDialog1"));
        dialog->setDialogRunner([](FontColourDialog &d) {
            QFont schrift = d.currentFont();
            schrift.setPointSize(7);
            schrift.setBold(false);
            d.setCurrentFont(schrift);
            return dialogBeenden(d, true);
        });
        QTest::mouseClick(control(m_fenster.get(), QStringLiteral("Schrift1")), Qt::LeftButton);
        // The box still says 24 pt.
        QCOMPARE(control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse1"))->value(), 24);
        QCoreApplication::processEvents();
        for (int nummer = 1; nummer <= 6; ++nummer) {
            QTest::mouseClick(bild(nummer), Qt::LeftButton);
            ansichtenNachfuehren();
            auto *anzeige = control<QLabel>(m_fenster.get(), QStringLiteral("Kontrast1"));
            QVERIFY2(anzeige->text().endsWith(QLatin1String("AA")),
                     qPrintable(QStringLiteral("%1: %2").arg(nummer).arg(anzeige->text())));
        }
    }

    // The proposals follow the rows' sizes while the window is open.
    void folgtSchriften()
    {
        oeffnenFuer(marke);
        control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse6"))->setValue(30);
        control<QAbstractButton>(m_fenster.get(), QStringLiteral("Fett2"))->click();
        const auto vorschlaege = schemavorschlaege(marke, schriften());
        QTRY_COMPARE(bild(2)->accessibleName(),
                     QString::fromStdString(vorschlagsbeschreibung(vorschlaege[1])));
        m_fenster->vorschlagAnwenden(0);
        QCOMPARE(m_fenster->farbsatz()[6].farbe, vorschlaege[0].farben[6]);
    }
};

QTEST_MAIN(TestSchemavorschlaege)
#include "tst_schemavorschlaege.moc"
