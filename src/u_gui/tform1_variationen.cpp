// TForm1: the variations page.
#include "tform1.h"

void TForm1::baueVariationenSeite() {}

void TForm1::VariationenAktualisieren(QObject *) {}
