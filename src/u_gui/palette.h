#pragma once

#include "farbwert.h"

// The palette of the page "Farben" in the order of its grid, Palettenspalten to
// a row: the light tint, the pure hue and the dark shade of one hue, then a
// step of the grey scale from white to black.
inline constexpr int Palettenspalten = 4;
inline constexpr Farbwert Palettenfarben[] = {
    Farbwert::ausKanaelen(255, 127, 127), Farbwert::ausKanaelen(255, 0, 0),
    Farbwert::ausKanaelen(127, 0, 0),     Farbwert::ausKanaelen(255, 255, 255),
    Farbwert::ausKanaelen(127, 255, 127), Farbwert::ausKanaelen(0, 255, 0),
    Farbwert::ausKanaelen(0, 127, 0),     Farbwert::ausKanaelen(204, 204, 204),
    Farbwert::ausKanaelen(127, 127, 255), Farbwert::ausKanaelen(0, 0, 255),
    Farbwert::ausKanaelen(0, 0, 127),     Farbwert::ausKanaelen(153, 153, 153),
    Farbwert::ausKanaelen(255, 255, 127), Farbwert::ausKanaelen(255, 255, 0),
    Farbwert::ausKanaelen(127, 127, 0),   Farbwert::ausKanaelen(102, 102, 102),
    Farbwert::ausKanaelen(127, 255, 255), Farbwert::ausKanaelen(0, 255, 255),
    Farbwert::ausKanaelen(0, 127, 127),   Farbwert::ausKanaelen(51, 51, 51),
    Farbwert::ausKanaelen(255, 127, 255), Farbwert::ausKanaelen(255, 0, 255),
    Farbwert::ausKanaelen(127, 0, 127),   Farbwert::ausKanaelen(0, 0, 0),
};
