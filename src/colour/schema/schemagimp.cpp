// The scheme formats: the GIMP palette, written and read.
#include "schemaformate_intern.h"

#include <cstdio>

using namespace schemaformat;

namespace {
// The leading blank matters for writing only; the reader passes this through namensform, which
// removes it.
constexpr std::string_view DunkelZusatz = " (dunkel)";
} // namespace

std::string schemaAlsGimpPalette(const Seitenschema &seite)
{
    std::string text = "GIMP Palette\nName: Chromela\nColumns: 7\n#\n";
    const auto zeilen = [&text](const Farbsatz &satz, std::string_view zusatz) {
        for (std::size_t i = 0; i < ElementAnzahl; ++i) {
            // Three channels of up to three digits, two blanks, the tab and the terminating null
            // take 13 bytes.
            char puffer[16];
            std::snprintf(puffer, sizeof puffer, "%3d %3d %3d\t", satz[i].farbe.rot(),
                          satz[i].farbe.gruen(), satz[i].farbe.blau());
            text += puffer;
            text += Elementnamen[i].deutsch;
            text += zusatz;
            text += '\n';
        }
    };
    // Light rows come first, then dark ones, each set in element order; the suffix alone tells the
    // two apart when read back.
    zeilen(seite.hell, "");
    if (seite.dunkel)
        zeilen(*seite.dunkel, DunkelZusatz);
    return text;
}

namespace {
// The element a palette entry's name means: its German name, or its identifier
// with or without the hyphen ("Ueberschrift", "Menuepunkt 1"), in any letter
// case; -1 for none.
int elementAusName(const std::string &name)
{
    // Expects a name already put through namensform, because the identifiers are compared as they
    // stand. The second comparison turns hyphens into blanks, so "menuepunkt-1" also matches
    // "menuepunkt 1".
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        std::string bezeichner = Elementnamen[i].bezeichner;
        if (name == namensform(Elementnamen[i].deutsch) || name == bezeichner)
            return int(i);
        for (char &c : bezeichner)
            if (c == '-')
                c = ' ';
        if (name == bezeichner)
            return int(i);
    }
    return -1;
}

// A channel: one to three digits, 0 to 255.
std::optional<int> kanal(std::string_view zeile, std::size_t &i)
{
    while (i < zeile.size() && istCssLeer(zeile[i]))
        ++i;
    const std::size_t von = i;
    int wert = 0;
    // Stopping after three digits keeps wert at 999 or less. A fourth digit is then met as a
    // non-blank character below and rejects the channel, as does "12a".
    while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9' && i - von < 3)
        wert = wert * 10 + (zeile[i++] - '0');
    if (i == von || wert > 255 || (i < zeile.size() && !istCssLeer(zeile[i])))
        return std::nullopt;
    return wert;
}
} // namespace

std::optional<GelesenesSchema> schemaformat::gimpPaletteLesen(std::string_view text)
{
    GelesenesSchema schema;
    schema.format = Schemaformat::GimpPalette;
    bool kopf = false;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = ohneCssLeerraum(text.substr(0, ende));
        // The last line may lack its newline; find then gives npos and the rest of the text is
        // consumed, which ends the loop.
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (zeile.empty())
            continue;
        // The first line that is not blank must be the header, so a text without it is refused
        // before any colour is read.
        if (!kopf) {
            if (namensform(zeile) != "gimp palette")
                return std::nullopt;
            kopf = true;
            continue;
        }
        // Eight characters are enough for the longer prefix, "columns:". Colour rows start with a
        // digit, so skipping these lines cannot swallow one.
        const std::string klein = kleinbuchstaben(zeile.substr(0, 8));
        if (zeile[0] == '#' || klein.rfind("name:", 0) == 0 || klein.rfind("columns:", 0) == 0)
            continue;
        std::size_t i = 0;
        // The three calls share i, each going on where the last stopped, and a failed channel
        // keeps the later ones from running. For "255   0  16\tHintergrund" i becomes 3, 7 and 11,
        // leaving the tab and the name.
        const std::optional<int> rot = kanal(zeile, i);
        const std::optional<int> gruen = rot ? kanal(zeile, i) : std::nullopt;
        const std::optional<int> blau = gruen ? kanal(zeile, i) : std::nullopt;
        if (!blau)
            return std::nullopt;
        std::string name = namensform(zeile.substr(i));
        // "Hintergrund (dunkel)", also without the blank.
        const std::string zusatz = namensform(DunkelZusatz);
        // The name must be longer than the suffix, so an entry called just "(dunkel)" is not taken
        // as a dark colour with an empty name.
        const bool dunkel = name.size() > zusatz.size() &&
                            name.compare(name.size() - zusatz.size(), zusatz.size(), zusatz) == 0;
        if (dunkel)
            name = std::string(ohneCssLeerraum(name.substr(0, name.size() - zusatz.size())));
        const int element = elementAusName(name);
        // A well-formed row with an unknown name is skipped, whereas a row with unreadable
        // channels fails the whole text.
        if (element < 0)
            continue;
        // The palette carries no memory, so each colour becomes its own base colour with
        // adjustment 0. If an element appears twice in the same scheme, the later row replaces the
        // earlier.
        const Farbwert farbe = Farbwert::ausKanaelen(*rot, *gruen, *blau);
        (dunkel ? schema.dunkel : schema.hell)[std::size_t(element)] =
            elementfarbe(farbe, std::nullopt);
    }
    // Reached without a header only when the text is empty or blank. A header with no known
    // colours after it still gives a schema, one with no element set.
    if (!kopf)
        return std::nullopt;
    return schema;
}
