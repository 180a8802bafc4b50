/*
 * Drives the main window by simulated clicks, key presses, splitter drags and direct setter calls,
 * then checks that preview fields, settings rows, colour sliders and clipboard agree. Controls are
 * found by object name, so a renamed control breaks the tests that look it up. The usual path is
 * to select a row with a click, set a colour, and read it back from a field's palette, from its
 * Tag, from rendered pixels or through a copy button. The window is shown before each test and
 * closed after it, and the tests count on its starting state, in which the background row is
 * selected.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "helligkeit.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tag.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name then runs once per table row, with init() and
// cleanup() around each run.
class TestVorschau : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    // When this check fails, Qt Test skips the test body, so no test works on a window that was
    // not shown.
    void init() { QVERIFY(m_form.zeigen()); }
    void cleanup() { m_form.schliessen(); }

    void spaltenNachTabelle_data();
    void spaltenNachTabelle();
    void elementeImAnfangszustand();
    void tabulatorReihenfolge();
    void felderFolgenDenSpalten();

    void ersterDruckAufTextzeile();
    void gedrueckterSchalterGibtFrei();
    void mausAufHintergrundWaehltIhn_data();
    void mausAufHintergrundWaehltIhn();
    void tastaturWaehltZeile();
    void farbeVonZeile2NachZeile4();
    void ohneAuswahlNurRegler();
    void wiederwaehlenStelltHer();
    void hintergrundUndTextGetrennt();
    void elementNummerUndFeld_data();
    void elementNummerUndFeld();

    void anfangsschriften();
    void fettErsetztDenStil();
    void dialogDannGroesseUndFett();
    void groesseNullUndZuGross();
    void abbrechenAendertNichts();
    void dialogfarbeWirdGezeigtAberNichtGespeichert();
    void kopierenTexte();
    void freitextKommtZurRuhe();
    void zeileMarkiertIhrFeld_data();
    void zeileMarkiertIhrFeld();
    void fokusrahmenInTextfarbeNurMitFokus_data();
    void fokusrahmenInTextfarbeNurMitFokus();
    void freitextZeigtPlatzhalterInSeinerFarbe_data();
    void freitextZeigtPlatzhalterInSeinerFarbe();

private:
    // The object name is the only key. The tests compose names from a prefix and a row number, for
    // example "Menue" and 3 to "Menue3".
    QWidget *widget(const QString &name) const { return control<QWidget>(m_form.get(), name); }
    // Typed as the common button base class, which is enough for text(), isChecked() and
    // isCheckable() on the row toggles.
    QAbstractButton *button(const QString &name) const
    {
        return control<QAbstractButton>(m_form.get(), name);
    }
    Shape *flaeche() const
    {
        return control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"));
    }
    QSlider *slider(const char *name) const
    {
        return control<QSlider>(m_form.get(), QLatin1String(name));
    }
    FontColourDialog *dialog() const
    {
        return control<FontColourDialog>(m_form.get(), QStringLiteral("FontDialog1"));
    }
    // Reads the three channel sliders only. After FarbeMitAnpassungSetzen(farbeA, 20) it still
    // gives farbeA, while Mischfarbe() gives the colour with the adjustment worked in.
    Farbwert reglerfarbe() const
    {
        return Farbwert::ausKanaelen(slider("Regler_Rot")->value(), slider("Regler_Gruen")->value(),
                                     slider("Regler_Blau")->value());
    }
    // The colour the text of a field is drawn in.
    Farbwert textfarbe(int zeile) const
    {
        // Line edits and plain text edits both draw their text with the palette's Text role, so
        // one read serves Menue1 to Menue5 and Menue6 alike.
        return ausQColor(
            widget(QStringLiteral("Menue%1").arg(zeile))->palette().color(QPalette::Text));
    }
    QString kopiert(const QString &knopf) const
    {
        // Cleared first, so a button that copies nothing yields an empty string and not the text
        // left by an earlier copy.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(widget(knopf), Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }
    // Row panel pixel away from every control: shows the row's selection colour.
    QColor zeilenfarbe(const QString &panel) const
    {
        // The grab includes the panel's child controls, so this point must stay free of them. If
        // the row layout changes, check this point and the pointer target in zeileMarkiertIhrFeld
        // together.
        return widget(panel)->grab().toImage().pixelColor(112, 3);
    }
    // This is a toggle, not a plain select: clicking the row that is already selected releases it
    // and leaves nothing selected. Several tests use the second click for exactly that.
    void waehle(const QString &toggle) const { QTest::mouseClick(widget(toggle), Qt::LeftButton); }

    Fenster m_form;
};

namespace {
// The two test colours differ in each channel, and within each colour the three channels differ
// too, so a mixed-up row or swapped channels cannot go unnoticed.
const Farbwert farbeA = Farbwert::ausKanaelen(40, 80, 120);
const Farbwert farbeB = Farbwert::ausKanaelen(200, 30, 90);

// The expected value comes from the same FarbeAnpassen function that the tests include from the
// program. The comparisons therefore check that the right base and adjustment reach the right
// place, not the formula itself.
Farbwert angepasst(int anpassung, Farbwert basis)
{
    return FarbeAnpassen(anpassung, basis.rot(), basis.gruen(), basis.blau());
}

// The controls whose names are given, in the order the Tab key visits them.
QStringList tabFolge(QWidget *start, const QStringList &namen)
{
    // The focus chain is a ring, so the walk ends when it is back at start. The start widget
    // itself is never reported, which is why callers pass one that is not among the names.
    QStringList folge;
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        // The chain also holds widgets that are not asked for, and these are skipped by name. A
        // name met twice counts once, at its first place.
        if (namen.contains(w->objectName()) && !folge.contains(w->objectName()))
            folge.append(w->objectName());
    }
    return folge;
}
} // namespace

void TestVorschau::spaltenNachTabelle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometrie");
    // True for controls that take their size from their caption: only the top left corner must
    // match, and the designed width is a lower limit.
    QTest::addColumn<bool>("nurOrt");

    using namespace Entwurf;
    QTest::newRow("background shape") << "Hintergrundflaeche" << QRect(QPoint(), Vorschau) << false;
    // Each menu item right below the field before it.
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = "Menue" + QByteArray::number(i);
        // The offset is a whole number of heading heights: none for Menue1, four for Menue5.
        QTest::newRow(n) << QString::fromLatin1(n)
                         << Ueberschrift.translated(0, Ueberschrift.height() * (i - 1)) << false;
    }
    QTest::newRow("Menue6") << "Menue6" << Freitext << false;
    const int breite = Elementspalte.width();
    QTest::newRow("background row")
        << "EinstellungenHintergrund" << QRect(0, 0, breite, Hintergrundzeile.hoehe) << false;
    for (int i = 1; i <= 6; ++i) {
        const QByteArray n = "Einstellungen" + QByteArray::number(i);
        // Text rows stack below the background row. Einstellungen3, for example, starts at the
        // background row's height plus two text row heights.
        const int oben = Hintergrundzeile.hoehe + Entwurf::Textzeile.hoehe * (i - 1);
        QTest::newRow(n) << QString::fromLatin1(n)
                         << QRect(0, oben, breite, Entwurf::Textzeile.hoehe) << false;
    }
    QTest::newRow("Hintergrund") << "Hintergrund" << Hintergrundzeile.auswahl << false;
    QTest::newRow("Label6, sized by its text") << "Label6" << Hintergrundbeschriftung << true;
    QTest::newRow("KopierenHintergrund")
        << "KopierenHintergrund" << Hintergrundzeile.kopieren << false;
    QTest::newRow("RGBAHintergrund") << "RGBAHintergrund" << Hintergrundzeile.uebernehmen << false;
    // Geometry is relative to the parent, so the same design rectangle holds in whichever text row
    // a control sits. One sample of each kind stands for its siblings here.
    QTest::newRow("Zeile3") << "Zeile3" << Entwurf::Textzeile.auswahl << false;
    QTest::newRow("Fett3, sized by its text") << "Fett3" << Fett << true;
    QTest::newRow("Groesse3") << "Groesse3" << Groesse << false;
    QTest::newRow("Schrift3") << "Schrift3" << Schrift << false;
    QTest::newRow("Kopieren6") << "Kopieren6" << Entwurf::Textzeile.kopieren << false;
    QTest::newRow("RGBA6") << "RGBA6" << Entwurf::Textzeile.uebernehmen << false;
}

void TestVorschau::spaltenNachTabelle()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometrie);
    QFETCH(bool, nurOrt);

    // Fields size themselves to their font: with the heading at the others'
    // size every field stands where it was designed.
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse1"))->setValue(10);
    // Layout requests are posted, not carried out at once. Without delivering them here, the
    // geometry read below could still be the one from before the size change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The two column sizes are checked first because the rectangles in the table are derived from
    // them; a wrong column would otherwise show up as many unrelated failures.
    QCOMPARE(widget(QStringLiteral("Vorschau"))->size(), Entwurf::Vorschau);
    QCOMPARE(widget(QStringLiteral("Panel3"))->size(), Entwurf::Elementspalte);
    const QWidget *w = widget(name);
    if (nurOrt) {
        QCOMPARE(w->pos(), geometrie.topLeft());
        // The text width depends on the fonts of the machine, so the control may be wider than
        // designed but not narrower.
        QVERIFY(w->width() >= geometrie.width());
        // The whole caption shows.
        QVERIFY(w->width() >= w->sizeHint().width());
    } else {
        QCOMPARE(w->geometry(), geometrie);
    }
}

// Captions and hints are in tst_tform1's table of the window's texts.
void TestVorschau::elementeImAnfangszustand()
{
    // The background row is the one selected at the start, which is why tests can set a background
    // colour without clicking anything first.
    QVERIFY(button(QStringLiteral("Hintergrund"))->isChecked());
    QCOMPARE(control<QLabel>(m_form.get(), QStringLiteral("Label6"))->font().pixelSize(), 13);
    // With the background selected, the surface shows the mixed colour directly.
    QCOMPARE(flaeche()->fillColour(), m_form->Mischfarbe());

    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        QCOMPARE(control<QFrame>(m_form.get(), QStringLiteral("Einstellungen") + n)->frameStyle(),
                 QFrame::Panel | QFrame::Raised);
        QAbstractButton *zeile = button(QStringLiteral("Zeile") + n);
        QVERIFY(zeile->isCheckable() && !zeile->isChecked());
        // Row 1 is the heading: it alone starts bold and at size 12, while the other rows start
        // plain at size 10.
        QCOMPARE(control<QCheckBox>(m_form.get(), QStringLiteral("Fett") + n)->isChecked(), i == 1);
        auto *groesse = control<LimitingSpinBox>(m_form.get(), QStringLiteral("Groesse") + n);
        QCOMPARE(groesse->value(), i == 1 ? 12 : 10);
        QCOMPARE(groesse->minimum(), 0);
        QCOMPARE(groesse->maximum(), 100);
        // The Tag of a field holds its base colour and the Tag of the RGBA button beside it holds
        // the brightness adjustment. Both are 0 until the row is given a colour.
        QCOMPARE(Tag(widget(QStringLiteral("Menue") + n)), 0);
        QCOMPARE(Tag(widget(QStringLiteral("RGBA") + n)), 0);
        // Menue6 is a plain text edit and not a line edit, so its missing frame is checked by
        // frameShape() after the loop.
        if (i < 6)
            QVERIFY(!control<QLineEdit>(m_form.get(), QStringLiteral("Menue") + n)->hasFrame());
    }
    QCOMPARE(control<QPlainTextEdit>(m_form.get(), QStringLiteral("Menue6"))->frameShape(),
             QFrame::NoFrame);
}

// Since the walk passes round the whole ring, the start decides where the list begins. Starting in
// the middle of a group would give the right cyclic order but a rotated list.
void TestVorschau::tabulatorReihenfolge()
{
    const QStringList felder = {QStringLiteral("Menue1"), QStringLiteral("Menue2"),
                                QStringLiteral("Menue3"), QStringLiteral("Menue4"),
                                QStringLiteral("Menue5")};
    // Starts at the free text, the last field, so the walk comes to the heading before the other
    // fields.
    QCOMPARE(tabFolge(widget(QStringLiteral("Menue6")), felder), felder);

    const QStringList hintergrund = {QStringLiteral("KopierenHintergrund"),
                                     QStringLiteral("RGBAHintergrund"),
                                     QStringLiteral("Hintergrund")};
    QCOMPARE(tabFolge(widget(QStringLiteral("Menue6")), hintergrund), hintergrund);

    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        const QStringList zeile = {QStringLiteral("Schrift") + n,  QStringLiteral("Groesse") + n,
                                   QStringLiteral("Fett") + n,     QStringLiteral("RGBA") + n,
                                   QStringLiteral("Kopieren") + n, QStringLiteral("Zeile") + n};
        // The start is the last stop of the background row's group, so a text row is entered at
        // its first control and comes out unrotated for each of the six rows.
        QCOMPARE(tabFolge(widget(QStringLiteral("Hintergrund")), zeile), zeile);
    }
}

// The preview 60 wider, the element column 40 wider and both 100 higher: what
// is anchored right or at the bottom grows by as much.
void TestVorschau::felderFolgenDenSpalten()
{
    using namespace Entwurf;
    const int breiter = 60;
    const int spalteBreiter = 40;
    const int hoeher = 100;
    // The heading starts at size 12, which makes it taller than designed. At size 10 the design
    // rectangles apply and the growth can be added to them exactly.
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse1"))->setValue(10);
    QWidget *splitter1 = widget(QStringLiteral("Splitter1"));
    QTest::mousePress(splitter1, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(splitter1, QPoint(2 + breiter, 100));
    QTest::mouseRelease(splitter1, Qt::LeftButton, {}, QPoint(2 + breiter, 100));
    // Checked before the second drag, so a failure points to the splitter that caused it.
    QCOMPARE(widget(QStringLiteral("Vorschau"))->width(), Vorschau.width() + breiter);

    QWidget *splitter2 = widget(QStringLiteral("Splitter2"));
    QTest::mousePress(splitter2, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(splitter2, QPoint(2 + spalteBreiter, 100));
    QTest::mouseRelease(splitter2, Qt::LeftButton, {}, QPoint(2 + spalteBreiter, 100));
    QCOMPARE(widget(QStringLiteral("Panel3"))->width(), Elementspalte.width() + spalteBreiter);

    m_form->resize(m_form->width(), m_form->height() + hoeher);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(widget(QStringLiteral("Vorschau"))->height(), Vorschau.height() + hoeher);

    // Looks the widget up and reads its geometry anew on each call, so the same lambda serves
    // before and after the heading is enlarged.
    const auto geometrie = [this](const char *name) {
        return widget(QLatin1String(name))->geometry();
    };
    QCOMPARE(geometrie("Hintergrundflaeche"), QRect(QPoint(), Vorschau + QSize(breiter, hoeher)));
    // adjusted() moves the right edge and leaves the left and top edges alone. The field must
    // therefore get 60 wider without shifting.
    QCOMPARE(geometrie("Menue1"), Ueberschrift.adjusted(0, 0, breiter, 0));
    QCOMPARE(geometrie("Menue5"),
             Ueberschrift.translated(0, 4 * Ueberschrift.height()).adjusted(0, 0, breiter, 0));
    // The free text is the one field tied to the bottom as well, so it takes the full 100 of extra
    // height while the line edits above keep theirs.
    QCOMPARE(geometrie("Menue6"), Freitext.adjusted(0, 0, breiter, hoeher));
    // Rows grow in width only. Row 4 still starts below the background row and three text rows,
    // however tall the window is.
    QCOMPARE(geometrie("Einstellungen4"),
             QRect(0, Hintergrundzeile.hoehe + 3 * Entwurf::Textzeile.hoehe,
                   Elementspalte.width() + spalteBreiter, Entwurf::Textzeile.hoehe));
    QCOMPARE(geometrie("RGBAHintergrund"),
             Hintergrundzeile.uebernehmen.adjusted(0, 0, spalteBreiter, 0));
    QCOMPARE(geometrie("Schrift4"), Schrift.adjusted(0, 0, spalteBreiter, 0));
    QCOMPARE(geometrie("RGBA4"), Entwurf::Textzeile.uebernehmen.adjusted(0, 0, spalteBreiter, 0));
    // The copy button and the toggle keep their designed place and size; the extra 40 goes to the
    // font and RGBA buttons.
    QCOMPARE(geometrie("Kopieren4"), Entwurf::Textzeile.kopieren);
    QCOMPARE(geometrie("Zeile4"), Entwurf::Textzeile.auswahl);

    // A larger heading pushes the fields below it down, and the free text
    // area gives up the room.
    control<QSpinBox>(m_form.get(), QStringLiteral("Groesse1"))->setValue(40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(geometrie("Menue1").height() > Ueberschrift.height());
    // QRect::bottom() is the last pixel row inside the rectangle, so the field directly below
    // begins at bottom() + 1.
    QCOMPARE(geometrie("Menue2").y(), geometrie("Menue1").bottom() + 1);
    // The designed gap between the last menu item and the free text stays.
    const int luecke =
        Freitext.top() - Ueberschrift.translated(0, 4 * Ueberschrift.height()).bottom();
    // luecke is a top minus a bottom(), hence one more than the free pixel rows between the two.
    // Adding it to a bottom() gives the next top again: with bottom 9 and top 13 it is 4, and 9 +
    // 4 is 13.
    QCOMPARE(geometrie("Menue6").y(), geometrie("Menue5").bottom() + luecke);
    // The lower edge has not moved, so the room taken by the larger heading came out of the free
    // text's height.
    QCOMPARE(geometrie("Menue6").bottom(), Freitext.bottom() + hoeher);
}

void TestVorschau::ersterDruckAufTextzeile()
{
    // The background is still selected here, so this colour goes to the surface. It must survive
    // the change of row below.
    m_form->ReglerSetzen(farbeB);
    QCOMPARE(flaeche()->fillColour(), farbeB);
    const QColor highlight = m_form->palette().color(QPalette::Highlight);
    const QColor normal = m_form->palette().color(QPalette::Window);
    QCOMPARE(zeilenfarbe(QStringLiteral("EinstellungenHintergrund")), highlight);

    waehle(QStringLiteral("Zeile3"));

    // A released toggle shows a single space and not an empty text, so comparisons with an empty
    // string would fail.
    QCOMPARE(button(QStringLiteral("Hintergrund"))->text(), QStringLiteral(" "));
    QVERIFY(!button(QStringLiteral("Hintergrund"))->isChecked());
    QCOMPARE(zeilenfarbe(QStringLiteral("EinstellungenHintergrund")), normal);
    QCOMPARE(button(QStringLiteral("Zeile3"))->text(), QStringLiteral("X"));
    QVERIFY(button(QStringLiteral("Zeile3"))->isChecked());
    QCOMPARE(zeilenfarbe(QStringLiteral("Einstellungen3")), highlight);
    // Row 3 has no colour of its own yet, so selecting it sets the sliders to black instead of
    // carrying over the background's colour.
    QCOMPARE(reglerfarbe(), Farben::Schwarz);
    QSlider *helligkeit = slider("Regler_Abdunkeln_Aufhellen");
    // The range of this slider depends on the colour being mixed. For black it starts at 0,
    // whereas other tests reach -15 with farbeA.
    QCOMPARE(helligkeit->value(), 0);
    QCOMPARE(helligkeit->minimum(), 0);
    QCOMPARE(helligkeit->maximum(), 442);
    QCOMPARE(textfarbe(3), Farben::Schwarz);
    QCOMPARE(flaeche()->fillColour(), farbeB);
    // The surface keeps both the colour it shows and the base colour in its Tag, although the
    // sliders have moved to black for row 3.
    QCOMPARE(Tag(flaeche()), int(farbeB.wert()));
}

void TestVorschau::gedrueckterSchalterGibtFrei()
{
    waehle(QStringLiteral("Zeile3"));
    m_form->ReglerSetzen(farbeA);
    // The second click releases the row. From here on nothing is selected, and the loop and the
    // check after it make sure that the background row does not step in.
    waehle(QStringLiteral("Zeile3"));

    QCOMPARE(button(QStringLiteral("Zeile3"))->text(), QStringLiteral(" "));
    const QColor normal = m_form->palette().color(QPalette::Window);
    QCOMPARE(zeilenfarbe(QStringLiteral("EinstellungenHintergrund")), normal);
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(!button(QStringLiteral("Zeile%1").arg(i))->isChecked());
        QCOMPARE(zeilenfarbe(QStringLiteral("Einstellungen%1").arg(i)), normal);
    }
    QVERIFY(!button(QStringLiteral("Hintergrund"))->isChecked());

    const Farbwert hintergrund = flaeche()->fillColour();
    const int hintergrundTag = Tag(flaeche());
    // The spy has to exist before the sliders are set, because it records only signals sent after
    // its construction.
    QSignalSpy weitergegeben(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    m_form->ReglerSetzen(farbeB);
    // The mixed colour is still processed, exactly once, when no row is there to receive it. Only
    // the passing on to a field or the surface is left out.
    QCOMPARE(weitergegeben.count(), 1);
    QCOMPARE(m_form->Mischfarbe(), farbeB);
    QCOMPARE(flaeche()->fillColour(), hintergrund);
    QCOMPARE(Tag(flaeche()), hintergrundTag);
    QCOMPARE(textfarbe(3), farbeA);
    // Row 3 keeps farbeA, the last colour it had while selected, both as shown text colour and as
    // stored base.
    QCOMPARE(Tag(widget(QStringLiteral("Menue3"))), int(farbeA.wert()));
    for (int i = 1; i <= 6; ++i) {
        // The fields paint their own base in the background's colour, so an unchanged background
        // must leave all six bases unchanged too.
        QCOMPARE(widget(QStringLiteral("Menue%1").arg(i))->palette().color(QPalette::Base),
                 alsQColor(hintergrund));
    }
}

void TestVorschau::mausAufHintergrundWaehltIhn_data()
{
    QTest::addColumn<Qt::MouseButton>("taste");
    // Chooses between clicking the surface while row 2 holds the selection and clicking it while
    // nothing is selected.
    QTest::addColumn<bool>("vorherNichts");

    QTest::newRow("left button, row 2 selected") << Qt::LeftButton << false;
    QTest::newRow("right button, row 2 selected") << Qt::RightButton << false;
    QTest::newRow("middle button, nothing selected") << Qt::MiddleButton << true;
}

void TestVorschau::mausAufHintergrundWaehltIhn()
{
    QFETCH(Qt::MouseButton, taste);
    QFETCH(bool, vorherNichts);

    // Set while the background is selected, so base colour and adjustment 20 are stored for the
    // background and can be brought back later.
    m_form->FarbeMitAnpassungSetzen(farbeA, 20);
    waehle(QStringLiteral("Zeile2"));
    m_form->ReglerSetzen(farbeB);
    // Row 2 is already selected at this point, so this click releases it.
    if (vorherNichts)
        waehle(QStringLiteral("Zeile2"));

    QTest::mousePress(flaeche(), taste, {}, QPoint(5, 5));
    QTest::mouseRelease(flaeche(), taste, {}, QPoint(5, 5));

    QVERIFY(button(QStringLiteral("Hintergrund"))->isChecked());
    QCOMPARE(button(QStringLiteral("Hintergrund"))->text(), QStringLiteral("X"));
    QVERIFY(!button(QStringLiteral("Zeile2"))->isChecked());
    QCOMPARE(button(QStringLiteral("Zeile2"))->text(), QStringLiteral(" "));
    // The sliders get the stored base colour back and the adjustment separately. Loading the
    // adjusted colour into them would apply the 20 twice.
    QCOMPARE(reglerfarbe(), farbeA);
    QCOMPARE(slider("Regler_Abdunkeln_Aufhellen")->value(), 20);
    QCOMPARE(flaeche()->fillColour(), angepasst(20, farbeA));
    QCOMPARE(textfarbe(2), farbeB);

    // Pressed again while selected: nothing at all happens.
    QSignalSpy weitergegeben(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    // A point far from the first one, so the surface is tested as a whole and not just near its
    // corner. Unlike a click on the toggle, a repeated press here must not release the selection.
    QTest::mousePress(flaeche(), taste, {}, QPoint(270, 520));
    QTest::mouseRelease(flaeche(), taste, {}, QPoint(270, 520));
    QCOMPARE(weitergegeben.count(), 0);
    QVERIFY(button(QStringLiteral("Hintergrund"))->isChecked());

    // A text field lies above the background and selects nothing.
    waehle(QStringLiteral("Zeile2"));
    QTest::mouseClick(widget(QStringLiteral("Menue1")), taste);
    QTest::mouseClick(widget(QStringLiteral("Menue6")), taste);
    QVERIFY(button(QStringLiteral("Zeile2"))->isChecked());
    QVERIFY(!button(QStringLiteral("Hintergrund"))->isChecked());
}

void TestVorschau::tastaturWaehltZeile()
{
    QAbstractButton *zeile5 = button(QStringLiteral("Zeile5"));
    zeile5->setFocus();
    // A focused Qt button is clicked by the space key, so keyboard use must give the same select
    // and release as the mouse.
    QTest::keyClick(zeile5, Qt::Key_Space);
    QVERIFY(zeile5->isChecked());
    QCOMPARE(zeile5->text(), QStringLiteral("X"));
    QVERIFY(!button(QStringLiteral("Hintergrund"))->isChecked());
    QTest::keyClick(zeile5, Qt::Key_Space);
    QVERIFY(!zeile5->isChecked());
    QCOMPARE(zeile5->text(), QStringLiteral(" "));
}

void TestVorschau::farbeVonZeile2NachZeile4()
{
    waehle(QStringLiteral("Zeile2"));
    // Row 2 is selected, so the base goes to the Tag of Menue2, 25 goes to the Tag of RGBA2, and
    // the field shows the result of both.
    m_form->FarbeMitAnpassungSetzen(farbeA, 25);
    const Farbwert farbe = angepasst(25, farbeA);
    QCOMPARE(textfarbe(2), farbe);
    waehle(QStringLiteral("Zeile4"));
    QCOMPARE(textfarbe(4), Farben::Schwarz);

    // RGBA2 belongs to the source row, while row 4 is selected and receives. Clicking it copies
    // row 2's colour and does not select row 2.
    QTest::mouseClick(widget(QStringLiteral("RGBA2")), Qt::LeftButton);

    // Base and adjustment arrive as two values. Had only the finished colour been copied, the
    // sliders would show that colour instead of farbeA and the Tag of RGBA4 would not be 25.
    QCOMPARE(reglerfarbe(), farbeA);
    QCOMPARE(slider("Regler_Abdunkeln_Aufhellen")->value(), 25);
    QCOMPARE(textfarbe(4), farbe);
    QCOMPARE(Tag(widget(QStringLiteral("Menue4"))), int(farbeA.wert()));
    QCOMPARE(Tag(widget(QStringLiteral("RGBA4"))), 25);
    QVERIFY(button(QStringLiteral("Zeile4"))->isChecked());
    // The source row must come out of the copy unchanged, in its text colour and in both stored
    // values.
    QCOMPARE(textfarbe(2), farbe);
    QCOMPARE(Tag(widget(QStringLiteral("Menue2"))), int(farbeA.wert()));
    QCOMPARE(Tag(widget(QStringLiteral("RGBA2"))), 25);
}

void TestVorschau::ohneAuswahlNurRegler()
{
    waehle(QStringLiteral("Zeile2"));
    m_form->FarbeMitAnpassungSetzen(farbeA, -15);
    // Releases row 2, so the take-over buttons below have no target and may change only the
    // sliders.
    waehle(QStringLiteral("Zeile2"));
    const Farbwert hintergrund = flaeche()->fillColour();

    // The background's colour is taken first and checked on its own. This moves the sliders away
    // from row 2's values, so the next click has something to change.
    QTest::mouseClick(widget(QStringLiteral("RGBAHintergrund")), Qt::LeftButton);
    QCOMPARE(m_form->Mischfarbe(), hintergrund);
    QTest::mouseClick(widget(QStringLiteral("RGBA2")), Qt::LeftButton);

    QCOMPARE(reglerfarbe(), farbeA);
    QCOMPARE(slider("Regler_Abdunkeln_Aufhellen")->value(), -15);
    QCOMPARE(m_form->Mischfarbe(), angepasst(-15, farbeA));
    QCOMPARE(flaeche()->fillColour(), hintergrund);
    for (int i = 1; i <= 6; ++i) {
        // Row 2 keeps what it was given before its release, and the other rows stay black with a
        // Tag of 0. A take-over without a selection therefore writes to no row.
        QCOMPARE(textfarbe(i), i == 2 ? angepasst(-15, farbeA) : Farben::Schwarz);
        QCOMPARE(Tag(widget(QStringLiteral("Menue%1").arg(i))), i == 2 ? int(farbeA.wert()) : 0);
    }
}

void TestVorschau::wiederwaehlenStelltHer()
{
    waehle(QStringLiteral("Zeile5"));
    m_form->FarbeMitAnpassungSetzen(farbeA, 30);
    const Farbwert farbe5 = angepasst(30, farbeA);
    // Changing rows reloads the sliders, and that reload must not be written into the row just
    // left. Row 5 is checked for this right below.
    waehle(QStringLiteral("Zeile1"));
    m_form->ReglerSetzen(farbeB);
    QCOMPARE(textfarbe(5), farbe5);
    QCOMPARE(textfarbe(1), farbeB);

    waehle(QStringLiteral("Zeile5"));
    // The sliders return to the base and not to the displayed colour, so a row can be left and
    // selected again any number of times without its colour drifting.
    QCOMPARE(reglerfarbe(), farbeA);
    QCOMPARE(slider("Regler_Abdunkeln_Aufhellen")->value(), 30);
    QCOMPARE(m_form->Mischfarbe(), farbe5);
    QCOMPARE(textfarbe(5), farbe5);
    QCOMPARE(textfarbe(1), farbeB);
}

void TestVorschau::hintergrundUndTextGetrennt()
{
    const Farbwert rot = Farben::Rot;
    waehle(QStringLiteral("Zeile5"));
    m_form->ReglerSetzen(rot);
    // A click on the surface moves the selection from row 5 to the background, so the next colour
    // goes there and not to the text.
    QTest::mouseClick(flaeche(), Qt::LeftButton, {}, QPoint(5, 5));
    m_form->ReglerSetzen(farbeB);

    for (int i = 1; i <= 6; ++i) {
        QWidget *feld = widget(QStringLiteral("Menue%1").arg(i));
        QCOMPARE(feld->palette().color(QPalette::Base), alsQColor(farbeB));
        QCOMPARE(textfarbe(i), i == 5 ? rot : Farben::Schwarz);
    }

    // What the user sees: the borderless fields stand on the background, and
    // the fifth one's text is drawn in red.
    const QImage vorschau = widget(QStringLiteral("Vorschau"))->grab().toImage();
    // Pixels of the rendered column are compared here, because a frame or a field's own fill would
    // not show in the palette checks above.
    QCOMPARE(ausQColor(vorschau.pixelColor(5, 5)), farbeB);
    QCOMPARE(ausQColor(vorschau.pixelColor(250, 136)), farbeB);
    QCOMPARE(ausQColor(vorschau.pixelColor(250, 400)), farbeB);
    const QImage menue5 = widget(QStringLiteral("Menue5"))->grab().toImage();
    // One pixel of exactly the text colour is enough. Smoothed glyph edges are blends with the
    // background and do not match, and both loops stop at the first hit.
    bool rotGesehen = false;
    for (int y = 0; y < menue5.height() && !rotGesehen; ++y) {
        for (int x = 0; x < menue5.width() && !rotGesehen; ++x)
            rotGesehen = ausQColor(menue5.pixelColor(x, y)) == Farben::Rot;
    }
    QVERIFY(rotGesehen);

    // A new text colour for row 5 touches that text only.
    waehle(QStringLiteral("Zeile5"));
    m_form->ReglerSetzen(farbeA);
    QCOMPARE(textfarbe(5), farbeA);
    QCOMPARE(flaeche()->fillColour(), farbeB);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(widget(QStringLiteral("Menue%1").arg(i))->palette().color(QPalette::Base),
                 alsQColor(farbeB));
    }
}

void TestVorschau::elementNummerUndFeld_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("feld");

    QTest::newRow("toggle") << "Zeile3"
                            << "3"
                            << "Menue3";
    QTest::newRow("copy button, multi-line field") << "Kopieren6"
                                                   << "6"
                                                   << "Menue6";
    // Only the last character of the name counts, so a name that belongs to no control of the
    // window still leads to row 1.
    QTest::newRow("any name ending in a row digit") << "egal1"
                                                    << "1"
                                                    << "Menue1";
    // The last character is returned even if it is not a digit. It is then the field lookup that
    // finds nothing.
    QTest::newRow("no row digit") << "Hintergrund"
                                  << "d"
                                  << "";
    QTest::newRow("empty name") << ""
                                << ""
                                << "";
}

void TestVorschau::elementNummerUndFeld()
{
    QFETCH(QString, sender);
    QFETCH(QString, nummer);
    QFETCH(QString, feld);

    // A bare QObject is enough as sender, since the number and the field are worked out from the
    // object name alone.
    QObject absender;
    absender.setObjectName(sender);
    QCOMPARE(m_form->ElementNummer(&absender), nummer);
    QWidget *gefunden = m_form->ElementFeld(&absender);
    // A null result is turned into an empty string, which compares equal to the empty name in the
    // table.
    QCOMPARE(gefunden ? gefunden->objectName() : QString(), feld);
}

void TestVorschau::anfangsschriften()
{
    for (int i = 1; i <= 6; ++i) {
        QWidget *feld = widget(QStringLiteral("Menue%1").arg(i));
        const QFont schrift = feld->font();
        QCOMPARE(schrift.pointSize(), i == 1 ? 12 : 10);
        QCOMPARE(schrift.bold(), i == 1);
        QVERIFY(!schrift.italic());
        QVERIFY(!schrift.underline());
        // Only size and weight are set per row; the family is the one the application uses for
        // that kind of widget.
        QCOMPARE(schrift.family(), QApplication::font(feld).family());
    }
}

void TestVorschau::fettErsetztDenStil()
{
    // The runner takes the place of a user in the dialog: it changes the selection and then ends
    // the dialog, with true for accepting and false for cancelling.
    dialog()->setDialogRunner([](FontColourDialog &d) {
        QFont schrift = d.currentFont();
        schrift.setItalic(true);
        schrift.setUnderline(true);
        d.setCurrentFont(schrift);
        return dialogBeenden(d, true);
    });
    QTest::mouseClick(widget(QStringLiteral("Schrift3")), Qt::LeftButton);
    QWidget *menue3 = widget(QStringLiteral("Menue3"));
    QVERIFY(menue3->font().italic());
    QVERIFY(menue3->font().underline());

    auto *fett = control<QCheckBox>(m_form.get(), QStringLiteral("Fett3"));
    // Ticking the box sets the style to bold alone, so the italic and underline chosen in the
    // dialog are lost.
    QTest::mouseClick(fett, Qt::LeftButton);
    QVERIFY(fett->isChecked());
    QVERIFY(menue3->font().bold());
    QVERIFY(!menue3->font().italic());
    QVERIFY(!menue3->font().underline());

    // Unticking leaves a plain style. The italic and underline from the dialog do not come back.
    QTest::mouseClick(fett, Qt::LeftButton);
    QVERIFY(!menue3->font().bold());
    QVERIFY(!menue3->font().italic());
    QVERIFY(!menue3->font().underline());
}

void TestVorschau::dialogDannGroesseUndFett()
{
    // Filled inside the runner to see what the dialog was offered. The runner holds a reference to
    // this local, so it must not run after this test has returned.
    QFont gezeigt;
    dialog()->setDialogRunner([&gezeigt](FontColourDialog &d) {
        gezeigt = d.currentFont();
        QFont schrift = d.currentFont();
        schrift.setPointSize(20);
        schrift.setBold(true);
        d.setCurrentFont(schrift);
        return dialogBeenden(d, true);
    });
    QTest::mouseClick(widget(QStringLiteral("Schrift2")), Qt::LeftButton);
    // The dialog opens with the field's current font, here still the starting size 10 without
    // bold.
    QCOMPARE(gezeigt.pointSize(), 10);
    QVERIFY(!gezeigt.bold());
    QVERIFY(!gezeigt.italic());
    QWidget *menue2 = widget(QStringLiteral("Menue2"));
    QCOMPARE(menue2->font().pointSize(), 20);
    QVERIFY(menue2->font().bold());
    auto *groesse = control<QSpinBox>(m_form.get(), QStringLiteral("Groesse2"));
    auto *fett = control<QCheckBox>(m_form.get(), QStringLiteral("Fett2"));
    // The row's own controls do not follow the dialog: the field is now bold at 20, while the size
    // box still says 10 and the bold box is unticked.
    QCOMPARE(groesse->value(), 10);
    QVERIFY(!fett->isChecked());

    // Selecting the old number makes the typed digits replace it; otherwise they would be added to
    // the 10.
    eingabefeld(*groesse)->selectAll();
    QTest::keyClicks(eingabefeld(*groesse), QStringLiteral("11"));
    QCOMPARE(menue2->font().pointSize(), 11);
    // A new size changes only the size, so the bold from the dialog survives even though the bold
    // box is unticked.
    QVERIFY(menue2->font().bold());

    // Two clicks are needed to remove the bold. The box is unticked, so the first click ticks it
    // and the second unticks it, which clears the style.
    QTest::mouseClick(fett, Qt::LeftButton);
    QTest::mouseClick(fett, Qt::LeftButton);
    QVERIFY(!menue2->font().bold());
    QCOMPARE(menue2->font().pointSize(), 11);
}

void TestVorschau::groesseNullUndZuGross()
{
    auto *groesse = control<QSpinBox>(m_form.get(), QStringLiteral("Groesse4"));
    QWidget *menue4 = widget(QStringLiteral("Menue4"));
    eingabefeld(*groesse)->selectAll();
    QTest::keyClicks(eingabefeld(*groesse), QStringLiteral("0"));
    QCOMPARE(groesse->value(), 0);
    // Size 0 stands for the application's default size for this widget. Compared as a fraction,
    // since a default font size need not be a whole number.
    QCOMPARE(menue4->font().pointSizeF(), QApplication::font(menue4).pointSizeF());

    eingabefeld(*groesse)->selectAll();
    QTest::keyClicks(eingabefeld(*groesse), QStringLiteral("150"));
    // Typing goes through 1 and 15 to 150, which is cut to the maximum of 100. A plain QSpinBox
    // would refuse the last digit and stay at 15.
    QCOMPARE(groesse->value(), 100);
    QCOMPARE(menue4->font().pointSize(), 100);
}

void TestVorschau::abbrechenAendertNichts()
{
    waehle(QStringLiteral("Zeile2"));
    m_form->ReglerSetzen(farbeA);
    QWidget *menue2 = widget(QStringLiteral("Menue2"));
    const QFont vorher = menue2->font();
    // The runner changes size, style and colour before it cancels, so each of them would show up
    // in the comparisons below if the dialog's selection were taken over anyway.
    dialog()->setDialogRunner([](FontColourDialog &d) {
        QFont schrift = d.currentFont();
        schrift.setPointSize(30);
        schrift.setItalic(true);
        d.setCurrentFont(schrift);
        d.setCurrentColour(alsQColor(Farben::Rot));
        return dialogBeenden(d, false);
    });
    QTest::mouseClick(widget(QStringLiteral("Schrift2")), Qt::LeftButton);
    // The whole font is compared with the one from before. Shown colour, copied text and stored
    // base must all have stayed at farbeA as well.
    QCOMPARE(menue2->font(), vorher);
    QCOMPARE(textfarbe(2), farbeA);
    QCOMPARE(kopiert(QStringLiteral("Kopieren2")), farbText(farbeA));
    QCOMPARE(Tag(menue2), int(farbeA.wert()));
}

void TestVorschau::dialogfarbeWirdGezeigtAberNichtGespeichert()
{
    // A row that never had a colour offers the default colour and keeps it.
    QColor angeboten = Qt::green;
    dialog()->setDialogRunner([&angeboten](FontColourDialog &d) {
        angeboten = d.currentColour();
        return dialogBeenden(d, true);
    });
    QTest::mouseClick(widget(QStringLiteral("Schrift1")), Qt::LeftButton);
    // An invalid colour is how a row without a colour of its own is offered to the dialog.
    // Accepting it must leave the row copying black, not store anything.
    QVERIFY(!angeboten.isValid());
    QCOMPARE(kopiert(QStringLiteral("Kopieren1")), QStringLiteral("000000"));

    waehle(QStringLiteral("Zeile3"));
    m_form->ReglerSetzen(farbeA);
    dialog()->setDialogRunner([&angeboten](FontColourDialog &d) {
        angeboten = d.currentColour();
        // Each channel repeats its digits in hexadecimal, so the copied text can be read off
        // directly: 0x12, 0x34, 0x56 gives "123456".
        d.setCurrentColour(alsQColor(Farbwert::ausKanaelen(0x12, 0x34, 0x56)));
        return dialogBeenden(d, true);
    });
    QTest::mouseClick(widget(QStringLiteral("Schrift3")), Qt::LeftButton);
    QCOMPARE(angeboten, alsQColor(farbeA));
    QCOMPARE(textfarbe(3), Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    QCOMPARE(kopiert(QStringLiteral("Kopieren3")), QStringLiteral("123456"));
    // The stored base is still farbeA. The dialog's colour exists only in what the field shows and
    // in what the copy button reads from it.
    QCOMPARE(Tag(widget(QStringLiteral("Menue3"))), int(farbeA.wert()));

    // Selected again, the row shows its stored colour once more.
    waehle(QStringLiteral("Zeile1"));
    waehle(QStringLiteral("Zeile3"));
    QCOMPARE(textfarbe(3), farbeA);
    QCOMPARE(kopiert(QStringLiteral("Kopieren3")), farbText(farbeA));
}

void TestVorschau::kopierenTexte()
{
    const QString start = farbText(m_form->Mischfarbe());
    QCOMPARE(kopiert(QStringLiteral("KopierenHintergrund")), start);
    // The mixed-colour surface copies on a click too. The clipboard is emptied so that the text
    // from the button before it cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(widget(QStringLiteral("Shape_Mischfarbe")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), start);

    for (int i = 1; i <= 6; ++i)
        QCOMPARE(kopiert(QStringLiteral("Kopieren%1").arg(i)), QStringLiteral("000000"));

    waehle(QStringLiteral("Zeile6"));
    m_form->FarbeMitAnpassungSetzen(farbeB, 40);
    QCOMPARE(kopiert(QStringLiteral("Kopieren6")), farbText(angepasst(40, farbeB)));
    // Guards the check above: if adjusted and plain colour had the same text, that check could not
    // tell which of the two was copied.
    QVERIFY(farbText(angepasst(40, farbeB)) != farbText(farbeB));
    // The background still copies what it shows.
    QCOMPARE(kopiert(QStringLiteral("KopierenHintergrund")), start);
}

namespace {
// Counts how often the scroll bars of one widget appear or disappear.
class ScrollbarZaehler : public QObject
{
public:
    // Installed on the application, so it sees the events of scroll bars wherever they sit in the
    // field. The field is not owned and must outlive the counter; Qt drops the filter when the
    // counter is destroyed.
    explicit ScrollbarZaehler(QWidget *feld) : m_feld(feld) { qApp->installEventFilter(this); }
    int wechsel = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Testing the event type first keeps the casts away from the many other events of the
        // application. Scroll bars of other widgets are excluded by the ancestor test.
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) &&
            qobject_cast<QScrollBar *>(o) && m_feld->isAncestorOf(static_cast<QWidget *>(o)))
            ++wechsel;
        // Returning false passes the event on. The counter only watches, and swallowing an event
        // would change the behaviour being measured.
        return false;
    }

private:
    QWidget *m_feld;
};
} // namespace

void TestVorschau::freitextKommtZurRuhe()
{
    // The state a long random-use run reached (seed 293592405, action 23600):
    // a free text full of tabs in 1-point type, with the other rows' sizes as
    // they were then. At its width then, and at every width under about 12
    // pixels, the field's scroll bars toggled each other without end, every
    // round posting more layout work than the last.
    QFile datei(QFINDTESTDATA("daten/freitext_zufallslauf.txt"));
    // Ends the test if the data file is not found or cannot be read, because an empty field would
    // settle at once and prove nothing.
    QVERIFY(datei.open(QIODevice::ReadOnly));
    auto *freitext = control<QPlainTextEdit>(m_form.get(), QStringLiteral("Menue6"));
    freitext->setPlainText(QString::fromUtf8(datei.readAll()));
    // One entry per row in order, so index 0 belongs to Groesse1 and Fett1, and the last entry
    // gives the free text its 1-point type.
    const struct
    {
        int groesse;
        bool fett;
    } zeilen[] = {{10, true}, {32, false}, {2, true}, {9, false}, {9, true}, {1, false}};
    for (int i = 0; i < 6; ++i) {
        control<QSpinBox>(m_form.get(), QStringLiteral("Groesse%1").arg(i + 1))
            ->setValue(zeilen[i].groesse);
        control<QCheckBox>(m_form.get(), QStringLiteral("Fett%1").arg(i + 1))
            ->setChecked(zeilen[i].fett);
    }

    // Every preview width from the narrowest a drag of the splitter reaches to
    // wider than designed; once a step has settled, nothing may move any more.
    ScrollbarZaehler zaehler(freitext);
    QWidget *splitter = widget(QStringLiteral("Splitter1"));
    // The grip is kept in window coordinates because the splitter moves during the drag. Each step
    // maps the target back into the splitter's coordinates of that moment.
    const QPoint griff = splitter->mapTo(m_form.get(), QPoint(2, 100));
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 100));
    // Runs through 321 positions in steps of one pixel, from 260 left of the grip to 60 right of
    // it, without letting go of the button.
    for (int versatz = -260; versatz <= 60; ++versatz) {
        QTest::mouseMove(splitter, splitter->mapFrom(m_form.get(), griff + QPoint(versatz, 0)));
        // Two rounds of events let the layout settle after the step. Only then is the counter set
        // to zero, and a third round must bring no change; bars that keep toggling each other
        // would still be counted there.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        zaehler.wechsel = 0;
        QCoreApplication::processEvents();
        QVERIFY2(zaehler.wechsel == 0,
                 qPrintable(QStringLiteral("free text %1 px wide: its scroll bars changed %2 times")
                                .arg(freitext->width())
                                .arg(zaehler.wechsel)));
    }
    QTest::mouseRelease(splitter, Qt::LeftButton, {},
                        splitter->mapFrom(m_form.get(), griff + QPoint(60, 0)));
    // The last step was 60 to the right, so the column ends 60 wider than designed, whatever
    // narrower widths it passed on the way.
    QCOMPARE(widget(QStringLiteral("Vorschau"))->width(), Entwurf::Vorschau.width() + 60);
}

void TestVorschau::zeileMarkiertIhrFeld_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("zeiger");
    const char *const felder[] = {"background",  "heading",     "menu item 1", "menu item 2",
                                  "menu item 3", "menu item 4", "free text"};
    // Index 0 is the background and 1 to 6 are the text rows; the same index picks the label, the
    // row panel and the preview field.
    for (int zeile = 0; zeile < 7; ++zeile) {
        const QString n = zeile == 0 ? QStringLiteral("Hintergrund") : QString::number(zeile);
        // The control name stays empty here, because these cases move the pointer and never look a
        // control up.
        QTest::addRow("%s: pointer over its row", felder[zeile]) << zeile << QString() << true;
        QTest::addRow("%s: focus on its Kopieren", felder[zeile])
            << zeile << QStringLiteral("Kopieren") + n << false;
    }
    // Focus on controls other than the copy button has to mark the field as well, so two further
    // kinds are sampled.
    QTest::addRow("heading: focus on its size") << 1 << QStringLiteral("Groesse1") << false;
    QTest::addRow("free text: focus on its toggle") << 6 << QStringLiteral("Zeile6") << false;
}

void TestVorschau::zeileMarkiertIhrFeld()
{
    QFETCH(int, zeile);
    // This local name hides the control lookup function inside the body, so widgets are fetched
    // through widget() here.
    QFETCH(QString, control);
    QFETCH(bool, zeiger);
    const QStringList felder{QStringLiteral("Hintergrundflaeche"),
                             QStringLiteral("Menue1"),
                             QStringLiteral("Menue2"),
                             QStringLiteral("Menue3"),
                             QStringLiteral("Menue4"),
                             QStringLiteral("Menue5"),
                             QStringLiteral("Menue6")};
    // What a field paints: a scroll area paints on its viewport.
    const auto flaecheVon = [this](const QString &name) {
        QWidget *feld = widget(name);
        // The background and the line edits paint on themselves, so only the free text needs its
        // viewport.
        auto *bereich = qobject_cast<QPlainTextEdit *>(feld);
        return bereich ? bereich->viewport() : feld;
    };
    const QString panel = QStringLiteral("Einstellungen") +
                          (zeile == 0 ? QStringLiteral("Hintergrund") : QString::number(zeile));
    // Keyboard focus takes effect only in the active window, so the test waits for activation
    // before it moves any focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->ReglerSetzen(Farbwert::ausKanaelen(120, 150, 90));
    QWidget *ausserhalb = widget(QStringLiteral("Regler_Rot"));
    // Focus and pointer are both parked on a slider outside the rows before the reference pictures
    // are taken, otherwise one of these could already contain a mark.
    ausserhalb->setFocus(Qt::TabFocusReason);
    zeigerBewegen(ausserhalb, QPoint(5, 5));
    QList<QImage> vorher;
    for (const QString &name : felder)
        vorher << flaecheVon(name)->grab().toImage();
    const QRect ort = widget(felder[zeile])->geometry();

    if (zeiger)
        zeigerBewegen(widget(panel), QPoint(112, 3));
    else
        widget(control)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < felder.size(); ++i) {
        QWidget *flaeche = flaecheVon(felder[i]);
        const QImage bild = flaeche->grab().toImage();
        // The fields of the other rows must be identical pixel for pixel, so the mark can neither
        // spill over nor stay behind on a neighbour.
        if (i != zeile) {
            QVERIFY2(bild == vorher[i], qPrintable(felder[i] + QStringLiteral(" changed")));
            continue;
        }
        QVERIFY2(zeigtFokusmarke(flaeche, bild), qPrintable(felder[i]));
        // The mark may touch only the rim. Inside its width the picture must equal the one from
        // before, so text and fill are not disturbed.
        QCOMPARE(innenbild(bild, markenbreite(flaeche)),
                 innenbild(vorher[i], markenbreite(flaeche)));
    }
    // Showing the mark must not move or resize the field, which a real frame taking up room would
    // do.
    QCOMPARE(widget(felder[zeile])->geometry(), ort);

    // Gone once the pointer or the focus has left the row.
    if (zeiger)
        zeigerBewegen(ausserhalb, QPoint(5, 5));
    else
        ausserhalb->setFocus(Qt::TabFocusReason);
    // Comparing the full picture again makes sure that no part of the mark is left over.
    QCOMPARE(flaecheVon(felder[zeile])->grab().toImage(), vorher[zeile]);
}

void TestVorschau::freitextZeigtPlatzhalterInSeinerFarbe_data()
{
    QTest::addColumn<Farbwert>("erste");
    QTest::addColumn<Farbwert>("zweite");
    QTest::newRow("red, then dark blue") << Farben::Rot << Farbwert::ausKanaelen(20, 30, 140);
    QTest::newRow("dark green, then orange")
        << Farbwert::ausKanaelen(0, 100, 0) << Farbwert::ausKanaelen(230, 120, 0);
}

void TestVorschau::freitextZeigtPlatzhalterInSeinerFarbe()
{
    QFETCH(Farbwert, erste);
    QFETCH(Farbwert, zweite);
    auto *freitext = control<QPlainTextEdit>(m_form.get(), QStringLiteral("Menue6"));
    QCOMPARE(freitext->placeholderText(), QStringLiteral("Freitext"));
    // Counts pixels of exactly this colour in the painted viewport. Smoothed glyph edges are
    // blends and are left out, so a count above 0 means solid strokes in that colour.
    const auto pixelIn = [freitext](Farbwert farbe) {
        const QImage bild = freitext->viewport()->grab().toImage();
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                anzahl += ausQColor(bild.pixelColor(x, y)) == farbe ? 1 : 0;
        }
        return anzahl;
    };
    // Goes to the background, which is selected at the start. White differs from the colours in
    // the table, so a hit can come only from the placeholder.
    m_form->ReglerSetzen(Farben::Weiss);
    waehle(QStringLiteral("Zeile6"));
    m_form->ReglerSetzen(erste);
    QVERIFY(pixelIn(erste) > 0);
    // Recorded as a step of its own once the event loop is free.
    QVERIFY(verlaufAbwarten(m_form.get()));
    m_form->ReglerSetzen(zweite);
    QVERIFY(pixelIn(zweite) > 0);
    // None of the old colour may remain, so the placeholder must have been repainted and not just
    // given a new palette entry.
    QCOMPARE(pixelIn(erste), 0);
    // Set back by undo, the colour shows again; the field stays empty throughout.
    m_form->rueckgaengig();
    // Undo goes back one step. It lands on the first colour because that was recorded before the
    // second was set.
    QCOMPARE(textfarbe(6), erste);
    QVERIFY(pixelIn(erste) > 0);
    QCOMPARE(pixelIn(zweite), 0);
    QVERIFY(freitext->toPlainText().isEmpty());
}

void TestVorschau::fokusrahmenInTextfarbeNurMitFokus_data()
{
    // One control of each kind is enough, taken from different rows so that the background row is
    // covered as well.
    QTest::addColumn<QString>("control");
    QTest::newRow("toggle") << "Zeile2";
    QTest::newRow("bold box") << "Fett3";
    QTest::newRow("size box") << "Groesse4";
    QTest::newRow("font button") << "Schrift5";
    QTest::newRow("copy button, background row") << "KopierenHintergrund";
    QTest::newRow("take-over button") << "RGBA6";
}

// The focus frame is drawn in the highlight colour, the selected row's
// background, so the row control with the window's focus has the text colour
// there. The others share their row's palette: Fusion keeps what it has drawn per
// palette, and a palette for each control would have all of them drawn anew.
void TestVorschau::fokusrahmenInTextfarbeNurMitFokus()
{
    QFETCH(QString, control);
    // Focus in the active window is needed here, so the window is brought to that state and not
    // merely shown.
    QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv));
    QWidget *ziel = widget(control);
    const QPalette zeile = ziel->parentWidget()->palette();
    // Equal cache keys mean that control and row share the same palette data. Comparing colours
    // alone would also accept a separate copy with equal values.
    QCOMPARE(ziel->palette().cacheKey(), zeile.cacheKey());

    ziel->setFocus(Qt::TabFocusReason);
    // The focus change may need a turn of the event loop, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(ziel->hasFocus());
    QCOMPARE(ziel->palette().color(QPalette::Highlight), zeile.color(QPalette::WindowText));
    // Only the highlight role may differ from the row; the window role stands here for the rest of
    // the palette.
    QCOMPARE(ziel->palette().color(QPalette::Window), zeile.color(QPalette::Window));

    // Another window active: the control keeps focus in its window, and
    // with it what a selection in it is shown in.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    // Without waiting for the other window to become active, the next check would still see the
    // state from before.
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    QCOMPARE(ziel->palette().color(QPalette::Highlight), zeile.color(QPalette::WindowText));
    anderes.close();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    widget(QStringLiteral("Regler_Rot"))->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!ziel->hasFocus());
    // After losing focus the control must be back on the row's shared palette itself, not on a
    // private one that merely looks the same.
    QCOMPARE(ziel->palette().cacheKey(), zeile.cacheKey());
    QCOMPARE(ziel->palette().color(QPalette::Highlight), zeile.color(QPalette::Highlight));
}

// Supplies main() with an application object and runs the tests. The test class is declared in
// this source file, so the moc code for it is included right after.
QTEST_MAIN(TestVorschau)
#include "tst_vorschau.moc"
