/*
 * Drives the main window with simulated keys, mouse gestures and dialog answers, and checks its
 * undo history, clipboard commands, context menu and font dialog. The core pattern is a snapshot
 * of the whole page before and after an action, compared again after undo and redo. Most tests
 * first bring the page to a known state with an empty history, then act through a shared set of
 * actions or directly on named widgets. The history records changes while the event loop runs, so
 * the helpers wait for it between partial inputs. Shortcuts go to the window itself, which must be
 * the active one for them to act.
 */
#include "anwendung.h"
#include "colorbutton.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "helligkeit.h"
#include "qtfarbe.h"
#include "schemaformate.h"
#include "seitenhilfen.h"
#include "shape.h"
#include "tastenkuerzel.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {
// One user action of each kind that changes the page.
enum class Handlung
{
    KanalZiehen,
    HelligkeitTasten,
    MischfarbeAlsGrundfarbe,
    Palette,
    HexEingabe,
    Farbdialog,
    Zufallsfarbe,
    Variationsfeld,
    FarbeUebernehmen,
    AuswahlWechseln,
    Schriftgroesse,
    Fett,
    Schriftdialog,
    SchriftdialogAufGewaehlterZeile,
    AuswahlAufheben,
    KanalZiehenOhneAuswahl,
    SchriftgroesseOhneAuswahl,
    Variationenzahl,
    Einfuegen,
};

struct HandlungsName
{
    Handlung handlung;
    const char *name;
};
// The order matters to alleHandlungenZurueckUndWieder, which runs the table from top to bottom on
// one page: AuswahlAufheben has to stand before the two entries that need nothing selected. Every
// entry must change the page its predecessor left, and a new one also needs its case in handeln.
constexpr HandlungsName handlungen[] = {
    {Handlung::KanalZiehen, "drag the red slider"},
    {Handlung::HelligkeitTasten, "arrow keys on the brightness slider"},
    {Handlung::MischfarbeAlsGrundfarbe, "mixing colour as base colour"},
    {Handlung::Palette, "palette"},
    {Handlung::HexEingabe, "hex entry typed"},
    {Handlung::Farbdialog, "colour dialog"},
    {Handlung::Zufallsfarbe, "random colour"},
    {Handlung::Variationsfeld, "variation swatch"},
    {Handlung::FarbeUebernehmen, "Farbe übernehmen of row 3"},
    {Handlung::AuswahlWechseln, "select row 4"},
    {Handlung::Schriftgroesse, "size box, arrow keys"},
    {Handlung::Fett, "bold box"},
    {Handlung::Schriftdialog, "font dialog"},
    {Handlung::SchriftdialogAufGewaehlterZeile, "font dialog colour on the selected row"},
    {Handlung::AuswahlAufheben, "selection released"},
    {Handlung::KanalZiehenOhneAuswahl, "drag with nothing selected"},
    {Handlung::SchriftgroesseOhneAuswahl, "size box with nothing selected"},
    {Handlung::Variationenzahl, "variations count, arrow keys"},
    {Handlung::Einfuegen, "Ctrl+V"},
};

// The element rows' toggles, row 0 the background.
QString toggleName(int zeile)
{
    // Row 0 gives "Hintergrund", row 3 gives "Zeile3".
    return zeile == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Zeile%1").arg(zeile);
}

// The caller must pass a QLineEdit or a QPlainTextEdit, because the result of the second cast is
// used without a check.
QString feldText(const QWidget *feld)
{
    if (const auto *zeile = qobject_cast<const QLineEdit *>(feld))
        return zeile->text();
    return qobject_cast<const QPlainTextEdit *>(feld)->toPlainText();
}
} // namespace

// Lets the enum travel in a test data column for addColumn and QFETCH. The macro specialises a
// template at global scope, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(Handlung)

class TestVerlauf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test; init and cleanup run around every test
    // function and around every data row of it.
    void initTestCase() { anwendungEinrichten(); }
    // The window has to be active and not merely visible, since the tests send shortcuts to it. If
    // this check fails, Qt Test does not run the test function.
    void init() { QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv)); }
    void cleanup() { m_form.schliessen(); }

    void amAnfangNichtsZuTun();
    void ersteHandlungNachDemStart();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names must be changed together.
    void jedeHandlungIstEinSchritt_data();
    void jedeHandlungIstEinSchritt();
    void alleHandlungenZurueckUndWieder();
    void ziehenIstEinSchritt();
    void zweiZuegeSindZweiSchritte();
    void zuegeDesFenstersystemsSindZweiSchritte();
    void neuerSchrittVerwirftWiederholen();
    void abgebrochenerDialogIstKeinSchritt();
    void eingabefeldUndFarbknopfBleiben();
    void verlaufHatEineGrenze();

    void strgZImTextfeldGehoertDemFeld_data();
    void strgZImTextfeldGehoertDemFeld();
    void strgVImTextfeldGehoertDemFeld();

    void kontextmenue();
    void kontextmenueAufDerBeschriftung();
    void keinKontextmenueAufBedienelementen_data();
    void keinKontextmenueAufBedienelementen();

    void farbschemaAlsCss();
    void schriftdialogfarbeIstDieGezeigte();
    void einfuegen_data();
    void einfuegen();
    void einfuegenAusserhalbVonSrgb_data();
    void einfuegenAusserhalbVonSrgb();

private:
    // Widgets are found by object name in the current window. The default type is enough where a
    // widget is only clicked, focused or measured.
    template <typename T = QWidget> T *w(const QString &name) const
    {
        return control<T>(m_form.get(), name);
    }
    // Returned by value, so a snapshot held by a test stays as it was while the page moves on.
    TForm1::Seitenzustand seite() const { return m_form->seitenzustand(); }
    // The text rows' contrast readouts, which follow the page, as the next
    // paint shows them.
    QStringList kontraste() const
    {
        // Has to come before the labels are read: the readouts follow the page with a delay, and
        // the texts could otherwise still belong to the page before the last change.
        ansichtenNachfuehren();
        QStringList texte;
        for (int zeile = 1; zeile <= 6; ++zeile)
            texte << w<QLabel>(QStringLiteral("Kontrast%1").arg(zeile))->text();
        return texte;
    }
    QAction *aktion(const char *name) const { return w<QAction>(QLatin1String(name)); }
    QLabel *notiz() const { return w<QLabel>(QStringLiteral("Hinweis")); }
    // The history is judged by whether its actions are enabled, so these checks also cover the
    // updating of the actions. They show the state as it stands now, and a change not yet recorded
    // may need verlaufAbwarten first.
    bool kannRueckgaengig() const { return aktion("Rueckgaengig")->isEnabled(); }
    bool kannWiederholen() const { return aktion("Wiederholen")->isEnabled(); }

    void klicke(const QString &name) const { QTest::mouseClick(w(name), Qt::LeftButton); }
    // Keys to the window itself: no text field sees them first.
    void strg(Qt::Key taste, Qt::KeyboardModifiers mehr = {}) const
    {
        // Ctrl is always held and mehr adds to it: Key_Z alone undoes, Key_Z with Shift redoes,
        // Key_C with Shift copies the scheme.
        QTest::keyClick(m_form.get(), taste, Qt::ControlModifier | mehr);
    }
    void tasten(QWidget *ziel, Qt::Key taste, int anzahl) const;
    void ziehe(QSlider *regler, std::initializer_list<int> werte) const;
    void seiteEinrichten() const;
    void handeln(Handlung handlung) const;
    // The heading's colour in the scheme Ctrl+Shift+C copies.
    QString ueberschriftImSchema() const;

    // Shared by all slots, shown by init and closed by cleanup. The clipboard outlives a test as
    // well, so tests that depend on it fill or clear it first.
    Fenster m_form;
};

