#pragma once

#include "schemaformate.h"
#include "seitenschema.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A scheme pasted back: what a text in one of the five formats names.

// The parts of one text element's font that a text carries.
struct GeleseneSchrift
{
    std::optional<std::string> familie;
    // Points, rounded to hundredths.
    std::optional<double> punkte;
    // 1 to 1000.
    std::optional<int> gewicht;
    // In CSS and SCSS carried with any other part of the element's font: a
    // font without a font-style is upright.
    std::optional<bool> kursiv;
    bool operator==(const GeleseneSchrift &) const = default;
};

// What a text names, per scheme and element. An element's colour comes with
// its memory already settled: the memory the text carries where it gives the
// colour written beside it, otherwise the colour itself with adjustment 0.
struct GelesenesSchema
{
    Schemaformat format = Schemaformat::Css;
    std::array<std::optional<Elementfarbe>, ElementAnzahl> hell;
    std::array<std::optional<Elementfarbe>, ElementAnzahl> dunkel;
    std::array<GeleseneSchrift, TextelementAnzahl> schriften;

    // Whether the text carries a dark scheme: names a colour of one.
    bool hatDunkel() const;
    // Whether it names any element at all: a colour or a font part.
    bool nenntElement() const;
    bool operator==(const GelesenesSchema &) const = default;
};

enum class Schemalesestatus
{
    // The text does not begin as a scheme does: try it as one colour.
    KeinSchema,
    // It begins as one (after blanks and comments with "{", ":root",
    // "@theme", "$" or "GIMP Palette", in any letter case) but cannot be read
    // as a whole, or names none of the page's elements.
    Unlesbar,
    Gelesen,
};

struct Schemalesung
{
    Schemalesestatus status = Schemalesestatus::KeinSchema;
    // Set with Gelesen only.
    std::optional<GelesenesSchema> schema;
};

// Reads a scheme from any text, e.g. the clipboard's: the format from how the
// text begins ("{" DTCG, ":root" CSS, "@theme" Tailwind, "$" SCSS, "GIMP
// Palette"), then the whole text in that format. Free whitespace, order and
// letter case (names, keywords, hex digits, the GIMP palette's German names);
// what it does not know (other properties, variables, tokens, rules) is
// passed over. A syntax error (an unclosed block, comment or string, broken
// JSON) or a named element's value that cannot be read makes the whole text
// Unlesbar: nothing of it is taken. Safe on any input, linear in its length;
// JSON nested deeper than 64 levels is Unlesbar.
Schemalesung schemaLesen(std::string_view text);

// The page with what the text names put in: each named colour with its memory
// in its scheme, each named font part. A text with a dark scheme creates the
// page's dark scheme where it has none, starting from the light scheme (after
// the text's light colours are in), and replaces the dark elements it names;
// a text without one leaves the page's dark scheme as it is. Elements and font
// parts the text does not name stay.
Seitenschema schemaEinsetzen(const Seitenschema &seite, const GelesenesSchema &gelesen);
