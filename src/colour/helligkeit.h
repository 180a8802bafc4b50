#pragma once

#include "farbwert.h"

// Rounds to the nearest integer, an exact half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -114.5 -> -114).
int rundeGerade(double wert);

// Euclidean distance of the colour from black, rounded and negated: -442..0.
// Together with AbstandWeiss it is the brightness slider's range.
int AbstandSchwarz(int rot, int gruen, int blau);

// Euclidean distance of the colour from white (255, 255, 255), rounded: 0..442.
int AbstandWeiss(int rot, int gruen, int blau);

// Moves the colour along the straight line to black (anpassung < 0) or to white
// (anpassung > 0); |anpassung| is the distance travelled in units of the
// distance to that end point, so AbstandSchwarz gives black and AbstandWeiss
// white. The caller keeps anpassung inside [AbstandSchwarz, AbstandWeiss];
// outside it the result is clamped to that range rather than overshooting.
//
// The rounding follows one fixed recipe, because exact halves decide a channel:
// the quotient (and 1 minus it) with a 64-bit significand, the factor then
// rounded to double, the product (and sum) again with a 64-bit significand, and
// the channel rounded to nearest with ties to even. The result is the same on
// every platform, whether or not it has an 80-bit long double.
Farbwert FarbeAnpassen(int anpassung, int rot, int gruen, int blau);

// The complementary colour (255 - channel for each channel).
Farbwert Komplementaerfarbe(Farbwert farbe);
