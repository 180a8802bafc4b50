/*
 * Drives the main form through QtTest and checks that the contrast readouts of the six text rows,
 * and the five simulated previews in the window "Farbsehen", agree with the colours and fonts on
 * the page. init() opens the form before a test or data row and cleanup() closes it again, so no
 * test builds on another's page. The plain comparisons read through anzeige() and
 * hintergrundpunkt(), which first call ansichtenNachfuehren(). The two tests ending in JedemWeg
 * read the views without that call, as the updating itself is their subject: wegVorbereiten() sets
 * the page up, counters are installed, wegGehen() acts, and then renewal events and paints are
 * counted.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "farbsehen.h"
#include "farbsehenfenster.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "kontrastzeile.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Needed for the type to travel through the QVariant-based test table, where addColumn() declares
// it and QFETCH reads it back.
Q_DECLARE_METATYPE(Sehweise)

namespace {
// How a row's look changes: by the user, or set directly, as a path added
// later (a scheme applied) would set it.
enum class Weg
{
    Helligkeit,
    HintergrundHelligkeit,
    Fett,
    Groesse,
    // The dialog is modal, so this way runs a nested event loop and has to be answered from a
    // timer; see fettImSchriftdialog().
    Schriftdialog,
    Rueckgaengig,
    Wiederholen,
    Auswaehlen,
    Uebernehmen,
    // From here on the setters of the preview field or of the background shape are called past the
    // page's controls. A readout that was refreshed by the controls' own handlers would miss these
    // three.
    PaletteDirekt,
    SchriftDirekt,
    HintergrundDirekt,
};

// The ways of seeing as "Farbsehen" names its pictures and lists.
constexpr const char *Sehweisen[] = {"Normal", "Protanopie", "Deuteranopie", "Tritanopie",
                                     "Achromatopsie"};

// Numbers the paints of a window and notes in which of them each watched
// widget was first painted, a widget watched for its changes only from its
// first change of palette or font on. A window paints what changed when Qt
// delivers it an update request; a QPaintEvent alone may be a render() into
// an image.
class Malgaenge : public QObject
{
public:
    // Watching the window itself is what makes the numbering work, since the update request is
    // delivered to the window and not to the child widgets that it repaints.
    explicit Malgaenge(QWidget *fenster) { fenster->installEventFilter(this); }
    // With `erstNachAenderung` false the widget counts as changed from the start, so its very next
    // paint is noted. With true it has to receive a palette or font change first.
    void beobachten(QWidget *w, bool erstNachAenderung = false)
    {
        if (!erstNachAenderung)
            m_geaendert.insert(w);
        w->installEventFilter(this);
    }
    // The paint in which `w` was first painted, 0 for none.
    int erster(const QWidget *w) const { return m_erster.value(w); }

protected:
    // A filter sees an event before its receiver does, so the number has already gone up when the
    // paints caused by that update request arrive. If a field and its readout are both painted
    // during request 1, both are noted with 1; a readout that came one request later would be
    // noted with 2.
    bool eventFilter(QObject *o, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            ++m_gang;
            break;
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            m_geaendert.insert(o);
            break;
        case QEvent::Paint:
            // Only the first paint is kept; later ones leave the number alone, otherwise a
            // harmless repaint would hide which paint first showed the change.
            if (m_geaendert.contains(o) && !m_erster.contains(o))
                m_erster.insert(o, m_gang);
            break;
        default:
            break;
        }
        // The events are merely observed and go on to their receivers; returning true would
        // suppress the very paints that are being numbered.
        return false;
    }

private:
    // The first update request makes this 1, which leaves 0 free as the answer of erster() for a
    // widget without a noted paint.
    int m_gang = 0;
    // Widgets whose next paint may be noted: entered at once by beobachten(), or by a change of
    // palette or font. The window's own changes land here too, without harm, since only watched
    // widgets are asked for.
    QSet<const QObject *> m_geaendert;
    QHash<const QObject *, int> m_erster;
};
} // namespace
// Stands after the anonymous namespace because the macro specialises a Qt template and must be
// used at global scope, with the enum already declared.
Q_DECLARE_METATYPE(Weg)

// The text rows' contrast readouts and the window "Farbsehen".
class TestKontrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    void init();
    void cleanup();

    void anzeigeSitztImFreienStreifen();
    void anzeigeZeigtKontrastUndStufe_data();
    void anzeigeZeigtKontrastUndStufe();
    void fettDurchDenSchriftdialog();
    void anzeigenFolgenDemHelligkeitsregler();
    void textfarbeAendertNurIhreAnzeige();

    void farbsehenOeffnet_data();
    void farbsehenOeffnet();
    void strgLHoltFarbsehenNachVorn();
    void kurzbefehlAufDeutsch();
    void hintergrundpunktIstSimuliert_data();
    void hintergrundpunktIstSimuliert();
    void farbsehenFolgtEinemReglerschritt();
    void schliessenUndWiederOeffnenZeigtDenStand();
    void verlusteUnterDenBildern_data();
    void verlusteUnterDenBildern();
    void gleicheBefundeTeilenEineZeile();

    void anzeigenFolgenJedemWeg_data();
    void anzeigenFolgenJedemWeg();
    // QtTest finds a test's table by the suffix _data, so this forwarding makes both tests run
    // over the same ways. A way added to the one table is tested for the readouts and for
    // "Farbsehen" alike.
    void farbsehenFolgtJedemWeg_data() { anzeigenFolgenJedemWeg_data(); }
    void farbsehenFolgtJedemWeg();

private:
    // Searches from the form downwards. The window "Farbsehen" and its pictures are found this way
    // too, because that window is a child of the form.
    QWidget *widget(const QString &name) const { return control<QWidget>(m_form.get(), name); }
    // The readout as the next paint shows it.
    QLabel *anzeige(int zeile) const
    {
        // Without this the label could still hold the text from before the last change, as the
        // update is otherwise left to the event loop. Tests that check the updating itself must
        // therefore not read through this method.
        ansichtenNachfuehren();
        return control<QLabel>(m_form.get(), QStringLiteral("Kontrast%1").arg(zeile));
    }
    // The window is made when it first opens, so this may be called only after that. Closing hides
    // it, and it can still be found afterwards.
    QWidget *farbsehen() const { return widget(QStringLiteral("Farbsehen")); }
    void waehle(const QString &toggle) const { QTest::mouseClick(widget(toggle), Qt::LeftButton); }
    // Selects the element and gives it the colour, as the sliders do.
    void faerbe(const QString &toggle, Farbwert farbe) const
    {
        // The selection decides what ReglerSetzen() colours, so the click has to come first. The
        // element stays selected afterwards, and a later ReglerSetzen() goes to it as well.
        waehle(toggle);
        m_form->ReglerSetzen(farbe);
    }
    // A font dialog opened by clicking `knopf`, answered with a bold font;
    // false where it was not answered.
    [[nodiscard]] bool fettImSchriftdialog(const QString &knopf);
    // The page on which `weg` changes the rows its table row names; nothing pending.
    void wegVorbereiten(Weg weg);
    // A QVERIFY that fails in here ends this method but not the test that called it, so callers
    // ask QTest::currentTestFailed() afterwards.
    void wegGehen(Weg weg);
    Farbwert hintergrund() const
    {
        return control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour();
    }
    QStringList anzeigeTexte() const
    {
        QStringList texte;
        for (int i = 1; i <= 6; ++i)
            texte << anzeige(i)->text();
        return texte;
    }
    void oeffneFarbsehen()
    {
        // The click goes to the main form, so the same call serves for the first opening and for
        // showing the window again after it was closed.
        QTest::mouseClick(anzeige(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(farbsehen()));
    }
    // A pixel near the top of the picture, where the preview shows only its background.
    Farbwert hintergrundpunkt(const QString &bild) const
    {
        // The picture must be current before it is grabbed, for the same reason as in anzeige().
        // The sample lies in the middle of the width, three pixels below the top edge.
        ansichtenNachfuehren();
        QWidget *w = widget(bild);
        return ausQColor(w->grab().toImage().pixelColor(w->width() / 2, 3));
    }

    Fenster m_form;
    // The application's palette and font as they were before the test. Both are global, and a test
    // that changes them would otherwise alter the default colour and size for the tests after it.
    std::optional<QPalette> m_palette;
    std::optional<QFont> m_schrift;
};

void TestKontrast::init()
{
    // Saved before the form is opened, so that both copies exist for cleanup(), which dereferences
    // them, even if the check below fails.
    m_palette = QApplication::palette();
    m_schrift = QApplication::font();
    QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv));
}

void TestKontrast::cleanup()
{
    // The form is closed before the palette and font are put back, so it does not have to react to
    // these changes.
    m_form.schliessen();
    QApplication::setPalette(*m_palette);
    QApplication::setFont(*m_schrift);
}

namespace {
const Farbwert grau77 = Farbwert::ausKanaelen(0x77, 0x77, 0x77);
const Farbwert grau76 = Farbwert::ausKanaelen(0x76, 0x76, 0x76);

// The hint for #777777 on white. It depends on the contrast alone and not on the row's size or
// weight, which is why table rows with grade "—" and with grade "AA" share it.
const QString nurGross = QStringLiteral(
    "Kontrast 4,47:1 zum Hintergrund – reicht für große Schrift (AA), nicht für normale Schrift");

QString beschreibung(QWidget *w)
{
    // Asks the accessibility interface, as a screen reader would, so the text is checked where
    // assistive tools get it and not only in the tooltip.
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

// The slider's handle pressed, moved by `weg` pixels and let go.
void zieheGriff(QSlider *regler, int weg)
{
    // The option is filled by hand because QSlider::initStyleOption() is protected. The fields
    // must match the slider's state, or the style would compute the handle at another place and
    // the press would hit the groove, which is no drag.
    QStyleOptionSlider option;
    option.initFrom(regler);
    option.orientation = regler->orientation();
    option.minimum = regler->minimum();
    option.maximum = regler->maximum();
    option.sliderPosition = regler->sliderPosition();
    option.sliderValue = regler->value();
    option.singleStep = regler->singleStep();
    option.pageStep = regler->pageStep();
    option.tickPosition = regler->tickPosition();
    option.tickInterval = regler->tickInterval();
    option.upsideDown = regler->invertedAppearance();
    const QPoint griff =
        regler->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, regler)
            .center();
    QTest::mousePress(regler, Qt::LeftButton, {}, griff);
    // Four moves instead of one jump, as a real drag sends them. Multiplying before dividing keeps
    // the whole-number steps even: for 40 pixels the offsets are 10, 20, 30 and 40.
    for (int schritt = 1; schritt <= 4; ++schritt)
        QTest::mouseMove(regler, griff + QPoint(weg * schritt / 4, 0));
    QTest::mouseRelease(regler, Qt::LeftButton, {}, griff + QPoint(weg, 0));
}
} // namespace

void TestKontrast::anzeigeSitztImFreienStreifen()
{
    for (int i = 1; i <= 6; ++i) {
        QLabel *a = anzeige(i);
        QCOMPARE(a->parentWidget()->objectName(), QStringLiteral("Einstellungen%1").arg(i));
        // The designed rectangle is relative to the row's panel, which is also the readout's
        // parent, so the two can be compared without mapping coordinates.
        QCOMPARE(a->geometry(), Entwurf::Textzeile.kontrast);
        QCOMPARE(a->focusPolicy(), Qt::NoFocus);
        QVERIFY(!a->text().isEmpty());
    }
    // Around its text the readout shows its row's colour, selected or not,
    // and it is painted again when the selection changes.
    PaintZaehler gemalt;
    // Installed before the click so that the repaint caused by the selection is counted. The
    // readout's text does not change here; the row's background colour behind it does.
    anzeige(2)->installEventFilter(&gemalt);
    waehle(QStringLiteral("Zeile2"));
    QTRY_VERIFY(gemalt.anzahl > 0);
    // Samples the second pixel from the right in the second line of the readout, clear of its
    // text. QRect::topRight() is the last column inside the rectangle, so with a left edge of 100
    // and a width of 50 it is 149 and the sample lies at 148. The whole row is grabbed because the
    // colour may come from the panel beneath the label.
    const auto zeilenfarbe = [this](int zeile) {
        return widget(QStringLiteral("Einstellungen%1").arg(zeile))
            ->grab()
            .toImage()
            .pixelColor(Entwurf::Textzeile.kontrast.topRight() + QPoint(-1, 1));
    };
    QCOMPARE(zeilenfarbe(2), m_form->palette().color(QPalette::Highlight));
    QCOMPARE(zeilenfarbe(3), m_form->palette().color(QPalette::Window));

    // A wider column leaves the readout where it is.
    QWidget *splitter = widget(QStringLiteral("Splitter2"));
    // Dragged from x 2 to x 42, hence the 40 pixels that the column must gain below.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(splitter, QPoint(42, 100));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(42, 100));
    // Proves that the drag took effect; without this the unchanged geometry of the readout would
    // show nothing.
    QCOMPARE(widget(QStringLiteral("Panel3"))->width(), Entwurf::Elementspalte.width() + 40);
    QCOMPARE(anzeige(4)->geometry(), Entwurf::Textzeile.kontrast);
}

void TestKontrast::anzeigeZeigtKontrastUndStufe_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<Farbwert>("text"); // Farben::Standard: never coloured
    QTest::addColumn<Farbwert>("grund");
    QTest::addColumn<QString>("kontrast");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("hinweis");

    const Farbwert weiss = Farben::Weiss;
    // These rows fix the limits for large text, 18 pt or 14 pt bold, from both sides: 18 and 14
    // bold pass at 4,47:1, while 17 and 13 bold do not. The value 4.478 is also cut and not
    // rounded, as 4,48:1 would be shown otherwise.
    QTest::newRow("#777777 in 10 pt on white: large text only")
        << 10 << false << grau77 << weiss << "4,47:1"
        << "—" << nurGross;
    QTest::newRow("#777777 in 18 pt on white") << 18 << false << grau77 << weiss << "4,47:1"
                                               << "AA" << nurGross;
    QTest::newRow("#777777 in 17 pt on white") << 17 << false << grau77 << weiss << "4,47:1"
                                               << "—" << nurGross;
    QTest::newRow("#777777 in 14 pt bold on white") << 14 << true << grau77 << weiss << "4,47:1"
                                                    << "AA" << nurGross;
    QTest::newRow("#777777 in 13 pt bold on white") << 13 << true << grau77 << weiss << "4,47:1"
                                                    << "—" << nurGross;
    const QString normalAA =
        QStringLiteral("Kontrast 4,54:1 zum Hintergrund – reicht für normale Schrift (AA) und für "
                       "große Schrift auch für die höchste Stufe (AAA)");
    // With 4.54 the contrast is just over 4.5, the limit of AA for normal text and of AAA for
    // large text. The same colour therefore gets AA at 10 pt and AAA at 18 pt in the next row.
    QTest::newRow("#767676 in 10 pt on white: just AA")
        << 10 << false << grau76 << weiss << "4,54:1"
        << "AA" << normalAA;
    QTest::newRow("#767676 in 18 pt on white") << 18 << false << grau76 << weiss << "4,54:1"
                                               << "AAA" << normalAA;
    QTest::newRow("black on white")
        << 10 << false << Farben::Schwarz << weiss << "21,00:1"
        << "AAA"
        << QStringLiteral("Kontrast 21,00:1 zum Hintergrund – reicht für Schrift jeder Größe, "
                          "auch für die höchste Stufe (AAA)");
    // At 30 pt bold the text is as easy to pass as it can be, yet 1,81:1 stays below the 3:1 for
    // large text, so neither size nor weight can earn a grade.
    QTest::newRow("white on silver")
        << 30 << true << weiss << Farben::Silber << "1,81:1"
        << "—"
        << QStringLiteral("Kontrast 1,81:1 zum Hintergrund – reicht für keine Schrift, auch "
                          "große Schrift braucht mindestens 3:1 (AA)");
    QTest::newRow("red on white: 3.998 cut, not rounded")
        << 10 << false << Farben::Rot << weiss << "3,99:1"
        << "—"
        << QStringLiteral("Kontrast 3,99:1 zum Hintergrund – reicht für große Schrift (AA), "
                          "nicht für normale Schrift");
    // For these rows the default text colour is #777777 and the default size 18 pt.
    QTest::newRow("default text colour") << 18 << false << Farben::Standard << weiss << "4,47:1"
                                         << "AA" << nurGross;
    QTest::newRow("size 0: the default size") << 0 << false << Farben::Standard << weiss << "4,47:1"
                                              << "AA" << nurGross;
}

void TestKontrast::anzeigeZeigtKontrastUndStufe()
{
    QFETCH(int, groesse);
    QFETCH(bool, fett);
    QFETCH(Farbwert, text);
    QFETCH(Farbwert, grund);
    QFETCH(QString, kontrast);
    QFETCH(QString, stufe);

    if (text == Farben::Standard) {
        // The default colour and size come from the application, so the form that init() opened is
        // closed first and a new one shown once the palette and font are set. cleanup() puts both
        // back.
        m_form.schliessen();
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Text, alsQColor(grau77));
        QApplication::setPalette(palette);
        QFont schrift = QApplication::font();
        schrift.setPointSize(18);
        QApplication::setFont(schrift);
        QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv));
    }
    // On a freshly opened form the background is what the sliders colour, so no selection is
    // needed; the comparison of hintergrund() below confirms it. It has to come before faerbe(),
    // which moves the selection to the row.
    m_form->ReglerSetzen(grund);
    if (text != Farben::Standard)
        faerbe(QStringLiteral("Zeile3"), text);
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse3"))->setValue(groesse);
    auto *fettKasten = control<QCheckBox>(m_form.get(), QStringLiteral("Fett3"));
    // A click toggles the box, so it is clicked only if its state differs from the wanted one.
    if (fettKasten->isChecked() != fett)
        QTest::mouseClick(fettKasten, Qt::LeftButton);
    // These two comparisons check the preconditions: background and field really show the colours
    // of the table row. A wrong readout after that is the readout's own error and not a failed
    // preparation.
    QCOMPARE(hintergrund(), grund);
    QCOMPARE(ausQColor(widget(QStringLiteral("Menue3"))->palette().color(QPalette::Text)),
             text == Farben::Standard ? grau77 : text);

    QCOMPARE(anzeige(3)->text(), kontrast + QLatin1Char(' ') + stufe);
    // QTEST compares with the named column of the current table row directly, which is why
    // "hinweis" is not fetched above.
    QTEST(anzeige(3)->toolTip(), "hinweis");
    QTEST(beschreibung(anzeige(3)), "hinweis");
    // Row 3 is called "Menüpunkt 2", since the first row is the heading and the menu items start
    // with the second. The dash, which says little when read aloud, becomes "keine Stufe" in the
    // accessible name.
    QCOMPARE(QAccessible::queryAccessibleInterface(anzeige(3))->text(QAccessible::Name),
             QStringLiteral("Kontrast Menüpunkt 2: %1, %2")
                 .arg(kontrast, stufe == QStringLiteral("—") ? QStringLiteral("keine Stufe")
                                                             : QStringLiteral("Stufe ") + stufe));
}

// A row made bold and 14 pt by the font dialog, its bold box left unticked.
void TestKontrast::fettDurchDenSchriftdialog()
{
    m_form->ReglerSetzen(Farben::Weiss);
    faerbe(QStringLiteral("Zeile2"), grau77);
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse2"))->setValue(14);
    // At 14 pt and normal weight #777777 earns no grade. Only the weight changes afterwards, so a
    // new grade can come from nothing else.
    QCOMPARE(anzeige(2)->text(), QStringLiteral("4,47:1 —"));

    QVERIFY(fettImSchriftdialog(QStringLiteral("Schrift2")));

    // Box and field disagree on purpose here: the box is unticked while the field's font is bold.
    // The grade has to follow the font that is shown; judged by the box it would still be "—".
    QVERIFY(!control<QCheckBox>(m_form.get(), QStringLiteral("Fett2"))->isChecked());
    QVERIFY(widget(QStringLiteral("Menue2"))->font().bold());
    QCOMPARE(anzeige(2)->text(), QStringLiteral("4,47:1 AA"));
    QCOMPARE(anzeige(2)->toolTip(), nurGross);
}

void TestKontrast::anzeigenFolgenDemHelligkeitsregler()
{
    // A middle grey leaves room on both sides, so moving the handle can really change the
    // background and with it the contrast of the six rows.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(128, 128, 128));
    const QStringList vorher = anzeigeTexte();
    const Farbwert grundVorher = hintergrund();

    zieheGriff(control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen")), 40);

    QVERIFY(hintergrund() != grundVorher);
    const QStringList nachher = anzeigeTexte();
    for (int i = 1; i <= 6; ++i) {
        QVERIFY2(nachher[i - 1] != vorher[i - 1], qPrintable(nachher[i - 1]));
        const Farbwert text =
            ausQColor(widget(QStringLiteral("Menue%1").arg(i))->palette().color(QPalette::Text));
        // Compares the contrast part only and leaves the grade open. The space at the end makes
        // sure that the whole number was matched and not just the beginning of a longer text.
        QVERIFY2(nachher[i - 1].startsWith(kontrastText(text, hintergrund()) + QLatin1Char(' ')),
                 qPrintable(nachher[i - 1]));
    }
}

void TestKontrast::textfarbeAendertNurIhreAnzeige()
{
    m_form->ReglerSetzen(Farben::Weiss);
    // Selects row 4 and gives it a known colour before the texts are noted, so that the
    // ReglerSetzen() below changes this row's colour and nothing else.
    faerbe(QStringLiteral("Zeile4"), Farben::Schwarz);
    const QStringList vorher = anzeigeTexte();

    m_form->ReglerSetzen(grau77);

    const QStringList nachher = anzeigeTexte();
    for (int i = 1; i <= 6; ++i) {
        if (i == 4)
            QCOMPARE(nachher[i - 1], QStringLiteral("4,47:1 —"));
        else
            QCOMPARE(nachher[i - 1], vorher[i - 1]);
    }
}

void TestKontrast::farbsehenOeffnet_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("kurzbefehl");

    QTest::newRow("click on the first readout") << "Kontrast1" << false;
    QTest::newRow("click on the last readout") << "Kontrast6" << false;
    QTest::newRow("Ctrl+L in a preview field") << "Menue2" << true;
    QTest::newRow("Ctrl+L in the free text") << "Menue6" << true;
    // The fields, the free text and the slider handle keys themselves, so these rows show that the
    // shortcut works although such a widget has the focus.
    QTest::newRow("Ctrl+L on a slider") << "Regler_Gruen" << true;
}

void TestKontrast::farbsehenOeffnet()
{
    QFETCH(QString, ziel);
    QFETCH(bool, kurzbefehl);

    // Made as it first opens.
    QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("Farbsehen")) == nullptr);
    QWidget *w = widget(ziel);
    if (kurzbefehl) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
    } else {
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitForWindowExposed(farbsehen()));

    QWidget *f = farbsehen();
    QVERIFY(f->isWindow());
    QVERIFY(f->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!f->isModal());
    QCOMPARE(f->parentWidget(), m_form.get());
    QCOMPARE(f->windowTitle(), QStringLiteral("Farbsehen – Chromela"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name),
             QStringLiteral("Farbsehen"));
    const struct
    {
        const char *name;
        const char *zugang;
    } bilder[] = {
        {"Normal", "Vorschau bei normalem Farbsehen"},   {"Protanopie", "Vorschau bei Protanopie"},
        {"Deuteranopie", "Vorschau bei Deuteranopie"},   {"Tritanopie", "Vorschau bei Tritanopie"},
        {"Achromatopsie", "Vorschau bei Achromatopsie"},
    };
    // Starts at -1 so that a first picture at x 0 still passes the strict comparison.
    int links = -1;
    for (const auto &b : bilder) {
        QWidget *bild = control<QWidget>(f, QStringLiteral("Sehen_") + QLatin1String(b.name));
        QVERIFY(bild->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(bild)->text(QAccessible::Name),
                 QString::fromUtf8(b.zugang));
        // Side by side, in this order.
        QVERIFY(bild->x() > links);
        links = bild->x();
        auto *liste = control<QLabel>(f, QStringLiteral("Verluste_") + QLatin1String(b.name));
        QVERIFY(!liste->text().isEmpty());
        QVERIFY(!QAccessible::queryAccessibleInterface(liste)->text(QAccessible::Name).isEmpty());
    }
    // Each picture is captioned with its name.
    QStringList titel;
    // The captions are recognised by having no object name, unlike the lists called
    // "Verluste_...". A further label without a name in this window would turn up in the
    // comparison and fail it.
    for (QLabel *l : f->findChildren<QLabel *>()) {
        if (l->objectName().isEmpty())
            titel << l->text();
    }
    QCOMPARE(titel,
             (QStringList{"Normal", "Protanopie", "Deuteranopie", "Tritanopie", "Achromatopsie"}));
}

void TestKontrast::strgLHoltFarbsehenNachVorn()
{
    oeffneFarbsehen();
    const auto fenster = m_form->findChildren<Farbsehenfenster *>().size();
    // Opening gave the focus to "Farbsehen", so the form is made active again; only then does the
    // shortcut come from the form and have a window to bring forward.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(widget(QStringLiteral("Menue1")), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(farbsehen()));
    // The count from before must still hold: the shortcut shows the existing window again and
    // creates no second one.
    QCOMPARE(m_form->findChildren<Farbsehenfenster *>().size(), fenster);
}

void TestKontrast::kurzbefehlAufDeutsch()
{
    QTranslator deutsch;
    if (!deutsch.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's German translation is not installed");
    QCoreApplication::installTranslator(&deutsch);
    QAction *aktion = nullptr;
    // The action is looked up by its key among the actions added to the form itself, without
    // relying on an object name.
    for (QAction *a : m_form->actions()) {
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
            aktion = a;
    }
    // The native text is built when toString() is called, so it has to be taken while the
    // translator is installed. The checks wait until it has been removed, because a failing one
    // leaves the function at once.
    const QString text = aktion ? aktion->shortcut().toString(QKeySequence::NativeText) : QString();
    QCoreApplication::removeTranslator(&deutsch);
    QVERIFY(aktion != nullptr);
    QCOMPARE(aktion->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(text, QStringLiteral("Strg+L"));
}

void TestKontrast::hintergrundpunktIstSimuliert_data()
{
    QTest::addColumn<QString>("bild");
    QTest::addColumn<Sehweise>("sehweise");

    QTest::newRow("Normal") << "Sehen_Normal" << Sehweise::Normal;
    QTest::newRow("Protanopie") << "Sehen_Protanopie" << Sehweise::Protanopie;
    QTest::newRow("Deuteranopie") << "Sehen_Deuteranopie" << Sehweise::Deuteranopie;
    QTest::newRow("Tritanopie") << "Sehen_Tritanopie" << Sehweise::Tritanopie;
    QTest::newRow("Achromatopsie") << "Sehen_Achromatopsie" << Sehweise::Achromatopsie;
}

void TestKontrast::hintergrundpunktIstSimuliert()
{
    QFETCH(QString, bild);
    QFETCH(Sehweise, sehweise);

    // Red, green and blue differ clearly here. With a grey, the simulated colours would hardly
    // differ from the plain one, and a mixed-up picture could go unnoticed.
    const Farbwert grund = Farbwert::ausKanaelen(0xC0, 0x30, 0x60);
    m_form->ReglerSetzen(grund);
    oeffneFarbsehen();
    QCOMPARE(hintergrundpunkt(bild), simulierteFarbe(grund, sehweise));
}

void TestKontrast::farbsehenFolgtEinemReglerschritt()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x20, 0x90, 0x50));
    oeffneFarbsehen();
    auto *helligkeit = control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    // "Farbsehen" took the activation when it opened. The slider can receive the focus and the key
    // properly only once the form is active again.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    helligkeit->setFocus();
    const Farbwert vorher = hintergrund();
    QTest::keyClick(helligkeit, Qt::Key_Right);
    QVERIFY(hintergrund() != vorher);
    const struct
    {
        const char *bild;
        Sehweise sehweise;
    } bilder[] = {{"Sehen_Normal", Sehweise::Normal},
                  {"Sehen_Protanopie", Sehweise::Protanopie},
                  {"Sehen_Deuteranopie", Sehweise::Deuteranopie},
                  {"Sehen_Tritanopie", Sehweise::Tritanopie},
                  {"Sehen_Achromatopsie", Sehweise::Achromatopsie}};
    for (const auto &b : bilder)
        QCOMPARE(hintergrundpunkt(QLatin1String(b.bild)),
                 simulierteFarbe(hintergrund(), b.sehweise));
}

void TestKontrast::schliessenUndWiederOeffnenZeigtDenStand()
{
    m_form->ReglerSetzen(Farben::Schwarz);
    faerbe(QStringLiteral("Zeile2"), Farben::Rot);
    // faerbe() left row 2 selected. Selecting the background now makes the ReglerSetzen() after
    // closing change the background and not the row's red.
    waehle(QStringLiteral("Hintergrund"));
    oeffneFarbsehen();
    auto *protan = control<QLabel>(farbsehen(), QStringLiteral("Verluste_Protanopie"));
    // Pure red has the luminance 0.2126, so on black it gives (0.2126 + 0.05) / 0.05 = 5.25. Seen
    // with protanopia it is darker, which costs contrast against black.
    const QString verlust = QStringLiteral("Menüpunkt 1: 3,11:1 statt 5,25:1");
    QVERIFY(protan->text().contains(verlust));
    const QStringList anzeigen = anzeigeTexte();
    const Farbwert misch = m_form->Mischfarbe();

    QTest::keyClick(farbsehen(), Qt::Key_Escape);
    QVERIFY(!farbsehen()->isVisible());
    // Closing changed nothing.
    QCOMPARE(anzeigeTexte(), anzeigen);
    QCOMPARE(m_form->Mischfarbe(), misch);

    const Farbwert grund = Farbwert::ausKanaelen(0x30, 0x60, 0xF0);
    // The background changes while "Farbsehen" is hidden. Opened again, the window has to show
    // this colour and not the state in which it was closed.
    m_form->ReglerSetzen(grund);
    oeffneFarbsehen();
    QCOMPARE(hintergrundpunkt(QStringLiteral("Sehen_Normal")), grund);
    QCOMPARE(hintergrundpunkt(QStringLiteral("Sehen_Tritanopie")),
             simulierteFarbe(grund, Sehweise::Tritanopie));
    // `protan` was fetched before closing and is still valid, because closing only hides the
    // window and its labels live on.
    QVERIFY2(!protan->text().contains(verlust), qPrintable(protan->text()));
}

void TestKontrast::verlusteUnterDenBildern_data()
{
    QTest::addColumn<Farbwert>("grund");
    QTest::addColumn<Farbwert>("uebrige"); // rows 1, 3, 5 and 6, or left as they are
    QTest::addColumn<Farbwert>("zeile2");
    QTest::addColumn<Farbwert>("zeile4");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QStringList>("erwartet"); // the whole text, line by line

    const Farbwert gruen = Farbwert::ausKanaelen(0, 0xA8, 0);
    const Farbwert dunkelgruen = Farbwert::ausKanaelen(0, 0x60, 0);
    const Farbwert dunkelblau = Farbwert::ausKanaelen(0x20, 0x20, 0x80);
    const Farbwert schwarz = Farben::Schwarz;
    const Farbwert weiss = Farben::Weiss;
    const Farbwert limette = Farbwert::ausKanaelen(0, 0xFF, 0);
    // Marks in the table that the other rows are not coloured at all; it is never passed to
    // faerbe(). Those rows then show the default colour.
    const Farbwert bleiben = Farben::Standard;
    // Readable for normal vision: Ctrl+Shift+L would not move it.
    QTest::newRow("red on black loses AA with protanopia")
        << schwarz << weiss << Farben::Rot << weiss << "Verluste_Protanopie"
        << QStringList{"Menüpunkt 1: 3,11:1 statt 5,25:1 – AA geht verloren"};
    QTest::newRow("red on black keeps AA with deuteranopia")
        << schwarz << weiss << Farben::Rot << weiss << "Verluste_Deuteranopie"
        << QStringList{"Nichts geht verloren."};
    QTest::newRow("nothing is lost for normal vision")
        << schwarz << weiss << Farben::Rot << gruen << "Verluste_Normal"
        << QStringList{"Nichts geht verloren."};
    // Row 2 is "Menüpunkt 1" and row 4 "Menüpunkt 3". Both are below 4.5:1 on white even for
    // normal vision, red with 3.99 and the green with about 3.18, so the lines give no earlier
    // value after "statt". The hint about Strg+Umschalt+L closes a list that has a row "unter AA".
    QTest::newRow("rows below AA first, then red and green alike with deuteranopia")
        << weiss << bleiben << Farben::Rot << gruen << "Verluste_Deuteranopie"
        << QStringList{"Menüpunkt 1: 3,34:1 – unter AA", "Menüpunkt 3: 3,46:1 – unter AA",
                       "Menüpunkt 1 und Menüpunkt 3 sind kaum zu unterscheiden "
                       "(Farbabstand ΔE₀₀ 2,0 statt 76,3)",
                       "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
    // The dark green has 7.85:1 for normal vision and 6.93:1 here, so it drops below the 7:1 of
    // AAA but stays above 4.5:1. No row is below AA, and the hint about the shortcut is missing
    // accordingly.
    QTest::newRow("red and dark green alike with protanopia")
        << weiss << bleiben << Farben::Rot << dunkelgruen << "Verluste_Protanopie"
        << QStringList{"Menüpunkt 3: 6,93:1 statt 7,85:1 – nur noch AA statt AAA",
                       "Menüpunkt 1 und Menüpunkt 3 sind kaum zu unterscheiden "
                       "(Farbabstand ΔE₀₀ 1,3 statt 69,7)"};
    // Red is not listed although it has only 3.99:1 on white for normal vision: with protanopia it
    // looks darker, which raises its contrast against white. The same effect costs it contrast on
    // black in the first rows.
    QTest::newRow("red and green apart with protanopia")
        << weiss << bleiben << Farben::Rot << gruen << "Verluste_Protanopie"
        << QStringList{"Menüpunkt 3: 2,71:1 – unter AA",
                       "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
    QTest::newRow("dark blue and black keep AAA with protanopia")
        << weiss << bleiben << dunkelblau << schwarz << "Verluste_Protanopie"
        << QStringList{"Nichts geht verloren."};
    // White on lime gives 1.05 / (0.7152 + 0.05) = 1.37. The other rows are black and well
    // readable, so row 2 is the only one reported.
    QTest::newRow("white on lime is below AA for normal vision")
        << limette << schwarz << weiss << schwarz << "Verluste_Normal"
        << QStringList{"Menüpunkt 1: 1,37:1 – unter AA",
                       "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
    QTest::newRow("white on lime is below AA with achromatopsia")
        << limette << schwarz << weiss << schwarz << "Verluste_Achromatopsie"
        << QStringList{"Menüpunkt 1: 1,37:1 – unter AA",
                       "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
    QTest::newRow("white on lime is below AA with tritanopia")
        << limette << schwarz << weiss << schwarz << "Verluste_Tritanopie"
        << QStringList{"Menüpunkt 1: 1,39:1 – unter AA",
                       "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
}

void TestKontrast::verlusteUnterDenBildern()
{
    QFETCH(Farbwert, grund);
    QFETCH(Farbwert, uebrige);
    QFETCH(Farbwert, zeile2);
    QFETCH(Farbwert, zeile4);
    QFETCH(QString, liste);
    QFETCH(QStringList, erwartet);

    // Colours the background, which is selected on the new form. It must come before the rows,
    // since each faerbe() moves the selection.
    m_form->ReglerSetzen(grund);
    if (uebrige != Farben::Standard) {
        for (int zeile : {1, 3, 5, 6})
            faerbe(QStringLiteral("Zeile%1").arg(zeile), uebrige);
    }
    faerbe(QStringLiteral("Zeile2"), zeile2);
    faerbe(QStringLiteral("Zeile4"), zeile4);
    // The rows never coloured show the default colour, black here.
    QCOMPARE(ausQColor(widget(QStringLiteral("Menue1"))->palette().color(QPalette::Text)),
             uebrige == Farben::Standard ? Farben::Schwarz : uebrige);
    oeffneFarbsehen();
    // The whole text is compared line by line, so a surplus line or another order fails just as a
    // missing line does.
    QCOMPARE(control<QLabel>(farbsehen(), liste)->text().split(u'\n'), erwartet);
}

// Six rows below AA at the same contrast are one line, not six, and every
// picture's text fits under it in the window's first size, with its pictures
// at their designed size: shown whole, and a caption rather than a column,
// at most half as tall as the picture (six lines of their own were 210
// pixels under a picture of 264).
void TestKontrast::gleicheBefundeTeilenEineZeile()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0, 0xFF, 0));
    for (int zeile = 1; zeile <= 6; ++zeile)
        faerbe(QStringLiteral("Zeile%1").arg(zeile), Farben::Weiss);
    oeffneFarbsehen();
    const QStringList erwartet{
        "Überschrift, Menüpunkt 1, Menüpunkt 2, Menüpunkt 3, Menüpunkt 4, Freitext: 1,37:1 – "
        "unter AA",
        "Strg+Umschalt+L macht die gewählte Zeile lesbar"};
    // Only the list for normal vision is compared word for word. The contrast of white on lime
    // differs a little between the ways of seeing, so the loop below checks just the number of
    // lines and the space they need.
    QCOMPARE(control<QLabel>(farbsehen(), QStringLiteral("Verluste_Normal"))->text().split(u'\n'),
             erwartet);
    for (const char *sehweise : Sehweisen) {
        const QString name = QLatin1String(sehweise);
        auto *liste = control<QLabel>(farbsehen(), QStringLiteral("Verluste_") + name);
        QWidget *bild = widget(QStringLiteral("Sehen_") + name);
        QVERIFY2(liste->text().count(u'\n') == 1, qPrintable(liste->text()));
        QCOMPARE(bild->size(), Entwurf::Vorschau / 2);
        // The text wraps, so the height it needs depends on the label's width. If it needed more
        // than the label has, its end would be cut off.
        QVERIFY2(liste->heightForWidth(liste->width()) <= liste->height(), qPrintable(name));
        QVERIFY2(liste->height() <= bild->height() / 2,
                 qPrintable(QStringLiteral("%1: %2 pixels").arg(name).arg(liste->height())));
    }
}

bool TestKontrast::fettImSchriftdialog(const QString &knopf)
{
    const DialogFrist frist;
    bool beantwortet = false;
    // Queued before the click, because the click returns only after the modal dialog has closed.
    // The timer fires inside the dialog's own event loop, where the dialog is already the active
    // modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<FontColourDialog *>(QApplication::activeModalWidget());
        const DialogSchliesser schliesser(dialog);
        QVERIFY(dialog != nullptr);
        QFont schrift = dialog->currentFont();
        schrift.setBold(true);
        // Only the weight is changed in the font that the dialog shows, so family and size of the
        // row stay as they were.
        dialog->setCurrentFont(schrift);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // Reached only if the dialog was found and confirmed. A failing QVERIFY above leaves just
        // the lambda, so this flag is what tells the caller.
        beantwortet = true;
    });
    QTest::mouseClick(widget(knopf), Qt::LeftButton);
    return beantwortet;
}

void TestKontrast::anzeigenFolgenJedemWeg_data()
{
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<QList<int>>("zeilen"); // whose look changes

    const QList<int> alle{1, 2, 3, 4, 5, 6};
    QTest::newRow("a brightness step colours the selected row") << Weg::Helligkeit << QList{2};
    QTest::newRow("a brightness step colours the background") << Weg::HintergrundHelligkeit << alle;
    QTest::newRow("bold box") << Weg::Fett << QList{2};
    QTest::newRow("size box") << Weg::Groesse << QList{2};
    QTest::newRow("font dialog") << Weg::Schriftdialog << QList{2};
    QTest::newRow("undo") << Weg::Rueckgaengig << QList{2};
    QTest::newRow("redo") << Weg::Wiederholen << QList{2};
    QTest::newRow("selecting a row brings back its colour") << Weg::Auswaehlen << QList{3};
    QTest::newRow("another row's colour taken over") << Weg::Uebernehmen << QList{2};
    QTest::newRow("a field's palette set directly") << Weg::PaletteDirekt << QList{2};
    QTest::newRow("a field's font set directly") << Weg::SchriftDirekt << QList{2};
    QTest::newRow("the background's fill set directly") << Weg::HintergrundDirekt << alle;
}

void TestKontrast::wegVorbereiten(Weg weg)
{
    // On white: #777777 at 17 pt (4,47:1, below AA until bold or 18 pt) in
    // row 2, which is selected; row 3 stores blue and shows green, row 4 red.
    m_form->ReglerSetzen(Farben::Weiss);
    faerbe(QStringLiteral("Zeile4"), Farben::Rot);
    // The slider value is stored with the row, while the palette set directly below changes only
    // what the field shows. Selecting row 3 later has to bring back the stored blue, which is the
    // change that Weg::Auswaehlen needs.
    faerbe(QStringLiteral("Zeile3"), Farben::Blau);
    auto *menue3 = widget(QStringLiteral("Menue3"));
    QPalette gruen = menue3->palette();
    gruen.setColor(QPalette::Text, alsQColor(Farbwert::ausKanaelen(0, 0x80, 0)));
    menue3->setPalette(gruen);
    // Coloured last so that row 2 is still selected when the method returns; the brightness step
    // and the taking over of a colour act on the selected element.
    faerbe(QStringLiteral("Zeile2"), grau77);
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse2"))->setValue(17);
    if (weg == Weg::HintergrundHelligkeit)
        waehle(QStringLiteral("Hintergrund"));
    // Undo needs a step that can be taken back. The bold box raises the grade at 17 pt to AA, and
    // undoing it returns the readout to "—", so the text differs in either direction.
    if (weg == Weg::Rueckgaengig || weg == Weg::Wiederholen) {
        QTest::mouseClick(widget(QStringLiteral("Fett2")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // One undo leaves exactly the step open that wegGehen() repeats.
    if (weg == Weg::Wiederholen)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Everything pending runs, paints too, as after any action.
    QCoreApplication::processEvents();
}

void TestKontrast::wegGehen(Weg weg)
{
    auto *helligkeit = control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    auto *feld = widget(QStringLiteral("Menue2"));
    switch (weg) {
    // Both ways send the same key; wegVorbereiten() has selected either row 2 or the background,
    // and that decides what is coloured. A white background leaves no room for brightening, so the
    // step goes to the left.
    case Weg::Helligkeit:
    case Weg::HintergrundHelligkeit:
        helligkeit->setFocus();
        QTest::keyClick(helligkeit, Qt::Key_Left);
        break;
    case Weg::Fett:
        QTest::mouseClick(widget(QStringLiteral("Fett2")), Qt::LeftButton);
        break;
    case Weg::Groesse: {
        auto *groesse = control<QSpinBox>(m_form.get(), QStringLiteral("Groesse2"));
        groesse->setFocus();
        // One step from 17 to 18 pt reaches the limit for large text. The contrast stays 4,47:1,
        // and only the grade changes from "—" to "AA".
        QTest::keyClick(groesse, Qt::Key_Up);
        break;
    }
    case Weg::Schriftdialog:
        QVERIFY(fettImSchriftdialog(QStringLiteral("Schrift2")));
        break;
    case Weg::Rueckgaengig:
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
        break;
    case Weg::Wiederholen:
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Weg::Auswaehlen:
        waehle(QStringLiteral("Zeile3"));
        break;
    case Weg::Uebernehmen:
        // Row 4 is red, so row 2 goes from 4,47:1 to 3,99:1 when it takes over that colour.
        QTest::mouseClick(widget(QStringLiteral("RGBA4")), Qt::LeftButton);
        break;
    case Weg::PaletteDirekt: {
        QPalette palette = feld->palette();
        palette.setColor(QPalette::Text, Qt::black);
        feld->setPalette(palette);
        break;
    }
    case Weg::SchriftDirekt: {
        QFont schrift = feld->font();
        schrift.setBold(true);
        feld->setFont(schrift);
        break;
    }
    case Weg::HintergrundDirekt:
        control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))
            ->setFillColour(Farbwert::ausKanaelen(0xEE, 0xEE, 0xEE));
        break;
    }
}

// Whatever changes a row's look, its readout follows without being told:
// once for the action, and painted in the same paint as what it reports on.
void TestKontrast::anzeigenFolgenJedemWeg()
{
    QFETCH(Weg, weg);
    QFETCH(QList<int>, zeilen);

    wegVorbereiten(weg);
    const QStringList vorher = anzeigeTexte();
    // Reading the texts may itself have caused updates and paints. They are run off here, before
    // the counters exist, so that only the effects of the action are counted.
    QCoreApplication::processEvents();
    // The counters are event filters that live as long as this function. Qt drops a filter when
    // its object is destroyed, so none of them has to be removed from the widgets.
    std::vector<std::unique_ptr<EreignisZaehler>> erneuert;
    std::vector<std::unique_ptr<PaintZaehler>> gemalt;
    Malgaenge gaenge(m_form.get());
    for (int i = 1; i <= 6; ++i) {
        QWidget *readout = widget(QStringLiteral("Kontrast%1").arg(i));
        auto *nachfuehrung = readout->findChild<Nachfuehrung *>();
        QVERIFY(nachfuehrung != nullptr);
        erneuert.push_back(std::make_unique<EreignisZaehler>(Nachfuehrung::ereignis()));
        nachfuehrung->installEventFilter(erneuert.back().get());
        gemalt.push_back(std::make_unique<PaintZaehler>());
        readout->installEventFilter(gemalt.back().get());
        gaenge.beobachten(readout);
    }
    // When the background changes, the paint to compare with is that of the background shape;
    // otherwise it is that of the first field named in the table row.
    const bool hintergrundWeg = weg == Weg::HintergrundHelligkeit || weg == Weg::HintergrundDirekt;
    QWidget *element = widget(hintergrundWeg ? QStringLiteral("Hintergrundflaeche")
                                             : QStringLiteral("Menue%1").arg(zeilen.first()));
    // A row's field may paint before its change, as its focus mark comes or goes.
    gaenge.beobachten(element, !hintergrundWeg);

    wegGehen(weg);
    if (QTest::currentTestFailed())
        return;
    // Waits until the changed element has been painted in an update of the window. Processing
    // events once more afterwards lets a surplus renewal or paint arrive, so that the counts below
    // would show it.
    QTRY_VERIFY(gaenge.erster(element) > 0);
    QCoreApplication::processEvents();

    for (int i = 1; i <= 6; ++i) {
        const QString was = QStringLiteral("Kontrast%1").arg(i);
        QWidget *readout = widget(was);
        // Read directly and not through anzeige(), which would call ansichtenNachfuehren() and
        // could itself bring a forgotten readout up to date.
        const QString text = static_cast<QLabel *>(readout)->text();
        QCOMPARE(text, erwarteteAnzeige(widget(QStringLiteral("Menue%1").arg(i)), hintergrund()));
        // A row that is not affected may be renewed once, for instance because its selection
        // changed, but not repeatedly. For the rows named in the table exactly one renewal is
        // demanded further down.
        QVERIFY2(erneuert[std::size_t(i) - 1]->anzahl <= 1, qPrintable(was));
        QVERIFY2(gemalt[std::size_t(i) - 1]->anzahl <= 1, qPrintable(was));
        if (!zeilen.contains(i))
            continue;
        QVERIFY2(text != vorher[i - 1], qPrintable(text));
        QCOMPARE(erneuert[std::size_t(i) - 1]->anzahl, 1);
        // No paint of the page shows the row's new look beside the old readout.
        QCOMPARE(gaenge.erster(readout), gaenge.erster(element));
    }
}

// Whatever changes a row's look, "Farbsehen" follows without being told:
// once for the action, its five pictures drawn again once, its lists as
// they are when it opens afresh.
void TestKontrast::farbsehenFolgtJedemWeg()
{
    QFETCH(Weg, weg);

    wegVorbereiten(weg);
    oeffneFarbsehen();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCoreApplication::processEvents();
    EreignisZaehler erneuert(Nachfuehrung::ereignis());
    // The window has its own object for following changes, apart from those of the readouts.
    // Counting the events sent to it shows how often the window was renewed.
    farbsehen()->findChild<Nachfuehrung *>()->installEventFilter(&erneuert);
    std::vector<std::unique_ptr<PaintZaehler>> bilderGemalt;
    for (const char *sehweise : Sehweisen) {
        bilderGemalt.push_back(std::make_unique<PaintZaehler>());
        widget(QStringLiteral("Sehen_") + QLatin1String(sehweise))
            ->installEventFilter(bilderGemalt.back().get());
    }

    wegGehen(weg);
    if (QTest::currentTestFailed())
        return;
    // The pictures may be painted one after another, so the wait is for the last of them. Only
    // after the remaining events have run is an exact count of one meaningful.
    QTRY_VERIFY(std::all_of(bilderGemalt.begin(), bilderGemalt.end(),
                            [](const auto &z) { return z->anzahl > 0; }));
    QCoreApplication::processEvents();

    QCOMPARE(erneuert.anzahl, 1);
    for (const auto &z : bilderGemalt)
        QCOMPARE(z->anzahl, 1);
    const auto listen = [this] {
        QStringList texte;
        for (const char *sehweise : Sehweisen)
            texte << control<QLabel>(farbsehen(),
                                     QStringLiteral("Verluste_") + QLatin1String(sehweise))
                         ->text();
        return texte;
    };
    // Taken without asking for an update first, so these are the texts that the window reached by
    // itself. Closing and opening it again gives the reference: lists that lagged behind would
    // differ from the fresh ones.
    const QStringList gefolgt = listen();
    farbsehen()->close();
    oeffneFarbsehen();
    QCOMPARE(listen(), gefolgt);
}

// Provides main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestKontrast)
#include "tst_kontrast.moc"
