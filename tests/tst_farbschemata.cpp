/*
 * Drives a real form window through its widgets and checks how a page's light and dark colour
 * schemes behave. Before each test a fresh window gets a known light page, and its undo history is
 * restarted, so the undo steps a test takes back are its own. The tests click buttons, send keys
 * or trigger menu actions and then read the result back from the form: the colours shown, the page
 * state or the label texts. The expected dark colours come from dunkleFarben, fed with the light
 * colours and fonts the form itself reported.
 */
#include "dunkelschema.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "seitenhilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

namespace {
const Farbwert creme = Farbwert::ausKanaelen(0xF4, 0xF1, 0xEA);
const Farbwert tinte = Farbwert::ausKanaelen(0x22, 0x22, 0x33);
const Farbwert blau = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);
} // namespace

// The page's light and dark schemes: the switch, the dark twin it derives,
// what each scheme keeps, and undo.
class TestFarbschemata : public QObject
{
    Q_OBJECT

private:
    // Refilled by init() and emptied by cleanup(), so a widget pointer taken from it is good for
    // one test only.
    Fenster m_fenster;

    QPushButton *hell() const
    {
        return control<QPushButton>(m_fenster.get(), QStringLiteral("SchemaHell"));
    }
    QPushButton *dunkel() const
    {
        return control<QPushButton>(m_fenster.get(), QStringLiteral("SchemaDunkel"));
    }
    QAbstractButton *auswahl(const QString &name) const
    {
        return control<QAbstractButton>(m_fenster.get(), name);
    }
    // A light page: cream background, dark ink in every row, the heading blue.
    void hellesSeiteEinrichten()
    {
        m_fenster->ReglerSetzen(creme); // the background is selected
        // ReglerSetzen colours what is selected, so each row has to be clicked before its colour
        // is set.
        auswahl(QStringLiteral("Zeile1"))->click();
        m_fenster->ReglerSetzen(blau);
        for (int i = 2; i <= 6; ++i) {
            auswahl(QStringLiteral("Zeile%1").arg(i))->click();
            m_fenster->ReglerSetzen(tinte);
        }
        auswahl(QStringLiteral("Zeile6"))->click(); // nothing selected
        // Without this the setup would count as undo steps, and the undo checks would run back
        // into it.
        m_fenster->verlaufNeuBeginnen();
    }
    // Strips the form's entries down to the colour shown, with index 0 for the background and
    // index 3 for Zeile3, so the result compares directly with what dunkleFarben returns. Base
    // colour and adjustment are dropped here; umschalten() checks them itself.
    Elementfarben gezeigt() const
    {
        Elementfarben f{};
        const Farbsatz satz = m_fenster->farbsatz();
        for (std::size_t i = 0; i < satz.size(); ++i)
            f[i] = satz[i].farbe;
        return f;
    }
    Zeilenschriften schriften() const { return zeilenschriftenVon(m_fenster.get()); }

private slots:
    // Qt Test runs this before each test function and again for each data row, so every way of
    // switching in umschalten() starts without a dark scheme.
    void init()
    {
        m_fenster.anlegen();
        QVERIFY(m_fenster.zeigen(Fenster::Bis::Aktiv));
        hellesSeiteEinrichten();
    }
    void cleanup() { m_fenster.schliessen(); }

