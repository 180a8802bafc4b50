#pragma once

#include "farbwert.h"
#include "seitenschema.h"

#include <array>

// The dark twin of a colour scheme, derived per element in OKLCH: every colour
// is made by schemafarbe (CSS Color 4 gamut mapping, 8-bit rounding, the hue
// rule) and every row judged as its contrast readout judges it.
//
// A light page (background L >= HelleSeiteAb):
// - the background keeps its hue and at most its chroma and becomes dark: L
//   from 0.245 (light background at L 0.5) to 0.18 (white), never above
//   DunklerHintergrundHoechstens;
// - each text row keeps its hue and at most its chroma, and reaches at least
//   the level it reaches in the light scheme, and at least AA. Its lightness is
//   the light one mirrored about the page (a row as far below the light
//   background as it can be, i.e. black, becomes L 0.95), raised where that
//   misses the level;
// - of two rows whose lightness differs by DunkelReihenfolgeAbstand or more,
//   the darker one becomes the lighter one, aiming 0.02 above. Rows closer than
//   that are not pushed apart: rows of nearly equal lightness stay close unless
//   their levels differ.
// A page already dark: the background and every row that reaches AA stay; a
// row below AA moves to the nearest lightness of its hue and chroma that
// reaches AA.
// "Keeps its hue" means: where the light and the dark colour both have chroma
// SchemaBuntGrenze or more, their hues differ by SchemaFarbtonToleranz at most;
// "at most its chroma" allows DunkelChromaSpielraum for the rounding.
//
// Fallbacks. A row's search takes only colours that keep the hue and chroma
// rules (near black, one step of a channel can add more chroma than allowed)
// and, on a light page, the order; the nearest of those is taken. The search
// ends at black and white, neutral and so within those rules: a row whose hue
// cannot reach its level becomes white on a light page (the lightest colour,
// at least 15.6:1 on any background of L <= 0.25, so AAA at any size), and on
// a dark page whichever of black and white contrasts more (white gives at
// least 5.6:1 on any background below L 0.5, so no row stays below AA). Rows
// aim at L 0.95 at the most and reach AAA below that, so no row has to outshine
// white. A dark background whose rounding breaks its chroma bound is asked for
// with less chroma, then becomes the neutral grey of its lightness.
//
// The same colours and sizes always give the same twin.

// From this OKLCH lightness of its background a page counts as light.
constexpr double HelleSeiteAb = 0.5;
// The dark twin's background is at most this light (OKLCH L).
constexpr double DunklerHintergrundHoechstens = 0.25;
// How much more chroma a dark colour may have than its light one: rounding.
constexpr double DunkelChromaSpielraum = 0.005;
// Rows at least this far apart in OKLCH lightness swap their order.
constexpr double DunkelReihenfolgeAbstand = 0.1;

// The dark twin's seven colours (see above). The top byte of a light colour is
// ignored; a colour that stays is returned as given, every other one is RGB.
Elementfarben dunkleFarben(const Elementfarben &hell, const Zeilenschriften &masse);

// The dark twin of the colours the light scheme's elements show, each element
// remembering its dark colour as base colour with adjustment 0 (a colour that
// stays included).
Farbsatz dunklerFarbsatz(const Farbsatz &hell, const Zeilenschriften &masse);

// The dark twin of the page's light scheme with the page's fonts.
Farbsatz dunklerFarbsatz(const Seitenschema &seite);
