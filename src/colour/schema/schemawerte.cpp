// The scheme formats: values as they are written and read in every format.
#include "schemaformate_intern.h"

#include "cssfarbe.h"
#include "helligkeit.h"
#include "hexeingabe.h"
#include "json.h"
#include "oklab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace schemaformat {

// Two lower-case digits per channel, the red one first; the top byte is not written.
std::string hex(Farbwert farbe)
{
    // Room for exactly '#', six digits and the closing zero, which holds while no channel is above
    // 255.
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", farbe.rot(), farbe.gruen(), farbe.blau());
    return puffer;
}

namespace {
// The text in double quotes, a quote or backslash escaped and each control
// character (and DEL where `mitEntf`) written by `steuerzeichen`.
std::string inAnfuehrung(std::string_view text, const char *steuerzeichen, bool mitEntf)
{
    std::string ergebnis = "\"";
    for (const char zeichen : text) {
        // Compared unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and
        // be taken for control characters.
        const auto byte = static_cast<unsigned char>(zeichen);
        if (zeichen == '"' || zeichen == '\\') {
            ergebnis += '\\';
            ergebnis += zeichen;
        } else if (byte < 0x20 || (mitEntf && byte == 0x7F)) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, steuerzeichen, byte);
            ergebnis += puffer;
        } else {
            ergebnis += zeichen;
        }
    }
    return ergebnis + '"';
}
} // namespace

// The blank in the format ends the hexadecimal escape, so that a digit after it is not read as
// part of it: a newline before "a" becomes "\a a". cssZeichenketteLesen swallows that blank again.
std::string cssZeichenkette(std::string_view text)
{
    // A raw control character would end or break the declaration.
    return inAnfuehrung(text, "\\%x ", true);
}

std::string jsonZeichenkette(std::string_view text)
{
    return inAnfuehrung(text, "\\u%04x", false);
}

// Rounds to `stellen` decimals as a whole number, then drops trailing zeros: 12.5 with 2 gives
// 1250, split into "12" and "50", written "12.5"; 12 gives "12". A negative value is written as 0.
// `stellen` must be at least 1, since the remainder takes at least one digit.
std::string festkomma(double wert, int stellen)
{
    long long teiler = 1;
    for (int i = 0; i < stellen; ++i)
        teiler *= 10;
    const long long ganz = std::llround(std::max(wert, 0.0) * double(teiler));
    // Written by hand so that no locale can put a comma.
    std::string text = std::to_string(ganz / teiler);
    std::string bruch = std::to_string(ganz % teiler);
    // Puts back the zeros the remainder lost: 1.05 leaves 5, which must become "05" or the text
    // would read 1.5.
    bruch.insert(0, std::size_t(stellen) - bruch.size(), '0');
    while (!bruch.empty() && bruch.back() == '0')
        bruch.pop_back();
    if (!bruch.empty())
        text += '.' + bruch;
    return text;
}

// Two decimals are also what punkteLesen keeps, so a size it has read is written back unchanged.
std::string punktzahl(double punkte)
{
    return festkomma(punkte, 2) + "pt";
}

// Writes what gedaechtnisAusKommentar reads back: the marker word, then the base colour, then the
// adjustment, with a slash between light and dark. Changing these words or their order means
// changing the reader too. The OKLCH text stands before the marker, where the reader does not
// look. A null `dunkel` leaves out the second half of each pair.
std::string gedaechtnisKommentar(const Elementfarbe &hell, const Elementfarbe *dunkel)
{
    if (!dunkel)
        return oklchText(hell.farbe) + ", Chromela: Grundfarbe " + hex(hell.grundfarbe) +
               ", Anpassung " + std::to_string(hell.anpassung);
    return oklchText(hell.farbe) + " / " + oklchText(dunkel->farbe) + ", Chromela: Grundfarbe " +
           hex(hell.grundfarbe) + " / " + hex(dunkel->grundfarbe) + ", Anpassung " +
           std::to_string(hell.anpassung) + " / " + std::to_string(dunkel->anpassung);
}

