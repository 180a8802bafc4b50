#pragma once

#include "farbwert.h"

#include <cstddef>
#include <cstdint>

// How a colour looks without one kind of cone (Brettel, Viénot & Mollon 1997,
// as a pair of 3x3 matrices in linear-light sRGB with a separation plane
// between them), or with no colour vision at all.
enum class Sehweise
{
    Normal,
    Protanopie,
    Deuteranopie,
    Tritanopie,
    Achromatopsie
};

// The reference: each channel decoded with linearAusKanal, projected with the
// matrix on the colour's side of the separation plane (or, for
// Achromatopsie, the luminance 0.2126 R + 0.7152 G + 0.0722 B as a grey), and
// encoded with kanalAusLinear, which clamps to [0, 1] and rounds to nearest.
// Normal and colours with a non-zero top byte come back unchanged.
Farbwert simulierteFarbeDirekt(Farbwert farbe, Sehweise sehweise);

// The same result as simulierteFarbeDirekt for every colour, bit for bit, but
// through tables, built on first use: a 256-entry decode table and, instead
// of the power in the encoding, the 255 linear values where the rounded
// channel steps up, found through a 4096-entry index and one comparison.
Farbwert simulierteFarbe(Farbwert farbe, Sehweise sehweise);

// kanalAusLinear through the tables the fast path uses: the same channel for
// every double, NaN and infinities included, but without a power.
int kanalAusLinearSchnell(double linear);

// Simulates anzahl pixels in place. Each is 0xAARRGGBB as a 32-bit QImage
// (RGB32 or non-premultiplied ARGB32) holds it; the alpha byte is kept. Every
// pixel gets what simulierteFarbe gives for its colour.
void bildpunkteSimulieren(std::uint32_t *bildpunkte, std::size_t anzahl, Sehweise sehweise);