// Between steps the event loop runs, as it does between a person's keys and
// mouse moves: the changes it records midway must join the same step.
void TestVerlauf::tasten(QWidget *ziel, Qt::Key taste, int anzahl) const
{
    // A failing QVERIFY leaves only this helper. The calling test is marked as failed but goes on
    // with its next line; the same holds for ziehe and handeln.
    for (int i = 0; i < anzahl; ++i) {
        QTest::keyClick(ziel, taste);
        QVERIFY(verlaufAbwarten(m_form.get()));
    }
}

// Pressed with the style's button that sets the slider where it is pressed,
// so the handle follows the pointer from the first position on.
void TestVerlauf::ziehe(QSlider *regler, std::initializer_list<int> werte) const
{
    const auto taste =
        Qt::MouseButton(regler->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons));
    // Turns a slider value into a pixel at half the slider's height; a value in the middle of the
    // range lies at half the width. Pixels are coarser than values, so the slider may end near the
    // wanted value and not on it, which is why tests compare pages or loose limits.
    const auto stelle = [regler](int wert) {
        return QPoint(QStyle::sliderPositionFromValue(regler->minimum(), regler->maximum(), wert,
                                                      regler->width()),
                      regler->height() / 2);
    };
    // The list must hold at least one value, as the first is read unconditionally for the press.
    // With {40, 80} the button goes down at 40, moves once to 80 and is released at 80.
    const int *wert = werte.begin();
    QTest::mousePress(regler, taste, {}, stelle(*wert));
    QVERIFY(verlaufAbwarten(m_form.get()));
    for (++wert; wert != werte.end(); ++wert) {
        QTest::mouseMove(regler, stelle(*wert));
        QVERIFY(verlaufAbwarten(m_form.get()));
    }
    // Released at the last position, so that letting go does not move the handle again.
    QTest::mouseRelease(regler, taste, {}, stelle(*(werte.end() - 1)));
}

// Every element with its own colours, adjustment and font; row 2 selected
// with the brightness moved; no step yet.
void TestVerlauf::seiteEinrichten() const
{
    const Farbwert farben[] = {
        Farbwert::ausKanaelen(230, 220, 200), Farbwert::ausKanaelen(120, 30, 40),
        Farbwert::ausKanaelen(40, 90, 150),   Farbwert::ausKanaelen(60, 130, 60),
        Farbwert::ausKanaelen(150, 100, 50),  Farbwert::ausKanaelen(90, 90, 140),
        Farbwert::ausKanaelen(20, 60, 60),
    };
    auto *helligkeit = w<QSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    // Counts down so that row 2 is the last one switched on and stays selected. Each toggle comes
    // before the colour and brightness calls because those act on the selected element. Even rows
    // get a negative adjustment and odd rows a positive one: row 6 gets -6, row 3 gets 3, and row
    // 2 ends with 40, 90, 150 and -2.
    for (int zeile = 6; zeile >= 2; --zeile) {
        w<QAbstractButton>(toggleName(zeile))->setChecked(true);
        m_form->ReglerSetzen(farben[zeile]);
        helligkeit->setValue(zeile % 2 == 0 ? -zeile : zeile);
    }
    // Gives every text row a different size, from 9 in row 1 to 14 in row 6.
    for (int zeile = 1; zeile <= 6; ++zeile)
        w<QSpinBox>(QStringLiteral("Groesse%1").arg(zeile))->setValue(8 + zeile);
    // HelligkeitTasten does not switch tabs itself; it starts from this one, here as well as after
    // KanalZiehen in the table. The history is restarted last, since the changes made above would
    // otherwise be steps that undo could reach.
    m_form.zeigeSeite("TabSheet1");
    m_form->verlaufNeuBeginnen();
}

