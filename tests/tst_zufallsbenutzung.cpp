#include "anwendung.h"
#include "bildfarbenfenster.h"
#include "dunkelschema.h"
#include "farbsehenfenster.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "harmonien.h"
#include "helligkeit.h"
#include "oklab.h"
#include "qtfarbe.h"
#include "schemalesen.h"
#include "schemavorschlag.h"
#include "seitenhilfen.h"
#include "shape.h"
#include "tag.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

// Thousands of random user actions on the real window, seeded and so
// reproducible; after each one the promises the program makes must still hold.
// CHROMELA_SEED repeats a run (or is "random"), CHROMELA_ACTIONS sets its length.
class TestZufallsbenutzung : public QObject
{
    Q_OBJECT

public:
    TestZufallsbenutzung();

private slots:
    void initTestCase();
    void zufaelligeBenutzungHaeltAlleZusagen();

private:
    QString pruefeZusagen() const;
    QString pruefeHarmonien() const;
    QString beschreibe(const QWidget *w) const;

    void klickeIrgendwo();
    void zieheRegler();
    void drueckeTaste();
    void tippeText();
    void waehleSeite();
    void aendereVariationenzahl();
    void waehleElement();
    void rechtsklickHelligkeit();
    void rueckgaengigOderWiederholen();
    void schriftfarbeWaehlen();
    void lesbarMachen();
    void vorschlagNehmen();
    void schemaWechseln();
    void dunkelImMenue();
    void schemaKopieren();
    void schemaEinfuegen();
    void bildEinfuegen();
    QString schemaPruefen();
    bool fensterAktivieren();
    void seiteZeigen(int index);
    // The index of the page "Eingabe".
    int eingabeSeite() const
    {
        return control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"))
            ->indexOf(control(m_form.get(), QStringLiteral("TabSheet3")));
    }
    QMenu *zeilenmenueOeffnen(int zeile);
    bool eintragKlicken(QMenu *menue, const QString &text);
    Zeilenschriften zeilenschriften() const;
    QString dunkelAbgeleitet(const Seitenschema &vorher) const;

    // Gives 0 to bis - 1, so zahl(3) is 0, 1 or 2. Callers pass sizes and counts directly and use
    // the result as an index or a pixel position.
    int zahl(int bis) { return int(m_zufall.bounded(quint32(bis))); }
    // Returns nullptr when no widget qualifies, so callers must test the result.
    QWidget *zufaelligesSichtbaresControl();

    Fenster m_form;
    QRandomGenerator m_zufall;
    QString m_letzteAktion;
    QString m_verlaufFehler;
    // Per text row, every colour the font dialog gave it: the selected row
    // shows the mixing colour or one of these, as undo may bring one back.
    std::array<std::set<std::uint32_t>, 7> m_dialogfarben;
    // Schemes copied earlier in the run, to be pasted later: the text and
    // the page it was copied from.
    struct Kopie
    {
        Schemaformat format;
        QString text;
        Seitenschema seite;
    };
    std::vector<Kopie> m_kopien;
};

namespace {
// Used for both the time limit and the loop, so the two agree. A value that is not a number reads
// as 0: no random action runs, and only the steps around the loop remain.
int geplanteAktionen()
{
    return qEnvironmentVariableIsSet("CHROMELA_ACTIONS")
               ? qEnvironmentVariableIntValue("CHROMELA_ACTIONS")
               : 3000;
}
} // namespace

// QtTest stops a test function after five minutes and reads its limit once, as
// the first one starts: a long run raises it here, before that. 5 ms an action
// leaves room for a sanitized build on a busy machine.
TestZufallsbenutzung::TestZufallsbenutzung()
{
    // A limit set from outside wins over the computed one.
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    // The default 3000 actions give 300000 + 15000 = 315000 ms. The cast comes before the
    // multiplication, so a very large count does not overflow an int.
    const qint64 millisekunden = 300'000 + qint64(geplanteAktionen()) * 5;
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(millisekunden));
}

void TestZufallsbenutzung::initTestCase()
{
    anwendungEinrichten();
}

namespace {
// The index in this list is the row number: 0 is the background, 1 to 6 are the text rows.
// pruefeZusagen() also relies on the last character of a row's name being its digit.
QStringList elementToggles()
{
    QStringList namen{QStringLiteral("Hintergrund")};
    for (int i = 1; i <= 6; ++i)
        namen << QStringLiteral("Zeile%1").arg(i);
    return namen;
}

// Buttons whose dialogs would wait for an answer; a safety net below closes any
// that still opens.
bool oeffnetDialog(const QWidget *w)
{
    // Goes by object name alone, so a new button that opens a waiting dialog has to be named here
    // too. The prefix covers the buttons Schrift1 to Schrift6.
    const QString name = w->objectName();
    return name == QLatin1String("ColorButton1") || name.startsWith(QLatin1String("Schrift"));
}
} // namespace

// Widgets that Qt creates inside others often have no object name; for those the class name stands
// in the failure message.
QString TestZufallsbenutzung::beschreibe(const QWidget *w) const
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QWidget *TestZufallsbenutzung::zufaelligesSichtbaresControl()
{
    // Only leaves of the widget tree count: a spin box is left out because it has a line edit
    // inside, and that line edit is a candidate instead. Empty widgets are left out because they
    // offer no position to click.
    QList<QWidget *> kandidaten;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (w->isVisible() && w->width() > 0 && w->height() > 0 && !oeffnetDialog(w) &&
            w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            kandidaten << w;
    }
    return kandidaten.isEmpty() ? nullptr : kandidaten[zahl(int(kandidaten.size()))];
}

