// libFuzzer target: a style-sheet colour takes any text. A result is an RGB
// colour that reads back the same as #rrggbb; neither letter case nor blanks
// around the text change what is read, nor does writing the colour as a
// declaration.
#include "cssfarbe.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool gleich(const std::optional<CssFarbe> &eins, const std::optional<CssFarbe> &zwei)
{
    if (!eins || !zwei)
        return !eins && !zwei;
    return eins->farbe == zwei->farbe && eins->angepasst == zwei->angepasst;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    const std::optional<CssFarbe> gelesen = cssFarbeLesen(text);
    const std::optional<Farbwert> farbe = farbeAusCss(text);
    if (farbe != (gelesen ? std::optional<Farbwert>(gelesen->farbe) : std::nullopt))
        std::abort();

    std::string gross = text;
    for (char &c : gross)
        c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (!gleich(cssFarbeLesen(gross), gelesen))
        std::abort();
    if (!gleich(cssFarbeLesen(" \t" + text + "\r\n"), gelesen))
        std::abort();

    if (gelesen) {
        if (farbe->wert() > 0xFFFFFFu)
            std::abort();
        if (farbeAusCss("#" + farbe->text()) != farbe)
            std::abort();
        // A colour that is no declaration itself reads alike as one.
        if (text.size() < 90 && text.find_first_of(":;") == std::string::npos &&
            text.find("/*") == std::string::npos &&
            !gleich(cssFarbeLesen("color:" + text + ";"), gelesen))
            std::abort();
    }
    return 0;
}
