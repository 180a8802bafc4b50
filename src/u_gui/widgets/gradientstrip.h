#pragma once

#include "farbwert.h"

#include <QImage>
#include <QWidget>

#include <functional>

// A strip that shows the colours along a slider, left to right, framed by a
// black line one pixel wide like a Shape. A sampler gives the colour at each
// position (0 at the left edge, 1 at the right) and whether it is exact; a
// colour that is only the nearest one that can be shown is drawn hatched, so
// the user sees where the exact colours end. The strip is drawn column by
// column in device pixels, and only when Qt paints it: invalidate() and
// setSampler() just mark it for drawing anew.
class GradientStrip : public QWidget
{
    Q_OBJECT

public:
    struct Sample
    {
        Farbwert colour;
        bool exact = true;
    };
    using Sampler = std::function<Sample(double position)>;

    explicit GradientStrip(QWidget *parent = nullptr);

    void setSampler(Sampler sampler);
    // The sampler's colours have changed: drawn anew on the next paint.
    void invalidate();

    // The picture last drawn, in device pixels; null before the first paint.
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    Sampler m_sampler;
    QImage m_image;
    bool m_stale = true;
};
