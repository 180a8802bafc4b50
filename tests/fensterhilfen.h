#pragma once

// What the tests of the main window share beyond widgethilfen.h: the window of
// a test function, waiting for its undo step, and its element rows' context
// menu.

#include "kontrast.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"

#include "tform1.h"
#include "widgethilfen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <memory>

// The main window of a window test, made anew for each test function (in its
// init()) so that nothing one function did reaches the next.
class Fenster
{
public:
    // How far showing waits: until the window is on the screen, or until it is
    // also the active window, where window shortcuts and key focus act.
    enum class Bis
    {
        Sichtbar,
        Aktiv
    };

    // A new window, not shown yet.
    void anlegen()
    {
        schliessen();
        m_form = std::make_unique<TForm1>();
    }
    // Shows the window, made first if there is none; false when it never
    // reached the screen.
    [[nodiscard]] bool zeigen(Bis bis = Bis::Sichtbar)
    {
        if (!m_form)
            anlegen();
        m_form->show();
        return bis == Bis::Aktiv ? QTest::qWaitForWindowActive(m_form.get())
                                 : QTest::qWaitForWindowExposed(m_form.get());
    }
    // A menu left open by a failed test closes with its window.
    void schliessen()
    {
        if (QWidget *offen = QApplication::activePopupWidget())
            offen->close();
        m_form.reset();
    }

    TForm1 *get() const { return m_form.get(); }
    TForm1 *operator->() const { return m_form.get(); }

    // The tab page with this name ("TabSheet1" to "TabSheet6") in front and
    // laid out, as the user sees it after choosing its tab.
    void zeigeSeite(const QString &seite) const
    {
        control<QTabWidget>(get(), QStringLiteral("PageControl1"))
            ->setCurrentWidget(control(get(), seite));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

private:
    std::unique_ptr<TForm1> m_form;
};

// Lets the event loop run as it does between a person's keys and clicks, until
// the window's undo history has compared the page after the latest input:
// what changed until then is a step, or joined to the gesture under way. False
// if the comparison never came.
[[nodiscard]] inline bool verlaufAbwarten(const TForm1 *fenster)
{
    const QDeadlineTimer frist(std::chrono::seconds(10));
    do {
        QCoreApplication::processEvents();
    } while (fenster->verlaufPruefungAusstehend() && !frist.hasExpired());
    return !fenster->verlaufPruefungAusstehend();
}

// A point of an element row's panel with no control on it, where a right
// click opens the rows' context menu; (-1, -1) where there is none.
inline QPoint freieStelle(const QWidget *panel)
{
    for (int y = 2; y < panel->height(); y += 2) {
        for (int x = panel->width() - 3; x > 0; x -= 2) {
            if (panel->childAt(x, y) == nullptr)
                return {x, y};
        }
    }
    return {-1, -1};
}

// A right click at `stelle`, and the context menu it opened, or nullptr.
inline QMenu *kontextmenueOeffnen(QWidget *ziel, QPoint stelle)
{
    QTest::mouseClick(ziel, Qt::RightButton, {}, stelle);
    // Offscreen, a right click alone may bring no context menu event.
    if (QApplication::activePopupWidget() == nullptr) {
        QContextMenuEvent menue(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
        QApplication::sendEvent(ziel, &menue);
    }
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}
// The readouts and "Farbsehen" follow the page by an event of their own that
// each change posts (Nachfuehrung). After a change by a direct call, or by
// QTest's input, which goes straight to the widget, this delivers it as the
// event loop does before its next paint; nothing else that is posted runs.
inline void ansichtenNachfuehren()
{
    QCoreApplication::sendPostedEvents(nullptr, Nachfuehrung::ereignis());
}

// What the readout of text field `feld` shows on the background `grund`: the
// contrast of the colour the field shows, and the level it reaches at the
// field's own size and weight, e.g. "4,47:1 AA".
inline QString erwarteteAnzeige(const QWidget *feld, Farbwert grund)
{
    const Farbwert text = ausQColor(feld->palette().color(QPalette::Text));
    const QFont &schrift = feld->font();
    const double punkt = schrift.pointSizeF() > 0
                             ? schrift.pointSizeF()
                             : schrift.pixelSize() * 72.0 / feld->logicalDpiY();
    const Stufe stufe = textStufe(kontrastverhaeltnis(text, grund), punkt, schrift.bold());
    return kontrastText(text, grund) + (stufe == Stufe::AAA  ? QStringLiteral(" AAA")
                                        : stufe == Stufe::AA ? QStringLiteral(" AA")
                                                             : QStringLiteral(" —"));
}