// Carries out one action by the input a person would use. Cases whose control sits on a particular
// tab bring that tab to the front first. Many cases return without waiting for the history, so a
// caller that reads the enabled state of undo or redo directly has to wait itself.
void TestVerlauf::handeln(Handlung handlung) const
{
    switch (handlung) {
    case Handlung::KanalZiehen:
    case Handlung::KanalZiehenOhneAuswahl:
        m_form.zeigeSeite("TabSheet1");
        // The path goes down from 200 to 90 and back up to 140, so a change of direction within
        // one gesture must not split the step. It ends away from the red value 40 that
        // seiteEinrichten leaves in row 2.
        ziehe(w<QSlider>(QStringLiteral("Regler_Rot")), {200, 170, 120, 90, 140});
        break;
    case Handlung::HelligkeitTasten:
        // Three separate key presses with the event loop running in between, which still have to
        // count as a single step.
        tasten(w(QStringLiteral("Regler_Abdunkeln_Aufhellen")), Qt::Key_Left, 3);
        break;
    case Handlung::MischfarbeAlsGrundfarbe:
        m_form.zeigeSeite("TabSheet3");
        // Needs an adjustment other than 0 to have an effect, because at 0 the mixing colour
        // equals the base colour, as einfuegen checks. The -2 on row 2 from seiteEinrichten
        // provides it.
        klicke(QStringLiteral("RGBA_to_RGB"));
        break;
    case Handlung::Palette:
        m_form.zeigeSeite("TabSheet2");
        klicke(QStringLiteral("Shape7"));
        break;
    case Handlung::HexEingabe: {
        m_form.zeigeSeite("TabSheet3");
        auto *feld = w<QLineEdit>(QStringLiteral("RGB_Eingabe"));
        // Ctrl+A marks the old text, so the first digit replaces it. The wait after each digit
        // lets the history see unfinished entries such as 246, and all six digits must still end
        // up in one step.
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        for (const char ziffer : {'2', '4', '6', '8', 'a', 'c'}) {
            QTest::keyClick(feld, ziffer);
            QVERIFY(verlaufAbwarten(m_form.get()));
        }
        break;
    }
    case Handlung::Farbdialog:
        m_form.zeigeSeite("TabSheet3");
        // The runner answers in place of a person and accepts #345678. It has to be set before the
        // click, which opens the dialog.
        w<ColorButton>(QStringLiteral("ColorButton1"))
            ->setDialogRunner(farbdialogAntwort(Farbwert::ausKanaelen(0x34, 0x56, 0x78), true));
        klicke(QStringLiteral("ColorButton1"));
        break;
    case Handlung::Zufallsfarbe:
        m_form.zeigeSeite("TabSheet3");
        klicke(QStringLiteral("Zufallsfarbe"));
        break;
    case Handlung::Variationsfeld:
        m_form.zeigeSeite("TabSheet4");
        // Takes the first Shape below the panel, so the panel must hold at least one.
        QTest::mouseClick(w(QStringLiteral("Variationen"))->findChildren<Shape *>().first(),
                          Qt::LeftButton);
        break;
    case Handlung::FarbeUebernehmen:
        klicke(QStringLiteral("RGBA3"));
        break;
    case Handlung::AuswahlWechseln:
        klicke(QStringLiteral("Zeile4"));
        break;
    case Handlung::Schriftgroesse:
    case Handlung::SchriftgroesseOhneAuswahl:
        // Row 4 starts at size 12 after seiteEinrichten and is not the selected row there, so the
        // one-step test changes a font away from the selection.
        tasten(w(QStringLiteral("Groesse4")), Qt::Key_Up, 3);
        break;
    case Handlung::Fett:
        klicke(QStringLiteral("Fett3"));
        break;
    case Handlung::Schriftdialog:
    case Handlung::SchriftdialogAufGewaehlterZeile: {
        // The runner stays set until another one replaces it. It keeps the family and changes
        // size, slant and colour; 17 lies outside the sizes 9 to 14 from seiteEinrichten, so the
        // first run is certain to change the row's font.
        w<FontColourDialog>(QStringLiteral("FontDialog1"))
            ->setDialogRunner([](FontColourDialog &d) {
                QFont schrift = d.currentFont();
                schrift.setPointSize(17);
                schrift.setItalic(true);
                d.setCurrentFont(schrift);
                d.setCurrentColour(QColor(0x80, 0x00, 0x80));
                return dialogBeenden(d, true);
            });
        // Row 5 is the plain case, a row that is not selected after seiteEinrichten. For the other
        // case the loop looks for the checked toggle and stops at 2 on that page. If none of rows
        // 1 to 5 is checked it runs out at 6 and row 6 is used.
        int zeile = 5;
        if (handlung == Handlung::SchriftdialogAufGewaehlterZeile) {
            for (zeile = 1; zeile < 6; ++zeile) {
                if (w<QAbstractButton>(toggleName(zeile))->isChecked())
                    break;
            }
        }
        klicke(QStringLiteral("Schrift%1").arg(zeile));
        break;
    }
    case Handlung::AuswahlAufheben:
        // Clicking a checked toggle releases it. The search includes the background as row 0,
        // stops after one click, and does nothing when no toggle is checked.
        for (int zeile = 0; zeile <= 6; ++zeile) {
            if (w<QAbstractButton>(toggleName(zeile))->isChecked()) {
                klicke(toggleName(zeile));
                break;
            }
        }
        break;
    case Handlung::Variationenzahl:
        m_form.zeigeSeite("TabSheet4");
        tasten(w(QStringLiteral("Variationenzahl")), Qt::Key_Up, 2);
        break;
    case Handlung::Einfuegen:
        // In the one-step test row 2 is selected when this runs; in the run through the whole
        // table it comes after AuswahlAufheben, so pasting without a selection is covered too.
        QGuiApplication::clipboard()->setText(QStringLiteral("rgb(10, 200, 30)"));
        strg(Qt::Key_V);
        break;
    }
}

void TestVerlauf::amAnfangNichtsZuTun()
{
    // Waiting first gives changes left over from opening the window the time to be recorded, so a
    // stray step from the start would show up here.
    QVERIFY(verlaufAbwarten(m_form.get()));
    QVERIFY(!kannRueckgaengig());
    QVERIFY(!kannWiederholen());
    const TForm1::Seitenzustand anfang = seite();
    // With an empty history both keys must leave the page as it is.
    strg(Qt::Key_Z);
    strg(Qt::Key_Z, Qt::ShiftModifier);
    QCOMPARE(seite(), anfang);
}

// The page as it was at the start is what undoing the first action gives back.
// Releases of the keys go on from the slider to its parents, named ones among
// them: the keys are still one step, put down to the slider.
void TestVerlauf::ersteHandlungNachDemStart()
{
    // seiteEinrichten is left out on purpose: the page to come back to is the one the window
    // opened with.
    const TForm1::Seitenzustand anfang = seite();
    auto *regler = w<QSlider>(QStringLiteral("Regler_Rot"));
    // Moves away from the nearer end of the range, so that all three keys have room to act. At
    // 255, for instance, Key_Right would change nothing and the check below would fail.
    tasten(regler, regler->value() < 128 ? Qt::Key_Right : Qt::Key_Left, 3);
    QVERIFY(seite() != anfang);
    QVERIFY(kannRueckgaengig());
    strg(Qt::Key_Z);
    QCOMPARE(seite(), anfang);
    QVERIFY(!kannRueckgaengig());
}

void TestVerlauf::jedeHandlungIstEinSchritt_data()
{
    // The text of the table entry becomes the row name, which names the action in a failure
    // report.
    QTest::addColumn<Handlung>("handlung");
    for (const HandlungsName &h : handlungen)
        QTest::newRow(h.name) << h.handlung;
}

