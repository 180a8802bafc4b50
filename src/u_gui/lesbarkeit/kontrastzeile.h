#pragma once

// A text row of the preview as the contrast readouts and "Farbsehen" see it.

#include "farbwert.h"

#include <QString>

class QWidget;

// One text row of the preview as the reader sees it.
struct Textzeile
{
    QString name;
    Farbwert farbe;
    double punkt = 0;
    bool fett = false;
};

// What the reader sees of a text field, unnamed. The palette holds the
// field's own colour, or the default text colour while it has never been
// coloured.
Textzeile textzeile(const QWidget *feld);

// A contrast ratio as Chromela writes it: cut (not rounded) to two decimals,
// with a decimal comma, then ":1", as in "4,47:1".
QString kontrastText(Farbwert eins, Farbwert zwei);
