/*
 * Drives the main window through its own controls, by typing, pasting, clicking and tabbing, and
 * checks which colour comes out. A base colour chosen in the entry field, the palette or the
 * colour button must become the base colour, show as the mixed colour and return the brightness
 * adjustment to 0. Most tests therefore start from a known base with a nonzero adjustment, so that
 * a reset that was missed or not wanted is visible. The signal mischfarbeVerarbeitet counts how
 * often the window worked the colour through. A spy on it has to be created after the starting
 * state is set, because setting that state runs the same chain.
 */
#include "anwendung.h"
#include "colorbutton.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "hexeingabe.h"
#include "palette.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <array>

// Qt Test finds the private slots by name. A slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once for each row. init() and cleanup() run
// around each of these runs, not just around each function.
class TestEingabe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    // When this check fails, Qt Test skips the test function, so the tests can use m_form.get()
    // without checking it again.
    void init() { QVERIFY(m_form.zeigen()); }
    void cleanup() { m_form.schliessen(); }

    // The entry field in the window.
    void getippteEingabeSetztGrundfarbe_data();
    void getippteEingabeSetztGrundfarbe();
    void textVomProgrammWirdGelesen();
    void gleicheFarbeSetztNurDieHelligkeitZurueck();
    void letztesZeichenLoeschenGibtSchwarz();
    void leerzeichenVorFAendertNichts();
    void unlesbareEingabeAendertNichts_data();
    void unlesbareEingabeAendertNichts();

    // The palette page.
    void paletteNachIhrerRegel();
    void paletteFarbenUndRaster();
    void jedeMaustasteUebernimmtDieFarbe_data();
    void jedeMaustasteUebernimmtDieFarbe();
    void feldMitDerGrundfarbeSetztDieHelligkeitZurueck();
    void feldLaesstEingabeUndFarbknopfStehen();

    // The other controls of the input page.
    void eingabeSeiteAufbau();
    void tabulatorFolge();
    void mischfarbeAlsGrundfarbe();
    void mischfarbeUnveraendertAendertNichtsSichtbares();
    void zufallsfarbe();

    // The colour button.
    void farbdialog_data();
    void farbdialog();
    void farbdialogIstVoreingestellt();
    void eigeneFarbenUeberlebenKeinOeffnen();
    void echterDialogWirdModalGeoeffnet();
    void farbknopfZeichnetSeineFarbe();

private:
    QSlider *slider(const char *name) const { return control<QSlider>(m_form.get(), name); }
    // A known base colour, adjusted so that any stray ReglerSetzen would show.
    void setzeAngepassteGrundfarbe(Farbwert basis, int anpassung);

    // The one window that all tests work on, shown by init() and closed by cleanup(). The tests
    // look up its controls afresh each time and keep no pointer to them from one test to the next.
    Fenster m_form;
};

// Brings the window to a known start: base colour as given, brightness slider away from 0. A
// failed QCOMPARE returns only from this helper; the calling test is marked as failed but runs on.
void TestEingabe::setzeAngepassteGrundfarbe(Farbwert basis, int anpassung)
{
    m_form->ReglerSetzen(basis);
    // Must come after ReglerSetzen, because setting a base colour returns the brightness slider to
    // 0.
    slider("Regler_Abdunkeln_Aufhellen")->setValue(anpassung);
    QCOMPARE(m_form->Grundfarbe(), basis);
    QCOMPARE(m_form->Anpassung(), anpassung);
}

// ---- The entry field

void TestEingabe::getippteEingabeSetztGrundfarbe_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Farbwert>("farbe");
    // A short entry is filled up with zeros on the right and then read as three pairs. F becomes
    // F00000, so red is F0 and not 0F; FF8 becomes FF8000, so green is 80.
    QTest::newRow("F") << "F"
                       << "F" << Farbwert::ausKanaelen(0xF0, 0, 0);
    QTest::newRow("lower-case f shown upper case") << "f"
                                                   << "F" << Farbwert::ausKanaelen(0xF0, 0, 0);
    QTest::newRow("FF8") << "FF8"
                         << "FF8" << Farbwert::ausKanaelen(0xFF, 0x80, 0);
    QTest::newRow("ff80c0 typed") << "ff80c0"
                                  << "FF80C0" << Farbwert::ausKanaelen(0xFF, 0x80, 0xC0);
    // The keys arrive one at a time. After the 6 the field is full, so the 7 changes neither the
    // text nor the colour.
    QTest::newRow("a seventh character is dropped")
        << "1234567"
        << "123456" << Farbwert::ausKanaelen(0x12, 0x34, 0x56);
}