// Undo gives back the page before the action exactly, in one step, and both
// redo keys give back the page after it.
void TestVerlauf::jedeHandlungIstEinSchritt()
{
    QFETCH(Handlung, handlung);
    seiteEinrichten();
    // The selection is released before the history is restarted, so the release belongs to the
    // starting page and not to the steps under test.
    if (handlung == Handlung::KanalZiehenOhneAuswahl ||
        handlung == Handlung::SchriftgroesseOhneAuswahl)
        handeln(Handlung::AuswahlAufheben);
    m_form->verlaufNeuBeginnen();
    const TForm1::Seitenzustand vorher = seite();
    const QStringList kontrasteVorher = kontraste();

    handeln(handlung);
    const TForm1::Seitenzustand nachher = seite();
    const QStringList kontrasteNachher = kontraste();
    // Guards the comparisons below: had the action done nothing, the page would match after undo
    // without anything being proved.
    QVERIFY2(nachher != vorher, "the action changed nothing");

    // For cases such as Palette no verlaufAbwarten stands between the action and this key, so undo
    // itself has to take in a change that is not recorded yet.
    strg(Qt::Key_Z);
    QCOMPARE(seite(), vorher);
    QCOMPARE(kontraste(), kontrasteVorher);
    QVERIFY(!kannRueckgaengig());
    QVERIFY(kannWiederholen());

    strg(Qt::Key_Z, Qt::ShiftModifier);
    QCOMPARE(seite(), nachher);
    QCOMPARE(kontraste(), kontrasteNachher);
    QVERIFY(!kannWiederholen());

    // The second round checks Ctrl+Y in place of Ctrl+Shift+Z. The wait after it shows that
    // updates following a redo neither alter the page nor leave something to redo.
    strg(Qt::Key_Z);
    strg(Qt::Key_Y);
    QCOMPARE(seite(), nachher);
    QVERIFY(verlaufAbwarten(m_form.get()));
    QCOMPARE(seite(), nachher);
    QVERIFY(!kannWiederholen());
}

// One action of each kind after another, then all undone and all redone: each
// step gives back exactly the page it was taken from.
void TestVerlauf::alleHandlungenZurueckUndWieder()
{
    seiteEinrichten();
    // Entry 0 is the prepared page, and entry i is the page after handlungen[i - 1]. With 19
    // actions the list ends at index 19.
    QList<TForm1::Seitenzustand> seiten{seite()};
    for (const HandlungsName &h : handlungen) {
        handeln(h.handlung);
        QVERIFY2(seite() != seiten.last(), h.name);
        seiten.append(seite());
    }
    // The first pass undoes Einfuegen, the last action, and expects entry 18; the final pass
    // expects entry 0. This works only while VerlaufGrenze is at least the number of actions, as
    // older steps would otherwise be dropped.
    for (qsizetype i = seiten.size() - 1; i > 0; --i) {
        strg(Qt::Key_Z);
        QVERIFY2(seite() == seiten[i - 1],
                 qPrintable(QStringLiteral("undo of \"%1\": %2")
                                .arg(QLatin1String(handlungen[i - 1].name),
                                     seitenUnterschied(seite(), seiten[i - 1]))));
    }
    QVERIFY(!kannRueckgaengig());
    // Runs forward through the same pages. On a mismatch the message names the action and the
    // difference between the two pages.
    for (qsizetype i = 1; i < seiten.size(); ++i) {
        strg(Qt::Key_Z, Qt::ShiftModifier);
        QVERIFY2(seite() == seiten[i], qPrintable(QStringLiteral("redo of \"%1\": %2")
                                                      .arg(QLatin1String(handlungen[i - 1].name),
                                                           seitenUnterschied(seite(), seiten[i]))));
    }
    QVERIFY(!kannWiederholen());
}

void TestVerlauf::ziehenIstEinSchritt()
{
    seiteEinrichten();
    // Puts another colour change directly before the drag. The drag must not merge with it, so one
    // undo has to stop at this page and leave a further step to undo.
    handeln(Handlung::Zufallsfarbe);
    const TForm1::Seitenzustand vorDemZiehen = seite();
    auto *rot = w<QSlider>(QStringLiteral("Regler_Rot"));
    QSignalSpy schritte(rot, &QSlider::valueChanged);
    ziehe(rot, {10, 60, 110, 160, 210, 250});
    // The last position asks for 250, but rounding to pixels permits a little less. The signal
    // count shows that the handle passed through several values, since a single jump would say
    // nothing about joining them.
    QVERIFY(rot->value() > 200);
    QVERIFY(schritte.count() >= 5);

    strg(Qt::Key_Z);
    QCOMPARE(seite(), vorDemZiehen);
    QVERIFY(kannRueckgaengig());
}

void TestVerlauf::zweiZuegeSindZweiSchritte()
{
    seiteEinrichten();
    auto *rot = w<QSlider>(QStringLiteral("Regler_Rot"));
    const TForm1::Seitenzustand anfang = seite();
    // Both drags use the same slider, so only the release and the new press separate them. The
    // first undo must stop at the page between the two.
    ziehe(rot, {40, 80});
    const TForm1::Seitenzustand nachDemErsten = seite();
    ziehe(rot, {120, 160});

    strg(Qt::Key_Z);
    QCOMPARE(seite(), nachDemErsten);
    strg(Qt::Key_Z);
    QCOMPARE(seite(), anfang);
}

// As the window system delivers them, each event is made where the one
// before it was: a new press there is still a new gesture.
void TestVerlauf::zuegeDesFenstersystemsSindZweiSchritte()
{
    seiteEinrichten();
    auto *rot = w<QSlider>(QStringLiteral("Regler_Rot"));
    const auto taste =
        Qt::MouseButton(rot->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons));
    // The events go to the window handle and not to the slider, so Qt finds the target widget
    // itself as it does for real input. Positions must therefore be in window coordinates, hence
    // mapTo.
    QWindow *fenster = m_form->windowHandle();
    const auto stelle = [&](int wert) {
        return rot->mapTo(m_form.get(),
                          QPoint(QStyle::sliderPositionFromValue(rot->minimum(), rot->maximum(),
                                                                 wert, rot->width()),
                                 rot->height() / 2));
    };
    // A QVERIFY that fails in here leaves only the lambda, not the test.
    const auto ziehen = [&](int von, int bis) {
        QTest::mousePress(fenster, taste, {}, stelle(von));
        QVERIFY(verlaufAbwarten(m_form.get()));
        QTest::mouseMove(fenster, stelle(bis));
        QVERIFY(verlaufAbwarten(m_form.get()));
        QTest::mouseRelease(fenster, taste, {}, stelle(bis));
        QVERIFY(verlaufAbwarten(m_form.get()));
    };
    const TForm1::Seitenzustand anfang = seite();
    ziehen(40, 80);
    const TForm1::Seitenzustand nachDemErsten = seite();
    // Shows that the drag reached the slider. If it had missed, all pages would be equal and the
    // undo checks would prove nothing.
    QVERIFY(nachDemErsten != anfang);
    ziehen(120, 160);
    QVERIFY(seite() != nachDemErsten);

    strg(Qt::Key_Z);
    QCOMPARE(seite(), nachDemErsten);
    strg(Qt::Key_Z);
    QCOMPARE(seite(), anfang);
}