void TestZufallsbenutzung::klickeIrgendwo()
{
    QWidget *w = zufaelligesSichtbaresControl();
    if (!w)
        return;
    const Qt::MouseButton tasten[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton taste = tasten[zahl(3)];
    // In the widget's own coordinates, from 0 to width - 1 and 0 to height - 1, so the point is
    // inside its rectangle.
    const QPoint stelle(zahl(w->width()), zahl(w->height()));
    m_letzteAktion = QStringLiteral("click %1 at %2,%3 with button %4")
                         .arg(beschreibe(w))
                         .arg(stelle.x())
                         .arg(stelle.y())
                         .arg(int(taste));
    QTest::mouseClick(w, taste, {}, stelle);
}

void TestZufallsbenutzung::zieheRegler()
{
    const QStringList namen{
        "Regler_Rot", "Regler_Gruen", "Regler_Blau", "Regler_Abdunkeln_Aufhellen",
        "Regler_L",   "Regler_C",     "Regler_H"};
    auto *regler = control<QSlider>(m_form.get(), namen[zahl(int(namen.size()))]);
    // A slider on a page that is not showing cannot be dragged, so the action does nothing.
    if (!regler->isVisible())
        return;
    const int y = regler->height() / 2;
    const int von = zahl(regler->width());
    m_letzteAktion = QStringLiteral("drag %1 from %2").arg(regler->objectName()).arg(von);
    // The button stays down from here to the release, so the five moves between arrive as one
    // drag. Each position is drawn afresh, so the drag may jump back and forth; only x varies.
    QTest::mousePress(regler, Qt::LeftButton, {}, QPoint(von, y));
    for (int schritt = 0; schritt < 5; ++schritt)
        QTest::mouseMove(regler, QPoint(zahl(regler->width()), y));
    QTest::mouseRelease(regler, Qt::LeftButton, {}, QPoint(zahl(regler->width()), y));
}

void TestZufallsbenutzung::drueckeTaste()
{
    // Keys go where a user's would, to the focused widget. Without focus, or with the focus in
    // another window, a random visible control takes its place.
    QWidget *ziel = QApplication::focusWidget();
    if (!ziel || !m_form->isAncestorOf(ziel))
        ziel = zufaelligesSichtbaresControl();
    if (!ziel)
        return;
    const Qt::Key tasten[] = {Qt::Key_Left,      Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
                              Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
                              Qt::Key_Tab,       Qt::Key_Backtab,  Qt::Key_Space,  Qt::Key_Return,
                              Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Escape, Qt::Key_A};
    Qt::Key taste = tasten[zahl(int(std::size(tasten)))];
    // The focus can land on a dialog button even though the random choice skips them. Space or
    // Return could press it, so Tab is sent instead and moves on.
    if (oeffnetDialog(ziel) && (taste == Qt::Key_Space || taste == Qt::Key_Return))
        taste = Qt::Key_Tab;
    m_letzteAktion = QStringLiteral("key %1 on %2").arg(int(taste)).arg(beschreibe(ziel));
    QTest::keyClick(ziel, taste);
}

void TestZufallsbenutzung::tippeText()
{
    // Mixes hex digits, prefixes and separators with text that tests the input handling: a
    // ligature that is one character, a full-width digit, an emoji that takes two UTF-16 units, a
    // tab and a line break.
    static const QStringList bausteine{"F", "ff", "8", "0",  "G", " ",  "-",  "#",     "0x",
                                       "ä", "ß",  "ﬀ", "１", "😀", "\t", "\n", "C19777"};
    QStringList stuecke;
    // From 0 to 8 pieces, so the text may be empty: setText then clears the field, while the
    // typing branch sends nothing.
    const int laenge = zahl(9);
    for (int i = 0; i < laenge; ++i)
        stuecke << bausteine[zahl(int(bausteine.size()))];

    QWidget *ziel = nullptr;
    // One third each for the colour input, one of Menue1 to Menue5, and Menue6. Menue6 is thus
    // typed into five times as often as any single one of the others.
    switch (zahl(3)) {
    case 0:
        ziel = control<QLineEdit>(m_form.get(), QStringLiteral("RGB_Eingabe"));
        break;
    case 1:
        ziel = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(1 + zahl(5)));
        break;
    default:
        ziel = control<QWidget>(m_form.get(), QStringLiteral("Menue6"));
        break;
    }
    if (!ziel || !ziel->isVisible())
        return;
    const QString text = stuecke.join(QString());
    m_letzteAktion = QStringLiteral("type \"%1\" into %2").arg(text, beschreibe(ziel));
    // Only a line edit can be set as a whole, and the second draw happens only for one. setText
    // replaces the content without emitting textEdited, whereas the key events below go in piece
    // by piece like typing, so both ways of changing the field are used.
    auto *feld = qobject_cast<QLineEdit *>(ziel);
    if (feld && zahl(2) == 0) {
        feld->setText(text);
        return;
    }
    // One key event per piece: QTest::keyClicks knows only ASCII.
    for (const QString &stueck : stuecke)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, stueck, Qt::NoModifier);
}

void TestZufallsbenutzung::waehleSeite()
{
    const int index =
        zahl(control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"))->count());
    m_letzteAktion = QStringLiteral("show page %1").arg(index);
    seiteZeigen(index);
}

// A click on the page's tab.
void TestZufallsbenutzung::seiteZeigen(int index)
{
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    QTabBar *leiste = seiten->tabBar();
    // A tab behind the scroll arrows is brought forward with them first.
    QToolButton *links = nullptr;
    QToolButton *rechts = nullptr;
    for (QToolButton *pfeil : leiste->findChildren<QToolButton *>())
        (pfeil->arrowType() == Qt::LeftArrow ? links : rechts) = pfeil;
    for (int klick = 0; klick < seiten->count() && links && rechts; ++klick) {
        const QRect reiter = leiste->tabRect(index);
        const int frei = links->isVisible() ? std::min(links->x(), rechts->x()) : leiste->width();
        QToolButton *pfeil = reiter.left() < 0 ? links : reiter.right() >= frei ? rechts : nullptr;
        if (!pfeil)
            break;
        QTest::mouseClick(pfeil, Qt::LeftButton);
    }
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(index).center());
}

void TestZufallsbenutzung::aendereVariationenzahl()
{
    auto *zahlFeld = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"));
    // From -1 to 4. The spin box clamps what lies outside its range, so pruefeZusagen() reads the
    // count back from the box instead of relying on this value.
    const int wert = zahl(6) - 1;
    m_letzteAktion = QStringLiteral("Variationenzahl := %1").arg(wert);
    zahlFeld->setValue(wert);
}

void TestZufallsbenutzung::waehleElement()
{
    const QStringList namen = elementToggles();
    auto *toggle = control<QAbstractButton>(m_form.get(), namen[zahl(int(namen.size()))]);
    m_letzteAktion = QStringLiteral("press %1").arg(toggle->objectName());
    // A real click goes through the button's mouse handling and emits clicked(), which
    // setChecked() would not do.
    QTest::mouseClick(toggle, Qt::LeftButton, {},
                      QPoint(toggle->width() / 2, toggle->height() / 2));
}

void TestZufallsbenutzung::rechtsklickHelligkeit()
{
    auto *regler = control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    const QPoint stelle(zahl(regler->width()), regler->height() / 2);
    m_letzteAktion = QStringLiteral("right-click the brightness slider");
    QTest::mouseClick(regler, Qt::RightButton, {}, stelle);
    // The click above delivers only mouse events. The context menu event that a desktop would send
    // along with it is built by hand for the same spot; sendEvent delivers it before returning, so
    // it can live on the stack.
    QContextMenuEvent menue(QContextMenuEvent::Mouse, stelle, regler->mapToGlobal(stelle));
    QApplication::sendEvent(regler, &menue);
}

