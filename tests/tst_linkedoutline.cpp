#include "linkedoutline.h"
#include "shape.h"
#include "widgethilfen.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// LinkedOutline: the focus mark on a field while the pointer or the focus is
// in the row that belongs to it.
class TestLinkedOutline : public QObject
{
    Q_OBJECT

private slots:
    void linkedOutlineMarksTheFieldOnly_data();
    void linkedOutlineMarksTheFieldOnly();
};

void TestLinkedOutline::linkedOutlineMarksTheFieldOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byPointer");
    for (const char *field : {"shape", "line edit", "plain text edit"}) {
        QTest::addRow("%s, pointer over the row", field) << QString::fromLatin1(field) << true;
        QTest::addRow("%s, focus in the row", field) << QString::fromLatin1(field) << false;
    }
}

void TestLinkedOutline::linkedOutlineMarksTheFieldOnly()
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
    target->setFocusPolicy(Qt::NoFocus);
    target->setGeometry(120, 60, 160, 60);
    const QRect geometry = target->geometry();
    auto *outline = new LinkedOutline(row, target);
    elsewhere->setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The pointer comes from outside the window, wherever an earlier test left it.
    zeigerBewegen(&window, QPoint(window.width() + 40, window.height() + 40));
    zeigerBewegen(&window, QPoint(200, 20));
    QVERIFY(!outline->isShown());
    // A scroll area paints on its viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(target);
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
        zeigerBewegen(row, QPoint(200, 5));
        QVERIFY(outline->isShown());
        zeigerBewegen(&window, QPoint(200, 20));
    } else {
        elsewhere->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!outline->isShown());
    QCOMPARE(surface->grab().toImage(), plain);
}

QTEST_MAIN(TestLinkedOutline)
#include "tst_linkedoutline.moc"
