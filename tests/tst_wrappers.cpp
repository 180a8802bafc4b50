/*
 * Drives custom widgets, a layout, two dialogs and a name registry as a user or program would, and
 * checks what they report, paint and keep. Test functions with several cases take their rows from
 * the slot of the same name ending in _data. Input goes in as simulated mouse, key and pointer
 * events or as setter calls; results come back through signal spies, handler callbacks,
 * accessibility interfaces, grabbed images and geometry. The tests share no members, so each one
 * builds its own objects, and where focus, exposure or layout matters it waits for the window
 * before reading anything.
 */
#include "anchorlayout.h"
#include "colorbutton.h"
#include "columnsplitter.h"
#include "componentregistry.h"
#include "containedpage.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "freetextedit.h"
#include "gradientstrip.h"
#include "limitingspinbox.h"
#include "linkedoutline.h"
#include "notice.h"
#include "qtfarbe.h"
#include "shape.h"
#include "silentrangeslider.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextCursor>

// Qt Test finds the tests through the meta-object: a private slot runs as a test without being
// called anywhere, and a slot named like it plus _data is run first to supply its rows. A new test
// therefore has to be declared under private slots, and renaming a test means renaming its _data
// partner too.
class TestWrappers : public QObject
{
    Q_OBJECT

private slots:
    void shapeFillRunsHandlerOnlyOnRealChange();
    void shapeFillHandlerIsReplaceable();
    void shapePaintsFillAndOptionalOutline();
    void shapeReportsEveryMouseButton_data();
    void shapeReportsEveryMouseButton();
    void shapeClickNeedsLeftPressAndReleaseInside();
    void shapeActivatesOnSpaceAndReturn_data();
    void shapeActivatesOnSpaceAndReturn();
    void shapeShowsFocusOnAnyFill_data();
    void shapeShowsFocusOnAnyFill();
    void shapeNameFollowsItsFill();
    void shapeStateIsReadAsProperties();

    void colourButtonSignalCarriesTheConfirmedColour_data();
    void colourButtonSignalCarriesTheConfirmedColour();

    void gradientStripHatchesInexactColoursOnPaint();

    void linkedOutlineMarksTheFieldOnly_data();
    void linkedOutlineMarksTheFieldOnly();

    void sliderRangeChangeClampsSilently();
    void sliderRightClickRequestsContextMenuOnly();

    void registryMatchesAsciiLettersInAnyCase_data();
    void registryMatchesAsciiLettersInAnyCase();
    void registryReturnsFirstInCreationOrder();
    void registrySkipsDestroyedComponents();

    void containedPageKeepsLayoutWorkToItself();

    void anchorLayoutMinimumFollowsAnchoredChildren_data();
    void anchorLayoutMinimumFollowsAnchoredChildren();

    void noticeIsANotificationUnderItsControl();

    void splitterResizesOnlyItsLeftColumn();
    void splitterKeepsMinimumWidths();

    void spinBoxLimitsTypedValues_data();
    void spinBoxLimitsTypedValues();
    void spinBoxKeepsValueForNoNumber();
    void spinBoxEmitsOncePerChange();

    void fontColourDialogKeys_data();
    void fontColourDialogKeys();
    void fontColourDialogBuiltOnFirstUse_data();
    void fontColourDialogBuiltOnFirstUse();

    void freeTextDrawsLikeAPlainTextEdit_data();
    void freeTextDrawsLikeAPlainTextEdit();
};

// The list records both how often the handler ran and with which sender. White is already the fill
// and adds nothing, the first red adds &shape, the second red adds nothing, so exactly one entry
// remains.
void TestWrappers::shapeFillRunsHandlerOnlyOnRealChange()
{
    Shape shape;
    QList<QObject *> senders;
    shape.setFillChangeHandler([&](QObject *sender) { senders << sender; });
    shape.setFillColour(Farben::Weiss); // the initial fill
    QVERIFY(senders.isEmpty());
    shape.setFillColour(Farben::Rot);
    shape.setFillColour(Farben::Rot);
    QCOMPARE(senders, QList<QObject *>{&shape});
    QCOMPARE(shape.fillColour(), Farben::Rot);
}

// A caller can extend the handler in place by keeping the old one and calling it from the new one.
// Setting a handler replaces the previous one, so alt reaches 1 only through the call to gemerkt.
void TestWrappers::shapeFillHandlerIsReplaceable()
{
    Shape shape;
    int alt = 0;
    int neu = 0;
    shape.setFillChangeHandler([&](QObject *) { ++alt; });
    // Has to be fetched before the second setFillChangeHandler. Fetched afterwards it would be the
    // new handler, which would then call itself.
    const Shape::ChangeHandler gemerkt = shape.fillChangeHandler();
    shape.setFillChangeHandler([&](QObject *sender) {
        ++neu;
        gemerkt(sender);
    });
    shape.setFillColour(Farben::Blau);
    QCOMPARE(neu, 1);
    QCOMPARE(alt, 1);
}

// Reads single pixels of the grabbed image: at 20 x 10 the opposite corners are (0, 0) and (19,
// 9), and (1, 1) is the first pixel inside an outline one pixel wide. Image and widget coordinates
// agree only at a device pixel ratio of 1.
void TestWrappers::shapePaintsFillAndOptionalOutline()
{
    Shape shape;
    shape.resize(20, 10);
    const Farbwert fill = Farbwert::ausKanaelen(10, 200, 30);
    shape.setFillColour(fill);
    QImage bild = shape.grab().toImage();
    QCOMPARE(ausQColor(bild.pixelColor(0, 0)), Farben::Schwarz);
    QCOMPARE(ausQColor(bild.pixelColor(19, 9)), Farben::Schwarz);
    QCOMPARE(ausQColor(bild.pixelColor(1, 1)), fill);

    // Without the outline the fill has to reach the very edge, so the same two corners that were
    // black now show the fill.
    shape.setOutlineVisible(false);
    bild = shape.grab().toImage();
    QCOMPARE(ausQColor(bild.pixelColor(0, 0)), fill);
    QCOMPARE(ausQColor(bild.pixelColor(19, 9)), fill);
}

void TestWrappers::shapeReportsEveryMouseButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// Any button is reported on the press, before a release. In the signal, argument 0 is the button
// and argument 2 the position in the shape's own coordinates; argument 1 is not checked here.
void TestWrappers::shapeReportsEveryMouseButton()
{
    QFETCH(Qt::MouseButton, button);
    Shape shape;
    shape.resize(30, 30);
    QSignalSpy pressed(&shape, &Shape::mousePressed);
    QTest::mousePress(&shape, button, Qt::ShiftModifier, QPoint(5, 7));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(pressed.at(0).at(2).toPoint(), QPoint(5, 7));
    // Released, or later tests' pointer moves would be drags.
    QTest::mouseRelease(&shape, button, Qt::ShiftModifier, QPoint(5, 7));
}

// The spy is never cleared, so the count of 1 from the first left click has to stand through the
// two cases that are no click: a right click, and a left press released at x = 50 on a shape 30
// wide.
void TestWrappers::shapeClickNeedsLeftPressAndReleaseInside()
{
    Shape shape;
    shape.resize(30, 30);
    QSignalSpy clicked(&shape, &Shape::clicked);
    QTest::mouseClick(&shape, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&shape, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&shape, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&shape, Qt::LeftButton, {}, QPoint(50, 5));
    QCOMPARE(clicked.count(), 1);
}

// Held keys arrive as further presses marked as auto-repeat. The row with that mark expects 0
// activations, so keeping Space down does not activate the shape again and again.
void TestWrappers::shapeActivatesOnSpaceAndReturn_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("activations");
    QTest::newRow("space") << Qt::Key_Space << false << 1;
    QTest::newRow("return") << Qt::Key_Return << false << 1;
    QTest::newRow("enter on the keypad") << Qt::Key_Enter << false << 1;
    QTest::newRow("space held down does not repeat") << Qt::Key_Space << true << 0;
    QTest::newRow("another key") << Qt::Key_A << false << 0;
}

void TestWrappers::shapeActivatesOnSpaceAndReturn()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, activations);
    Shape shape;
    shape.setFocusPolicy(Qt::StrongFocus);
    QSignalSpy activated(&shape, &Shape::activated);
    // Built by hand because the auto-repeat mark has to be set, which QTest::keyClick does not
    // offer. sendEvent delivers it straight to the shape, so the shape need not be shown or
    // focused; no release follows, so activation has to come with the press.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&shape, &press);
    QCOMPARE(activated.count(), activations);
}

// The fills are the hard cases for a focus mark: black and white would each swallow a mark of one
// colour, and mid grey contrasts little with many. Rows with and without outline check that the
// mark starts inside the outline where there is one.
void TestWrappers::shapeShowsFocusOnAnyFill_data()
{
    QTest::addColumn<Farbwert>("fill");
    QTest::addColumn<bool>("outline");
    QTest::newRow("black, outlined") << Farben::Schwarz << true;
    QTest::newRow("white, outlined") << Farben::Weiss << true;
    QTest::newRow("grey, no outline") << Farbwert::ausKanaelen(128, 128, 128) << false;
    QTest::newRow("blue, no outline") << Farben::Blau << false;
}

