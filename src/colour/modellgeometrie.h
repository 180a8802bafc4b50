#pragma once

#include "farbwert.h"

#include <array>
#include <cstdint>

// The oblique drawing of the RGB cube: red runs right, blue runs up, green
// recedes to the upper right at 45 degrees and half scale. All values are
// whole pixels of the drawing area, y growing downwards.
struct ModellGeometrie
{
    int x0 = 0;    // x of the black corner, left edge of the drawing square
    int y0 = 0;    // y of the black corner, bottom edge of the drawing square
    int seite = 0; // side of the drawing square; negative when the area is too small
    int e = 0;     // edge of the front face: a full red or blue step
    int d = 0;     // a full green step, both to the right and up
};

struct ModellPunkt
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(ModellPunkt a, ModellPunkt b)
    {
        return a.x == b.x && a.y == b.y;
    }
};

// The empty margin the cube view keeps on every side of its drawing square.
constexpr int ModellRand = 20;

// The geometry for an area of breite x hoehe pixels with a margin of `rand` on
// every side. The square keeps the full height and is centred horizontally
// when the area is wider than tall (an odd remainder goes to the right), and
// sits at the top otherwise. e = floor(seite / (1 + sqrt(2)/4)) and
// d = floor(e / (2 sqrt(2))), so the cube fits the square.
ModellGeometrie modellGeometrieBerechnen(int breite, int hoehe, int rand);

// Where the cube point (r, g, b), each 0..255, lands:
// x = x0 + floor(r e / 255) + floor(g d / 255), y = y0 - floor(b e / 255) - floor(g d / 255),
// each quotient rounded down (toward negative infinity) on its own.
ModellPunkt punktProjizieren(const ModellGeometrie &geometrie, int r, int g, int b);

// a / b rounded toward negative infinity; b > 0.
constexpr long long abgerundetTeilen(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Walks the gradient line from the projection of cube point `von` to that of
// `bis`, one pixel per step along the axis of the larger extent (a tie steps
// along x), and calls setze(x, y, farbe) for each pixel from the first end
// point to the second, both included. With s = k / n for step k of n, the
// other coordinate and each channel are floor(a + (b - a) s). Nothing is drawn
// when the line has no extent or its second point lies left of or below its
// first. The quotients are exact integers, carried from step to step instead
// of divided anew; floating point would land a hair below a whole result now
// and then and move a pixel by one.
template <typename Setze>
void verlaufZiehen(const ModellGeometrie &geometrie, Farbwert von, Farbwert bis, Setze &&setze)
{
    const ModellPunkt p1 = punktProjizieren(geometrie, von.rot(), von.gruen(), von.blau());
    const ModellPunkt p2 = punktProjizieren(geometrie, bis.rot(), bis.gruen(), bis.blau());
    const int dx = p2.x - p1.x;
    const int dy = p1.y - p2.y;
    const bool entlangX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int n = entlangX ? dx : dy;
    if (n <= 0)
        return;
    // floor(a + (b - a) k / n) for k = 0, 1, ..., n: the whole part of the
    // step is added each time, its remainder carried until it makes one more.
    struct Zwischen
    {
        int wert;
        int ganz;
        int teil; // 0 <= teil < n
        int rest = 0;

        Zwischen(int a, int b, int n)
            : wert(a), ganz(int(abgerundetTeilen(b - a, n))), teil(b - a - ganz * n)
        {
        }
        void weiter(int n)
        {
            wert += ganz;
            rest += teil;
            if (rest >= n) {
                rest -= n;
                ++wert;
            }
        }
    };
    Zwischen rot(von.rot(), bis.rot(), n);
    Zwischen gruen(von.gruen(), bis.gruen(), n);
    Zwischen blau(von.blau(), bis.blau(), n);
    Zwischen quer = entlangX ? Zwischen(p1.y, p2.y, n) : Zwischen(p1.x, p2.x, n);
    for (int k = 0; k <= n; ++k) {
        const Farbwert farbe = Farbwert::ausKanaelen(rot.wert, gruen.wert, blau.wert);
        if (entlangX)
            setze(p1.x + k, quer.wert, farbe);
        else
            setze(quer.wert, p1.y - k, farbe);
        rot.weiter(n);
        gruen.weiter(n);
        blau.weiter(n);
        quer.weiter(n);
    }
}

// One line of the drawing, from cube point `von` to cube point `bis`.
struct ModellLinie
{
    Farbwert von;
    Farbwert bis;
};

// The lines in drawing order: the twelve cube edges, the three construction
// lines of the mixing colour (from the red axis and from the green axis to its
// foot point on the floor, then up to it), black to the base colour and on to
// white, and once more the three front edges that meet at magenta.
constexpr int ModellLinienAnzahl = 20;
// The marker is drawn after this many lines, so the last three lie over it.
constexpr int ModellLinienUnterMarker = 17;
std::array<ModellLinie, ModellLinienAnzahl> modellLinien(Farbwert mischfarbe, Farbwert grundfarbe);
