/*
 * Drives the command that makes a row readable through the real window and compares the outcome
 * with what the colour core computes for the same colours. A test builds a page with
 * seiteEinrichten, then uses the context menu, the shortcut or a tooltip request, and reads back
 * the slider, the page state and the readout labels. The expected slider position comes from
 * lesbareTextposition or lesbareHintergrundposition, so these tests check the wiring rather than
 * the search itself. seiteEinrichten has to come first and ends by restarting the history; only
 * then does an enabled undo action mean that the command left a step.
 */
#include "anwendung.h"
#include "fensterhilfen.h"
#include "helligkeit.h"
#include "kontrast.h"
#include "lesbarkeit.h"
#include "qtfarbe.h"
#include "seitenhilfen.h"
#include "shape.h"
#include "tag.h"

#include <QAbstractButton>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QToolTip>

#include <vector>

// Registers Stufe with Qt's metatype system so that addColumn and QFETCH can carry it as a table
// column.
Q_DECLARE_METATYPE(Stufe)

namespace {
// A text row of the table below: its base colour and brightness, its size.
struct Zeile
{
    Farbwert grundfarbe;
    // Slider position, set after the base colour; negative values darken and positive ones
    // lighten.
    int anpassung = 0;
    int groesse = 10;
};

// The result is pasted into the text of the menu entry that eintrag looks for, so it must match
// the menu's wording exactly.
QString stufenName(Stufe stufe)
{
    return stufe == Stufe::AAA ? QStringLiteral("AAA") : QStringLiteral("AA");
}

// The slider position as the readout's tooltip writes it, with a real minus sign.
QString vorzeichen(int position)
{
    // The number is negated before the sign is written, so -12 becomes a minus sign and 12 rather
    // than two signs. 7 gives +7, and 0 stays bare.
    return position > 0   ? QStringLiteral("+%1").arg(position)
           : position < 0 ? QStringLiteral("−%1").arg(-position)
                          : QStringLiteral("0");
}

const Farbwert weiss = Farben::Weiss;
// About 2.24:1 on white, which misses even the 3:1 for large text, so the 18 pt case also starts
// out unreadable.
const Farbwert hellblau = Farbwert::ausKanaelen(0x66, 0xB2, 0xFF);
const Farbwert dunkelgrau = Farbwert::ausKanaelen(0x20, 0x20, 0x20);
// As text on the #202020 above it gives about 1.57:1; as a background under the #101030 rows about
// 1.78:1.
const Farbwert grau40 = Farbwert::ausKanaelen(0x40, 0x40, 0x40);
const Farbwert mittelgrau = Farbwert::ausKanaelen(0x80, 0x80, 0x80);
const Farbwert hellgrau = Farbwert::ausKanaelen(0xD0, 0xD0, 0xD0);
} // namespace

// "Lesbar machen" in the window: through the rows' context menu and
// Ctrl+Shift+L, one undo step, and the readout's tooltip that says what it
// would do.
class TestLesbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    // QtTest calls init before every data row and cleanup after it, so a row does not depend on
    // what an earlier one did to its page.
    void init() { QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv)); }
    void cleanup() { m_form.schliessen(); }

    void kontextmenueMachtLesbar_data();
    void kontextmenueMachtLesbar();
    void strgUmschaltLFuerDieGewaehlteZeile();
    void schonLesbarBewegtNichts();
    void einRueckgaengigStelltAllesHer();
    void unerreichbarLaesstDieSeite_data();
    void unerreichbarLaesstDieSeite();
    void eintraegeGesperrtWoDieStufeHaelt_data();
    void eintraegeGesperrtWoDieStufeHaelt();
    void tooltipNenntDieStellung_data();
    void tooltipNenntDieStellung();

