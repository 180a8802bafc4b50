#include "bildfarben.h"

#include "oklab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// Pictures with clear main colours settle in a few steps. A photo without
// them can drift on for a hundred steps and more, each moving a few hundred of
// the sampled pixels between clusters that look alike; this bound keeps such
// a search near 30 ms.
constexpr int LloydSchritteHoechstens = 100;
// "Chromela" in ASCII: any fixed value would do.
constexpr std::uint64_t Startwert = 0x4368726F6D656C61;
// How many sampled pixels are read between two looks at the cancel flag.
constexpr std::uint64_t AbbruchAbstand = 4096;

// splitmix64 (Steele, Lea and Flood 2014): a few lines that fix the sequence
// on every machine and library, which the standard's distributions do not.
class Zufall
{
public:
    explicit Zufall(std::uint64_t startwert) : m_zustand(startwert) {}

    std::uint64_t naechste()
    {
        std::uint64_t z = m_zustand += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    // Uniform in [0, n) for n >= 1; below 2^32 without a division.
    std::uint64_t unter(std::uint64_t n)
    {
        if (n <= 0xFFFFFFFF)
            return (naechste() >> 32) * n >> 32;
        return naechste() % n;
    }

    // Uniform in [0, 1).
    double einheit() { return double(naechste() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t m_zustand;
};

bool abgebrochen(const std::atomic<bool> *abbrechen)
{
    return abbrechen && abbrechen->load(std::memory_order_relaxed);
}

bool gueltig(const Bildansicht &bild)
{
    return bild.pixel && bild.breite > 0 && bild.hoehe > 0 &&
           bild.zeilenabstand >= std::ptrdiff_t(bild.breite) * 4;
}

// Invalid premultiplied data (a channel above alpha) gives 255, not more.
unsigned entmultipliziert(unsigned kanal, unsigned alpha)
{
    return std::min(255u, (kanal * 255 + alpha / 2) / alpha);
}

// A pixel as alpha in the top byte over the colour as Farbwert keeps it;
// 0 for every pixel with alpha 0.
template <Pixelformat F> std::uint32_t pixelLesen(const unsigned char *p)
{
    constexpr bool Wort = F == Pixelformat::Argb32 || F == Pixelformat::Argb32Vormultipliziert ||
                          F == Pixelformat::Rgb32;
    constexpr bool Deckend = F == Pixelformat::Rgb32 || F == Pixelformat::Rgbx8888;
    constexpr bool Vormultipliziert =
        F == Pixelformat::Argb32Vormultipliziert || F == Pixelformat::Rgba8888Vormultipliziert;
    unsigned a, r, g, b;
    if constexpr (Wort) {
        std::uint32_t wort;
        std::memcpy(&wort, p, sizeof wort);
        a = wort >> 24;
        r = wort >> 16 & 0xFF;
        g = wort >> 8 & 0xFF;
        b = wort & 0xFF;
    } else {
        r = p[0];
        g = p[1];
        b = p[2];
        a = p[3];
    }
    if constexpr (Deckend)
        a = 255;
    if (a == 0)
        return 0;
    if constexpr (Vormultipliziert) {
        if (a != 255) {
            r = entmultipliziert(r, a);
            g = entmultipliziert(g, a);
            b = entmultipliziert(b, a);
        }
    }
    return a << 24 | b << 16 | g << 8 | r;
}

// Calls fn with the format as a compile-time constant, so that the loops that
// read pixels are made once per format.
template <typename Fn> decltype(auto) mitFormat(Pixelformat format, Fn &&fn)
{
    using P = Pixelformat;
    switch (format) {
    case P::Argb32Vormultipliziert:
        return fn(std::integral_constant<P, P::Argb32Vormultipliziert>{});
    case P::Rgb32:
        return fn(std::integral_constant<P, P::Rgb32>{});
    case P::Rgba8888:
        return fn(std::integral_constant<P, P::Rgba8888>{});
    case P::Rgba8888Vormultipliziert:
        return fn(std::integral_constant<P, P::Rgba8888Vormultipliziert>{});
    case P::Rgbx8888:
        return fn(std::integral_constant<P, P::Rgbx8888>{});
    case P::Argb32:
        break;
    }
    return fn(std::integral_constant<P, P::Argb32>{});
}

// The colours (Farbwert::wert()) of the sampled pixels with alpha above 0, in
// reading order; false when cancelled.
template <Pixelformat F>
bool stichprobeNehmen(const Bildansicht &bild, Zufall &zufall, const std::atomic<bool> *abbrechen,
                      std::vector<std::uint32_t> &farben)
{
    const std::uint64_t breite = std::uint64_t(bild.breite);
    const std::uint64_t anzahl = breite * std::uint64_t(bild.hoehe);
    const auto nehmen = [&farben](const unsigned char *p) {
        if (const std::uint32_t pixel = pixelLesen<F>(p))
            farben.push_back(pixel & 0xFFFFFF);
    };
    if (anzahl <= std::uint64_t(BildStichprobeHoechstens)) {
        farben.reserve(anzahl);
        for (int y = 0; y < bild.hoehe; ++y) {
            const unsigned char *zeile = bild.pixel + y * bild.zeilenabstand;
            for (int x = 0; x < bild.breite; ++x)
                nehmen(zeile + 4 * x);
        }
        return true;
    }
    // Run k covers [k n / S, (k + 1) n / S) in reading order.
    constexpr std::uint64_t S = BildStichprobeHoechstens;
    const std::uint64_t laenge = anzahl / S;
    const std::uint64_t rest = anzahl % S;
    farben.reserve(S);
    std::uint64_t anfang = 0;
    std::uint64_t y = 0;
    std::uint64_t zeilenanfang = 0;
    for (std::uint64_t k = 1; k <= S; ++k) {
        if (k % AbbruchAbstand == 0 && abgebrochen(abbrechen))
            return false;
        const std::uint64_t ende = k * laenge + k * rest / S;
        const std::uint64_t i = anfang + zufall.unter(ende - anfang);
        while (i >= zeilenanfang + breite) {
            ++y;
            zeilenanfang += breite;
        }
        nehmen(bild.pixel + std::ptrdiff_t(y) * bild.zeilenabstand +
               std::ptrdiff_t(4 * (i - zeilenanfang)));
        anfang = ende;
    }
    return true;
}

// Sorted by value, in two passes of 12 bits (the colours have 24).
void farbenSortieren(std::vector<std::uint32_t> &farben)
{
    std::vector<std::uint32_t> hilfe(farben.size());
    std::vector<std::uint32_t> zaehler(4096);
    for (const int verschiebung : {0, 12}) {
        std::fill(zaehler.begin(), zaehler.end(), 0);
        for (const std::uint32_t f : farben)
            ++zaehler[f >> verschiebung & 0xFFF];
        std::uint32_t summe = 0;
        for (std::uint32_t &z : zaehler)
            summe += std::exchange(z, summe);
        for (const std::uint32_t f : farben)
            hilfe[zaehler[f >> verschiebung & 0xFFF]++] = f;
        farben.swap(hilfe);
    }
}

// The distinct colours of the sample, each once with its count, in OKLab;
// k-means on them is k-means on the pixels, at a fraction of the cost where
// colours repeat.
struct Punkte
{
    std::vector<std::uint32_t> farbe;
    std::vector<std::uint32_t> anzahl;
    std::vector<float> L;
    std::vector<float> a;
    std::vector<float> b;

    std::size_t size() const { return farbe.size(); }
};

bool punkteBilden(const std::vector<std::uint32_t> &sortiert, const std::atomic<bool> *abbrechen,
                  Punkte &punkte)
{
    std::size_t verschiedene = 0;
    for (std::size_t i = 0; i < sortiert.size(); ++i)
        verschiedene += i == 0 || sortiert[i] != sortiert[i - 1];
    punkte.farbe.reserve(verschiedene);
    punkte.anzahl.reserve(verschiedene);
    for (std::size_t i = 0; i < sortiert.size();) {
        std::size_t j = i + 1;
        while (j < sortiert.size() && sortiert[j] == sortiert[i])
            ++j;
        punkte.farbe.push_back(sortiert[i]);
        punkte.anzahl.push_back(std::uint32_t(j - i));
        i = j;
    }
    const std::size_t n = punkte.size();
    punkte.L.resize(n);
    punkte.a.resize(n);
    punkte.b.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i % AbbruchAbstand == 0 && abgebrochen(abbrechen))
            return false;
        const OkLab lab = oklabAusFarbe(Farbwert(punkte.farbe[i]));
        punkte.L[i] = float(lab.L);
        punkte.a[i] = float(lab.a);
        punkte.b[i] = float(lab.b);
    }
    return true;
}

struct Zentrum
{
    double L = 0;
    double a = 0;
    double b = 0;
};

double abstandQuadrat(const Punkte &p, std::size_t i, const Zentrum &z)
{
    const double dL = p.L[i] - z.L;
    const double da = p.a[i] - z.a;
    const double db = p.b[i] - z.b;
    return dL * dL + da * da + db * db;
}

Zentrum zentrumVon(const Punkte &p, std::size_t i)
{
    return {p.L[i], p.a[i], p.b[i]};
}

// k-means++ (Arthur and Vassilvitskii 2007): the first centre a counted pixel
// drawn at random, each further one drawn with probability proportional to
// its squared distance from the nearest centre so far. Stops early when every
// distinct colour already is a centre.
std::vector<Zentrum> zentrenSaeen(const Punkte &p, int gezaehlt, Zufall &zufall)
{
    const std::size_t n = p.size();
    std::vector<Zentrum> zentren;
    std::uint64_t ziel = zufall.unter(std::uint64_t(gezaehlt));
    std::size_t erster = 0;
    while (ziel >= p.anzahl[erster])
        ziel -= p.anzahl[erster++];
    zentren.push_back(zentrumVon(p, erster));

    std::vector<double> naechster(n, std::numeric_limits<double>::infinity());
    while (zentren.size() < std::size_t(BildfarbenHoechstens)) {
        double summe = 0;
        for (std::size_t i = 0; i < n; ++i) {
            naechster[i] = std::min(naechster[i], abstandQuadrat(p, i, zentren.back()));
            summe += naechster[i] * p.anzahl[i];
        }
        if (!(summe > 0))
            break;
        double rest = zufall.einheit() * summe;
        std::size_t gewaehlt = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (naechster[i] > 0) {
                gewaehlt = i;
                rest -= naechster[i] * p.anzahl[i];
                if (rest < 0)
                    break;
            }
        }
        zentren.push_back(zentrumVon(p, gewaehlt));
    }
    return zentren;
}

