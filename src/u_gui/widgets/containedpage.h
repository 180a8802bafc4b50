#pragma once

#include <QSize>
#include <QWidget>

// A tab page that keeps its content's layout work to itself.
//
// A Qt layout that runs always ends by telling its widget's parent that the
// size hints may have changed, whether they did or not. A group box whose title
// follows a slider thus makes the tab widget lay itself out and repaint whole,
// tab bar included, on every step. This page has no layout: it sizes its one
// content widget to itself, and passes a change upward only when the content's
// hints really changed.
class ContainedPage : public QWidget
{
    Q_OBJECT

public:
    explicit ContainedPage(QWidget *parent = nullptr);

    // Takes the content; it fills the page from then on.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content = nullptr;
    QSize m_reportedHint;
    QSize m_reportedMinimum;
};
