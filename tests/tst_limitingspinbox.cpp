/*
 * Sends key presses to a shown LimitingSpinBox and checks the value, the text in the field and how
 * often valueChanged fires. Each test sets the range and a start value, shows the box and selects
 * the old text, so that typing replaces it instead of adding to it. Where signals are counted, the
 * spy is made after this setup, so setRange and setValue do not count.
 */
#include "limitingspinbox.h"
#include "widgethilfen.h"

#include <QSignalSpy>

// LimitingSpinBox: typed values limited to the range, one signal per change.
class TestLimitingSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void spinBoxLimitsTypedValues_data();
    void spinBoxLimitsTypedValues();
    void spinBoxKeepsValueForNoNumber();
    void spinBoxEmitsOncePerChange();
};

void TestLimitingSpinBox::spinBoxLimitsTypedValues_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside the range") << 100 << QStringLiteral("42") << 42;
    QTest::newRow("above the maximum") << 100 << QStringLiteral("150") << 100;
    // The number is past 2147483647, so a plain conversion to int has no result to limit; the
    // maximum is expected all the same.
    QTest::newRow("far above, too long for int") << 100 << QStringLiteral("99999999999999") << 100;
    QTest::newRow("below the minimum") << 100 << QStringLiteral("-5") << 0;
    QTest::newRow("zero") << 100 << QStringLiteral("0") << 0;
    QTest::newRow("small range above") << 3 << QStringLiteral("7") << 3;
    QTest::newRow("small range inside") << 3 << QStringLiteral("2") << 2;
}

void TestLimitingSpinBox::spinBoxLimitsTypedValues()
{
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, expected);

    LimitingSpinBox box;
    box.setRange(0, maximum);
    // No row expects 1, so a box that ignored the keys would fail in each of them.
    box.setValue(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    eingabefeld(box)->selectAll();
    QTest::keyClicks(eingabefeld(box), typed);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), expected);
    QCOMPARE(box.text(), QString::number(expected));
}

void TestLimitingSpinBox::spinBoxKeepsValueForNoNumber()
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
    // Ends editing through the loss of focus instead of Return. The zero count below covers this
    // part and the letters typed before.
    box.clearFocus();
    QCOMPARE(box.value(), 12);
    QCOMPARE(changes.count(), 0);
}

void TestLimitingSpinBox::spinBoxEmitsOncePerChange()
{
    LimitingSpinBox box;
    box.setRange(0, 100);
    box.setValue(10);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &QSpinBox::valueChanged);

    eingabefeld(box)->selectAll();
    QTest::keyClicks(eingabefeld(box), QStringLiteral("150"));
    // 1, 15, then 150 limited to 100.
    QCOMPARE(changes.count(), 3);
    // The signal carries the limited value, not the 150 that was typed.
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

    // One step down from 100 is the fourth change: the signal still comes after a confirmed entry.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 99);
    QCOMPARE(changes.count(), 4);
}

QTEST_MAIN(TestLimitingSpinBox)
#include "tst_limitingspinbox.moc"