void TestVerlauf::neuerSchrittVerwirftWiederholen()
{
    seiteEinrichten();
    const TForm1::Seitenzustand anfang = seite();
    // Two unrelated actions, a palette colour and then bold on row 3. After the first is undone
    // and the second carried out, one undo leads straight back to the start, because the palette
    // step is gone.
    handeln(Handlung::Palette);
    strg(Qt::Key_Z);
    QVERIFY(kannWiederholen());
    handeln(Handlung::Fett);
    // The next check reads the action as it stands, so the new step has to be recorded first.
    QVERIFY(verlaufAbwarten(m_form.get()));
    QVERIFY(!kannWiederholen());
    strg(Qt::Key_Z);
    QCOMPARE(seite(), anfang);
    QVERIFY(!kannRueckgaengig());
}

void TestVerlauf::abgebrochenerDialogIstKeinSchritt()
{
    seiteEinrichten();
    // The runner changes the colour in the dialog and then cancels. The wait below gives a wrongly
    // recorded step the chance to appear before the history is checked.
    w<FontColourDialog>(QStringLiteral("FontDialog1"))->setDialogRunner([](FontColourDialog &d) {
        d.setCurrentColour(QColor(Qt::red));
        return dialogBeenden(d, false);
    });
    klicke(QStringLiteral("Schrift2"));
    QVERIFY(verlaufAbwarten(m_form.get()));
    QVERIFY(!kannRueckgaengig());
}

// The hex field's text and the colour button's colour are not the page's.
void TestVerlauf::eingabefeldUndFarbknopfBleiben()
{
    seiteEinrichten();
    handeln(Handlung::HexEingabe);
    handeln(Handlung::Farbdialog);
    // Takes back first the colour dialog and then the hex entry. The digits were typed in lower
    // case, and the field holds them in upper case.
    strg(Qt::Key_Z);
    strg(Qt::Key_Z);
    QCOMPARE(w<QLineEdit>(QStringLiteral("RGB_Eingabe"))->text(), QStringLiteral("2468AC"));
    QCOMPARE(w<ColorButton>(QStringLiteral("ColorButton1"))->colour(),
             Farbwert::ausKanaelen(0x34, 0x56, 0x78));
}

void TestVerlauf::verlaufHatEineGrenze()
{
    seiteEinrichten();
    // Keys on two sliders by turns: every key is a step of its own.
    QWidget *regler[] = {w(QStringLiteral("Regler_Gruen")), w(QStringLiteral("Regler_Blau"))};
    // Three steps more than the history keeps, so the three oldest must be dropped.
    const int schritte = TForm1::VerlaufGrenze + 3;
    // Green and blue take turns, and every pair of keys to the right is followed by a pair to the
    // left. Steps 0 to 3 are green right, blue right, green left, blue left, so both sliders swing
    // about their starting value and do not run into an end, where a key would make no step.
    for (int i = 0; i < schritte; ++i)
        QTest::keyClick(regler[i % 2], i % 4 < 2 ? Qt::Key_Right : Qt::Key_Left);
    int zurueck = 0;
    // The first undo is sent without asking, because the last keys may not have been recorded and
    // the action could still be disabled. After that the loop runs until nothing is left, and the
    // number of undos is the number of steps kept.
    while (kannRueckgaengig() || zurueck == 0) {
        strg(Qt::Key_Z);
        ++zurueck;
    }
    QCOMPARE(zurueck, TForm1::VerlaufGrenze);
}

void TestVerlauf::strgZImTextfeldGehoertDemFeld_data()
{
    // One field of each editor class, the two that feldText can read.
    QTest::addColumn<QString>("feld");
    QTest::newRow("menu item, a line edit") << QStringLiteral("Menue2");
    QTest::newRow("free text, a plain text edit") << QStringLiteral("Menue6");
}

void TestVerlauf::strgZImTextfeldGehoertDemFeld()
{
    QFETCH(QString, feld);
    seiteEinrichten();
    // Puts one step into the page's history, so there is something the key could undo by mistake.
    handeln(Handlung::Palette);
    QWidget *textfeld = w(feld);
    textfeld->setFocus();
    QVERIFY(textfeld->hasFocus());
    const QString textVorher = feldText(textfeld);
    QTest::keyClicks(textfeld, QStringLiteral("xyz"));
    QVERIFY(feldText(textfeld) != textVorher);
    const TForm1::Seitenzustand seiteVorher = seite();

    // One undo in the field removes all of "xyz", since the editor joins typing in one go. The
    // page and its step must stay untouched.
    QTest::keyClick(textfeld, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(feldText(textfeld), textVorher);
    QCOMPARE(seite(), seiteVorher);
    QVERIFY(kannRueckgaengig());

    // Outside the field the same keys undo the page.
    w(QStringLiteral("Kopieren2"))->setFocus();
    strg(Qt::Key_Z);
    QVERIFY(seite() != seiteVorher);
    QCOMPARE(feldText(textfeld), textVorher);
}

void TestVerlauf::strgVImTextfeldGehoertDemFeld()
{
    seiteEinrichten();
    auto *textfeld = w<QLineEdit>(QStringLiteral("Menue3"));
    textfeld->setFocus();
    // The pasted text replaces the whole content. It is a valid colour, so the page would change
    // if the key got through to the window.
    textfeld->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));
    const TForm1::Seitenzustand vorher = seite();
    QTest::keyClick(textfeld, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textfeld->text(), QStringLiteral("#123456"));
    QCOMPARE(seite(), vorher);
}

namespace {
// Keeps the order of the menu and leaves out separators, so the positions used in kontextmenue
// count entries only.
QList<QAction *> eintraege(const QMenu *menue)
{
    QList<QAction *> liste;
    for (QAction *a : menue->actions()) {
        if (!a->isSeparator())
            liste << a;
    }
    return liste;
}
} // namespace

