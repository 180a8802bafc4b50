#include "cssschema.h"

#include "oklab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {
using Element = Elementname;

constexpr const Element &hintergrund = Elementnamen[0];
// The text elements, heading first.
constexpr const Element *textElemente = Elementnamen.data() + 1;

std::string hex(Farbwert farbe)
{
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", farbe.rot(), farbe.gruen(), farbe.blau());
    return puffer;
}

std::string zeichenkette(const std::string &familie)
{
    std::string text = "\"";
    for (const char zeichen : familie) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if (zeichen == '"' || zeichen == '\\') {
            text += '\\';
            text += zeichen;
        } else if (byte < 0x20 || byte == 0x7F) {
            // A raw control character would end or break the declaration.
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\%x ", byte);
            text += puffer;
        } else {
            text += zeichen;
        }
    }
    return text + '"';
}

// Hundredths at most and no trailing zeros, whatever the C locale says.
std::string punktzahl(double punkte)
{
    const long long hundertstel = std::llround(std::max(punkte, 0.0) * 100);
    std::string text = std::to_string(hundertstel / 100);
    const int rest = static_cast<int>(hundertstel % 100);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text + "pt";
}

std::string gewicht(int wert)
{
    if (wert == 400)
        return "normal";
    if (wert == 700)
        return "bold";
    return std::to_string(wert);
}

std::string variable(const Element &e)
{
    return std::string("var(--") + e.bezeichner + ')';
}
} // namespace

std::string cssAusFarbschema(const Farbschema &schema)
{
    std::string css = "/* Farbschema aus Chromela */\n:root {\n";
    const auto eigenschaft = [&css](const Element &e, Farbwert farbe) {
        css += std::string("  --") + e.bezeichner + ": " + hex(farbe) + "; /* " + oklchText(farbe) +
               " */\n";
    };
    eigenschaft(hintergrund, schema.hintergrund);
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        eigenschaft(textElemente[i], schema.textfarben[i]);
    css += "}\n";

    css += std::string("\n/* ") + hintergrund.deutsch + " */\n." + hintergrund.bezeichner +
           " {\n  background-color: " + variable(hintergrund) + ";\n}\n";
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const Element &e = textElemente[i];
        const Schriftangabe &schrift = schema.schriften[i];
        css += std::string("\n/* ") + e.deutsch + " */\n." + e.bezeichner + " {\n";
        css += "  color: " + variable(e) + ";\n";
        css += "  font-family: " + zeichenkette(schrift.familie) + ";\n";
        css += "  font-size: " + punktzahl(schrift.punkte) + ";\n";
        css += "  font-weight: " + gewicht(schrift.gewicht) + ";\n";
        if (schrift.kursiv)
            css += "  font-style: italic;\n";
        css += "}\n";
    }
    return css;
}
