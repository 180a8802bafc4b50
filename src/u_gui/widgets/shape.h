#pragma once

#include "farbwert.h"

#include <QWidget>

#include <functional>

// A rectangle filled with one colour and, unless switched off, outlined by a
// solid black line one pixel wide. The fill reports real changes through a
// replaceable handler (by default the shape repaints itself), and then through
// fillColourChanged(); a second colour, colour(), is kept for the program and
// never painted. The accessible
// description is the fill as RRGGBB, and the name may show it too; both are
// made when a screen reader asks. Given a focus policy, it shows that it has
// the focus by a dashed black-and-white frame two pixels wide inside its edge,
// and Space or Return activates it.
class Shape : public QWidget
{
    Q_OBJECT
    // The window follows the fill through the change handler, which names the
    // shape as the sender, as the window's handlers do; the signal is for the
    // property's watchers.
    Q_PROPERTY(Farbwert fillColour READ fillColour WRITE setFillColour NOTIFY fillColourChanged)
    Q_PROPERTY(Farbwert colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(bool outlineVisible READ outlineVisible WRITE setOutlineVisible)
    Q_PROPERTY(
        QString accessibleNamePattern READ accessibleNamePattern WRITE setAccessibleNamePattern)

public:
    using ChangeHandler = std::function<void(QObject *sender)>;

    explicit Shape(QWidget *parent = nullptr);

    Farbwert fillColour() const { return m_fill; }
    // Does nothing when the colour is the current one; otherwise stores it,
    // runs the change handler with this shape as the sender (the repaint,
    // unless replaced) and emits fillColourChanged().
    void setFillColour(Farbwert colour);

    ChangeHandler fillChangeHandler() const { return m_fillChanged; }
    void setFillChangeHandler(ChangeHandler handler) { m_fillChanged = std::move(handler); }

    Farbwert colour() const { return m_colour; }
    // Does nothing when the colour is the current one; otherwise stores it and
    // emits colourChanged(). Nothing to repaint: it is not drawn.
    void setColour(Farbwert colour);

    bool outlineVisible() const { return m_outline; }
    void setOutlineVisible(bool visible);

    // The accessible name, with %1 standing for the fill as RRGGBB, e.g.
    // "Palettenfarbe %1"; empty for Qt's own name.
    QString accessibleNamePattern() const { return m_namePattern; }
    void setAccessibleNamePattern(const QString &pattern);

signals:
    void fillColourChanged(Farbwert colour);
    void colourChanged(Farbwert colour);
    // Any mouse button pressed over the shape.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // Left button pressed and released over the shape.
    void clicked();
    // Space or Return pressed while the shape has the focus; no repeats.
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Farbwert m_fill = Farben::Weiss;
    Farbwert m_colour = Farben::Weiss;
    bool m_outline = true;
    bool m_leftPressed = false;
    ChangeHandler m_fillChanged;
    QString m_namePattern;
};
