// The scheme formats: design tokens (DTCG 2025.10), written and read.
#include "json.h"
#include "schemaformate_intern.h"

#include "cssfarbe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace schemaformat;

namespace {
// The program's own key under $extensions, after its application id.
constexpr const char *Erweiterung = "de.chromela";

// The shortest decimal that reads back as the same double.
std::string kuerzest(double wert)
{
    // 64 characters are ample for the shortest form of a double. to_chars ignores the locale, so
    // the decimal separator is a point, as JSON needs.
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string("0");
}

std::string einzug(int tiefe)
{
    return std::string(std::size_t(tiefe) * 2, ' ');
}

// The group "farbe", its members indented by tiefe + 1.
std::string farbgruppe(const Farbsatz &satz, int tiefe)
{
    // The text starts with the bare brace, as the caller has already written the key on that line,
    // and ends without a line break, so that the caller can put a comma behind it.
    const std::string e0 = einzug(tiefe);
    const std::string e1 = einzug(tiefe + 1);
    const std::string e2 = einzug(tiefe + 2);
    const std::string e3 = einzug(tiefe + 3);
    // The type stands once on the group and the tokens below inherit it. As it comes first, each
    // element can open with a comma.
    std::string text = "{\n" + e1 + "\"$type\": \"color\"";
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        const Elementfarbe &e = satz[i];
        const Farbwert f = e.farbe;
        text += ",\n" + e1 + '"' + Elementnamen[i].bezeichner + "\": {\n";
        text += e2 + "\"$description\": " + jsonZeichenkette(Elementnamen[i].deutsch) + ",\n";
        text += e2 + "\"$value\": {\n";
        text += e3 + "\"colorSpace\": \"srgb\",\n";
        // Channels are written as fractions of 255. 128 becomes about 0.50196, and ausKomponenten
        // multiplies by 255 and rounds, which gives 128 again.
        text += e3 + "\"components\": [" + kuerzest(f.rot() / 255.0) + ", " +
                kuerzest(f.gruen() / 255.0) + ", " + kuerzest(f.blau() / 255.0) + "],\n";
        text += e3 + "\"hex\": \"" + hex(f) + "\"\n";
        text += e2 + "},\n";
        text += e2 + "\"$extensions\": {\n";
        // $value holds only the colour shown. Base colour and adjustment travel here, where
        // tokengedaechtnis finds them again.
        text += e3 + '"' + Erweiterung + "\": { \"grundfarbe\": \"" + hex(e.grundfarbe) +
                "\", \"anpassung\": " + std::to_string(e.anpassung) + " }\n";
        text += e2 + "}\n";
        text += e1 + '}';
    }
    return text + '\n' + e0 + '}';
}

std::string schriftgruppe(const Seitenschema &seite, int tiefe)
{
    const std::string e0 = einzug(tiefe);
    const std::string e1 = einzug(tiefe + 1);
    const std::string e2 = einzug(tiefe + 2);
    std::string text = "{";
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        // Element 0 is the background and has no font, so font i belongs to element i + 1.
        const Elementname &name = Elementnamen[i + 1];
        const Schriftangabe &s = seite.schriften[i];
        // No type line precedes the elements here, so the first one goes without a comma.
        text += std::string(i ? "," : "") + '\n' + e1 + '"' + name.bezeichner + "\": {\n";
        text += e2 + "\"$description\": " + jsonZeichenkette(name.deutsch) + ",\n";
        text += e2 + "\"familie\": { \"$type\": \"fontFamily\", \"$value\": " +
                jsonZeichenkette(s.familie) + " },\n";
        // Points become CSS pixels, 96 to the inch against 72: 12 pt gives 16 px. punkteAus turns
        // them back with the factor 0.75.
        text += e2 + "\"groesse\": { \"$type\": \"dimension\", \"$value\": { \"value\": " +
                festkomma(s.punkte * 4 / 3, 3) + ", \"unit\": \"px\" } },\n";
        text += e2 + "\"gewicht\": { \"$type\": \"fontWeight\", \"$value\": " +
                std::to_string(s.gewicht) + " }\n";
        text += e1 + '}';
    }
    return text + '\n' + e0 + '}';
}
} // namespace