struct Cluster
{
    double summeL = 0;
    double summeA = 0;
    double summeB = 0;
    int anzahl = 0;

    Zentrum mittel() const { return {summeL / anzahl, summeA / anzahl, summeB / anzahl}; }

    void dazu(const Cluster &anderer)
    {
        summeL += anderer.summeL;
        summeA += anderer.summeA;
        summeB += anderer.summeB;
        anzahl += anderer.anzahl;
    }

    // Point i of p, its count times, in (vorzeichen 1) or out (-1).
    void punkt(const Punkte &p, std::size_t i, int vorzeichen)
    {
        const double w = double(vorzeichen) * p.anzahl[i];
        summeL += w * p.L[i];
        summeA += w * p.a[i];
        summeB += w * p.b[i];
        anzahl += vorzeichen * int(p.anzahl[i]);
    }
};

std::vector<Cluster> clusterSummen(const Punkte &p, const std::vector<std::int32_t> &zu,
                                   std::size_t k)
{
    std::vector<Cluster> cluster(k);
    for (std::size_t i = 0; i < p.size(); ++i)
        cluster[std::size_t(zu[i])].punkt(p, i, 1);
    return cluster;
}

double abstand(const Zentrum &eins, const Zentrum &zwei)
{
    return farbabstandOk({eins.L, eins.a, eins.b}, {zwei.L, zwei.a, zwei.b});
}