private:
    // Callers use the result at once, so both the name and the type must match a control of the
    // window.
    template <typename T = QWidget> T *w(const QString &name) const
    {
        return control<T>(m_form.get(), name);
    }
    // Row numbers follow one rule in this class: 0 is the background, 1 to 6 are the text rows.
    // The same number indexes elemente in the page state.
    QString toggle(int zeile) const
    {
        return zeile == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Zeile%1").arg(zeile);
    }
    // There is one slider for the whole page; its value belongs to the selected row, so select a
    // row before setting or reading it.
    QSlider *helligkeit() const { return w<QSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen")); }
    // The readout as the next paint shows it.
    QLabel *anzeige(int zeile) const
    {
        // The label is read directly after a change, with no paint in between, so the views have
        // to be brought up to date here.
        ansichtenNachfuehren();
        return w<QLabel>(QStringLiteral("Kontrast%1").arg(zeile));
    }
    // The colour as displayed, with the brightness already applied, in contrast to the base colour
    // kept in the page state.
    Farbwert gezeigt(int zeile) const
    {
        if (zeile == 0)
            return w<Shape>(QStringLiteral("Hintergrundflaeche"))->fillColour();
        return ausQColor(w(QStringLiteral("Menue%1").arg(zeile))->palette().color(QPalette::Text));
    }
    // Selects the row as a click on its toggle does and gives it a colour.
    void faerbe(int zeile, Farbwert grundfarbe, int anpassung = 0) const
    {
        auto *t = w<QAbstractButton>(toggle(zeile));
        // A click on a toggle that is already checked could uncheck it, so a selected row is left
        // alone.
        if (!t->isChecked())
            QTest::mouseClick(t, Qt::LeftButton);
        m_form->ReglerSetzen(grundfarbe);
        helligkeit()->setValue(anpassung);
    }
    // The background and the six text rows; then `auswahl` selected and no
    // undo step yet.
    void seiteEinrichten(Farbwert hintergrund, const std::vector<Zeile> &zeilen, int auswahl) const
    {
        faerbe(0, hintergrund);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const int zeile = int(i) + 1;
            faerbe(zeile, zeilen[i].grundfarbe, zeilen[i].anpassung);
            // Each row has its own size box, so unlike the colour this does not depend on the
            // selection.
            w<QSpinBox>(QStringLiteral("Groesse%1").arg(zeile))->setValue(zeilen[i].groesse);
        }
        QTest::mouseClick(w(toggle(auswahl)), Qt::LeftButton);
        // If auswahl is the row coloured last, it was still selected and the first click may have
        // switched it off; the second click brings it back.
        if (!w<QAbstractButton>(toggle(auswahl))->isChecked())
            QTest::mouseClick(w(toggle(auswahl)), Qt::LeftButton);
        // Drops the steps the setup itself caused. Without this, kannRueckgaengig could report one
        // of those instead of a step made by the command.
        m_form->verlaufNeuBeginnen();
    }
    QMenu *kontextmenueOeffnen(int zeile) const;
    bool lesbarWaehlen(int zeile, Stufe stufe) const;
    QAction *eintrag(QMenu *menue, Stufe stufe) const
    {
        for (QAction *a : menue->actions()) {
            // The whole text is compared, so a search for AA cannot hit the AAA entry by its
            // beginning.
            if (a->text() == QStringLiteral("Lesbar machen (%1)").arg(stufenName(stufe)))
                return a;
        }
        return nullptr;
    }
    bool erreicht(int zeile, Stufe stufe) const
    {
        // The level is the last word of the readout. A text ending in " AAA" does not end in "
        // AA", because the space is part of the pattern, so AA has to accept both endings.
        const QString text = anzeige(zeile)->text();
        return stufe == Stufe::AA
                   ? text.endsWith(QLatin1String(" AA")) || text.endsWith(QLatin1String(" AAA"))
                   : text.endsWith(QLatin1String(" AAA"));
    }
    bool kannRueckgaengig() const
    {
        return w<QAction>(QStringLiteral("Rueckgaengig"))->isEnabled();
    }

    // The helpers are const although they change the window: they act through this handle and
    // leave the handle itself alone.
    Fenster m_form;
};

QMenu *TestLesbar::kontextmenueOeffnen(int zeile) const
{
    QWidget *panel = w(zeile == 0 ? QStringLiteral("EinstellungenHintergrund")
                                  : QStringLiteral("Einstellungen%1").arg(zeile));
    // The leading colons pick the free helper function; without them the name would resolve to
    // this one-argument member and not compile.
    return ::kontextmenueOeffnen(panel, freieStelle(panel));
}

// "Lesbar machen" chosen in the row's context menu; false where the entry is
// missing or greyed out.
bool TestLesbar::lesbarWaehlen(int zeile, Stufe stufe) const
{
    QMenu *menue = kontextmenueOeffnen(zeile);
    QAction *aktion = menue != nullptr ? eintrag(menue, stufe) : nullptr;
    if (aktion == nullptr || !aktion->isEnabled())
        return false;
    // A real click on the entry's rectangle, not a call to trigger, so the menu's own mouse
    // handling is tested too.
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(aktion).center());
    // True means that the popup has closed, not that the page has changed. The tests for
    // unreachable levels rely on this: they expect true and an unchanged page.
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

