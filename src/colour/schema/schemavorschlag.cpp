#include "schemavorschlag.h"

#include "kontrast.h"
#include "oklab.h"
#include "schemafarbe.h"

#include <algorithm>
#include <optional>

namespace {

// Below this chroma the brand colour's hue is noise: the proposals stay grey.
constexpr double GrauGrenze = 0.02;
// How far the menu items' lightness lies from the heading's.
constexpr double MenueAbstand = 0.10;

// A ground or a body text colour: lightness and chroma asked for, the hue
// being the brand's. Nearly white and nearly black with a trace of the brand,
// so that the pages stay calm whatever the brand colour is; the light ground
// and the dark text give #1E6FB8 the page F3F6FA / 1B1E22.
struct Ton
{
    double L;
    double C;
};
constexpr Ton HellerTon{0.972, 0.006};
constexpr Ton DunklerText{0.234, 0.009};
constexpr Ton DunklerGrund{0.21, 0.02};

struct Marke
{
    Farbwert farbe;
    OkLch lch;
    bool grau;

    OkLch ton(Ton t) const { return {t.L, grau ? 0.0 : t.C, lch.H}; }
    // The brand's own chroma at another lightness and hue.
    OkLch eigen(double l, double drehung = 0.0) const
    {
        return {l, grau ? 0.0 : lch.C, lch.H + drehung};
    }
};

// Only large text reaches AA at 3:1.
bool gross(Zeilenschrift z)
{
    return textStufe(3.0, z.punkt, z.fett) != Stufe::Keine;
}

// A colour that reaches AA for the strictest of the four menu items reaches
// it for all of them.
Zeilenschrift strengsterMenuepunkt(const Zeilenschriften &schriften)
{
    const auto *normal = std::find_if(schriften.begin() + 1, schriften.begin() + 5,
                                      [](Zeilenschrift z) { return !gross(z); });
    return normal != schriften.begin() + 5 ? *normal : schriften[1];
}

Farbwert schwarzOderWeiss(Farbwert grund)
{
    return kontrastverhaeltnis(Farben::Weiss, grund) > kontrastverhaeltnis(Farben::Schwarz, grund)
               ? Farben::Weiss
               : Farben::Schwarz;
}

// A text row's colour: the colour asked for at the nearest lightness in
// [von, bis] that reaches the level (on the side asked for), else the nearest
// grey that does, else black or white. Every range here ends at L 0 or 1,
// black or white, and with the grounds above that end reaches: the grey and
// the last resort guard "never below AA" should the grounds change.
Farbwert zeilenfarbe(const OkLch &gewuenscht, Farbwert grund, Zeilenschrift z, Stufe stufe,
                     double von = 0.0, double bis = 1.0,
                     Helligkeitsseite seite = Helligkeitsseite::Beide)
{
    const std::function<bool(Farbwert)> aufSeite = aufDerSeite(seite, grund);
    if (const std::optional<Farbwert> f = naechsteLesbareHelligkeit(
            gewuenscht, grund, z.punkt, z.fett, stufe, von, bis, aufSeite))
        return *f;
    if (gewuenscht.C > 0.0) {
        if (const std::optional<Farbwert> f = naechsteLesbareHelligkeit(
                {gewuenscht.L, 0.0, 0.0}, grund, z.punkt, z.fett, stufe, von, bis, aufSeite))
            return *f;
    }
    return schwarzOderWeiss(grund);
}

Farbwert ueberschrift(const Marke &marke, Farbwert grund, Zeilenschrift z)
{
    if (erreicht(marke.farbe, grund, z.punkt, z.fett, Stufe::AA))
        return marke.farbe;
    return zeilenfarbe(marke.eigen(marke.lch.L), grund, z, Stufe::AA);
}

// MenueAbstand below the heading's lightness (above on a dark ground), or
// further on to the nearest that reaches AA.
Farbwert menuefarbe(const Marke &marke, Farbwert grund, Farbwert ueberschrift, Zeilenschrift z,
                    double drehung, bool aufwaerts)
{
    const double l = oklchAusFarbe(ueberschrift).L;
    const double ziel = std::clamp(aufwaerts ? l + MenueAbstand : l - MenueAbstand, 0.0, 1.0);
    return zeilenfarbe(marke.eigen(ziel, drehung), grund, z, Stufe::AA, aufwaerts ? ziel : 0.0,
                       aufwaerts ? 1.0 : ziel);
}

Schemavorschlag vorschlag(const char *name, Farbwert grund, Farbwert ueberschrift, Farbwert menue,
                          Farbwert freitext)
{
    Schemavorschlag v;
    v.name = name;
    v.farben = {grund, ueberschrift, menue, menue, menue, menue, freitext};
    v.niedrigsterKontrast = 21.0;
    v.niedrigsteHundertstel = 2100;
    for (std::size_t i = 1; i < ElementAnzahl; ++i) {
        v.niedrigsterKontrast =
            std::min(v.niedrigsterKontrast, kontrastverhaeltnis(v.farben[i], grund));
        v.niedrigsteHundertstel =
            std::min(v.niedrigsteHundertstel, kontrastHundertstel(v.farben[i], grund));
    }
    return v;
}

} // namespace

