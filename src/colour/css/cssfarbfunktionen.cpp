// CSS Color 4's colour functions beyond rgb() and hsl(): OKLab and OKLCH, CIE
// Lab and LCH, HWB and the predefined RGB spaces of color().
#include "cssfarbe_intern.h"
#include "kontrast.h"
#include "oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vektor = std::array<double, 3>;
using Matrix = std::array<Vektor, 3>;

Vektor mal(const Matrix &m, const Vektor &v)
{
    Vektor e{};
    for (std::size_t i = 0; i < 3; ++i)
        e[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return e;
}

// The product applies b first and then a, so the chains below read from right to left.
Matrix mal(const Matrix &a, const Matrix &b)
{
    Matrix e{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            e[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return e;
}

// Adjugate divided by the determinant. Taking the indices cyclically gives each cofactor its sign
// without a separate factor. The matrix must not be singular, as the division is unchecked.
Matrix invertiert(const Matrix &m)
{
    Matrix e{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t i1 = (j + 1) % 3, i2 = (j + 2) % 3;
            const std::size_t j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            e[i][j] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
        }
    // The first row times the first column of the adjugate; this must be taken before the loop
    // below divides e.
    const double det = m[0][0] * e[0][0] + m[0][1] * e[1][0] + m[0][2] * e[2][0];
    for (Vektor &zeile : e)
        for (double &x : zeile)
            x /= det;
    return e;
}

// XYZ with Y = 1 of a chromaticity x, y.
Vektor xyz(const std::array<double, 2> &xy)
{
    // y must not be 0. D65 gives about 0.9505, 1, 1.0891.
    return {xy[0] / xy[1], 1.0, (1.0 - xy[0] - xy[1]) / xy[1]};
}

// The white points and primaries CSS Color 4 names: D65 and D50 as four-digit
// chromaticities; sRGB after IEC 61966-2-1, display-p3 after SMPTE EG 432-1.
constexpr std::array<double, 2> D65{0.3127, 0.3290};
constexpr std::array<double, 2> D50{0.3457, 0.3585};
using Primaervalenzen = std::array<std::array<double, 2>, 3>;
// The rows are red, green and blue; rgbNachXyz makes them the matrix columns in that order.
constexpr Primaervalenzen Srgb{{{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}}};
constexpr Primaervalenzen DisplayP3{{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}};

// Linear RGB to XYZ: the primaries scaled so that equal channels give D65.
Matrix rgbNachXyz(const Primaervalenzen &p)
{
    Matrix m{};
    for (std::size_t j = 0; j < 3; ++j) {
        const Vektor spalte = xyz(p[j]);
        for (std::size_t i = 0; i < 3; ++i)
            m[i][j] = spalte[i];
    }
    // Solves for the three factors with which the columns add up to the white point, so that
    // linear (1, 1, 1) becomes D65 with Y = 1.
    const Vektor s = mal(invertiert(m), xyz(D65));
    for (Vektor &zeile : m)
        for (std::size_t j = 0; j < 3; ++j)
            zeile[j] *= s[j];
    return m;
}

// Bradford's cone responses (Lam 1985), for adapting D50 to D65.
Matrix d50NachD65()
{
    constexpr Matrix Bradford{
        {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Vektor ziel = mal(Bradford, xyz(D65));
    const Vektor quelle = mal(Bradford, xyz(D50));
    Matrix skaliert = Bradford;
    // Scaling each row by the ratio of the two whites in cone space makes D50 white land on D65
    // white; the inverse then leads back to XYZ.
    for (std::size_t i = 0; i < 3; ++i)
        for (double &x : skaliert[i])
            x *= ziel[i] / quelle[i];
    return mal(invertiert(Bradford), skaliert);
}

// From right to left: D50 to D65, then XYZ to linear sRGB. The static is built once, on the first
// call, and C++ makes that initialisation thread-safe.
const Matrix &xyzD50NachLinear()
{
    static const Matrix m = mal(invertiert(rgbNachXyz(Srgb)), d50NachD65());
    return m;
}

// Both spaces have the white point D65, so no adaptation is needed, and equal channels stay equal
// apart from rounding.
const Matrix &p3NachLinear()
{
    static const Matrix m = mal(invertiert(rgbNachXyz(Srgb)), rgbNachXyz(DisplayP3));
    return m;
}

// CIE Lab under D50 to linear sRGB, with CSS Color 4's exact ε and κ.
LinearesRgb linearAusLab(double l, double a, double b)
{
    // Kappa * Eps is 8, the lightness where the cube and the straight line meet: at l = 8, fy is
    // 24 / 116 and its cube equals Eps.
    constexpr double Kappa = 24389.0 / 27.0;
    constexpr double Eps = 216.0 / 24389.0;
    const double fy = (l + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    const auto rueck = [](double f) {
        return f * f * f > Eps ? f * f * f : (116.0 * f - 16.0) / Kappa;
    };
    // Lab is relative to its white, so l = 100 with a = b = 0 gives D50 itself, which the matrix
    // turns into linear (1, 1, 1).
    const Vektor weiss = xyz(D50);
    const Vektor x{rueck(fx) * weiss[0], l > Kappa * Eps ? fy * fy * fy : l / Kappa,
                   rueck(fz) * weiss[2]};
    const Vektor c = mal(xyzD50NachLinear(), x);
    return {c[0], c[1], c[2]};
}

// A number, or a percentage of hundertProzent; none is 0.
std::optional<double> anteil(std::string_view wort, double hundertProzent, bool zahl = true)
{
    // Nothing is clamped here; the callers do that where their function needs it. With
    // hundertProzent 0.4, 50% gives 0.2. An angle unit is refused, and so is a plain number when
    // zahl is false.
    const std::optional<Wert> w = cssWert(wort);
    if (!w)
        return std::nullopt;
    if (w->einheit == Einheit::Prozent)
        return w->zahl * hundertProzent / 100.0;
    if (w->einheit == Einheit::Fehlt)
        return 0.0;
    if (w->einheit == Einheit::Keine && zahl)
        return w->zahl;
    return std::nullopt;
}

std::optional<double> winkel(std::string_view wort)
{
    const std::optional<Wert> w = cssWert(wort);
    return w ? winkelInGrad(*w) : std::nullopt;
}

CssFarbe abgebildet(const LinearesRgb &c)
{
    const SrgbAbbildung s = srgbAbbilden(c);
    return CssFarbe{s.farbe, s.angepasst};
}

// Gamma-encoded sRGB: inside 0..1 rounded as it is, outside mapped.
CssFarbe kodiertAbgebildet(double r, double g, double b)
{
    // The limits count as inside, so pure white or black is not sent to the mapping. One channel
    // outside sends all three, since the mapping needs the whole colour.
    const auto drin = [](double x) { return x >= 0.0 && x <= 1.0; };
    if (!drin(r) || !drin(g) || !drin(b))
        return abgebildet({linearAusKodiert(r), linearAusKodiert(g), linearAusKodiert(b)});
    // The test above keeps the result within 0..255, so no clamp is needed: 0.5 gives 127.5 and so
    // 128.
    const auto k = [](double x) { return int(std::lround(x * 255.0)); };
    return {Farbwert::ausKanaelen(k(r), k(g), k(b)), false};
}

// Both notations end as OkLch, the form handed to srgbAbbilden. Chroma has no upper limit here, as
// the mapping deals with colours outside sRGB. oklch(50% 50% 90) gives L 0.5, C 0.2 and hue 90.
std::optional<CssFarbe> oklabFunktion(const Argumente &a, bool polar)
{
    const auto l = anteil(a.woerter[0], 1.0);
    const auto x = anteil(a.woerter[1], 0.4);
    const auto y = polar ? winkel(a.woerter[2]) : anteil(a.woerter[2], 0.4);
    if (!l || !x || !y)
        return std::nullopt;
    const double hell = std::clamp(*l, 0.0, 1.0);
    const OkLch lch = polar ? OkLch{hell, std::max(*x, 0.0), *y} : oklchAusOklab({hell, *x, *y});
    const SrgbAbbildung s = srgbAbbilden(lch);
    return CssFarbe{s.farbe, s.angepasst};
}

std::optional<CssFarbe> labFunktion(const Argumente &a, bool polar)
{
    const auto l = anteil(a.woerter[0], 100.0);
    // The second value is chroma in lch() but a in lab(), hence the two scales: 50% is 75 or 62.5.
    const auto x = anteil(a.woerter[1], polar ? 150.0 : 125.0);
    const auto y = polar ? winkel(a.woerter[2]) : anteil(a.woerter[2], 125.0);
    if (!l || !x || !y)
        return std::nullopt;
    const double hell = std::clamp(*l, 0.0, 100.0);
    if (!polar)
        return abgebildet(linearAusLab(hell, *x, *y));
    const double c = std::max(*x, 0.0);
    // A negative remainder needs no lifting here, as sine and cosine are periodic.
    const double h = std::fmod(*y, 360.0) * (3.14159265358979323846 / 180.0);
    return abgebildet(linearAusLab(hell, c * std::cos(h), c * std::sin(h)));
}

std::optional<CssFarbe> hwbFunktion(const Argumente &a)
{
    const auto h = winkel(a.woerter[0]);
    // Without plain numbers, so hwb(0 20 20) is refused; 20% becomes 0.2.
    const auto w = anteil(a.woerter[1], 1.0, false);
    const auto s = anteil(a.woerter[2], 1.0, false);
    if (!h || !w || !s)
        return std::nullopt;
    const double weiss = std::clamp(*w, 0.0, 1.0);
    const double schwarz = std::clamp(*s, 0.0, 1.0);
    // The sum is at least 1 here, so the division is defined; hwb(0 60% 60%) gives 0.6 / 1.2 =
    // 0.5. Beyond this branch the remainder 1 - weiss - schwarz is positive.
    if (weiss + schwarz >= 1.0) {
        const double grau = weiss / (weiss + schwarz);
        return kodiertAbgebildet(grau, grau, grau);
    }
    double ton = std::fmod(*h, 360.0);
    if (ton < 0)
        ton += 360;
    // The pure hue, as hsl(h 100% 50%), then mixed with white and black.
    const auto k = [&](double versatz) {
        // Steps -30 and 30 become 1 and 0. hwb(120 20% 20%) gives green 1 * 0.6 + 0.2 = 0.8 and
        // red and blue 0.2, so the channels are 51, 204, 51.
        return (0.5 - hslStufe(ton, versatz) / 60.0) * (1.0 - weiss - schwarz) + weiss;
    };
    return kodiertAbgebildet(k(0), k(240), k(120));
}

// Word 0 is the space's name, so the values start at 1. They are not clamped, as values outside
// 0..1 are left to the mapping.
std::optional<CssFarbe> colorFunktion(const Argumente &a)
{
    const auto r = anteil(a.woerter[1], 1.0);
    const auto g = anteil(a.woerter[2], 1.0);
    const auto b = anteil(a.woerter[3], 1.0);
    if (!r || !g || !b)
        return std::nullopt;
    const std::string_view raum = a.woerter[0];
    if (raum == "srgb")
        return kodiertAbgebildet(*r, *g, *b);
    if (raum == "srgb-linear")
        return abgebildet({*r, *g, *b});
    if (raum == "display-p3") {
        // display-p3 shares sRGB's transfer curve, so linearAusKodiert serves it too; the matrix
        // holds only for linear values.
        const Vektor c = mal(p3NachLinear(), Vektor{linearAusKodiert(*r), linearAusKodiert(*g),
                                                    linearAusKodiert(*b)});
        return abgebildet({c[0], c[1], c[2]});
    }
    return std::nullopt;
}

} // namespace

// The form is checked before the name, which ensures that the words indexed by the readers exist.
// color() needs four because the space's name counts as one. An opacity is not read after that
// check.
std::optional<CssFarbe> cssFarbfunktion(std::string_view name, const Argumente &argumente)
{
    const bool color = name == "color";
    if (!modernGeschrieben(argumente, color ? 4 : 3))
        return std::nullopt;
    if (color)
        return colorFunktion(argumente);
    if (name == "oklch" || name == "oklab")
        return oklabFunktion(argumente, name == "oklch");
    if (name == "lch" || name == "lab")
        return labFunktion(argumente, name == "lch");
    if (name == "hwb")
        return hwbFunktion(argumente);
    return std::nullopt;
}
