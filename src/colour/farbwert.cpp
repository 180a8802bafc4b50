/*
 * Formats a colour through a stack buffer holding six digits and the terminator.
 */
#include "farbwert.h"

#include <cstdio>

std::string Farbwert::text() const
{
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%02X%02X%02X", rot(), gruen(), blau());
    return puffer;
}
