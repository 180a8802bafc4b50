// libFuzzer target: the hexadecimal entry takes any text, and accepts exactly
// the texts whose first six characters, padded with zeros, are hex digits.
#include "hexeingabe.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool istHexZiffer(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    const std::optional<Farbwert> farbe = farbeAusHexEingabe(text);

    const std::string sechs = (text + "000000").substr(0, 6);
    bool gueltig = true;
    for (char c : sechs)
        gueltig = gueltig && istHexZiffer(c);

    if (farbe.has_value() != gueltig)
        std::abort();
    if (farbe) {
        if (farbe->wert() > 0xFFFFFFu)
            std::abort();
        std::string gross = sechs;
        for (char &c : gross)
            c = (c >= 'a' && c <= 'f') ? char(c - 'a' + 'A') : c;
        if (farbe->text() != gross)
            std::abort();
    }
    return 0;
}