// The window's shortcuts, sent to the window itself, so that a focused text
// field does not take them: undo, redo, or undo and redo, which must give
// back the page exactly.
void TestZufallsbenutzung::rueckgaengigOderWiederholen()
{
    // An open popup takes the keyboard, and the shortcuts would not reach the window.
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const auto strg = [this](Qt::Key taste, Qt::KeyboardModifiers mehr = {}) {
        QTest::keyClick(m_form.get(), taste, Qt::ControlModifier | mehr);
    };
    switch (zahl(4)) {
    case 0:
        m_letzteAktion = QStringLiteral("Ctrl+Z");
        strg(Qt::Key_Z);
        break;
    case 1:
        m_letzteAktion = QStringLiteral("Ctrl+Shift+Z");
        strg(Qt::Key_Z, Qt::ShiftModifier);
        break;
    case 2:
        m_letzteAktion = QStringLiteral("Ctrl+Y");
        strg(Qt::Key_Y);
        break;
    default: {
        m_letzteAktion = QStringLiteral("Ctrl+Z, then Ctrl+Shift+Z");
        // Recorded first, so that the page compared is the newest step's.
        strg(Qt::Key_Z);
        strg(Qt::Key_Z, Qt::ShiftModifier);
        // The first pair also matters at the very start of the history with steps left to redo: it
        // goes from step 0 to 1, and the compared pair then goes 1, 0, 1. Without it, an undo with
        // no effect followed by a redo would look like a change.
        const TForm1::Seitenzustand vorher = m_form->seitenzustand();
        strg(Qt::Key_Z);
        strg(Qt::Key_Z, Qt::ShiftModifier);
        if (m_form->seitenzustand() != vorher)
            m_verlaufFehler = QStringLiteral("undo and redo changed the page: ") +
                              seitenUnterschied(m_form->seitenzustand(), vorher);
        break;
    }
    }
    // Keeps the first message: a page that undo and redo changed is reported before the copied
    // scheme is looked at.
    if (m_verlaufFehler.isEmpty())
        m_verlaufFehler = schemaPruefen();
}

// A colour through the font dialog for a random text row, from a few that
// include the dialog's "Automatisch", the default text colour.
void TestZufallsbenutzung::schriftfarbeWaehlen()
{
    const int zeile = 1 + zahl(6);
    const QColor farben[] = {QColor(), QColor(Qt::red), QColor(0x1E, 0x6F, 0xB8),
                             QColor(0x80, 0x80, 0x00)};
    const QColor farbe = farben[zahl(int(std::size(farben)))];
    const bool ok = zahl(4) != 0;
    m_letzteAktion = QStringLiteral("font dialog on row %1: colour %2, %3")
                         .arg(zeile)
                         .arg(farbe.isValid() ? farbe.name() : QStringLiteral("automatic"),
                              ok ? QStringLiteral("OK") : QStringLiteral("cancelled"));
    auto *dialog = control<FontColourDialog>(m_form.get(), QStringLiteral("FontDialog1"));
    dialog->setDialogRunner([farbe, ok](FontColourDialog &d) {
        d.setCurrentColour(farbe);
        return dialogBeenden(d, ok);
    });
    auto *knopf = control<QWidget>(m_form.get(), QStringLiteral("Schrift%1").arg(zeile));
    if (knopf->isVisible())
        QTest::mouseClick(knopf, Qt::LeftButton);
    dialog->setDialogRunner(nullptr);
    const auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(zeile));
    m_dialogfarben[std::size_t(zeile)].insert(
        ausQColor(feld->palette().color(QPalette::Text)).wert());
    m_verlaufFehler = schemaPruefen();
}

// Window shortcuts act only in the active window, which "Farbsehen" may be.
bool TestZufallsbenutzung::fensterAktivieren()
{
    m_form->activateWindow();
    // Activation arrives through the window system, so events have to run until it does. If it
    // does not come within the default wait, the result is false.
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); });
}

// "Lesbar machen" for a random row and level through the rows' context menu,
// or for the selected row through Ctrl+Shift+L: afterwards the row (for the
// background every text row) reaches the level, or the page is as it was.
void TestZufallsbenutzung::lesbarMachen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();
    int zeile = vorher.auswahl;
    bool aaa = false;
    if (zahl(3) == 0) {
        m_letzteAktion = QStringLiteral("Ctrl+Shift+L");
        if (!fensterAktivieren())
            return;
        QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        zeile = zahl(7);
        aaa = zahl(2) == 0;
        const QString text =
            aaa ? QStringLiteral("Lesbar machen (AAA)") : QStringLiteral("Lesbar machen (AA)");
        m_letzteAktion = QStringLiteral("\"%1\" in the menu of row %2").arg(text).arg(zeile);
        QMenu *menue = zeilenmenueOeffnen(zeile);
        if (menue == nullptr)
            return;
        if (!eintragKlicken(menue, text))
            return;
    }
    if (zeile < 0 || m_form->seitenzustand() == vorher)
        return;
    ansichtenNachfuehren();
    for (int i = zeile == 0 ? 1 : zeile; i <= (zeile == 0 ? 6 : zeile); ++i) {
        const QString gezeigt =
            control<QLabel>(m_form.get(), QStringLiteral("Kontrast%1").arg(i))->text();
        if (!gezeigt.endsWith(QLatin1String(" AAA")) &&
            (aaa || !gezeigt.endsWith(QLatin1String(" AA"))))
            m_verlaufFehler =
                QStringLiteral("the page changed, but Kontrast%1 shows %2").arg(i).arg(gezeigt);
    }
}

// A click on the entry `text` of the open menu; a menu left open, as after a
// greyed-out entry, is closed. False, with the error noted, where the menu
// has no such entry.
bool TestZufallsbenutzung::eintragKlicken(QMenu *menue, const QString &text)
{
    m_verlaufFehler = menueeintragKlicken(menue, text);
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    return m_verlaufFehler.isEmpty();
}

// The context menu of row `zeile` (0 the background), or nullptr where the
// row does not show.
QMenu *TestZufallsbenutzung::zeilenmenueOeffnen(int zeile)
{
    auto *panel = control<QWidget>(m_form.get(), zeilenpanelName(zeile));
    return panel->isVisible() ? kontextmenueOeffnen(panel, freieStelle(panel)) : nullptr;
}

// What the proposals and the dark twin are made for: the rows' sizes and
// boldness, as the fields' fonts have them (the font dialog may give a row
// another size than its box shows).
Zeilenschriften TestZufallsbenutzung::zeilenschriften() const
{
    return zeilenschriftenVon(m_form.get());
}