// Types the keys one by one, so the colour passes through intermediate values: ff80c0 first gives
// F00000, then FF0000, then FF8000. Only the state after the last key is compared, but the spy
// keeps the text after each change.
void TestEingabe::getippteEingabeSetztGrundfarbe()
{
    QFETCH(QString, tasten);
    QFETCH(QString, text);
    QFETCH(Farbwert, farbe);
    m_form.zeigeSeite("TabSheet3");
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    QSignalSpy texte(feld, &QLineEdit::textChanged);
    // None of the expected colours equals this one, and the adjustment of 20 must be gone
    // afterwards, so an entry that had no effect would fail.
    setzeAngepassteGrundfarbe(Farbwert::ausKanaelen(0x33, 0x66, 0x99), 20);

    QTest::keyClicks(feld, tasten);

    QCOMPARE(feld->text(), text);
    QCOMPARE(m_form->Grundfarbe(), farbe);
    QCOMPARE(m_form->Mischfarbe(), farbe);
    QCOMPARE(m_form->Anpassung(), 0);
    // The handler never sees a lower-case letter.
    for (const QList<QVariant> &signal : texte)
        QCOMPARE(signal.at(0).toString(), signal.at(0).toString().toUpper());
}

// Text set by the program takes the same path as typed text: it is put in upper case and sets the
// base colour.
void TestEingabe::textVomProgrammWirdGelesen()
{
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    QSignalSpy texte(feld, &QLineEdit::textChanged);

    feld->setText(QStringLiteral("c0ffee"));

    QCOMPARE(feld->text(), QStringLiteral("C0FFEE"));
    // One signal, already in upper case, shows that the letters are converted before textChanged
    // goes out. A handler that rewrote the text afterwards would cause a second signal and would
    // first see c0ffee.
    QCOMPARE(texte.count(), 1);
    QCOMPARE(texte.at(0).at(0).toString(), QStringLiteral("C0FFEE"));
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0xC0, 0xFF, 0xEE));
}

// FF80 reads as FF8000 again: no channel moves, but the base colour is set
// anew, which returns the brightness slider to 0.
void TestEingabe::gleicheFarbeSetztNurDieHelligkeitZurueck()
{
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    QTest::keyClicks(feld, QStringLiteral("FF8"));
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0xFF, 0x80, 0));
    // Moves the mixed colour away from the base, so that the return to 0 can be seen. The spies
    // are created only after this, since moving the slider runs the chain as well.
    slider("Regler_Abdunkeln_Aufhellen")->setValue(-30);
    QVERIFY(m_form->Mischfarbe() != Farbwert::ausKanaelen(0xFF, 0x80, 0));
    QSignalSpy rot(slider("Regler_Rot"), &QSlider::valueChanged);
    QSignalSpy gruen(slider("Regler_Gruen"), &QSlider::valueChanged);
    QSignalSpy blau(slider("Regler_Blau"), &QSlider::valueChanged);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);

    QTest::keyClicks(feld, QStringLiteral("0"));

    QCOMPARE(feld->text(), QStringLiteral("FF80"));
    QCOMPARE(rot.count() + gruen.count() + blau.count(), 0);
    QCOMPARE(m_form->Anpassung(), 0);
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0xFF, 0x80, 0));
    // The chain runs once here although no channel slider moves, because the brightness slider
    // goes from -30 back to 0.
    QCOMPARE(kette.count(), 1);
}

// An empty field counts as 000000 and not as unreadable: deleting the last character sets black
// instead of keeping the colour of the F.
void TestEingabe::letztesZeichenLoeschenGibtSchwarz()
{
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    QTest::keyClicks(feld, QStringLiteral("F"));
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0xF0, 0, 0));

    QTest::keyClick(feld, Qt::Key_Backspace);

    QCOMPARE(feld->text(), QString());
    QCOMPARE(m_form->Grundfarbe(), Farben::Schwarz);
    QCOMPARE(m_form->Mischfarbe(), Farben::Schwarz);
}

// A blank is neither skipped nor read as 0. Both steps, the blank alone and then the blank with F,
// must leave colour and adjustment as they were. Were the blank trimmed, the F would give F00000.
void TestEingabe::leerzeichenVorFAendertNichts()
{
    setzeAngepassteGrundfarbe(Farbwert::ausKanaelen(0x12, 0x34, 0x56), -12);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");

    QTest::keyClicks(feld, QStringLiteral(" F"));

    QCOMPARE(feld->text(), QStringLiteral(" F"));
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    QCOMPARE(m_form->Anpassung(), -12);
    QCOMPARE(kette.count(), 0);
}

