#pragma once

#include <QPointer>
#include <QWidget>

// A vertical bar between two columns of a row layout. Dragging it changes the
// fixed width of the column on its left only; the column that fills the rest
// of the row gives or takes the difference. Both keep at least minimumSize()
// pixels.
class ColumnSplitter : public QWidget
{
    Q_OBJECT

public:
    ColumnSplitter(QWidget *resized, QWidget *filler, QWidget *parent = nullptr);

    static constexpr int minimumSize() { return 30; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<QWidget> m_resized;
    QPointer<QWidget> m_filler;
    bool m_dragging = false;
    int m_startX = 0;
    int m_startWidth = 0;
    int m_startFillerWidth = 0;
};