// Writes one of two layouts, both of which dtcgLesen reads. Without a dark scheme it is a plain
// token tree. With one it is a resolver document: the fonts, shared by both modes, form a set, and
// the two colour groups are the contexts of a modifier. The depths passed on match the indentation
// of the literals around them: 5 for ten spaces, 6 for twelve.
std::string schemaAlsDtcg(const Seitenschema &seite)
{
    if (!seite.dunkel)
        return "{\n  \"$description\": \"Farbschema aus Chromela\",\n  \"farbe\": " +
               farbgruppe(seite.hell, 1) + ",\n  \"schrift\": " + schriftgruppe(seite, 1) + "\n}\n";
    return "{\n"
           "  \"version\": \"2025.10\",\n"
           "  \"name\": \"Farbschema aus Chromela\",\n"
           "  \"sets\": {\n"
           "    \"schrift\": {\n"
           "      \"sources\": [\n"
           "        {\n"
           "          \"schrift\": " +
           schriftgruppe(seite, 5) +
           "\n"
           "        }\n"
           "      ]\n"
           "    }\n"
           "  },\n"
           "  \"modifiers\": {\n"
           "    \"farbschema\": {\n"
           "      \"contexts\": {\n"
           "        \"hell\": [\n"
           "          {\n"
           "            \"farbe\": " +
           farbgruppe(seite.hell, 6) +
           "\n"
           "          }\n"
           "        ],\n"
           "        \"dunkel\": [\n"
           "          {\n"
           "            \"farbe\": " +
           farbgruppe(*seite.dunkel, 6) +
           "\n"
           "          }\n"
           "        ]\n"
           "      },\n"
           "      \"default\": \"hell\"\n"
           "    }\n"
           "  },\n"
           "  \"resolutionOrder\": [\n"
           "    { \"$ref\": \"#/sets/schrift\" },\n"
           "    { \"$ref\": \"#/modifiers/farbschema\" }\n"
           "  ]\n"
           "}\n";
}

namespace {
using Art = JsonWert::Art;

// A component as a CSS number: fixed notation, as cssFarbeLesen takes no exponent.
std::optional<std::string> cssZahl(const JsonWert &wert)
{
    // The word is passed on as it is; the caller decides which colour functions may receive it and
    // where it becomes 0.
    if (wert.art == Art::Text && kleinbuchstaben(wert.text) == "none")
        return std::string("none");
    if (wert.art != Art::Zahl)
        return std::nullopt;
    // In fixed notation a tiny number would be a long row of zeros, and 1e-300 would overflow the
    // buffer. Below 1e-9 it counts as 0, which also removes the sign of a negative zero.
    const double zahl = std::fabs(wert.zahl) < 1e-9 ? 0.0 : wert.zahl;
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed);
    // A number too long for the buffer, such as 1e80 with its 81 digits, gives no component.
    if (fehler != std::errc())
        return std::nullopt;
    return std::string(puffer, ende);
}

// Gives nothing for an incomplete value or an unknown colour space; tokenfarbe then still has the
// hex entry to try.
std::optional<Farbwert> ausKomponenten(const JsonWert &wert)
{
    // feld() wants lower case and folds the file's spelling, so this finds "colorSpace".
    const JsonWert *raum = wert.feld("colorspace");
    const JsonWert *komponenten = wert.feld("components");
    if (!raum || raum->art != Art::Text || !komponenten || komponenten->art != Art::Liste ||
        komponenten->werte.size() != 3)
        return std::nullopt;
    const std::string name = kleinbuchstaben(raum->text);
    // sRGB needs no conversion and is computed directly, so colours written by farbgruppe return
    // to the same channels.
    if (name == "srgb") {
        int kanal[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const JsonWert &k = komponenten->werte[i];
            if (k.art == Art::Text && kleinbuchstaben(k.text) == "none")
                kanal[i] = 0;
            else if (k.art == Art::Zahl)
                kanal[i] = int(std::lround(std::clamp(k.zahl, 0.0, 1.0) * 255));
            else
                return std::nullopt;
        }
        return Farbwert::ausKanaelen(kanal[0], kanal[1], kanal[2]);
    }
    // The other spaces through the style-sheet reader, which maps them into sRGB as CSS does.
    std::string teile[3];
    for (std::size_t i = 0; i < 3; ++i) {
        std::optional<std::string> zahl = cssZahl(komponenten->werte[i]);
        if (!zahl)
            return std::nullopt;
        teile[i] = *zahl;
    }
    std::string css;
    if (name == "hsl" || name == "hwb") {
        // The token holds bare numbers where these functions are given percentages: 210, 50, 40
        // becomes "hsl(210 50% 40%)". An absent part is written as 0, with its percent sign except
        // for the hue.
        for (std::size_t i = 1; i < 3; ++i)
            teile[i] = (teile[i] == "none" ? "0" : teile[i]) + '%';
        if (teile[0] == "none")
            teile[0] = "0";
        css = name + '(' + teile[0] + ' ' + teile[1] + ' ' + teile[2] + ')';
    } else if (name == "lab" || name == "lch" || name == "oklab" || name == "oklch") {
        // Here numbers and "none" go through unchanged.
        css = name + '(' + teile[0] + ' ' + teile[1] + ' ' + teile[2] + ')';
    } else if (name == "srgb-linear" || name == "display-p3") {
        css = "color(" + name + ' ' + teile[0] + ' ' + teile[1] + ' ' + teile[2] + ')';
    } else {
        return std::nullopt;
    }
    return farbeAusCss(css);
}

