// The brightness recipe in exact integer arithmetic, for platforms without an
// 80-bit long double.
#include "genauigkeit.h"

#include <stdexcept>

namespace genauigkeit::exakt {

double faktorAbdunkeln(int, int) { throw std::logic_error("noch nicht gebaut"); }
double faktorAufhellen(int, int) { throw std::logic_error("noch nicht gebaut"); }
int kanalAbdunkeln(int, double) { throw std::logic_error("noch nicht gebaut"); }
int kanalAufhellen(int, double) { throw std::logic_error("noch nicht gebaut"); }

} // namespace genauigkeit::exakt