// ASCII letters only, byte for byte, so length and positions stay those of the input;
// gedaechtnisAusKommentar relies on that.
std::string kleinbuchstaben(std::string_view text)
{
    std::string ergebnis(text);
    for (char &c : ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ergebnis;
}

// A form for comparing names: lower case, each run of blanks made one space, none at either end.
std::string namensform(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    // A blank is only remembered and written before the next other character, so blanks at the end
    // never appear.
    bool leer = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (istCssLeer(c)) {
            leer = true;
            continue;
        }
        if (leer && !ergebnis.empty())
            ergebnis += ' ';
        leer = false;
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        ergebnis += c;
        // À to Þ (but ×) are two bytes in UTF-8, C3 80 to C3 9E; lower case is 0x20 higher.
        const auto folgend = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // Ü is C3 9C and becomes C3 BC. The range stops before C3 9F (ß), which is lower case
        // already, and a C3 at the very end is copied alone because `folgend` is 0 there.
        if (static_cast<unsigned char>(c) == 0xC3 && folgend >= 0x80 && folgend <= 0x9E &&
            folgend != 0x97) {
            ergebnis += char(folgend + 0x20);
            ++i;
        }
    }
    return ergebnis;
}

// The index into Elementnamen, or -1 for an unknown name: "MENUEPUNKT-2" gives 3. Only the text is
// lowered, so the identifiers in the table must be lower case.
int elementAusBezeichner(std::string_view text)
{
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        const std::string_view name = Elementnamen[i].bezeichner;
        // The lengths are compared first because std::equal reads as many characters of `text` as
        // `name` has.
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
            }))
            return int(i);
    }
    return -1;
}

namespace {
// Six hexadecimal digits from i, none after them.
std::optional<Farbwert> sechsZiffern(std::string_view text, std::size_t &i)
{
    int wert[6];
    for (int k = 0; k < 6; ++k, ++i) {
        if (i >= text.size() || hexZiffer(text[i]) < 0)
            return std::nullopt;
        wert[k] = hexZiffer(text[i]);
    }
    // A seventh digit means another notation, such as one with alpha, so it is refused rather than
    // cut off.
    if (i < text.size() && hexZiffer(text[i]) >= 0)
        return std::nullopt;
    return Farbwert::ausKanaelen(wert[0] * 16 + wert[1], wert[2] * 16 + wert[3],
                                 wert[4] * 16 + wert[5]);
}

// A tiny scanner over a comment's words.
struct Woerter
{
    // A view only: the text must outlive the scanner.
    std::string_view text;
    std::size_t i = 0;

    void leerUeberspringen()
    {
        while (i < text.size() && istCssLeer(text[i]))
            ++i;
    }
    // Steps past `c` if it comes next after blanks; otherwise only the blanks are consumed.
    bool zeichen(char c)
    {
        leerUeberspringen();
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    std::optional<Farbwert> hexfarbe()
    {
        leerUeberspringen();
        if (i < text.size() && text[i] == '#')
            ++i;
        return sechsZiffern(text, i);
    }
    std::optional<int> ganzzahl()
    {
        leerUeberspringen();
        bool negativ = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negativ = text[i++] == '-';
        // Where the digits begin, so that a sign with no digit after it is refused.
        const std::size_t von = i;
        long wert = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // The limit is checked after each digit, so `wert` is at most 100000 before it is
            // multiplied and cannot overflow even a 32-bit long.
            wert = wert * 10 + (text[i++] - '0');
            // Far beyond any slider's range.
            if (wert > 100000)
                return std::nullopt;
        }
        if (i == von)
            return std::nullopt;
        return int(negativ ? -wert : wert);
    }
};
} // namespace

// The '#' may be missing, but apart from blanks around it nothing else may follow the six digits.
std::optional<Farbwert> hexLesen(std::string_view text)
{
    text = ohneCssLeerraum(text);
    std::size_t i = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::optional<Farbwert> farbe = sechsZiffern(text, i);
    return farbe && i == text.size() ? farbe : std::nullopt;
}

