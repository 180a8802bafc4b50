#pragma once

#include "farbwert.h"

#include <cstdint>
#include <string>

// sRGB's transfer curve, and the contrast of text against its background as
// WCAG 2.2 measures it. The top byte of a Farbwert is ignored throughout.

// An 8-bit channel value 0..255 as linear light 0..1: c = kanal / 255, then
// c / 12.92 up to c = 0.04045 and ((c + 0.055) / 1.055)^2.4 above.
double linearAusKanal(int kanal);

// The same curve for a gamma-encoded value c in 0..1, as a double; outside
// 0..1 mirrored through 0 and continued, as CSS Color 4 extends it.
double linearAusKodiert(double c);

// Linear light back to a channel value 0..255: clamped to [0, 1] (NaN gives 0),
// 12.92 l up to l = 0.0031308 and 1.055 l^(1/2.4) - 0.055 above, times 255,
// rounded to nearest with halves away from zero.
int kanalAusLinear(double linear);

// Relative luminance 0.2126 R + 0.7152 G + 0.0722 B of the linear channels,
// 0 (black) to 1 (white, exactly). Taken from the same fixed-point luminance
// as the contrast functions below, so it can differ from the plain sum in the
// last bits.
double relativeLeuchtdichte(Farbwert farbe);

// The contrast ratio (L_hell + 0.05) / (L_dunkel + 0.05), 1..21, the same in
// either order. The quotient is rounded toward 1, never above the exact
// quotient of the luminances, so a threshold is met only when the exact value
// meets it: black on white is exactly 21, equal colours exactly 1.
double kontrastverhaeltnis(Farbwert eins, Farbwert zwei);

// The contrast ratio cut (not rounded) to two decimals, as whole hundredths:
// 100..2100, so 4.478 gives 447. Computed in integers from the exact
// luminances, so a quotient that lands a hair below a hundredth in floating
// point does not lose it; kontrastHundertstel >= 450 exactly when
// kontrastverhaeltnis >= 4.5, and likewise at 3 and 7.
int kontrastHundertstel(Farbwert eins, Farbwert zwei);

// A contrast in whole hundredths (kontrastHundertstel) as the readouts write
// it: "4,81:1" for 481, a decimal comma and always two decimals.
std::string kontrastText(int hundertstel);

// The exact luminance the contrast functions start from: 10000 (L + 0.05) in
// units of 2^-39, an integer below 2^53. Searches that compare one colour
// with many keep it for the colour that stays.
std::int64_t leuchtdichteFest(Farbwert farbe);

// kontrastverhaeltnis of two colours given by leuchtdichteFest, to the bit.
double kontrastverhaeltnisFest(std::int64_t eins, std::int64_t zwei);

enum class Stufe
{
    Keine,
    AA,
    AAA
};

// The WCAG level text of size punkt (points) and weight fett reaches at the
// given contrast ratio. Large text is at least 18 pt, or at least 14 pt and
// bold; it needs 3 for AA and 4.5 for AAA, other text 4.5 and 7. The
// thresholds are compared as they are, unrounded: 4.499 does not meet 4.5.
Stufe textStufe(double verhaeltnis, double punkt, bool fett);