// Whatever reaches the field, by the program or pasted, that does not give three
// hexadecimal pairs changes no colour and is neither lost nor turned into
// digits; the field still holds at most six characters.
void TestEingabe::unlesbareEingabeAendertNichts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("angezeigt");
    QTest::newRow("FFG") << "FFG"
                         << "FFG";
    // The wrong character stands in the last place of a full entry, so the five good digits before
    // it must not be used on their own.
    QTest::newRow("12345Z") << "12345Z"
                            << "12345Z";
    QTest::newRow("blank then F") << " F"
                                  << " F";
    // QString's own number conversion accepts a sign, and in base 16 also a 0x prefix. This row
    // and the next make sure that neither passes as a colour.
    QTest::newRow("sign") << "-1"
                          << "-1";
    QTest::newRow("prefix") << "0x12"
                            << "0X12";
    QTest::newRow("hash") << "#ABCDE"
                          << "#ABCDE";
    QTest::newRow("umlauts upper-cased") << "äöü"
                                         << "ÄÖÜ";
    // Full upper-casing turns each sharp s into SS, which would make twelve letters out of six.
    // The field must convert only where one character stays one character.
    QTest::newRow("sharp s stays one character") << "ßßßßßß"
                                                 << "ßßßßßß";
    // The ligature is a single character whose full upper case is the two letters FF. Converted
    // that way it would be read as FF0000 and change the colour.
    QTest::newRow("ligature ff is no FF") << QStringLiteral("\uFB00") << QStringLiteral("\uFB00");
    // Unicode classes these characters, and the Arabic-Indic ones below, as digits, so a test with
    // QChar::isDigit would let them through. Only the ASCII digits and the letters A to F may
    // count.
    QTest::newRow("fullwidth digits") << "ＦＦ１２"
                                      << "ＦＦ１２";
    QTest::newRow("Arabic-Indic digits") << "١٢٣"
                                         << "١٢٣";
    QTest::newRow("emoji") << "😀"
                           << "😀";
    // The emoji takes two UTF-16 units, so the text is seven units long. Cutting it to six keeps
    // the five F and the first half of the pair, 0xD83D.
    QTest::newRow("emoji cut in half by the length")
        << QStringLiteral("FFFFF😀") << QStringLiteral("FFFFF") + QChar(0xD83D);
    QTest::newRow("tab") << "\tF"
                         << "\tF";
    // Built from a QChar, because a plain C string would end at the NUL and leave an empty text,
    // which gives black.
    QTest::newRow("NUL") << QString(QChar(0)) + "F" << QString(QChar(0)) + "F";
    QTest::newRow("combining mark") << "A\u0301"
                                    << "A\u0301";
    QTest::newRow("long text") << QString(10000, QLatin1Char('z')) << "ZZZZZZ";
}

// Sends each text through the field twice, once with setText and once from the clipboard, and
// expects the same display both times. Colour, adjustment and chain are checked at the end and so
// cover both ways.
void TestEingabe::unlesbareEingabeAendertNichts()
{
    QFETCH(QString, text);
    QFETCH(QString, angezeigt);
    m_form.zeigeSeite("TabSheet3");
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    const Farbwert basis = Farbwert::ausKanaelen(0x12, 0x34, 0x56);
    setzeAngepassteGrundfarbe(basis, -12);
    const Farbwert misch = m_form->Mischfarbe();
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);

    feld->setText(text);
    QCOMPARE(feld->text(), angezeigt);

    {
        // Clearing the field would normally set the base colour to black. With the signals blocked
        // the window does not notice it. The block ends with this scope, so that the paste below
        // is reported again.
        const QSignalBlocker still(feld);
        feld->clear();
    }
    QGuiApplication::clipboard()->setText(text);
    feld->setFocus();
    QTest::keySequence(feld, QKeySequence::Paste);
    QCOMPARE(feld->text(), angezeigt);

    QCOMPARE(m_form->Grundfarbe(), basis);
    QCOMPARE(m_form->Anpassung(), -12);
    QCOMPARE(m_form->Mischfarbe(), misch);
    QCOMPARE(kette.count(), 0);
}

// ---- The palette

