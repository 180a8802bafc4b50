#pragma once

// What the scheme formats' writers and readers share; not for use elsewhere.

#include "cssfarbe.h"
#include "schemaformate.h"
#include "schemalesen.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace schemaformat {

// --- Writing ---

// "#rrggbb", lower case; the top byte ignored.
std::string hex(Farbwert farbe);

// A family as a quoted CSS (and Sass) string: a quote or backslash escaped, a
// control character as a hexadecimal escape followed by a blank.
std::string cssZeichenkette(std::string_view text);

// A JSON string: quote, backslash and control characters escaped.
std::string jsonZeichenkette(std::string_view text);

// Points with hundredths at most and no trailing zeros, then "pt": "10.5pt".
std::string punktzahl(double punkte);

// A decimal with at most `stellen` decimals, trailing zeros dropped.
std::string festkomma(double wert, int stellen);

// The comment text of one colour in one scheme, or of an element's light and
// dark colour: "oklch(…), Chromela: Grundfarbe #…, Anpassung N", with a dark
// colour each part as "light / dark".
std::string gedaechtnisKommentar(const Elementfarbe &hell, const Elementfarbe *dunkel = nullptr);

// --- Reading ---

std::string kleinbuchstaben(std::string_view text);

// ASCII letters and the Latin-1 capitals in UTF-8 folded to lower case, runs of
// blanks made one space, blanks around removed: for names as a user types them.
std::string namensform(std::string_view text);

// The element whose identifier the text is, in any letter case; -1 if none.
int elementAusBezeichner(std::string_view text);

// "#rrggbb" or "rrggbb" in any letter case, blanks around allowed.
std::optional<Farbwert> hexLesen(std::string_view text);

// A base colour and adjustment as a comment carries them.
struct Gedaechtnis
{
    Farbwert grundfarbe;
    int anpassung = 0;
};

// The memory in a colour's comment, as gedaechtnisKommentar writes it, in any
// letter case and spacing: [0] the first (light) scheme's, [1] the second's
// where the comment pairs them. Nothing where the comment holds no readable
// memory.
std::array<std::optional<Gedaechtnis>, 2> gedaechtnisAusKommentar(std::string_view kommentar);

// The colour with its memory where that memory gives it: the adjustment within
// the base colour's slider range and FarbeAnpassen(anpassung, grundfarbe) the
// colour. Otherwise the colour remembers itself, adjustment 0.
Elementfarbe elementfarbe(Farbwert farbe, const std::optional<Gedaechtnis> &gedaechtnis);

// A colour value of a style sheet: one colour as cssFarbeLesen reads it, or
// light-dark(<light>, <dark>). Nothing where it is neither.
struct Farbpaar
{
    Farbwert hell;
    std::optional<Farbwert> dunkel;
};
std::optional<Farbpaar> farbpaarLesen(std::string_view wert);

// A font family: a quoted string (CSS escapes decoded) or unquoted words; of a
// list the first. Nothing where it is neither.
std::optional<std::string> familieLesen(std::string_view wert);

// A size: a number greater than 0 with pt, px (× 3/4) or rem (× 12), up to
// 10000 pt; in points rounded to hundredths.
std::optional<double> punkteLesen(std::string_view wert);

// normal, bold or a number 1 to 1000 (rounded).
std::optional<int> gewichtLesen(std::string_view wert);

// italic or oblique (true), normal (false).
std::optional<bool> kursivLesen(std::string_view wert);

// A plain decimal number: sign, digits, optional decimals and exponent.
std::optional<double> zahlLesen(std::string_view text);

// Points rounded to hundredths.
double aufHundertstel(double punkte);

// The readers of each format. Each reads the whole text or nothing: a syntax
// error, or a value of a named element that cannot be read, gives std::nullopt.
std::optional<GelesenesSchema> stilblattLesen(std::string_view text, Schemaformat format);
std::optional<GelesenesSchema> scssLesen(std::string_view text);
std::optional<GelesenesSchema> dtcgLesen(std::string_view text);
std::optional<GelesenesSchema> gimpPaletteLesen(std::string_view text);

} // namespace schemaformat
