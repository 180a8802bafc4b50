#pragma once

// How a preview element shows its colours and a row its selection; shared by
// the element handlers and the undo history, which sets them back.

#include "farbwert.h"
#include "qtfarbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

// Qt has no font colour: each text field keeps its own, starting as the
// default-colour marker, and shows it through its palette.
inline const char *const schriftfarbeEigenschaft = "Schriftfarbe";

inline Farbwert schriftfarbe(const QWidget *feld)
{
    const QVariant wert = feld->property(schriftfarbeEigenschaft);
    return wert.isValid() ? Farbwert(wert.toUInt()) : Farben::Standard;
}

inline void setzeSchriftfarbe(QWidget *feld, Farbwert farbe)
{
    feld->setProperty(schriftfarbeEigenschaft, farbe.wert());
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Text, farbe == Farben::Standard
                                         ? QApplication::palette(feld).color(QPalette::Text)
                                         : alsQColor(farbe));
    feld->setPalette(palette);
}

inline void setzeHintergrundfarbe(QWidget *feld, Farbwert farbe)
{
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Base, alsQColor(farbe));
    feld->setPalette(palette);
}

// A row shows its selection by its caption and the highlight colour.
inline void zeileZeigen(QAbstractButton *toggle, bool gewaehlt)
{
    toggle->setText(gewaehlt ? QStringLiteral("X") : QStringLiteral(" "));
    toggle->parentWidget()->setBackgroundRole(gewaehlt ? QPalette::Highlight : QPalette::Window);
}
