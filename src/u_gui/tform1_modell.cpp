// TForm1: the colour cube view.
#include "tform1.h"

void TForm1::baueModellSeite()
{
    Modell = komponente<QWidget>(QStringLiteral("Modell"), TabSheet5);
}
