#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// One row of the page "Harmonien": its object name, its title and the hue
// turns of its swatches in degrees, the base colour at 0.
struct Harmonie
{
    const char *name;
    QString titel;
    std::vector<double> drehungen;
};

constexpr std::size_t HarmonieAnzahl = 5;

// The rows, top to bottom.
const std::array<Harmonie, HarmonieAnzahl> &harmonien();
