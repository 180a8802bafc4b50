/*
 * Turns a piece of style sheet text into a colour, or into nullopt as soon as one step rejects it.
 * farbeAusCss trims the text, lowers its case into a local buffer and picks the reader by the
 * first or last character: "#" leads to the hexadecimal reader, ")" to the function reader, and
 * the rest to the name table, with six-character words tried as hexadecimal first. A function's
 * inside is split into words, each word becomes a number with a unit, and rgb or hsl checks the
 * units and computes the channels. The inner readers rely on text that is already trimmed,
 * lower-case and not empty.
 */
#include "cssfarbe.h"

#include "hexeingabe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
// Long enough for any sensibly written colour; clipboard garbage stops here.
constexpr std::size_t hoechstLaenge = 100;

// Red sits in the highest of the three bytes here, the reverse of Farbwert's storage order, so an
// entry must go through ausKanaelen and not straight into the Farbwert constructor.
struct BenannteFarbe
{
    std::string_view name;
    std::uint32_t rrggbb;
};

// Sorted by name for the binary search; the check below keeps it so.
constexpr std::array<BenannteFarbe, 148> benannteFarben{{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};

// Strictly ascending also rules out duplicates and, with the fixed size, a
// forgotten entry left empty.
constexpr bool strengSortiert()
{
    // Starts at 1 because each entry is compared with the one before it.
    for (std::size_t i = 1; i < benannteFarben.size(); ++i)
        if (!(benannteFarben[i - 1].name < benannteFarben[i].name))
            return false;
    return true;
}
// A misplaced entry stops the build; otherwise the binary search could silently miss names at run
// time.
static_assert(strengSortiert());

std::optional<Farbwert> benannteFarbe(std::string_view name)
{
    const auto it =
        std::lower_bound(benannteFarben.begin(), benannteFarben.end(), name,
                         [](const BenannteFarbe &f, std::string_view n) { return f.name < n; });
    // lower_bound yields the first name not less than the one sought, which may be a different
    // name, so equality still has to be tested.
    if (it == benannteFarben.end() || it->name != name)
        return std::nullopt;
    // The shifted values keep the higher bytes, and ausKanaelen masks them off: for coral,
    // 0xFF7F50 >> 8 is 0xFF7F, which leaves 0x7F as green.
    return Farbwert::ausKanaelen(int(it->rrggbb >> 16), int(it->rrggbb >> 8), int(it->rrggbb));
}

// The blanks of a style sheet; not std::isspace, which depends on the locale.
bool istLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's characters without copying; text made of blanks alone becomes
// empty.
std::string_view ohneLeerraum(std::string_view text)
{
    while (!text.empty() && istLeer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && istLeer(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<Farbwert> hexFarbe(std::string_view ziffern)
{
    // Doubles each digit, so "f80" becomes "ff8800". Passing three digits on unchanged would have
    // them padded to "f80000" instead.
    if (ziffern.size() == 3) {
        const std::string doppelt{ziffern[0], ziffern[0], ziffern[1],
                                  ziffern[1], ziffern[2], ziffern[2]};
        return farbeAusHexEingabe(doppelt);
    }
    // Exactly six characters, so the entry field's padding never applies.
    if (ziffern.size() == 6)
        return farbeAusHexEingabe(ziffern);
    return std::nullopt;
}

// Keeps the unit beside the number, so that rgb and hsl can decide for themselves which units they
// accept.
enum class Einheit
{
    Keine,
    Prozent,
    Grad
};

struct Wert
{
    double zahl;
    Einheit einheit;
};

// A sign, digits and decimals with at least one digit in all, and no exponent:
// from_chars would also take "inf", "nan" and "1." on its own.
std::optional<Wert> wert(std::string_view wort)
{
    Einheit einheit = Einheit::Keine;
    if (!wort.empty() && wort.back() == '%') {
        einheit = Einheit::Prozent;
        wort.remove_suffix(1);
    } else if (wort.size() > 3 && wort.substr(wort.size() - 3) == "deg") {
        einheit = Einheit::Grad;
        wort.remove_suffix(3);
    }
    std::size_t i = !wort.empty() && (wort.front() == '+' || wort.front() == '-') ? 1 : 0;
    const std::size_t ganzAnfang = i;
    while (i < wort.size() && istZiffer(wort[i]))
        ++i;
    const bool ganzeZiffern = i > ganzAnfang;
    if (i < wort.size() && wort[i] == '.') {
        const std::size_t bruchAnfang = ++i;
        while (i < wort.size() && istZiffer(wort[i]))
            ++i;
        // Digits are required after a point but not before it: "-.5" passes, "5." does not.
        if (i == bruchAnfang)
            return std::nullopt;
    } else if (!ganzeZiffern) {
        return std::nullopt;
    }
    // Anything left over, such as the "e3" of "1e3" or the "px" of "1px", rejects the word.
    if (i != wort.size())
        return std::nullopt;

    // from_chars accepts no leading plus. It is removed only after the check above, so "+-5" has
    // already been rejected, and front() is valid because at least one digit was found.
    if (wort.front() == '+')
        wort.remove_prefix(1);
    double zahl = 0;
    const auto [ende, fehler] =
        std::from_chars(wort.data(), wort.data() + wort.size(), zahl, std::chars_format::fixed);
    if (fehler != std::errc() || ende != wort.data() + wort.size())
        return std::nullopt;
    return Wert{zahl, einheit};
}

// The words are views into the text handed to argumente and must not outlive it.
struct Argumente
{
    std::array<std::string_view, 4> woerter;
    std::size_t anzahl = 0;
};

// The words between the parentheses: three, separated by commas or by blanks,
// and an optional fourth after another comma, or after "/" between blanks.
std::optional<Argumente> argumente(std::string_view innen)
{
    Argumente a;
    auto &[woerter, anzahl] = a;
    bool kommas = false;
    std::size_t i = 0;
    const auto leerraum = [&] {
        const std::size_t anfang = i;
        while (i < innen.size() && istLeer(innen[i]))
            ++i;
        return i > anfang;
    };
    leerraum();
    for (;;) {
        // Reached with four words stored and another separator read, as in "1,2,3,4,5"; stops
        // before writing past the array.
        if (anzahl == woerter.size())
            return std::nullopt;
        const std::size_t anfang = i;
        while (i < innen.size() && !istLeer(innen[i]) && innen[i] != ',' && innen[i] != '/')
            ++i;
        // An empty word means empty parentheses, a leading separator, two in a row, or a trailing
        // one.
        if (i == anfang)
            return std::nullopt;
        woerter[anzahl++] = innen.substr(anfang, i - anfang);
        const bool leer = leerraum();
        if (i == innen.size())
            break;
        if (innen[i] == ',') {
            // Only the separator after the first word can choose the comma form. "1 2, 3"
            // therefore fails here, and "1, 2 3" fails in the last branch.
            if (anzahl == 1)
                kommas = true;
            else if (!kommas)
                return std::nullopt;
            ++i;
        } else if (innen[i] == '/') {
            // A slash is valid only after exactly three blank-separated words, which also rules
            // out a second slash.
            if (kommas || anzahl != 3)
                return std::nullopt;
            ++i;
        } else if (!leer || kommas || anzahl >= 3) {
            return std::nullopt;
        }
        leerraum();
    }
    if (anzahl < 3)
        return std::nullopt;
    return a;
}

int kanal(double wert)
{
    // Clamping before the conversion keeps a huge number from overflowing int. std::round moves
    // halves away from zero, which is upwards for the remaining range: 127.5 gives 128.
    return int(std::round(std::clamp(wert, 0.0, 255.0)));
}

std::optional<Farbwert> rgb(const std::array<Wert, 3> &w)
{
    const Einheit einheit = w[0].einheit;
    // All three units must equal the first, so numbers and percentages cannot be mixed.
    if (einheit == Einheit::Grad || w[1].einheit != einheit || w[2].einheit != einheit)
        return std::nullopt;
    // Multiplied before dividing, so that 50% is exactly 127.5.
    const auto k = [&](const Wert &x) {
        return kanal(einheit == Einheit::Prozent ? x.zahl * 255 / 100 : x.zahl);
    };
    return Farbwert::ausKanaelen(k(w[0]), k(w[1]), k(w[2]));
}

std::optional<Farbwert> hsl(const std::array<Wert, 3> &w)
{
    // The hue may be plain or in degrees, but saturation and lightness need their percent sign.
    if (w[0].einheit == Einheit::Prozent || w[1].einheit != Einheit::Prozent ||
        w[2].einheit != Einheit::Prozent)
        return std::nullopt;
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 below, while 480
    // becomes 120.
    double ton = std::fmod(w[0].zahl, 360.0);
    if (ton < 0)
        ton += 360;
    const double s = std::clamp(w[1].zahl, 0.0, 100.0);
    const double l = std::clamp(w[2].zahl, 0.0, 100.0);
    // Kept in degrees and percent until the one division, so that whole-number
    // input reaches an exact half (hsl(120, 100%, 25%) has green 127.5) exactly.
    const auto k = [&](double versatz) {
        double grad = versatz + ton;
        // One subtraction is enough, as the offset is at most 240 and the hue at most 360.
        if (grad >= 360)
            grad -= 360;
        // A trapezoid over the hue circle: -30 up to 60 degrees, rising to 30 at 120, flat until
        // 240, falling back to -30 at 300. A channel is brightest where this is lowest.
        const double t = std::clamp(std::min(grad - 90, 270 - grad), -30.0, 30.0);
        // The divisor 300000 is 100 * 100 * 30, the scales of s, l and t. For hsl(120, 100%, 25%)
        // green has grad 0 and t -30, so 255 * (75000 + 75000) / 300000 = 127.5, rounded to 128.
        return kanal(255 * (3000 * l - s * std::min(l, 100 - l) * t) / 300000);
    };
    // Offsets in the order red, green, blue: each shifts the same curve so that its peak falls on
    // hue 0, 120 or 240.
    return Farbwert::ausKanaelen(k(0), k(240), k(120));
}

std::optional<Farbwert> funktion(std::string_view text)
{
    const std::size_t klammer = text.find('(');
    if (klammer == std::string_view::npos || text.back() != ')')
        return std::nullopt;
    // The name must touch the parenthesis; "rgb (" yields "rgb " and is rejected.
    const std::string_view name = text.substr(0, klammer);
    const bool istRgb = name == "rgb" || name == "rgba";
    if (!istRgb && name != "hsl" && name != "hsla")
        return std::nullopt;

    // The length leaves out the name, the opening and the closing parenthesis. It cannot wrap,
    // because the two parentheses are different characters and the last one closes the text.
    const auto a = argumente(text.substr(klammer + 1, text.size() - klammer - 2));
    if (!a)
        return std::nullopt;
    std::array<Wert, 3> werte{};
    // argumente delivers three or four words, so all of werte is filled. A fourth is parsed for
    // validity and its unit checked, then dropped.
    for (std::size_t i = 0; i < a->anzahl; ++i) {
        const std::optional<Wert> w = wert(a->woerter[i]);
        if (!w)
            return std::nullopt;
        if (i < werte.size())
            werte[i] = *w;
        else if (w->einheit == Einheit::Grad)
            return std::nullopt;
    }
    return istRgb ? rgb(werte) : hsl(werte);
}
} // namespace

std::optional<Farbwert> farbeAusCss(std::string_view text)
{
    text = ohneLeerraum(text);
    // The length limit also guards the fixed-size buffer below, so it must stay ahead of the copy.
    if (text.empty() || text.size() > hoechstLaenge)
        return std::nullopt;
    std::array<char, hoechstLaenge> puffer;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Changes only ASCII letters, independent of the locale; other bytes pass through and fail
        // in the readers.
        puffer[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    // Points into the local buffer, so only finished Farbwert values may leave this function,
    // never a view.
    const std::string_view klein(puffer.data(), text.size());

    if (klein.front() == '#')
        return hexFarbe(klein.substr(1));
    if (klein.back() == ')')
        return funktion(klein);
    // Six-letter names such as "orange" fail as hexadecimal and fall through to the table. Three
    // bare digits are not tried: "fff" without "#" is no colour.
    if (klein.size() == 6) {
        if (const auto farbe = hexFarbe(klein))
            return farbe;
    }
    return benannteFarbe(klein);
}
