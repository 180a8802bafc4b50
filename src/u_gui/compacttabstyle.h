#pragma once

#include <QProxyStyle>

// The application's style with narrower tab padding, so that the five page
// tabs fit the colour column at its designed width instead of hiding behind
// scroll arrows. Everything else is drawn by the style underneath.
class CompactTabStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