// Compares the set of colours in a narrow band along the edge without and with focus. Unfocused,
// the band holds the fill alone; focused, it holds exactly black and white, so at least one of
// them stands out from whatever fill lies beside it.
void TestWrappers::shapeShowsFocusOnAnyFill()
{
    QFETCH(Farbwert, fill);
    QFETCH(bool, outline);
    QWidget window;
    auto *shape = new Shape(&window);
    shape->setGeometry(10, 10, 40, 30);
    shape->setFillColour(fill);
    shape->setOutlineVisible(outline);
    shape->setFocusPolicy(Qt::StrongFocus);
    window.show();
    // hasFocus() is true only in the active window, so exposure alone would not be enough for the
    // checks below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The colours of the band two pixels wide just inside the outline, if any.
    const auto band = [shape, outline] {
        const QImage image = shape->grab().toImage();
        // The black outline is cut off first, or it would count as a second colour of the
        // unfocused band. For the 40 x 30 shape this leaves 38 x 28 when outlined.
        const QRect inside = outline ? image.rect().adjusted(1, 1, -1, -1) : image.rect();
        QSet<QRgb> colours;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                // Skips the pixels two or more away from the edge of inside. Outlined, that is the
                // inner 34 x 24 of 38 x 28, so 1064 - 816 = 248 pixels are looked at.
                if (!inside.adjusted(2, 2, -2, -2).contains(x, y))
                    colours.insert(image.pixel(x, y));
            }
        }
        return colours;
    };

    // The window gave it the focus when it showed.
    shape->clearFocus();
    QCOMPARE(band(), QSet<QRgb>{alsQColor(fill).rgb()});
    shape->setFocus(Qt::TabFocusReason);
    QVERIFY(shape->hasFocus());
    // Neither the fill nor a blended shade may remain in the band: an antialiased or translucent
    // mark would add colours to the set and fail here.
    QCOMPARE(band(), (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // (20, 15) is the middle of the 40 x 30 shape, well inside the band, so the mark must leave
    // the fill there alone.
    QCOMPARE(ausQColor(shape->grab().toImage().pixelColor(20, 15)), fill);
}

// The accessible name has two sources: a pattern, where set, wins over the fixed name and has %1
// replaced by the fill as six upper-case hex digits. The interface is fetched once and asked again
// after each change, so its answers have to come from the shape's current state.
void TestWrappers::shapeNameFollowsItsFill()
{
    Shape shape;
    shape.setAccessibleName(QStringLiteral("fixed"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&shape);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("fixed"));
    shape.setAccessibleNamePattern(QStringLiteral("Palettenfarbe %1"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Palettenfarbe FFFFFF"));
    // The channels 0x7F, 0xA3 and 0xC4 are written in the order red, green, blue, giving 7FA3C4.
    // The description carries the same digits without the pattern's words.
    shape.setFillColour(Farbwert::ausKanaelen(0x7F, 0xA3, 0xC4));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Palettenfarbe 7FA3C4"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("7FA3C4"));
    // Removing the pattern brings back the name set at the start, so setting a pattern must not
    // overwrite it.
    shape.setAccessibleNamePattern(QString());
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("fixed"));
}

void TestWrappers::shapeStateIsReadAsProperties()
{
    Shape shape;
    QList<QObject *> senders;
    shape.setFillChangeHandler([&](QObject *sender) { senders << sender; });
    // setProperty returns true only for a property declared in the class; for an unknown name it
    // adds a dynamic property and returns false. The check thus also catches a renamed or
    // undeclared property, which reading the value back would not.
    QVERIFY(shape.setProperty("fillColour", QVariant::fromValue(Farben::Rot)));
    QVERIFY(shape.setProperty("outlineVisible", false));
    QCOMPARE(shape.property("fillColour").value<Farbwert>(), Farben::Rot);
    QCOMPARE(shape.property("outlineVisible").toBool(), false);
    // Through the property as through the setter: the handler runs once.
    QCOMPARE(senders, QList<QObject *>{&shape});
    shape.setColour(Farben::Blau);
    QCOMPARE(shape.property("colour").value<Farbwert>(), Farben::Blau);
}

// The starting colour is blue, set in the test itself. That makes red a real change and blue the
// button's own colour, which may be confirmed without any signal.
void TestWrappers::colourButtonSignalCarriesTheConfirmedColour_data()
{
    QTest::addColumn<Farbwert>("chosen");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("changed");

    QTest::newRow("another colour confirmed") << Farben::Rot << true << true;
    QTest::newRow("another colour cancelled") << Farben::Rot << false << false;
    QTest::newRow("its own colour confirmed") << Farben::Blau << true << false;
}

// Two signals are told apart: colourChanged reports any new value, colourChosen only one the user
// confirmed in the dialog. Setting the colour from the program must raise the first and not the
// second; a confirmed different colour raises both once.
void TestWrappers::colourButtonSignalCarriesTheConfirmedColour()
{
    QFETCH(Farbwert, chosen);
    QFETCH(bool, confirmed);
    QFETCH(bool, changed);
    ColorButton button;
    QSignalSpy colourChosen(&button, &ColorButton::colourChosen);
    QSignalSpy colourChanged(&button, &ColorButton::colourChanged);
    // The program's colour, through the property too, is no choice.
    QVERIFY(button.setProperty("colour", QVariant::fromValue(Farben::Blau)));
    QCOMPARE(button.colour(), Farben::Blau);
    QCOMPARE(colourChosen.count(), 0);
    QCOMPARE(colourChanged.count(), 1);
    // Drops the notice of the program's own change, so that the counts after the click belong to
    // the click alone.
    colourChanged.clear();
    // The runner answers in place of the colour dialog with the row's colour and confirmation, so
    // the click returns without waiting for a user. It has to be set before the click.
    button.setDialogRunner(farbdialogAntwort(chosen, confirmed));

    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(colourChosen.count(), changed ? 1 : 0);
    QCOMPARE(colourChanged.count(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(colourChosen.at(0).at(0).value<Farbwert>(), chosen);
    // A cancelled dialog must leave the old colour in place, even though a different one had been
    // picked in it.
    QCOMPARE(button.property("colour").value<Farbwert>(), changed ? chosen : Farben::Blau);
}

// Left half exact red, right half an inexact blue: framed in black, the red
// columns of one colour, the blue ones hatched; sampled only when painted.
void TestWrappers::gradientStripHatchesInexactColoursOnPaint()
{
    GradientStrip strip;
    strip.resize(60, 20);
    int samples = 0;
    // Counts its calls, which makes the sampling itself visible to the test. The position runs
    // across the strip from 0 to 1; the second member of the sample says whether the colour is
    // exact.
    strip.setSampler([&](double position) {
        ++samples;
        return position < 0.5 ? GradientStrip::Sample{Farben::Rot, true}
                              : GradientStrip::Sample{Farben::Blau, false};
    });
    // Setting the sampler must not call it yet; the work waits for the first paint.
    QCOMPARE(samples, 0);
    strip.grab();
    const QImage image = strip.image();
    QCOMPARE(image.size(), QSize(60, 20));
    // One sample per column inside the frame: 60 columns less the left and right frame columns are
    // 58. The height plays no part, so each column takes a single colour from the sampler.
    QCOMPARE(samples, 58);
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(59, 19)), QColor(Qt::black));
    QSet<QRgb> left;
    QSet<QRgb> right;
    // Rows 0 and 19 belong to the frame and are left out. Column 5 lies in the exact left half and
    // column 55 in the inexact right half, both away from the change at the middle.
    for (int y = 1; y < 19; ++y) {
        left.insert(image.pixel(5, y));
        right.insert(image.pixel(55, y));
    }
    QCOMPARE(left, QSet<QRgb>{qRgb(255, 0, 0)});
    // Two colours down one column are the hatching: the sampled blue and one other. The other
    // shade is left open, so the hatch colour may change without breaking this test.
    QCOMPARE(right.size(), 2);
    QVERIFY(right.contains(qRgb(0, 0, 255)));
    // Painted again without a change, it samples nothing.
    strip.grab();
    QCOMPARE(samples, 58);
    strip.invalidate();
    strip.grab();
    // invalidate() discards the kept image, and the next paint samples all 58 columns again: 58 +
    // 58 = 116.
    QCOMPARE(samples, 116);
}

// Moving a limit past the value pulls the value along without valueChanged. From 8, a maximum of 5
// gives 5; then a minimum of 7, above that maximum, gives 7, so the maximum has to give way as
// well.
void TestWrappers::sliderRangeChangeClampsSilently()
{
    SilentRangeSlider slider;
    slider.setRange(-10, 10);
    slider.setValue(8);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    slider.setMaximumSilently(5);
    QCOMPARE(slider.value(), 5);
    slider.setMinimumSilently(7);
    QCOMPARE(slider.value(), 7);
    QCOMPARE(changed.count(), 0);
    // Signals flow again afterwards.
    slider.setMaximumSilently(20);
    // If the signals stayed blocked after a silent change, this ordinary setValue would go
    // unreported.
    slider.setValue(9);
    QCOMPARE(changed.count(), 1);
}

// A right click must neither move the handle nor change the value. It lands at x = 180 of 200, far
// from the handle near the middle at -5, so a jump towards the pointer would show clearly in the
// value.
void TestWrappers::sliderRightClickRequestsContextMenuOnly()
{
    SilentRangeSlider slider;
    slider.resize(200, 30);
    slider.setRange(-100, 100);
    slider.setValue(-5);
    QSignalSpy requested(&slider, &QWidget::customContextMenuRequested);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QTest::mouseClick(&slider, Qt::RightButton, {}, QPoint(180, 15));
    // The simulated click consists of press and release only, so the context menu event is sent
    // separately. The test sets no context menu policy; the slider itself has to see to it that
    // customContextMenuRequested is emitted.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(180, 15),
                           slider.mapToGlobal(QPoint(180, 15)));
    QApplication::sendEvent(&slider, &menu);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(slider.value(), -5);
}

// The rows around "Menue3" make sure that the whole name is compared: a shorter or longer name or
// another digit finds nothing, while the case of the letters does not matter.
void TestWrappers::registryMatchesAsciiLettersInAnyCase_data()
{
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("same case") << "Menue3" << true;
    QTest::newRow("upper case") << "MENUE3" << true;
    QTest::newRow("lower case") << "menue3" << true;
    QTest::newRow("other digit") << "Menue4" << false;
    QTest::newRow("prefix only") << "Menue" << false;
    QTest::newRow("longer") << "Menue33" << false;
    QTest::newRow("empty") << "" << false;
}

void TestWrappers::registryMatchesAsciiLettersInAnyCase()
{
    QFETCH(QString, gesucht);
    QFETCH(bool, gefunden);
    QObject menue;
    menue.setObjectName(QStringLiteral("Menue3"));
    ComponentRegistry registry;
    registry.add(&menue);
    QCOMPARE(registry.find(gesucht) == &menue, gefunden);
}

// With two names that differ only in case, the one added first wins. RGBA1 is spelt exactly like
// the second object's name and still finds the first, so an exact match gets no preference.
void TestWrappers::registryReturnsFirstInCreationOrder()
{
    QObject erstes;
    QObject zweites;
    erstes.setObjectName(QStringLiteral("rgba1"));
    zweites.setObjectName(QStringLiteral("RGBA1"));
    ComponentRegistry registry;
    registry.add(&erstes);
    registry.add(&zweites);
    QCOMPARE(registry.find(u"RGBA1"), &erstes);
    // Only A-Z fold; other letters must match exactly.
    QVERIFY(ComponentRegistry::namesMatch(u"grün", u"GRüN"));
    QVERIFY(!ComponentRegistry::namesMatch(u"grün", u"GRÜN"));
}

// The registry does not keep its components alive. weg is added first and would be the match, but
// it is destroyed at the end of the inner block, so the search has to pass over it to bleibt.
// bleibt is in turn destroyed before the registry, which must cope with that too.
void TestWrappers::registrySkipsDestroyedComponents()
{
    ComponentRegistry registry;
    QObject bleibt;
    bleibt.setObjectName(QStringLiteral("Kopieren1"));
    {
        QObject weg;
        weg.setObjectName(QStringLiteral("Kopieren1"));
        registry.add(&weg);
        registry.add(&bleibt);
    }
    QCOMPARE(registry.find(u"kopieren1"), &bleibt);
}

namespace {
// Three columns as in the main window: two fixed ones with a splitter each,
// and one that takes the rest.
struct Spalten
{
    // Declared first because the pointers below end up as its children: adding them to its layout
    // reparents them, and its destructor then deletes them. links, mitte and rest must also stay
    // above the splitters, whose initialisers use them.
    QWidget fenster;
    QFrame *links = new QFrame;
    QFrame *mitte = new QFrame;
    QFrame *rest = new QFrame;
    ColumnSplitter *splitter1 = new ColumnSplitter(links, rest);
    ColumnSplitter *splitter2 = new ColumnSplitter(mitte, rest);

    // Margins and spacing are zero, so that a drag by some pixels changes the widths by just that
    // amount. links and mitte are held by fixed widths and rest has the only stretch, so rest
    // takes up whatever the others leave.
    Spalten()
    {
        auto *layout = new QHBoxLayout(&fenster);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        links->setFixedWidth(100);
        mitte->setFixedWidth(120);
        layout->addWidget(links);
        layout->addWidget(splitter1);
        layout->addWidget(mitte);
        layout->addWidget(splitter2);
        layout->addWidget(rest, 1);
        fenster.resize(500, 200);
        fenster.show();
    }

    // Drags a splitter by dx pixels with the left button: press, one move, release. The start
    // point only has to lie on the splitter; what counts is the distance between press and move.
    void ziehe(ColumnSplitter *splitter, int dx)
    {
        const QPoint start(2, 50);
        QTest::mousePress(splitter, Qt::LeftButton, {}, start);
        // Built by hand so that the move reports the left button as held in its buttons while
        // naming no button as its cause, as a real drag does. The global position is given as well
        // and moves by the same dx.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                         QPointF(splitter->mapToGlobal(start + QPoint(dx, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, start + QPoint(dx, 0));
        // Applies the new widths at once. Otherwise the layout would wait for a posted request,
        // and the callers would read the old geometry.
        fenster.layout()->activate();
    }
};
} // namespace

// A page inside a tab widget should handle layout changes of its content by itself, and pass on
// only those that alter the room it needs. The event counter on the tab widget shows which
// requests get that far.
void TestWrappers::containedPageKeepsLayoutWorkToItself()
{
    QTabWidget tabs;
    auto *page = new ContainedPage;
    auto *content = new QWidget;
    auto *box = new QGroupBox(QStringLiteral(" Rot FF "), content);
    box->setMinimumWidth(200); // wider than any of its captions
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(box);
    page->setContent(content);
    tabs.addTab(page, QStringLiteral("Seite"));
    tabs.resize(300, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(content->geometry(), page->rect());

    // A caption that changes nothing the tab widget lays out stays in the page.
    EreignisZaehler requests(QEvent::LayoutRequest);
    tabs.installEventFilter(&requests);
    // Sets sixteen captions, from 00 to 0f in two hex digits. Layout requests are posted, not
    // sent, so the events are processed after each one; without that the count of 0 would prove
    // nothing.
    for (int i = 0; i < 16; ++i) {
        box->setTitle(QStringLiteral(" Rot %1 ").arg(i, 2, 16, QLatin1Char('0')));
        QCoreApplication::processEvents();
    }
    QCOMPARE(requests.anzahl, 0);

    // A content that needs more room still says so.
    box->setMinimumSize(500, 400);
    // The request travels upwards through posted events, so it is waited for. The minimum of 500 x
    // 400 must then reach the tab widget's own hint, which may add its tab bar and frame, hence
    // the comparison by at least.
    QTRY_VERIFY(requests.anzahl > 0);
    QVERIFY(tabs.minimumSizeHint().width() >= 500);
    QVERIFY(tabs.minimumSizeHint().height() >= 400);

    // Large enough for the new minimum of 500 x 400, so the content can fill the page again
    // exactly.
    tabs.resize(600, 500);
    QTRY_COMPARE(content->geometry(), page->rect());
}

// The anchors travel as int and are turned back into AnchorLayout::Anchors in the test. In each
// direction by itself, an anchored side follows the child's own minimum, and one without anchor
// keeps the designed size.
void TestWrappers::anchorLayoutMinimumFollowsAnchoredChildren_data()
{
    QTest::addColumn<int>("anchors");
    QTest::addColumn<bool>("widthFollows");
    QTest::addColumn<bool>("heightFollows");
    QTest::newRow("not anchored: designed size") << 0 << false << false;
    QTest::newRow("anchored right") << int(AnchorLayout::Right) << true << false;
    QTest::newRow("anchored bottom") << int(AnchorLayout::Bottom) << false << true;
    QTest::newRow("anchored both")
        << int(AnchorLayout::Right | AnchorLayout::Bottom) << true << true;
}

// The container's minimum is kept between passes; a child's new size hint
// must still reach it.
void TestWrappers::anchorLayoutMinimumFollowsAnchoredChildren()
{
    QFETCH(int, anchors);
    QFETCH(bool, widthFollows);
    QFETCH(bool, heightFollows);
    // Designed at (20, 10) 100 x 50 in 200 x 100: 80 to the right, 40 below.
    QWidget container;
    auto *layout = new AnchorLayout(&container, QSize(200, 100));
    auto *child = new QLabel(QStringLiteral("x"));
    layout->addAnchored(child, QRect(20, 10, 100, 50), AnchorLayout::Anchors(anchors));
    // Works out the minimum afresh at each call, from the child's current hint. Without anchors it
    // is always 20 + 100 = 120 by 10 + 50 = 60; anchored right, the width becomes 20 + the child's
    // own + 80, with the designed distance to the right edge kept.
    const auto expected = [&] {
        const QSize own = child->minimumSizeHint();
        return QSize(20 + (widthFollows ? own.width() + 80 : 100),
                     10 + (heightFollows ? own.height() + 40 : 50));
    };
    QCOMPARE(container.minimumSizeHint(), expected());

    child->setText(QStringLiteral("a caption far wider than its designed place\nin\nfive\nlines"));
    // A precondition of the test: only if the label outgrows its designed 100 x 50 do the anchored
    // rows expect a clearly larger container.
    QVERIFY(child->minimumSizeHint().width() > 100 && child->minimumSizeHint().height() > 50);
    QCOMPARE(container.minimumSizeHint(), expected());
    // Back to the short text: the kept minimum has to shrink again too, not only grow.
    child->setText(QStringLiteral("x"));
    QCOMPARE(container.minimumSizeHint(), expected());
}

void TestWrappers::noticeIsANotificationUnderItsControl()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Kopieren"), &window);
    button->setGeometry(20, 30, 100, 30);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Notice notice(&window);
    QCOMPARE(notice.duration(), 2000);
    // Shortened from the default so that the notice goes away soon after it is shown, well within
    // the time QTRY_VERIFY waits at the end.
    notice.setDuration(50);

    notice.showUnder(button, QStringLiteral("Kopiert: 4A168C"));
    // To a screen reader a notification, named by its text. That the
    // notification is announced as it shows needs a real accessibility bus:
    // barrierefreiheit_atspi listens for it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&notice);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Kopiert: 4A168C"));
    // Showing it again while it is still visible replaces the text, and the accessible name has to
    // follow.
    notice.showUnder(button, QStringLiteral("Kopiert: 000000"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Kopiert: 000000"));

    // The test itself runs no event loop between the last showUnder and this check, so the short
    // duration has no chance to end in between.
    QVERIFY(notice.isVisible());
    // The notice is placed in screen coordinates, with its top left corner at the bottom left of
    // the button. The button lies at (20, 30) and is 30 high, so that is the point (20, 60) of the
    // window.
    QCOMPARE(notice.pos(), button->mapToGlobal(QPoint(0, button->height())));
    QVERIFY(notice.width() >= notice.fontMetrics().horizontalAdvance(notice.text()));
    QTRY_VERIFY(!notice.isVisible());
}

// Each splitter takes its room from the last column, never from the other fixed one. After +40 on
// the first, links is 140 and rest is 40 narrower; after -20 on the second, mitte is 100 and rest
// gets 20 back, which leaves it 20 narrower than at the start.
void TestWrappers::splitterResizesOnlyItsLeftColumn()
{
    Spalten s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.fenster));
    const int rest = s.rest->width();
    s.ziehe(s.splitter1, 40);
    QCOMPARE(s.links->width(), 140);
    QCOMPARE(s.mitte->width(), 120);
    QCOMPARE(s.rest->width(), rest - 40);
    s.ziehe(s.splitter2, -20);
    QCOMPARE(s.links->width(), 140);
    QCOMPARE(s.mitte->width(), 100);
    QCOMPARE(s.rest->width(), rest - 20);

    // Widening the window must go to the last column alone; the widths set by dragging stay.
    s.fenster.resize(600, 200);
    s.fenster.layout()->activate();
    QCOMPARE(s.links->width(), 140);
    QCOMPARE(s.mitte->width(), 100);
}

// Drags far beyond both ends. 100 - 500 would be negative, so links stops at the minimum; the drag
// by 1000 widens mitte only until rest is down to the same minimum.
void TestWrappers::splitterKeepsMinimumWidths()
{
    Spalten s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.fenster));
    s.ziehe(s.splitter1, -500);
    QCOMPARE(s.links->width(), ColumnSplitter::minimumSize());
    s.ziehe(s.splitter2, 1000);
    QCOMPARE(s.rest->width(), ColumnSplitter::minimumSize());
}

