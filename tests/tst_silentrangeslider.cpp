/*
 * Drives a SilentRangeSlider without showing it and watches its value next to its signals.
 */
#include "silentrangeslider.h"
#include "widgethilfen.h"

#include <QContextMenuEvent>
#include <QSignalSpy>

// SilentRangeSlider: range changes that clamp without a signal, and a right
// click that only asks for the context menu.
class TestSilentRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void sliderRangeChangeClampsSilently();
    void sliderRightClickRequestsContextMenuOnly();
};

void TestSilentRangeSlider::sliderRangeChangeClampsSilently()
{
    SilentRangeSlider slider;
    slider.setRange(-10, 10);
    slider.setValue(8);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    slider.setMaximumSilently(5);
    QCOMPARE(slider.value(), 5);
    slider.setMinimumSilently(7);
    // 7 lies above the maximum of 5 set just before, so the value is pushed up from 5 to 7, again
    // without a signal.
    QCOMPARE(slider.value(), 7);
    QCOMPARE(changed.count(), 0);
    // Signals flow again afterwards.
    slider.setMaximumSilently(20);
    slider.setValue(9);
    QCOMPARE(changed.count(), 1);
}

void TestSilentRangeSlider::sliderRightClickRequestsContextMenuOnly()
{
    SilentRangeSlider slider;
    slider.resize(200, 30);
    slider.setRange(-100, 100);
    slider.setValue(-5);
    QSignalSpy requested(&slider, &QWidget::customContextMenuRequested);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    // x = 180 of 200 is far from the handle at -5, so a right click taken for a click on the
    // groove would move the value.
    QTest::mouseClick(&slider, Qt::RightButton, {}, QPoint(180, 15));
    // QTest sends the press and the release alone; the event that asks for the menu normally comes
    // from the platform and is added here.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(180, 15),
                           slider.mapToGlobal(QPoint(180, 15)));
    QApplication::sendEvent(&slider, &menu);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(slider.value(), -5);
}

QTEST_MAIN(TestSilentRangeSlider)
#include "tst_silentrangeslider.moc"
