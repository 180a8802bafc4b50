#pragma once

// Random pages for the scheme formats' tests, and the fixed example page;
// plain C++, shared by the round trips and the program that feeds the real
// readers.

#include "helligkeit.h"
#include "seitenschema.h"

#include <cstdint>
#include <random>
#include <string>

// The example page: the colours of the CSS Color 4 reference table
// (daten/oklch-reference.csv), a heading that remembers a darker base colour,
// and the dark scheme where asked for.
inline Seitenschema beispielseite(bool mitDunkel)
{
    const auto farbe = [](std::uint32_t rgb) {
        return Farbwert::ausKanaelen(int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
    };
    const auto selbst = [&farbe](std::uint32_t rgb) {
        return Elementfarbe{farbe(rgb), farbe(rgb), 0};
    };
    const auto angepasst = [&farbe](std::uint32_t grund, int anpassung) {
        const Farbwert g = farbe(grund);
        return Elementfarbe{FarbeAnpassen(anpassung, g.rot(), g.gruen(), g.blau()), g, anpassung};
    };
    Seitenschema seite;
    seite.hell = {selbst(0xF4F1EA), angepasst(0x3A7BD5, -40), selbst(0xFF99FF), selbst(0x000000),
                  selbst(0x0A141E), selbst(0x123456),         selbst(0x808080)};
    seite.schriften = {{
        {"DejaVu Serif", 18, 700, false},
        {"DejaVu Sans", 10, 400, false},
        {"DejaVu Sans", 10, 400, false},
        {"DejaVu Sans", 10.5, 400, false},
        {"DejaVu Sans", 10, 700, false},
        {"DejaVu Sans Mono", 9.25, 300, true},
    }};
    if (mitDunkel)
        seite.dunkel = Farbsatz{selbst(0x010101),       angepasst(0x2E8B57, 120), selbst(0xFEFEFE),
                                selbst(0xE08E45),       selbst(0x70F1B5),         selbst(0xC0C0C0),
                                angepasst(0x808080, 60)};
    return seite;
}

// A random page: each element's base colour and an adjustment within its
// slider range (a third of them 0), the colour it gives, a dark scheme on
// half the pages; sizes in whole hundredths of a point, weights 1 to 1000,
// italic at random. With `wildeFamilien` families hold quotes, backslashes,
// blanks at either end, control characters and text beyond ASCII; without,
// only what a font's name usually holds.
class Seitenzufall
{
public:
    explicit Seitenzufall(std::uint32_t saat) : m_zufall(saat) {}

    Seitenschema seite(bool wildeFamilien)
    {
        Seitenschema s;
        s.hell = farbsatz();
        if (zahl(0, 1) == 1)
            s.dunkel = farbsatz();
        for (Schriftangabe &schrift : s.schriften) {
            schrift.familie = familie(wildeFamilien);
            schrift.punkte = zahl(1, 9600) / 100.0;
            const int art = zahl(0, 3);
            schrift.gewicht = art == 0 ? 400 : art == 1 ? 700 : zahl(1, 1000);
            schrift.kursiv = zahl(0, 1) == 1;
        }
        return s;
    }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }

private:
    Farbsatz farbsatz()
    {
        Farbsatz satz;
        for (Elementfarbe &e : satz) {
            const Farbwert g = Farbwert::ausKanaelen(zahl(0, 255), zahl(0, 255), zahl(0, 255));
            const int anpassung = zahl(0, 2) == 0
                                      ? 0
                                      : zahl(AbstandSchwarz(g.rot(), g.gruen(), g.blau()),
                                             AbstandWeiss(g.rot(), g.gruen(), g.blau()));
            e = {FarbeAnpassen(anpassung, g.rot(), g.gruen(), g.blau()), g, anpassung};
        }
        return satz;
    }

    std::string familie(bool wild)
    {
        static const char *const Zahm[] = {"DejaVu Sans",     "DejaVu Serif", "Noto Sans Mono",
                                           "Liberation Sans", "Fira Code",    "Source Serif 4"};
        static const char *const Wild[] = {"\"", "\\",   "'",   " ",    "\t",   "\n", "ä",  "Ü",
                                           "ß",  "中文", "😀",   "{",    "}",    ";",  "/*", "*/",
                                           "//", ":",    "\\9", "\x7f", "\x01", "a",  "Z",  "0"};
        if (!wild || zahl(0, 3) == 0)
            return Zahm[zahl(0, 5)];
        std::string text;
        for (int n = zahl(1, 12); n > 0; --n)
            text += Wild[zahl(0, int(std::size(Wild)) - 1)];
        return text;
    }

    std::mt19937 m_zufall;
};