// After a derivation: the page shows the dark twin of the light scheme it had,
// each element storing its colour with adjustment 0; the light scheme and the
// fonts are as they were.
QString TestZufallsbenutzung::dunkelAbgeleitet(const Seitenschema &vorher) const
{
    const Seitenschema seite = m_form->seitenschema();
    if (!m_form->dunkelGezeigt() || !seite.dunkel)
        return QStringLiteral("the dark scheme does not show after a derivation");
    if (seite.hell != vorher.hell || seite.schriften != vorher.schriften)
        return QStringLiteral("a derivation changed the light scheme or the fonts");
    Elementfarben licht{};
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        licht[i] = vorher.hell[i].farbe;
    const Elementfarben soll = dunkleFarben(licht, zeilenschriften());
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        const Elementfarbe &e = (*seite.dunkel)[i];
        if (e.farbe != soll[i] || e.grundfarbe != soll[i] || e.anpassung != 0)
            return QStringLiteral("dark element %1 is %2 (%3 %4), its twin %5")
                .arg(i)
                .arg(farbText(e.farbe), farbText(e.grundfarbe))
                .arg(e.anpassung)
                .arg(farbText(soll[i]));
    }
    return {};
}

// The window "Schemavorschläge", opened by its button, its key or the rows'
// menu, and one proposal taken by a click or by the arrow keys and Space or
// Return: all seven elements show it and store it with adjustment 0. The
// window is closed with Escape.
void TestZufallsbenutzung::vorschlagNehmen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const int weg = zahl(3);
    const int nummer = 1 + zahl(int(VorschlagAnzahl));
    const bool tasten = zahl(2) == 0;
    const Qt::Key nehmen = zahl(2) == 0 ? Qt::Key_Space : Qt::Key_Return;
    m_letzteAktion = QStringLiteral("proposal %1 by %2, the window opened by %3")
                         .arg(nummer)
                         .arg(tasten ? QStringLiteral("keys") : QStringLiteral("a click"),
                              weg == 0   ? QStringLiteral("its button")
                              : weg == 1 ? QStringLiteral("Ctrl+Shift+S")
                                         : QStringLiteral("the rows' menu"));
    if (!fensterAktivieren())
        return;
    if (weg == 0) {
        seiteZeigen(eingabeSeite());
        QTest::mouseClick(control<QWidget>(m_form.get(), QStringLiteral("Schemavorschlag")),
                          Qt::LeftButton);
    } else if (weg == 1) {
        QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QMenu *menue = zeilenmenueOeffnen(zahl(7));
        if (menue == nullptr)
            return;
        if (!eintragKlicken(menue, QStringLiteral("Schema vorschlagen …")))
            return;
    }
    auto *fenster = m_form->findChild<QWidget *>(QStringLiteral("Schemavorschlaege"));
    if (fenster == nullptr || !QTest::qWaitForWindowExposed(fenster)) {
        m_verlaufFehler = QStringLiteral("the proposals did not open");
        return;
    }
    // Drawn once the action that opened it is through.
    QCoreApplication::processEvents();
    const Schemavorschlag vorschlag =
        schemavorschlaege(m_form->Markenfarbe(), zeilenschriften())[std::size_t(nummer - 1)];
    auto *bild = control<QWidget>(fenster, QStringLiteral("Vorschlag%1").arg(nummer));
    if (tasten) {
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster)) {
            m_verlaufFehler = QStringLiteral("the proposals' window did not become active");
            return;
        }
        // From the first picture down its column, then right along the row.
        control<QWidget>(fenster, QStringLiteral("Vorschlag1"))->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < (nummer - 1) / 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int i = 0; i < (nummer - 1) % 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        if (QApplication::focusWidget() != bild) {
            m_verlaufFehler = QStringLiteral("the arrow keys reached %1, not %2")
                                  .arg(beschreibe(QApplication::focusWidget()), beschreibe(bild));
            return;
        }
        QTest::keyClick(bild, nehmen);
    } else {
        QTest::mouseClick(bild, Qt::LeftButton);
    }
    const Farbsatz satz = m_form->farbsatz();
    for (std::size_t i = 0; i < satz.size(); ++i) {
        if (satz[i] != Elementfarbe{vorschlag.farben[i], vorschlag.farben[i], 0}) {
            m_verlaufFehler = QStringLiteral("element %1 shows %2 (%3 %4), the proposal %5")
                                  .arg(i)
                                  .arg(farbText(satz[i].farbe), farbText(satz[i].grundfarbe))
                                  .arg(satz[i].anpassung)
                                  .arg(farbText(vorschlag.farben[i]));
            return;
        }
    }
    QTest::keyClick(fenster, Qt::Key_Escape);
    if (fenster->isVisible()) {
        m_verlaufFehler = QStringLiteral("Escape left the proposals open");
        return;
    }
    m_verlaufFehler = schemaPruefen();
}

namespace {
// The page once the scheme it shows has loaded the selected element's memory,
// as a selection loads it: the element shows the colour its memory gives,
// one from the font dialog included.
Seitenschema auswahlGeladen(Seitenschema seite, bool dunkel, int auswahl)
{
    if (auswahl < 0 || (dunkel && !seite.dunkel))
        return seite;
    Elementfarbe &e = (dunkel ? *seite.dunkel : seite.hell)[std::size_t(auswahl)];
    e.farbe =
        FarbeAnpassen(e.anpassung, e.grundfarbe.rot(), e.grundfarbe.gruen(), e.grundfarbe.blau());
    return seite;
}
} // namespace

// "Hell" or "Dunkel" clicked, or Ctrl+D, to the window or in a text field,
// which keeps its text: the first switch to dark derives the twin, every other
// switch leaves both schemes as they were, but for the selection's load.
void TestZufallsbenutzung::schemaWechseln()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const int weg = zahl(4);
    const int feldNummer = 1 + zahl(5);
    if (!fensterAktivieren())
        return;
    const Seitenschema vorher = m_form->seitenschema();
    const bool hatteDunkel = m_form->hatDunkel();
    const bool warDunkel = m_form->dunkelGezeigt();
    const int auswahl = m_form->seitenzustand().auswahl;
    bool dunkel = !warDunkel;
    if (weg < 2) {
        dunkel = weg == 1;
        const QString name = dunkel ? QStringLiteral("SchemaDunkel") : QStringLiteral("SchemaHell");
        m_letzteAktion = QStringLiteral("click %1").arg(name);
        auto *knopf = control<QWidget>(m_form.get(), name);
        if (!knopf->isVisible())
            return;
        QTest::mouseClick(knopf, Qt::LeftButton);
    } else if (weg == 2) {
        m_letzteAktion = QStringLiteral("Ctrl+D");
        QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    } else {
        auto *feld = control<QLineEdit>(m_form.get(), QStringLiteral("Menue%1").arg(feldNummer));
        m_letzteAktion = QStringLiteral("Ctrl+D in %1").arg(feld->objectName());
        if (!feld->isVisible())
            return;
        feld->setFocus();
        const QString text = feld->text();
        QTest::keyClick(feld, Qt::Key_D, Qt::ControlModifier);
        if (feld->text() != text) {
            m_verlaufFehler =
                QStringLiteral("Ctrl+D changed the text field to \"%1\"").arg(feld->text());
            return;
        }
    }
    if (m_form->dunkelGezeigt() != dunkel) {
        m_verlaufFehler = QStringLiteral("the page shows the %1 scheme")
                              .arg(dunkel ? QStringLiteral("light") : QStringLiteral("dark"));
        return;
    }
    if (dunkel && !hatteDunkel)
        m_verlaufFehler = dunkelAbgeleitet(vorher);
    else if (const Seitenschema soll =
                 dunkel != warDunkel ? auswahlGeladen(vorher, dunkel, auswahl) : vorher;
             m_form->seitenschema() != soll)
        m_verlaufFehler = QStringLiteral("a switch changed the page: %1")
                              .arg(schemaUnterschied(m_form->seitenschema(), soll));
    if (m_verlaufFehler.isEmpty())
        m_verlaufFehler = schemaPruefen();
}

