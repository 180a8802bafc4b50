#pragma once

#include <QSlider>

// A horizontal slider whose range changes clamp the position without emitting
// valueChanged (QSlider emits when setRange clamps), and whose right-click is a
// context-menu request that shows no menu: connect customContextMenuRequested.
class SilentRangeSlider : public QSlider
{
    Q_OBJECT

public:
    explicit SilentRangeSlider(QWidget *parent = nullptr);

    // A position set by the program ahead of a change it announces itself.
    void setValueSilently(int value);
    void setMinimumSilently(int minimum);
    void setMaximumSilently(int maximum);
};