// The centres as the distance loops want them: in float, and always eight,
// those beyond k so far away that they are never nearest, so that a loop over
// all of them vectorises.
struct Zentrenfeld
{
    std::array<float, BildfarbenHoechstens> L;
    std::array<float, BildfarbenHoechstens> a;
    std::array<float, BildfarbenHoechstens> b;

    explicit Zentrenfeld(const std::vector<Zentrum> &zentren)
    {
        // Far, yet its squared distance still a finite float.
        L.fill(1e18f);
        a.fill(1e18f);
        b.fill(1e18f);
        for (std::size_t j = 0; j < zentren.size(); ++j) {
            L[j] = float(zentren[j].L);
            a[j] = float(zentren[j].a);
            b[j] = float(zentren[j].b);
        }
    }

    float abstandQuadrat(const Punkte &p, std::size_t i, std::size_t j) const
    {
        const float dL = p.L[i] - L[j];
        const float da = p.a[i] - a[j];
        const float db = p.b[i] - b[j];
        return dL * dL + da * da + db * db;
    }
};

struct Naechste
{
    std::int32_t zentrum = 0;
    float abstand = 0;
    // To the second nearest centre; infinite where there is only one.
    float zweiter = 0;
};

// The first of the nearest centres, by its distance.
Naechste naechsteZentren(const Punkte &p, std::size_t i, const Zentrenfeld &zentren)
{
    std::array<float, BildfarbenHoechstens> d;
    for (std::size_t j = 0; j < d.size(); ++j)
        d[j] = zentren.abstandQuadrat(p, i, j);
    float eins = d[0];
    float zwei = std::numeric_limits<float>::infinity();
    std::int32_t nummer = 0;
    for (std::size_t j = 1; j < d.size(); ++j) {
        if (d[j] < eins) {
            zwei = eins;
            eins = d[j];
            nummer = std::int32_t(j);
        } else if (d[j] < zwei) {
            zwei = d[j];
        }
    }
    return {nummer, std::sqrt(eins), std::sqrt(zwei)};
}