// "Dunkles Schema neu ableiten" or "… entfernen" in a row's menu: offered
// only while the page has a dark scheme; the twin derived anew and shown, or
// the light scheme alone left.
void TestZufallsbenutzung::dunkelImMenue()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const int zeile = zahl(7);
    const bool ableiten = zahl(2) == 0;
    const QString text = ableiten ? QStringLiteral("Dunkles Schema neu ableiten")
                                  : QStringLiteral("Dunkles Schema entfernen");
    m_letzteAktion = QStringLiteral("\"%1\" in the menu of row %2").arg(text).arg(zeile);
    const Seitenschema vorher = m_form->seitenschema();
    const bool hatteDunkel = m_form->hatDunkel();
    const bool warDunkel = m_form->dunkelGezeigt();
    const int auswahl = m_form->seitenzustand().auswahl;
    QMenu *menue = zeilenmenueOeffnen(zeile);
    if (menue == nullptr)
        return;
    const QAction *eintrag = menueeintrag(menue, text);
    if (eintrag != nullptr && eintrag->isEnabled() != hatteDunkel) {
        m_verlaufFehler = QStringLiteral("\"%1\" is %2 while the page has %3 dark scheme")
                              .arg(text,
                                   eintrag->isEnabled() ? QStringLiteral("offered")
                                                        : QStringLiteral("greyed out"),
                                   hatteDunkel ? QStringLiteral("a") : QStringLiteral("no"));
        return;
    }
    if (!eintragKlicken(menue, text))
        return;
    if (!hatteDunkel) {
        if (m_form->seitenschema() != vorher)
            m_verlaufFehler = QStringLiteral("a greyed-out entry changed the page");
    } else if (ableiten) {
        m_verlaufFehler = dunkelAbgeleitet(vorher);
    } else if (m_form->hatDunkel() || m_form->dunkelGezeigt() ||
               m_form->seitenschema().hell !=
                   (warDunkel ? auswahlGeladen(vorher, false, auswahl) : vorher).hell) {
        m_verlaufFehler = QStringLiteral("after the removal the page does not show its light "
                                         "scheme alone");
    }
    if (m_verlaufFehler.isEmpty())
        m_verlaufFehler = schemaPruefen();
}

// "Kopieren als" in a random format, from the button on the page "Eingabe" or
// a row's submenu: the clipboard holds the page in that format, and the note
// says so. The copy is kept to be pasted later.
void TestZufallsbenutzung::schemaKopieren()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const Kopierformat &format = Kopierformate[zahl(int(std::size(Kopierformate)))];
    // A click opens the submenu only after a delay: mostly the button or keys.
    const int weg = zahl(10);
    const bool knopf = weg < 4;
    const bool tasten = weg > 4;
    const int zeile = zahl(7);
    m_letzteAktion =
        QStringLiteral("copy as %1 by %2")
            .arg(QString::fromUtf8(format.kurz),
                 knopf ? QStringLiteral("the button")
                       : QStringLiteral("%1 in the menu of row %2")
                             .arg(tasten ? QStringLiteral("keys") : QStringLiteral("clicks"))
                             .arg(zeile));
    QWidget *ort = nullptr;
    if (knopf) {
        seiteZeigen(eingabeSeite());
        ort = control<QWidget>(m_form.get(), QStringLiteral("KopierenAls"));
    } else {
        ort = control<QWidget>(m_form.get(), zeilenpanelName(zeile));
    }
    if (!ort->isVisible())
        return;
    const Seitenschema seite = m_form->seitenschema();
    QGuiApplication::clipboard()->clear();
    m_verlaufFehler = knopf ? kopierenAlsUeberKnopf(ort, format.format)
                            : kopierenAlsUeberZeilenmenue(ort, format.format, tasten);
    if (!m_verlaufFehler.isEmpty())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text != QString::fromStdString(schemaAlsText(seite, format.format))) {
        m_verlaufFehler =
            QStringLiteral("%1 copied as %2").arg(QString::fromUtf8(format.kurz), text);
        return;
    }
    const auto *notiz = control<QLabel>(m_form.get(), QStringLiteral("Hinweis"));
    if (!notiz->isVisible() || notiz->text() != QString::fromUtf8(format.notiz)) {
        m_verlaufFehler = QStringLiteral("after the copy the note says \"%1\"").arg(notiz->text());
        return;
    }
    // A few, replaced at random, keep the pastes varied without growing.
    constexpr std::size_t Hoechstens = 12;
    if (m_kopien.size() < Hoechstens)
        m_kopien.push_back({format.format, text, seite});
    else
        m_kopien[std::size_t(zahl(int(Hoechstens)))] = {format.format, text, seite};
    m_verlaufFehler = schemaPruefen();
}

namespace {
// A colour as a scheme text carries it: the top byte, the default colour's
// marker, is not written.
Farbwert geschrieben(Farbwert farbe)
{
    return Farbwert(farbe.wert() & 0xFFFFFFu);
}

// What a pasted scheme restores of an element: its colour, and its memory
// where the format carries it and the memory gives the colour.
Farbsatz eingefuegterSatz(const Farbsatz &kopiert, Schemaformat format)
{
    Farbsatz satz;
    for (std::size_t i = 0; i < satz.size(); ++i) {
        const Elementfarbe &e = kopiert[i];
        const Farbwert farbe = geschrieben(e.farbe);
        const Farbwert grund = geschrieben(e.grundfarbe);
        const bool gedaechtnis =
            format != Schemaformat::GimpPalette &&
            FarbeAnpassen(e.anpassung, grund.rot(), grund.gruen(), grund.blau()) == farbe;
        satz[i] =
            gedaechtnis ? Elementfarbe{farbe, grund, e.anpassung} : Elementfarbe{farbe, farbe, 0};
    }
    return satz;
}

Seitenschema geschrieben(Seitenschema seite)
{
    for (Farbsatz *satz : {&seite.hell, seite.dunkel ? &*seite.dunkel : nullptr}) {
        for (std::size_t i = 0; satz && i < satz->size(); ++i)
            (*satz)[i] = {geschrieben((*satz)[i].farbe), geschrieben((*satz)[i].grundfarbe),
                          (*satz)[i].anpassung};
    }
    return seite;
}
} // namespace

