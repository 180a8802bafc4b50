#pragma once

#include "farbwert.h"

#include <optional>
#include <string_view>

// Reads a colour written as in a style sheet, e.g. pasted from the clipboard.
// Blanks (space, tab, newline, carriage return, form feed) around the text are
// ignored, letter case never matters, and a text longer than 100 characters
// without those blanks is no colour. Accepted:
// - "#RRGGBB", bare "RRGGBB" and "#RGB" (each digit doubled);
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
// - the 148 named colours, with both grey and gray spellings.
// "transparent" and hexadecimal forms with an opacity digit are rejected: the
// eight-digit form would be read as #AARRGGBB by some programs and as
// #RRGGBBAA by others. Any other text, including a valid colour followed by
// anything else, gives std::nullopt, never a partial result.
std::optional<Farbwert> farbeAusCss(std::string_view text);
