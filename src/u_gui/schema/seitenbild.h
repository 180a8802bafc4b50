#pragma once

#include "seitenschema.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
class QWidget;

// The preview column as a picture can redraw it in other colours: where each
// text field lies, its font and what it shows.
struct Seitenbild
{
    struct Feld
    {
        QRect ort; // in the preview's coordinates
        QFont schrift;
        QString text; // the free text, or its placeholder while it is empty
        bool mehrzeilig = false;
        bool operator==(const Feld &) const = default;
    };
    QSize groesse;
    std::array<Feld, TextelementAnzahl> felder;
    bool operator==(const Seitenbild &) const = default;

    // The preview as it is laid out now; `felder` are its six text fields,
    // heading first, the last the free text.
    static Seitenbild von(const QWidget *vorschau,
                          const std::array<QWidget *, TextelementAnzahl> &felder);
};

// Draws the page in the given colours (background first, then the six text
// rows), scaled into `ziel` with its aspect kept and centred.
void seitenbildMalen(QPainter &painter, const QRect &ziel, const Seitenbild &seite,
                     const std::array<Farbwert, ElementAnzahl> &farben);
