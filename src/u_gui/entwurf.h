#pragma once

#include <QSize>

// The window's designed sizes, in pixels at scale 1. Controls are placed for
// containers of these sizes and follow their containers from there.
namespace Entwurf {
constexpr QSize Fenster(932, 548);
constexpr int FensterRand = 10;
constexpr QSize Vorschau(278, 528);
constexpr QSize Elementspalte(286, 528);
constexpr int MischfarbeHoehe = 142;
// A page of the tab control ("Eingabe", "Variationen").
constexpr QSize Seite(332, 347);
// Tick interval and page step of every slider.
constexpr int ReglerSchritt = 16;
} // namespace Entwurf
