// TForm1: the preview mock-up, the element rows, selection, fonts and copying.
#include "tform1.h"

void TForm1::baueVorschau() {}

void TForm1::baueElementspalte() {}

void TForm1::AnfangsschriftenSetzen() {}

void TForm1::ElementEinfaerben() {}
