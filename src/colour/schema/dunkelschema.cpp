#include "dunkelschema.h"

#include "kontrast.h"
#include "oklab.h"
#include "schemafarbe.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>

namespace {
// The dark background for a light one at L 0.5 and at white; below the bound
// by more than rounding can add.
constexpr double HintergrundBeiHalb = 0.245;
constexpr double HintergrundBeiWeiss = 0.18;
// Black text becomes this light: a light grey glares less than white.
constexpr double HellsteZeile = 0.95;
// How far above the rows it must outshine a row aims: a visible step.
constexpr double Reihenfolgeschritt = 0.02;
// Attempts at the background's chroma before it falls back to grey.
constexpr int ChromaVersuche = 3;

bool chromaUndFarbtonGehalten(const OkLch &hell, const OkLch &dunkel)
{
    if (dunkel.C > hell.C + DunkelChromaSpielraum)
        return false;
    return hell.C < SchemaBuntGrenze || dunkel.C < SchemaBuntGrenze ||
           farbtonAbstand(hell.H, dunkel.H) <= SchemaFarbtonToleranz;
}

Stufe stufeVon(Farbwert text, Farbwert hintergrund, const Zeilenschrift &mass)
{
    return textStufe(kontrastverhaeltnis(text, hintergrund), mass.punkt, mass.fett);
}

Farbwert dunklerHintergrund(const OkLch &hell)
{
    const double anteil = (std::clamp(hell.L, HelleSeiteAb, 1.0) - HelleSeiteAb) / HelleSeiteAb;
    const double ziel = HintergrundBeiHalb + anteil * (HintergrundBeiWeiss - HintergrundBeiHalb);
    // Near black one step of a channel adds chroma: ask for less by what it
    // added.
    double chroma = hell.C;
    for (int versuch = 0; versuch < ChromaVersuche; ++versuch) {
        const Farbwert farbe = schemafarbe(OkLch{ziel, chroma, hell.H});
        const OkLch dunkel = oklchAusFarbe(farbe);
        if (dunkel.L <= DunklerHintergrundHoechstens && chromaUndFarbtonGehalten(hell, dunkel))
            return farbe;
        chroma = std::max(0.0, chroma - std::max(dunkel.C - hell.C, 0.0) - 0.001);
    }
    // A grey that far below the bound keeps every rule.
    return schemafarbe(OkLch{ziel, 0.0, 0.0});
}

Elementfarben hellesAbleiten(const Elementfarben &hell, const Zeilenschriften &masse,
                             const OkLch &hellerGrund)
{
    Elementfarben dunkel{};
    dunkel[0] = dunklerHintergrund(hellerGrund);
    const double dunklerGrund = oklchAusFarbe(dunkel[0]).L;

    std::array<OkLch, TextelementAnzahl> zeilen{};
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        zeilen[i] = oklchAusFarbe(hell[i + 1]);
    // Lightest first: each row then only has to outshine rows already made.
    std::array<std::size_t, TextelementAnzahl> folge{};
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return zeilen[a].L > zeilen[b].L; });

    std::array<double, TextelementAnzahl> dunkelL{};
    for (std::size_t n = 0; n < TextelementAnzahl; ++n) {
        const std::size_t i = folge[n];
        const OkLch &z = zeilen[i];
        const Zeilenschrift &mass = masse[i];
        Stufe stufe = stufeVon(hell[i + 1], hell[0], mass);
        if (stufe == Stufe::Keine)
            stufe = Stufe::AA;
        // The lightness to outshine, of the rows far enough above in the light.
        double darueber = -std::numeric_limits<double>::infinity();
        for (std::size_t m = 0; m < n; ++m) {
            if (zeilen[folge[m]].L - z.L >= DunkelReihenfolgeAbstand)
                darueber = std::max(darueber, dunkelL[folge[m]]);
        }
        const double von =
            std::isinf(darueber) ? 0.0 : std::min(darueber + Reihenfolgeschritt, 1.0);
        // Mirrored about the page: the light background's lightness onto the
        // dark one's, black onto HellsteZeile.
        const double gespiegelt =
            dunklerGrund + (hellerGrund.L - z.L) * (HellsteZeile - dunklerGrund) / hellerGrund.L;
        const auto zulaessig = [&](Farbwert f) {
            const OkLch d = oklchAusFarbe(f);
            return d.L > darueber && chromaUndFarbtonGehalten(z, d);
        };
        // The search ends at white, which keeps every rule but where a row to
        // outshine is white already; on a background of L <= 0.25 it reaches
        // AAA at any size.
        const Farbwert farbe =
            naechsteLesbareHelligkeit(OkLch{std::max(gespiegelt, von), z.C, z.H}, dunkel[0],
                                      mass.punkt, mass.fett, stufe, von, 1.0, zulaessig)
                .value_or(Farben::Weiss);
        dunkel[i + 1] = farbe;
        dunkelL[i] = oklchAusFarbe(farbe).L;
    }
    return dunkel;
}

Elementfarben dunklesNachbessern(const Elementfarben &hell, const Zeilenschriften &masse)
{
    Elementfarben dunkel = hell;
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const Zeilenschrift &mass = masse[i];
        if (stufeVon(hell[i + 1], hell[0], mass) != Stufe::Keine)
            continue;
        const OkLch z = oklchAusFarbe(hell[i + 1]);
        const auto zulaessig = [&](Farbwert f) {
            return chromaUndFarbtonGehalten(z, oklchAusFarbe(f));
        };
        // The search's ends are black and white, which keep every rule of
        // hue and chroma: nullopt only where neither reaches AA, and then
        // whichever contrasts more.
        const Farbwert schwarzOderWeiss = kontrastverhaeltnis(Farben::Weiss, hell[0]) >=
                                                  kontrastverhaeltnis(Farben::Schwarz, hell[0])
                                              ? Farben::Weiss
                                              : Farben::Schwarz;
        dunkel[i + 1] = naechsteLesbareHelligkeit(z, hell[0], mass.punkt, mass.fett, Stufe::AA, 0.0,
                                                  1.0, zulaessig)
                            .value_or(schwarzOderWeiss);
    }
    return dunkel;
}
} // namespace

Elementfarben dunkleFarben(const Elementfarben &hell, const Zeilenschriften &masse)
{
    const OkLch grund = oklchAusFarbe(hell[0]);
    return grund.L >= HelleSeiteAb ? hellesAbleiten(hell, masse, grund)
                                   : dunklesNachbessern(hell, masse);
}

Farbsatz dunklerFarbsatz(const Farbsatz &hell, const Zeilenschriften &masse)
{
    Elementfarben farben{};
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        farben[i] = hell[i].farbe;
    return farbsatzAusFarben(dunkleFarben(farben, masse));
}

Farbsatz dunklerFarbsatz(const Seitenschema &seite)
{
    return dunklerFarbsatz(seite.hell, zeilenschriften(seite.schriften));
}
