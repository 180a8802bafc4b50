#pragma once

// What the tests that drive widgets share, the wrappers' own tests included:
// finding a control by name, typing into a spin box, counting events and
// paints, moving the pointer, reading focus marks, and modal dialogs that are
// answered instead of a person or close on every path instead of hanging the
// test. The main window's tests add fensterhilfen.h.

#include "qtfarbe.h"
#include "testhilfen.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

// The child of `fenster` with this object name. A missing control stops the
// run: every later step would only crash on it.
template <typename T = QWidget> T *control(const QObject *fenster, const QString &name)
{
    T *c = fenster->findChild<T *>(name);
    if (c == nullptr)
        qFatal("no control %s", qPrintable(name));
    return c;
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

// Ends a dialog as its OK or Cancel would, for a DialogRunner that answers
// instead of a person: returns what QDialog::exec() would have.
inline int dialogBeenden(QDialog &dialog, bool bestaetigt)
{
    if (bestaetigt)
        dialog.accept();
    else
        dialog.reject();
    return dialog.result();
}

// Answers a colour button's dialog instead of a person: sets the colour and
// confirms or cancels (ColorButton::setDialogRunner).
inline auto farbdialogAntwort(Farbwert farbe, bool bestaetigt)
{
    return [farbe, bestaetigt](QColorDialog &dialog) {
        dialog.setCurrentColor(alsQColor(farbe));
        return dialogBeenden(dialog, bestaetigt);
    };
}
