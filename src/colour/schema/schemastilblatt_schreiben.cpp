// The scheme formats: the page written as CSS, Sass variables and a Tailwind theme.
#include "schemaformate_intern.h"

namespace schemaformat {
namespace {
// Relies on the table having the background first; the pointer below starts one entry later, so
// textElemente[i] belongs to schriften[i].
constexpr const Elementname &hintergrund = Elementnamen[0];
// The text elements, heading first.
constexpr const Elementname *textElemente = Elementnamen.data() + 1;

// Only 400 and 700 have a keyword in CSS. Other weights, 600 for example, are written as numbers.
std::string cssGewicht(int wert)
{
    if (wert == 400)
        return "normal";
    if (wert == 700)
        return "bold";
    return std::to_string(wert);
}

std::string variable(const Elementname &e)
{
    return std::string("var(--") + e.bezeichner + ')';
}

// "#light; /* … */" or, with a dark scheme, "light-dark(#light, #dark); /* … */".
std::string farbwertMitKommentar(const Seitenschema &seite, std::size_t element)
{
    // The comment follows the semicolon on the same line because the reader looks for the memory
    // there. With a dark scheme one comment holds both memories, in the same order as the colours
    // in light-dark().
    const Elementfarbe &hell = seite.hell[element];
    if (!seite.dunkel)
        return hex(hell.farbe) + "; /* " + gedaechtnisKommentar(hell) + " */";
    const Elementfarbe &dunkel = (*seite.dunkel)[element];
    return "light-dark(" + hex(hell.farbe) + ", " + hex(dunkel.farbe) + "); /* " +
           gedaechtnisKommentar(hell, &dunkel) + " */";
}
} // namespace
} // namespace schemaformat

using namespace schemaformat;

std::string schemaAlsCss(const Seitenschema &seite)
{
    std::string css = "/* Farbschema aus Chromela */\n:root {\n";
    // light-dark() needs this property to follow the reader's light or dark setting; without it
    // the light colour would be used throughout.
    if (seite.dunkel)
        css += "  color-scheme: light dark;\n";
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        css += std::string("  --") + Elementnamen[i].bezeichner + ": " +
               farbwertMitKommentar(seite, i) + '\n';
    css += "}\n";

    css += std::string("\n/* ") + hintergrund.deutsch + " */\n." + hintergrund.bezeichner +
           " {\n  background-color: " + variable(hintergrund) + ";\n}\n";
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const Elementname &e = textElemente[i];
        const Schriftangabe &schrift = seite.schriften[i];
        css += std::string("\n/* ") + e.deutsch + " */\n." + e.bezeichner + " {\n";
        // Refers to the variable instead of repeating the colour, so each colour stands in the
        // text once and can be changed in one place.
        css += "  color: " + variable(e) + ";\n";
        css += "  font-family: " + cssZeichenkette(schrift.familie) + ";\n";
        css += "  font-size: " + punktzahl(schrift.punkte) + ";\n";
        css += "  font-weight: " + cssGewicht(schrift.gewicht) + ";\n";
        // An upright font gets no line. Reading the text back still gives upright, because a rule
        // with any other font part implies it.
        if (schrift.kursiv)
            css += "  font-style: italic;\n";
        css += "}\n";
    }
    return css;
}

std::string schemaAlsScss(const Seitenschema &seite)
{
    std::string scss = "// Farbschema aus Chromela\n";
    // Used once per scheme: the light colours get no suffix, the dark ones "-dunkel". Each
    // variable thus holds a single colour, and its "//" comment a single memory.
    const auto farben = [&scss](const Farbsatz &satz, const char *nachsatz) {
        scss += '\n';
        for (std::size_t i = 0; i < ElementAnzahl; ++i)
            scss += std::string("$") + Elementnamen[i].bezeichner + nachsatz + ": " +
                    hex(satz[i].farbe) + "; // " + gedaechtnisKommentar(satz[i]) + '\n';
    };
    farben(seite.hell, "");
    if (seite.dunkel)
        farben(*seite.dunkel, "-dunkel");
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const std::string name = std::string("$") + textElemente[i].bezeichner;
        const Schriftangabe &schrift = seite.schriften[i];
        scss += '\n';
        scss += name + "-font-family: " + cssZeichenkette(schrift.familie) + ";\n";
        scss += name + "-font-size: " + punktzahl(schrift.punkte) + ";\n";
        scss += name + "-font-weight: " + std::to_string(schrift.gewicht) + ";\n";
        if (schrift.kursiv)
            scss += name + "-font-style: italic;\n";
    }
    return scss;
}

// The endings "-groesse" and "-gewicht" are the ones eigenschaft() looks for when it reads the
// theme back, so both sides have to change together. Italics are not written, so reading this text
// leaves a page's own font style as it is.
std::string schemaAlsTailwind(const Seitenschema &seite)
{
    std::string css = "/* Farbschema aus Chromela */\n@theme {\n";
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        css += std::string("  --color-") + Elementnamen[i].bezeichner + ": " +
               farbwertMitKommentar(seite, i) + '\n';
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const std::string name = textElemente[i].bezeichner;
        const Schriftangabe &schrift = seite.schriften[i];
        css += "  --font-" + name + ": " + cssZeichenkette(schrift.familie) + ";\n";
        css += "  --text-" + name + "-groesse: " + punktzahl(schrift.punkte) + ";\n";
        css += "  --font-weight-" + name + "-gewicht: " + std::to_string(schrift.gewicht) + ";\n";
    }
    css += "}\n";
    // Stands in a rule of its own because @theme takes custom properties, and color-scheme is an
    // ordinary one. When read back it is passed over, as its name lacks the leading "--".
    if (seite.dunkel)
        css += "\n:root {\n  color-scheme: light dark;\n}\n";
    return css;
}

std::string schemaAlsText(const Seitenschema &seite, Schemaformat format)
{
    switch (format) {
    case Schemaformat::Css:
        return schemaAlsCss(seite);
    case Schemaformat::Scss:
        return schemaAlsScss(seite);
    case Schemaformat::Tailwind:
        return schemaAlsTailwind(seite);
    case Schemaformat::Dtcg:
        return schemaAlsDtcg(seite);
    case Schemaformat::GimpPalette:
        return schemaAlsGimpPalette(seite);
    }
    // Reached only if `format` holds none of the values listed above; the result is then an empty
    // text.
    return {};
}
