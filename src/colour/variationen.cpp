/*
 * Divides a colour's distance to black or white into equal steps and rounds the chosen multiple.
 */
#include "variationen.h"

#include "helligkeit.h"

int Variationsanpassung(int index, int anzahl, int abstandSchwarz, int abstandWeiss)
{
    const double teile = anzahl + 1;
    if (index < 0)
        return rundeGerade(abstandSchwarz / teile * -index);
    if (index > 0)
        return rundeGerade(abstandWeiss / teile * index);
    return 0;
}
