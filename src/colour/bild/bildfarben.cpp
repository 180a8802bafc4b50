#include "bildfarben.h"

#include "oklab.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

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

float abstandQuadrat(const Punkte &p, std::size_t i, const Zentrum &z)
{
    const float dL = p.L[i] - float(z.L);
    const float da = p.a[i] - float(z.a);
    const float db = p.b[i] - float(z.b);
    return dL * dL + da * da + db * db;
}

double abstandQuadratGenau(const Punkte &p, std::size_t i, const Zentrum &z)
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

    std::vector<float> naechster(n, std::numeric_limits<float>::infinity());
    while (zentren.size() < std::size_t(BildfarbenHoechstens)) {
        double summe = 0;
        for (std::size_t i = 0; i < n; ++i) {
            naechster[i] = std::min(naechster[i], abstandQuadrat(p, i, zentren.back()));
            summe += double(naechster[i]) * p.anzahl[i];
        }
        if (!(summe > 0))
            break;
        double rest = zufall.einheit() * summe;
        std::size_t gewaehlt = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (naechster[i] > 0) {
                gewaehlt = i;
                rest -= double(naechster[i]) * p.anzahl[i];
                if (rest < 0)
                    break;
            }
        }
        zentren.push_back(zentrumVon(p, gewaehlt));
    }
    return zentren;
}

// Each point to its nearest centre (the first of equals); whether any point
// changed its centre. The loop over points runs inside the loop over
// centres, so that it vectorises.
bool zuordnen(const Punkte &p, const std::vector<Zentrum> &zentren, std::vector<std::int32_t> &zu,
              std::vector<std::int32_t> &neu, std::vector<float> &bester)
{
    const std::size_t n = p.size();
    std::fill(bester.begin(), bester.end(), std::numeric_limits<float>::infinity());
    for (std::size_t j = 0; j < zentren.size(); ++j) {
        const float zL = float(zentren[j].L);
        const float za = float(zentren[j].a);
        const float zb = float(zentren[j].b);
        const std::int32_t nummer = std::int32_t(j);
        for (std::size_t i = 0; i < n; ++i) {
            const float dL = p.L[i] - zL;
            const float da = p.a[i] - za;
            const float db = p.b[i] - zb;
            const float d = dL * dL + da * da + db * db;
            const bool naeher = d < bester[i];
            bester[i] = naeher ? d : bester[i];
            neu[i] = naeher ? nummer : neu[i];
        }
    }
    const bool geaendert = neu != zu;
    zu.swap(neu);
    return geaendert;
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
};

std::vector<Cluster> clusterSummen(const Punkte &p, const std::vector<std::int32_t> &zu,
                                   std::size_t k)
{
    std::vector<Cluster> cluster(k);
    for (std::size_t i = 0; i < p.size(); ++i) {
        Cluster &c = cluster[std::size_t(zu[i])];
        const double w = p.anzahl[i];
        c.summeL += w * p.L[i];
        c.summeA += w * p.a[i];
        c.summeB += w * p.b[i];
        c.anzahl += int(p.anzahl[i]);
    }
    return cluster;
}

double abstand(const Zentrum &eins, const Zentrum &zwei)
{
    return farbabstandOk({eins.L, eins.a, eins.b}, {zwei.L, zwei.a, zwei.b});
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
    std::vector<std::int32_t> zu(n, -1);
    std::vector<std::int32_t> neu(n, 0);
    std::vector<float> bester(n);
    std::vector<Cluster> cluster;
    for (int schritt = 1;; ++schritt) {
        if (abgebrochen(abbrechen))
            return std::nullopt;
        const bool geaendert = zuordnen(punkte, zentren, zu, neu, bester);
        cluster = clusterSummen(punkte, zu, k);
        if (!geaendert || schritt == LloydSchritteHoechstens)
            break;
        // An empty cluster keeps its centre; it is left out at the end.
        for (std::size_t j = 0; j < k; ++j) {
            if (cluster[j].anzahl > 0)
                zentren[j] = cluster[j].mittel();
        }
    }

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
        const double d = abstandQuadratGenau(punkte, i, mittel[g]);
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
