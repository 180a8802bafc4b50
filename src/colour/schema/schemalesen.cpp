// The scheme formats: which format a text is in, and a scheme read put into the page.
#include "schemalesen.h"

#include "schemaformate_intern.h"

using namespace schemaformat;

// One set entry in the dark array is enough. schemaEinsetzen asks this before it touches the
// page's dark scheme.
bool GelesenesSchema::hatDunkel() const
{
    for (const auto &e : dunkel)
        if (e)
            return true;
    return false;
}

bool GelesenesSchema::nenntElement() const
{
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        if (hell[i] || dunkel[i])
            return true;
    // Each test asks whether the optional is set, not what it holds, so a kursiv of false counts
    // as a named part.
    for (const GeleseneSchrift &s : schriften)
        if (s.familie || s.punkte || s.gewicht || s.kursiv)
            return true;
    return false;
}

namespace {
// Where the text begins after a byte order mark, blanks and comments; npos
// where a comment is not closed.
std::size_t anfang(std::string_view text)
{
    std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (;;) {
        while (i < text.size() && istCssLeer(text[i]))
            ++i;
        if (text.substr(i, 2) == "/*") {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos)
                return i;
            i += 2;
        } else if (text.substr(i, 2) == "//") {
            // The newline stays and goes as a blank in the next round. A "//" comment without one
            // runs to the end of the text, so nothing is left that could begin a scheme.
            i = text.find('\n', i);
            if (i == std::string_view::npos)
                return text.size();
        } else {
            return i;
        }
    }
}

std::optional<Schemaformat> formatAmAnfang(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text[0] == '{')
        return Schemaformat::Dtcg;
    if (text[0] == '$')
        return Schemaformat::Scss;
    // Twelve characters are the length of "gimp palette", the longest beginning tested, so a long
    // text is not copied just to look at its start.
    const std::string klein = kleinbuchstaben(text.substr(0, 12));
    if (klein.rfind(":root", 0) == 0)
        return Schemaformat::Css;
    if (klein.rfind("@theme", 0) == 0)
        return Schemaformat::Tailwind;
    if (klein.rfind("gimp palette", 0) == 0)
        return Schemaformat::GimpPalette;
    return std::nullopt;
}
} // namespace

Schemalesung schemaLesen(std::string_view text)
{
    const std::size_t von = anfang(text);
    // Has to come before remove_prefix, which must not be given more than the text's length. The
    // empty result has the status KeinSchema, so a text whose leading comment is never closed does
    // not count as a broken scheme.
    if (von == std::string_view::npos)
        return {};
    text.remove_prefix(von);
    const std::optional<Schemaformat> format = formatAmAnfang(text);
    if (!format)
        return {};
    std::optional<GelesenesSchema> schema;
    switch (*format) {
    case Schemaformat::Css:
    case Schemaformat::Tailwind:
        schema = stilblattLesen(text, *format);
        break;
    case Schemaformat::Scss:
        schema = scssLesen(text);
        break;
    case Schemaformat::Dtcg:
        schema = dtcgLesen(text);
        break;
    case Schemaformat::GimpPalette:
        schema = gimpPaletteLesen(text);
        break;
    }
    // The beginning has already matched a format, so a failure from here on is Unlesbar and no
    // longer KeinSchema. The first test guards the second, which looks into the optional.
    if (!schema || !schema->nenntElement())
        return {Schemalesestatus::Unlesbar, std::nullopt};
    return {Schemalesestatus::Gelesen, std::move(schema)};
}

Seitenschema schemaEinsetzen(const Seitenschema &seite, const GelesenesSchema &gelesen)
{
    Seitenschema neu = seite;
    for (std::size_t i = 0; i < ElementAnzahl; ++i)
        if (gelesen.hell[i])
            neu.hell[i] = *gelesen.hell[i];
    // Without this test a text with light colours only would give a page without a dark scheme one
    // copied from its light colours.
    if (gelesen.hatDunkel()) {
        if (!neu.dunkel)
            neu.dunkel = neu.hell;
        for (std::size_t i = 0; i < ElementAnzahl; ++i)
            if (gelesen.dunkel[i])
                (*neu.dunkel)[i] = *gelesen.dunkel[i];
    }
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const GeleseneSchrift &s = gelesen.schriften[i];
        Schriftangabe &z = neu.schriften[i];
        if (s.familie)
            z.familie = *s.familie;
        if (s.punkte)
            z.punkte = *s.punkte;
        if (s.gewicht)
            z.gewicht = *s.gewicht;
        if (s.kursiv)
            z.kursiv = *s.kursiv;
    }
    return neu;
}
