/*
 * Changes position and range with the slider's signals blocked until each setter returns.
 */
#include "silentrangeslider.h"

#include <QSignalBlocker>

SilentRangeSlider::SilentRangeSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setTickPosition(QSlider::TicksBelow);
}

void SilentRangeSlider::setValueSilently(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

void SilentRangeSlider::setMinimumSilently(int minimum)
{
    // With the position at 3, a minimum of 5 moves it to 5 unreported; rangeChanged is held back
    // too.
    const QSignalBlocker blocker(this);
    setMinimum(minimum);
}

void SilentRangeSlider::setMaximumSilently(int maximum)
{
    const QSignalBlocker blocker(this);
    setMaximum(maximum);
}
