/*
 * Runs the main window through Qt Test the way a user would: it resizes it, clicks, types and
 * drags, then reads sizes, texts, clipboard and pixels back. init() shows the window before each
 * test function and each data row, and cleanup() closes it afterwards, so a test may count on a
 * shown window. Controls are found by object name through widget() or control(); a control on a
 * tab page needs its page shown first, since hidden controls are skipped. The list behind
 * tastenkuerzel() is the common measure for the window's bindings, the help table, the README and
 * the manual page.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "notice.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tastenkuerzel.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>

// The window as a new user meets it: its size on any screen, texts that fit,
// preview fields that show their start, and a note after each copy. CTest runs
// it again at scale 2 on a 1280 x 1024 screen.
class TestFenster : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the application-wide setup is in place before a
    // window is shown.
    void initTestCase() { anwendungEinrichten(); }
    // When this check fails, Qt Test skips the test function, so the tests use m_form without
    // checking it again.
    void init() { QVERIFY(m_form.zeigen()); }
    void cleanup() { m_form.schliessen(); }

    void ersteGroessePasstAufDenBildschirm();
    void mindestgroesseOhneUeberlappung();
    void texteSindGanzZuSehen_data();
    void texteSindGanzZuSehen();
    void vorschaufelderZeigenIhrenAnfang_data();
    void vorschaufelderZeigenIhrenAnfang();
    void kopierenMeldetWasKopiertWurde_data();
    void kopierenMeldetWasKopiertWurde();
    void hinweisVergehtVonSelbst();
    void reiterpfeileHabenDeutscheNamen();
    void farbsehenZeichnetInGeraetepunkten();
    void tastenkuerzelZeigtJedeTaste();
    void tastenkuerzelListeStimmt();
    void handbuchListetDieTastenkuerzel();
    void fokusSichtbarAufReglernUndReitern_data();
    void fokusSichtbarAufReglernUndReitern();

private:
    QWidget *widget(const QString &name) const { return control(m_form.get(), name); }

    Fenster m_form;
};

void TestFenster::ersteGroessePasstAufDenBildschirm()
{
    // availableGeometry() leaves out panels and task bars. The minimum size is applied last and
    // therefore wins over the screen: a design of 1400 x 900, with 1280 x 1000 of room and a
    // minimum of 900 x 950, gives 1280 x 950.
    const QSize platz = m_form->screen()->availableGeometry().size();
    const QSize entworfen = Entwurf::Fenster;
    const QSize erwartet = entworfen.boundedTo(platz).expandedTo(m_form->minimumSize());
    QCOMPARE(m_form->size(), erwartet);
}

namespace {
// The named controls below `spalte`, each of which must lie inside it.
QString ragtHeraus(QWidget *spalte)
{
    // rect() starts at 0,0 in the column's own coordinates. mapTo() below brings a control nested
    // at any depth into the same coordinates, so the two rectangles can be compared.
    const QRect innen = spalte->rect();
    for (QWidget *w : spalte->findChildren<QWidget *>()) {
        // Controls on a tab page that is not current are not visible and drop out here, which is
        // why the caller goes through the pages one by one.
        if (w->objectName().isEmpty() || !w->isVisible())
            continue;
        const QRect ort(w->mapTo(spalte, QPoint(0, 0)), w->size());
        if (!innen.contains(ort))
            return QStringLiteral("%1 at %2,%3 %4x%5 leaves %6 (%7x%8)")
                .arg(w->objectName())
                .arg(ort.x())
                .arg(ort.y())
                .arg(ort.width())
                .arg(ort.height())
                .arg(spalte->objectName())
                .arg(innen.width())
                .arg(innen.height());
    }
    // Empty means that no control sticks out; otherwise the first one found has already been
    // returned, with its measures.
    return {};
}
} // namespace

void TestFenster::mindestgroesseOhneUeberlappung()
{
    // Asks for far less than the window allows, so that Qt holds it at its minimum size. The
    // pending layout requests are delivered at once, since the geometries read below would
    // otherwise be those from before the resize.
    m_form->resize(100, 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Shows that the minimum really stopped the resize in both directions; without it, a minimum
    // of exactly 100 x 100 would pass too.
    QVERIFY(m_form->width() > 100 && m_form->height() > 100);
    QCOMPARE(m_form->size(), m_form->minimumSize());

    const QStringList spalten{QStringLiteral("Vorschau"), QStringLiteral("Panel3"),
                              QStringLiteral("Panel1")};
    // Takes each pair of columns once: 0-1, 0-2, 1-2. geometry() is relative to the parent, so the
    // comparison holds for columns that share one.
    for (int a = 0; a < spalten.size(); ++a) {
        for (int b = a + 1; b < spalten.size(); ++b)
            QVERIFY2(!widget(spalten[a])->geometry().intersects(widget(spalten[b])->geometry()),
                     qPrintable(spalten[a] + QStringLiteral(" overlaps ") + spalten[b]));
    }
    for (int seite = 1; seite <= 6; ++seite) {
        m_form.zeigeSeite(QStringLiteral("TabSheet%1").arg(seite));
        for (const QString &spalte : spalten) {
            const QString fehler = ragtHeraus(widget(spalte));
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
    }
    // The 24 colour fields are measured with their page in front, still at the window's minimum
    // size, where they are at their smallest.
    m_form.zeigeSeite(QStringLiteral("TabSheet2"));
    for (int i = 1; i <= 24; ++i) {
        QWidget *feld = widget(QStringLiteral("Shape%1").arg(i));
        QVERIFY2(feld->width() >= 8 && feld->height() >= 8,
                 qPrintable(feld->objectName() + QStringLiteral(" is too small to click")));
    }
}

void TestFenster::texteSindGanzZuSehen_data()
{
    QTest::addColumn<QString>("seite");
    // The order must follow the page numbers, as the index alone picks the page: "Modell" at index
    // 4 stands for TabSheet5. The names serve only to label the rows.
    const char *const namen[] = {"Farbregler",  "Farben", "Eingabe",
                                 "Variationen", "Modell", "Harmonien"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(namen[i]) << QStringLiteral("TabSheet%1").arg(i + 1);
}

namespace {
// How much of its text a control leaves out, in pixels; 0 when all of it shows.
int fehlendeBreite(QWidget *w)
{
    const QFontMetrics masse = w->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A wrapping label may spread its text over several lines, so the width of the text in one
        // line says nothing about it.
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        // Goes below 0 when there is room to spare; the caller counts values above 0 only.
        return masse.horizontalAdvance(label->text()) - label->contentsRect().width();
    }
    auto *knopf = qobject_cast<QAbstractButton *>(w);
    if (!knopf || knopf->text().trimmed().isEmpty())
        return 0;
    // The ampersand marks the access key and is not drawn as a character, so measuring it would
    // make the text seem too wide.
    const QString text = knopf->text().remove(u'&');
    // The style itself says what room is left for the text once the frame or the check box's
    // indicator is taken off. Buttons other than check boxes are measured as push buttons. A text
    // of 90 pixels in a contents rectangle of 84 gives 6, reported as "6 px short".
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = text;
    const bool kasten = qobject_cast<QCheckBox *>(knopf) != nullptr;
    const QRect inhalt = knopf->style()->subElementRect(
        kasten ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, knopf);
    return masse.horizontalAdvance(text) - inhalt.width();
}
} // namespace

void TestFenster::texteSindGanzZuSehen()
{
    QFETCH(QString, seite);
    m_form.zeigeSeite(seite);
    // Collected rather than checked one by one, so that a single failure names all the controls
    // cut off on this page.
    QStringList abgeschnitten;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const int fehlt = fehlendeBreite(w);
        if (fehlt > 0)
            abgeschnitten << QStringLiteral("%1 (%2 px short)").arg(w->objectName()).arg(fehlt);
    }
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QStringLiteral(", "))));
}

void TestFenster::vorschaufelderZeigenIhrenAnfang_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("groesseName");
    QTest::newRow("heading") << "Menue1"
                             << "Groesse1";
    QTest::newRow("menu item 1") << "Menue2"
                                 << "Groesse2";
}

void TestFenster::vorschaufelderZeigenIhrenAnfang()
{
    QFETCH(QString, feldName);
    QFETCH(QString, groesseName);
    auto *feld = control<QLineEdit>(m_form.get(), feldName);
    // A QLineEdit scrolls to keep its cursor in view, so a cursor at 0 stands for a text that
    // shows from its start.
    QCOMPARE(feld->cursorPosition(), 0);

    control<QSpinBox>(m_form.get(), groesseName)->setValue(40);
    QCOMPARE(feld->cursorPosition(), 0);

    // Typed at the end, then left: the start shows again.
    feld->setFocus();
    // Moves the cursor without selecting, so the typed letters are appended instead of replacing
    // the text. The check after typing shows that the cursor really left the start; the 0 further
    // down must then come from the loss of focus.
    feld->end(false);
    QTest::keyClicks(feld, "xyz");
    QCOMPARE(feld->cursorPosition(), int(feld->text().size()));
    widget(QStringLiteral("Zufallsfarbe"))->setFocus();
    QCOMPARE(feld->cursorPosition(), 0);

    // A narrower preview, dragged by its splitter.
    QWidget *splitter = widget(QStringLiteral("Splitter1"));
    // The points are in the splitter's own coordinates: from x = 2 to x = -150 is a drag of 152
    // pixels to the left.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(splitter, QPoint(-150, 100));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-150, 100));
    // Proves that the drag took effect; had the field kept its width, the cursor check after it
    // would say nothing about a narrower preview.
    QVERIFY(feld->width() < 100);
    QCOMPARE(feld->cursorPosition(), 0);
}

void TestFenster::kopierenMeldetWasKopiertWurde_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::newRow("the background's copy button") << "KopierenHintergrund";
    QTest::newRow("a text row's copy button") << "Kopieren3";
    QTest::newRow("the mixing colour") << "Shape_Mischfarbe";
}

void TestFenster::kopierenMeldetWasKopiertWurde()
{
    QFETCH(QString, knopf);
    auto *notiz = control<QLabel>(m_form.get(), QStringLiteral("Hinweis"));
    // Note and clipboard are emptied first, so that nothing left from an earlier copy can satisfy
    // the checks after the click.
    notiz->hide();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(widget(knopf), Qt::LeftButton);
    const QString kopiert = QGuiApplication::clipboard()->text();
    // Six upper-case hex digits without a leading "#"; the note must repeat exactly this text.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(kopiert).hasMatch());
    QVERIFY(notiz->isVisible());
    QCOMPARE(notiz->text(), QStringLiteral("Kopiert: ") + kopiert);
    // Under the control it names, where a key press may have copied, and on
    // the screen, though the window may reach beyond it.
    const QPoint unter = widget(knopf)->mapToGlobal(QPoint(0, widget(knopf)->height()));
    // The note's position is compared with global coordinates, so the test counts on it being a
    // window of its own. It starts at the control's left edge unless it would run off the right:
    // on a screen from 0 to 1279, a note 120 wide starts at 1159 at most, so a control at 300 has
    // it at 300 and one at 1200 at 1159.
    const QRect bildschirm = widget(knopf)->screen()->availableGeometry();
    QCOMPARE(notiz->y(), unter.y());
    QCOMPARE(notiz->x(), std::min(unter.x(), bildschirm.right() - notiz->width()));
    QVERIFY(notiz->x() >= bildschirm.left());
}

// The note passes by itself, within the time a tool tip would; here after a
// short time, so that the test need not wait out the real one.
void TestFenster::hinweisVergehtVonSelbst()
{
    auto *notiz = control<Notice>(m_form.get(), QStringLiteral("Hinweis"));
    // The real duration is checked here, before the short one replaces it.
    QVERIFY(notiz->duration() > 0 && notiz->duration() <= 10000);
    notiz->setDuration(50);
    QTest::mouseClick(widget(QStringLiteral("Kopieren3")), Qt::LeftButton);
    QVERIFY(notiz->isVisible());
    // Keeps the event loop running and looks again until the note is gone; a plain QVERIFY would
    // look once, before the note's time could run out.
    QTRY_VERIFY(!notiz->isVisible());
}

void TestFenster::reiterpfeileHabenDeutscheNamen()
{
    // The scroll arrows are tool buttons that the tab bar makes for itself. findChildren() finds
    // them even while they are hidden, and sorting makes the comparison independent of the order
    // it returns them in.
    QTabBar *leiste = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"))->tabBar();
    QStringList namen;
    for (QToolButton *pfeil : leiste->findChildren<QToolButton *>())
        namen << pfeil->accessibleName();
    namen.sort();
    // Qt's own German words, whatever the user's language is.
    QCOMPARE(namen, QStringList({QStringLiteral("Nach links scrollen"),
                                 QStringLiteral("Nach rechts scrollen")}));
}

// "Farbsehen" draws its pictures in device pixels. Made at scale 1 and enlarged,
// a picture would show at scale 2 every pixel as a block of 2 x 2, text edges
// included.
void TestFenster::farbsehenZeichnetInGeraetepunkten()
{
    const int faktor = qRound(m_form->devicePixelRatioF());
    if (faktor < 2)
        QSKIP("at scale 1 every picture is sharp; tst_fenster_faktor2 checks scale 2");
    QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier);
    QWidget *farbsehen = widget(QStringLiteral("Farbsehen"));
    QVERIFY(QTest::qWaitForWindowExposed(farbsehen));
    // The grabbed picture has device pixels, so one logical pixel is a block of faktor x faktor in
    // it.
    const QImage bild = control(farbsehen, QStringLiteral("Sehen_Normal"))->grab().toImage();
    // Counts the blocks that hold more than one colour. A block that would reach over the edge is
    // left out: at factor 2 and a width of 101, x ends at 98.
    int feiner = 0;
    for (int y = 0; y + faktor <= bild.height(); y += faktor) {
        for (int x = 0; x + faktor <= bild.width(); x += faktor) {
            const QRgb ecke = bild.pixel(x, y);
            bool gleich = true;
            for (int dy = 0; dy < faktor && gleich; ++dy) {
                for (int dx = 0; dx < faktor && gleich; ++dx)
                    gleich = bild.pixel(x + dx, y + dy) == ecke;
            }
            feiner += gleich ? 0 : 1;
        }
    }
    QVERIFY2(feiner > 0, "the picture is made of blocks of one colour each");
}

// F1 opens the list of keys, made only then; each line shows whole; Escape
// closes it, and F1 brings the same window back.
void TestFenster::tastenkuerzelZeigtJedeTaste()
{
    // Nothing of that name may exist before F1, or the window would have been made ahead of its
    // first use.
    QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("Tastenkuerzel")) == nullptr);
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QWidget *fenster = widget(QStringLiteral("Tastenkuerzel"));
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Tastenkürzel"));
    QVERIFY(fenster->isWindow());

    auto *tabelle = control<QTableWidget>(fenster, QStringLiteral("Tastenkuerzelliste"));
    const QList<Tastenkuerzel> &liste = tastenkuerzel();
    // Besides comparing the counts, this keeps the index into `liste` below within its range.
    QCOMPARE(tabelle->rowCount(), int(liste.size()));
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        QCOMPARE(tabelle->item(zeile, 0)->text(), tastenText(liste[zeile].tasten, true));
        QCOMPARE(tabelle->item(zeile, 1)->text(), liste[zeile].wirkung);
        for (int spalte = 0; spalte < 2; ++spalte) {
            // The rectangle is in viewport coordinates. The cell must be wide enough for its text
            // and also lie wholly inside the viewport, so that nobody has to scroll to read it.
            const QRect zelle = tabelle->visualItemRect(tabelle->item(zeile, spalte));
            const int breite =
                tabelle->fontMetrics().horizontalAdvance(tabelle->item(zeile, spalte)->text());
            QVERIFY2(zelle.width() >= breite && tabelle->viewport()->rect().contains(zelle),
                     qPrintable(tabelle->item(zeile, spalte)->text()));
        }
    }
    // German key names throughout.
    QVERIFY(tabelle->item(1, 0)->text() == QStringLiteral("Strg+Umschalt+Z, Strg+Y"));

    // The key goes to the control that has the focus, as a real key press would, or to the window
    // itself when none has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster,
                    Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    // A window's shortcuts answer only while it is active, so the main window must be in front
    // again before F1 is sent.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    // Compares pointers: the second F1 must show the window that Escape closed, not build another
    // one.
    QCOMPARE(widget(QStringLiteral("Tastenkuerzel")), fenster);
    QTRY_VERIFY(fenster->isVisible());
}

namespace {
// The keys a table row of the README's section "Tastenkürzel" names, as the
// README writes them.
QStringList readmeTasten()
{
    QFile readme(QStringLiteral(CHROMELA_QUELLEN "/README.md"));
    // An unreadable file yields a list with this one text, so the comparison in
    // tastenkuerzelListeStimmt() fails and shows the reason.
    if (!readme.open(QIODevice::ReadOnly))
        return {QStringLiteral("README.md not readable")};
    const QString text = QString::fromUtf8(readme.readAll());
    // The line breaks on both sides match the heading itself and not a mention of the word. The
    // search for the next heading starts one character later, since it would otherwise find this
    // one again.
    const qsizetype anfang = text.indexOf(QStringLiteral("\n## Tastenkürzel\n"));
    const QString abschnitt =
        text.mid(anfang, text.indexOf(QStringLiteral("\n## "), anfang + 1) - anfang);
    QStringList tasten;
    // Matches table rows of two cells and captures the first: "| F1 | Help |" gives "F1". A
    // separator written "|---|---|" lacks the spaces and does not match; the header row does, and
    // is dropped below by its word "Keys".
    const QRegularExpression zeile(QStringLiteral("^\\| ([^|]+) \\| [^|]+ \\|$"),
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &m : zeile.globalMatch(abschnitt)) {
        if (m.captured(1) != QLatin1String("Keys"))
            tasten << m.captured(1);
    }
    return tasten;
}
} // namespace

// One list of keys: what the window binds, what "Tastenkürzel" lists and what
// the README's table names are the same.
void TestFenster::tastenkuerzelListeStimmt()
{
    QStringList gebunden;
    for (QAction *aktion : m_form->findChildren<QAction *>()) {
        // Counts the actions that belong to the window or were added to it; those that controls
        // inside it make for themselves stay out.
        if (aktion->parent() == m_form.get() || m_form->actions().contains(aktion)) {
            // An action may have several key sequences, and each becomes an entry of its own. The
            // portable text does not depend on language or platform, so the entries compare as
            // plain strings.
            for (const QKeySequence &taste : aktion->shortcuts())
                gebunden << taste.toString(QKeySequence::PortableText);
        }
    }
    for (QShortcut *kuerzel : m_form->findChildren<QShortcut *>()) {
        for (const QKeySequence &taste : kuerzel->keys())
            gebunden << taste.toString(QKeySequence::PortableText);
    }
    QStringList gelistet;
    QStringList zeilen;
    for (const Tastenkuerzel &k : tastenkuerzel()) {
        for (const QKeySequence &taste : k.tasten)
            gelistet << taste.toString(QKeySequence::PortableText);
        zeilen << tastenText(k.tasten, false);
    }
    // The window returns its bindings in no agreed order, so both sides are sorted. Duplicates are
    // kept, so a key bound twice but listed once fails. The README's rows are compared unsorted:
    // their order must match as well.
    gebunden.sort();
    gelistet.sort();
    QCOMPARE(gebunden, gelistet);
    QCOMPARE(readmeTasten(), zeilen);
}

// The manual page the build wrote, as `man` shows it: its section
// "TASTENKÜRZEL" says for each line of the table its keys and what they do,
// in the table's order, and nothing else.
void TestFenster::handbuchListetDieTastenkuerzel()
{
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("man is not installed (man-db)");
    QProcess leser;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // One line per paragraph, neither hyphenated nor justified.
    umgebung.insert(QStringLiteral("MANWIDTH"), QStringLiteral("2000"));
    // A fixed locale keeps the output in UTF-8, so that the umlauts in the headings can be found,
    // and a plain `cat` as pager never waits for a key.
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    leser.setProcessEnvironment(umgebung);
    // The option -l reads the given file instead of searching the installed manual pages.
    leser.start(man,
                {QStringLiteral("--nh"), QStringLiteral("--nj"), QStringLiteral("-E"),
                 QStringLiteral("UTF-8"), QStringLiteral("-l"), QStringLiteral(CHROMELA_HANDBUCH)});
    QVERIFY(leser.waitForFinished());
    QCOMPARE(leser.exitCode(), 0);
    // A warning about the page's markup fails the test too, even with an exit code of 0.
    QCOMPARE(QString::fromUtf8(leser.readAllStandardError()), QString());
    const QString seite = QString::fromUtf8(leser.readAllStandardOutput());
    const qsizetype anfang = seite.indexOf(QStringLiteral("\nTASTENKÜRZEL\n"));
    QVERIFY2(anfang >= 0, qPrintable(seite));
    const qsizetype ende = seite.indexOf(QStringLiteral("\nUMGEBUNG\n"), anfang);
    // The excerpt begins with a line break, so field 0 is empty, field 1 is the heading and the
    // body starts at field 2. simplified() turns every run of spaces and line breaks into one
    // space, which is why the expected entries are joined by single spaces.
    const QString abschnitt =
        seite.mid(anfang, ende - anfang).section(QLatin1Char('\n'), 2).simplified();

    QStringList erwartet;
    for (const Tastenkuerzel &k : tastenkuerzel())
        erwartet << tastenText(k.tasten, true) + u' ' + k.handbuch;
    QCOMPARE(abschnitt, erwartet.join(u' '));
}

void TestFenster::fokusSichtbarAufReglernUndReitern_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("red slider") << "Regler_Rot";
    QTest::newRow("blue slider") << "Regler_Blau";
    QTest::newRow("brightness slider") << "Regler_Abdunkeln_Aufhellen";
    QTest::newRow("page tabs") << "PageControl1";
}

// Fusion shows a focused slider or tab faintly; the focus mark shows, whole,
// at any scale.
void TestFenster::fokusSichtbarAufReglernUndReitern()
{
    // This string hides the function control() within the test, so controls are fetched through
    // widget() here.
    QFETCH(QString, control);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QWidget *ziel = widget(control);
    QRect bereich = ziel->rect();
    // In a tab widget the tab bar takes the focus, and the mark is looked for on the current tab
    // alone.
    if (auto *reiter = qobject_cast<QTabWidget *>(ziel)) {
        ziel = reiter->tabBar();
        bereich = reiter->tabBar()->tabRect(reiter->currentIndex());
    }
    const qreal faktor = ziel->devicePixelRatioF();
    // The grabbed picture is cut in device pixels: at scale 2, a tab at 10,0 of 80 x 24 becomes
    // 20,0 of 160 x 48.
    const QRect geraet(bereich.topLeft() * faktor, bereich.size() * faktor);
    // The focus goes elsewhere first for a picture without the mark; if zeigtFokusmarke() found
    // one there, finding it later would prove nothing.
    widget(QStringLiteral("Kopieren1"))->setFocus(Qt::TabFocusReason);
    const QImage ohne = ziel->grab().toImage().copy(geraet);
    QVERIFY(!zeigtFokusmarke(ziel, ohne));
    QVERIFY(mitTabulatorFokussieren(ziel));
    const QImage mit = ziel->grab().toImage().copy(geraet);
    QVERIFY2(zeigtFokusmarke(ziel, mit), qPrintable(control));
}

// Makes the application object and runs the private slots. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
