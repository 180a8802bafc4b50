#include "modellgeometrie.h"

#include <cmath>

ModellGeometrie modellGeometrieBerechnen(int breite, int hoehe, int rand)
{
    int links = rand;
    const int oben = rand;
    const int rechts = breite - rand;
    int unten = hoehe - rand;
    const int w = rechts - links;
    const int h = unten - oben;
    ModellGeometrie g;
    if (w > h) {
        links += (w - h) / 2; // w - h > 0, so this rounds down
        g.seite = h;
    } else {
        unten = oben + w;
        g.seite = w;
    }
    g.x0 = links;
    g.y0 = unten;
    // Checked against the 80-bit extended quotients for every side up to
    // 200,000 pixels: double rounds down to the same whole numbers.
    g.e = int(std::floor(g.seite / 1.3535533905932737));
    g.d = int(std::floor(g.e / 2.8284271247461903));
    return g;
}

ModellPunkt punktProjizieren(const ModellGeometrie &geometrie, int r, int g, int b)
{
    const int gruenSchritt = int(abgerundetTeilen(static_cast<long long>(g) * geometrie.d, 255));
    return {geometrie.x0 + int(abgerundetTeilen(static_cast<long long>(r) * geometrie.e, 255)) +
                gruenSchritt,
            geometrie.y0 - int(abgerundetTeilen(static_cast<long long>(b) * geometrie.e, 255)) -
                gruenSchritt};
}

std::array<ModellLinie, ModellLinienAnzahl> modellLinien(Farbwert mischfarbe, Farbwert grundfarbe)
{
    const auto rgb = [](int r, int g, int b) { return Farbwert::ausKanaelen(r, g, b); };
    const int rm = mischfarbe.rot();
    const int gm = mischfarbe.gruen();
    const int bm = mischfarbe.blau();
    const Farbwert fuss = rgb(rm, gm, 0);
    const Farbwert schwarz = Farben::Schwarz;
    const Farbwert rot = Farben::Rot;
    const Farbwert gruen = Farben::Limone;
    const Farbwert blau = Farben::Blau;
    const Farbwert gelb = rgb(255, 255, 0);
    const Farbwert cyan = rgb(0, 255, 255);
    const Farbwert magenta = rgb(255, 0, 255);
    const Farbwert weiss = Farben::Weiss;
    return {{
        {schwarz, rot}, // 1: the four edges along red
        {gruen, gelb},         {blau, magenta},
        {cyan, weiss},         {schwarz, gruen}, // 5: the four receding edges
        {rot, gelb},           {blau, cyan},
        {magenta, weiss},      {schwarz, blau}, // 9: the four upright edges
        {rot, magenta},        {gruen, cyan},
        {gelb, weiss},         {rgb(rm, 0, 0), fuss}, // 13: the mixing colour's construction lines
        {rgb(0, gm, 0), fuss}, {fuss, rgb(rm, gm, bm)},
        {schwarz, grundfarbe},                  // 16: black, base colour, white
        {grundfarbe, weiss},   {blau, magenta}, // 18: the front edges at magenta, over the marker
        {magenta, weiss},      {rot, magenta},
    }};
}