// Index 0 is the light scheme, 1 the dark. "Chromela: Grundfarbe #1e6fb8 / #80b0e0, Anpassung 0 /
// 12" fills both; without the slashes only the first is filled. A comment without the marker gives
// two empty entries.
std::array<std::optional<Gedaechtnis>, 2> gedaechtnisAusKommentar(std::string_view kommentar)
{
    std::array<std::optional<Gedaechtnis>, 2> ergebnis;
    // Searched in lower case, while the positions found are used in `kommentar` itself.
    const std::string klein = kleinbuchstaben(kommentar);
    const std::size_t marke = klein.find("chromela");
    if (marke == std::string::npos)
        return ergebnis;
    // Both searches start at the marker, so the same words earlier in the comment do not count.
    const std::size_t grund = klein.find("grundfarbe", marke);
    const std::size_t anpassung = klein.find("anpassung", marke);
    if (grund == std::string::npos || anpassung == std::string::npos || anpassung < grund)
        return ergebnis;

    // 10 is the length of "grundfarbe", as 9 below is that of "anpassung": each scanner starts
    // just behind its word.
    Woerter farben{kommentar, grund + 10};
    const std::optional<Farbwert> eins = farben.hexfarbe();
    std::optional<Farbwert> zwei;
    if (eins && farben.zeichen('/'))
        zwei = farben.hexfarbe();
    Woerter zahlen{kommentar, anpassung + 9};
    const std::optional<int> a = zahlen.ganzzahl();
    std::optional<int> b;
    if (a && zahlen.zeichen('/'))
        b = zahlen.ganzzahl();
    // A scheme is remembered only with both its colour and its number. As `zwei` needs `eins` and
    // `b` needs `a`, the dark entry is never set without the light one.
    if (eins && a)
        ergebnis[0] = Gedaechtnis{*eins, *a};
    if (zwei && b)
        ergebnis[1] = Gedaechtnis{*zwei, *b};
    return ergebnis;
}

// Takes the remembered base and adjustment only if they still produce exactly this colour. If the
// colour was changed and the comment left behind, the colour becomes its own base with adjustment
// 0.
Elementfarbe elementfarbe(Farbwert farbe, const std::optional<Gedaechtnis> &gedaechtnis)
{
    // The top byte is cleared so that it neither reaches the result nor upsets the comparison
    // below.
    farbe = Farbwert(farbe.wert() & 0xFFFFFFu);
    if (gedaechtnis) {
        const Farbwert g = gedaechtnis->grundfarbe;
        const int a = gedaechtnis->anpassung;
        // The range is tested first, so FarbeAnpassen is only called with an adjustment between
        // the base colour's distances to black and white.
        if (a >= AbstandSchwarz(g.rot(), g.gruen(), g.blau()) &&
            a <= AbstandWeiss(g.rot(), g.gruen(), g.blau()) &&
            FarbeAnpassen(a, g.rot(), g.gruen(), g.blau()) == farbe)
            return {farbe, g, a};
    }
    return {farbe, farbe, 0};
}

namespace {
bool beginntMit(std::string_view text, std::string_view anfang)
{
    return text.size() >= anfang.size() && text.substr(0, anfang.size()) == anfang;
}

// The words of a comma-separated list at parenthesis depth 0; strings kept whole.
std::optional<std::array<std::string_view, 2>> zweiTeile(std::string_view innen)
{
    // Commas inside brackets do not split: "rgb(1, 2, 3), #fff" is cut after the closing bracket.
    int tiefe = 0;
    char anfuehrung = 0;
    std::size_t komma = std::string_view::npos;
    for (std::size_t i = 0; i < innen.size(); ++i) {
        const char c = innen[i];
        if (anfuehrung) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == anfuehrung)
                anfuehrung = 0;
        } else if (c == '"' || c == '\'') {
            anfuehrung = c;
        } else if (c == '(') {
            ++tiefe;
        } else if (c == ')') {
            --tiefe;
        } else if (c == ',' && tiefe == 0) {
            // Exactly two parts are wanted, so a second comma at depth 0 is an error, as is none
            // at all.
            if (komma != std::string_view::npos)
                return std::nullopt;
            komma = i;
        }
    }
    if (komma == std::string_view::npos)
        return std::nullopt;
    return std::array<std::string_view, 2>{innen.substr(0, komma), innen.substr(komma + 1)};
}
} // namespace

