#pragma once

#include "farbwert.h"

// CIE 1976 L*a*b*: L from 0 (black) to 100 (white), a and b around 0 for greys.
struct Lab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

// The colour in CIELAB under D65. The channels are decoded with
// linearAusKanal, taken to XYZ with the sRGB matrix of IEC 61966-2-1 (four
// decimals), and related to that matrix's own white, so that white is
// L = 100, a = b = 0 and every grey has a = b = 0 up to rounding. No rounding
// of the result. The top byte is ignored.
Lab labAusFarbe(Farbwert farbe);

// The CIEDE2000 colour difference with kL = kC = kH = 1, as Sharma, Wu &
// Dalal 2005 write it out, with their cases for a colour without chroma and
// for hues more than 180 degrees apart; hue angles in degrees in [0, 360).
// 0 for equal colours, the same in either order; not rounded.
double farbabstandCiede2000(const Lab &eins, const Lab &zwei);

// farbabstandCiede2000 of the two colours' labAusFarbe: 100 between black and
// white.
double farbabstandCiede2000(Farbwert eins, Farbwert zwei);
