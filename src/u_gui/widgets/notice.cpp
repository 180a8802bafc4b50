/*
 * Shows a label in a tool tip window of its own and presents it to screen readers as a
 * notification. showUnder() fills, places, shows and announces the note, then starts the timer
 * whose timeout hides it; the same object serves for one note after another.
 */
#include "notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace {
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    // Null for other objects lets Qt go on to the remaining factories.
    if (className == QLatin1String("Notice") && object->isWidgetType())
        return new NoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

Notice::Notice(QWidget *window) : QLabel(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    // A static local, so the factory is installed once however many notes are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // Looks as Qt's tool tips look.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::showUnder(QWidget *control, const QString &text)
{
    // Hidden first, so that a screen reader hears the new note appear.
    hide();
    setText(text);
    // The placing below needs the new text's width and height.
    adjustSize();
    // Below the control, or above it where the screen ends.
    QPoint position = control->mapToGlobal(QPoint(0, control->height()));
    if (const QScreen *screen = control->screen()) {
        const QRect available = screen->availableGeometry();
        // On a screen spanning 0 to 1919, a note 300 wide starts at 1619 at most. For a note wider
        // than the screen, std::max keeps the upper limit from falling below the lower, which
        // std::clamp forbids.
        position.setX(std::clamp(position.x(), available.left(),
                                 std::max(available.left(), available.right() - width())));
        if (position.y() + height() > available.bottom())
            position.setY(control->mapToGlobal(QPoint(0, 0)).y() - height());
    }
    move(position);
    show();
    // Qt announces no tool tip window as it shows: this note says so itself.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // Starting a running timer restarts it, so an earlier note's remaining time cannot cut this
    // one short.
    m_timer.start(m_duration);
}

void Notice::paintEvent(QPaintEvent *event)
{
    QStylePainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
    // QLabel opens its own painter on this widget, and just one may be active at a time.
    painter.end();
    QLabel::paintEvent(event);
}