// Values outside the range are expected at the nearest limit, not refused. The fourteen-digit row
// does not fit into an int, so converting the text can fail and must still end at the maximum
// rather than keep the old value.
void TestWrappers::spinBoxLimitsTypedValues_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside the range") << 100 << QStringLiteral("42") << 42;
    QTest::newRow("above the maximum") << 100 << QStringLiteral("150") << 100;
    QTest::newRow("far above, too long for int") << 100 << QStringLiteral("99999999999999") << 100;
    QTest::newRow("below the minimum") << 100 << QStringLiteral("-5") << 0;
    QTest::newRow("zero") << 100 << QStringLiteral("0") << 0;
    QTest::newRow("small range above") << 3 << QStringLiteral("7") << 3;
    QTest::newRow("small range inside") << 3 << QStringLiteral("2") << 2;
}

void TestWrappers::spinBoxLimitsTypedValues()
{
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, expected);

    LimitingSpinBox box;
    box.setRange(0, maximum);
    box.setValue(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Selects the old value so that the typed text replaces it; otherwise the digits would be
    // added to the 1 already there.
    eingabefeld(box)->selectAll();
    QTest::keyClicks(eingabefeld(box), typed);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), expected);
    // The text is checked besides the value: after 150 the field must read 100, not what was
    // typed.
    QCOMPARE(box.text(), QString::number(expected));
}

