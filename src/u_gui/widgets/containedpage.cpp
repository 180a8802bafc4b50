/*
 * Stretches one content widget over the page and answers size queries with that widget's hints.
 * setContent() remembers the hints as reported; each later LayoutRequest compares the current ones
 * with them and calls updateGeometry() only on a difference. Without content, the QWidget defaults
 * apply.
 */
#include "containedpage.h"

#include <QEvent>

ContainedPage::ContainedPage(QWidget *parent) : QWidget(parent) {}

void ContainedPage::setContent(QWidget *content)
{
    m_content = content;
    content->setParent(this);
    content->setGeometry(rect());
    // setParent() hides a widget, so it has to be shown again.
    content->show();
    // The starting point for the comparison in event(), stored together with the updateGeometry()
    // that announces it.
    m_reportedHint = content->sizeHint();
    m_reportedMinimum = content->minimumSizeHint();
    updateGeometry();
}

QSize ContainedPage::sizeHint() const
{
    return m_content ? m_content->sizeHint() : QWidget::sizeHint();
}

QSize ContainedPage::minimumSizeHint() const
{
    return m_content ? m_content->minimumSizeHint() : QWidget::minimumSizeHint();
}

bool ContainedPage::event(QEvent *event)
{
    // Having no layout, the page receives the request its content's layout
    // posts after each run.
    if (event->type() == QEvent::LayoutRequest && m_content) {
        const QSize hint = m_content->sizeHint();
        const QSize minimum = m_content->minimumSizeHint();
        if (hint != m_reportedHint || minimum != m_reportedMinimum) {
            m_reportedHint = hint;
            m_reportedMinimum = minimum;
            updateGeometry();
        }
        return true;
    }
    return QWidget::event(event);
}

void ContainedPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}
