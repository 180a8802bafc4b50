#pragma once

// The brightness adjustment of one swatch in a row of variations of a colour.
//
// index runs from -anzahl (darkest) over 0 (the colour itself) to anzahl
// (lightest); anzahl is the number of variations on each side, 0..3.
// abstandSchwarz (<= 0) and abstandWeiss (>= 0) are the colour's distances to
// black and white, so the result always lies inside the brightness slider's
// range for that colour. The distance is divided by anzahl + 1 in floating
// point first and then multiplied by |index|; the product is rounded to
// nearest, an exact half to the even neighbour (-114.5 -> -114, 131.5 -> 132).
int Variationsanpassung(int index, int anzahl, int abstandSchwarz, int abstandWeiss);