// Input without a number leaves the value alone and raises no signal, whether it is letters or an
// emptied field. The spy covers both parts, so its count of 0 is checked once at the end.
void TestWrappers::spinBoxKeepsValueForNoNumber()
{
    LimitingSpinBox box;
    box.setRange(0, 100);
    box.setValue(12);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &QSpinBox::valueChanged);

    eingabefeld(box)->selectAll();
    QTest::keyClicks(eingabefeld(box), QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), 12);
    QCOMPARE(box.text(), QStringLiteral("12"));

    // An emptied field returns to the previous value when editing ends.
    eingabefeld(box)->selectAll();
    QTest::keyClick(eingabefeld(box), Qt::Key_Delete);
    box.clearFocus();
    QCOMPARE(box.value(), 12);
    QCOMPARE(changes.count(), 0);
}

void TestWrappers::spinBoxEmitsOncePerChange()
{
    LimitingSpinBox box;
    box.setRange(0, 100);
    // Starts at 10 so that the first typed digit, 1, is already a change. Starting from 1 it would
    // be none, and the count below would be one lower.
    box.setValue(10);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &QSpinBox::valueChanged);

    eingabefeld(box)->selectAll();
    QTest::keyClicks(eingabefeld(box), QStringLiteral("150"));
    // 1, 15, then 150 limited to 100.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.last().at(0).toInt(), 100);

    // Typing past the limit again changes nothing.
    QTest::keyClick(eingabefeld(box), Qt::Key_5);
    QCOMPARE(box.value(), 100);
    QCOMPARE(changes.count(), 3);

    // Return confirms without a second notice (QSpinBox would emit again).
    QSignalSpy finished(&box, &QSpinBox::editingFinished);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(finished.count(), 1);

    // Stepping still reports as usual: from 100 to 99 is the fourth change. What is kept quiet is
    // the repeated value, not the signal as such.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 99);
    QCOMPARE(changes.count(), 4);
}