    void schalterWieEntworfen()
    {
        QWidget *panel = control(m_fenster.get(), QStringLiteral("EinstellungenHintergrund"));
        QCOMPARE(hell()->parentWidget(), panel);
        QCOMPARE(hell()->text(), QStringLiteral("Hell"));
        QCOMPARE(dunkel()->text(), QStringLiteral("Dunkel"));
        for (QPushButton *k : {hell(), dunkel()}) {
            QVERIFY(k->isCheckable());
            QCOMPARE(k->toolTip(),
                     QStringLiteral("Helles oder dunkles Farbschema der Seite bearbeiten"));
        }
        QCOMPARE(hell()->accessibleName(), QStringLiteral("Helles Schema"));
        QCOMPARE(dunkel()->accessibleName(), QStringLiteral("Dunkles Schema"));
        QVERIFY(hell()->isChecked());
        QVERIFY(!dunkel()->isChecked());
        // At the designed width the designed places; anchored top and right.
        const int zuviel = panel->width() - Entwurf::Elementspalte.width();
        // A panel 40 pixels wider than the design moves the designed rectangle 40 to the right and
        // leaves its top and size alone.
        QCOMPARE(hell()->geometry(), Entwurf::SchemaHell.translated(zuviel, 0));
        QCOMPARE(dunkel()->geometry(), Entwurf::SchemaDunkel.translated(zuviel, 0));
        // After the row's own controls in Tab order.
        QCOMPARE(control(m_fenster.get(), QStringLiteral("RGBAHintergrund"))->nextInFocusChain(),
                 hell());
        QCOMPARE(hell()->nextInFocusChain(), dunkel());
        // As narrow as the window goes, clear of the caption.
        m_fenster->resize(m_fenster->minimumSize());
        // Delivers the layout requests the resize left pending, so the geometry read below is the
        // one for the narrow window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        auto *beschriftung = control<QLabel>(m_fenster.get(), QStringLiteral("Label6"));
        QVERIFY2(hell()->geometry().left() > beschriftung->geometry().right(),
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(hell()->geometry().left())
                                .arg(beschriftung->geometry().right())));
        QVERIFY(dunkel()->geometry().right() < panel->width());
    }

    void umschalten_data()
    {
        // umschalten() compares these strings; one that is neither "klick" nor "taste" takes the
        // text field branch.
        QTest::addColumn<QString>("weg");
        QTest::newRow("click") << QStringLiteral("klick");
        QTest::newRow("Ctrl+D") << QStringLiteral("taste");
        QTest::newRow("Ctrl+D in a text field") << QStringLiteral("textfeld");
    }
    // The first switch derives the dark twin and shows it; back to "Hell"
    // shows the light scheme as it was; one undo step each.
    void umschalten()
    {
        QFETCH(QString, weg);
        // The argument matters for the mouse alone: Ctrl+D is the same key in both directions and
        // goes to whichever scheme is not shown.
        const auto schalten = [&](bool nachDunkel) {
            if (weg == QLatin1String("klick")) {
                QTest::mouseClick(nachDunkel ? dunkel() : hell(), Qt::LeftButton);
            } else if (weg == QLatin1String("taste")) {
                QTest::keyClick(m_fenster.get(), Qt::Key_D, Qt::ControlModifier);
            } else {
                auto *feld = control<QLineEdit>(m_fenster.get(), QStringLiteral("Menue2"));
                feld->setFocus();
                // The shortcut has to work with the focus in an edit, and must not change the text
                // there.
                const QString text = feld->text();
                QTest::keyClick(feld, Qt::Key_D, Qt::ControlModifier);
                QCOMPARE(feld->text(), text);
            }
        };
        const Elementfarben licht = gezeigt();
        const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
        schalten(true);
        QVERIFY(dunkel()->isChecked());
        QVERIFY(!hell()->isChecked());
        QVERIFY(m_fenster->dunkelGezeigt());
        QCOMPARE(gezeigt(), dunkleFarben(licht, schriften()));
        // Each derived element stores its colour with adjustment 0.
        for (const Elementfarbe &e : m_fenster->farbsatz()) {
            QCOMPARE(e.grundfarbe, e.farbe);
            QCOMPARE(e.anpassung, 0);
        }
        // Taken between the two switches, because this is the state the first undo has to bring
        // back.
        const TForm1::Seitenzustand imDunkeln = m_fenster->seitenzustand();
        schalten(false);
        QVERIFY(hell()->isChecked());
        QCOMPARE(gezeigt(), licht);

        m_fenster->rueckgaengig();
        QVERIFY2(m_fenster->seitenzustand() == imDunkeln,
                 qPrintable(seitenUnterschied(m_fenster->seitenzustand(), imDunkeln)));
        QVERIFY(dunkel()->isChecked());
        // Takes back the first switch, which also created the dark scheme, so the twin must be
        // gone and not merely hidden.
        m_fenster->rueckgaengig();
        QVERIFY2(m_fenster->seitenzustand() == vorher,
                 qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));
        QVERIFY(!m_fenster->hatDunkel());
        m_fenster->wiederholen();
        QVERIFY(m_fenster->dunkelGezeigt());
        QCOMPARE(gezeigt(), dunkleFarben(licht, schriften()));
    }

    // What the user changes in the dark scheme stays there; each scheme has
    // its own element memory; fonts are shared.
    void jedesSchemaBehaeltSeines()
    {
        QTest::mouseClick(dunkel(), Qt::LeftButton);
        auswahl(QStringLiteral("Zeile3"))->click();
        const Farbwert rot = Farbwert::ausKanaelen(0xE0, 0x40, 0x40);
        m_fenster->ReglerSetzen(rot);
        control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse3"))->setValue(15);
        QTest::mouseClick(hell(), Qt::LeftButton);
        // Zeile3 stays selected: its light memory is loaded.
        QCOMPARE(m_fenster->Grundfarbe(), tinte);
        QCOMPARE(control<QSpinBox>(m_fenster.get(), QStringLiteral("Groesse3"))->value(), 15);
        QTest::mouseClick(dunkel(), Qt::LeftButton);
        QCOMPARE(m_fenster->farbsatz()[3].farbe, rot);
        QCOMPARE(m_fenster->Grundfarbe(), rot);
        // "Farbe übernehmen >>" of the dark scheme's row gives its own memory.
        auswahl(QStringLiteral("Zeile3"))->click();
        // The second click on Zeile3 deselected it, so blue reaches the sliders but not the row.
        // The row's button then has to bring red back.
        m_fenster->ReglerSetzen(blau);
        QTest::mouseClick(control<QPushButton>(m_fenster.get(), QStringLiteral("RGBA3")),
                          Qt::LeftButton);
        QCOMPARE(m_fenster->Grundfarbe(), rot);
        // The CSS names what the shown scheme shows as its dark colours.
        const Seitenschema seite = m_fenster->seitenschema();
        QVERIFY(seite.dunkel.has_value());
        QCOMPARE((*seite.dunkel)[3].farbe, rot);
        QCOMPARE(seite.hell[3].farbe, tinte);
        // Fonts have no entry for the background, so Zeile3 is index 2 here but index 3 among the
        // colours.
        QCOMPARE(seite.schriften[2].punkte, 15.0);
    }

    void neuAbleitenUndEntfernen()
    {
        QWidget *panel = control(m_fenster.get(), QStringLiteral("Einstellungen2"));
        // Opens the panel's context menu, looks for the entry by its text and closes the menu
        // again. Null means the menu did not open or has no such entry. The action is used after
        // closing, so it must outlive the open menu.
        const auto eintrag = [&](const QString &text) -> QAction * {
            QMenu *menue = kontextmenueOeffnen(panel, freieStelle(panel));
            if (menue == nullptr)
                return nullptr;
            QAction *gefunden = nullptr;
            for (QAction *a : menue->actions())
                if (a->text() == text)
                    gefunden = a;
            menue->close();
            return gefunden;
        };
        QAction *ableiten = eintrag(QStringLiteral("Dunkles Schema neu ableiten"));
        QAction *entfernen = eintrag(QStringLiteral("Dunkles Schema entfernen"));
        QVERIFY(ableiten && entfernen);
        QVERIFY(!ableiten->isEnabled());
        QVERIFY(!entfernen->isEnabled());

        const Elementfarben licht = gezeigt();
        QTest::mouseClick(dunkel(), Qt::LeftButton);
        QVERIFY(eintrag(QStringLiteral("Dunkles Schema neu ableiten"))->isEnabled());
        auswahl(QStringLiteral("Zeile4"))->click();
        // A grey set by hand that the derivation has to overwrite. Without it the dark colours
        // would match whether or not the entry derived them anew.
        m_fenster->ReglerSetzen(Farbwert::ausKanaelen(0x80, 0x80, 0x80));
        QTest::mouseClick(hell(), Qt::LeftButton);
        m_fenster->verlaufNeuBeginnen();
        const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
        // Triggered while the light scheme is shown: deriving also switches to the dark one, and a
        // single undo takes both back.
        ableiten->trigger();
        QVERIFY(m_fenster->dunkelGezeigt());
        QCOMPARE(gezeigt(), dunkleFarben(licht, schriften()));
        m_fenster->rueckgaengig();
        QVERIFY2(m_fenster->seitenzustand() == vorher,
                 qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));

        QTest::mouseClick(dunkel(), Qt::LeftButton);
        entfernen->trigger();
        QVERIFY(!m_fenster->hatDunkel());
        QVERIFY(hell()->isChecked());
        QCOMPARE(gezeigt(), licht);
        QVERIFY(!entfernen->isEnabled());
        // Removal is one undo step too, and undoing it shows the dark scheme again.
        m_fenster->rueckgaengig();
        QVERIFY(m_fenster->dunkelGezeigt());
    }

    // The readouts read the shown scheme.
    void anzeigenFolgenDemSchema()
    {
        auto *anzeige = control<QLabel>(m_fenster.get(), QStringLiteral("Kontrast1"));
        const QString imHellen = anzeige->text();
        QTest::mouseClick(dunkel(), Qt::LeftButton);
        QCoreApplication::processEvents();
        const Elementfarben f = gezeigt();
        QVERIFY(anzeige->text() != imHellen);
        // Compares the whole part and the decimal comma: 1234 hundredths divided by 100 is 12, so
        // the text would have to begin with "12,".
        QVERIFY2(anzeige->text().startsWith(QString::number(kontrastHundertstel(f[1], f[0]) / 100) +
                                            QLatin1Char(',')),
                 qPrintable(anzeige->text()));
    }
};

// The form needs a QApplication, which this main creates. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFarbschemata)
#include "tst_farbschemata.moc"
