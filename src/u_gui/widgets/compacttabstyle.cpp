/*
 * Each override hands the work to the style underneath and then adjusts the result: the tab
 * padding is scaled down, and the focus mark is painted over a finished slider or tab.
 * keyboardFocus() decides for both whether the mark appears.
 */
#include "compacttabstyle.h"

#include "focusmark.h"

#include <QStyleOption>

namespace {
// Focus given by the keyboard; after a click the pointer shows where it is.
bool keyboardFocus(const QStyleOption *option)
{
    // Both flags are needed: the second tells how focus last moved in the window, not which widget
    // has it.
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}
} // namespace

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // Multiplying first matters in integers: 20 gives 60 / 8 = 7, while 3 / 8 alone would be 0.
    if (metric == PM_TabBarTabHSpace)
        return QProxyStyle::pixelMetric(metric, option, widget) * 3 / 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CompactTabStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Drawn after the base style, which would otherwise paint over the mark.
    if (control == CC_Slider && keyboardFocus(option))
        drawFocusMark(*painter, option->rect);
}

void CompactTabStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_TabBarTab && keyboardFocus(option))
        drawFocusMark(*painter, option->rect);
}
