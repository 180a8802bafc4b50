/*
 * Moves a colour toward black or white by a distance measured in RGB space. FarbeAnpassen gets the
 * full distance from AbstandSchwarz or AbstandWeiss, caps the step at it, and turns both into one
 * factor that it applies to each channel. The rechenweg alias picks the arithmetic at compile
 * time.
 */
#include "helligkeit.h"

#include "genauigkeit.h"

#include <algorithm>
#include <cmath>

#ifdef CHROMELA_HAT_80BIT_LONG_DOUBLE
namespace rechenweg = genauigkeit::nativ;
#else
namespace rechenweg = genauigkeit::exakt;
#endif

int rundeGerade(double wert)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

namespace {
int laenge(int a, int b, int c)
{
    // The sum is at most 3 * 255 * 255 = 195075, which fits an int; its root, about 441.67, rounds
    // to 442.
    return rundeGerade(std::sqrt(double(a * a + b * b + c * c)));
}
} // namespace

int AbstandSchwarz(int rot, int gruen, int blau)
{
    return -laenge(rot, gruen, blau);
}

int AbstandWeiss(int rot, int gruen, int blau)
{
    return laenge(255 - rot, 255 - gruen, 255 - blau);
}

Farbwert FarbeAnpassen(int anpassung, int rot, int gruen, int blau)
{
    // Masking comes first so that the distance is measured on the same channel values that are
    // scaled.
    rot &= 0xFF;
    gruen &= 0xFF;
    blau &= 0xFF;
    if (anpassung < 0) {
        const int abstand = -AbstandSchwarz(rot, gruen, blau);
        const int weg = std::min(-anpassung, abstand);
        // Black itself ends here: its abstand is 0, which must not reach the division.
        if (weg == 0)
            return Farbwert::ausKanaelen(rot, gruen, blau);
        const double f = rechenweg::faktorAbdunkeln(weg, abstand);
        return Farbwert::ausKanaelen(rechenweg::kanalAbdunkeln(rot, f),
                                     rechenweg::kanalAbdunkeln(gruen, f),
                                     rechenweg::kanalAbdunkeln(blau, f));
    }
    if (anpassung > 0) {
        const int abstand = AbstandWeiss(rot, gruen, blau);
        const int weg = std::min(anpassung, abstand);
        if (weg == 0)
            return Farbwert::ausKanaelen(rot, gruen, blau);
        // From black, 221 of 442 gives e = 0.5, and each channel becomes 127.5, rounded to 128.
        const double e = rechenweg::faktorAufhellen(weg, abstand);
        return Farbwert::ausKanaelen(rechenweg::kanalAufhellen(rot, e),
                                     rechenweg::kanalAufhellen(gruen, e),
                                     rechenweg::kanalAufhellen(blau, e));
    }
    return Farbwert::ausKanaelen(rot, gruen, blau);
}

Farbwert Komplementaerfarbe(Farbwert farbe)
{
    return Farbwert::ausKanaelen(255 - farbe.rot(), 255 - farbe.gruen(), 255 - farbe.blau());
}
