#pragma once

#include <QList>
#include <QObject>

class QWidget;
class Shape;

// Makes a group of Shapes in one container a single stop of the Tab key, as a
// toolbar is: Tab reaches only the group's current swatch, the arrow keys move
// the focus to a neighbour (left and right; in a grid of `columns` columns also
// up and down; no wrapping), and whichever swatch takes the focus, by key or by
// click, becomes the current one. The group stands in the focus chain where
// its container stands. Space and Return are the swatches' own (Shape::activated).
// A press elsewhere in the window that gives no widget the focus (on the
// background of a preview, say) takes it from the group, so that a later
// Space picks no swatch the user has turned away from.
class SwatchKeyboard : public QObject
{
    Q_OBJECT

public:
    // A child of `container`; `columns` 0 makes the group one row.
    explicit SwatchKeyboard(QWidget *container, int columns = 0);

    // The group of `container`, or nullptr.
    static SwatchKeyboard *of(const QWidget *container);

    // Appends `swatch`, a child of the container, to the group; the first one
    // added is current. A destroyed swatch leaves the group by itself.
    void addSwatch(Shape *swatch);

    QList<Shape *> swatches() const { return m_swatches; }
    Shape *current() const { return m_current; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void letGoOfFocus(QWidget *pressed);
    void makeCurrent(Shape *swatch);
    Shape *neighbour(const Shape *swatch, int key) const;
    void forget(const Shape *swatch);

    QWidget *m_container;
    int m_columns;
    QList<Shape *> m_swatches;
    Shape *m_current = nullptr;
};
