#include "notice.h"
#include "widgethilfen.h"

#include <QAccessible>
#include <QPushButton>

// Notice: a short note under a control that screen readers are told of.
class TestNotice : public QObject
{
    Q_OBJECT

private slots:
    void noticeIsANotificationUnderItsControl();
};

void TestNotice::noticeIsANotificationUnderItsControl()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Kopieren"), &window);
    button->setGeometry(20, 30, 100, 30);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Notice notice(&window);
    QCOMPARE(notice.duration(), 2000);
    notice.setDuration(50);

    notice.showUnder(button, QStringLiteral("Kopiert: 4A168C"));
    // To a screen reader a notification, named by its text. That the
    // notification is announced as it shows needs a real accessibility bus:
    // barrierefreiheit_atspi listens for it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&notice);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Kopiert: 4A168C"));
    notice.showUnder(button, QStringLiteral("Kopiert: 000000"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Kopiert: 000000"));

    QVERIFY(notice.isVisible());
    QCOMPARE(notice.pos(), button->mapToGlobal(QPoint(0, button->height())));
    QVERIFY(notice.width() >= notice.fontMetrics().horizontalAdvance(notice.text()));
    QTRY_VERIFY(!notice.isVisible());
}

QTEST_MAIN(TestNotice)
#include "tst_notice.moc"
