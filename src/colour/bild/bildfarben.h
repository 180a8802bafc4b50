#pragma once

#include "farbwert.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

// The main colours of a picture: k-means in OKLab over an even sample of its
// pixels, read where they lie through a view, never copied.

// How a pixel's four bytes are laid out, as the toolkit's 32-bit image formats
// keep them.
enum class Pixelformat
{
    // One 32-bit word 0xAARRGGBB in the machine's byte order (QImage::Format_ARGB32).
    Argb32,
    // The same, each colour channel multiplied by alpha / 255
    // (QImage::Format_ARGB32_Premultiplied).
    Argb32Vormultipliziert,
    // 0xFFRRGGBB; the top byte is ignored and every pixel is opaque (QImage::Format_RGB32).
    Rgb32,
    // The bytes R, G, B, A in this order on any machine (QImage::Format_RGBA8888).
    Rgba8888,
    // The same, premultiplied (QImage::Format_RGBA8888_Premultiplied).
    Rgba8888Vormultipliziert,
    // R, G, B and a byte that is ignored; every pixel is opaque (QImage::Format_RGBX8888).
    Rgbx8888,
};

// A picture in memory owned by someone else, which must outlive every call
// that reads it. Valid when pixel is not null, breite and hoehe are at least 1
// and zeilenabstand is at least 4 × breite; any other view counts as a picture
// without pixels. Of each row only its first 4 × breite bytes are read.
struct Bildansicht
{
    // The first byte of the top row.
    const unsigned char *pixel = nullptr;
    int breite = 0;
    int hoehe = 0;
    // Bytes from the start of one row to the start of the next.
    std::ptrdiff_t zeilenabstand = 0;
    Pixelformat format = Pixelformat::Argb32;
};

// The most pixels the search counts; larger pictures are sampled.
constexpr int BildStichprobeHoechstens = 65536;
// The most colours the search gives (k of k-means).
constexpr int BildfarbenHoechstens = 8;
// Clusters whose means lie closer than this ΔE_OK are taken as one.
constexpr double BildfarbenNaehe = 0.02;
// Clusters with fewer than this percentage of the counted pixels are left out.
constexpr int BildfarbenMindestProzent = 1;

struct Bildfarbe
{
    // A colour of the picture itself: of its cluster's pixels, the one nearest
    // the cluster's mean in OKLab.
    Farbwert farbe;
    // The cluster's counted pixels, at least 1 % of Bildfarben::gezaehlt.
    int anzahl = 0;
    // anzahl / gezaehlt, 0.01..1, not rounded.
    double anteil = 0;
    // The share in whole percent, rounded to nearest with halves up: 1..100.
    int prozent = 0;

    friend bool operator==(const Bildfarbe &, const Bildfarbe &) = default;
};

struct Bildfarben
{
    // Largest share first; of equal shares (equal anzahl) the one with the
    // higher OKLab lightness L first, then the lower Farbwert::wert(). Empty
    // where no pixel has alpha above 0.
    std::vector<Bildfarbe> farben;
    // The pixels the search counted: those of the sample with alpha above 0,
    // at most BildStichprobeHoechstens. The shares' denominator; the shares of
    // clusters left out are missing from the sum.
    int gezaehlt = 0;

    friend bool operator==(const Bildfarben &, const Bildfarben &) = default;
};

// The picture's main colours, at most BildfarbenHoechstens, fewer where the
// picture has fewer (a two-colour logo gives two).
//
// Pixels with alpha 0 are left out; the others are un-premultiplied where the
// format is premultiplied (round(c × 255 / alpha), at most 255) and then taken
// as they are, alpha ignored. A picture of up to BildStichprobeHoechstens
// pixels is read whole; of a larger one, the pixels in reading order are cut
// into BildStichprobeHoechstens runs of equal length (±1) and one pixel is
// read from each, at a position drawn from a fixed seed: spread evenly, and
// without the bias a regular grid has on fine stripes or dither.
//
// The counted pixels are clustered in OKLab by k-means (k = 8, k-means++
// seeding from a fixed seed, Lloyd's steps until no pixel changes its cluster
// or 100 steps); clusters whose means are closer than BildfarbenNaehe are
// merged, the closest pair first, and then those under
// BildfarbenMindestProzent of the counted pixels dropped. The same picture
// always gives the same result.
//
// Memory beyond the picture: about 36 bytes per distinct colour of the
// sample, at most about 2.3 MiB. Runs on any thread; nothing is shared
// between calls. abbrechen, where given, is read between steps: once it is
// true the search stops and returns nullopt.
std::optional<Bildfarben> bildfarbenFinden(const Bildansicht &bild,
                                           const std::atomic<bool> *abbrechen = nullptr);

// The colour of the pixel at column x, row y (0-based from the top left), read
// as bildfarbenFinden reads it: un-premultiplied, alpha ignored. nullopt
// outside the picture and where the pixel's alpha is 0.
std::optional<Farbwert> bildpunkt(const Bildansicht &bild, int x, int y);
