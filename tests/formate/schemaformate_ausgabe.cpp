// Writes a page in one of the scheme formats, or what each format must carry
// of it as JSON, for the real readers' tests beside this file.
// Usage: schemaformate_ausgabe SEITE FORMAT
//   SEITE:  beispiel | beispiel-dunkel | zufall-N (N a seed; tame families)
//   FORMAT: css | scss | tailwind | dtcg | gimp | erwartet
#include "schemaformate.h"
#include "seitenzufall.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {
std::string json(const std::string &text)
{
    std::string ergebnis = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            ergebnis += '\\';
            ergebnis += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
            ergebnis += puffer;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis + '"';
}

std::string hex(Farbwert farbe)
{
    // Room for the sign, six digits and the closing zero, which is exactly eight as long as each
    // channel is at most 255.
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", farbe.rot(), farbe.gruen(), farbe.blau());
    return puffer;
}

std::string farben(const Farbsatz &satz)
{
    std::string text = "{";
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        text += std::string(i ? ", " : "") + '"' + Elementnamen[i].bezeichner +
                "\": {\"farbe\": \"" + hex(satz[i].farbe) + "\", \"grundfarbe\": \"" +
                hex(satz[i].grundfarbe) +
                "\", \"anpassung\": " + std::to_string(satz[i].anpassung) + '}';
    return text + '}';
}

// The page as the tests compare it: colours per scheme, fonts per text element.
std::string erwartet(const Seitenschema &seite)
{
    std::string text = "{\n\"hell\": " + farben(seite.hell) +
                       ",\n\"dunkel\": " + (seite.dunkel ? farben(*seite.dunkel) : "null") +
                       ",\n\"schriften\": {";
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const Schriftangabe &s = seite.schriften[i];
        // Two decimals, so 10.5 is written as 10.50; the pages' sizes are whole hundredths of a
        // point and lose nothing.
        char punkte[32];
        std::snprintf(punkte, sizeof punkte, "%.2f", s.punkte);
        // Text element i is element i + 1, because element 0 is the background and has no font.
        // Only the family goes through json(); the element's name is put between the quotes as it
        // is.
        text += std::string(i ? ",\n" : "\n") + '"' + Elementnamen[i + 1].bezeichner +
                "\": {\"familie\": " + json(s.familie) + ", \"punkte\": " + punkte +
                ", \"gewicht\": " + std::to_string(s.gewicht) +
                ", \"kursiv\": " + (s.kursiv ? "true" : "false") + '}';
    }
    return text + "\n}\n}\n";
}

std::optional<Seitenschema> seiteAus(const std::string &name)
{
    if (name == "beispiel")
        return beispielseite(false);
    if (name == "beispiel-dunkel")
        return beispielseite(true);
    // rfind from position 0 matches only at the start, and 7 is the length of the prefix. strtoul
    // gives 0 where no digits follow, so zufall- alone is the page of seed 0.
    if (name.rfind("zufall-", 0) == 0)
        return Seitenzufall(std::uint32_t(std::strtoul(name.c_str() + 7, nullptr, 10)))
            .seite(false);
    return std::nullopt;
}
} // namespace

int main(int argc, char **argv)
{
    // A wrong number of arguments and an unknown page both leave this empty and end with the usage
    // text.
    const std::optional<Seitenschema> seite = argc == 3 ? seiteAus(argv[1]) : std::nullopt;
    if (!seite) {
        std::cerr << "Usage: schemaformate_ausgabe beispiel|beispiel-dunkel|zufall-N "
                     "css|scss|tailwind|dtcg|gimp|erwartet\n";
        return 2;
    }
    const std::string format = argv[2];
    if (format == "css")
        std::cout << schemaAlsCss(*seite);
    else if (format == "scss")
        std::cout << schemaAlsScss(*seite);
    else if (format == "tailwind")
        std::cout << schemaAlsTailwind(*seite);
    else if (format == "dtcg")
        std::cout << schemaAlsDtcg(*seite);
    else if (format == "gimp")
        std::cout << schemaAlsGimpPalette(*seite);
    else if (format == "erwartet")
        std::cout << erwartet(*seite);
    else
        return 2;
    return 0;
}
