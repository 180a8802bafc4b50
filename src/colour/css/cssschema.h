#pragma once

#include "farbwert.h"
#include "seitenschema.h"

#include <array>
#include <string>

// The page as a designer would take it over: the background and the six text
// elements in the preview's order (heading, menu items 1 to 4, free text),
// each with the colour it shows. The top byte of a colour is ignored.
struct Farbschema
{
    Farbwert hintergrund;
    std::array<Farbwert, 6> textfarben;
    std::array<Schriftangabe, TextelementAnzahl> schriften;
};

// The scheme as a style sheet to paste: custom properties for the seven
// colours (#rrggbb, lower case), each with its OKLCH as oklchText writes it in
// a comment, a rule for the background and one per text element with its
// colour, font-family, font-size in pt, font-weight and, when italic,
// font-style; the elements' German names stand in comments above the rules. A family
// is quoted, a quote or backslash in it escaped and a control character
// written as a hexadecimal escape. Lines end in "\n".
std::string cssAusFarbschema(const Farbschema &schema);
