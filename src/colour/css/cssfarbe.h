#pragma once

#include "farbwert.h"

#include <optional>
#include <string_view>

// The blanks of a style sheet (space, tab, newline, carriage return, form
// feed); not std::isspace, which depends on the locale.
inline bool istCssLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The text without the blanks around it.
std::string_view ohneCssLeerraum(std::string_view text);

// A colour read from a style sheet's text.
struct CssFarbe
{
    // Always an RGB colour: the top byte is zero.
    Farbwert farbe;
    // The text named a colour outside sRGB, so farbe is its gamut-mapped
    // stand-in (see srgbAbbilden), not the colour itself.
    bool angepasst = false;
};

// Reads a colour written as in a style sheet, e.g. pasted from the clipboard.
// Blanks (space, tab, newline, carriage return, form feed) around the text are
// ignored, letter case never matters, and a text longer than 100 characters
// without those blanks is no colour. The colour may stand in a declaration,
// as copied from a style sheet: "color: #1e6fb8;", with or without the
// property name (a CSS identifier, custom properties included), the semicolon
// and a comment after it. Accepted:
// - "#RRGGBB", bare "RRGGBB", "#RGB" (each digit doubled), and "#RRGGBBAA" and
//   "#RGBA", whose opacity digits are ignored;
// - rgb() or rgba() with three numbers or three percentages, either all
//   separated by commas or all by blanks. A number is rounded to the nearest
//   integer, a percentage x to x * 255 / 100, an exact half upwards; each
//   channel is clamped to 0..255. Numbers may have a sign and decimals, no
//   exponent;
// - hsl() or hsla() with a hue in degrees (a plain number or with "deg",
//   wrapped into 0..360) and saturation and lightness as percentages (clamped
//   to 0..100%), separated the same way. The conversion is done in double and
//   each channel rounded to nearest, an exact half upwards;
// - an opacity after the three values, as a fourth comma-separated value or
//   after "/" in the blank-separated form; it must be a number or percentage
//   and is then ignored, since a colour here is always opaque;
// - CSS Color 4's functions, blank-separated only, each value also "none"
//   (taken as 0), with an optional opacity (also "none") after "/":
//   oklch(L C H) and oklab(L a b) with L a number 0..1 or a percentage,
//   clamped to 0..1, C and a, b numbers or percentages (100% = 0.4), C below 0
//   taken as 0; lab(L a b) and lch(L C H) in CIE Lab under D50 (L 0..100 or a
//   percentage, clamped; 100% is 125 for a, b and 150 for C), adapted to D65
//   by Bradford; hwb(H W B) with whiteness and blackness as percentages
//   clamped to 0..100% (W + B >= 100% gives the grey W / (W + B)); and
//   color(srgb | srgb-linear | display-p3 r g b) with numbers 0..1 or
//   percentages. A hue is a number of degrees or an angle in deg, grad, rad
//   or turn. A colour outside sRGB is gamut-mapped as CSS Color 4 does
//   (srgbAbbilden); a colour inside is rounded, each channel to nearest;
// - the 148 named colours, with both grey and gray spellings.
// "transparent" is rejected. Any other text, including a valid colour
// followed by anything else, gives std::nullopt, never a partial result.
std::optional<CssFarbe> cssFarbeLesen(std::string_view text);

// cssFarbeLesen's colour, for where it does not matter whether it was mapped.
std::optional<Farbwert> farbeAusCss(std::string_view text);