// A colour token's colour; nothing where it has none that can be read.
std::optional<Farbwert> tokenfarbe(const JsonWert &token)
{
    const JsonWert *wert = token.feld("$value");
    if (!wert)
        return std::nullopt;
    // A $value that is plain text is read as a CSS colour and has no further fallback.
    if (wert->art == Art::Text)
        return farbeAusCss(wert->text);
    if (!wert->istObjekt())
        return std::nullopt;
    // The components decide. The hex entry is consulted only where they give no colour, so a hex
    // that disagrees with readable components has no effect.
    if (const std::optional<Farbwert> farbe = ausKomponenten(*wert))
        return farbe;
    const JsonWert *hexwert = wert->feld("hex");
    if (hexwert && hexwert->art == Art::Text)
        return hexLesen(hexwert->text);
    return std::nullopt;
}

// Unlike an unreadable colour, an absent or malformed memory is no error: the result is empty and
// the colour is kept without it. feld() returns nullptr on anything but an object, so $extensions
// of another type end up here too.
std::optional<Gedaechtnis> tokengedaechtnis(const JsonWert &token)
{
    const JsonWert *erweiterungen = token.feld("$extensions");
    const JsonWert *unsere = erweiterungen ? erweiterungen->feld(Erweiterung) : nullptr;
    if (!unsere)
        return std::nullopt;
    const JsonWert *grund = unsere->feld("grundfarbe");
    const JsonWert *anpassung = unsere->feld("anpassung");
    // The bound comes before the conversion to int, which would be undefined for a double outside
    // int's range. Fractions are refused rather than rounded: 2.5 gives no memory.
    if (!grund || grund->art != Art::Text || !anpassung || anpassung->art != Art::Zahl ||
        std::fabs(anpassung->zahl) > 100000 || anpassung->zahl != std::trunc(anpassung->zahl))
        return std::nullopt;
    const std::optional<Farbwert> farbe = hexLesen(grund->text);
    if (!farbe)
        return std::nullopt;
    return Gedaechtnis{*farbe, int(anpassung->zahl)};
}

// A token's $value; nullptr where there is no token or it has none.
const JsonWert *tokenwert(const JsonWert *token)
{
    // Takes and returns nullptr, so the result of a feld() lookup can be passed straight in.
    return token ? token->feld("$value") : nullptr;
}

std::optional<std::string> familieAus(const JsonWert &wert)
{
    if (wert.art == Art::Text)
        return wert.text;
    // Of a list of fallback families only the first is kept; an empty list, or one that starts
    // with something else, is an error to the caller.
    if (wert.art == Art::Liste && !wert.werte.empty() && wert.werte[0].art == Art::Text)
        return wert.werte[0].text;
    return std::nullopt;
}

