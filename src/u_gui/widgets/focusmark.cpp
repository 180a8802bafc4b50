/*
 * Strokes one rectangle twice and gives the painter back with its former pen and brush.
 */
#include "focusmark.h"

#include <QPainter>
#include <QPen>

void drawFocusMark(QPainter &painter, const QRect &area)
{
    // Half the two-pixel pen falls outside the line, so an inset of 1 keeps it within `area`.
    const QRectF line = QRectF(area).adjusted(1, 1, -1, -1);
    painter.save();
    QPen pen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawRect(line);
    pen.setColor(Qt::black);
    // Counted in pen widths: 2.0 means 4 pixels.
    pen.setDashPattern({2.0, 2.0});
    painter.setPen(pen);
    painter.drawRect(line);
    painter.restore();
}
