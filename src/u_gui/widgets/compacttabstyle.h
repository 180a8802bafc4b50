#pragma once

#include <QProxyStyle>

// The application's style with narrower tab padding, so that the first five
// page tabs fit the colour column at its designed width beside the scroll
// arrows, through which the sixth is reached, and with keyboard focus that
// shows: Fusion marks a focused slider or tab faintly or not at all, so the
// focus mark (drawFocusMark) goes over a slider or the current tab that the
// keyboard gave the focus, at any scale. Everything else is drawn by the style
// underneath.
class CompactTabStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
