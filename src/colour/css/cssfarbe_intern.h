#pragma once

// What the style-sheet colour reader's files share; not for use elsewhere.
// Texts reach these functions in lower case.

#include "cssfarbe.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class Einheit
{
    Keine,
    Prozent,
    Grad,
    Gon,
    Bogen,
    Umdrehung,
    // The keyword "none": a missing component, taken as 0.
    Fehlt
};

struct Wert
{
    double zahl;
    Einheit einheit;
};

// A sign, digits and decimals with at least one digit in all, no exponent, and
// an optional unit; or "none".
std::optional<Wert> cssWert(std::string_view wort);

// An angle in degrees: a plain number, deg, grad, rad or turn; none is 0.
std::optional<double> winkelInGrad(const Wert &wert);

// The words between a function's parentheses, separated all by commas or all by
// blanks; in the blank form, at most one "/" before the last word.
struct Argumente
{
    std::array<std::string_view, 5> woerter;
    std::size_t anzahl = 0;
    bool kommas = false;
    // How many words stand before the "/", 0 without one.
    std::size_t vorSchraegstrich = 0;
};

std::optional<Argumente> cssArgumente(std::string_view innen);

// Whether the words are n values, the blank form, with an optional opacity
// after "/" that is a number, a percentage or none.
bool modernGeschrieben(const Argumente &a, std::size_t n);

// The clamped hue step of the hue model shared by hsl() and hwb(): hue in
// degrees in [0, 360) turned by versatz, as -30..30.
double hslStufe(double ton, double versatz);

// The colour functions of CSS Color 4 beyond rgb() and hsl(): oklch, oklab,
// lab, lch, hwb and color(); std::nullopt for any other name.
std::optional<CssFarbe> cssFarbfunktion(std::string_view name, const Argumente &argumente);

std::optional<Farbwert> benannteCssFarbe(std::string_view name);
