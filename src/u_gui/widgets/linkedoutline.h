#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Links a row of controls with the field they set, so that one is found from
// the other at a glance: while the pointer is over `row` (its children
// included) or the keyboard focus is inside it, `field` shows the focus mark
// (drawFocusMark) just inside its edge, over what it paints. The field's
// geometry, text and palette stay untouched; a scroll area gets the mark on
// its viewport. A child of `row`.
class LinkedOutline : public QObject
{
    Q_OBJECT

public:
    LinkedOutline(QWidget *row, QWidget *field);

    // Whether the field shows the mark now.
    bool isShown() const { return m_hovered || m_focused; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setState(bool &flag, bool on);

    QWidget *m_row;
    QPointer<QWidget> m_surface; // where the field paints
    bool m_hovered = false;
    bool m_focused = false;
    bool m_painting = false;
};
