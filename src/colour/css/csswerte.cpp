// The words and numbers inside a style sheet's colour function.
#include "cssfarbe_intern.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

bool istZiffer(char c)
{
    // Comparing ranges directly keeps the test independent of the locale.
    return c >= '0' && c <= '9';
}

// "grad" before "rad", which it ends with.
constexpr std::pair<std::string_view, Einheit> Einheiten[] = {
    {"%", Einheit::Prozent}, {"deg", Einheit::Grad},       {"grad", Einheit::Gon},
    {"rad", Einheit::Bogen}, {"turn", Einheit::Umdrehung},
};

bool endetMit(std::string_view text, std::string_view ende)
{
    // The size test must come first: for a shorter text the subtraction would wrap and substr
    // would throw.
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// from_chars would also take "inf", "nan" and "1." on their own.
bool istZahl(std::string_view wort)
{
    std::size_t i = !wort.empty() && (wort.front() == '+' || wort.front() == '-') ? 1 : 0;
    const std::size_t ganzAnfang = i;
    while (i < wort.size() && istZiffer(wort[i]))
        ++i;
    const bool ganzeZiffern = i > ganzAnfang;
    if (i < wort.size() && wort[i] == '.') {
        const std::size_t bruchAnfang = ++i;
        while (i < wort.size() && istZiffer(wort[i]))
            ++i;
        // A point needs a digit after it, so "5." fails while ".5" passes.
        if (i == bruchAnfang)
            return false;
    } else if (!ganzeZiffern) {
        // Neither digit nor point: an empty word or a lone sign ends here.
        return false;
    }
    return i == wort.size();
}

} // namespace

std::optional<Wert> cssWert(std::string_view wort)
{
    // The number is 0, but the separate unit lets callers tell "none" from a written 0.
    if (wort == "none")
        return Wert{0.0, Einheit::Fehlt};
    Einheit einheit = Einheit::Keine;
    for (const auto &[endung, e] : Einheiten) {
        // At most one ending is cut. "100grad" has to meet "grad" first, since cutting "rad" would
        // leave "100g", which istZahl rejects.
        if (endetMit(wort, endung)) {
            einheit = e;
            wort.remove_suffix(endung.size());
            break;
        }
    }
    if (!istZahl(wort))
        return std::nullopt;
    // from_chars takes a minus but no plus. Cutting it only after istZahl keeps "+-5" from passing
    // as -5, and istZahl has also ruled out an empty word.
    if (wort.front() == '+')
        wort.remove_prefix(1);
    double zahl = 0;
    const auto [ende, fehler] =
        std::from_chars(wort.data(), wort.data() + wort.size(), zahl, std::chars_format::fixed);
    if (fehler != std::errc() || ende != wort.data() + wort.size())
        return std::nullopt;
    return Wert{zahl, einheit};
}

// Does not wrap: "1.5turn" gives 540 and "-100grad" gives -90. A percentage is no angle and gives
// nullopt.
std::optional<double> winkelInGrad(const Wert &wert)
{
    switch (wert.einheit) {
    case Einheit::Keine:
    case Einheit::Grad:
    case Einheit::Fehlt:
        return wert.zahl;
    case Einheit::Gon:
        return wert.zahl * 0.9;
    case Einheit::Bogen:
        return wert.zahl * (180.0 / 3.14159265358979323846);
    case Einheit::Umdrehung:
        return wert.zahl * 360.0;
    case Einheit::Prozent:
        break;
    }
    return std::nullopt;
}

std::optional<Argumente> cssArgumente(std::string_view innen)
{
    Argumente a;
    std::size_t i = 0;
    const auto leerraum = [&] {
        const std::size_t anfang = i;
        while (i < innen.size() && istCssLeer(innen[i]))
            ++i;
        return i > anfang;
    };
    leerraum();
    for (;;) {
        if (a.anzahl == a.woerter.size())
            return std::nullopt;
        const std::size_t anfang = i;
        while (i < innen.size() && !istCssLeer(innen[i]) && innen[i] != ',' && innen[i] != '/')
            ++i;
        // Rejects empty input, a leading separator, "1,,2" and a trailing comma or slash.
        if (i == anfang)
            return std::nullopt;
        a.woerter[a.anzahl++] = innen.substr(anfang, i - anfang);
        const bool leer = leerraum();
        if (i == innen.size())
            break;
        if (innen[i] == ',') {
            // The first separator settles the form; a comma appearing later in a blank-separated
            // list is an error.
            if (a.anzahl == 1)
                a.kommas = true;
            else if (!a.kommas)
                return std::nullopt;
            ++i;
        } else if (innen[i] == '/') {
            if (a.kommas || a.vorSchraegstrich != 0)
                return std::nullopt;
            // Holds the number of words before the slash. Zero can mean "no slash" because a word
            // must precede every separator; "1 2 3 / 50%" gives 3 here and 4 words in all.
            a.vorSchraegstrich = a.anzahl;
            ++i;
        } else if (!leer || a.kommas || a.vorSchraegstrich != 0) {
            return std::nullopt;
        }
        leerraum();
    }
    return a;
}

// Accepts n words without commas, plus at most one opacity after a slash. Only the opacity is
// parsed here; the first n words are merely counted.
bool modernGeschrieben(const Argumente &a, std::size_t n)
{
    if (a.kommas)
        return false;
    if (a.vorSchraegstrich == 0)
        return a.anzahl == n;
    if (a.vorSchraegstrich != n || a.anzahl != n + 1)
        return false;
    const std::optional<Wert> deckkraft = cssWert(a.woerter[n]);
    return deckkraft &&
           (deckkraft->einheit == Einheit::Keine || deckkraft->einheit == Einheit::Prozent ||
            deckkraft->einheit == Einheit::Fehlt);
}
