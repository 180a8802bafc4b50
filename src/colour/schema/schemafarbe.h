#pragma once

#include "farbwert.h"
#include "kontrast.h"
#include "oklab.h"

#include <functional>
#include <optional>

// How the scheme arithmetic (proposals, the dark twin) makes a colour and
// judges it: a colour asked for in OKLCH, gamut-mapped and rounded, and
// "reaches" by the contrast readouts' own rule.

// Hues whose colours have at least this chroma must stay near the hue asked for.
constexpr double SchemaBuntGrenze = 0.04;
// How far, in degrees, such a hue may stray.
constexpr double SchemaFarbtonToleranz = 10.0;

// The shorter way round the hue circle between two hues, 0..180 degrees.
double farbtonAbstand(double eins, double zwei);

// The colour asked for, mapped into sRGB by srgbAbbilden (CSS Color 4) and
// rounded to 8 bits. Where the mapping's final clip turns the hue more than
// SchemaFarbtonToleranz off the hue asked for while the result's chroma is
// SchemaBuntGrenze or more (at very low and very high lightness), the chroma
// asked for is lowered (by bisection, to 0.0005) to the highest that keeps the
// hue within the tolerance or the result's chroma below the limit.
Farbwert schemafarbe(const OkLch &gewuenscht);

// Whether text of this colour, size and weight on this background reaches the
// level, exactly as its contrast readout would show it.
bool erreicht(Farbwert text, Farbwert hintergrund, double punkt, bool fett, Stufe stufe);

// Which side of the background, by relative luminance, a text colour may lie
// on: Heller strictly lighter, Dunkler strictly darker.
enum class Helligkeitsseite
{
    Beide,
    Heller,
    Dunkler
};

// Of the colours schemafarbe({L, C, H}) with L in [lVon, lBis], the one that
// reaches the level against the background with L nearest to gewuenscht.L
// (taken into the range first); of two at the same distance the one with the
// higher contrast. Each side of the start is searched by bisection on L to
// 1/2048, keeping the end that reaches, so what is returned always reaches;
// nullopt where neither end of the range reaches, and for an empty range
// (lVon > lBis). Where zulaessig is given, a colour counts as reaching only
// where it also accepts it (a further rule the result must keep, such as a
// side of the background or a bound on its chroma). The search assumes that
// luminance grows with L, as it does for the colours schemafarbe makes.
std::optional<Farbwert>
naechsteLesbareHelligkeit(const OkLch &gewuenscht, Farbwert hintergrund, double punkt, bool fett,
                          Stufe stufe, double lVon = 0.0, double lBis = 1.0,
                          const std::function<bool(Farbwert)> &zulaessig = {});

// The rule "lies on this side of the background" for naechsteLesbareHelligkeit;
// Beide accepts every colour.
std::function<bool(Farbwert)> aufDerSeite(Helligkeitsseite seite, Farbwert hintergrund);
