#pragma once

#include "farbwert.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

// The one place where a Farbwert meets QColor. Only the three low bytes count,
// so the default-colour marker converts to black.
inline QColor alsQColor(Farbwert farbe)
{
    return QColor(farbe.rot(), farbe.gruen(), farbe.blau());
}

inline Farbwert ausQColor(const QColor &farbe)
{
    return Farbwert::ausKanaelen(farbe.red(), farbe.green(), farbe.blue());
}

inline QString farbText(Farbwert farbe)
{
    return QString::fromStdString(farbe.text());
}

// Puts the colour on the clipboard as RRGGBB, replacing what was there.
inline void FarbeKopieren(Farbwert farbe)
{
    QGuiApplication::clipboard()->setText(farbText(farbe));
}