// Each row one hue: the light tint (the hue's channels 255, the others 127),
// the pure hue (255 and 0) and the dark shade (127 and 0), then a grey 51
// darker than the row above, from white to black. Red, green and blue come
// first, then their mixtures in turn: yellow, cyan, magenta.
void TestEingabe::paletteNachIhrerRegel()
{
    // The palette is one flat array read row by row, so entry i lies in row i / 4 and column i %
    // 4. The arithmetic below rests on these two sizes.
    QCOMPARE(Palettenspalten, 4);
    QCOMPARE(std::size(Palettenfarben), std::size_t(24));
    const auto kanaele = [](Farbwert f) {
        return std::array<int, 3>{f.rot(), f.gruen(), f.blau()};
    };
    // The rule is worked out channel by channel on arrays and turned back into a Farbwert only for
    // comparing, so that a failure shows a whole colour.
    const auto ausKanaelen = [](std::array<int, 3> k) {
        return Farbwert::ausKanaelen(k[0], k[1], k[2]);
    };
    std::array<std::array<int, 3>, 6> reine{};
    for (int zeile = 0; zeile < 6; ++zeile) {
        const Farbwert *reihe = &Palettenfarben[zeile * Palettenspalten];
        const std::array<int, 3> rein = kanaele(reihe[1]);
        reine[std::size_t(zeile)] = rein;
        std::array<int, 3> hell{};
        std::array<int, 3> dunkel{};
        for (std::size_t k = 0; k < 3; ++k) {
            QVERIFY2(rein[k] == 0 || rein[k] == 255, qPrintable(QString::number(zeile)));
            hell[k] = rein[k] == 255 ? 255 : 127;
            dunkel[k] = rein[k] == 255 ? 127 : 0;
        }
        QCOMPARE(reihe[0], ausKanaelen(hell));
        QCOMPARE(reihe[2], ausKanaelen(dunkel));
        // Row 0 gives 255, row 1 gives 204, and row 5 gives 255 - 255 = 0, so the six steps end
        // exactly on black.
        const int grau = 255 - 51 * zeile;
        QCOMPARE(reihe[3], Farbwert::ausKanaelen(grau, grau, grau));
    }
    QCOMPARE(ausKanaelen(reine[0]), Farben::Rot);
    QCOMPARE(ausKanaelen(reine[1]), Farben::Limone);
    QCOMPARE(ausKanaelen(reine[2]), Farben::Blau);
    // A mixture takes the larger value of each channel of two neighbouring pure hues. Row 3 mixes
    // rows 0 and 1, row 4 mixes rows 1 and 2, and row 5 mixes rows 2 and 0, where % 3 wraps (5 -
    // 2) back to 0.
    for (std::size_t zeile = 3; zeile < 6; ++zeile) {
        std::array<int, 3> mischung{};
        for (std::size_t k = 0; k < 3; ++k)
            mischung[k] = std::max(reine[zeile - 3][k], reine[(zeile - 2) % 3][k]);
        QCOMPARE(ausKanaelen(reine[zeile]), ausKanaelen(mischung));
    }
}

void TestEingabe::paletteFarbenUndRaster()
{
    auto *seite = control<QWidget>(m_form.get(), "TabSheet2");
    // The designed page size; the layout measures from the page's own corners.
    const QSize entworfen = Entwurf::Seite;
    const int abstand = Entwurf::Palettenabstand;
    seite->resize(entworfen);
    // Lays the page out at once, so the positions below do not depend on the page being in front
    // or on a layout event still to come.
    seite->layout()->setGeometry(seite->rect());
    int hoeheSumme = 0;
    for (int i = 0; i < 24; ++i) {
        // The names count from 1 and the colours from 0: Shape1 shows Palettenfarben[0] and
        // Shape24 shows Palettenfarben[23].
        const QString name = QStringLiteral("Shape%1").arg(i + 1);
        auto *feld = m_form->findChild<Shape *>(name);
        QVERIFY2(feld != nullptr, qPrintable(name));
        QCOMPARE(feld->parentWidget(), seite);
        QCOMPARE(feld->fillColour(), Palettenfarben[i]);
        QVERIFY(feld->outlineVisible());
        QVERIFY(feld->toolTip().isEmpty());
        QCOMPARE(m_form->FindComponent(name), feld);

        const QRect g = feld->geometry();
        const int spalte = i % Palettenspalten;
        QCOMPARE(g.width(), 58);
        QCOMPARE(g.x(), abstand + spalte * (58 + abstand));
        // The height does not divide evenly among six rows, so single rows may be one pixel
        // taller. Each row is therefore measured from the bottom of the field above it, and
        // QRect::bottom() is the last pixel inside, hence the + 1 there.
        QVERIFY2(g.height() == 34 || g.height() == 35, qPrintable(name));
        if (i < Palettenspalten)
            QCOMPARE(g.y(), abstand);
        else
            QCOMPARE(g.y(), m_form->findChild<Shape *>(
                                      QStringLiteral("Shape%1").arg(i + 1 - Palettenspalten))
                                    ->geometry()
                                    .bottom() +
                                1 + abstand);
        if (spalte == 0)
            hoeheSumme += g.height();
    }
    // The row heights, taken from the first column, must use up the page except for the margins
    // above and below and the five gaps between six rows. This catches pixels lost in rounding.
    QCOMPARE(hoeheSumme, entworfen.height() - 2 * abstand - 5 * abstand);

    // Scaled in both directions when the page grows.
    seite->layout()->setGeometry(QRect(0, 0, 432, 470));
    const QRect g = m_form->findChild<Shape *>(QStringLiteral("Shape24"))->geometry();
    QCOMPARE(g.right(), 432 - abstand - 1);
    QCOMPARE(g.bottom(), 470 - abstand - 1);
    // With a gap of 20, for example, 432 - 5 * 20 = 332 leaves 83 for each of four columns, and
    // 470 - 7 * 20 = 330 leaves 55 for each of six rows.
    QCOMPARE(g.width(), 83);
    QCOMPARE(g.height(), 55);
}

