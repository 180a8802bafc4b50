/*
 * Turns a colour asked for in OKLCH into an sRGB colour whose hue has not visibly drifted, and
 * searches for the lightness nearest to the one asked for at which text becomes readable. The
 * search makes each candidate through schemafarbe and judges that finished colour, not the OKLCH
 * request, with erreicht. A caller can narrow the search with a predicate such as the one
 * aufDerSeite builds. Nothing here keeps state between calls.
 */
#include "schemafarbe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double ChromaGenauigkeit = 0.0005;
// A power of two, so a range of width 1 is narrowed to this step in 11 halvings.
constexpr double HelligkeitGenauigkeit = 1.0 / 2048;

bool farbtonGehalten(Farbwert farbe, double farbton)
{
    // Measured on the mapped and rounded colour, since both steps can move the hue. Near grey the
    // hue angle means little, so a low chroma passes whatever its hue.
    const OkLch ergebnis = oklchAusFarbe(farbe);
    return ergebnis.C < SchemaBuntGrenze ||
           farbtonAbstand(ergebnis.H, farbton) <= SchemaFarbtonToleranz;
}
} // namespace

double farbtonAbstand(double eins, double zwei)
{
    // Hues 350 and 10 differ by 340, which becomes 20; fmod first drops whole turns, so 730 and 0
    // give 10.
    const double d = std::fmod(std::fabs(eins - zwei), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

Farbwert schemafarbe(const OkLch &gewuenscht)
{
    const auto abgebildet = [&](double chroma) {
        return srgbAbbilden(OkLch{gewuenscht.L, chroma, gewuenscht.H}).farbe;
    };
    const Farbwert farbe = abgebildet(gewuenscht.C);
    if (farbtonGehalten(farbe, gewuenscht.H))
        return farbe;
    // Chroma 0 always keeps the rule; find the highest chroma that still does.
    double gut = 0.0;
    double schlecht = gewuenscht.C;
    // Fallback for when no midpoint passes. From here on besteFarbe is the colour made at chroma
    // gut.
    Farbwert besteFarbe = abgebildet(0.0);
    // From a chroma of 0.2 this takes 9 rounds, as 0.2 / 512 is the first width below the limit.
    while (schlecht - gut > ChromaGenauigkeit) {
        const double mitte = (gut + schlecht) / 2.0;
        const Farbwert versuch = abgebildet(mitte);
        if (farbtonGehalten(versuch, gewuenscht.H)) {
            gut = mitte;
            besteFarbe = versuch;
        } else {
            schlecht = mitte;
        }
    }
    return besteFarbe;
}

bool erreicht(Farbwert text, Farbwert hintergrund, double punkt, bool fett, Stufe stufe)
{
    // Comparing as integers relies on Stufe listing its levels from weakest to strongest.
    return static_cast<int>(textStufe(kontrastverhaeltnis(text, hintergrund), punkt, fett)) >=
           static_cast<int>(stufe);
}

std::optional<Farbwert> naechsteLesbareHelligkeit(const OkLch &gewuenscht, Farbwert hintergrund,
                                                  double punkt, bool fett, Stufe stufe, double lVon,
                                                  double lBis,
                                                  const std::function<bool(Farbwert)> &zulaessig)
{
    // std::clamp needs an ordered range, and NaN bounds give none.
    if (!(lVon <= lBis))
        return std::nullopt;
    const auto farbeBei = [&](double l) {
        return schemafarbe(OkLch{l, gewuenscht.C, gewuenscht.H});
    };
    const auto reicht = [&](Farbwert f) {
        // An empty std::function throws when called, so it is tested first and counts as no
        // further rule.
        return erreicht(f, hintergrund, punkt, fett, stufe) && (!zulaessig || zulaessig(f));
    };
    const double start = std::clamp(gewuenscht.L, lVon, lBis);
    const Farbwert amStart = farbeBei(start);
    if (reicht(amStart))
        return amStart;

    struct Fund
    {
        Farbwert farbe;
        double abstand;
    };
    // From the start (not reaching) towards ende. Contrast falls towards the
    // background's luminance and rises beyond it, so where ende does not reach,
    // nothing between does.
    const auto suchen = [&](double ende) -> std::optional<Fund> {
        const Farbwert amEnde = farbeBei(ende);
        if (!reicht(amEnde))
            return std::nullopt;
        double nah = start;
        double fern = ende;
        Farbwert fund = amEnde;
        // Throughout, fern reaches, nah does not, and fund is the colour at fern. With start 0.6
        // and ende 1.0, a reaching 0.8 becomes fern and 0.7 is tried next.
        while (std::fabs(fern - nah) > HelligkeitGenauigkeit) {
            const double mitte = (nah + fern) / 2.0;
            const Farbwert versuch = farbeBei(mitte);
            if (reicht(versuch)) {
                fern = mitte;
                fund = versuch;
            } else {
                nah = mitte;
            }
        }
        return Fund{fund, std::fabs(fern - start)};
    };
    // A start on the edge of the range has nothing left to search on that side, and its colour has
    // already failed.
    const std::optional<Fund> dunkler = start > lVon ? suchen(lVon) : std::nullopt;
    const std::optional<Fund> heller = start < lBis ? suchen(lBis) : std::nullopt;
    if (!dunkler)
        return heller ? std::optional(heller->farbe) : std::nullopt;
    if (!heller || dunkler->abstand < heller->abstand)
        return dunkler->farbe;
    if (heller->abstand < dunkler->abstand)
        return heller->farbe;
    // Equal distances do occur, as with a start midway in the range and both sides halving alike.
    // If the contrasts are equal too, the darker colour wins.
    return kontrastverhaeltnis(heller->farbe, hintergrund) >
                   kontrastverhaeltnis(dunkler->farbe, hintergrund)
               ? heller->farbe
               : dunkler->farbe;
}

std::function<bool(Farbwert)> aufDerSeite(Helligkeitsseite seite, Farbwert hintergrund)
{
    if (seite == Helligkeitsseite::Beide)
        return {};
    // Computed once and captured by value, so the returned function stays valid after this call.
    // The comparison is between integers, and a colour of the background's own luminance fails on
    // either side.
    const std::int64_t grund = leuchtdichteFest(hintergrund);
    if (seite == Helligkeitsseite::Heller)
        return [grund](Farbwert f) { return leuchtdichteFest(f) > grund; };
    return [grund](Farbwert f) { return leuchtdichteFest(f) < grund; };
}
