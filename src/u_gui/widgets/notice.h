#pragma once

#include <QLabel>
#include <QTimer>

// A short note under a control that passes by itself, as a tool tip does, and
// that screen readers speak as it appears: to them it is a notification.
// A Qt tool tip is neither: Qt sends no event when a tool tip window shows, and
// screen readers leave tool tips unspoken unless their user asks for them.
class Notice : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int duration READ duration WRITE setDuration)

public:
    // The note is a window of its own that belongs to the given one.
    explicit Notice(QWidget *window);

    // Shows the text under the control for the note's duration; a note that
    // is still shown gives way to it.
    void showUnder(QWidget *control, const QString &text);

    // How long a note shows, in milliseconds; two seconds unless set.
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    int m_duration = 2000;
};