void TestVerlauf::kontextmenue()
{
    seiteEinrichten();
    // The window's "Farbsehen…" goes into the menu too; a stand-in where the
    // window has none.
    const auto istFarbsehen = [](const QAction *a) {
        // The mnemonic mark is removed first, as it could sit anywhere in the word.
        return a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Farbsehen"));
    };
    const QList<QAction *> alle = m_form->findChildren<QAction *>();
    if (std::none_of(alle.begin(), alle.end(), istFarbsehen))
        m_form->addAction(new QAction(QStringLiteral("Farbsehen…"), m_form.get()));

    QWidget *panel = w(QStringLiteral("Einstellungen3"));
    // The menu has to be asked for on the panel itself and not on one of its controls; a negative
    // x means there is no such place.
    const QPoint stelle = freieStelle(panel);
    QVERIFY(stelle.x() >= 0);
    QMenu *menue = kontextmenueOeffnen(panel, stelle);
    QVERIFY(menue);
    const QList<QAction *> liste = eintraege(menue);
    // The entries and their keys as the window's table of keys has them.
    const Kuerzel zuerst[] = {Kuerzel::Rueckgaengig, Kuerzel::Wiederholen,
                              Kuerzel::FarbschemaKopieren, Kuerzel::FarbeEinfuegen};
    const QStringList texte{QStringLiteral("Rückgängig"), QStringLiteral("Wiederholen"),
                            QStringLiteral("Farbschema als CSS kopieren"),
                            QStringLiteral("Kopieren als"),
                            QStringLiteral("Farbe aus Zwischenablage einfügen")};
    // Then "Farbsehen", the two levels of "Lesbar machen" and the whole page's entries.
    QCOMPARE(liste.size(), texte.size() + 6);
    // The submenu at position 3 has no entry in zuerst, so later positions shift by one: position
    // 2 takes zuerst[2], and position 4 takes zuerst[3].
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QCOMPARE(liste[i]->text(), texte[i]);
        // "Kopieren als" is a submenu, without keys.
        const QList<QKeySequence> tasten =
            i == 3 ? QList<QKeySequence>() : tastenkuerzel(zuerst[i < 3 ? i : i - 1]).tasten;
        QCOMPARE(liste[i]->shortcuts(), tasten);
        QVERIFY(tasten.isEmpty() || liste[i]->isShortcutVisibleInContextMenu());
    }
    // The formats, the same as on the button "Kopieren als …".
    QVERIFY(liste[3]->menu() != nullptr);
    QStringList formate;
    for (const QAction *a : liste[3]->menu()->actions())
        formate << a->text();
    QCOMPARE(formate,
             (QStringList{QStringLiteral("CSS"), QStringLiteral("SCSS-Variablen"),
                          QStringLiteral("Tailwind-Theme (v4)"),
                          QStringLiteral("Design-Tokens (DTCG)"), QStringLiteral("GIMP-Palette")}));
    QVERIFY(istFarbsehen(liste[texte.size()]));
    QCOMPARE(liste[texte.size() + 1]->text(), QStringLiteral("Lesbar machen (AA)"));
    QCOMPARE(liste[texte.size() + 2]->text(), QStringLiteral("Lesbar machen (AAA)"));
    QCOMPARE(liste[texte.size() + 3]->text(), QStringLiteral("Schema vorschlagen …"));
    QCOMPARE(liste[texte.size() + 3]->shortcuts(),
             QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    QCOMPARE(liste[texte.size() + 4]->text(), QStringLiteral("Dunkles Schema neu ableiten"));
    QCOMPARE(liste[texte.size() + 5]->text(), QStringLiteral("Dunkles Schema entfernen"));
    // Greyed out while the page has no dark scheme.
    QVERIFY(!liste[texte.size() + 4]->isEnabled());
    QVERIFY(!liste[texte.size() + 5]->isEnabled());
    // seiteEinrichten has restarted the history, so undo and redo are grey while both ways of
    // copying are available.
    QVERIFY(!liste[0]->isEnabled());
    QVERIFY(!liste[1]->isEnabled());
    QVERIFY(liste[2]->isEnabled());
    QVERIFY(liste[3]->isEnabled());
    menue->close();

    // A step not yet recorded when the menu opens counts already.
    const TForm1::Seitenzustand vorher = seite();
    m_form->ReglerSetzen(Farbwert::ausKanaelen(1, 2, 3));
    const TForm1::Seitenzustand nachher = seite();
    menue = kontextmenueOeffnen(panel, stelle);
    QVERIFY(menue);
    // liste still comes from the first opening. It can be used here because the menu shows the
    // same action objects each time, and the clicks below look up their place in the newly opened
    // menu.
    QVERIFY(liste[0]->isEnabled());
    QVERIFY(!liste[1]->isEnabled());
    // Clicks at the entry's place in the menu and does not trigger the action directly, so the way
    // through the menu is tested too.
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(liste[0]).center());
    QCOMPARE(seite(), vorher);

    menue = kontextmenueOeffnen(panel, stelle);
    QVERIFY(menue);
    QVERIFY(!liste[0]->isEnabled());
    QVERIFY(liste[1]->isEnabled());
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(liste[1]).center());
    QCOMPARE(seite(), nachher);
}

void TestVerlauf::kontextmenueAufDerBeschriftung()
{
    // A label takes no input of its own, so a request on it must still lead to the menu, unlike on
    // the controls of the next test.
    QWidget *beschriftung = w(QStringLiteral("Label6"));
    QVERIFY(kontextmenueOeffnen(beschriftung, beschriftung->rect().center()));
}

void TestVerlauf::keinKontextmenueAufBedienelementen_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"Kopieren3", "RGBA3", "Zeile3", "Fett3", "Schrift3",
                             "KopierenHintergrund", "RGBAHintergrund", "Hintergrund"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestVerlauf::keinKontextmenueAufBedienelementen()
{
    QFETCH(QString, control);
    QWidget *ziel = w(control);
    // A null pointer means that no menu opened.
    QCOMPARE(kontextmenueOeffnen(ziel, ziel->rect().center()), nullptr);
}

