#pragma once

#include "farbwert.h"

#include <QWidget>

#include <functional>

class QPainter;

// A surface the program draws on itself. While Qt paints it, the paint handler
// runs with this box as the sender and canvas() open on it; at any other time
// canvas() is nullptr. colour() is the box's own background colour, which the
// handler paints (Qt paints nothing of its own beneath it).
class PaintBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Farbwert colour READ colour WRITE setColour NOTIFY colourChanged)

public:
    using PaintHandler = std::function<void(QObject *sender)>;

    explicit PaintBox(QWidget *parent = nullptr);

    Farbwert colour() const { return m_colour; }
    // Does nothing when the colour is the current one; otherwise repaints later
    // and emits colourChanged().
    void setColour(Farbwert colour);

    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }

    QPainter *canvas() const { return m_canvas; }

signals:
    void colourChanged(Farbwert colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Farbwert m_colour = Farben::Silber;
    PaintHandler m_paint;
    QPainter *m_canvas = nullptr;
};
