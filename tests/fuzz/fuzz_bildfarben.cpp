// libFuzzer target: the colours of any picture. The first five bytes give the
// format, the size (up to 512 x 512, beyond the sample) and up to 7 bytes
// after each row; the picture's bytes repeat the rest of the input. The buffer
// holds exactly the bytes the view covers, the last row without its extra
// bytes, so that a read past them is caught. Every colour found is a pixel of
// the picture, the counts and shares add up, and a second search gives the
// same.
#include "bildfarben.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse < 6)
        return 0;
    const Pixelformat format = Pixelformat(daten[0] % 6);
    const int breite = 1 + (daten[1] | (daten[2] & 1) << 8);
    const int hoehe = 1 + (daten[3] | (daten[4] & 1) << 8);
    const int rand = daten[2] >> 1 & 7;
    const std::ptrdiff_t abstand = std::ptrdiff_t(breite) * 4 + rand;
    std::vector<unsigned char> pixel(std::size_t(abstand * (hoehe - 1) + breite * 4));
    for (std::size_t i = 0; i < pixel.size(); ++i)
        pixel[i] = daten[5 + i % (groesse - 5)];
    const Bildansicht bild{pixel.data(), breite, hoehe, abstand, format};

    const std::optional<Bildfarben> ergebnis = bildfarbenFinden(bild);
    if (!ergebnis || ergebnis != bildfarbenFinden(bild))
        std::abort();
    const int gezaehlt = ergebnis->gezaehlt;
    if (gezaehlt < 0 || gezaehlt > std::min(breite * hoehe, BildStichprobeHoechstens))
        std::abort();
    // Eight clusters hold every counted pixel, so one holds more than 1 %.
    if (ergebnis->farben.empty() != (gezaehlt == 0) ||
        ergebnis->farben.size() > std::size_t(BildfarbenHoechstens))
        std::abort();

    std::vector<std::uint32_t> vorhanden;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (const std::optional<Farbwert> f = bildpunkt(bild, x, y))
                vorhanden.push_back(f->wert());
        }
    }
    std::sort(vorhanden.begin(), vorhanden.end());
    long summe = 0;
    for (std::size_t i = 0; i < ergebnis->farben.size(); ++i) {
        const Bildfarbe &f = ergebnis->farben[i];
        summe += f.anzahl;
        if (!std::binary_search(vorhanden.begin(), vorhanden.end(), f.farbe.wert()))
            std::abort();
        if (long(f.anzahl) * 100 < gezaehlt || f.anteil != double(f.anzahl) / gezaehlt ||
            f.prozent != int((long(f.anzahl) * 200 + gezaehlt) / (2L * gezaehlt)))
            std::abort();
        if (i > 0 && f.anzahl > ergebnis->farben[i - 1].anzahl)
            std::abort();
    }
    if (summe > gezaehlt)
        std::abort();
    return 0;
}