// The expected colours follow from the palette's rule. Shape15 is entry 14, row 3 and column 2,
// the dark yellow. Shape21 is entry 20, row 5 and column 0, the light magenta. Shape4 and Shape24
// are the two ends of the grey column.
void TestEingabe::jedeMaustasteUebernimmtDieFarbe_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<Qt::MouseButton>("taste");
    QTest::addColumn<Farbwert>("farbe");
    QTest::newRow("Shape4, left button: white") << "Shape4" << Qt::LeftButton << Farben::Weiss;
    QTest::newRow("Shape24, left button: black") << "Shape24" << Qt::LeftButton << Farben::Schwarz;
    QTest::newRow("Shape15, right button")
        << "Shape15" << Qt::RightButton << Farbwert::ausKanaelen(0x7F, 0x7F, 0);
    QTest::newRow("Shape21, middle button")
        << "Shape21" << Qt::MiddleButton << Farbwert::ausKanaelen(0xFF, 0x7F, 0xFF);
}

void TestEingabe::jedeMaustasteUebernimmtDieFarbe()
{
    QFETCH(QString, feld);
    QFETCH(Qt::MouseButton, taste);
    QFETCH(Farbwert, farbe);
    m_form.zeigeSeite("TabSheet2");
    setzeAngepassteGrundfarbe(Farbwert::ausKanaelen(0x12, 0x34, 0x56), 30);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);

    // Only a press, with no release: the colour must already be taken when the button goes down.
    QTest::mousePress(m_form->findChild<Shape *>(feld), taste);

    QCOMPARE(m_form->Grundfarbe(), farbe);
    QCOMPARE(m_form->Mischfarbe(), farbe);
    QCOMPARE(m_form->Anpassung(), 0);
    // Several channel sliders and the brightness slider change here, yet the chain may run only
    // once and not once for each slider.
    QCOMPARE(kette.count(), 1);
}

// Clicking the field that already holds the base colour moves no channel slider, but it must still
// undo the darkening. Shape2 is the pure red of the first row.
void TestEingabe::feldMitDerGrundfarbeSetztDieHelligkeitZurueck()
{
    m_form.zeigeSeite("TabSheet2");
    setzeAngepassteGrundfarbe(Farben::Rot, -100);
    // An adjustment of -100 takes red from 255 to 155, which is 0x9B; the channels at 0 stay
    // there.
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0x9B, 0, 0));
    QSignalSpy rot(slider("Regler_Rot"), &QSlider::valueChanged);
    QSignalSpy gruen(slider("Regler_Gruen"), &QSlider::valueChanged);
    QSignalSpy blau(slider("Regler_Blau"), &QSlider::valueChanged);

    QTest::mouseClick(control<Shape>(m_form.get(), "Shape2"), Qt::LeftButton);

    QCOMPARE(rot.count() + gruen.count() + blau.count(), 0);
    QCOMPARE(m_form->Anpassung(), 0);
    QCOMPARE(m_form->Mischfarbe(), Farben::Rot);
}

// The palette writes to the base colour only. The button is given one colour and the field
// another, so that it shows if the click on the blue Shape10 overwrote either.
void TestEingabe::feldLaesstEingabeUndFarbknopfStehen()
{
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    knopf->setDialogRunner(farbdialogAntwort(Farbwert::ausKanaelen(0x12, 0x34, 0x56), true));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::keyClicks(control<QLineEdit>(m_form.get(), "RGB_Eingabe"), QStringLiteral("abc"));

    QTest::mouseClick(control<Shape>(m_form.get(), "Shape10"), Qt::LeftButton);

    QCOMPARE(m_form->Grundfarbe(), Farben::Blau);
    QCOMPARE(control<QLineEdit>(m_form.get(), "RGB_Eingabe")->text(), QStringLiteral("ABC"));
    QCOMPARE(knopf->colour(), Farbwert::ausKanaelen(0x12, 0x34, 0x56));
}