std::optional<double> punkteAus(const JsonWert &wert)
{
    if (wert.art == Art::Text)
        return punkteLesen(wert.text);
    const JsonWert *zahl = wert.feld("value");
    const JsonWert *einheit = wert.feld("unit");
    if (!zahl || zahl->art != Art::Zahl || !einheit || einheit->art != Art::Text)
        return std::nullopt;
    const std::string name = kleinbuchstaben(einheit->text);
    // Factors to points: 16 px * 0.75 = 12, and a rem counts as 16 px, so 1.5 rem gives 18. An
    // unknown unit gets 0, which is refused below.
    const double faktor = name == "px" ? 0.75 : name == "rem" ? 12 : name == "pt" ? 1 : 0;
    const double punkte = aufHundertstel(zahl->zahl * faktor);
    // Tested after rounding, so a size that rounding brings to 0 is refused too. The negated
    // comparison would also catch a NaN.
    if (faktor == 0 || !(punkte > 0) || punkte > 10000)
        return std::nullopt;
    return punkte;
}

std::optional<int> gewichtAus(const JsonWert &wert)
{
    if (wert.art == Art::Zahl) {
        // Checked before rounding, and since both bounds are whole numbers the rounded weight
        // stays within 1 to 1000: 350.5 becomes 351.
        if (wert.zahl < 1 || wert.zahl > 1000)
            return std::nullopt;
        return int(std::lround(wert.zahl));
    }
    if (wert.art != Art::Text)
        return std::nullopt;
    struct Name
    {
        const char *name;
        int gewicht;
    };
    // The names must be lower case here, as they are compared with the lowered text. Several names
    // share a weight.
    static constexpr Name Namen[] = {
        {"thin", 100},        {"hairline", 100},    {"extra-light", 200}, {"ultra-light", 200},
        {"light", 300},       {"normal", 400},      {"regular", 400},     {"book", 400},
        {"medium", 500},      {"semi-bold", 600},   {"demi-bold", 600},   {"bold", 700},
        {"extra-bold", 800},  {"ultra-bold", 800},  {"black", 900},       {"heavy", 900},
        {"extra-black", 950}, {"ultra-black", 950},
    };
    const std::string klein = kleinbuchstaben(wert.text);
    for (const Name &n : Namen)
        if (klein == n.name)
            return n.gewicht;
    // Text outside the table is left to gewichtLesen, whose empty result the caller counts as an
    // error.
    return gewichtLesen(klein);
}

// What one token tree (a file's top level, or an inline source) names; the
// memory of each colour goes with it. Broken values of named elements spoil
// everything.
struct Teilschema
{
    // An empty entry means that the tree does not name the element, which is no error; an
    // unreadable value sets `fehler` instead.
    std::array<std::optional<Elementfarbe>, ElementAnzahl> farben;
    std::array<GeleseneSchrift, TextelementAnzahl> schriften;
    // Once set it stays set: the methods and quellenLesen only ever add to it, and dtcgLesen then
    // refuses the whole text.
    bool fehler = false;

    // May be called several times on the same object: a later tree replaces what it names and
    // leaves the rest, which is how the sources of one list build on each other.
    void lesen(const JsonWert &baum)
    {
        if (!baum.istObjekt()) {
            fehler = true;
            return;
        }
        // A group that is absent or no object is passed over, so a tree may hold colours only or
        // fonts only.
        if (const JsonWert *gruppe = baum.feld("farbe"); gruppe && gruppe->istObjekt()) {
            for (std::size_t i = 0; i < ElementAnzahl; ++i) {
                const JsonWert *token = gruppe->feld(Elementnamen[i].bezeichner);
                if (!token)
                    continue;
                const std::optional<Farbwert> farbe =
                    token->istObjekt() ? tokenfarbe(*token) : std::nullopt;
                if (!farbe) {
                    // Reading can stop at once, because the flag already decides the outcome.
                    fehler = true;
                    return;
                }
                // Colour and memory are replaced together, so a memory from an earlier tree cannot
                // stay behind with a new colour.
                farben[i] = elementfarbe(*farbe, tokengedaechtnis(*token));
            }
        }
        if (const JsonWert *gruppe = baum.feld("schrift"); gruppe && gruppe->istObjekt())
            for (std::size_t i = 0; i < TextelementAnzahl; ++i)
                if (const JsonWert *element = gruppe->feld(Elementnamen[i + 1].bezeichner))
                    schriftLesen(*element, schriften[i]);
    }

