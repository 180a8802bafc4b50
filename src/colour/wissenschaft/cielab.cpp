/*
 * Turns RGB colours into CIELAB and measures how different two of them look by CIEDE2000. The
 * channels are made linear, taken to XYZ, divided by the white and bent by a cube-root curve, from
 * which L, a and b are differences. The distance works on two such results alone, and its overload
 * for plain colours converts both first. Nothing but constants is shared, so calls need no order.
 */
#include "cielab.h"

#include "kontrast.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// sRGB to XYZ (IEC 61966-2-1). Its row sums are the white, summed in the
// same order as for a colour, so that white comes out exactly neutral.
constexpr double M[9] = {0.4124, 0.3576, 0.1805, 0.2126, 0.7152, 0.0722, 0.0193, 0.1192, 0.9505};
constexpr double WeissX = M[0] + M[1] + M[2];
constexpr double WeissY = M[3] + M[4] + M[5];
constexpr double WeissZ = M[6] + M[7] + M[8];

// The cube root, replaced near 0 by a straight line that meets it at 6/29. Black gives 4/29, which
// makes L = 116 * 4/29 - 16 = 0.
double f(double t)
{
    constexpr double Delta = 6.0 / 29.0;
    if (t > Delta * Delta * Delta)
        return std::cbrt(t);
    return t / (3.0 * Delta * Delta) + 4.0 / 29.0;
}

double bogenmass(double grad)
{
    return grad * (Pi / 180.0);
}

// In degrees, [0, 360); 0 where both are zero, whatever their signs.
double farbton(double b, double a)
{
    // Without this, atan2 would give 180 degrees for a zero `b` and a negative zero `a`.
    if (a == 0.0 && b == 0.0)
        return 0.0;
    const double h = std::atan2(b, a) * (180.0 / Pi);
    return h < 0.0 ? h + 360.0 : h;
}

double hoch7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

Lab labAusFarbe(Farbwert farbe)
{
    const double r = linearAusKanal(farbe.rot());
    const double g = linearAusKanal(farbe.gruen());
    const double b = linearAusKanal(farbe.blau());
    const double fx = f((M[0] * r + M[1] * g + M[2] * b) / WeissX);
    const double fy = f((M[3] * r + M[4] * g + M[5] * b) / WeissY);
    const double fz = f((M[6] * r + M[7] * g + M[8] * b) / WeissZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double farbabstandCiede2000(const Lab &eins, const Lab &zwei)
{
    constexpr double Sieben25 = 6103515625.0; // 25^7

    const double c1 = std::hypot(eins.a, eins.b);
    const double c2 = std::hypot(zwei.a, zwei.b);
    const double cMittel7 = hoch7((c1 + c2) / 2.0);
    // Stretches `a` by nearly half for colours close to grey and hardly at all for strong ones.
    const double g = 0.5 * (1.0 - std::sqrt(cMittel7 / (cMittel7 + Sieben25)));
    const double a1 = (1.0 + g) * eins.a;
    const double a2 = (1.0 + g) * zwei.a;
    const double cs1 = std::hypot(a1, eins.b);
    const double cs2 = std::hypot(a2, zwei.b);
    const double h1 = farbton(eins.b, a1);
    const double h2 = farbton(zwei.b, a2);
    // A colour without chroma has no hue: the hue difference stays 0, and the plain sum below is
    // the other colour's hue, as farbton gives 0 for this one.
    const bool unbunt = cs1 * cs2 == 0.0;

    double dh = 0.0;
    if (!unbunt) {
        // Goes the short way round: from 350 to 10 is -340, corrected to 20.
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dL = zwei.L - eins.L;
    const double dC = cs2 - cs1;
    const double dH = 2.0 * std::sqrt(cs1 * cs2) * std::sin(bogenmass(dh / 2.0));

    const double lMittel = (eins.L + zwei.L) / 2.0;
    const double cMittel = (cs1 + cs2) / 2.0;
    double hMittel = h1 + h2;
    if (!unbunt) {
        // The mean lies on the shorter arc: 300 and 20 give 340, not 160.
        if (std::fabs(h1 - h2) <= 180.0)
            hMittel = (h1 + h2) / 2.0;
        else if (h1 + h2 < 360.0)
            hMittel = (h1 + h2 + 360.0) / 2.0;
        else
            hMittel = (h1 + h2 - 360.0) / 2.0;
    }

    const double t = 1.0 - 0.17 * std::cos(bogenmass(hMittel - 30.0)) +
                     0.24 * std::cos(bogenmass(2.0 * hMittel)) +
                     0.32 * std::cos(bogenmass(3.0 * hMittel + 6.0)) -
                     0.20 * std::cos(bogenmass(4.0 * hMittel - 63.0));
    const double q = (hMittel - 275.0) / 25.0;
    const double dTheta = 30.0 * std::exp(-q * q);
    const double cMittelS7 = hoch7(cMittel);
    const double rC = 2.0 * std::sqrt(cMittelS7 / (cMittelS7 + Sieben25));
    const double l50 = (lMittel - 50.0) * (lMittel - 50.0);
    // Is 1 at a mean lightness of 50, so black against white gives exactly their L difference,
    // 100.
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cMittel;
    const double sH = 1.0 + 0.015 * cMittel * t;
    // Matters for strong colours with a hue near 275. Its size stays below 2, so the sum under the
    // root cannot be negative beyond rounding.
    const double rT = -std::sin(bogenmass(2.0 * dTheta)) * rC;

    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double farbabstandCiede2000(Farbwert eins, Farbwert zwei)
{
    return farbabstandCiede2000(labAusFarbe(eins), labAusFarbe(zwei));
}
