// libFuzzer target: the brightness adjustment over its whole input domain. Any
// colour and any adjustment, inside the slider's range or not, gives a colour
// that moved the right way, and the two rounding paths agree.
#include "genauigkeit.h"
#include "helligkeit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Takes three channel bytes and a signed two-byte adjustment from the input, so the adjustment
// runs from -32768 to 32767. A broken rule ends in abort(), which libFuzzer records as a crash
// together with the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse < 5)
        return 0;
    const int rot = daten[0];
    const int gruen = daten[1];
    const int blau = daten[2];
    std::int16_t roh;
    // Copied bytewise, because daten + 3 need not be aligned for a 16-bit read.
    std::memcpy(&roh, daten + 3, sizeof roh);
    const int anpassung = roh;

    const int minimum = AbstandSchwarz(rot, gruen, blau);
    const int maximum = AbstandWeiss(rot, gruen, blau);
    if (minimum > 0 || minimum < -442 || maximum < 0 || maximum > 442)
        std::abort();

    const Farbwert f = FarbeAnpassen(anpassung, rot, gruen, blau);
    const bool dunkler = f.rot() <= rot && f.gruen() <= gruen && f.blau() <= blau;
    const bool heller = f.rot() >= rot && f.gruen() >= gruen && f.blau() >= blau;
    if ((anpassung < 0 && !dunkler) || (anpassung > 0 && !heller))
        std::abort();
    // With a limit of 0, an adjustment of 0 must give the end colour here and the unchanged colour
    // below, so only black may have minimum 0 and only white maximum 0.
    if (anpassung <= minimum && f != Farben::Schwarz)
        std::abort();
    if (anpassung >= maximum && f != Farben::Weiss)
        std::abort();
    if (anpassung == 0 && f != Farbwert::ausKanaelen(rot, gruen, blau))
        std::abort();

#ifdef CHROMELA_HAT_80BIT_LONG_DOUBLE
    using namespace genauigkeit;
    const int abstand = anpassung < 0 ? -minimum : maximum;
    // Capped at the distance: with minimum -100 and anpassung -300, abstand and weg are both 100.
    // A weg of 0 is skipped, which keeps a zero distance out of the factor functions.
    const int weg = std::min(anpassung < 0 ? -anpassung : anpassung, abstand);
    if (weg > 0) {
        const double nativ = anpassung < 0 ? nativ::faktorAbdunkeln(weg, abstand)
                                           : nativ::faktorAufhellen(weg, abstand);
        const double exakt = anpassung < 0 ? exakt::faktorAbdunkeln(weg, abstand)
                                           : exakt::faktorAufhellen(weg, abstand);
        // Compares bits, as == would let 0.0 pass for -0.0.
        if (std::memcmp(&nativ, &exakt, sizeof nativ) != 0)
            std::abort();
        for (const int kanal : {rot, gruen, blau}) {
            const bool gleich =
                anpassung < 0
                    ? nativ::kanalAbdunkeln(kanal, nativ) == exakt::kanalAbdunkeln(kanal, exakt)
                    : nativ::kanalAufhellen(kanal, nativ) == exakt::kanalAufhellen(kanal, exakt);
            if (!gleich)
                std::abort();
        }
    }
#endif
    return 0;
}
