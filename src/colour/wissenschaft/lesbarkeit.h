#pragma once

#include "farbwert.h"
#include "kontrast.h"

#include <optional>
#include <vector>

// The brightness slider's position at which text becomes readable: the base
// colour stays, only its position on the slider [AbstandSchwarz ..
// AbstandWeiss] of that base colour moves, the colour at a position being
// FarbeAnpassen(position, base). A level holds exactly when the contrast
// readout would show it: textStufe(kontrastverhaeltnis(text, background),
// punkt, fett) is that level or higher. Stufe::Keine holds everywhere.
//
// Nearest: the smallest |result - position| at which the level holds. Of the
// two positions at that distance the one with the higher contrast wins (for a
// background the higher smallest contrast of its rows), then the lower one.
// A position outside the range counts from the range's nearer end. The result
// is the position itself exactly when the level already holds there, and
// nullopt when it holds nowhere in the range.

// A text row as its readout sees it.
struct Lesetext
{
    Farbwert farbe;
    double punkt = 0;
    bool fett = false;
};

// A text row as the target: its base colour and position, against a fixed
// background.
std::optional<int> lesbareTextposition(Farbwert grundfarbe, int position, Farbwert hintergrund,
                                       double punkt, bool fett, Stufe stufe);

// The background as the target: every one of the rows, each in its own fixed
// colour, size and weight, reaches the level against it.
std::optional<int> lesbareHintergrundposition(Farbwert grundfarbe, int position,
                                              const std::vector<Lesetext> &zeilen, Stufe stufe);

// For a text row's readout: the position at which the row reaches AA, only
// where it misses AA at its own position and some position reaches it. Costs
// one contrast where the row already reaches AA.
std::optional<int> lesbarkeitsvorschlag(Farbwert grundfarbe, int position, Farbwert hintergrund,
                                        double punkt, bool fett);
