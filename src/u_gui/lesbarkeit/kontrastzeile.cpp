/*
 * Reads a text field's colour, size in points and boldness, and writes the contrast of two colours
 * as text.
 */
#include "kontrastzeile.h"

#include "kontrast.h"
#include "qtfarbe.h"

#include <QWidget>

Textzeile textzeile(const QWidget *feld)
{
    const QFont &schrift = feld->font();
    double punkt = schrift.pointSizeF();
    // A default font given in pixels has no point size of its own.
    if (punkt <= 0)
        punkt = schrift.pixelSize() * 72.0 / feld->logicalDpiY();
    return {QString(), ausQColor(feld->palette().color(QPalette::Text)), punkt,
            schrift.bold() || schrift.weight() >= QFont::Bold};
}

QString kontrastText(Farbwert eins, Farbwert zwei)
{
    const int hundertstel = kontrastHundertstel(eins, zwei);
    // The remainder is padded to two digits, so 1205 becomes 12,05:1 and not 12,5:1.
    return QStringLiteral("%1,%2:1")
        .arg(hundertstel / 100)
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}