// light-dark() gives both colours and fails if either is unreadable; a single colour leaves the
// dark one empty.
std::optional<Farbpaar> farbpaarLesen(std::string_view wert)
{
    wert = ohneCssLeerraum(wert);
    const std::string klein = kleinbuchstaben(wert.substr(0, 11));
    if (beginntMit(klein, "light-dark(") && !wert.empty() && wert.back() == ')') {
        // 11 characters of "light-dark(" go in front and one bracket behind. The text ends in ')',
        // not '(', so it has at least 12 characters and the subtraction cannot wrap.
        const auto teile = zweiTeile(wert.substr(11, wert.size() - 12));
        if (!teile)
            return std::nullopt;
        const std::optional<Farbwert> hell = farbeAusCss((*teile)[0]);
        const std::optional<Farbwert> dunkel = farbeAusCss((*teile)[1]);
        if (!hell || !dunkel)
            return std::nullopt;
        return Farbpaar{*hell, *dunkel};
    }
    // A declaration's own name or semicolon would be read by cssFarbeLesen, but is none here.
    if (wert.find_first_of(":;") != std::string_view::npos)
        return std::nullopt;
    const std::optional<Farbwert> farbe = farbeAusCss(wert);
    if (!farbe)
        return std::nullopt;
    return Farbpaar{*farbe, std::nullopt};
}

namespace {

// A CSS string from its opening quote; where it ends, past the closing quote.
std::optional<std::string> cssZeichenketteLesen(std::string_view text, std::size_t &i)
{
    // `i` must stand on the opening quote, single or double; only the same one closes the string.
    const char anfuehrung = text[i++];
    std::string ergebnis;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == anfuehrung)
            return ergebnis;
        // A bare newline is not allowed inside a CSS string; only an escaped one is.
        if (c == '\n')
            return std::nullopt;
        if (c != '\\') {
            ergebnis += c;
            continue;
        }
        if (i >= text.size())
            return std::nullopt;
        if (text[i] == '\n') {
            // An escaped newline continues the string.
            ++i;
        } else if (hexZiffer(text[i]) >= 0) {
            unsigned long code = 0;
            // At most six digits belong to an escape; a seventh is ordinary text.
            for (int k = 0; k < 6 && i < text.size() && hexZiffer(text[i]) >= 0; ++k, ++i)
                code = code * 16 + unsigned(hexZiffer(text[i]));
            // One blank after the digits belongs to the escape and is dropped.
            if (i < text.size() && istCssLeer(text[i]))
                ++i;
            // CSS reads a zero as the replacement character.
            utf8Anhaengen(ergebnis, code == 0 ? 0xFFFD : code);
        } else {
            ergebnis += text[i++];
        }
    }
    // The text ended before the closing quote.
    return std::nullopt;
}
} // namespace

