#include "anchorlayout.h"

#include <QWidget>

#include <algorithm>

AnchorLayout::AnchorLayout(QWidget *container, QSize designSize)
    : QLayout(container), m_design(designSize)
{
    setContentsMargins(0, 0, 0, 0);
}

AnchorLayout::~AnchorLayout()
{
    for (Item &i : m_items)
        delete i.item;
}

void AnchorLayout::addAnchored(QWidget *child, QRect designed, Anchors anchors, QWidget *below,
                               bool growsWithHint)
{
    addChildWidget(child);
    QLayoutItem *sibling = nullptr;
    for (const Item &i : m_items) {
        if (i.item->widget() == below)
            sibling = i.item;
    }
    m_items.push_back({new QWidgetItem(child), designed, anchors, sibling, growsWithHint, {}});
    invalidate();
}

void AnchorLayout::keepRightOf(QWidget *child, QWidget *neighbour, int gap)
{
    QLayoutItem *links = nullptr;
    for (const Item &i : m_items) {
        if (i.item->widget() == neighbour)
            links = i.item;
    }
    for (Item &i : m_items) {
        if (i.item->widget() == child) {
            i.rightOf = links;
            i.gap = gap;
        }
    }
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    m_items.push_back({item, item->geometry(), {}, nullptr, false, {}});
    invalidate();
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].item;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const auto it = m_items.begin() + index;
    QLayoutItem *item = it->item;
    for (Item &i : m_items) {
        if (i.below == item)
            i.below = nullptr;
    }
    m_items.erase(it);
    invalidate();
    return item;
}

namespace {
// The widget's own minimum hint: a fixed size policy would make the item's
// minimum its full size hint.
QSize eigenesMinimum(QLayoutItem *item)
{
    return item->widget() ? item->widget()->minimumSizeHint() : item->minimumSize();
}
} // namespace

QSize AnchorLayout::minimumSize() const
{
    // Asked for again by every layout above on each pass; a child's new hint
    // reaches this layout as invalidate().
    if (m_minimum.isValid())
        return m_minimum;
    QSize needed(0, 0);
    for (const Item &i : m_items) {
        const QRect &d = i.designed;
        // An anchored side keeps its designed distance to the container's edge;
        // between the two anchors the child needs at least its own minimum.
        // A child with neither keeps its designed size, so its hint is not asked.
        const QSize own = (i.anchors & (Right | Bottom)) ? eigenesMinimum(i.item) : QSize();
        const int width = (i.anchors & Right) ? std::max(own.width(), 0) : d.width();
        const int rightGap = (i.anchors & Right) ? m_design.width() - d.right() - 1 : 0;
        const int height = (i.anchors & Bottom) ? std::max(own.height(), 0) : d.height();
        const int bottomGap = (i.anchors & Bottom) ? m_design.height() - d.bottom() - 1 : 0;
        int left = d.left();
        if (i.anchors & RightOnly) {
            left = 0;
            for (const Item &n : m_items) {
                if (n.item == i.rightOf) {
                    const int nWidth = n.growsWithHint ? std::max(n.designed.width(),
                                                                  eigenesMinimum(n.item).width())
                                                       : n.designed.width();
                    left = n.designed.left() + nWidth + i.gap;
                }
            }
        }
        const int rightOnlyGap = (i.anchors & RightOnly) ? m_design.width() - d.right() - 1 : 0;
        needed = needed.expandedTo(
            QSize(left + width + rightGap + rightOnlyGap, d.top() + height + bottomGap));
    }
    m_minimum = needed;
    return needed;
}

void AnchorLayout::invalidate()
{
    m_minimum = QSize();
    QLayout::invalidate();
}

void AnchorLayout::setGeometry(const QRect &given)
{
    QLayout::setGeometry(given);
    // Designed positions count from the container's corner, across its frame.
    const QRect rect = parentWidget() ? parentWidget()->rect() : given;
    // Items are placed in the order added, so a sibling above is always placed first.
    for (Item &i : m_items) {
        const QRect &d = i.designed;
        int top = rect.top() + d.top();
        if (i.below) {
            for (const Item &s : m_items) {
                if (s.item == i.below)
                    top = s.placed.bottom() + d.top() - s.designed.bottom();
            }
        }
        int width = d.width();
        const QSize needed = i.growsWithHint ? eigenesMinimum(i.item) : QSize();
        if (i.growsWithHint)
            width = std::max(width, needed.width());
        if (i.anchors & Right)
            width = rect.width() - (m_design.width() - d.right() - 1) - d.left();
        int height = d.height();
        if (i.growsWithHint)
            height = std::max(height, needed.height());
        if (i.anchors & Bottom)
            height = rect.bottom() - (m_design.height() - d.bottom() - 1) - top + 1;
        int left = rect.left() + d.left();
        if (i.anchors & RightOnly)
            left = rect.right() - (m_design.width() - d.right() - 1) - width + 1;
        i.placed = QRect(left, top, std::max(width, 0), std::max(height, 0));
        // Straight to the widget: QWidgetItem would cut a fixed-height policy
        // (line edits, buttons) back to the size hint.
        if (QWidget *w = i.item->widget())
            w->setGeometry(i.placed);
        else
            i.item->setGeometry(i.placed);
    }
}
