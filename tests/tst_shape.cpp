/*
 * Checks a Shape through its setters, its signals and the pixels it draws. Handler calls are
 * gathered in local lists or counters, signals in a QSignalSpy set up before the events are sent.
 * Apart from the focus test, nothing shows the widget, because grab() paints it and QTest delivers
 * events to it while it is hidden; the focus mark needs a real active window. Slots ending in
 * _data fill a table, and Qt Test then runs the slot of the same name once per row.
 */
#include "shape.h"
#include "widgethilfen.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSet>
#include <QSignalSpy>

// Shape: a rectangle whose fill reports real changes, with an outline, mouse
// and key activation, a focus mark on any fill and a name that follows its fill.
class TestShape : public QObject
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
};

void TestShape::shapeFillRunsHandlerOnlyOnRealChange()
{
    Shape shape;
    QList<QObject *> senders;
    shape.setFillChangeHandler([&](QObject *sender) { senders << sender; });
    shape.setFillColour(Farben::Weiss); // the initial fill
    QVERIFY(senders.isEmpty());
    shape.setFillColour(Farben::Rot);
    shape.setFillColour(Farben::Rot);
    // One entry for two calls with red: the second finds that colour already set.
    QCOMPARE(senders, QList<QObject *>{&shape});
    QCOMPARE(shape.fillColour(), Farben::Rot);
}

void TestShape::shapeFillHandlerIsReplaceable()
{
    Shape shape;
    int alt = 0;
    int neu = 0;
    shape.setFillChangeHandler([&](QObject *) { ++alt; });
    // This is a copy of the first handler. The new one calls it, which lets a caller add its own
    // step without dropping what was installed before; one colour change therefore raises both
    // counters to 1.
    const Shape::ChangeHandler gemerkt = shape.fillChangeHandler();
    shape.setFillChangeHandler([&](QObject *sender) {
        ++neu;
        gemerkt(sender);
    });
    shape.setFillColour(Farben::Blau);
    QCOMPARE(neu, 1);
    QCOMPARE(alt, 1);
}

void TestShape::shapePaintsFillAndOptionalOutline()
{
    Shape shape;
    shape.resize(20, 10);
    const Farbwert fill = Farbwert::ausKanaelen(10, 200, 30);
    shape.setFillColour(fill);
    QImage bild = shape.grab().toImage();
    // In a widget of 20 by 10 the last pixel is (19, 9). Both corners are black while (1, 1)
    // already shows the fill, so the outline is one pixel wide and lies inside the widget's own
    // area.
    QCOMPARE(ausQColor(bild.pixelColor(0, 0)), Farben::Schwarz);
    QCOMPARE(ausQColor(bild.pixelColor(19, 9)), Farben::Schwarz);
    QCOMPARE(ausQColor(bild.pixelColor(1, 1)), fill);

    shape.setOutlineVisible(false);
    bild = shape.grab().toImage();
    QCOMPARE(ausQColor(bild.pixelColor(0, 0)), fill);
    QCOMPARE(ausQColor(bild.pixelColor(19, 9)), fill);
}

void TestShape::shapeReportsEveryMouseButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestShape::shapeReportsEveryMouseButton()
{
    QFETCH(Qt::MouseButton, button);
    Shape shape;
    shape.resize(30, 30);
    QSignalSpy pressed(&shape, &Shape::mousePressed);
    QTest::mousePress(&shape, button, Qt::ShiftModifier, QPoint(5, 7));
    QCOMPARE(pressed.count(), 1);
    // The signal carries the button as its first argument and the position as its third. The point
    // has two different coordinates so that swapped ones would be noticed.
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(pressed.at(0).at(2).toPoint(), QPoint(5, 7));
    // Released, or later tests' pointer moves would be drags.
    QTest::mouseRelease(&shape, button, Qt::ShiftModifier, QPoint(5, 7));
}

