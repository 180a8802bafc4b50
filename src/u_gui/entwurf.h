#pragma once

#include <QRect>
#include <QSize>

// The window's designed sizes and places, in pixels at scale 1. Controls are
// placed for containers of these sizes and follow their containers from there.
namespace Entwurf {
constexpr QSize Fenster(932, 548);
constexpr int FensterRand = 10;
constexpr QSize Vorschau(278, 528);
constexpr QSize Elementspalte(286, 528);
constexpr int MischfarbeHoehe = 142;
// A page of the tab control ("Eingabe", "Variationen").
constexpr QSize Seite(332, 347);
// Tick interval and page step of every slider.
constexpr int ReglerSchritt = 16;

// The preview's fields: the heading, each menu item right below the field
// before it, and the free text under them.
constexpr QRect Ueberschrift(14, 126, 248, 21);
constexpr QRect Freitext(14, 301, 248, 191);

// One row of the element column, for a panel Elementspalte.width() wide.
struct Zeile
{
    int hoehe;         // of the panel
    QRect auswahl;     // the selection toggle
    QRect kopieren;    // "Kopieren"
    QRect uebernehmen; // "Farbe übernehmen >>"
    // The contrast readout, in the free strip between the font controls and
    // "Kopieren"; the background row has none.
    QRect kontrast;
};
constexpr Zeile Hintergrundzeile{66, QRect(5, 6, 20, 54), QRect(30, 30, 75, 30),
                                 QRect(126, 30, 154, 30), QRect()};
constexpr Zeile Textzeile{77, QRect(5, 6, 20, 66), QRect(30, 41, 75, 30), QRect(126, 41, 154, 30),
                          QRect(30, 27, 127, 14)};
// The background row's caption, and a text row's bold box, size and font
// button; captions are as wide as their text from their place on.
constexpr QRect Hintergrundbeschriftung(30, 6, 68, 17);
constexpr QRect Fett(30, 9, 36, 17);
constexpr QRect Groesse(94, 6, 50, 21);
constexpr QRect Schrift(158, 6, 122, 30);
// The switch between the page's light and dark scheme, in the background
// row's free space right of its caption, above its buttons.
constexpr QRect SchemaHell(126, 6, 75, 22);
constexpr QRect SchemaDunkel(205, 6, 75, 22);

// The page "Farben": pixels between the page's edge and the swatches, and
// between neighbouring swatches.
constexpr int Palettenabstand = 20;

// The page "Eingabe": the entry's caption, the entry, the colour button, and
// the five wide buttons one under the other, the last two as far apart as the
// first three.
constexpr QRect Eingabebeschriftung(10, 21, 63, 14);
constexpr QRect Hexeingabe(106, 18, 80, 21);
constexpr QRect Farbknopf(194, 16, 75, 25);
constexpr QRect Zufallsknopf(10, 52, 313, 30);
constexpr QRect Mischfarbknopf(10, 98, 313, 30);
constexpr QRect Bildschirmknopf(10, 144, 313, 30);
constexpr int Knopfabstand = Bildschirmknopf.top() - Mischfarbknopf.top();
constexpr QRect Schemaknopf = Bildschirmknopf.translated(0, Knopfabstand);
constexpr QRect Formateknopf = Schemaknopf.translated(0, Knopfabstand);

// The page "Variationen": the count's caption, the count, and the upper row
// of swatches, with the lower one right below it.
constexpr QRect Anzahlbeschriftung(10, 8, 90, 14);
constexpr QRect Anzahl(146, 4, 50, 21);
constexpr QRect Variationsreihe(10, 44, Seite.width() - 10, 74);
} // namespace Entwurf