// Lloyd's k-means from the given centres, with Hamerly's bounds (2010): each
// point keeps an upper bound on its distance from its centre and a lower one
// on its distance from every other, moved on by how far the centres move, and
// is measured again only where the bounds no longer prove its centre nearest.
// The assignments are Lloyd's (but for rounding in near ties), at a fraction
// of the cost once most points have settled. Stops once no point changes its centre, or after
// LloydSchritteHoechstens assignments; zu[i] is then the centre of point i.
// False when cancelled.
bool kMittel(const Punkte &p, std::vector<Zentrum> &zentren, std::vector<std::int32_t> &zu,
             const std::atomic<bool> *abbrechen)
{
    const std::size_t n = p.size();
    const std::size_t k = zentren.size();
    // The bounds are kept net of how far the centres have moved in all: the
    // upper one less its centre's way, the lower one plus the sum of each
    // step's longest way. A step then moves them all by updating k + 1 sums.
    std::vector<double> weg(k, 0.0);
    double wegWeitester = 0;
    std::vector<float> oben(n);
    std::vector<float> unten(n);
    zu.assign(n, 0);
    {
        const Zentrenfeld feld(zentren);
        for (std::size_t i = 0; i < n; ++i) {
            const Naechste naechste = naechsteZentren(p, i, feld);
            zu[i] = naechste.zentrum;
            oben[i] = naechste.abstand;
            unten[i] = naechste.zweiter;
        }
    }
    std::vector<Cluster> cluster = clusterSummen(p, zu, k);
    std::vector<float> wegF(k);
    std::vector<float> halbeLuecke(k);
    std::vector<std::uint32_t> pruefen(n);
    for (int schritt = 2; schritt <= LloydSchritteHoechstens; ++schritt) {
        if (abgebrochen(abbrechen))
            return false;
        // An empty cluster keeps its centre.
        double weitester = 0;
        for (std::size_t j = 0; j < k; ++j) {
            const Zentrum vorher = zentren[j];
            if (cluster[j].anzahl > 0)
                zentren[j] = cluster[j].mittel();
            const double bewegt = abstand(vorher, zentren[j]);
            weg[j] += bewegt;
            weitester = std::max(weitester, bewegt);
        }
        wegWeitester += weitester;
        const float wegWeitesterF = float(wegWeitester);
        const Zentrenfeld feld(zentren);
        for (std::size_t j = 0; j < k; ++j) {
            wegF[j] = float(weg[j]);
            halbeLuecke[j] = std::numeric_limits<float>::infinity();
            for (std::size_t m = 0; m < k; ++m) {
                if (m != j)
                    halbeLuecke[j] =
                        std::min(halbeLuecke[j], float(abstand(zentren[j], zentren[m]) / 2));
            }
        }
        // First, without a branch to mispredict, the points whose bounds no
        // longer prove their centre nearest are listed; then only those are
        // measured.
        std::size_t offen = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = std::size_t(zu[i]);
            pruefen[offen] = std::uint32_t(i);
            offen += oben[i] + wegF[j] > std::max(halbeLuecke[j], unten[i] - wegWeitesterF);
        }
        bool geaendert = false;
        for (std::size_t m = 0; m < offen; ++m) {
            const std::size_t i = pruefen[m];
            const std::size_t alt = std::size_t(zu[i]);
            const float abstandAlt = std::sqrt(feld.abstandQuadrat(p, i, alt));
            oben[i] = abstandAlt - wegF[alt];
            if (abstandAlt <= std::max(halbeLuecke[alt], unten[i] - wegWeitesterF))
                continue;
            const Naechste naechste = naechsteZentren(p, i, feld);
            const std::size_t neu = std::size_t(naechste.zentrum);
            oben[i] = naechste.abstand - wegF[neu];
            unten[i] = naechste.zweiter + wegWeitesterF;
            if (neu != alt) {
                cluster[alt].punkt(p, i, -1);
                cluster[neu].punkt(p, i, 1);
                zu[i] = naechste.zentrum;
                geaendert = true;
            }
        }
        if (!geaendert)
            break;
    }
    return true;
}