    void schriftLesen(const JsonWert &element, GeleseneSchrift &schrift)
    {
        if (!element.istObjekt()) {
            fehler = true;
            return;
        }
        // One typography token, or a group of its parts.
        const JsonWert *typografie = tokenwert(&element);
        // A $value on the element itself makes it a typography token and all three parts come from
        // there; members such as "familie" beside it are then not looked at.
        const JsonWert *familie =
            typografie ? typografie->feld("fontfamily") : tokenwert(element.feld("familie"));
        const JsonWert *groesse =
            typografie ? typografie->feld("fontsize") : tokenwert(element.feld("groesse"));
        const JsonWert *gewicht =
            typografie ? typografie->feld("fontweight") : tokenwert(element.feld("gewicht"));
        // An absent part leaves the target as it was, so a value from an earlier tree survives. A
        // part that is present but unreadable empties the target and sets the error. The lambda is
        // generic because the three readers return different optional types.
        const auto teil = [this](const JsonWert *wert, auto lesen, auto &ziel) {
            if (!wert)
                return;
            ziel = lesen(*wert);
            if (!ziel)
                fehler = true;
        };
        teil(familie, familieAus, schrift.familie);
        teil(groesse, punkteAus, schrift.punkte);
        teil(gewicht, gewichtAus, schrift.gewicht);
    }

    // The other's names over this one's.
    void darueber(const Teilschema &anderes)
    {
        // Colours are replaced whole, together with their memory.
        for (std::size_t i = 0; i < ElementAnzahl; ++i)
            if (anderes.farben[i])
                farben[i] = anderes.farben[i];
        for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
            const GeleseneSchrift &s = anderes.schriften[i];
            GeleseneSchrift &z = schriften[i];
            // Fonts merge part by part: a tree that names only a weight keeps family and size from
            // below.
            if (s.familie)
                z.familie = s.familie;
            if (s.punkte)
                z.punkte = s.punkte;
            if (s.gewicht)
                z.gewicht = s.gewicht;
        }
        fehler = fehler || anderes.fehler;
    }
};

// The inline token trees of a list of sources; references to files are passed over.
void quellenLesen(const JsonWert *quellen, Teilschema &ziel)
{
    if (!quellen || quellen->art != Art::Liste) {
        // The pointer serves as a truth value: no list at all is fine, something present that is
        // no list is an error.
        ziel.fehler = ziel.fehler || quellen;
        return;
    }
    for (const JsonWert &quelle : quellen->werte)
        if (!quelle.istObjekt() || !quelle.feld("$ref"))
            ziel.lesen(quelle);
}

// Works through a resolver document. The caller passes the entries of resolutionOrder to eintrag()
// in their order and then reads the public members. The maps and the set hold pointers into the
// parsed tree, so the tree must outlive this object and stay unchanged.
class Aufloesung
{
public:
    // Names are stored as spelled, so references are matched with their letter case, unlike
    // lookups through feld(). A repeated name overwrites the earlier one, so here too the last
    // counts.
    explicit Aufloesung(const JsonWert &wurzel)
    {
        // The named sets and modifiers, each found in one step however many there are.
        for (const auto &[feld, ziel] :
             {std::pair{"sets", &m_mengen}, {"modifiers", &m_modifikatoren}})
            if (const JsonWert *gruppe = wurzel.feld(feld); gruppe && gruppe->istObjekt())
                for (std::size_t i = 0; i < gruppe->namen.size(); ++i)
                    (*ziel)[gruppe->namen[i]] = &gruppe->werte[i];
    }

    // What the sets give, common to both modes. The contexts are collected apart from it and laid
    // over it at the end, so a context wins over a set even if the set comes later in the order.
    Teilschema basis;
    Teilschema hell;
    Teilschema dunkel;
    // Set by the mere presence of a dark context, even one that names no colour.
    bool mitDunkel = false;

