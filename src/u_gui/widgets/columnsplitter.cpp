/*
 * A press stores the pointer position and both column widths, and each move works out the new
 * width from these start values, so clamping in one move leaves no error in the next. Releasing
 * the left button ends the drag.
 */
#include "columnsplitter.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

ColumnSplitter::ColumnSplitter(QWidget *resized, QWidget *filler, QWidget *parent)
    : QWidget(parent), m_resized(resized), m_filler(filler)
{
    setFixedWidth(5);
    setCursor(Qt::SplitHCursor);
}

void ColumnSplitter::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    painter.drawControl(QStyle::CE_Splitter, option);
}

void ColumnSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_resized || !m_filler)
        return;
    m_dragging = true;
    // Global, because the bar itself moves as the column is resized and local positions would
    // shift with it.
    m_startX = qRound(event->globalPosition().x());
    m_startWidth = m_resized->width();
    m_startFillerWidth = m_filler->width();
}

void ColumnSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !m_resized || !m_filler)
        return;
    const int wanted = m_startWidth + qRound(event->globalPosition().x()) - m_startX;
    // With columns of 200 and 100 the left one may reach 200 + 70 = 270. A filler already below
    // the minimum gives nothing more.
    const int widest = m_startWidth + std::max(0, m_startFillerWidth - minimumSize());
    // The outer max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    m_resized->setFixedWidth(std::clamp(wanted, minimumSize(), std::max(minimumSize(), widest)));
}

void ColumnSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
