// Screencopy where the program is built without libwayland-client.
#include "wlrbildschirmkopie.h"

bool WlrBildschirmkopie::vorhanden()
{
    return false;
}

std::vector<WlrBildschirmkopie::Ausgabe> WlrBildschirmkopie::aufnehmen()
{
    return {};
}