void TestLesbar::kontextmenueMachtLesbar_data()
{
    QTest::addColumn<Farbwert>("hintergrund");
    QTest::addColumn<Farbwert>("grundfarbe"); // of the target
    QTest::addColumn<int>("ziel");
    QTest::addColumn<Stufe>("stufe");
    QTest::addColumn<int>("groesse");

    QTest::newRow("light blue on white darkens to AA") << weiss << hellblau << 2 << Stufe::AA << 10;
    QTest::newRow("light blue on white darkens to AAA")
        << weiss << hellblau << 2 << Stufe::AAA << 10;
    QTest::newRow("large text needs less") << weiss << hellblau << 4 << Stufe::AA << 18;
    QTest::newRow("dark grey on near black lightens to AA")
        << dunkelgrau << grau40 << 3 << Stufe::AA << 10;
    QTest::newRow("the free text") << weiss << hellblau << 6 << Stufe::AA << 10;
    // With target 0 the test takes the page colour from the second column, so the first one has no
    // effect here.
    QTest::newRow("the background lightens under dark rows")
        << grau40 << grau40 << 0 << Stufe::AA << 10;
}

void TestLesbar::kontextmenueMachtLesbar()
{
    QFETCH(Farbwert, hintergrund);
    QFETCH(Farbwert, grundfarbe);
    QFETCH(int, ziel);
    QFETCH(Stufe, stufe);
    QFETCH(int, groesse);

    // Every other row dark and readable on light ground; row 5 is selected.
    std::vector<Zeile> zeilen(6, Zeile{Farbwert::ausKanaelen(0x10, 0x10, 0x30), 0, 10});
    // Rows count from 1 and the vector from 0. None of the targets in the table is row 5, so the
    // command must also move the selection.
    if (ziel > 0)
        zeilen[std::size_t(ziel) - 1] = {grundfarbe, 0, groesse};
    // The background's colour is its base colour.
    seiteEinrichten(ziel == 0 ? grundfarbe : hintergrund, zeilen, 5);
    // The command must have something to do. For the background, row 1 can speak for the others
    // because all six rows are alike.
    QVERIFY(!erreicht(ziel == 0 ? 1 : ziel, stufe));
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();

    // What the colour core finds for the row as the readouts judge it.
    std::optional<int> erwartet;
    if (ziel == 0) {
        std::vector<Lesetext> texte;
        for (int i = 1; i <= 6; ++i)
            texte.push_back({gezeigt(i), 10, i == 1});
        erwartet = lesbareHintergrundposition(grundfarbe, 0, texte, stufe);
    } else {
        erwartet = lesbareTextposition(grundfarbe, 0, gezeigt(0), groesse, false, stufe);
    }
    QVERIFY(erwartet.has_value());
    // Position 0 is where the page starts, so an expected 0 would let a command that does nothing
    // pass the slider check.
    QVERIFY(*erwartet != 0);
    // Selection and brightness are settled first, the colour handed on once.
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);

    QVERIFY(lesbarWaehlen(ziel, stufe));
    QCOMPARE(kette.count(), 1);

    QVERIFY(w<QAbstractButton>(toggle(ziel))->isChecked());
    QCOMPARE(helligkeit()->value(), *erwartet);
    // Only the brightness may move; the base colour stays what the user chose, both in the
    // controls and in the page state.
    QCOMPARE(m_form->Grundfarbe(), grundfarbe);
    const TForm1::Seitenzustand nachher = m_form->seitenzustand();
    QCOMPARE(nachher.elemente[std::size_t(ziel)].grundfarbe, grundfarbe);
    QCOMPARE(nachher.elemente[std::size_t(ziel)].anpassung, *erwartet);
    for (int zeile = 0; zeile <= 6; ++zeile) {
        if (zeile == ziel)
            continue;
        QCOMPARE(nachher.elemente[std::size_t(zeile)].gezeigt,
                 vorher.elemente[std::size_t(zeile)].gezeigt);
        QCOMPARE(nachher.elemente[std::size_t(zeile)].grundfarbe,
                 vorher.elemente[std::size_t(zeile)].grundfarbe);
    }
    // For the background this runs over rows 1 to 6, since all of them have to reach the level.
    // For target 4 it runs once, with 4.
    for (int zeile = ziel == 0 ? 1 : ziel; zeile <= (ziel == 0 ? 6 : ziel); ++zeile)
        QVERIFY2(erreicht(zeile, stufe), qPrintable(anzeige(zeile)->text()));
}

