#include "gradientstrip.h"

#include <QPainter>

#include <vector>

namespace {
// Hatching lines one third of their period wide, running diagonally; in
// logical pixels, so they look alike at any scale.
constexpr int HatchPeriod = 6;
constexpr int HatchWidth = 2;

QRgb rgbOf(Farbwert colour)
{
    return qRgb(colour.rot(), colour.gruen(), colour.blau());
}

// Halfway to black on a light colour, to white on a dark one: the lines stand
// out on any colour without hiding it.
QRgb hatchOf(Farbwert colour)
{
    const int luma = (299 * colour.rot() + 587 * colour.gruen() + 114 * colour.blau()) / 1000;
    const int target = luma < 128 ? 255 : 0;
    return qRgb((colour.rot() + target) / 2, (colour.gruen() + target) / 2,
                (colour.blau() + target) / 2);
}
} // namespace

GradientStrip::GradientStrip(QWidget *parent) : QWidget(parent)
{
    // Every pixel is drawn, so Qt need not paint the parent first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientStrip::setSampler(Sampler sampler)
{
    m_sampler = std::move(sampler);
    invalidate();
}

void GradientStrip::invalidate()
{
    m_stale = true;
    update();
}

void GradientStrip::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_stale || m_image.devicePixelRatio() != ratio ||
        m_image.size() != (QSizeF(size()) * ratio).toSize())
        render();
    QPainter painter(this);
    // At the image's own ratio one image pixel is one device pixel.
    painter.drawImage(QPoint(0, 0), m_image);
}

void GradientStrip::render()
{
    m_stale = false;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::black);
    const int frame = qMax(1, qRound(ratio));
    const QRect inside = m_image.rect().adjusted(frame, frame, -frame, -frame);
    if (inside.isEmpty() || !m_sampler)
        return;

    // One sample per device column, the first at 0 and the last at 1.
    std::vector<QRgb> colours(std::size_t(inside.width()));
    std::vector<QRgb> hatches(colours.size());
    const double last = qMax(1, inside.width() - 1);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Sample sample = m_sampler(double(i) / last);
        colours[i] = rgbOf(sample.colour);
        hatches[i] = sample.exact ? colours[i] : hatchOf(sample.colour);
    }
    const int period = qMax(2, qRound(HatchPeriod * ratio));
    const int width = qMax(1, qRound(HatchWidth * ratio));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(y)) + inside.left();
        for (std::size_t i = 0; i < colours.size(); ++i)
            line[i] = (int(i) + y) % period < width ? hatches[i] : colours[i];
    }
}
