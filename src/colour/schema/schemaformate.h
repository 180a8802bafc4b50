#pragma once

#include "seitenschema.h"

#include <string>

// The page written in the formats other tools read. Every writer takes the
// whole page: the seven colours of the light scheme and, where the page has
// one, of the dark scheme, and the six fonts where the format has a place for
// them. Names are Elementnamen's: the identifiers in CSS, SCSS, Tailwind and
// DTCG, the German names in the GIMP palette. Colours are written #rrggbb in
// lower case, the top byte ignored. Each element's memory (base colour and
// adjustment) travels in CSS, SCSS and Tailwind in the colour's comment as
// "Chromela: Grundfarbe #rrggbb, Anpassung N" (with a dark scheme in CSS and
// Tailwind "Grundfarbe #light / #dark, Anpassung N / M"), in DTCG under
// $extensions "de.chromela"; the GIMP palette carries colours only. A family is
// written as the format quotes a string: a quote or backslash escaped, a
// control character as an escape. Lines end in "\n"; the text is UTF-8.

enum class Schemaformat
{
    Css,
    Scss,
    Tailwind,
    Dtcg,
    GimpPalette,
};

// A style sheet: custom properties for the seven colours in :root, each with
// its OKLCH (as oklchText writes it) and the memory in a comment, then a rule
// for the background and one per text element reading its colour through
// var(), with font-family, font-size in pt (hundredths at most), font-weight
// (normal, bold or the number) and, when italic, font-style. With a dark scheme
// :root begins with "color-scheme: light dark;", each property is
// light-dark(<light>, <dark>) and its comment holds both OKLCH values.
std::string schemaAlsCss(const Seitenschema &seite);

// Sass variables: $<element> per colour of the light scheme and
// $<element>-dunkel per colour of the dark one, each with a // comment of its
// OKLCH and memory; per text element $<element>-font-family (quoted),
// -font-size (pt), -font-weight (the number) and -font-style: italic when
// italic.
std::string schemaAlsScss(const Seitenschema &seite);

// A Tailwind CSS v4 @theme block: --color-<element> (light-dark(…) with a dark
// scheme, commented as in the CSS), --font-<element> (the family),
// --text-<element>-groesse (pt) and --font-weight-<element>-gewicht (the
// number). With a dark scheme ":root { color-scheme: light dark; }" follows,
// since @theme takes only custom properties.
std::string schemaAlsTailwind(const Seitenschema &seite);

// Design tokens of the DTCG 2025.10 format. Without a dark scheme a token file:
// a group "farbe" of colour tokens (colorSpace "srgb", components channel / 255
// written as the shortest decimal that reads back as that double, hex), each
// with the element's German name as $description and its memory under
// $extensions "de.chromela" {"grundfarbe": "#rrggbb", "anpassung": N}, and a
// group "schrift" with per text element "familie" (fontFamily), "groesse"
// (dimension in px: points × 4/3 to three decimals) and "gewicht" (fontWeight,
// the number). With a dark scheme one resolver document (version "2025.10"): a
// set "schrift" and a modifier "farbschema" with the contexts "hell" and
// "dunkel" (default "hell"), each holding its "farbe" group inline.
std::string schemaAlsDtcg(const Seitenschema &seite);

// A GIMP palette: "GIMP Palette", "Name: Chromela", "Columns: 7", "#", then one
// line per colour, "%3d %3d %3d\t<German name>", the dark scheme's lines named
// "<German name> (dunkel)".
std::string schemaAlsGimpPalette(const Seitenschema &seite);

// The writer of that format.
std::string schemaAlsText(const Seitenschema &seite, Schemaformat format);
