#include "farbsehen.h"

#include "kontrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct Projektion
{
    double normale[3]; // of the separation plane
    double matrix1[9]; // row-major, for normale . c >= 0
    double matrix2[9]; // the other side
};

// Brettel 1997 for sRGB primaries and the Smith & Pokorny cone fundamentals,
// anchors 475/575 nm (protan, deutan) and 485/660 nm (tritan), as DaltonLens
// publishes it.
constexpr Projektion Protan{
    {0.00048, 0.00416, -0.00464},
    {0.14510, 1.20165, -0.34675, 0.10447, 0.85316, 0.04237, 0.00429, -0.00603, 1.00174},
    {0.14115, 1.16782, -0.30897, 0.10495, 0.85730, 0.03776, 0.00431, -0.00586, 1.00155}};
constexpr Projektion Deutan{
    {-0.00293, -0.00645, 0.00938},
    {0.36198, 0.86755, -0.22953, 0.26099, 0.64512, 0.09389, -0.01975, 0.02686, 0.99289},
    {0.37009, 0.88540, -0.25549, 0.25767, 0.63782, 0.10451, -0.01950, 0.02741, 0.99209}};
constexpr Projektion Tritan{
    {0.03960, -0.02831, -0.01129},
    {1.01354, 0.14268, -0.15622, -0.01181, 0.87561, 0.13619, 0.07707, 0.81208, 0.11085},
    {0.93337, 0.19999, -0.13336, 0.05809, 0.82565, 0.11626, -0.37923, 1.13825, 0.24098}};

const Projektion *projektion(Sehweise sehweise)
{
    switch (sehweise) {
    case Sehweise::Protanopie:
        return &Protan;
    case Sehweise::Deuteranopie:
        return &Deutan;
    case Sehweise::Tritanopie:
        return &Tritan;
    default:
        return nullptr;
    }
}

struct Linear
{
    double r;
    double g;
    double b;
};

// Both paths go through these two, so they see the same doubles. The file is
// compiled without floating-point contraction (see CMakeLists.txt): a fused
// multiply-add in one inlined copy and not in the other would break that.
inline Linear projiziert(const Projektion &p, Linear c)
{
    const double d = p.normale[0] * c.r + p.normale[1] * c.g + p.normale[2] * c.b;
    const double *m = d >= 0.0 ? p.matrix1 : p.matrix2;
    return {m[0] * c.r + m[1] * c.g + m[2] * c.b, m[3] * c.r + m[4] * c.g + m[5] * c.b,
            m[6] * c.r + m[7] * c.g + m[8] * c.b};
}

inline double leuchtdichte(Linear c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

std::uint64_t bits(double wert)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &wert, sizeof b);
    return b;
}

double ausBits(std::uint64_t b)
{
    double wert = 0;
    std::memcpy(&wert, &b, sizeof wert);
    return wert;
}

// The least double that kanalAusLinear takes to stufe or above, found by
// bisection over the bit patterns (ordered like the values for doubles >= 0),
// so that it is the step of the power function as it rounds, which lies an
// ulp or so off the ideal curve's.
double schwelleZu(int stufe)
{
    std::uint64_t unten = bits(0.0);
    std::uint64_t oben = bits(1.0);
    while (oben - unten > 1) {
        const std::uint64_t mitte = unten + (oben - unten) / 2;
        if (kanalAusLinear(ausBits(mitte)) >= stufe)
            oben = mitte;
        else
            unten = mitte;
    }
    return ausBits(oben);
}

// The linear values where the rounded channel steps are at least 3e-4 apart
// (the curve is steepest at black, 255 * 12.92 per unit), so a 4096th of
// [0, 1] holds at most one of them: where the search for a value starts is
// one table lookup away, and a single comparison ends it.
constexpr int Faecher = 4096;

struct Tabellen
{
    std::array<double, 256> linear;
    // schwelle[k] starts channel value k + 1; the infinite last entry stops
    // the count at 255.
    std::array<double, 256> schwelle;
    // The number of thresholds at or below fach / Faecher.
    std::array<std::uint8_t, Faecher + 1> anfang;
};

const Tabellen &tabellen()
{
    static const Tabellen t = [] {
        Tabellen neu{};
        for (int v = 0; v < 256; ++v)
            neu.linear[v] = linearAusKanal(v);
        for (int k = 0; k < 255; ++k)
            neu.schwelle[k] = schwelleZu(k + 1);
        neu.schwelle[255] = std::numeric_limits<double>::infinity();
        int k = 0;
        for (int fach = 0; fach <= Faecher; ++fach) {
            while (neu.schwelle[k] <= double(fach) / Faecher)
                ++k;
            neu.anfang[fach] = std::uint8_t(k);
        }
        return neu;
    }();
    return t;
}

