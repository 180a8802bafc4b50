/*
 * Converts colours between sRGB, OKLab and OKLCH and brings those outside sRGB back into it. An
 * 8-bit colour goes through a decode table to linear light, then to OKLab and on to polar form;
 * the way back ends in srgbAbbilden, which rounds a colour that fits and otherwise reduces its
 * chroma first. Hue turns and harmonies run this whole loop, while the text output needs only the
 * first half. The only shared state is constant data built on first use.
 */
#include "oklab.h"

#include "kontrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double Pi = 3.14159265358979323846;

// How far a gamma-encoded channel may stray outside 0..1 before a colour counts
// as mapped: what the CSS libraries call "in gamut", so that white written
// as oklch(100% 0 0) is not reported as changed.
constexpr double AngepasstToleranz = 0.000075;

// The mapping's just noticeable difference and bisection limit.
constexpr double Jnd = 0.02;
constexpr double Epsilon = 0.0001;

const std::array<double, 256> &linearTabelle()
{
    static const std::array<double, 256> tabelle = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[v] = linearAusKanal(v);
        return t;
    }();
    return tabelle;
}

// Clips each channel to 0..1 on its own, which can shift the hue. NaN fails x > 0.0 and becomes 0.
LinearesRgb begrenzt(const LinearesRgb &farbe)
{
    const auto k = [](double x) { return x > 0.0 ? std::min(x, 1.0) : 0.0; };
    return {k(farbe.r), k(farbe.g), k(farbe.b)};
}

Farbwert gerundet(const LinearesRgb &farbe)
{
    return Farbwert::ausKanaelen(kanalAusLinear(farbe.r), kanalAusLinear(farbe.g),
                                 kanalAusLinear(farbe.b));
}

// Compared gamma-encoded, as the tolerance is meant.
bool weitAusserhalb(const LinearesRgb &farbe)
{
    // The upper limit lies on the power part of the curve and has to be decoded; the lower one
    // lies on the mirrored straight part, where dividing by 12.92 is enough.
    static const double grenzeOben = linearAusKodiert(1.0 + AngepasstToleranz);
    const auto ausserhalb = [](double l) {
        // Negating the in-range test makes a NaN channel count as outside.
        return !(l >= -AngepasstToleranz / 12.92 && l <= grenzeOben);
    };
    return ausserhalb(farbe.r) || ausserhalb(farbe.g) || ausserhalb(farbe.b);
}

