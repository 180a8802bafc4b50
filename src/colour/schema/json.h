#pragma once

// A small JSON reader for the design tokens; not for use elsewhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace schemaformat {

struct JsonWert
{
    enum class Art
    {
        Null,
        Wahr,
        Falsch,
        Zahl,
        Text,
        Liste,
        Objekt,
    };
    Art art = Art::Null;
    double zahl = 0;
    // A string's text, UTF-8.
    std::string text;
    // A list's items, or an object's values beside their names.
    std::vector<JsonWert> werte;
    std::vector<std::string> namen;

    bool istObjekt() const { return art == Art::Objekt; }

    // The value of the member of that name in any ASCII letter case (of
    // duplicates the last, as most readers take it); nullptr if none or not
    // an object. `name` is lower case.
    const JsonWert *feld(std::string_view name) const;
};

// The code point in UTF-8; one beyond Unicode or a surrogate as U+FFFD.
void utf8Anhaengen(std::string &text, unsigned long code);

// JSON as RFC 8259 has it, the whole text one value with blanks around;
// nested deeper than MaxTiefe, or anything else, gives std::nullopt. Strings
// are decoded (\u escapes, surrogate pairs, to UTF-8; a lone surrogate becomes
// U+FFFD); raw bytes are taken as they are.
constexpr int JsonMaxTiefe = 64;
std::optional<JsonWert> jsonLesen(std::string_view text);

} // namespace schemaformat
