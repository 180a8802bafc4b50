#pragma once

#include "farbwert.h"
#include "seitenschema.h"

#include <array>
#include <string>

// The page as the window hands it over without the element memory: the
// background and the six text elements in the preview's order (heading, menu
// items 1 to 4, free text), each with the colour it shows, and their fonts.
// The top byte of a colour is ignored.
struct Farbschema
{
    Farbwert hintergrund;
    std::array<Farbwert, 6> textfarben;
    std::array<Schriftangabe, TextelementAnzahl> schriften;
};

// schemaAlsCss (schemaformate.h) of the page with this one light scheme, each
// element remembering its own colour with adjustment 0.
std::string cssAusFarbschema(const Farbschema &schema);
