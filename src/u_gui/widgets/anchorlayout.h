#pragma once

#include <QLayout>
#include <QRect>

#include <vector>

// Places children at the geometry they were designed with for a container of
// the design size, and keeps them anchored as the container resizes: a child
// anchored left and right keeps both distances (and so widens), one anchored
// top and bottom keeps both vertical distances, one anchored right only keeps
// its width and its distance to the right edge (and so moves). A child may hang below a
// sibling instead of the container's top; a child that sizes itself (a text
// field whose font gets larger) then pushes the ones below it.
class AnchorLayout : public QLayout
{
    Q_OBJECT

public:
    enum Anchor
    {
        Right = 1,
        Bottom = 2,
        // Right without left: the child moves with the right edge.
        RightOnly = 4
    };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    explicit AnchorLayout(QWidget *container, QSize designSize);
    ~AnchorLayout() override;

    // `designed` is the geometry in a container of the design size. With
    // `below` (a child added earlier) the top keeps its designed distance to
    // that sibling's bottom. With `growsWithHint` the child sizes itself: its
    // size is at least its minimum size hint where no anchor fixes it.
    void addAnchored(QWidget *child, QRect designed, Anchors anchors = {}, QWidget *below = nullptr,
                     bool growsWithHint = false);

    // A child anchored right only stays `gap` pixels right of `neighbour`
    // (a child added earlier): the container's minimum width keeps it so.
    void keepRightOf(QWidget *child, QWidget *neighbour, int gap);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QSize sizeHint() const override { return m_design; }
    // The smallest container in which no child is squeezed below its own
    // minimum or pushed past the container's edge.
    QSize minimumSize() const override;
    void invalidate() override;
    void setGeometry(const QRect &rect) override;

private:
    struct Item
    {
        QLayoutItem *item;
        QRect designed;
        Anchors anchors;
        QLayoutItem *below;
        bool growsWithHint;
        QRect placed;
        QLayoutItem *rightOf = nullptr;
        int gap = 0;
    };
    QSize m_design;
    std::vector<Item> m_items;
    mutable QSize m_minimum; // invalid until asked for after a change
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Anchors)