std::array<Schemavorschlag, VorschlagAnzahl> schemavorschlaege(Farbwert marke,
                                                               const Zeilenschriften &schriften)
{
    const Farbwert farbe = Farbwert::ausKanaelen(marke.rot(), marke.gruen(), marke.blau());
    const OkLch lch = oklchAusFarbe(farbe);
    const Marke m{farbe, lch, lch.C < GrauGrenze};
    const Zeilenschrift kopf = schriften[0];
    const Zeilenschrift menue = strengsterMenuepunkt(schriften);
    const Zeilenschrift text = schriften[5];

    // "Hell", "Analog" and "Komplementär" share all but the menu items, and
    // so do "Dunkel" and "Komplementär dunkel".
    const Farbwert hellGrund = schemafarbe(m.ton(HellerTon));
    const Farbwert hellKopf = ueberschrift(m, hellGrund, kopf);
    const Farbwert hellText = zeilenfarbe(m.ton(DunklerText), hellGrund, text, Stufe::AAA);
    const auto hellMenue = [&](double drehung) {
        return menuefarbe(m, hellGrund, hellKopf, menue, drehung, false);
    };

    const Farbwert dunkelGrund = schemafarbe(m.ton(DunklerGrund));
    const Farbwert dunkelKopf = ueberschrift(m, dunkelGrund, kopf);
    const Farbwert dunkelText = zeilenfarbe(m.ton(HellerTon), dunkelGrund, text, Stufe::AAA);
    const auto dunkelMenue = [&](double drehung) {
        return menuefarbe(m, dunkelGrund, dunkelKopf, menue, drehung, true);
    };

    // On the brand colour itself, the side whose end has the higher contrast:
    // that end, white or black, reaches at least 4.58:1, so the side always
    // has room for AA.
    const Helligkeitsseite seite = schwarzOderWeiss(farbe) == Farben::Weiss
                                       ? Helligkeitsseite::Heller
                                       : Helligkeitsseite::Dunkler;
    const auto aufMarke = [&](const OkLch &gewuenscht, Zeilenschrift z) {
        return zeilenfarbe(gewuenscht, farbe, z, Stufe::AA, 0.0, 1.0, seite);
    };
    const Farbwert flaecheKopf = aufMarke(m.eigen(lch.L), kopf);
    // Only largeness decides the level, so a menu item as large as the
    // heading gets the heading's colour.
    const Farbwert flaecheMenue =
        gross(menue) == gross(kopf) ? flaecheKopf : aufMarke(m.eigen(lch.L), menue);
    const Farbwert flaecheText =
        aufMarke(m.ton(seite == Helligkeitsseite::Heller ? HellerTon : DunklerText), text);

    return {
        vorschlag("Hell", hellGrund, hellKopf, hellMenue(0.0), hellText),
        vorschlag("Dunkel", dunkelGrund, dunkelKopf, dunkelMenue(0.0), dunkelText),
        vorschlag("Markenfarbe als Fläche", farbe, flaecheKopf, flaecheMenue, flaecheText),
        vorschlag("Analog", hellGrund, hellKopf, hellMenue(30.0), hellText),
        vorschlag("Komplementär", hellGrund, hellKopf, hellMenue(180.0), hellText),
        vorschlag("Komplementär dunkel", dunkelGrund, dunkelKopf, dunkelMenue(180.0), dunkelText),
    };
}

std::string vorschlagsunterschrift(const Schemavorschlag &vorschlag)
{
    return std::string(vorschlag.name) + " · ab " + kontrastText(vorschlag.niedrigsteHundertstel);
}

std::string vorschlagsbeschreibung(const Schemavorschlag &vorschlag)
{
    const auto &f = vorschlag.farben;
    return std::string(vorschlag.name) + ": " + Elementnamen[0].deutsch + ' ' + f[0].text() + ", " +
           Elementnamen[1].deutsch + ' ' + f[1].text() + ", Menüpunkte " + f[2].text() + ", " +
           Elementnamen[6].deutsch + ' ' + f[6].text() + ", ab " +
           kontrastText(vorschlag.niedrigsteHundertstel);
}