void TestShape::shapeClickNeedsLeftPressAndReleaseInside()
{
    Shape shape;
    shape.resize(30, 30);
    QSignalSpy clicked(&shape, &Shape::clicked);
    QTest::mouseClick(&shape, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&shape, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&shape, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 50 lies outside the width of 30: a press inside does not make a click when the release
    // comes elsewhere.
    QTest::mouseRelease(&shape, Qt::LeftButton, {}, QPoint(50, 5));
    QCOMPARE(clicked.count(), 1);
}

void TestShape::shapeActivatesOnSpaceAndReturn_data()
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

void TestShape::shapeActivatesOnSpaceAndReturn()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, activations);
    Shape shape;
    shape.setFocusPolicy(Qt::StrongFocus);
    QSignalSpy activated(&shape, &Shape::activated);
    // Built by hand because the auto-repeat flag has to be set, which QTest::keyClick does not
    // offer. sendEvent hands it straight to the shape and returns when it has been handled, so the
    // count can be read at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&shape, &press);
    QCOMPARE(activated.count(), activations);
}

void TestShape::shapeShowsFocusOnAnyFill_data()
{
    QTest::addColumn<Farbwert>("fill");
    QTest::addColumn<bool>("outline");
    // Black and white are the two colours of the focus mark, so these fills hide one half of it
    // and leave the other to be seen.
    QTest::newRow("black, outlined") << Farben::Schwarz << true;
    QTest::newRow("white, outlined") << Farben::Weiss << true;
    QTest::newRow("grey, no outline") << Farbwert::ausKanaelen(128, 128, 128) << false;
    QTest::newRow("blue, no outline") << Farben::Blau << false;
}

void TestShape::shapeShowsFocusOnAnyFill()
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
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The colours of the band two pixels wide just inside the outline, if any.
    const auto band = [shape, outline] {
        const QImage image = shape->grab().toImage();
        const QRect inside = outline ? image.rect().adjusted(1, 1, -1, -1) : image.rect();
        QSet<QRgb> colours;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                // Keeps just the pixels that the rectangle shrunk by two on each side leaves out,
                // for an outlined shape columns 1, 2, 37 and 38 and rows 1, 2, 27 and 28.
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
    // The set must hold exactly these two, so no pixel of the band may still show the fill; for
    // the blue row that means blue is gone from it.
    QCOMPARE(band(), (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    QCOMPARE(ausQColor(shape->grab().toImage().pixelColor(20, 15)), fill);
}

void TestShape::shapeNameFollowsItsFill()
{
    Shape shape;
    shape.setAccessibleName(QStringLiteral("fixed"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&shape);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("fixed"));
    shape.setAccessibleNamePattern(QStringLiteral("Palettenfarbe %1"));
    // The pattern wins over the fixed name, and %1 stands for the fill as six hex digits, FFFFFF
    // for the initial white.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Palettenfarbe FFFFFF"));
    shape.setFillColour(Farbwert::ausKanaelen(0x7F, 0xA3, 0xC4));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Palettenfarbe 7FA3C4"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("7FA3C4"));
    shape.setAccessibleNamePattern(QString());
    // An empty pattern takes the fill out of the name again, and the fixed one, kept all along,
    // comes back.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("fixed"));
}

void TestShape::shapeStateIsReadAsProperties()
{
    Shape shape;
    QList<QObject *> senders;
    shape.setFillChangeHandler([&](QObject *sender) { senders << sender; });
    QVERIFY(shape.setProperty("fillColour", QVariant::fromValue(Farben::Rot)));
    QVERIFY(shape.setProperty("outlineVisible", false));
    QCOMPARE(shape.property("fillColour").value<Farbwert>(), Farben::Rot);
    QCOMPARE(shape.property("outlineVisible").toBool(), false);
    // Through the property as through the setter: the handler runs once.
    QCOMPARE(senders, QList<QObject *>{&shape});
    shape.setColour(Farben::Blau);
    QCOMPARE(shape.property("colour").value<Farbwert>(), Farben::Blau);
}

QTEST_MAIN(TestShape)
#include "tst_shape.moc"
