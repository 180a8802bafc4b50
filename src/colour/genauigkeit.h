#pragma once

// The two halves of the brightness recipe, in two implementations that must
// agree bit for bit: with the processor's 80-bit long double where it has one,
// and in exact integer arithmetic everywhere. Arguments: weg is the distance to
// travel, abstand the distance to the end point, 0 < weg <= abstand <= 442;
// kanal is a channel value 0..255.
namespace genauigkeit {

#if defined(__SIZEOF_LONG_DOUBLE__) && __LDBL_MANT_DIG__ == 64
#define CHROMELA_HAT_80BIT_LONG_DOUBLE 1
namespace nativ {
double faktorAbdunkeln(int weg, int abstand); // double(1 - weg / abstand)
double faktorAufhellen(int weg, int abstand); // double(weg / abstand)
int kanalAbdunkeln(int kanal, double faktor); // round(kanal * faktor)
int kanalAufhellen(int kanal, double faktor); // round(kanal + (255 - kanal) * faktor)
} // namespace nativ
#endif

namespace exakt {
double faktorAbdunkeln(int weg, int abstand);
double faktorAufhellen(int weg, int abstand);
int kanalAbdunkeln(int kanal, double faktor);
int kanalAufhellen(int kanal, double faktor);
} // namespace exakt

} // namespace genauigkeit
