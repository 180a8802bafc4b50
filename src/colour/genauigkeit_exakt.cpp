// The brightness recipe in exact integer arithmetic, for platforms without an
// 80-bit long double. Every value is an integer times a power of two, so each
// rounding step of the recipe can be done explicitly, exactly as the hardware
// would do it.
#include "genauigkeit.h"

#include <cmath>
#include <cstdint>

namespace genauigkeit::exakt {

namespace {

// Two limbs are enough for every intermediate value: the widest is a quotient
// with 127 fractional bits.
struct Zahl128
{
    std::uint64_t hoch = 0;
    std::uint64_t tief = 0;
};

// wert * 2^exponent. `rest` marks a value that was cut off: the true value
// lies strictly between wert and wert + 1 (in units of 2^exponent). Only the
// quotient carries one; it is what breaks a seeming tie when rounding.
struct Binaer
{
    Zahl128 wert;
    int exponent = 0;
    bool rest = false;
};

bool istNull(Zahl128 z)
{
    return z.hoch == 0 && z.tief == 0;
}

bool bit(Zahl128 z, int n)
{
    return n < 64 ? (z.tief >> n & 1) != 0 : (z.hoch >> (n - 64) & 1) != 0;
}

void setzeBit(Zahl128 &z, int n)
{
    if (n < 64)
        z.tief |= std::uint64_t(1) << n;
    else
        z.hoch |= std::uint64_t(1) << (n - 64);
}

int bitlaenge(std::uint64_t z)
{
    int n = 0;
    for (; z != 0; z >>= 1)
        ++n;
    return n;
}

int bitlaenge(Zahl128 z)
{
    return z.hoch != 0 ? 64 + bitlaenge(z.hoch) : bitlaenge(z.tief);
}

// Whether any of the lowest n bits is set; n in 0..128.
bool untenBelegt(Zahl128 z, int n)
{
    if (n <= 0)
        return false;
    if (n < 64)
        return (z.tief & ((std::uint64_t(1) << n) - 1)) != 0;
    if (n == 64)
        return z.tief != 0;
    if (n < 128)
        return z.tief != 0 || (z.hoch & ((std::uint64_t(1) << (n - 64)) - 1)) != 0;
    return !istNull(z);
}

// n in 0..127; the caller guarantees that nothing falls off the top.
Zahl128 schiebeLinks(Zahl128 z, int n)
{
    if (n == 0)
        return z;
    if (n >= 64)
        return {z.tief << (n - 64), 0};
    return {z.hoch << n | z.tief >> (64 - n), z.tief << n};
}

// n in 0..128.
Zahl128 schiebeRechts(Zahl128 z, int n)
{
    if (n == 0)
        return z;
    if (n >= 128)
        return {};
    if (n >= 64)
        return {0, z.hoch >> (n - 64)};
    return {z.hoch >> n, z.tief >> n | z.hoch << (64 - n)};
}

Zahl128 addiere(Zahl128 a, Zahl128 b)
{
    const std::uint64_t tief = a.tief + b.tief;
    const std::uint64_t uebertrag = tief < a.tief ? 1 : 0;
    return {a.hoch + b.hoch + uebertrag, tief};
}

// a >= b.
Zahl128 subtrahiere(Zahl128 a, Zahl128 b)
{
    const std::uint64_t borgen = a.tief < b.tief ? 1 : 0;
    return {a.hoch - b.hoch - borgen, a.tief - b.tief};
}

// Drops the lowest n bits, rounding to nearest with ties to even, the default
// rounding of both the x87 unit and IEEE doubles.
Zahl128 rundeWeg(Zahl128 wert, bool rest, int n)
{
    if (n <= 0)
        return wert;
    if (n > 128)
        return {}; // the value is below one half
    Zahl128 ergebnis = schiebeRechts(wert, n);
    const bool halb = bit(wert, n - 1);
    const bool mehrAlsHalb = rest || untenBelegt(wert, n - 1);
    const bool ungerade = (ergebnis.tief & 1) != 0;
    if (halb && (mehrAlsHalb || ungerade))
        ergebnis = addiere(ergebnis, {0, 1});
    return ergebnis;
}

// Rounds to `stellen` significant bits, as storing into a floating-point
// register of that precision does. A carry may leave 2^stellen, which is still
// the right value.
Binaer aufStellen(Binaer x, int stellen)
{
    const int ueberzaehlig = bitlaenge(x.wert) - stellen;
    if (ueberzaehlig <= 0)
        return x;
    return {rundeWeg(x.wert, x.rest, ueberzaehlig), x.exponent + ueberzaehlig, false};
}

// Rounds to an integer, ties to even, like nearbyint in the default mode.
int aufGanzzahl(Binaer x)
{
    if (x.exponent >= 0)
        return int(schiebeLinks(x.wert, x.exponent).tief);
    return int(rundeWeg(x.wert, x.rest, -x.exponent).tief);
}

// zaehler / nenner for 0 <= zaehler <= nenner, by long division: the integer
// bit and 127 fractional bits, far more than any later rounding looks at.
Binaer teile(int zaehler, int nenner)
{
    Binaer q;
    q.exponent = -127;
    std::uint64_t rest = std::uint64_t(zaehler);
    for (int n = 127; n >= 0; --n) {
        if (rest >= std::uint64_t(nenner)) {
            rest -= std::uint64_t(nenner);
            setzeBit(q.wert, n);
        }
        rest <<= 1;
    }
    q.rest = rest != 0;
    return q;
}

// Brings both exact values to the smaller exponent. The callers keep the
// shifted value within 128 bits: 1 against a quotient of at least 2^-9, a
// channel against an increase of at least 2^-64.
void angleichen(Binaer &a, Binaer &b)
{
    if (a.exponent > b.exponent) {
        a.wert = schiebeLinks(a.wert, a.exponent - b.exponent);
        a.exponent = b.exponent;
    } else if (b.exponent > a.exponent) {
        b.wert = schiebeLinks(b.wert, b.exponent - a.exponent);
        b.exponent = a.exponent;
    }
}

Binaer plus(Binaer a, Binaer b)
{
    angleichen(a, b);
    return {addiere(a.wert, b.wert), a.exponent, false};
}

// a >= b.
Binaer minus(Binaer a, Binaer b)
{
    angleichen(a, b);
    return {subtrahiere(a.wert, b.wert), a.exponent, false};
}

Binaer ganz(int wert)
{
    return {{0, std::uint64_t(wert)}, 0, false};
}

// The exact value of a double in [0, 1]: a 53-bit integer times a power of two.
Binaer ausDouble(double d)
{
    int exponent = 0;
    const double bruch = std::frexp(d, &exponent);
    const auto mantisse = std::uint64_t(std::ldexp(bruch, 53));
    return {{0, mantisse}, exponent - 53, false};
}

// x has at most 54 significant bits (a carry may add one), so this is exact.
double alsDouble(Binaer x)
{
    return std::ldexp(double(x.wert.tief), x.exponent);
}

// A product of a channel (8 bits) and a factor (53 bits) fits in 64 bits, so
// it is exact, as it is in the 64-bit significand of the native path.
Binaer mal(Binaer x, int kanal)
{
    return {{0, x.wert.tief * std::uint64_t(kanal)}, x.exponent, false};
}

} // namespace

double faktorAbdunkeln(int weg, int abstand)
{
    // Each step rounds where the native path stores a long double or a double.
    const Binaer quotient = aufStellen(teile(weg, abstand), 64);
    const Binaer rest = aufStellen(minus(ganz(1), quotient), 64);
    return alsDouble(aufStellen(rest, 53));
}

double faktorAufhellen(int weg, int abstand)
{
    const Binaer quotient = aufStellen(teile(weg, abstand), 64);
    return alsDouble(aufStellen(quotient, 53));
}

// faktor in [0, 1], as the functions above return it.
int kanalAbdunkeln(int kanal, double faktor)
{
    return aufGanzzahl(mal(ausDouble(faktor), kanal));
}

int kanalAufhellen(int kanal, double faktor)
{
    // Below 2^-64 the increase is under 2^-56 and cannot move any channel; this
    // also keeps the aligned sum within 128 bits.
    if (faktor < 0x1p-64)
        return kanal;
    const Binaer zuwachs = mal(ausDouble(faktor), 255 - kanal);
    // The sum is rounded to 64 bits before the integer: that first rounding can
    // create or resolve a tie, so it must not be skipped.
    const Binaer summe = aufStellen(plus(ganz(kanal), zuwachs), 64);
    return aufGanzzahl(summe);
}

} // namespace genauigkeit::exakt
