// The brightness recipe on hardware whose long double has a 64-bit significand.
#include "genauigkeit.h"

#ifdef CHROMELA_HAT_80BIT_LONG_DOUBLE

#include <cmath>

namespace genauigkeit::nativ {

double faktorAbdunkeln(int weg, int abstand)
{
    // The cast must precede the division: as integers, any weg below abstand would give 0.
    const long double quotient = static_cast<long double>(weg) / abstand;
    return static_cast<double>(1.0L - quotient);
}

double faktorAufhellen(int weg, int abstand)
{
    return static_cast<double>(static_cast<long double>(weg) / abstand);
}

int kanalAbdunkeln(int kanal, double faktor)
{
    return static_cast<int>(std::nearbyintl(static_cast<long double>(kanal) * faktor));
}

int kanalAufhellen(int kanal, double faktor)
{
    // For kanal 200 and faktor 0.5 the increase is 27.5, and the sum 227.5 lies halfway, so it
    // goes to the even 228.
    const long double zuwachs = static_cast<long double>(255 - kanal) * faktor;
    return static_cast<int>(std::nearbyintl(kanal + zuwachs));
}

} // namespace genauigkeit::nativ

#endif
