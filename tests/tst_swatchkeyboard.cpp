/*
 * Sends Tab, Backtab, arrow keys, Space and mouse presses to a group of swatches in a real window
 * and looks at which widget has the focus afterwards. Each test builds its own Group; those that
 * work with the focus first wait until its window is active, since no widget holds the focus
 * before that. Swatches are told apart by object names numbered from 0 in the order of creation.
 * Two things have to agree throughout: the focused swatch, and the one the SwatchKeyboard calls
 * current, which is where Tab enters the group.
 */
#include "shape.h"
#include "swatchkeyboard.h"
#include "widgethilfen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {
// A window with a field before and after a container of swatches. The
// swatches are made after the second field, as the window's variation rows
// make theirs, so the focus chain has them at its end until the group places them.
struct Group
{
    // Declared first because the initialisers below pass it on as the parent. The children belong
    // to it and go with it, so the struct needs no destructor.
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    QWidget *container = new QWidget(&window);
    QLineEdit *after = new QLineEdit(&window);
    SwatchKeyboard *keyboard;
    QList<Shape *> swatches;

    Group(int count, int columns)
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(before);
        column->addWidget(container);
        column->addWidget(after);
        auto *grid = new QGridLayout(container);
        keyboard = new SwatchKeyboard(container, columns);
        // 0 columns stands for a single row, and using count then avoids a division by zero. With
        // 6 swatches and 3 columns, swatch 4 goes to row 1, column 1.
        const int perRow = columns > 0 ? columns : count;
        for (int i = 0; i < count; ++i) {
            Shape *swatch = add();
            grid->addWidget(swatch, i / perRow, i % perRow);
        }
        window.resize(300, 200);
        window.show();
    }

    // Makes a swatch, registers it with the group and shows it, but leaves placing it in the grid
    // to the caller. The number in its name is the list's size before it is appended, so the first
    // is swatch 0.
    Shape *add()
    {
        auto *swatch = new Shape(container);
        swatch->setMinimumSize(20, 20);
        swatch->setObjectName(QStringLiteral("swatch %1").arg(swatches.size()));
        keyboard->addSwatch(swatch);
        swatches.append(swatch);
        // A child added to a window that is already visible stays hidden until it is shown, and a
        // hidden swatch cannot take the focus.
        swatch->show();
        return swatch;
    }

    QString focused() const
    {
        QWidget *w = QApplication::focusWidget();
        if (w == before)
            return QStringLiteral("before");
        if (w == after)
            return QStringLiteral("after");
        return w ? w->objectName() : QStringLiteral("nothing");
    }

    // Sends the key to whatever has the focus and reports where the focus is then. Some widget
    // must have it at the time of the call.
    QString press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return focused();
    }
};

QString swatchName(int index)
{
    return QStringLiteral("swatch %1").arg(index);
}
} // namespace

class TestSwatchKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void tabReachesOnlyTheCurrentSwatch();
    void arrowsMoveTheFocus_data();
    void arrowsMoveTheFocus();
    void rightToLeftMirrorsLeftAndRight();
    void focusedSwatchBecomesTheStop_data();
    void focusedSwatchBecomesTheStop();
    void destroyedCurrentSwatchHandsTheStopOn();
    void swatchesAddedLaterKeepTheOrder();
    void ofFindsTheGroup();
    void pressElsewhereTakesTheFocusAway_data();
    void pressElsewhereTakesTheFocusAway();
};

void TestSwatchKeyboard::tabReachesOnlyTheCurrentSwatch()
{
    Group g(6, 3);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.before->setFocus(Qt::TabFocusReason);

    QCOMPARE(g.press(Qt::Key_Tab), swatchName(0));
    QCOMPARE(g.press(Qt::Key_Tab), QStringLiteral("after"));
    QCOMPARE(g.press(Qt::Key_Backtab), swatchName(0));
    QCOMPARE(g.press(Qt::Key_Backtab), QStringLiteral("before"));
    QCOMPARE(g.keyboard->current(), g.swatches.first());
    // One swatch alone carries the TabFocus flag; that is how six swatches make a single stop.
    for (Shape *swatch : g.swatches)
        QCOMPARE(bool(swatch->focusPolicy() & Qt::TabFocus), swatch == g.swatches.first());
}