// ---- The input page

void TestEingabe::eingabeSeiteAufbau()
{
    m_form.zeigeSeite("TabSheet3");
    auto *seite = control<QWidget>(m_form.get(), "TabSheet3");
    auto *label = control<QLabel>(m_form.get(), "Label7");
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    auto *zufall = control<QPushButton>(m_form.get(), "Zufallsfarbe");
    auto *misch = control<QPushButton>(m_form.get(), "RGBA_to_RGB");

    // Captions and hints are in tst_tform1's table of the window's texts.
    QCOMPARE(label->buddy(), feld);
    QCOMPARE(feld->maxLength(), 6);
    QCOMPARE(knopf->colour(), Farben::Schwarz);
    QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);

    // The layout measures from the page's own corners.
    using namespace Entwurf;
    // The page is set to its designed size first, because the rectangles in Entwurf apply only at
    // that size.
    seite->resize(Seite);
    seite->layout()->setGeometry(seite->rect());
    // The caption keeps its place and is as wide as its text, short of the field.
    QCOMPARE(label->pos(), Eingabebeschriftung.topLeft());
    QCOMPARE(label->height(), Eingabebeschriftung.height());
    QVERIFY(label->width() >= Eingabebeschriftung.width());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QVERIFY(label->geometry().right() < feld->x());
    QCOMPARE(feld->geometry(), Hexeingabe);
    QCOMPARE(knopf->geometry(), Farbknopf);
    QCOMPARE(zufall->geometry(), Zufallsknopf);
    QCOMPARE(misch->geometry(), Mischfarbknopf);
    QWidget *bildschirm = control<QWidget>(m_form.get(), "Bildschirmfarbe");
    QCOMPARE(bildschirm->geometry(), Bildschirmknopf);

    // Anchored left, top and right: only the wide buttons follow the width.
    const int breiter = 100;
    seite->resize(Seite.width() + breiter, 300);
    seite->layout()->setGeometry(seite->rect());
    // adjusted() moves the right edge alone, so the button must grow by 100 pixels while its left
    // edge, top and height stay.
    QCOMPARE(zufall->geometry(), Zufallsknopf.adjusted(0, 0, breiter, 0));
    QCOMPARE(misch->geometry(), Mischfarbknopf.adjusted(0, 0, breiter, 0));
    QCOMPARE(bildschirm->geometry(), Bildschirmknopf.adjusted(0, 0, breiter, 0));
    QCOMPARE(knopf->geometry(), Farbknopf);
}

void TestEingabe::tabulatorFolge()
{
    m_form.zeigeSeite("TabSheet3");
    // A widget has the keyboard focus only while its window is active, so the test waits for that
    // before it sets and checks the focus.
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *feld = control<QLineEdit>(m_form.get(), "RGB_Eingabe");
    feld->setFocus();
    QVERIFY(feld->hasFocus());

    // Tab goes from the field straight to Zufallsfarbe: the colour button has the policy NoFocus
    // and is no stop.
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(m_form.get(), "Zufallsfarbe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(m_form.get(), "RGBA_to_RGB"));
    // Picking from the screen comes after the page's first three stops; where
    // it cannot pick, the button is disabled and Tab passes it by.
    auto *bildschirm = control<QWidget>(m_form.get(), "Bildschirmfarbe");
    QCOMPARE(control<QWidget>(m_form.get(), "RGBA_to_RGB")->nextInFocusChain(), bildschirm);
}

// Makes the mixed colour the new base. The colour on view stays 9B0000, but the adjustment is now
// contained in the red slider and the brightness starts again from 0.
void TestEingabe::mischfarbeAlsGrundfarbe()
{
    m_form.zeigeSeite("TabSheet3");
    setzeAngepassteGrundfarbe(Farben::Rot, -100);
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0x9B, 0, 0));

    QTest::mouseClick(control<QPushButton>(m_form.get(), "RGBA_to_RGB"), Qt::LeftButton);

    QCOMPARE(slider("Regler_Rot")->value(), 155);
    QCOMPARE(slider("Regler_Gruen")->value(), 0);
    QCOMPARE(slider("Regler_Blau")->value(), 0);
    QSlider *helligkeit = slider("Regler_Abdunkeln_Aufhellen");
    QCOMPARE(helligkeit->value(), 0);
    // The range of the brightness slider depends on the base colour: from a highest channel of
    // 155, a darkening of 155 is just enough to reach 0.
    QCOMPARE(helligkeit->minimum(), -155);
    QCOMPARE(helligkeit->maximum(), 374);
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0x9B, 0, 0));
}