// One of the schemes copied earlier, pasted by Ctrl+V or the rows' menu:
// each scheme the text carries equals the one copied (the memory where the
// format carries it), and so do the fonts as far as the format carries them;
// a dark scheme the text does not carry stays as it was.
void TestZufallsbenutzung::schemaEinfuegen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    if (m_kopien.empty())
        return;
    const Kopie &kopie = m_kopien[std::size_t(zahl(int(m_kopien.size())))];
    const bool menue = zahl(3) == 0;
    const int zeile = zahl(7);
    m_letzteAktion = QStringLiteral("paste a copy as %1 by %2")
                         .arg(QString::fromUtf8(kopierformat(kopie.format).kurz),
                              menue ? QStringLiteral("the menu of row %1").arg(zeile)
                                    : QStringLiteral("Ctrl+V"));
    if (!fensterAktivieren())
        return;
    const Seitenschema vorher = m_form->seitenschema();
    const bool dunkelGezeigt = m_form->dunkelGezeigt();
    const int auswahl = m_form->seitenzustand().auswahl;
    QGuiApplication::clipboard()->setText(kopie.text);
    if (menue) {
        QMenu *zeilenmenue = zeilenmenueOeffnen(zeile);
        if (zeilenmenue == nullptr)
            return;
        if (!eintragKlicken(zeilenmenue, QStringLiteral("Farbe aus Zwischenablage einfügen")))
            return;
    } else {
        QTest::keyClick(m_form.get(), Qt::Key_V, Qt::ControlModifier);
    }

    Seitenschema soll = vorher;
    soll.hell = eingefuegterSatz(kopie.seite.hell, kopie.format);
    if (kopie.seite.dunkel)
        soll.dunkel = eingefuegterSatz(*kopie.seite.dunkel, kopie.format);
    if (kopie.format != Schemaformat::GimpPalette) {
        for (std::size_t i = 0; i < soll.schriften.size(); ++i) {
            Schriftangabe &s = soll.schriften[i];
            const Schriftangabe &k = kopie.seite.schriften[i];
            s = {k.familie, k.punkte, k.gewicht,
                 kopie.format == Schemaformat::Css || kopie.format == Schemaformat::Scss
                     ? k.kursiv
                     : s.kursiv};
        }
    }
    soll = auswahlGeladen(soll, dunkelGezeigt && soll.dunkel.has_value(), auswahl);
    const Seitenschema ist = geschrieben(m_form->seitenschema());
    if (ist != geschrieben(soll)) {
        m_verlaufFehler = QStringLiteral("the paste differs from the copy: %1")
                              .arg(schemaUnterschied(ist, geschrieben(soll)));
        return;
    }
    if (m_form->dunkelGezeigt() != (dunkelGezeigt && soll.dunkel.has_value())) {
        m_verlaufFehler = QStringLiteral("the paste switched the scheme shown");
        return;
    }
    const auto *notiz = control<QLabel>(m_form.get(), QStringLiteral("Hinweis"));
    if (!notiz->isVisible() || notiz->text() != QStringLiteral("Farbschema eingefügt")) {
        m_verlaufFehler = QStringLiteral("after the paste the note says \"%1\"").arg(notiz->text());
        return;
    }
    m_verlaufFehler = schemaPruefen();
}

// A small picture pasted now and then: "Farben aus dem Bild" opens, and a
// click on one of its swatches makes that colour the base colour.
void TestZufallsbenutzung::bildEinfuegen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const QColor farben[] = {QColor(0x1E, 0x6F, 0xB8), QColor(Qt::white), QColor(0xE0, 0x40, 0x40),
                             QColor(0x20, 0x20, 0x20)};
    const QColor grund = farben[zahl(int(std::size(farben)))];
    const QColor fleck = farben[zahl(int(std::size(farben)))];
    const int groesse = 1 + zahl(48);
    const int feld = 1 + zahl(4);
    m_letzteAktion = QStringLiteral("paste a picture of %1 px, %2 with %3, click swatch %4")
                         .arg(groesse)
                         .arg(grund.name(), fleck.name())
                         .arg(feld);
    if (!fensterAktivieren())
        return;
    QImage bild(groesse, groesse, QImage::Format_RGB32);
    bild.fill(grund);
    QPainter(&bild).fillRect(0, 0, groesse / 2, groesse / 3, fleck);
    QGuiApplication::clipboard()->setImage(bild);
    QTest::keyClick(m_form.get(), Qt::Key_V, Qt::ControlModifier);
    auto *fenster = m_form->findChild<Bildfarbenfenster *>(QStringLiteral("Bildfarben"));
    if (fenster == nullptr || !QTest::qWaitForWindowExposed(fenster) ||
        !abwarten([fenster] { return !fenster->suchtNoch(); })) {
        m_verlaufFehler = QStringLiteral("the picture's colours did not show");
        return;
    }
    QList<Shape *> felder;
    for (int i = 1; i <= 8; ++i) {
        auto *f = control<Shape>(fenster, QStringLiteral("Bildfarbe%1").arg(i));
        if (f->isVisible())
            felder << f;
    }
    if (felder.isEmpty()) {
        m_verlaufFehler = QStringLiteral("the picture shows no colours");
        return;
    }
    Shape *gewaehlt = felder[std::min<qsizetype>(feld, felder.size()) - 1];
    QTest::mouseClick(gewaehlt, Qt::LeftButton);
    if (m_form->Grundfarbe() != gewaehlt->fillColour()) {
        m_verlaufFehler =
            QStringLiteral("the swatch %1 gave the base colour %2")
                .arg(farbText(gewaehlt->fillColour()), farbText(m_form->Grundfarbe()));
        return;
    }
    QTest::keyClick(fenster, Qt::Key_Escape);
    m_verlaufFehler = schemaPruefen();
}

