/*
 * Lays out three columns and two splitters in a shown window, drags a splitter with synthetic
 * mouse events and compares the column widths afterwards. Each test first waits until the window
 * is exposed and only then drags. The drag helper activates the layout at its end, so the widths
 * can be read right after it returns.
 */
#include "columnsplitter.h"
#include "widgethilfen.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMouseEvent>

// ColumnSplitter: a drag that resizes only the column left of it.
class TestColumnSplitter : public QObject
{
    Q_OBJECT

private slots:
    void splitterResizesOnlyItsLeftColumn();
    void splitterKeepsMinimumWidths();
};

namespace {
// Three columns as in the main window: two fixed ones with a splitter each,
// and one that takes the rest.
struct Spalten
{
    QWidget fenster;
    QFrame *links = new QFrame;
    QFrame *mitte = new QFrame;
    QFrame *rest = new QFrame;
    // The splitters' initialisers read links, mitte and rest, so those members must stay declared
    // above them. The layout later makes fenster the parent of all five widgets, and fenster
    // deletes them.
    ColumnSplitter *splitter1 = new ColumnSplitter(links, rest);
    ColumnSplitter *splitter2 = new ColumnSplitter(mitte, rest);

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

    void ziehe(ColumnSplitter *splitter, int dx)
    {
        const QPoint start(2, 50);
        QTest::mousePress(splitter, Qt::LeftButton, {}, start);
        // A move names no button that caused it but reports the left one as held, as Qt does
        // during a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                         QPointF(splitter->mapToGlobal(start + QPoint(dx, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, start + QPoint(dx, 0));
        fenster.layout()->activate();
    }
};
} // namespace

void TestColumnSplitter::splitterResizesOnlyItsLeftColumn()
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
    // The first drag took 40 pixels from rest and the second gives 20 back, which leaves it 20
    // narrower than at the start.
    QCOMPARE(s.rest->width(), rest - 20);

    s.fenster.resize(600, 200);
    s.fenster.layout()->activate();
    QCOMPARE(s.links->width(), 140);
    QCOMPARE(s.mitte->width(), 100);
}

void TestColumnSplitter::splitterKeepsMinimumWidths()
{
    Spalten s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.fenster));
    // Taking 500 pixels from a column 100 wide would go below zero, so the minimum has to stop the
    // drag.
    s.ziehe(s.splitter1, -500);
    QCOMPARE(s.links->width(), ColumnSplitter::minimumSize());
    // To the right it is the rest column that sets the limit: it must not shrink below the same
    // minimum.
    s.ziehe(s.splitter2, 1000);
    QCOMPARE(s.rest->width(), ColumnSplitter::minimumSize());
}

QTEST_MAIN(TestColumnSplitter)
#include "tst_columnsplitter.moc"