    // An entry of resolutionOrder: a reference into sets or modifiers, or one
    // written inline. A set or modifier referred to again adds nothing, so
    // each is read once, whatever the text repeats.
    void eintrag(const JsonWert &eintrag)
    {
        if (!eintrag.istObjekt()) {
            basis.fehler = true;
            return;
        }
        const JsonWert *ref = eintrag.feld("$ref");
        if (!ref) {
            // Inline entries are told apart by their content: with "contexts" it is a modifier,
            // otherwise a set, which without sources adds nothing.
            if (eintrag.feld("contexts"))
                modifikator(eintrag);
            else
                quellenLesen(eintrag.feld("sources"), basis);
            return;
        }
        // A reference that is no text is passed over, as is one that leads nowhere; neither counts
        // as an error.
        if (ref->art != Art::Text)
            return;
        const std::string_view ziel = ref->text;
        // Cuts the prefix off and looks up the rest: "#/sets/schrift" loses seven characters and
        // searches for "schrift". Another prefix, an unknown name or a target that is no object
        // gives nullptr.
        const auto gefunden = [&ziel](std::string_view vor, const auto &namen) -> const JsonWert * {
            if (ziel.substr(0, vor.size()) != vor)
                return nullptr;
            const auto stelle = namen.find(std::string(ziel.substr(vor.size())));
            return stelle == namen.end() || !stelle->second->istObjekt() ? nullptr : stelle->second;
        };
        const JsonWert *menge = gefunden("#/sets/", m_mengen);
        const JsonWert *mod = gefunden("#/modifiers/", m_modifikatoren);
        if (!menge && !mod)
            return;
        // insert() reports false for an address already there. At most one of the two pointers is
        // set, as no text starts with both prefixes.
        if (!m_gelesen.insert(menge ? menge : mod).second)
            return;
        if (menge)
            quellenLesen(menge->feld("sources"), basis);
        else
            modifikator(*mod);
    }

private:
    void modifikator(const JsonWert &modifikator)
    {
        const JsonWert *kontexte = modifikator.feld("contexts");
        if (!kontexte || !kontexte->istObjekt()) {
            basis.fehler = true;
            return;
        }
        // Contexts are read in the order written, under their German or English names. Several for
        // one mode, such as "hell" and "light", add up with the later one on top; contexts of
        // other names are ignored.
        for (std::size_t i = 0; i < kontexte->namen.size(); ++i) {
            const std::string name = kleinbuchstaben(kontexte->namen[i]);
            if (name == "hell" || name == "light") {
                quellenLesen(&kontexte->werte[i], hell);
            } else if (name == "dunkel" || name == "dark") {
                quellenLesen(&kontexte->werte[i], dunkel);
                mitDunkel = true;
            }
        }
    }

    std::unordered_map<std::string, const JsonWert *> m_mengen;
    std::unordered_map<std::string, const JsonWert *> m_modifikatoren;
    std::unordered_set<const JsonWert *> m_gelesen;
};
} // namespace

std::optional<GelesenesSchema> schemaformat::dtcgLesen(std::string_view text)
{
    // Must live until the end of the function, as the resolution below points into it.
    const std::optional<JsonWert> wurzel = jsonLesen(text);
    if (!wurzel || !wurzel->istObjekt())
        return std::nullopt;
    GelesenesSchema schema;
    schema.format = Schemaformat::Dtcg;
    Teilschema hell;
    Teilschema dunkel;
    bool mitDunkel = false;
    const JsonWert *reihenfolge = wurzel->feld("resolutionorder");
    // Any one of these four keys marks a resolver document. It then needs a resolutionOrder list,
    // without which nothing says what applies, so the text is refused instead of being read as a
    // plain token tree.
    if (reihenfolge || wurzel->feld("version") || wurzel->feld("modifiers") ||
        wurzel->feld("sets")) {
        if (!reihenfolge || reihenfolge->art != Art::Liste)
            return std::nullopt;
        Aufloesung aufloesung(*wurzel);
        for (const JsonWert &eintrag : reihenfolge->werte)
            aufloesung.eintrag(eintrag);
        // Both modes start from the same base and take its error flag along; each then gets its
        // own contexts on top. A dark context thus only has to name what differs from the base.
        hell = aufloesung.basis;
        dunkel = aufloesung.basis;
        hell.darueber(aufloesung.hell);
        dunkel.darueber(aufloesung.dunkel);
        mitDunkel = aufloesung.mitDunkel;
    } else {
        hell.lesen(*wurzel);
    }
    // For a plain token tree `dunkel` is untouched and its flag still false. In a resolver
    // document a broken value in either mode refuses the whole.
    if (hell.fehler || dunkel.fehler)
        return std::nullopt;
    schema.hell = hell.farben;
    // Without a dark context `dunkel` would merely repeat the base, so the scheme is left without
    // a dark side.
    if (mitDunkel)
        schema.dunkel = dunkel.farben;
    // One set of fonts serves both modes, taken from the base with the light contexts over it.
    schema.schriften = hell.schriften;
    return schema;
}