// The page set up from a table through its controls; the clipboard holds its
// whole scheme.
void TestVerlauf::farbschemaAlsCss()
{
    struct Zeile
    {
        Farbwert grundfarbe; // the element is not coloured for the default marker
        int anpassung;
        // Index into familien below.
        int familie; // 0 or 1
        int groesse;
        bool fett;
    };
    // Row 0 is the background, whose font columns are not used. Row 6 is the one element left
    // uncoloured. Rows 2 and 3 carry a negative and a positive adjustment, so the shown colour and
    // the stored base colour differ.
    const Zeile tabelle[] = {
        {Farbwert::ausKanaelen(0xF0, 0xE8, 0xD8), 0, 0, 0, false},
        {Farbwert::ausKanaelen(0x20, 0x30, 0x70), 0, 1, 18, true},
        {Farbwert::ausKanaelen(0x80, 0x20, 0x20), -10, 0, 11, false},
        {Farbwert::ausKanaelen(0x20, 0x80, 0x20), 6, 0, 11, false},
        {Farbwert::ausKanaelen(0x10, 0x10, 0x10), 0, 1, 9, true},
        {Farbwert::ausKanaelen(0x70, 0x70, 0x20), 0, 0, 14, false},
        {Farben::Standard, 0, 1, 12, false},
    };
    // Two families the machine has: the default one and another.
    const QString familien[] = {
        QFontInfo(QApplication::font()).family(),
        [] {
            const QString standard = QFontInfo(QApplication::font()).family();
            // Accepts a family only if Qt resolves it to itself, since a substituted font would be
            // reported under another name. On a machine with a single family the default is
            // returned, and both indexes mean the same font.
            for (const QString &f : QFontDatabase::families()) {
                if (f != standard && QFontInfo(QFont(f)).family() == f)
                    return f;
            }
            return standard;
        }(),
    };

    auto *dialog = w<FontColourDialog>(QStringLiteral("FontDialog1"));
    for (int zeile = 0; zeile <= 6; ++zeile) {
        const Zeile &z = tabelle[zeile];
        if (z.grundfarbe != Farben::Standard) {
            w<QAbstractButton>(toggleName(zeile))->setChecked(true);
            m_form->ReglerSetzen(z.grundfarbe);
            w<QSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen"))->setValue(z.anpassung);
        }
        if (zeile == 0)
            continue;
        const QString familie = familien[z.familie];
        // The family is captured by value because the dialog keeps the runner beyond this pass of
        // the loop.
        dialog->setDialogRunner([familie](FontColourDialog &d) {
            d.setCurrentFont(QFont(familie));
            return dialogBeenden(d, true);
        });
        // The dialog sets the row's whole font, so it has to come before size and weight, which
        // would otherwise be overwritten.
        klicke(QStringLiteral("Schrift%1").arg(zeile));
        auto *groesse = w<QSpinBox>(QStringLiteral("Groesse%1").arg(zeile));
        // Ctrl+A marks the old number so the digits replace it, and Return completes the entry;
        // row 1 gets 18 this way.
        QTest::keyClick(groesse, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(groesse, QString::number(z.groesse));
        QTest::keyClick(groesse, Qt::Key_Return);
        // The dialog's font has its own weight; the box sets it afresh.
        auto *fett = w<QCheckBox>(QStringLiteral("Fett%1").arg(zeile));
        // Always brings the box to off and then, where the table wants it, to on. If the dialog's
        // font left the box checked, row 1 gets two clicks and row 2 one.
        if (fett->isChecked())
            QTest::mouseClick(fett, Qt::LeftButton);
        if (z.fett)
            QTest::mouseClick(fett, Qt::LeftButton);
    }

    // An old clipboard text could otherwise pass for the result of the copy.
    QGuiApplication::clipboard()->clear();
    strg(Qt::Key_C, Qt::ShiftModifier);
    // The page as the user sees it, written as the colour core writes a
    // scheme (tst_cssschema holds the text itself).
    const auto gezeigt = [this](const Zeile &z) {
        // An uncoloured element shows the text colour of its palette. The lookup is tied to
        // Menue6, so row 6 is the only one that may hold Farben::Standard in the table.
        return z.grundfarbe == Farben::Standard
                   ? ausQColor(
                         QApplication::palette(w(QStringLiteral("Menue6"))).color(QPalette::Text))
                   : FarbeAnpassen(z.anpassung, z.grundfarbe.rot(), z.grundfarbe.gruen(),
                                   z.grundfarbe.blau());
    };
    // Each element with what it stores beside it; one never coloured stores 0.
    Seitenschema schema;
    // The background has no font, so fonts sit one place lower than colours: row 1, size 18 and
    // bold, goes to schriften[0] with weight 700.
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        const Zeile &z = tabelle[i];
        const bool gefaerbt = z.grundfarbe != Farben::Standard;
        schema.hell[i] = {gezeigt(z), gefaerbt ? z.grundfarbe : Farbwert(),
                          gefaerbt ? z.anpassung : 0};
        if (i > 0)
            schema.schriften[i - 1] = {familien[z.familie].toStdString(), double(z.groesse),
                                       z.fett ? 700 : 400, false};
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(schemaAlsCss(schema)));
    QVERIFY(notiz()->isVisible());
    QCOMPARE(notiz()->text(), QStringLiteral("Farbschema als CSS kopiert"));

    // A single colour is still copied as it always was.
    klicke(QStringLiteral("Kopieren2"));
    // Row 2 is copied as it is shown, with its adjustment of -10 worked in, and not as its base
    // colour #802020.
    QCOMPARE(QGuiApplication::clipboard()->text(), farbText(gezeigt(tabelle[2])));
}

QString TestVerlauf::ueberschriftImSchema() const
{
    // Overwrites the clipboard, so a caller that needs its content must read it beforehand.
    QGuiApplication::clipboard()->clear();
    strg(Qt::Key_C, Qt::ShiftModifier);
    const QString css = QGuiApplication::clipboard()->text();
    const QString eintrag = QStringLiteral("--ueberschrift: ");
    const qsizetype stelle = css.indexOf(eintrag);
    // Seven characters are one colour such as #ff0000. Without the entry the whole text is
    // returned, so that a failed comparison shows what was copied.
    return stelle < 0 ? css : css.mid(stelle + eintrag.size(), 7);
}

// A designer's first steps: the heading in a brand colour, then red through
// the font dialog. Every report on the page names the red the heading shows,
// after an undo and a redo too.
void TestVerlauf::schriftdialogfarbeIstDieGezeigte()
{
    // The first paste comes before Zeile1 is selected and provides the white ground for the
    // contrast values below; the second colours the heading.
    QGuiApplication::clipboard()->setText(QStringLiteral("#FFFFFF"));
    strg(Qt::Key_V);
    klicke(QStringLiteral("Zeile1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("#1E6FB8"));
    strg(Qt::Key_V);
    const DialogFrist frist;
    // This test uses the real dialog. The timer must be set before the click on Schrift1, which
    // does not return until the dialog has closed; the function then runs inside the dialog's own
    // event loop.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<FontColourDialog *>(QApplication::activeModalWidget());
        // Created before the first check, so its destructor also runs when a QVERIFY below returns
        // early.
        const DialogSchliesser schliesser(dialog);
        QVERIFY(dialog != nullptr);
        auto *farbe = dialog->findChild<QComboBox *>(QStringLiteral("Farbe"));
        farbe->setFocus();
        farbe->setCurrentIndex(farbe->findText(QStringLiteral("Rot")));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    klicke(QStringLiteral("Schrift1"));
    // Window shortcuts act only in the active window, which the offscreen
    // platform does not give back by itself when a dialog closes.
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());

    auto *ueberschrift = w(QStringLiteral("Menue1"));
    const auto kontrast = [this] { return kontraste().first(); };
    // Compares the three places that report the colour: the heading's palette, the contrast
    // readout and the copied scheme.
    const auto zeigtRot = [&] {
        QCOMPARE(ausQColor(ueberschrift->palette().color(QPalette::Text)), Farben::Rot);
        // Red on white, 3.998 cut to hundredths.
        QCOMPARE(kontrast(), QStringLiteral("3,99:1 —"));
        QCOMPARE(ueberschriftImSchema(), QStringLiteral("#ff0000"));
    };
    zeigtRot();
    // A failed comparison inside zeigtRot leaves only the lambda, so the test has to stop here by
    // itself.
    if (QTest::currentTestFailed())
        return;
    // A single colour is copied in upper case without the hash sign, while the scheme has it in
    // lower case with one.
    klicke(QStringLiteral("Kopieren1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF0000"));

    strg(Qt::Key_Z);
    QCOMPARE(ausQColor(ueberschrift->palette().color(QPalette::Text)),
             Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8));
    QCOMPARE(ueberschriftImSchema(), QStringLiteral("#1e6fb8"));
    // About 5.22 to 1 on white lies above the 4.5 that level AA asks for and below the 7 of level
    // AAA.
    QCOMPARE(kontrast(), QStringLiteral("5,22:1 AA"));

    strg(Qt::Key_Z, Qt::ShiftModifier);
    zeigtRot();
}