// Merges the closest pair of clusters while it is closer than
// BildfarbenNaehe; gruppe[j] is then the cluster that cluster j went into.
// Empty clusters take no part.
std::vector<std::size_t> clusterZusammenlegen(std::vector<Cluster> &cluster)
{
    std::vector<std::size_t> gruppe(cluster.size());
    for (std::size_t j = 0; j < cluster.size(); ++j)
        gruppe[j] = j;
    for (;;) {
        double naechster = BildfarbenNaehe;
        std::pair<std::size_t, std::size_t> paar{0, 0};
        for (std::size_t i = 0; i < cluster.size(); ++i) {
            for (std::size_t j = i + 1; j < cluster.size(); ++j) {
                if (cluster[i].anzahl == 0 || cluster[j].anzahl == 0)
                    continue;
                const double d = abstand(cluster[i].mittel(), cluster[j].mittel());
                if (d < naechster) {
                    naechster = d;
                    paar = {i, j};
                }
            }
        }
        if (paar.first == paar.second)
            return gruppe;
        cluster[paar.first].dazu(cluster[paar.second]);
        cluster[paar.second] = Cluster{};
        for (std::size_t &g : gruppe) {
            if (g == paar.second)
                g = paar.first;
        }
    }
}

} // namespace

std::optional<Bildfarben> bildfarbenFinden(const Bildansicht &bild,
                                           const std::atomic<bool> *abbrechen)
{
    Bildfarben ergebnis;
    if (!gueltig(bild))
        return ergebnis;
    Zufall zufall(Startwert);
    Punkte punkte;
    {
        std::vector<std::uint32_t> stichprobe;
        const bool genommen = mitFormat(bild.format, [&](auto format) {
            return stichprobeNehmen<decltype(format)::value>(bild, zufall, abbrechen, stichprobe);
        });
        if (!genommen || abgebrochen(abbrechen))
            return std::nullopt;
        ergebnis.gezaehlt = int(stichprobe.size());
        if (stichprobe.empty())
            return ergebnis;
        farbenSortieren(stichprobe);
        if (!punkteBilden(stichprobe, abbrechen, punkte))
            return std::nullopt;
    }

    std::vector<Zentrum> zentren = zentrenSaeen(punkte, ergebnis.gezaehlt, zufall);
    const std::size_t n = punkte.size();
    const std::size_t k = zentren.size();
    std::vector<std::int32_t> zu;
    if (!kMittel(punkte, zentren, zu, abbrechen))
        return std::nullopt;
    // Summed afresh: the steps' running sums have taken rounding from every
    // point that moved.
    std::vector<Cluster> cluster = clusterSummen(punkte, zu, k);

    const std::vector<std::size_t> gruppe = clusterZusammenlegen(cluster);
    std::vector<Zentrum> mittel(k);
    for (std::size_t j = 0; j < k; ++j) {
        if (cluster[j].anzahl > 0)
            mittel[j] = cluster[j].mittel();
    }
    // Points run in ascending colour value, so of equally near pixels the
    // lower value wins.
    std::vector<double> naechster(k, std::numeric_limits<double>::infinity());
    std::vector<std::uint32_t> vertreter(k, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t g = gruppe[std::size_t(zu[i])];
        const double d = abstandQuadrat(punkte, i, mittel[g]);
        if (d < naechster[g]) {
            naechster[g] = d;
            vertreter[g] = punkte.farbe[i];
        }
    }

    const std::int64_t gezaehlt = ergebnis.gezaehlt;
    std::vector<std::pair<Bildfarbe, double>> mitHelligkeit;
    for (std::size_t j = 0; j < k; ++j) {
        const std::int64_t anzahl = cluster[j].anzahl;
        if (anzahl == 0 || anzahl * 100 < gezaehlt * BildfarbenMindestProzent)
            continue;
        Bildfarbe farbe;
        farbe.farbe = Farbwert(vertreter[j]);
        farbe.anzahl = int(anzahl);
        farbe.anteil = double(anzahl) / double(gezaehlt);
        farbe.prozent = int((anzahl * 200 + gezaehlt) / (2 * gezaehlt));
        mitHelligkeit.emplace_back(farbe, oklabAusFarbe(farbe.farbe).L);
    }
    std::sort(mitHelligkeit.begin(), mitHelligkeit.end(), [](const auto &x, const auto &y) {
        if (x.first.anzahl != y.first.anzahl)
            return x.first.anzahl > y.first.anzahl;
        if (x.second != y.second)
            return x.second > y.second;
        return x.first.farbe.wert() < y.first.farbe.wert();
    });
    for (const auto &[farbe, helligkeit] : mitHelligkeit)
        ergebnis.farben.push_back(farbe);
    return ergebnis;
}

std::optional<Farbwert> bildpunkt(const Bildansicht &bild, int x, int y)
{
    if (!gueltig(bild) || x < 0 || y < 0 || x >= bild.breite || y >= bild.hoehe)
        return std::nullopt;
    const unsigned char *p = bild.pixel + y * bild.zeilenabstand + 4 * std::ptrdiff_t(x);
    const std::uint32_t pixel =
        mitFormat(bild.format, [p](auto format) { return pixelLesen<decltype(format)::value>(p); });
    if (pixel == 0)
        return std::nullopt;
    return Farbwert(pixel & 0xFFFFFF);
}