// Ctrl+Shift+C, and the scheme it copies names the colours the page shows.
QString TestZufallsbenutzung::schemaPruefen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    if (!fensterAktivieren())
        return QStringLiteral("the window did not become active for Ctrl+Shift+C");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QByteArray css = QGuiApplication::clipboard()->text().toUtf8();
    // Read back as a paste reads it: each scheme it carries, background first.
    const Schemalesung lesung =
        schemaLesen(std::string_view(css.constData(), std::size_t(css.size())));
    if (lesung.status != Schemalesestatus::Gelesen)
        return QStringLiteral("the CSS scheme cannot be read back: %1").arg(QString::fromUtf8(css));
    const GelesenesSchema &gelesen = *lesung.schema;
    if (gelesen.hatDunkel() != m_form->hatDunkel())
        return QStringLiteral("the CSS scheme carries a dark scheme: %1, the page has one: %2")
            .arg(gelesen.hatDunkel())
            .arg(m_form->hatDunkel());
    const auto namen = [](const std::array<std::optional<Elementfarbe>, ElementAnzahl> &satz) {
        QStringList n;
        for (const std::optional<Elementfarbe> &e : satz)
            n << (e ? farbText(e->farbe) : QStringLiteral("-"));
        return n;
    };
    const QStringList genannt = namen(m_form->dunkelGezeigt() ? gelesen.dunkel : gelesen.hell);
    // The scheme not shown, as the page keeps it.
    if (m_form->hatDunkel()) {
        const Seitenschema seite = m_form->seitenschema();
        const Farbsatz &verborgen = m_form->dunkelGezeigt() ? seite.hell : *seite.dunkel;
        QStringList behalten;
        for (const Elementfarbe &e : verborgen)
            behalten << farbText(e.farbe);
        const QStringList andere = namen(m_form->dunkelGezeigt() ? gelesen.hell : gelesen.dunkel);
        if (andere != behalten)
            return QStringLiteral("the CSS names %1 for the scheme not shown, the page keeps %2")
                .arg(andere.join(u' '), behalten.join(u' '));
    }
    QStringList gezeigt{
        farbText(control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour())};
    for (int i = 1; i <= 6; ++i)
        gezeigt << farbText(
            ausQColor(control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(i))
                          ->palette()
                          .color(QPalette::Text)));
    if (genannt != gezeigt)
        return QStringLiteral("the CSS scheme names %1, the page shows %2")
            .arg(genannt.join(u' '), gezeigt.join(u' '));
    return {};
}

QString TestZufallsbenutzung::pruefeZusagen() const
{
    if (!m_verlaufFehler.isEmpty())
        return m_verlaufFehler;
    const Farbwert basis = m_form->Grundfarbe();
    const int anpassung = m_form->Anpassung();
    const auto *helligkeit =
        control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    const int minimum = AbstandSchwarz(basis.rot(), basis.gruen(), basis.blau());
    const int maximum = AbstandWeiss(basis.rot(), basis.gruen(), basis.blau());
    if (helligkeit->minimum() != minimum || helligkeit->maximum() != maximum)
        return QStringLiteral("brightness range %1..%2, expected %3..%4 for %5")
            .arg(helligkeit->minimum())
            .arg(helligkeit->maximum())
            .arg(minimum)
            .arg(maximum)
            .arg(farbText(basis));

    const Farbwert erwartet = FarbeAnpassen(anpassung, basis.rot(), basis.gruen(), basis.blau());
    if (m_form->Mischfarbe() != erwartet)
        return QStringLiteral("mixing colour %1, expected %2 (base %3, adjustment %4)")
            .arg(farbText(m_form->Mischfarbe()), farbText(erwartet), farbText(basis))
            .arg(anpassung);

    const int n = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"))->value();
    for (const char *reihe : {"Variationen", "Komplementaer"}) {
        const auto swatches = control<QWidget>(m_form.get(), QString::fromLatin1(reihe))
                                  ->findChildren<Shape *>(Qt::FindDirectChildrenOnly);
        if (swatches.size() != 2 * n + 1)
            return QStringLiteral("%1 holds %2 swatches for n = %3")
                .arg(QLatin1String(reihe))
                .arg(swatches.size())
                .arg(n);
    }

    if (const QString fehler = pruefeHarmonien(); !fehler.isEmpty())
        return fehler;

    // Every readout shows, by the next paint, the contrast of what its row
    // shows, and the level the row reaches at its own size and weight.
    ansichtenNachfuehren();
    const Farbwert grund =
        control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour();
    for (int i = 1; i <= 6; ++i) {
        const auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(i));
        const Farbwert text = ausQColor(feld->palette().color(QPalette::Text));
        const QString erwartet = erwarteteAnzeige(feld, grund);
        const QString gezeigt =
            control<QLabel>(m_form.get(), QStringLiteral("Kontrast%1").arg(i))->text();
        if (gezeigt != erwartet)
            return QStringLiteral("Kontrast%1 shows %2 for %3 on %4, expected %5")
                .arg(i)
                .arg(gezeigt, farbText(text), farbText(grund), erwartet);
    }

    QStringList gewaehlt;
    for (const QString &name : elementToggles()) {
        if (control<QAbstractButton>(m_form.get(), name)->isChecked())
            gewaehlt << name;
    }
    if (gewaehlt.size() > 1)
        return QStringLiteral("several elements selected: %1").arg(gewaehlt.join(u' '));
    if (gewaehlt.isEmpty())
        return {};

    // The selected element shows the mixing colour, or a colour the font
    // dialog gave it, and what it stores makes the mixing colour again.
    Farbwert gezeigt;
    QObject *basisTraeger = nullptr;
    QObject *anpassungsTraeger = nullptr;
    if (gewaehlt.first() == QLatin1String("Hintergrund")) {
        gezeigt = control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour();
        basisTraeger = control<QObject>(m_form.get(), QStringLiteral("Hintergrundflaeche"));
        anpassungsTraeger = control<QObject>(m_form.get(), QStringLiteral("RGBAHintergrund"));
    } else {
        const QChar zeile = gewaehlt.first().back();
        auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue") + zeile);
        gezeigt = ausQColor(feld->palette().color(QPalette::Text));
        basisTraeger = feld;
        anpassungsTraeger = control<QObject>(m_form.get(), QStringLiteral("RGBA") + zeile);
    }
    const bool ausDemDialog =
        gewaehlt.first() != QLatin1String("Hintergrund") &&
        m_dialogfarben[std::size_t(gewaehlt.first().back().digitValue())].count(gezeigt.wert()) > 0;
    if (gezeigt != m_form->Mischfarbe() && !ausDemDialog)
        return QStringLiteral("%1 shows %2, the mixing colour is %3")
            .arg(gewaehlt.first(), farbText(gezeigt), farbText(m_form->Mischfarbe()));
    const Farbwert gespeichert(static_cast<std::uint32_t>(Tag(basisTraeger)));
    const Farbwert nachgemacht = FarbeAnpassen(Tag(anpassungsTraeger), gespeichert.rot(),
                                               gespeichert.gruen(), gespeichert.blau());
    if (nachgemacht != m_form->Mischfarbe())
        return QStringLiteral(
                   "%1 stores %2 adjusted by %3, which is %4, but the mixing colour is %5")
            .arg(gewaehlt.first(), farbText(gespeichert))
            .arg(Tag(anpassungsTraeger))
            .arg(farbText(nachgemacht), farbText(m_form->Mischfarbe()));
    return {};
}

