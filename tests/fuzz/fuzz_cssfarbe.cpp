// libFuzzer target: a style-sheet colour takes any text. A result is an RGB
// colour that reads back the same as #rrggbb, and neither letter case nor
// blanks around the text change what is read.
#include "cssfarbe.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    const std::optional<Farbwert> farbe = farbeAusCss(text);

    std::string gross = text;
    for (char &c : gross)
        c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (farbeAusCss(gross) != farbe)
        std::abort();
    if (farbeAusCss(" \t" + text + "\r\n") != farbe)
        std::abort();

    if (farbe) {
        if (farbe->wert() > 0xFFFFFFu)
            std::abort();
        if (farbeAusCss("#" + farbe->text()) != farbe)
            std::abort();
    }
    return 0;
}
