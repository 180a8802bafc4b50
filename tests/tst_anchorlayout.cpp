/*
 * Checks the minimum size that an AnchorLayout gives its container while a child's size hint
 * changes. A child anchored right or bottom makes the minimum follow its own hint in that
 * direction, plus the designed margins; otherwise the designed place counts. The label's text is
 * made long and then short again, and the container's minimum is compared after each step.
 */
#include "anchorlayout.h"
#include "widgethilfen.h"

#include <QLabel>

// AnchorLayout: designed places, and a minimum that follows anchored children.
class TestAnchorLayout : public QObject
{
    Q_OBJECT

private slots:
    void anchorLayoutMinimumFollowsAnchoredChildren_data();
    void anchorLayoutMinimumFollowsAnchoredChildren();
};

void TestAnchorLayout::anchorLayoutMinimumFollowsAnchoredChildren_data()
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
void TestAnchorLayout::anchorLayoutMinimumFollowsAnchoredChildren()
{
    QFETCH(int, anchors);
    QFETCH(bool, widthFollows);
    QFETCH(bool, heightFollows);
    // Designed at (20, 10) 100 x 50 in 200 x 100: 80 to the right, 40 below.
    QWidget container;
    auto *layout = new AnchorLayout(&container, QSize(200, 100));
    auto *child = new QLabel(QStringLiteral("x"));
    layout->addAnchored(child, QRect(20, 10, 100, 50), AnchorLayout::Anchors(anchors));
    // Worked out anew at each call from the label's present hint: with a hint 300 wide and the
    // right edge anchored, the width is 20 + 300 + 80 = 400, otherwise 20 + 100 = 120.
    const auto expected = [&] {
        const QSize own = child->minimumSizeHint();
        return QSize(20 + (widthFollows ? own.width() + 80 : 100),
                     10 + (heightFollows ? own.height() + 40 : 50));
    };
    QCOMPARE(container.minimumSizeHint(), expected());

    child->setText(QStringLiteral("a caption far wider than its designed place\nin\nfive\nlines"));
    QVERIFY(child->minimumSizeHint().width() > 100 && child->minimumSizeHint().height() > 50);
    QCOMPARE(container.minimumSizeHint(), expected());
    // Back to the short text, so a minimum that only ever grew would fail here.
    child->setText(QStringLiteral("x"));
    QCOMPARE(container.minimumSizeHint(), expected());
}

QTEST_MAIN(TestAnchorLayout)
#include "tst_anchorlayout.moc"