// The keys must work from the size field of the embedded font dialog as well as from the colour
// choice: Return and Enter confirm the whole dialog, Escape cancels it.
void TestWrappers::fontColourDialogKeys_data()
{
    QTest::addColumn<bool>("imGroessenfeld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("bestaetigt");

    QTest::newRow("Return in the size field") << true << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in the size field") << true << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape in the size field") << true << int(Qt::Key_Escape) << false;
    QTest::newRow("Return on the colour choice") << false << int(Qt::Key_Return) << true;
    QTest::newRow("Escape on the colour choice") << false << int(Qt::Key_Escape) << false;
}

void TestWrappers::fontColourDialogKeys()
{
    QFETCH(bool, imGroessenfeld);
    QFETCH(int, taste);
    QFETCH(bool, bestaetigt);

    FontColourDialog d;
    QFont schrift = QApplication::font();
    // The size field is later recognised by showing this 10, so the number must match the text
    // searched for below.
    schrift.setPointSize(10);
    d.setCurrentFont(schrift);
    d.setCurrentColour(alsQColor(Farben::Blau));

    const DialogFrist frist;
    bool gelaufen = false;
    bool nochOffen = false;
    // ask() does not return before the dialog is closed, so the input is queued beforehand and
    // runs from the dialog's event loop. A failing QVERIFY in here leaves only this function, not
    // the test; gelaufen, checked after ask(), shows that it was entered at all.
    QTimer::singleShot(0, &d, [&] {
        const DialogSchliesser schliesser(&d);
        gelaufen = true;
        auto *farben = d.findChild<QComboBox *>(QStringLiteral("Farbe"));
        farben->setCurrentIndex(farben->findText(QStringLiteral("Rot")));
        QWidget *ziel = farben;
        if (imGroessenfeld) {
            // The embedded font dialog has several line edits and none is addressed by name, so
            // the one showing the current size is taken. If none matches, ziel is still the colour
            // choice and the check below fails.
            const auto felder = d.findChild<QFontDialog *>()->findChildren<QLineEdit *>();
            for (QLineEdit *feld : felder) {
                if (feld->text() == QStringLiteral("10"))
                    ziel = feld;
            }
            QVERIFY(ziel != farben);
            // The cast holds because ziel has just been shown to differ from farben, and the loop
            // above assigns nothing but line edits.
            static_cast<QLineEdit *>(ziel)->selectAll();
            QTest::keyClicks(ziel, QStringLiteral("20"));
        }
        QTest::keyClick(ziel, Qt::Key(taste));
        // Read right after the key. If the key closed only the embedded part, or nothing, the
        // outer dialog would still be visible here and the test would fail after ask().
        nochOffen = d.isVisible();
    });
    const bool ergebnis = d.ask();

    QVERIFY(gelaufen);
    QVERIFY(!nochOffen);
    QCOMPARE(ergebnis, bestaetigt);
    // The embedded part shows again at the next opening.
    QVERIFY(d.findChild<QFontDialog *>()->isVisibleTo(&d));
    if (bestaetigt) {
        // Typing a size and choosing a colour must leave the style alone: the font handed back is
        // neither italic nor bold.
        QVERIFY(!d.currentFont().italic());
        QVERIFY(!d.currentFont().bold());
        QCOMPARE(d.currentColour(), alsQColor(Farben::Rot));
        if (imGroessenfeld)
            QCOMPARE(d.currentFont().pointSize(), 20);
    }
}

