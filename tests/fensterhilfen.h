#pragma once

// What the tests that drive widgets share: finding a control by name, the
// main window of a test function, bringing the readouts up to date, typing
// into a spin box, counting paints, and dialogs that close on every path
// instead of hanging the test.

#include "kontrast.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"
#include "qtfarbe.h"
#include "testhilfen.h"
#include "tform1.h"

#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <memory>

// The child of `fenster` with this object name. A missing control stops the
// run: every later step would only crash on it.
template <typename T = QWidget> T *control(const QObject *fenster, const QString &name)
{
    T *c = fenster->findChild<T *>(name);
    if (c == nullptr)
        qFatal("no control %s", qPrintable(name));
    return c;
}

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

// The line edit inside a spin box, where typing goes.
inline QLineEdit *eingabefeld(const QSpinBox &box)
{
    return box.findChild<QLineEdit *>();
}

// Counts the events of one type that the widgets it is installed on receive.
class EreignisZaehler : public QObject
{
public:
    explicit EreignisZaehler(QEvent::Type typ) : m_typ(typ) {}
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_typ)
            ++anzahl;
        return false;
    }

private:
    QEvent::Type m_typ;
};

// Gives `ziel` the focus by the Tab key from the control before it, so that
// the style shows keyboard focus.
inline bool mitTabulatorFokussieren(QWidget *ziel)
{
    QWidget *davor = ziel->previousInFocusChain();
    while (davor != ziel && !(davor->isVisible() && davor->isEnabled() &&
                              (davor->focusPolicy() & Qt::TabFocus) && !davor->focusProxy()))
        davor = davor->previousInFocusChain();
    davor->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(davor, Qt::Key_Tab);
    QWidget *fokus = QApplication::focusWidget();
    return fokus == ziel || ziel->isAncestorOf(fokus);
}

// Moves the pointer over `w` to `stelle` as the user does, so that widgets
// get Enter and Leave; QTest's mouseMove sends a bare move instead while a
// button of an earlier test is still taken as held.
inline void zeigerBewegen(const QWidget *w, QPoint stelle)
{
    QCursor::setPos(w->mapToGlobal(stelle));
    QCoreApplication::processEvents();
}

// The ring of pixels `breite` device pixels wide just inside the edge of `bild`.
inline QList<QRgb> randpixel(const QImage &bild, int breite)
{
    const QRect innen = bild.rect().adjusted(breite, breite, -breite, -breite);
    QList<QRgb> pixel;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!innen.contains(x, y))
                pixel << bild.pixel(x, y);
        }
    }
    return pixel;
}

// What `bild` shows inside that ring.
inline QImage innenbild(const QImage &bild, int breite)
{
    return bild.copy(bild.rect().adjusted(breite, breite, -breite, -breite));
}

// The width in device pixels of the focus mark (drawFocusMark) on `w`.
inline int markenbreite(const QWidget *w)
{
    return 2 * qRound(w->devicePixelRatioF());
}

// Whether `bild` of `w` shows the focus mark just inside its edge: black and
// white only, and both.
inline bool zeigtFokusmarke(const QWidget *w, const QImage &bild)
{
    const QList<QRgb> rand = randpixel(bild, markenbreite(w));
    const QRgb schwarz = qRgb(0, 0, 0);
    const QRgb weiss = qRgb(255, 255, 255);
    return rand.contains(schwarz) && rand.contains(weiss) &&
           std::all_of(rand.begin(), rand.end(),
                       [&](QRgb p) { return p == schwarz || p == weiss; });
}

class PaintZaehler : public EreignisZaehler
{
public:
    PaintZaehler() : EreignisZaehler(QEvent::Paint) {}
};

// Held by the code that answers a modal dialog: however that code is left, a
// failed QVERIFY's early return included, the dialog is closed, so its loop
// ends and the test reports the failure.
class DialogSchliesser
{
public:
    explicit DialogSchliesser(QWidget *dialog) : m_dialog(dialog) {}
    ~DialogSchliesser()
    {
        if (m_dialog && m_dialog->isVisible())
            m_dialog->close();
    }
    DialogSchliesser(const DialogSchliesser &) = delete;
    DialogSchliesser &operator=(const DialogSchliesser &) = delete;

private:
    QPointer<QWidget> m_dialog;
};

// Held by a test that opens a modal dialog: a dialog still open when the time
// is up is closed and the test fails, instead of waiting for CTest's timeout.
// The time only bounds a hang; it is no measure of speed.
class DialogFrist
{
public:
    explicit DialogFrist(std::chrono::milliseconds frist = std::chrono::seconds(30))
    {
        m_wecker.setSingleShot(true);
        QObject::connect(&m_wecker, &QTimer::timeout, [] {
            QWidget *offen = QApplication::activeModalWidget();
            if (offen == nullptr)
                return;
            QTest::qFail("a modal dialog was still open and has been closed", __FILE__, __LINE__);
            offen->close();
        });
        m_wecker.start(frist);
    }

private:
    QTimer m_wecker;
};

// Answers a colour button's dialog instead of a person: sets the colour and
// confirms or cancels (ColorButton::setDialogRunner).
inline auto farbdialogAntwort(Farbwert farbe, bool bestaetigt)
{
    return [farbe, bestaetigt](QColorDialog &dialog) {
        dialog.setCurrentColor(alsQColor(farbe));
        if (bestaetigt)
            dialog.accept();
        else
            dialog.reject();
        return dialog.result();
    };
}