// kanalAusLinear(l) without the power: the number of thresholds at or below
// l, for l from the simulation, which is finite and below 2. Clamped without
// branches, which would be unpredictable: 0.5 (l + |l|) is max(l, 0) exactly,
// and from 1 on the index stops at the extra last entry, which counts every
// threshold.
inline std::uint32_t kodiert(const Tabellen &t, double l)
{
    l = 0.5 * (l + std::fabs(l));
    const std::uint32_t fach = std::min(std::uint32_t(l * Faecher), std::uint32_t(Faecher));
    const std::uint32_t k = t.anfang[fach];
    return k + (t.schwelle[k] <= l ? 1 : 0);
}

// 0xRRGGBB in and out.
inline std::uint32_t dichromatisch(const Tabellen &t, const Projektion &p, std::uint32_t rgb)
{
    const Linear c{t.linear[rgb >> 16], t.linear[rgb >> 8 & 0xFF], t.linear[rgb & 0xFF]};
    const Linear s = projiziert(p, c);
    return kodiert(t, s.r) << 16 | kodiert(t, s.g) << 8 | kodiert(t, s.b);
}

inline std::uint32_t achromatisch(const Tabellen &t, std::uint32_t rgb)
{
    const Linear c{t.linear[rgb >> 16], t.linear[rgb >> 8 & 0xFF], t.linear[rgb & 0xFF]};
    return kodiert(t, leuchtdichte(c)) * 0x010101u;
}

template <typename Simulation>
void simulieren(std::uint32_t *bildpunkte, std::size_t anzahl, Simulation simulation)
{
    // Pictures have runs of one colour; no 24-bit colour matches the start.
    std::uint32_t letzteFarbe = 0xFFFFFFFFu;
    std::uint32_t letztesErgebnis = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::uint32_t rgb = bildpunkte[i] & 0xFFFFFFu;
        if (rgb != letzteFarbe) {
            letzteFarbe = rgb;
            letztesErgebnis = simulation(rgb);
        }
        bildpunkte[i] = (bildpunkte[i] & 0xFF000000u) | letztesErgebnis;
    }
}

} // namespace

Farbwert simulierteFarbeDirekt(Farbwert farbe, Sehweise sehweise)
{
    const Projektion *p = projektion(sehweise);
    if ((!p && sehweise != Sehweise::Achromatopsie) || farbe.wert() > 0xFFFFFF)
        return farbe;
    const Linear c{linearAusKanal(farbe.rot()), linearAusKanal(farbe.gruen()),
                   linearAusKanal(farbe.blau())};
    if (!p) {
        const int grau = kanalAusLinear(leuchtdichte(c));
        return Farbwert::ausKanaelen(grau, grau, grau);
    }
    const Linear s = projiziert(*p, c);
    return Farbwert::ausKanaelen(kanalAusLinear(s.r), kanalAusLinear(s.g), kanalAusLinear(s.b));
}

int kanalAusLinearSchnell(double linear)
{
    if (!(linear > 0.0))
        return 0;
    return int(kodiert(tabellen(), std::min(linear, 2.0)));
}

Farbwert simulierteFarbe(Farbwert farbe, Sehweise sehweise)
{
    const Projektion *p = projektion(sehweise);
    if ((!p && sehweise != Sehweise::Achromatopsie) || farbe.wert() > 0xFFFFFF)
        return farbe;
    const std::uint32_t rgb = std::uint32_t(farbe.rot()) << 16 | std::uint32_t(farbe.gruen()) << 8 |
                              std::uint32_t(farbe.blau());
    const Tabellen &t = tabellen();
    const std::uint32_t ergebnis = p ? dichromatisch(t, *p, rgb) : achromatisch(t, rgb);
    return Farbwert::ausKanaelen(int(ergebnis >> 16), int(ergebnis >> 8), int(ergebnis));
}

void bildpunkteSimulieren(std::uint32_t *bildpunkte, std::size_t anzahl, Sehweise sehweise)
{
    const Tabellen &t = tabellen();
    if (const Projektion *p = projektion(sehweise))
        simulieren(bildpunkte, anzahl,
                   [&t, p](std::uint32_t rgb) { return dichromatisch(t, *p, rgb); });
    else if (sehweise == Sehweise::Achromatopsie)
        simulieren(bildpunkte, anzahl, [&t](std::uint32_t rgb) { return achromatisch(t, rgb); });
}
