#include "lesbarkeit.h"

#include "helligkeit.h"

#include <algorithm>
#include <cstdint>

// FarbeAnpassen costs far more than a contrast, so the search judges as few
// positions as it can. It may, because along the slider every channel, and so
// the luminance, never falls: the factor of each half is a rounded quotient
// that grows with the distance travelled (darkening: 1 minus it shrinks),
// each channel a rounded product or sum that grows with its factor, and
// either half starts at the base colour. Against one fixed colour of
// luminance L the level therefore holds on a run of positions darker than L
// from the dark end and on a run lighter than L up to the light end, the
// contrast quotient being rounded monotonically; each run's border is found by
// bisection, and membership in all runs is then a matter of integers.

namespace {

// The luminance at each position of the slider, computed once when first asked.
class Helligkeitsachse
{
public:
    explicit Helligkeitsachse(Farbwert grundfarbe)
        : m_rot(grundfarbe.rot()), m_gruen(grundfarbe.gruen()), m_blau(grundfarbe.blau()),
          m_unten(AbstandSchwarz(m_rot, m_gruen, m_blau)),
          m_oben(AbstandWeiss(m_rot, m_gruen, m_blau)),
          m_leuchtdichten(std::size_t(m_oben - m_unten + 1), -1)
    {
    }

    int unten() const { return m_unten; }
    int oben() const { return m_oben; }

    std::int64_t leuchtdichte(int position)
    {
        std::int64_t &l = m_leuchtdichten[std::size_t(position - m_unten)];
        if (l < 0)
            l = leuchtdichteFest(FarbeAnpassen(position, m_rot, m_gruen, m_blau));
        return l;
    }

private:
    int m_rot;
    int m_gruen;
    int m_blau;
    int m_unten;
    int m_oben;
    std::vector<std::int64_t> m_leuchtdichten;
};

// The colour that stays, as the readout judges text against it.
struct Gegenueber
{
    std::int64_t leuchtdichte;
    double punkt;
    bool fett;
};

bool haelt(std::int64_t leuchtdichte, const Gegenueber &g, Stufe stufe)
{
    return textStufe(kontrastverhaeltnisFest(leuchtdichte, g.leuchtdichte), g.punkt, g.fett) >=
           stufe;
}

// The first position in [anfang, ende) where wahr holds, ende if none; wahr
// is false up to some position and true from there.
template <typename Bedingung> int ersteWahre(int anfang, int ende, Bedingung wahr)
{
    while (anfang < ende) {
        const int mitte = anfang + (ende - anfang) / 2;
        if (wahr(mitte))
            ende = mitte;
        else
            anfang = mitte + 1;
    }
    return anfang;
}

// Against one colour the level holds on [unten, bisDunkel] and [abHell, oben];
// an empty run has bisDunkel = unten - 1 or abHell = oben + 1.
struct Laeufe
{
    int bisDunkel;
    int abHell;
};

Laeufe laeufeSuchen(Helligkeitsachse &achse, const Gegenueber &g, Stufe stufe)
{
    const int unten = achse.unten();
    const int ende = achse.oben() + 1;
    const int ersteNichtDunkel = ersteWahre(unten, ende, [&](int p) {
        const std::int64_t l = achse.leuchtdichte(p);
        return l >= g.leuchtdichte || !haelt(l, g, stufe);
    });
    const int abHell = ersteWahre(unten, ende, [&](int p) {
        const std::int64_t l = achse.leuchtdichte(p);
        return l > g.leuchtdichte && haelt(l, g, stufe);
    });
    return {ersteNichtDunkel - 1, abHell};
}

double kleinsterKontrast(Helligkeitsachse &achse, int position,
                         const std::vector<Gegenueber> &gegenueber)
{
    double kleinster = 21.0;
    for (const Gegenueber &g : gegenueber)
        kleinster = std::min(kleinster,
                             kontrastverhaeltnisFest(achse.leuchtdichte(position), g.leuchtdichte));
    return kleinster;
}

std::optional<int> naechstePosition(Farbwert grundfarbe, int position,
                                    const std::vector<Gegenueber> &gegenueber, Stufe stufe)
{
    Helligkeitsachse achse(grundfarbe);
    const int unten = achse.unten();
    const int oben = achse.oben();
    position = std::clamp(position, unten, oben);
    const std::int64_t hier = achse.leuchtdichte(position);
    if (stufe == Stufe::Keine ||
        std::all_of(gegenueber.begin(), gegenueber.end(),
                    [&](const Gegenueber &g) { return haelt(hier, g, stufe); }))
        return position;
    std::vector<Laeufe> laeufe;
    laeufe.reserve(gegenueber.size());
    for (const Gegenueber &g : gegenueber)
        laeufe.push_back(laeufeSuchen(achse, g, stufe));
    const auto gilt = [&](int p) {
        return std::all_of(laeufe.begin(), laeufe.end(),
                           [p](const Laeufe &l) { return p <= l.bisDunkel || p >= l.abHell; });
    };
    const int weiteste = std::max(position - unten, oben - position);
    for (int abstand = 1; abstand <= weiteste; ++abstand) {
        const int tiefer = position - abstand;
        const int hoeher = position + abstand;
        const bool t = tiefer >= unten && gilt(tiefer);
        const bool h = hoeher <= oben && gilt(hoeher);
        if (t && h)
            return kleinsterKontrast(achse, hoeher, gegenueber) >
                           kleinsterKontrast(achse, tiefer, gegenueber)
                       ? hoeher
                       : tiefer;
        if (t)
            return tiefer;
        if (h)
            return hoeher;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> lesbareTextposition(Farbwert grundfarbe, int position, Farbwert hintergrund,
                                       double punkt, bool fett, Stufe stufe)
{
    return naechstePosition(grundfarbe, position, {{leuchtdichteFest(hintergrund), punkt, fett}},
                            stufe);
}

std::optional<int> lesbareHintergrundposition(Farbwert grundfarbe, int position,
                                              const std::vector<Lesetext> &zeilen, Stufe stufe)
{
    std::vector<Gegenueber> gegenueber;
    gegenueber.reserve(zeilen.size());
    for (const Lesetext &z : zeilen)
        gegenueber.push_back({leuchtdichteFest(z.farbe), z.punkt, z.fett});
    return naechstePosition(grundfarbe, position, gegenueber, stufe);
}

std::optional<int> lesbarkeitsvorschlag(Farbwert grundfarbe, int position, Farbwert hintergrund,
                                        double punkt, bool fett)
{
    const std::optional<int> ziel =
        lesbareTextposition(grundfarbe, position, hintergrund, punkt, fett, Stufe::AA);
    if (ziel == position)
        return std::nullopt;
    return ziel;
}
