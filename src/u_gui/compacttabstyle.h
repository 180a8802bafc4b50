#pragma once

#include <QProxyStyle>

// The application's style with narrower tab padding, so that the first five
// page tabs fit the colour column at its designed width beside the scroll
// arrows, through which the sixth is reached. Everything else is drawn by the
// style underneath.
class CompactTabStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