void TestVerlauf::einfuegen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<Farbwert>("farbe");

    // In decimal the channels are 26, 43 and 60, the numbers used in the rgb() rows.
    const Farbwert f = Farbwert::ausKanaelen(0x1A, 0x2B, 0x3C);
    QTest::newRow("#rrggbb") << QStringLiteral("#1a2b3c") << true << f;
    QTest::newRow("RRGGBB as Kopieren gives it") << QStringLiteral("1A2B3C") << true << f;
    QTest::newRow("#rgb") << QStringLiteral("#a35") << true
                          << Farbwert::ausKanaelen(0xAA, 0x33, 0x55);
    QTest::newRow("rgb() with commas") << QStringLiteral("rgb(26, 43, 60)") << true << f;
    QTest::newRow("rgb() with blanks and opacity")
        << QStringLiteral("rgb(26 43 60 / 50%)") << true << f;
    QTest::newRow("rgba()") << QStringLiteral("rgba(26, 43, 60, 0.5)") << true << f;
    // Full saturation at 25% lightness gives green half of 255, which is 127.5 and rounds up to
    // 128, or 0x80.
    QTest::newRow("hsl()") << QStringLiteral("hsl(120, 100%, 25%)") << true
                           << Farbwert::ausKanaelen(0, 0x80, 0);
    QTest::newRow("named colour") << QStringLiteral("RebeccaPurple") << true
                                  << Farbwert::ausKanaelen(0x66, 0x33, 0x99);
    QTest::newRow("blanks around") << QStringLiteral("\t #1a2b3c\n") << true << f;
    QTest::newRow("eight hex digits, opacity ignored") << QStringLiteral("#1a2b3c4d") << true << f;
    QTest::newRow("a colour and a semicolon") << QStringLiteral("#1a2b3c;") << true << f;
    QTest::newRow("a declaration") << QStringLiteral("color: #1a2b3c;") << true << f;

    // In the refused rows the colour column is only a filler, as einfuegen returns before it is
    // compared.
    QTest::newRow("empty") << QString() << false << Farbwert();
    QTest::newRow("words") << QStringLiteral("Hallo Welt") << false << Farbwert();
    // The keyword is valid CSS but names no visible colour, so it is refused, whereas a colour
    // with partial opacity is taken and its opacity dropped.
    QTest::newRow("transparent") << QStringLiteral("transparent") << false << Farbwert();
    // A closing semicolon is accepted, but further text after it makes the whole content invalid.
    QTest::newRow("a colour and more") << QStringLiteral("#1a2b3c; Rest") << false << Farbwert();
}

void TestVerlauf::einfuegen()
{
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    QFETCH(Farbwert, farbe);
    seiteEinrichten();
    // Hidden beforehand, so that a visible note must come from this paste.
    notiz()->hide();
    const TForm1::Seitenzustand vorher = seite();
    QGuiApplication::clipboard()->setText(text);
    strg(Qt::Key_V);

    // A refused paste shows its note and leaves the page alone. The wait before the last check
    // makes sure no step turns up late.
    if (!angenommen) {
        QCOMPARE(seite(), vorher);
        QVERIFY(notiz()->isVisible());
        QCOMPARE(notiz()->text(), QStringLiteral("Keine Farbe in der Zwischenablage"));
        QVERIFY(verlaufAbwarten(m_form.get()));
        QVERIFY(!kannRueckgaengig());
        return;
    }
    // Row 2 had an adjustment of -2. Pasting sets it to 0, so that the mixing colour is exactly
    // the pasted one.
    QCOMPARE(m_form->Grundfarbe(), farbe);
    QCOMPARE(m_form->Anpassung(), 0);
    QCOMPARE(m_form->Mischfarbe(), farbe);
    // The selected element, row 2, received it.
    QCOMPARE(seite().elemente[2].grundfarbe, farbe);
    // One undo brings back the base colour and the adjustment together.
    strg(Qt::Key_Z);
    QCOMPARE(seite(), vorher);
    QVERIFY(!kannRueckgaengig());
}

// Colours of CSS Color 4 from the reference table in daten/ (colorjs.io 0.7.1
// and culori 4.0.2): one that needs no gamut mapping pastes without a word,
// one outside sRGB says that what arrived is its stand-in.
void TestVerlauf::einfuegenAusserhalbVonSrgb_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<bool>("angepasst");
    QTest::newRow("oklab() inside sRGB") << QStringLiteral("oklab(59.69% 0.1007 0.1191)")
                                         << Farbwert::ausKanaelen(0xC6, 0x5D, 0x07) << false;
    QTest::newRow("oklch() outside sRGB")
        << QStringLiteral("oklch(55% 50% 200)") << Farbwert::ausKanaelen(0x00, 0x84, 0x8B) << true;
    // Cutting each channel off at its limit would give #ff0000; the expected #ff0b0c comes from
    // gamut mapping.
    QTest::newRow("display-p3 red") << QStringLiteral("color(display-p3 1 0 0)")
                                    << Farbwert::ausKanaelen(0xFF, 0x0B, 0x0C) << true;
}

void TestVerlauf::einfuegenAusserhalbVonSrgb()
{
    QFETCH(QString, text);
    QFETCH(Farbwert, farbe);
    QFETCH(bool, angepasst);
    seiteEinrichten();
    notiz()->hide();
    QGuiApplication::clipboard()->setText(text);
    strg(Qt::Key_V);
    QCOMPARE(m_form->Grundfarbe(), farbe);
    QCOMPARE(m_form->Mischfarbe(), farbe);
    // The note was hidden above, so for a colour inside sRGB this also checks that a successful
    // paste shows no message.
    QCOMPARE(notiz()->isVisible(), angepasst);
    if (angepasst)
        QCOMPARE(notiz()->text(), QStringLiteral("Farbe eingefügt, an sRGB angepasst"));
}

// Supplies main() with the application object the widgets need. The include after it brings in the
// moc code, which is required here because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
