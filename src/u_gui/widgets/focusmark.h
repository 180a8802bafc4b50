#pragma once

class QPainter;
class QRect;

// White under black dashes, two pixels wide just inside `area`: on any
// colour one of the two stands out. The one mark of keyboard focus and of a
// linked field, so that both look alike wherever they show.
void drawFocusMark(QPainter &painter, const QRect &area);
