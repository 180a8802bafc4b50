/*
 * Cuts the style's horizontal tab padding to three eighths; other metrics pass through.
 */
#include "compacttabstyle.h"

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // Multiplying before the integer division matters: 20 gives 60 / 8 = 7.
    if (metric == PM_TabBarTabHSpace)
        return QProxyStyle::pixelMetric(metric, option, widget) * 3 / 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