// With the adjustment at 0 the mixed colour already equals the base, so taking it over moves no
// slider and the chain does not run at all.
void TestEingabe::mischfarbeUnveraendertAendertNichtsSichtbares()
{
    m_form.zeigeSeite("TabSheet3");
    setzeAngepassteGrundfarbe(Farbwert::ausKanaelen(0x40, 0x80, 0xC0), 0);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);

    QTest::mouseClick(control<QPushButton>(m_form.get(), "RGBA_to_RGB"), Qt::LeftButton);

    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x40, 0x80, 0xC0));
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0x40, 0x80, 0xC0));
    QCOMPARE(kette.count(), 0);
}

// Each draw is new and never reaches 255 in any channel.
void TestEingabe::zufallsfarbe()
{
    m_form.zeigeSeite("TabSheet3");
    auto *knopf = control<QPushButton>(m_form.get(), "Zufallsfarbe");
    QSet<quint32> gesehen;
    for (int i = 0; i < 3000; ++i) {
        // Starts from white each time. A click without effect would leave 255 in the channels and
        // fail the check below.
        setzeAngepassteGrundfarbe(Farben::Weiss, -40);
        QTest::mouseClick(knopf, Qt::LeftButton);
        const Farbwert f = m_form->Grundfarbe();
        // If 255 could be drawn, 3000 draws of three channels would be expected to hit it about 35
        // times (9000 / 256), so the loop is long enough to notice.
        QVERIFY2(f.rot() < 255 && f.gruen() < 255 && f.blau() < 255, f.text().c_str());
        QCOMPARE(m_form->Mischfarbe(), f);
        QCOMPARE(m_form->Anpassung(), 0);
        gesehen.insert(f.wert());
    }
    // Leaves room for chance repeats. With about 16.6 million equally likely colours, 3000 draws
    // should give hardly one; a generator that starts over or knows few values falls far below the
    // limit.
    QVERIFY(gesehen.size() > 2900);
}

// ---- The colour button

void TestEingabe::farbdialog_data()
{
    QTest::addColumn<Farbwert>("gewaehlt");
    QTest::addColumn<bool>("bestaetigt");
    QTest::addColumn<bool>("uebernommen");
    QTest::newRow("confirm a different colour") << Farben::Limone << true << true;
    QTest::newRow("cancel") << Farben::Limone << false << false;
    // The button compares the choice with its own colour, black at the start, and not with the
    // base colour. Confirming black therefore reports nothing, and the base colour stays 123456.
    QTest::newRow("confirm its own colour") << Farben::Schwarz << true << false;
}

