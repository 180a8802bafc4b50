/*
 * Converts between 8-bit channels and linear light and measures contrast on top of that. The
 * contrast functions read one fixed-point table, filled from linearAusKanal on first use, and sum
 * its entries to an integer luminance that already includes the flare. The ratio as a double and
 * the ratio in hundredths both start from that integer, which is why they agree at the thresholds.
 */
#include "kontrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Luminance in units of 2^-39: the weighted sum plus the 0.05 flare, times
// 10000, stays below 2^53 and 100 times it below 2^63, so ratios and their
// hundredths are exact integer arithmetic and white is exactly 1.
constexpr int Nachkommabits = 39;
constexpr std::int64_t Eins = std::int64_t(1) << Nachkommabits;

const std::array<std::int64_t, 256> &linearFest()
{
    static const std::array<std::int64_t, 256> tabelle = [] {
        std::array<std::int64_t, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[v] = std::llround(std::ldexp(linearAusKanal(v), Nachkommabits));
        return t;
    }();
    return tabelle;
}

} // namespace

// Black still gives 500 * Eins, so a luminance from here is never zero and can serve as a divisor.
std::int64_t leuchtdichteFest(Farbwert farbe)
{
    const auto &t = linearFest();
    return 2126 * t[farbe.rot()] + 7152 * t[farbe.gruen()] + 722 * t[farbe.blau()] + 500 * Eins;
}

double linearAusKanal(int kanal)
{
    return linearAusKodiert(kanal / 255.0);
}

double linearAusKodiert(double c)
{
    // The mirrored call gets a positive value, so the recursion goes one level deep at most.
    if (c < 0.0)
        return -linearAusKodiert(-c);
    if (c <= 0.04045)
        return c / 12.92;
    return std::pow((c + 0.055) / 1.055, 2.4);
}

int kanalAusLinear(double linear)
{
    // The negated test also catches NaN, which a plain linear <= 0.0 would let through to lround.
    if (!(linear > 0.0))
        return 0;
    const double l = std::min(linear, 1.0);
    const double kodiert = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(kodiert * 255.0));
}

double relativeLeuchtdichte(Farbwert farbe)
{
    // The flare is taken off while still in integers, so black gives exactly 0.
    return double(leuchtdichteFest(farbe) - 500 * Eins) / double(10000 * Eins);
}

double kontrastverhaeltnis(Farbwert eins, Farbwert zwei)
{
    return kontrastverhaeltnisFest(leuchtdichteFest(eins), leuchtdichteFest(zwei));
}

double kontrastverhaeltnisFest(std::int64_t eins, std::int64_t zwei)
{
    const double hell = double(std::max(eins, zwei));
    const double dunkel = double(std::min(eins, zwei));
    const double q = hell / dunkel;
    // The sign of q * dunkel - hell is exact under fma: positive means the
    // division rounded up, which could lift 4.4999... onto 4.5.
    if (std::fma(q, dunkel, -hell) > 0.0)
        return std::nextafter(q, 0.0);
    return q;
}

int kontrastHundertstel(Farbwert eins, Farbwert zwei)
{
    const std::int64_t a = leuchtdichteFest(eins);
    const std::int64_t b = leuchtdichteFest(zwei);
    // Multiplying before the integer division keeps the two decimals: white on black is 100 *
    // 10500 / 500 = 2100, in units of Eins.
    return static_cast<int>(100 * std::max(a, b) / std::min(a, b));
}

std::string kontrastText(int hundertstel)
{
    // 405 leaves 5 here, which needs the leading zero to read 4,05:1.
    const std::string bruch = std::to_string(hundertstel % 100);
    return std::to_string(hundertstel / 100) + ',' + (bruch.size() < 2 ? "0" : "") + bruch + ":1";
}

Stufe textStufe(double verhaeltnis, double punkt, bool fett)
{
    const bool gross = punkt >= 18.0 || (punkt >= 14.0 && fett);
    // At a ratio of 4.5, bold 14 pt text reaches AAA and regular 14 pt text only AA.
    if (verhaeltnis >= (gross ? 4.5 : 7.0))
        return Stufe::AAA;
    if (verhaeltnis >= (gross ? 3.0 : 4.5))
        return Stufe::AA;
    return Stufe::Keine;
}
