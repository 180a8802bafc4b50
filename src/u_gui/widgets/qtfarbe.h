#pragma once

#include "farbwert.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

// The one place where a Farbwert meets QColor. Only the three low bytes count,
// so the default-colour marker converts to black.
inline QColor alsQColor(Farbwert colour)
{
    return QColor(colour.rot(), colour.gruen(), colour.blau());
}

inline Farbwert ausQColor(const QColor &colour)
{
    return Farbwert::ausKanaelen(colour.red(), colour.green(), colour.blue());
}

inline QString farbText(Farbwert colour)
{
    return QString::fromStdString(colour.text());
}

// Puts the colour on the clipboard as RRGGBB, replacing what was there.
inline void FarbeKopieren(Farbwert colour)
{
    QGuiApplication::clipboard()->setText(farbText(colour));
}