// While the page "Harmonien" shows, its rows are the base colour's harmonies,
// and its sliders stand at the base colour's OKLCH or where the user put them
// to make it.
QString TestZufallsbenutzung::pruefeHarmonien() const
{
    if (!control(m_form.get(), QStringLiteral("TabSheet6"))->isVisible())
        return {};
    const Farbwert basis = m_form->Grundfarbe();
    for (const Harmonie &h : harmonien()) {
        const QLatin1String name(h.name);
        const auto felder = control(m_form.get(), name)
                                ->findChildren<Shape *>(QString(), Qt::FindDirectChildrenOnly);
        const std::vector<Farbwert> farben = harmonieFarben(basis, h.drehungen);
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (felder[i]->fillColour() != farben[std::size_t(i)])
                return QStringLiteral("%1 %2 shows %3, the harmony of %4 is %5")
                    .arg(name)
                    .arg(i + 1)
                    .arg(farbText(felder[i]->fillColour()), farbText(basis),
                         farbText(farben[std::size_t(i)]));
        }
    }
    const int l = control<QSlider>(m_form.get(), QStringLiteral("Regler_L"))->value();
    const int c = control<QSlider>(m_form.get(), QStringLiteral("Regler_C"))->value();
    const int h = control<QSlider>(m_form.get(), QStringLiteral("Regler_H"))->value();
    const OkLch soll = oklchAusFarbe(basis);
    const bool zeigtBasis = l == qRound(soll.L * 1000) && c == qMin(qRound(soll.C * 1000), 370) &&
                            (soll.C < OkUnbuntGrenze || h == qRound(soll.H * 10) % 3600);
    const bool eigeneStellung =
        srgbAbbilden(OkLch{l / 1000.0, c / 1000.0, h / 10.0}).farbe == basis;
    if (!zeigtBasis && !eigeneStellung)
        return QStringLiteral("the OKLCH sliders stand at %1, %2, %3 for %4, which is %5")
            .arg(l)
            .arg(c)
            .arg(h)
            .arg(farbText(basis), QString::fromStdString(oklchText(basis)));
    return {};
}

void TestZufallsbenutzung::zufaelligeBenutzungHaeltAlleZusagen()
{
    // A fixed seed keeps the default run repeatable; CHROMELA_SEED=random
    // draws a new one.
    const QByteArray saatText = qgetenv("CHROMELA_SEED");
    const quint32 saat = saatText.isEmpty()     ? 20261215u
                         : saatText == "random" ? QRandomGenerator::global()->generate()
                                                : saatText.toUInt();
    const int aktionen = geplanteAktionen();
    m_zufall.seed(saat);
    qInfo("seed %u, %d actions (repeat with CHROMELA_SEED=%u)", saat, aktionen, saat);

    QVERIFY(m_form.zeigen());
    // Tool tips, such as the note after a copy, come and go by themselves.
    const auto widgetAnzahl = [this] {
        const QList<QWidget *> alle = m_form->findChildren<QWidget *>();
        // The window's own: notes, menus and windows of their own such as
        // "Farbsehen" are made as they are first needed.
        return std::count_if(alle.begin(), alle.end(),
                             [this](const QWidget *w) { return w->window() == m_form.get(); });
    };
    // The font dialog builds its font lists on first use, once.
    control<FontColourDialog>(m_form.get(), QStringLiteral("FontDialog1"))->currentFont();
    const auto widgetsAmAnfang = widgetAnzahl();
    // Every step is kept, so that undoing them all must give back this page.
    m_form->verlaufNeuBeginnen(0);
    const TForm1::Seitenzustand anfang = m_form->seitenzustand();

    // Should a dialog open after all, it is cancelled instead of waiting.
    QTimer dialogSchliesser;
    connect(&dialogSchliesser, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    dialogSchliesser.start(50);

    // How often each action comes, relative to the others. The page's scheme
    // as a whole is changed less often than a control: each such action
    // checks much, and the picture's search runs on a thread of its own.
    struct Handlung
    {
        int gewicht;
        std::function<void()> tun;
    };
    const Handlung handlungen[] = {
        {8, [this] { klickeIrgendwo(); }},
        {4, [this] { zieheRegler(); }},
        {8, [this] { drueckeTaste(); }},
        {4, [this] { tippeText(); }},
        {4, [this] { waehleSeite(); }},
        {4, [this] { aendereVariationenzahl(); }},
        {4, [this] { waehleElement(); }},
        {4, [this] { rechtsklickHelligkeit(); }},
        {4, [this] { rueckgaengigOderWiederholen(); }},
        {4, [this] { schriftfarbeWaehlen(); }},
        {4, [this] { lesbarMachen(); }},
        {1, [this] { vorschlagNehmen(); }},
        {2, [this] { schemaWechseln(); }},
        {1, [this] { dunkelImMenue(); }},
        {2, [this] { schemaKopieren(); }},
        {2, [this] { schemaEinfuegen(); }},
        {1, [this] { bildEinfuegen(); }},
    };
    int gewichte = 0;
    for (const Handlung &h : handlungen)
        gewichte += h.gewicht;
    for (int i = 0; i < aktionen; ++i) {
        int los = zahl(gewichte);
        const Handlung *h = handlungen;
        while (los >= h->gewicht)
            los -= (h++)->gewicht;
        h->tun();
        if (i % 50 == 0)
            QCoreApplication::processEvents();
        const QString fehler = pruefeZusagen();
        if (!fehler.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(saat)
                                 .arg(i)
                                 .arg(m_letzteAktion, fehler)));
    }
    // Undoing every step gives back the page as it was at start, and redoing
    // them all the page at the end.
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    // A window of its own, such as "Farbsehen", may have taken the keys.
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    const auto *rueckgaengig = control<QAction>(m_form.get(), QStringLiteral("Rueckgaengig"));
    const auto *wiederholen = control<QAction>(m_form.get(), QStringLiteral("Wiederholen"));
    // The last undo may have left steps to redo; the end is after them.
    for (int schritt = 0; wiederholen->isEnabled() && schritt < 4 * aktionen; ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const TForm1::Seitenzustand ende = m_form->seitenzustand();
    // Never more steps than changes, and an action makes few of them.
    for (int schritt = 0; schritt == 0 || (rueckgaengig->isEnabled() && schritt < 4 * aktionen);
         ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(m_form->seitenzustand() == anfang,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), anfang)));
    for (int schritt = 0; wiederholen->isEnabled() && schritt < 4 * aktionen; ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(m_form->seitenzustand() == ende,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), ende)));

    // Swatches come and go with the count; everything else stays.
    const int n = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"))->value();
    QCOMPARE(widgetAnzahl() - 2 * (2 * n + 1), widgetsAmAnfang - 2 * 3);
    m_form.schliessen();
}

QTEST_MAIN(TestZufallsbenutzung)
#include "tst_zufallsbenutzung.moc"
