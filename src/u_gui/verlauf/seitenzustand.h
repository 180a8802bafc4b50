#pragma once

#include "farbwert.h"
#include "seitenschema.h"

#include <QFont>

#include <array>
#include <optional>

// Everything on the page the user changes and undo sets back. Captions,
// strips, variation rows and the cube view follow from it.
struct Seitenzustand
{
    struct Elementzustand
    {
        Farbwert gezeigt;    // the background's fill, a text field's Schriftfarbe
        Farbwert grundfarbe; // in the tag of the preview control
        int anpassung = 0;   // in the tag of "Farbe übernehmen >>"
        // Text fields only.
        Farbwert unterlage; // the field's background, the preview's colour
        QFont schrift;
        int groesse = 0;
        bool fett = false;
        bool operator==(const Elementzustand &) const = default;
    };
    // Row 0 the background, 1 to 6 the text fields.
    std::array<Elementzustand, 7> elemente;
    int auswahl = -1; // the selected row, -1 for none
    Farbwert grundfarbe;
    int anpassung = 0;
    int anpassungVon = 0;
    int anpassungBis = 0;
    Farbwert mischfarbe;
    int variationen = 0;
    // The scheme the page does not show, while it has two, and which it shows.
    std::optional<Farbsatz> verborgen;
    bool dunkelGezeigt = false;
    bool operator==(const Seitenzustand &) const = default;
};
