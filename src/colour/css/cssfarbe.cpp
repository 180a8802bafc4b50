/*
 * Turns pasted style-sheet text into one opaque colour. cssFarbeLesen trims the text, copies it in
 * lower case into a buffer on the stack, has deklarationsWert cut out the value and then picks a
 * reader by the value's first or last character or its length. The older rgb() and hsl() forms are
 * worked out here, while other functions go on to cssFarbfunktion. Failure passes through each
 * step as std::nullopt, so no half-read colour gets out.
 */
#include "cssfarbe.h"

#include "cssfarbe_intern.h"
#include "hexeingabe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {
// Long enough for any sensibly written colour; clipboard garbage stops here.
constexpr std::size_t hoechstLaenge = 100;

// Tests for lower-case letters alone, since cssFarbeLesen has already lowered the text. Hyphens
// may lead, so --akzent is a name.
bool istBezeichner(std::string_view name)
{
    if (name.empty() || (name.front() >= '0' && name.front() <= '9'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The value of "name: value; /* comment */", each part but the value optional,
// as copied from a style sheet; std::nullopt where the name is no property name.
std::optional<std::string_view> deklarationsWert(std::string_view text)
{
    if (text.size() >= 4 && text.substr(text.size() - 2) == "*/") {
        const std::size_t kommentar = text.find("/*");
        if (kommentar != std::string_view::npos && kommentar + 2 <= text.size() - 2)
            text = ohneCssLeerraum(text.substr(0, kommentar));
    }
    if (!text.empty() && text.back() == ';')
        text = ohneCssLeerraum(text.substr(0, text.size() - 1));
    const std::size_t doppelpunkt = text.find(':');
    if (doppelpunkt == std::string_view::npos)
        return text;
    if (!istBezeichner(ohneCssLeerraum(text.substr(0, doppelpunkt))))
        return std::nullopt;
    return ohneCssLeerraum(text.substr(doppelpunkt + 1));
}

// #RGB, #RGBA, #RRGGBB and #RRGGBBAA; the opacity digits are checked, then
// ignored.
std::optional<Farbwert> hexFarbe(std::string_view ziffern)
{
    if (ziffern.size() == 4 || ziffern.size() == 8) {
        // These digits are partly cut off below and would otherwise never be checked.
        const bool hex = std::all_of(ziffern.begin(), ziffern.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
        if (!hex)
            return std::nullopt;
        // A quarter of the digits is the opacity: one of four, two of eight.
        ziffern.remove_suffix(ziffern.size() / 4);
    }
    if (ziffern.size() == 3) {
        // 1af becomes 11aaff.
        const std::string doppelt{ziffern[0], ziffern[0], ziffern[1],
                                  ziffern[1], ziffern[2], ziffern[2]};
        return farbeAusHexEingabe(doppelt);
    }
    // Exactly six characters, so the entry field's padding never applies.
    if (ziffern.size() == 6)
        return farbeAusHexEingabe(ziffern);
    return std::nullopt;
}

// Clamping before the cast keeps a huge number from overflowing int, and leaves nothing negative,
// so std::round takes halves upwards: 127.5 gives 128.
int kanal(double wert)
{
    return int(std::round(std::clamp(wert, 0.0, 255.0)));
}

// The comma form of three or four values, or the blank form of three with an
// optional fourth after "/"; the opacity is a number or percentage.
bool altGeschrieben(const Argumente &a)
{
    // rgb(1 2 3 4) fails here, as a fourth blank-separated value needs the slash before it.
    const bool form = a.kommas ? a.anzahl == 3 || a.anzahl == 4
                               : (a.vorSchraegstrich == 0 && a.anzahl == 3) ||
                                     (a.vorSchraegstrich == 3 && a.anzahl == 4);
    if (!form || a.anzahl == 3)
        return form;
    const std::optional<Wert> deckkraft = cssWert(a.woerter[3]);
    return deckkraft &&
           (deckkraft->einheit == Einheit::Keine || deckkraft->einheit == Einheit::Prozent);
}

// The first value sets the unit for all three, so rgb(10%, 0, 0) is refused, and so is none.
std::optional<Farbwert> rgb(const std::array<Wert, 3> &w)
{
    const Einheit einheit = w[0].einheit;
    if ((einheit != Einheit::Keine && einheit != Einheit::Prozent) || w[1].einheit != einheit ||
        w[2].einheit != einheit)
        return std::nullopt;
    // Multiplied before dividing, so that 50% is exactly 127.5.
    const auto k = [&](const Wert &x) {
        return kanal(einheit == Einheit::Prozent ? x.zahl * 255 / 100 : x.zahl);
    };
    return Farbwert::ausKanaelen(k(w[0]), k(w[1]), k(w[2]));
}

std::optional<Farbwert> hsl(const std::array<Wert, 3> &w)
{
    if ((w[0].einheit != Einheit::Keine && w[0].einheit != Einheit::Grad) ||
        w[1].einheit != Einheit::Prozent || w[2].einheit != Einheit::Prozent)
        return std::nullopt;
    // std::fmod keeps the sign, so -30 has to be lifted to 330; hslStufe needs a hue in [0, 360).
    double ton = std::fmod(w[0].zahl, 360.0);
    if (ton < 0)
        ton += 360;
    const double s = std::clamp(w[1].zahl, 0.0, 100.0);
    const double l = std::clamp(w[2].zahl, 0.0, 100.0);
    // Kept in degrees and percent until the one division, so that whole-number
    // input reaches an exact half (hsl(120, 100%, 25%) has green 127.5) exactly.
    const auto k = [&](double versatz) {
        // For hsl(120, 100%, 25%) green's step is -30, giving 255 * (75000 + 75000) / 300000 =
        // 127.5; red and blue have step 30 and give 0.
        const double t = hslStufe(ton, versatz);
        return kanal(255 * (3000 * l - s * std::min(l, 100 - l) * t) / 300000);
    };
    return Farbwert::ausKanaelen(k(0), k(240), k(120));
}

// rgb(), rgba(), hsl() and hsla() as CSS has always written them.
std::optional<CssFarbe> altFunktion(std::string_view name, const Argumente &a)
{
    const bool istRgb = name == "rgb" || name == "rgba";
    // Also ensures that the three words read below exist.
    if (!altGeschrieben(a))
        return std::nullopt;
    std::array<Wert, 3> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const std::optional<Wert> w = cssWert(a.woerter[i]);
        if (!w)
            return std::nullopt;
        werte[i] = *w;
    }
    const std::optional<Farbwert> farbe = istRgb ? rgb(werte) : hsl(werte);
    if (!farbe)
        return std::nullopt;
    return CssFarbe{*farbe, false};
}

std::optional<CssFarbe> funktion(std::string_view text)
{
    const std::size_t klammer = text.find('(');
    if (klammer == std::string_view::npos || text.back() != ')')
        return std::nullopt;
    const std::string_view name = text.substr(0, klammer);
    // The opening bracket stands before the closing one, so the length cannot wrap below zero:
    // rgb(1,2,3) gives 10 - 3 - 2 = 5.
    const auto a = cssArgumente(text.substr(klammer + 1, text.size() - klammer - 2));
    if (!a)
        return std::nullopt;
    if (name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla")
        return altFunktion(name, *a);
    return cssFarbfunktion(name, *a);
}

std::optional<CssFarbe> genau(std::optional<Farbwert> farbe)
{
    if (!farbe)
        return std::nullopt;
    return CssFarbe{*farbe, false};
}
} // namespace

// With both angles below 360, one subtraction is enough to wrap the sum. The step is 30 from 120
// to 240 degrees, where the channel is lowest, -30 up to 60 and from 300, and linear between, so
// 90 gives 0.
double hslStufe(double ton, double versatz)
{
    double grad = versatz + ton;
    if (grad >= 360)
        grad -= 360;
    return std::clamp(std::min(grad - 90, 270 - grad), -30.0, 30.0);
}

std::string_view ohneCssLeerraum(std::string_view text)
{
    while (!text.empty() && istCssLeer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && istCssLeer(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<CssFarbe> cssFarbeLesen(std::string_view text)
{
    text = ohneCssLeerraum(text);
    // The limit is also the buffer's size, so the copy below cannot run past its end.
    if (text.empty() || text.size() > hoechstLaenge)
        return std::nullopt;
    std::array<char, hoechstLaenge> puffer;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        puffer[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    const std::optional<std::string_view> wert =
        deklarationsWert(std::string_view(puffer.data(), text.size()));
    // A declaration without a value, such as "color:", ends here, before front() and back() need a
    // character.
    if (!wert || wert->empty())
        return std::nullopt;
    // This view points into puffer, so only values made from it may leave the function.
    const std::string_view klein = *wert;

    if (klein.front() == '#')
        return genau(hexFarbe(klein.substr(1)));
    if (klein.back() == ')')
        return funktion(klein);
    // A refusal falls through to the names, since some of them, such as orange, also have six
    // letters.
    if (klein.size() == 6) {
        if (const auto farbe = hexFarbe(klein))
            return CssFarbe{*farbe, false};
    }
    return genau(benannteCssFarbe(klein));
}

std::optional<Farbwert> farbeAusCss(std::string_view text)
{
    const std::optional<CssFarbe> gelesen = cssFarbeLesen(text);
    if (!gelesen)
        return std::nullopt;
    return gelesen->farbe;
}
