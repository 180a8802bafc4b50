#pragma once

#include "farbwert.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The page as a whole: one or two colour schemes over one set of fonts. What
// the proposals, the dark twin and the scheme formats read and write.

// The elements in the preview's order: 0 the background, 1 the heading, 2 to 5
// the menu items, 6 the free text.
constexpr std::size_t ElementAnzahl = 7;
constexpr std::size_t TextelementAnzahl = ElementAnzahl - 1;

struct Elementname
{
    const char *deutsch;    // as the page names it, UTF-8: "Menüpunkt 1"
    const char *bezeichner; // a CSS identifier: "menuepunkt-1"
};

inline constexpr std::array<Elementname, ElementAnzahl> Elementnamen{{
    {"Hintergrund", "hintergrund"},
    {"Überschrift", "ueberschrift"},
    {"Menüpunkt 1", "menuepunkt-1"},
    {"Menüpunkt 2", "menuepunkt-2"},
    {"Menüpunkt 3", "menuepunkt-3"},
    {"Menüpunkt 4", "menuepunkt-4"},
    {"Freitext", "freitext"},
}};

// One element in one scheme: the colour it shows, and the base colour and
// brightness adjustment it remembers (what "Kopieren" and "Farbe übernehmen
// >>" use). The top byte of a colour is ignored.
struct Elementfarbe
{
    Farbwert farbe;
    Farbwert grundfarbe;
    int anpassung = 0;
    bool operator==(const Elementfarbe &) const = default;
};

// One colour scheme: the seven elements in the order above.
using Farbsatz = std::array<Elementfarbe, ElementAnzahl>;
// The seven colours alone, in the same order.
using Elementfarben = std::array<Farbwert, ElementAnzahl>;

// The seven colours each as an element that remembers it as its base colour
// with adjustment 0.
inline Farbsatz farbsatzAusFarben(const Elementfarben &farben)
{
    Farbsatz satz{};
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        satz[i] = Elementfarbe{farben[i], farben[i], 0};
    return satz;
}

// What decides the contrast a text row needs: large text is at least 18 pt,
// or at least 14 pt and bold.
struct Zeilenschrift
{
    // Points, greater than 0.
    double punkt = 10;
    bool fett = false;
};

// The six text rows in the preview's order, heading first.
using Zeilenschriften = std::array<Zeilenschrift, TextelementAnzahl>;

// The font of one text element, as a style sheet states it.
struct Schriftangabe
{
    // The family the text is drawn in, UTF-8.
    std::string familie;
    // Size in points, greater than 0.
    double punkte = 10;
    // CSS weight, 1 to 1000 (400 normal, 700 bold).
    int gewicht = 400;
    bool kursiv = false;
    bool operator==(const Schriftangabe &) const = default;
};

// The rows' sizes as given; bold from weight 700 (CSS "bold") up, as the
// readouts count a font bold.
inline Zeilenschriften
zeilenschriften(const std::array<Schriftangabe, TextelementAnzahl> &schriften)
{
    Zeilenschriften z{};
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        z[i] = Zeilenschrift{schriften[i].punkte, schriften[i].gewicht >= 700};
    return z;
}

struct Seitenschema
{
    Farbsatz hell;
    std::optional<Farbsatz> dunkel;
    // The six text elements, heading first.
    std::array<Schriftangabe, TextelementAnzahl> schriften;
    bool operator==(const Seitenschema &) const = default;
};