// Steps 5 to 8 of the CSS mapping, for a colour outside sRGB with 0 < L < 1.
LinearesRgb chromaVerringert(const OkLch &ursprung)
{
    // The hue stays, so its direction is worked out once.
    const double h = std::fmod(ursprung.H, 360.0) * (Pi / 180.0);
    const double cosH = std::cos(h);
    const double sinH = std::sin(h);
    const auto mitChroma = [&](double c) { return OkLab{ursprung.L, c * cosH, c * sinH}; };
    LinearesRgb geklippt;
    // Besides returning the distance, this leaves the clipped colour in geklippt, and that is what
    // the function returns. Each exit therefore hands back the candidate clipped last.
    const auto abstandGeklippt = [&geklippt](const OkLab &aktuell, const LinearesRgb &linear) {
        geklippt = begrenzt(linear);
        return farbabstandOk(oklabAusLinear(geklippt), aktuell);
    };

    OkLab aktuell = mitChroma(ursprung.C);
    // If clipping the full chroma already moves the colour by less than the JND, no chroma has to
    // be given up.
    if (abstandGeklippt(aktuell, linearAusOklab(aktuell)) < Jnd)
        return geklippt;
    double min = 0.0;
    double max = ursprung.C;
    // True while min is known to lie inside the gamut. Once an outside candidate has become min,
    // larger chromas are judged by their clipping distance alone and the gamut test is skipped.
    bool minImGamut = true;
    // The interval halves on each pass, so a chroma of 0.4 takes at most 12 steps: 0.4 / 4096 is
    // just below Epsilon.
    while (max - min > Epsilon) {
        const double chroma = (min + max) / 2.0;
        aktuell = mitChroma(chroma);
        const LinearesRgb linear = linearAusOklab(aktuell);
        // A candidate inside the gamut only raises min; it is not clipped, so geklippt keeps its
        // earlier value.
        if (minImGamut && imSrgbGamut(linear)) {
            min = chroma;
            continue;
        }
        const double e = abstandGeklippt(aktuell, linear);
        if (e < Jnd) {
            // Close enough below the JND, with e between about 0.0199 and 0.02: more chroma would
            // gain next to nothing.
            if (Jnd - e < Epsilon)
                break;
            minImGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return geklippt;
}

} // namespace

LinearesRgb linearAusFarbe(Farbwert farbe)
{
    const auto &t = linearTabelle();
    return {t[farbe.rot()], t[farbe.gruen()], t[farbe.blau()]};
}

OkLab oklabAusLinear(const LinearesRgb &c)
{
    // The cube root is defined for negative sums too, which colours outside sRGB can produce;
    // std::pow with a fractional exponent would give NaN there.
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearesRgb linearAusOklab(const OkLab &f)
{
    const double l1 = f.L + 0.3963377774 * f.a + 0.2158037573 * f.b;
    const double m1 = f.L - 0.1055613458 * f.a - 0.0638541728 * f.b;
    const double s1 = f.L - 0.0894841775 * f.a - 1.2914855480 * f.b;
    // Cubing undoes the cube root and keeps the sign, so channels outside 0..1 come through for
    // the gamut tests to see.
    const double l = l1 * l1 * l1;
    const double m = m1 * m1 * m1;
    const double s = s1 * s1 * s1;
    return {+4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

OkLch oklchAusOklab(const OkLab &farbe)
{
    const double c = std::hypot(farbe.a, farbe.b);
    // Written negated so that a NaN chroma also takes the grey branch and gets hue 0.
    if (!(c >= OkUnbuntGrenze))
        return {farbe.L, c, 0.0};
    double h = std::atan2(farbe.b, farbe.a) * (180.0 / Pi);
    if (h < 0.0)
        h += 360.0;
    // A tiny negative angle would otherwise give exactly 360.
    return {farbe.L, c, h >= 360.0 ? 0.0 : h};
}

OkLab oklabAusOklch(const OkLch &farbe)
{
    // Reducing the angle first lets callers pass sums such as 350 + 120 = 470, which becomes 110;
    // a negative remainder is fine for cos and sin.
    const double h = std::fmod(farbe.H, 360.0) * (Pi / 180.0);
    return {farbe.L, farbe.C * std::cos(h), farbe.C * std::sin(h)};
}

OkLab oklabAusFarbe(Farbwert farbe)
{
    return oklabAusLinear(linearAusFarbe(farbe));
}

OkLch oklchAusFarbe(Farbwert farbe)
{
    return oklchAusOklab(oklabAusFarbe(farbe));
}

double farbabstandOk(const OkLab &eins, const OkLab &zwei)
{
    const double dl = eins.L - zwei.L;
    const double da = eins.a - zwei.a;
    const double db = eins.b - zwei.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

bool imSrgbGamut(const LinearesRgb &farbe)
{
    const auto drin = [](double x) { return x >= 0.0 && x <= 1.0; };
    return drin(farbe.r) && drin(farbe.g) && drin(farbe.b);
}

SrgbAbbildung srgbAbbilden(const OkLch &farbe)
{
    const LinearesRgb linear = linearAusOklab(oklabAusOklch(farbe));
    // Tested before the gamut, so any chroma at this lightness ends in white. The flag still
    // depends on the channels: pure white with tiny rounding errors stays within the tolerance and
    // is not reported.
    if (farbe.L >= 1.0)
        return {Farben::Weiss, weitAusserhalb(linear)};
    if (farbe.L <= 0.0)
        return {Farben::Schwarz, weitAusserhalb(linear)};
    if (imSrgbGamut(linear))
        return {gerundet(linear), false};
    // The flag is judged on the unmapped colour, so one that strays by less than the tolerance is
    // mapped but not reported.
    return {gerundet(chromaVerringert(farbe)), weitAusserhalb(linear)};
}

SrgbAbbildung srgbAbbilden(const LinearesRgb &farbe)
{
    // Rounding directly spares a colour inside sRGB the trip through OKLCH and its rounding
    // errors.
    if (imSrgbGamut(farbe))
        return {gerundet(farbe), false};
    return srgbAbbilden(oklchAusOklab(oklabAusLinear(farbe)));
}

Farbwert farbtonGedreht(Farbwert basis, double grad)
{
    const Farbwert rgb = Farbwert::ausKanaelen(basis.rot(), basis.gruen(), basis.blau());
    // Also true for negative turns, as fmod(-360, 360) is -0.0, which equals 0.0.
    if (std::fmod(grad, 360.0) == 0.0)
        return rgb;
    OkLch lch = oklchAusFarbe(rgb);
    // The sum may leave [0, 360); oklabAusOklch reduces it again.
    lch.H += grad;
    return srgbAbbilden(lch).farbe;
}

std::vector<Farbwert> harmonieFarben(Farbwert basis, const std::vector<double> &drehungen)
{
    std::vector<Farbwert> farben;
    farben.reserve(drehungen.size());
    // Each turn starts from basis, not from the previous swatch, so rounding and gamut mapping do
    // not add up along the list.
    for (const double grad : drehungen)
        farben.push_back(farbtonGedreht(basis, grad));
    return farben;
}

std::string oklchText(Farbwert farbe)
{
    const OkLch lch = oklchAusFarbe(farbe);
    // Whole tenths and thousandths, written by hand so no locale can put a comma.
    const auto festkomma = [](long long wert, int stellen) {
        long long teiler = 1;
        for (int i = 0; i < stellen; ++i)
            teiler *= 10;
        std::string bruch = std::to_string(wert % teiler);
        // The remainder is below teiler and so has at most stellen digits, which keeps the
        // unsigned subtraction from wrapping. It needs wert >= 0. A chroma of 10 thousandths gives
        // "10", padded to "010", and the text 0.010.
        bruch.insert(0, std::size_t(stellen) - bruch.size(), '0');
        return std::to_string(wert / teiler) + '.' + bruch;
    };
    const long long l = std::max(0LL, std::llround(lch.L * 1000.0));
    const long long c = std::max(0LL, std::llround(lch.C * 1000.0));
    // The modulo comes after rounding because 359.96 rounds up to 3600 tenths, which has to read
    // 0.0.
    const long long h = std::llround(lch.H * 10.0) % 3600;
    return "oklch(" + festkomma(l, 1) + "% " + festkomma(c, 3) + ' ' + festkomma(h, 1) + ')';
}