// The first family of a font-family list; what follows the first comma is not looked at. Both
// "Segoe UI", sans-serif and Segoe   UI, sans-serif give Segoe UI.
std::optional<std::string> familieLesen(std::string_view wert)
{
    wert = ohneCssLeerraum(wert);
    if (wert.empty())
        return std::nullopt;
    std::size_t i = 0;
    std::string familie;
    if (wert[0] == '"' || wert[0] == '\'') {
        const auto text = cssZeichenketteLesen(wert, i);
        if (!text)
            return std::nullopt;
        familie = *text;
    } else {
        // Unquoted: identifiers, their blanks made one space.
        while (i < wert.size() && wert[i] != ',') {
            const char c = wert[i];
            if (c == '"' || c == '\'' || c == '(' || c == ')' || c == ';' || c == '{' || c == '}' ||
                c == '\\')
                return std::nullopt;
            ++i;
        }
        // Trimmed before the blanks are joined, so the loop below cannot put a space in front.
        familie = std::string(ohneCssLeerraum(wert.substr(0, i)));
        std::string eng;
        bool leer = false;
        for (const char c : familie) {
            if (istCssLeer(c)) {
                leer = true;
                continue;
            }
            if (leer)
                eng += ' ';
            leer = false;
            eng += c;
        }
        familie = eng;
        if (familie.empty())
            return std::nullopt;
    }
    // After the name only a comma or the end may come; a quoted name followed by another word is
    // refused.
    const std::string_view rest = ohneCssLeerraum(wert.substr(i));
    if (!rest.empty() && rest[0] != ',')
        return std::nullopt;
    return familie;
}

// The whole text must be one finite number. A leading '+' is removed first because from_chars does
// not accept it.
std::optional<double> zahlLesen(std::string_view text)
{
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    // from_chars would also take "inf", "nan" and hexadecimal; a number here is a digit or a
    // point after its sign.
    const std::size_t ziffer = !text.empty() && text[0] == '-' ? 1 : 0;
    if (ziffer >= text.size() ||
        !((text[ziffer] >= '0' && text[ziffer] <= '9') || text[ziffer] == '.'))
        return std::nullopt;
    double wert = 0;
    // from_chars ignores the locale, so the decimal sign is a point everywhere.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

double aufHundertstel(double punkte)
{
    return double(std::llround(punkte * 100)) / 100;
}

// Points from pt, px or rem: a px is 0.75 pt and a rem counts as 16 px, so 16px gives 12 and
// 1.5rem gives 18. Other units and bare numbers are refused.
std::optional<double> punkteLesen(std::string_view wert)
{
    const std::string klein = kleinbuchstaben(ohneCssLeerraum(wert));
    double faktor = 0;
    std::string_view zahl = klein;
    if (zahl.size() > 2 && zahl.substr(zahl.size() - 2) == "pt")
        faktor = 1;
    else if (zahl.size() > 3 && zahl.substr(zahl.size() - 3) == "rem")
        faktor = 12;
    else if (zahl.size() > 2 && zahl.substr(zahl.size() - 2) == "px")
        faktor = 0.75;
    else
        return std::nullopt;
    // The factor 12 marks rem, the one unit of three letters.
    zahl.remove_suffix(faktor == 12 ? 3 : 2);
    const std::optional<double> n = zahlLesen(zahl);
    if (!n || *n <= 0 || *n * faktor > 10000)
        return std::nullopt;
    // Tested again after rounding, since 0.004pt passes the first check but rounds to 0, and a
    // size must be greater than 0.
    const double punkte = aufHundertstel(*n * faktor);
    if (punkte <= 0)
        return std::nullopt;
    return punkte;
}

// Relative words such as "bolder" are refused, as they have no value of their own.
std::optional<int> gewichtLesen(std::string_view wert)
{
    const std::string klein = kleinbuchstaben(ohneCssLeerraum(wert));
    if (klein == "normal")
        return 400;
    if (klein == "bold")
        return 700;
    const std::optional<double> n = zahlLesen(klein);
    // Checked before rounding: 0.9 is refused, not raised to 1, and 350.5 becomes 351.
    if (!n || *n < 1 || *n > 1000)
        return std::nullopt;
    return int(std::lround(*n));
}

// Only the bare words count; "oblique 10deg" gives no value.
std::optional<bool> kursivLesen(std::string_view wert)
{
    const std::string klein = kleinbuchstaben(ohneCssLeerraum(wert));
    if (klein == "italic" || klein == "oblique")
        return true;
    if (klein == "normal")
        return false;
    return std::nullopt;
}

} // namespace schemaformat
