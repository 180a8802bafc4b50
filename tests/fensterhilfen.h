#pragma once

// What the tests of the main window share beyond widgethilfen.h: the window of
// a test function, waiting for its undo step, its element rows' context menu,
// and "Kopieren als" from its button and from that menu.

#include "kontrast.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"
#include "seitenschema.h"

#include "tform1.h"
#include "widgethilfen.h"

#include <QAction>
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

// The object name of element row `zeile`'s panel, 0 the background's.
inline QString zeilenpanelName(int zeile)
{
    return QStringLiteral("Einstellungen") +
           (zeile == 0 ? QStringLiteral("Hintergrund") : QString::number(zeile));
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

// The size and weight a text field is judged by: those of the font it draws
// in, whatever its row's size box and bold box say.
inline Zeilenschrift zeilenschriftVon(const QWidget *feld)
{
    const QFont &schrift = feld->font();
    const double punkt = schrift.pointSizeF() > 0
                             ? schrift.pointSizeF()
                             : schrift.pixelSize() * 72.0 / feld->logicalDpiY();
    return {punkt, schrift.bold()};
}

// The six preview fields' sizes and weights, heading first.
inline Zeilenschriften zeilenschriftenVon(const QObject *fenster)
{
    Zeilenschriften s;
    for (int i = 1; i <= 6; ++i)
        s[std::size_t(i - 1)] =
            zeilenschriftVon(control(fenster, QStringLiteral("Menue%1").arg(i)));
    return s;
}

// What the readout of text field `feld` shows on the background `grund`: the
// contrast of the colour the field shows, and the level it reaches at the
// field's own size and weight, e.g. "4,47:1 AA".
inline QString erwarteteAnzeige(const QWidget *feld, Farbwert grund)
{
    const Farbwert text = ausQColor(feld->palette().color(QPalette::Text));
    const Zeilenschrift z = zeilenschriftVon(feld);
    const Stufe stufe = textStufe(kontrastverhaeltnis(text, grund), z.punkt, z.fett);
    return kontrastText(text, grund) + (stufe == Stufe::AAA  ? QStringLiteral(" AAA")
                                        : stufe == Stufe::AA ? QStringLiteral(" AA")
                                                             : QStringLiteral(" —"));
}

// The entries of "Kopieren als" and the notes after them.
struct Kopierformat
{
    Schemaformat format;
    const char *eintrag;
    const char *notiz;
    const char *kurz; // in data rows and messages
};
inline constexpr Kopierformat Kopierformate[] = {
    {Schemaformat::Css, "CSS", "Farbschema als CSS kopiert", "CSS"},
    {Schemaformat::Scss, "SCSS-Variablen", "Farbschema als SCSS-Variablen kopiert", "SCSS"},
    {Schemaformat::Tailwind, "Tailwind-Theme (v4)", "Farbschema als Tailwind-Theme kopiert",
     "Tailwind"},
    {Schemaformat::Dtcg, "Design-Tokens (DTCG)", "Farbschema als Design-Tokens kopiert", "DTCG"},
    {Schemaformat::GimpPalette, "GIMP-Palette", "Farbschema als GIMP-Palette kopiert", "GIMP"},
};

inline const Kopierformat &kopierformat(Schemaformat format)
{
    for (const Kopierformat &f : Kopierformate) {
        if (f.format == format)
            return f;
    }
    qFatal("no such format");
}

// The entry of `menue` with this text, or nullptr.
inline QAction *menueeintrag(const QMenu *menue, const QString &text)
{
    for (QAction *a : menue->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// A click on the entry `text` of the open menu; what went wrong, or nothing.
inline QString menueeintragKlicken(QMenu *menue, const QString &text)
{
    QAction *eintrag = menueeintrag(menue, text);
    if (eintrag == nullptr)
        return QStringLiteral("the menu has no entry \"%1\"").arg(text);
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
    return {};
}

// "Kopieren als …": the menu the button opens under itself, and the entry of
// `format` clicked; what went wrong, or nothing.
inline QString kopierenAlsUeberKnopf(QWidget *knopf, Schemaformat format)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menue == nullptr)
        return QStringLiteral("the button opened no menu");
    if (menue->title() != QStringLiteral("Kopieren als"))
        return QStringLiteral("the button opened the menu \"%1\"").arg(menue->title());
    const int unten = knopf->mapToGlobal(QPoint(0, knopf->height())).y();
    if (menue->geometry().top() != unten)
        return QStringLiteral("the menu opened at %1, the button ends at %2")
            .arg(menue->geometry().top())
            .arg(unten);
    const QString fehler =
        menueeintragKlicken(menue, QString::fromUtf8(kopierformat(format).eintrag));
    if (fehler.isEmpty() && menue->isVisible())
        return QStringLiteral("the menu stayed open");
    return fehler;
}

// Lets the event loop run until `bedingung` holds, at most ten seconds; false
// if it never did. Without QTest::qWaitFor's naps of 10 ms, for conditions
// that come soon.
template <typename Bedingung> [[nodiscard]] bool abwarten(Bedingung bedingung)
{
    const QDeadlineTimer frist(std::chrono::seconds(10));
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// The rows' context menu on `panel`, its submenu "Kopieren als" and the entry
// of `format` there, by clicks or by the keys (Down to the submenu, Right
// into it, Down to the entry, Return); what went wrong, or nothing.
inline QString kopierenAlsUeberZeilenmenue(QWidget *panel, Schemaformat format, bool tasten = false)
{
    QMenu *menue = kontextmenueOeffnen(panel, freieStelle(panel));
    if (menue == nullptr)
        return QStringLiteral("no context menu");
    QAction *kopierenAls = menueeintrag(menue, QStringLiteral("Kopieren als"));
    if (kopierenAls == nullptr || kopierenAls->menu() == nullptr)
        return QStringLiteral("the rows' menu has no submenu \"Kopieren als\"");
    QMenu *untermenue = kopierenAls->menu();
    const QString text = QString::fromUtf8(kopierformat(format).eintrag);
    QString fehler;
    if (tasten) {
        for (int i = 0; i < menue->actions().size() && menue->activeAction() != kopierenAls; ++i)
            QTest::keyClick(menue, Qt::Key_Down);
        if (menue->activeAction() != kopierenAls)
            return QStringLiteral("Down never reached \"Kopieren als\"");
        QTest::keyClick(menue, Qt::Key_Right);
        if (!untermenue->isVisible())
            return QStringLiteral("Right did not open the submenu");
        const QAction *ziel = menueeintrag(untermenue, text);
        for (int i = 0; i < untermenue->actions().size() && untermenue->activeAction() != ziel; ++i)
            QTest::keyClick(untermenue, Qt::Key_Down);
        if (ziel == nullptr || untermenue->activeAction() != ziel)
            return QStringLiteral("Down never reached \"%1\"").arg(text);
        QTest::keyClick(untermenue, Qt::Key_Return);
    } else {
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(kopierenAls).center());
        // A click opens the submenu after a short delay.
        if (!abwarten([untermenue] { return untermenue->isVisible(); }))
            return QStringLiteral("the submenu did not open");
        fehler = menueeintragKlicken(untermenue, text);
    }
    if (fehler.isEmpty() && menue->isVisible())
        return QStringLiteral("the menu stayed open");
    return fehler;
}