void TestLesbar::strgUmschaltLFuerDieGewaehlteZeile()
{
    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    zeilen[2] = {hellblau, 20, 10};
    seiteEinrichten(weiss, zeilen, 3);
    QVERIFY(!erreicht(3, Stufe::AA));
    // The search starts from the current position 20 and returns an absolute slider position, not
    // a distance to move.
    const std::optional<int> erwartet =
        lesbareTextposition(hellblau, 20, weiss, 10, false, Stufe::AA);
    QVERIFY(erwartet.has_value());

    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(kette.count(), 1);
    QCOMPARE(helligkeit()->value(), *erwartet);
    QVERIFY2(erreicht(3, Stufe::AA), qPrintable(anzeige(3)->text()));
    QCOMPARE(m_form->Grundfarbe(), hellblau);
    // The shown colour is derived from the base colour and the new position, not from the colour
    // that was already lightened by 20.
    QCOMPARE(gezeigt(3),
             FarbeAnpassen(*erwartet, hellblau.rot(), hellblau.gruen(), hellblau.blau()));
}

void TestLesbar::schonLesbarBewegtNichts()
{
    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    // Starts at 10 instead of 0, so a command that wrongly reset the brightness would be noticed.
    zeilen[1] = {Farbwert::ausKanaelen(0x30, 0x30, 0x90), 10, 10};
    seiteEinrichten(weiss, zeilen, 2);
    QVERIFY(erreicht(2, Stufe::AA));
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();

    QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    // Comes before the checks, because a history step recorded late would otherwise go unseen.
    QVERIFY(verlaufAbwarten(m_form.get()));

    QCOMPARE(m_form->seitenzustand(), vorher);
    QCOMPARE(helligkeit()->value(), 10);
    QVERIFY(!kannRueckgaengig());
}

// The selection was elsewhere and the brightness moved: one Ctrl+Z brings all back.
void TestLesbar::einRueckgaengigStelltAllesHer()
{
    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    zeilen[1] = {hellblau, 15, 10};
    zeilen[3] = {Farbwert::ausKanaelen(0x80, 0x30, 0x30), -7, 10};
    seiteEinrichten(weiss, zeilen, 4);
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();

    QVERIFY(lesbarWaehlen(2, Stufe::AAA));
    QVERIFY(erreicht(2, Stufe::AAA));
    const TForm1::Seitenzustand nachher = m_form->seitenzustand();
    QCOMPARE(nachher.auswahl, 2);

    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(m_form->seitenzustand() == vorher,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), vorher)));
    // Nothing is left to undo after a single Ctrl+Z, so selection and brightness were stored as
    // one step. The redo below must then restore both together.
    QVERIFY(!kannRueckgaengig());
    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(m_form->seitenzustand() == nachher,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), nachher)));
}

void TestLesbar::unerreichbarLaesstDieSeite_data()
{
    QTest::addColumn<Farbwert>("hintergrund");
    QTest::addColumn<int>("ziel");
    QTest::addColumn<Stufe>("stufe");
    QTest::addColumn<QString>("hinweis");
    // Name of the widget directly below which the note has to appear.
    QTest::addColumn<QString>("ort");

    // On mid grey no colour reaches 7:1: black gives 5.32, white 3.95.
    QTest::newRow("AAA for a text row on mid grey")
        << mittelgrau << 2 << Stufe::AAA << "AAA ist mit dieser Grundfarbe nicht erreichbar"
        << "Kontrast2";
    // A light row wants a dark background, a black one a light background.
    QTest::newRow("AA for the background under a light and a black row")
        << mittelgrau << 0 << Stufe::AA << "AA ist mit dieser Grundfarbe nicht erreichbar"
        << "Label6";
}

void TestLesbar::unerreichbarLaesstDieSeite()
{
    QFETCH(Farbwert, hintergrund);
    QFETCH(int, ziel);
    QFETCH(Stufe, stufe);
    QFETCH(QString, hinweis);
    QFETCH(QString, ort);

    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    // For AA this grey (L about 0.63) needs a background of L <= 0.10 and black one of L >= 0.175,
    // so no background suits both.
    zeilen[1] = {hellgrau, 0, 10};
    seiteEinrichten(hintergrund, zeilen, 4);
    auto *notiz = w<QLabel>(QStringLiteral("Hinweis"));
    // Hidden beforehand, so that finding it visible later proves that the command showed it.
    notiz->hide();
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();

    QVERIFY(lesbarWaehlen(ziel, stufe));
    QVERIFY(verlaufAbwarten(m_form.get()));

    QVERIFY2(m_form->seitenzustand() == vorher,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), vorher)));
    QVERIFY(!kannRueckgaengig());
    QVERIFY(notiz->isVisible());
    QCOMPARE(notiz->text(), hinweis);
    // Under the target's row.
    const QWidget *unter = w(ort);
    // The note's position is compared with a global point, so it has to be a window of its own; a
    // child's pos() would be relative to its parent.
    QCOMPARE(notiz->pos(), unter->mapToGlobal(QPoint(0, unter->height())));
}

