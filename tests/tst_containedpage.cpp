#include "containedpage.h"
#include "widgethilfen.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

// ContainedPage: layout work of its content that stays inside the page.
class TestContainedPage : public QObject
{
    Q_OBJECT

private slots:
    void containedPageKeepsLayoutWorkToItself();
};

void TestContainedPage::containedPageKeepsLayoutWorkToItself()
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
    for (int i = 0; i < 16; ++i) {
        box->setTitle(QStringLiteral(" Rot %1 ").arg(i, 2, 16, QLatin1Char('0')));
        QCoreApplication::processEvents();
    }
    QCOMPARE(requests.anzahl, 0);

    // A content that needs more room still says so.
    box->setMinimumSize(500, 400);
    QTRY_VERIFY(requests.anzahl > 0);
    QVERIFY(tabs.minimumSizeHint().width() >= 500);
    QVERIFY(tabs.minimumSizeHint().height() >= 400);

    tabs.resize(600, 500);
    QTRY_COMPARE(content->geometry(), page->rect());
}

QTEST_MAIN(TestContainedPage)
#include "tst_containedpage.moc"
