#pragma once

#include "farbwert.h"
#include "seitenschema.h"

#include <array>
#include <cstddef>
#include <string>

// Whole readable pages from one brand colour: six proposals, each with every
// text row reaching at least AA (by the contrast readouts' own rule) at the
// row's own size and weight, whatever the brand colour.

struct Schemavorschlag
{
    // "Hell", "Dunkel", "Markenfarbe als Fläche", "Analog", "Komplementär",
    // "Komplementär dunkel"; UTF-8, static.
    const char *name = "";
    // In the page's order (Elementnamen): background, heading, the four menu
    // items (one colour), free text. Plain RGB colours, top byte 0.
    Elementfarben farben{};
    // The lowest of the six rows' kontrastverhaeltnis against the background,
    // 1..21, and the same row's kontrastHundertstel (what a readout shows).
    double niedrigsterKontrast = 1;
    int niedrigsteHundertstel = 100;
};

constexpr std::size_t VorschlagAnzahl = 6;

// The six proposals for the brand colour (its top byte ignored) and the rows'
// fonts, in the order above. Every colour is asked for in OKLCH and made by
// schemafarbe (so it keeps its hue within 10° where its chroma is 0.04 or
// more). b is the brand colour with OKLCH L_b, C_b, H_b. Below C_b 0.02 it
// counts as grey and every chroma asked for is 0; the fixed chromas below are
// the light and dark grounds' trace of the brand's hue.
//  - Hell: background L 0.972, C 0.006; heading b where it reaches AA, else
//    the nearest lightness to L_b with chroma C_b that does; menu items with
//    chroma C_b, 0.10 below the heading's lightness or further down to the
//    nearest that reaches AA for all four; free text L 0.234, C 0.009, or the
//    nearest lightness to it that reaches AAA.
//  - Dunkel: background L 0.21, C 0.02; heading as in Hell; menu items 0.10
//    above the heading's lightness or further up; free text L 0.972, C 0.006,
//    or the nearest lightness that reaches AAA.
//  - Markenfarbe als Fläche: background b; heading and menu items with chroma
//    C_b at the nearest lightness to L_b that reaches AA on the side of b
//    (lighter or darker by relative luminance) where white or black has the
//    higher contrast (darker on a tie); free text L 0.972, C 0.006 on the
//    lighter side, L 0.234, C 0.009 on the darker, or the nearest lightness
//    that reaches AA on that side.
//  - Analog, Komplementär: Hell with the menu items' hue turned by 30° and 180°.
//  - Komplementär dunkel: Dunkel with the menu items' hue turned by 180°.
// The heading's lightness is that of its colour (OKLCH of the 8-bit result).
// Where a row's colour cannot reach its level with the hue asked for, it is
// the nearest neutral grey that does, and where none does, black or white,
// whichever has the higher contrast (at least 4.58:1, so AA still holds).
// Deterministic: the same input always gives the same proposals.
std::array<Schemavorschlag, VorschlagAnzahl> schemavorschlaege(Farbwert marke,
                                                               const Zeilenschriften &schriften);

// The caption under a proposal, UTF-8: "Hell · ab 4,81:1" (the lowest
// contrast cut to two decimals, as the readouts write it).
std::string vorschlagsunterschrift(const Schemavorschlag &vorschlag);

// What a screen reader says for a proposal, UTF-8: "Hell: Hintergrund F3F6FA,
// Überschrift 1E6FB8, Menüpunkte 005198, Freitext 1B1E22, ab 4,81:1".
std::string vorschlagsbeschreibung(const Schemavorschlag &vorschlag);
