// TForm1: the palette page and the input page.
#include "tform1.h"

void TForm1::baueFarbenSeite() {}

void TForm1::baueEingabeSeite() {}