void TestLesbar::eintraegeGesperrtWoDieStufeHaelt_data()
{
    QTest::addColumn<Farbwert>("farbe"); // of row 2, on white
    QTest::addColumn<int>("ziel");
    // True where the entry is enabled, which is where the level is still missed.
    QTest::addColumn<bool>("aa");
    QTest::addColumn<bool>("aaa");

    QTest::newRow("#777777 at 4.47: both")
        << Farbwert::ausKanaelen(0x77, 0x77, 0x77) << 2 << true << true;
    QTest::newRow("#767676 at 4.54: AAA only")
        << Farbwert::ausKanaelen(0x76, 0x76, 0x76) << 2 << false << true;
    QTest::newRow("black at 21: neither") << Farben::Schwarz << 2 << false << false;
    // The other five rows are black and hold both levels; one failing row is enough to keep the
    // background's entries enabled.
    QTest::newRow("background, a row at 4.47: both")
        << Farbwert::ausKanaelen(0x77, 0x77, 0x77) << 0 << true << true;
    QTest::newRow("background, every row AAA: neither") << Farben::Schwarz << 0 << false << false;
}

void TestLesbar::eintraegeGesperrtWoDieStufeHaelt()
{
    QFETCH(Farbwert, farbe);
    QFETCH(int, ziel);

    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    zeilen[1] = {farbe, 0, 10};
    seiteEinrichten(weiss, zeilen, 4);
    QMenu *menue = kontextmenueOeffnen(ziel);
    QVERIFY(menue);
    // Both entries must exist even where they are greyed out, as eintrag returns null for a
    // missing one.
    QTEST(eintrag(menue, Stufe::AA)->isEnabled(), "aa");
    QTEST(eintrag(menue, Stufe::AAA)->isEnabled(), "aaa");
    menue->close();
}

void TestLesbar::tooltipNenntDieStellung_data()
{
    QTest::addColumn<Farbwert>("hintergrund");
    QTest::addColumn<Farbwert>("grundfarbe");
    QTest::addColumn<int>("anpassung");
    QTest::addColumn<bool>("genannt");

    QTest::newRow("darker: a minus sign") << weiss << hellblau << 0 << true;
    // Starts at -10 but needs a position above 0, so the tooltip has to name the position itself
    // and not the distance from the current one.
    QTest::newRow("lighter: a plus sign") << dunkelgrau << grau40 << -10 << true;
    QTest::newRow("reaching AA: no line") << weiss << Farben::Schwarz << 0 << false;
}

void TestLesbar::tooltipNenntDieStellung()
{
    QFETCH(Farbwert, hintergrund);
    QFETCH(Farbwert, grundfarbe);
    QFETCH(int, anpassung);
    QFETCH(bool, genannt);

    std::vector<Zeile> zeilen(6, Zeile{Farben::Schwarz, 0, 10});
    zeilen[1] = {grundfarbe, anpassung, 10};
    seiteEinrichten(hintergrund, zeilen, 4);
    // Row 4 is selected, so the tooltip is asked for on a row that is not the current one.
    QLabel *readout = anzeige(2);
    const QString satz = readout->toolTip();
    // Not computed ahead: the label's own hint stays the sentence.
    QVERIFY(!satz.contains(QLatin1String("Strg")));

    const QPoint stelle = readout->rect().center();
    // The event is built and sent by hand, so the test does not depend on the hover delay or on
    // where the mouse pointer is.
    QHelpEvent frage(QEvent::ToolTip, stelle, readout->mapToGlobal(stelle));
    QApplication::sendEvent(readout, &frage);
    QTRY_VERIFY(QToolTip::isVisible());
    if (!genannt) {
        QCOMPARE(QToolTip::text(), satz);
        return;
    }
    const std::optional<int> position =
        lesbareTextposition(grundfarbe, anpassung, hintergrund, 10, false, Stufe::AA);
    QVERIFY(position.has_value());
    QCOMPARE(QToolTip::text(), satz + QStringLiteral("\nStrg+Umschalt+L: AA mit Helligkeit ") +
                                   vorzeichen(*position));
    QCOMPARE(*position < 0, hintergrund == weiss);
}

// Creates a QApplication, which the widgets need. The moc file is included because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestLesbar)
#include "tst_lesbar.moc"