void TestEingabe::farbdialog()
{
    QFETCH(Farbwert, gewaehlt);
    QFETCH(bool, bestaetigt);
    QFETCH(bool, uebernommen);
    m_form.zeigeSeite("TabSheet3");
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    // The base colour is changed elsewhere first: the button does not follow it.
    setzeAngepassteGrundfarbe(Farbwert::ausKanaelen(0x12, 0x34, 0x56), 10);
    QCOMPARE(knopf->colour(), Farben::Schwarz);
    QSignalSpy geaendert(knopf, &ColorButton::colourChosen);
    QSignalSpy kette(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    // The runner stands in for the dialog's own event loop, so the click returns with the given
    // answer and needs no user.
    knopf->setDialogRunner(farbdialogAntwort(gewaehlt, bestaetigt));

    QTest::mouseClick(knopf, Qt::LeftButton);

    QCOMPARE(geaendert.count(), uebernommen ? 1 : 0);
    QCOMPARE(knopf->colour(), uebernommen ? gewaehlt : Farben::Schwarz);
    QCOMPARE(m_form->Grundfarbe(),
             uebernommen ? gewaehlt : Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    QCOMPARE(m_form->Anpassung(), uebernommen ? 0 : 10);
    QCOMPARE(kette.count(), uebernommen ? 1 : 0);
}

// The dialog opens with the button's current colour. It is cancelled each time, so the second
// opening must show the same colour again.
void TestEingabe::farbdialogIstVoreingestellt()
{
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    knopf->setColour(Farbwert::ausKanaelen(0xA0, 0xB0, 0xC0));
    int geoeffnet = 0;
    knopf->setDialogRunner([&](QColorDialog &dialog) {
        ++geoeffnet;
        // The checks sit in a lambda of their own because a failing QCOMPARE leaves with a plain
        // return, which the runner, having to return a result, could not contain. The dialog is
        // also ended properly after a failure.
        [&] {
            QCOMPARE(ausQColor(dialog.currentColor()), Farbwert::ausKanaelen(0xA0, 0xB0, 0xC0));
            QVERIFY(dialog.testOption(QColorDialog::DontUseNativeDialog));
            QVERIFY(!dialog.testOption(QColorDialog::NoButtons));
            QCOMPARE(dialog.parentWidget(), m_form.get());
        }();
        return dialogBeenden(dialog, false);
    });

    QTest::mouseClick(knopf, Qt::LeftButton);
    QTest::mouseClick(knopf, Qt::LeftButton);

    // Shows that the runner was really called. Without this count, checks that never ran would
    // pass unnoticed.
    QCOMPARE(geoeffnet, 2);
}

// Qt keeps custom colours for the whole process; the dialog is opened as if new.
void TestEingabe::eigeneFarbenUeberlebenKeinOeffnen()
{
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    QList<QColor> beimOeffnen;
    knopf->setDialogRunner([&](QColorDialog &dialog) {
        // Emptied at each opening, so the list holds the 16 slots of the latest opening only.
        beimOeffnen.clear();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            beimOeffnen << QColorDialog::customColor(i);
        // What "Add to Custom Colors" does.
        QColorDialog::setCustomColor(0, Qt::red);
        QColorDialog::setCustomColor(15, Qt::blue);
        return dialogBeenden(dialog, true);
    });
    // A colour left over from elsewhere in the process, already there before the first opening.
    // The slots 0 and 15 set inside the runner play the same part for the second.
    QColorDialog::setCustomColor(3, Qt::green);

    for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(beimOeffnen.size(), 16);
        for (const QColor &c : beimOeffnen)
            QCOMPARE(c, ColorButton::neutralCustomColour());
    }
}

// The default runner: Qt's own dialog, modal, answered once its loop runs.
void TestEingabe::echterDialogWirdModalGeoeffnet()
{
    m_form.zeigeSeite("TabSheet3");
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    const DialogFrist frist;
    bool gesehen = false;
    // Has to be queued before the click, because the click does not return until the dialog is
    // closed. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        QWidget *offen = QApplication::activeModalWidget();
        const DialogSchliesser schliesser(offen);
        auto *dialog = qobject_cast<QColorDialog *>(offen);
        // If something other than a colour dialog is open, gesehen stays false and the test fails
        // after the click.
        if (dialog == nullptr)
            return;
        // Read before the new colour is set, since the dialog must first show the button's own
        // black.
        gesehen = dialog->isModal() && dialog->testOption(QColorDialog::DontUseNativeDialog) &&
                  ausQColor(dialog->currentColor()) == Farben::Schwarz;
        dialog->setCurrentColor(alsQColor(Farbwert::ausKanaelen(0x80, 0x40, 0x20)));
        dialog->accept();
    });

    QTest::mouseClick(knopf, Qt::LeftButton);

    QVERIFY(gesehen);
    QCOMPARE(knopf->colour(), Farbwert::ausKanaelen(0x80, 0x40, 0x20));
    QCOMPARE(m_form->Grundfarbe(), Farbwert::ausKanaelen(0x80, 0x40, 0x20));
    // The dialog must not stay behind as a child of the window after it closes, or each opening
    // would add another.
    QVERIFY(m_form->findChild<QColorDialog *>() == nullptr);
}

void TestEingabe::farbknopfZeichnetSeineFarbe()
{
    m_form.zeigeSeite("TabSheet3");
    auto *knopf = control<ColorButton>(m_form.get(), "ColorButton1");
    const Farbwert farbe = Farbwert::ausKanaelen(0x20, 0xC0, 0x40);
    knopf->setColour(farbe);
    const QImage bild = knopf->grab().toImage();
    const int w = bild.width();
    const int h = bild.height();
    // The picture is as large as the button only at a scale of 1. At any other scale the pixel
    // positions below would not fit, so the test stops here.
    QCOMPARE(QSize(w, h), Entwurf::Farbknopf.size());
    // The frame is still black at the third pixel from each edge, that is at index 2 and at w - 3
    // or h - 3. The colour begins one pixel further in, at index 3 and w - 4.
    for (const QPoint &p : {QPoint(2, 2), QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3),
                            QPoint(w / 2, 2), QPoint(2, h / 2)})
        QCOMPARE(ausQColor(bild.pixelColor(p)), Farben::Schwarz);
    for (const QPoint &p : {QPoint(3, 3), QPoint(w / 2, h / 2), QPoint(w - 4, h - 4)})
        QCOMPARE(ausQColor(bild.pixelColor(p)), farbe);
}

// Creates the QApplication that widgets need and runs the class. As the class with Q_OBJECT stands
// in a .cpp file, its generated moc code has to be included after it.
QTEST_MAIN(TestEingabe)
#include "tst_eingabe.moc"