void TestSwatchKeyboard::arrowsMoveTheFocus_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("target");
    // Whether the key event counts as handled. At an edge it does although nothing moves: the key
    // is used up there and does not go on to the parents.
    QTest::addColumn<bool>("used");

    // A grid of two rows of three: 0 1 2 / 3 4 5.
    QTest::newRow("grid: right") << 3 << 0 << Qt::Key_Right << 1 << true;
    QTest::newRow("grid: left") << 3 << 4 << Qt::Key_Left << 3 << true;
    QTest::newRow("grid: down") << 3 << 1 << Qt::Key_Down << 4 << true;
    QTest::newRow("grid: up") << 3 << 5 << Qt::Key_Up << 2 << true;
    QTest::newRow("grid: right at the row's end stays") << 3 << 2 << Qt::Key_Right << 2 << true;
    QTest::newRow("grid: left at the row's start stays") << 3 << 3 << Qt::Key_Left << 3 << true;
    QTest::newRow("grid: up in the top row stays") << 3 << 1 << Qt::Key_Up << 1 << true;
    QTest::newRow("grid: down in the bottom row stays") << 3 << 4 << Qt::Key_Down << 4 << true;
    // One row of six.
    QTest::newRow("row: right") << 0 << 2 << Qt::Key_Right << 3 << true;
    QTest::newRow("row: left") << 0 << 2 << Qt::Key_Left << 1 << true;
    QTest::newRow("row: right at the end stays") << 0 << 5 << Qt::Key_Right << 5 << true;
    QTest::newRow("row: left at the start stays") << 0 << 0 << Qt::Key_Left << 0 << true;
    QTest::newRow("row: down is not the row's") << 0 << 2 << Qt::Key_Down << 2 << false;
    QTest::newRow("row: home is not the row's") << 0 << 2 << Qt::Key_Home << 2 << false;
}

void TestSwatchKeyboard::arrowsMoveTheFocus()
{
    QFETCH(int, columns);
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, target);
    QFETCH(bool, used);

    Group g(6, columns);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.swatches[start]->setFocus(Qt::OtherFocusReason);
    // Sent as an object of its own, not with keyClick, so that its accepted state can be read
    // after delivery.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(g.swatches[start], &press);

    QCOMPARE(g.focused(), swatchName(target));
    QCOMPARE(g.keyboard->current(), g.swatches[target]);
    // A key the group does not use goes on to the swatch and its parents.
    QCOMPARE(press.isAccepted(), used);
}

void TestSwatchKeyboard::rightToLeftMirrorsLeftAndRight()
{
    Group g(4, 0);
    g.container->setLayoutDirection(Qt::RightToLeft);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.swatches[1]->setFocus(Qt::OtherFocusReason);
    // Mirrored, swatch 2 lies to the left of swatch 1, so Left raises the index and Right lowers
    // it.
    QCOMPARE(g.press(Qt::Key_Left), swatchName(2));
    QCOMPARE(g.press(Qt::Key_Right), swatchName(1));
}

void TestSwatchKeyboard::focusedSwatchBecomesTheStop_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("arrow keys") << false;
    QTest::newRow("mouse click") << true;
}

void TestSwatchKeyboard::focusedSwatchBecomesTheStop()
{
    QFETCH(bool, byMouse);
    Group g(6, 3);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    if (byMouse) {
        QTest::mouseClick(g.swatches[4], Qt::LeftButton);
    } else {
        g.before->setFocus(Qt::TabFocusReason);
        g.press(Qt::Key_Tab);
        g.press(Qt::Key_Right);
        // Tab lands on 0, Right goes to 1 and Down adds the three columns, which gives 4, the
        // swatch the mouse row clicks.
        g.press(Qt::Key_Down);
    }
    QCOMPARE(g.focused(), swatchName(4));

    // Tab leaves the group at once and comes back to where it was left.
    QCOMPARE(g.press(Qt::Key_Tab), QStringLiteral("after"));
    QCOMPARE(g.press(Qt::Key_Backtab), swatchName(4));
    QCOMPARE(g.press(Qt::Key_Backtab), QStringLiteral("before"));
    QCOMPARE(g.press(Qt::Key_Tab), swatchName(4));
}

