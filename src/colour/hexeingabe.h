#pragma once

#include "farbwert.h"

#include <optional>
#include <string_view>

// The value of a hexadecimal digit (0-9, A-F, a-f), -1 for any other byte.
int hexZiffer(char c);

// Reads the text of the hexadecimal entry field as RRGGBB. The text is padded
// on the right with "000000" and only its first six characters count, so an
// empty text is black and "FF8" is FF8000. Each pair must be two hexadecimal
// digits (0-9, A-F, a-f); anything else in any pair - a blank, a sign, a
// prefix, a non-ASCII character - rejects the whole text, with no partial
// result. Takes any byte string: the text is expected as UTF-8, and since every
// byte of a multi-byte character is outside ASCII, counting bytes decides the
// same as counting characters.
std::optional<Farbwert> farbeAusHexEingabe(std::string_view text);
