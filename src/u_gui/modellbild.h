#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// The image of the cube view's last paint, kept for the next: at full-HD size
// allocating and clearing it cost more than the lines. Apart from its
// background it holds only the last paint's line pixels and marker.
struct Modellbild
{
    QImage bild;
    QRgb hintergrund = 0;
    std::vector<int> gesetzt; // line pixels, as indices into bild's pixels
    QRect marker;             // in the image, clipped to it

    // Ready for a paint: the size of `flaeche`, the background only.
    void leeren(QSize flaeche, QRgb farbe);
};