void TestSwatchKeyboard::destroyedCurrentSwatchHandsTheStopOn()
{
    Group g(4, 0);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.swatches[2]->setFocus(Qt::OtherFocusReason);
    g.before->setFocus(Qt::TabFocusReason);

    // Taken from the test's own list first, so no pointer to the deleted swatch stays in it and
    // the list can be compared with the keyboard's.
    delete g.swatches.takeAt(2);
    QCOMPARE(g.keyboard->swatches(), g.swatches);
    // Names are not renumbered: swatch 3 has moved up to index 2, the place of the one deleted,
    // and takes over the stop.
    QCOMPARE(g.press(Qt::Key_Tab), swatchName(3));
    QCOMPARE(g.keyboard->current(), g.swatches[2]);

    // The last one gone, the stop moves to the new last one.
    delete g.swatches.takeLast();
    // The swatch just deleted held the focus, so it has to be put back on the first field before
    // Tab is tried.
    g.before->setFocus(Qt::TabFocusReason);
    QCOMPARE(g.press(Qt::Key_Tab), swatchName(1));
}

void TestSwatchKeyboard::swatchesAddedLaterKeepTheOrder()
{
    Group g(2, 0);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    auto *row = static_cast<QGridLayout *>(g.container->layout());
    row->addWidget(g.add(), 0, 2);
    row->addWidget(g.add(), 0, 3);

    g.before->setFocus(Qt::TabFocusReason);
    QCOMPARE(g.press(Qt::Key_Tab), swatchName(0));
    QCOMPARE(g.press(Qt::Key_Right), swatchName(1));
    QCOMPARE(g.press(Qt::Key_Right), swatchName(2));
    QCOMPARE(g.press(Qt::Key_Right), swatchName(3));
    // The late swatches were created after this field and still come before it in the focus chain;
    // otherwise Tab would not lead from the last one to it.
    QCOMPARE(g.press(Qt::Key_Tab), QStringLiteral("after"));
}

void TestSwatchKeyboard::ofFindsTheGroup()
{
    Group g(1, 0);
    QCOMPARE(SwatchKeyboard::of(g.container), g.keyboard);
    QCOMPARE(SwatchKeyboard::of(g.before), nullptr);
}

// The table and the test below stand after the generated main and the moc include; their
// declarations in the class are enough for both.
QTEST_MAIN(TestSwatchKeyboard)
#include "tst_swatchkeyboard.moc"

void TestSwatchKeyboard::pressElsewhereTakesTheFocusAway_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("a shape that takes no focus") << "background"
                                                 << "nothing";
    QTest::newRow("the group's container") << "container"
                                           << "nothing";
    QTest::newRow("the window") << "window"
                                << "nothing";
    QTest::newRow("a field: it takes the focus") << "after"
                                                 << "after";
    QTest::newRow("another swatch of the group") << "swatch 2" << swatchName(2);
}

// A press that leaves the focus where it was would leave it on a swatch the
// user no longer looks at, and Space would still take that swatch.
void TestSwatchKeyboard::pressElsewhereTakesTheFocusAway()
{
    QFETCH(QString, target);
    QFETCH(QString, focusAfter);
    Group g(6, 3);
    auto *background = new Shape(&g.window);
    background->setObjectName(QStringLiteral("background"));
    background->setMinimumSize(40, 20);
    g.window.layout()->addWidget(background);
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.before->setFocus(Qt::TabFocusReason);
    g.press(Qt::Key_Tab);
    QCOMPARE(g.press(Qt::Key_Right), swatchName(1));

    const QHash<QString, QWidget *> targets{{QStringLiteral("background"), background},
                                            {QStringLiteral("container"), g.container},
                                            {QStringLiteral("window"), &g.window},
                                            {QStringLiteral("after"), g.after},
                                            {swatchName(2), g.swatches[2]}};
    QWidget *pressed = targets.value(target);
    QVERIFY(pressed);
    // The window and the container are pressed beside every child.
    const QPoint where =
        pressed == &g.window || pressed == g.container ? QPoint(1, 1) : pressed->rect().center();
    QTest::mouseClick(pressed, Qt::LeftButton, {}, where);
    QCOMPARE(g.focused(), focusAfter);

    // Set up after the press, so it counts only what Space does.
    QSignalSpy picked(g.swatches[1], &Shape::activated);
    if (QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    else
        QTest::keyClick(&g.window, Qt::Key_Space);
    QCOMPARE(picked.count(), 0);
    // The group is still one stop of the Tab key, at the swatch last current.
    g.before->setFocus(Qt::TabFocusReason);
    // Losing the focus does not change the current swatch: Tab returns to 1, except in the row
    // where a press made 2 the current one.
    QCOMPARE(g.press(Qt::Key_Tab), focusAfter == swatchName(2) ? swatchName(2) : swatchName(1));
}
