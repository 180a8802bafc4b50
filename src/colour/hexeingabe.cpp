/*
 * Reads up to six hexadecimal characters as a colour, laying them over six zeros and converting
 * pair by pair.
 */
#include "hexeingabe.h"

#include <array>

// Not std::isxdigit: that depends on the locale and is undefined for negative
// chars.
int hexZiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<Farbwert> farbeAusHexEingabe(std::string_view text)
{
    std::array<char, 6> s{'0', '0', '0', '0', '0', '0'};
    for (std::size_t i = 0; i < s.size() && i < text.size(); ++i)
        s[i] = text[i];

    std::array<int, 3> kanal{};
    for (std::size_t k = 0; k < kanal.size(); ++k) {
        const int hoch = hexZiffer(s[2 * k]);
        const int tief = hexZiffer(s[2 * k + 1]);
        // Must precede the arithmetic, where a -1 would blend into a plausible channel.
        if (hoch < 0 || tief < 0)
            return std::nullopt;
        // "F8" gives 15 * 16 + 8 = 248; two digits never exceed 255.
        kanal[k] = hoch * 16 + tief;
    }
    return Farbwert::ausKanaelen(kanal[0], kanal[1], kanal[2]);
}
