#pragma once

// A picture of known content for the screen picker's tests: each device pixel
// its own colour, so a pick one pixel off shows.

#include <QImage>

#include <cmath>

inline QRgb musterFarbe(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, 0x80 | (x >> 8) << 4 | (y >> 8));
}

// The pattern over a logical size at a device pixel ratio, in device pixels.
inline QImage musterBild(QSize logisch, qreal faktor)
{
    QImage bild(int(std::ceil(logisch.width() * faktor)), int(std::ceil(logisch.height() * faktor)),
                QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = musterFarbe(x, y);
    }
    bild.setDevicePixelRatio(faktor);
    return bild;
}
