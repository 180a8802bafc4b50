#pragma once

#include "farbwert.h"

#include <string>
#include <vector>

// OKLab and OKLCH (Ottosson 2020, as CSS Color 4 uses them) and the CSS Color 4
// gamut mapping into sRGB. Nothing here is rounded except where a Farbwert is
// made; the top byte of a Farbwert is ignored throughout.

// sRGB in linear light: each channel 0..1 inside the gamut, beyond it outside.
struct LinearesRgb
{
    double r = 0;
    double g = 0;
    double b = 0;
};

// OKLab: L 0 (black) to 1 (white); a and b around 0 for greys, within about
// -0.4..0.4 for sRGB colours.
struct OkLab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

// OKLCH: L as in OKLab; chroma C >= 0 (sRGB reaches about 0.32); hue H in
// degrees, [0, 360) as computed here, any value as input.
struct OkLch
{
    double L = 0;
    double C = 0;
    double H = 0;
};

// Below this chroma a colour counts as grey: its hue means nothing and is
// given as 0.
constexpr double OkUnbuntGrenze = 1e-6;

// The channels decoded with sRGB's curve (as linearAusKanal does).
LinearesRgb linearAusFarbe(Farbwert farbe);

// Linear sRGB to OKLab and back, through Ottosson's sRGB matrices; exact
// inverses of each other up to rounding in the last bits.
OkLab oklabAusLinear(const LinearesRgb &farbe);
LinearesRgb linearAusOklab(const OkLab &farbe);

// C = hypot(a, b), H = atan2(b, a) in degrees in [0, 360); H = 0 where
// C < OkUnbuntGrenze.
OkLch oklchAusOklab(const OkLab &farbe);
OkLab oklabAusOklch(const OkLch &farbe);

OkLab oklabAusFarbe(Farbwert farbe);
OkLch oklchAusFarbe(Farbwert farbe);

// ΔE_OK: the Euclidean distance in OKLab, 0 for equal colours; about 1
// between black and white. Not rounded.
double farbabstandOk(const OkLab &eins, const OkLab &zwei);

// Whether every linear channel lies within 0..1, exactly (NaN does not).
bool imSrgbGamut(const LinearesRgb &farbe);

struct SrgbAbbildung
{
    Farbwert farbe;
    // The colour lay outside sRGB by more than 0.000075 in a channel of 0..1
    // (gamma-encoded), so what is shown is another colour.
    bool angepasst = false;
};

// The colour in sRGB by the CSS Color 4 gamut mapping ("css": OKLCH chroma
// reduced by bisection to ε 0.0001 until clipping moves it less than a JND of
// 0.02 ΔE_OK; L >= 1 gives white, L <= 0 black), each gamma-encoded channel
// then rounded to nearest (value × 255, halves away from zero). A colour
// inside sRGB is only rounded; NaN channels give 0.
SrgbAbbildung srgbAbbilden(const OkLch &farbe);
SrgbAbbildung srgbAbbilden(const LinearesRgb &farbe);

// The base colour with its OKLCH hue turned by grad degrees, lightness and
// chroma kept, mapped and rounded by srgbAbbilden. A whole number of turns
// (0° included) gives the base itself, exactly; a grey stays itself.
Farbwert farbtonGedreht(Farbwert basis, double grad);

// farbtonGedreht for each turn, in the order given: the swatches of a colour
// harmony, e.g. {0, 120, 240} for a triad.
std::vector<Farbwert> harmonieFarben(Farbwert basis, const std::vector<double> &drehungen);

// The colour as CSS writes OKLCH, e.g. "oklch(95.9% 0.010 87.5)": lightness in
// percent with one decimal, chroma with three, hue in degrees with one (0.0 for
// a grey, and 360 written as 0.0), each rounded to nearest; always with a
// decimal point, whatever the locale.
std::string oklchText(Farbwert farbe);