// Makes six rows: three kinds of field, each reached once by the pointer and once by keyboard
// focus in the row.
void TestWrappers::linkedOutlineMarksTheFieldOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byPointer");
    for (const char *field : {"shape", "line edit", "plain text edit"}) {
        QTest::addRow("%s, pointer over the row", field) << QString::fromLatin1(field) << true;
        QTest::addRow("%s, focus in the row", field) << QString::fromLatin1(field) << false;
    }
}

// Pointer or focus in one widget, the row, puts a mark on another, the target. Pictures taken
// before, during and after show that the mark appears at the edge alone and disappears without a
// trace.
void TestWrappers::linkedOutlineMarksTheFieldOnly()
{
    QFETCH(QString, field);
    QFETCH(bool, byPointer);
    QWidget window;
    window.resize(300, 200);
    auto *row = new QFrame(&window);
    // Away from the window's corner, where the pointer may be as it shows.
    row->setGeometry(0, 140, 300, 60);
    auto *inRow = new QPushButton(QStringLiteral("row"), row);
    inRow->setGeometry(10, 10, 80, 30);
    auto *elsewhere = new QPushButton(QStringLiteral("elsewhere"), &window);
    elsewhere->setGeometry(10, 10, 80, 30);
    QWidget *target = nullptr;
    if (field == QLatin1String("shape")) {
        auto *shape = new Shape(&window);
        shape->setFillColour(Farbwert::ausKanaelen(90, 140, 200));
        target = shape;
    } else if (field == QLatin1String("line edit")) {
        auto *edit = new QLineEdit(QStringLiteral("Menu item"), &window);
        edit->setFrame(false);
        target = edit;
    } else {
        target = new QPlainTextEdit(QStringLiteral("Free text"), &window);
    }
    // The field must not take the focus itself: its own focus mark or a text cursor would change
    // the pictures that are compared.
    target->setFocusPolicy(Qt::NoFocus);
    target->setGeometry(120, 60, 160, 60);
    const QRect geometry = target->geometry();
    auto *outline = new LinkedOutline(row, target);
    // Gives the focus a place outside the row before the window shows, so that the outline starts
    // hidden and the focus rows have something to move away from.
    elsewhere->setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The pointer comes from outside the window, wherever an earlier test left it.
    zeigerBewegen(&window, QPoint(window.width() + 40, window.height() + 40));
    // (200, 20) lies in the window but outside the row, which starts at y = 140, and outside the
    // field, which starts at y = 60.
    zeigerBewegen(&window, QPoint(200, 20));
    QVERIFY(!outline->isShown());
    // A scroll area paints on its viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(target);
    // Of the three kinds only the plain text edit is a scroll area; for the shape and the line
    // edit the cast gives null and the field itself is grabbed.
    QWidget *surface = area ? area->viewport() : target;
    const int band = markenbreite(target);
    const QImage plain = surface->grab().toImage();

    if (byPointer)
        zeigerBewegen(inRow, inRow->rect().center());
    else
        inRow->setFocus(Qt::TabFocusReason);
    QVERIFY(outline->isShown());
    const QImage marked = surface->grab().toImage();
    QVERIFY(zeigtFokusmarke(target, marked));
    // The content and the field itself stay as they were.
    QCOMPARE(innenbild(marked, band), innenbild(plain, band));
    QCOMPARE(target->geometry(), geometry);

    // Moving within the row keeps the mark; leaving it takes it away.
    if (byPointer) {
        // (200, 5) is on the row but beside its button, which ends before x = 90. The pointer thus
        // leaves the child for its parent, which must not count as leaving the row.
        zeigerBewegen(row, QPoint(200, 5));
        QVERIFY(outline->isShown());
        zeigerBewegen(&window, QPoint(200, 20));
    } else {
        elsewhere->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!outline->isShown());
    // The whole picture has to equal the one from the start, edge included, so no part of the mark
    // may be left unpainted over.
    QCOMPARE(surface->grab().toImage(), plain);
}

// Its content is made when it is first used, whichever way that is, and then
// works as if it had been there from the start.
void TestWrappers::fontColourDialogBuiltOnFirstUse_data()
{
    QTest::addColumn<int>("use");
    QTest::newRow("a colour set") << 0;
    QTest::newRow("a colour read") << 1;
    QTest::newRow("a font set") << 2;
    QTest::newRow("shown") << 3;
}

// A new dialog has no child widgets at all. Each row then touches it in one way only, and that
// single use has to build the font dialog, the colour choice and the buttons completely.
void TestWrappers::fontColourDialogBuiltOnFirstUse()
{
    QFETCH(int, use);
    FontColourDialog d;
    QVERIFY(d.findChildren<QWidget *>().isEmpty());
    QFont schrift = QApplication::font();
    schrift.setPointSize(17);
    switch (use) {
    case 0:
        d.setCurrentColour(alsQColor(Farben::Blau));
        QCOMPARE(d.currentColour(), alsQColor(Farben::Blau));
        break;
    case 1:
        // The colour choice starts at the control's default colour.
        QVERIFY(!d.currentColour().isValid());
        break;
    case 2:
        // Set while the content does not exist yet, the font has to arrive in the newly built part
        // and not be lost: 17 must be read back.
        d.setCurrentFont(schrift);
        QCOMPARE(d.currentFont().pointSize(), 17);
        break;
    default:
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        break;
    }
    QVERIFY(d.findChild<QFontDialog *>() != nullptr);
    QVERIFY(d.findChild<QComboBox *>(QStringLiteral("Farbe")) != nullptr);
    auto *knoepfe = d.findChild<QDialogButtonBox *>();
    QVERIFY(knoepfe != nullptr);
    QVERIFY(knoepfe->button(QDialogButtonBox::Ok)->isDefault());
    // Once made, nothing is made twice.
    const auto teile = d.findChildren<QWidget *>().size();
    d.setCurrentColour(alsQColor(Farben::Rot));
    d.setCurrentFont(schrift);
    // Compares the number of child widgets before and after two more setter calls; a second build
    // would raise it, and findChild might then return a part that is not in use.
    QCOMPARE(d.findChildren<QWidget *>().size(), teile);
    QCOMPARE(d.currentColour(), alsQColor(Farben::Rot));
    QCOMPARE(d.currentFont().pointSize(), 17);
}

// The free text draws exactly what a plain text edit draws, after a repaint
// alone and after whatever makes its lines shape or break differently. Keeping
// the lines' shaped glyphs between paints (QTextLayout::setCacheEnabled) would
// halve its paint, but breaks and draws tabbed lines differently after a change
// of width or font and in lines scrolled into view.
void TestWrappers::freeTextDrawsLikeAPlainTextEdit_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("change");
    // Nine changes at two sizes make 18 rows. At 1 pt far more lines and characters fit into the
    // field than at 9 pt, so the same change is checked on very different line breaks.
    for (const int size : {1, 9}) {
        for (const char *change : {"repaint", "text colour", "font", "bold", "text inserted",
                                   "text removed", "moved", "narrower", "scrolled"})
            QTest::addRow("%d pt, %s", size, change) << size << QString::fromLatin1(change);
    }
}

// Sets up both editors alike, compares their pictures, applies one change to both and compares
// again. The first comparison matters: it shows that a later difference comes from the change.
void TestWrappers::freeTextDrawsLikeAPlainTextEdit()
{
    QFETCH(int, pointSize);
    QFETCH(QString, change);
    QFile file(QFINDTESTDATA("daten/freitext_zufallslauf.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());

    QWidget window;
    window.resize(700, 260);
    FreeTextEdit field(&window);
    QPlainTextEdit reference(&window);
    // The reference is fitted to the field under test: a horizontal scroll bar in one of them
    // alone would cover lines. The vertical policy is not set here but checked for equality below,
    // since a bar on one side would also change the width at which lines break.
    reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPlainTextEdit *const both[] = {&field, &reference};
    for (int i = 0; i < 2; ++i) {
        QFont font = both[i]->font();
        font.setPointSize(pointSize);
        both[i]->setFont(font);
        both[i]->setPlainText(text);
        // Same size, side by side: the fields start at x = 10 and x = 350 and are 300 wide, so
        // they do not overlap in the window 700 wide.
        both[i]->setGeometry(10 + 340 * i, 10, 300, 240);
        // No text cursor in either picture.
        both[i]->setFocusPolicy(Qt::NoFocus);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(reference.verticalScrollBarPolicy(), field.verticalScrollBarPolicy());
    // A failing check in here ends only this function, but Qt Test still counts the test as
    // failed. Sizes are compared first so that a difference in size is reported as such.
    const auto compare = [&] {
        const QImage drawn = field.grab().toImage();
        const QImage expected = reference.grab().toImage();
        QCOMPARE(drawn.size(), expected.size());
        QVERIFY(drawn == expected);
    };
    compare();

    // The row "repaint" matches none of the branches, so for it the second comparison is a plain
    // second paint.
    for (QPlainTextEdit *edit : both) {
        if (change == u"text colour") {
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Text, QColor(200, 30, 90));
            edit->setPalette(colours);
        } else if (change == u"font" || change == u"bold") {
            QFont font = edit->font();
            if (change == u"font")
                font.setPointSize(pointSize + 3);
            else
                font.setBold(true);
            // Sets a size 3 pt larger, 1 to 4 or 9 to 12, or the same size in bold. Both change
            // the widths of the characters and so the line breaks.
            edit->setFont(font);
        } else if (change == u"text inserted" || change == u"text removed") {
            QTextCursor cursor(edit->document());
            cursor.setPosition(40);
            if (change == u"text inserted") {
                // The tab is deliberate: its width depends on where it stands in the line, so the
                // text behind it has to be laid out anew.
                cursor.insertText(QStringLiteral("Wörter\tdazwischen "));
            } else {
                // Selects from position 40 to 400 and removes that stretch of 360 characters. The
                // test text has to be longer than that, as a cursor does not move to a position
                // beyond the end.
                cursor.setPosition(400, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        } else if (change == u"moved") {
            edit->move(edit->pos() + QPoint(0, 7));
            // Gives up in height what the move added: 7 further down and 7 less high, so the lower
            // edge stays at y = 250 inside the window.
            edit->resize(edit->width(), edit->height() - 7);
        } else if (change == u"narrower") {
            edit->resize(edit->width() - 37, edit->height());
        } else if (change == u"scrolled") {
            // Each editor goes to the middle of its own scroll range. The ranges agree as long as
            // both break the text into the same number of lines.
            edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
        }
    }
    // Lets posted events from the change, such as layout or resize work, take effect before the
    // second pair of pictures is taken.
    QCoreApplication::processEvents();
    compare();
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// after the class, because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestWrappers)
#include "tst_wrappers.moc"
