// TForm1: keys beyond the controls' own, keyboard focus that shows, and the
// window "Tastenkürzel" that lists the keys.
#include "tform1.h"

#include "elementnamen.h"
#include "silentrangeslider.h"
#include "tastenkuerzel.h"
#include "tastenkuerzelfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {
// Passes a context menu asked for by key on to `oeffnen`. A row's buttons and
// check box have no menu of their own and leave the request to their row; a
// right click is the row's own affair (it spares the buttons).
class Zeilenmenuetaste : public QObject
{
public:
    Zeilenmenuetaste(QWidget *zeile, std::function<void(const QPoint &)> oeffnen)
        : QObject(zeile), m_oeffnen(std::move(oeffnen))
    {
        zeile->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::ContextMenu)
            return false;
        const auto *menue = static_cast<QContextMenuEvent *>(ereignis);
        if (menue->reason() != QContextMenuEvent::Keyboard)
            return false;
        m_oeffnen(menue->globalPos());
        return true;
    }

private:
    std::function<void(const QPoint &)> m_oeffnen;
};
} // namespace

void TForm1::tastaturEinrichten()
{
    // One action per element row, the background's key first, each as a
    // click on the row's toggle, which would also release a selected one.
    const QList<QKeySequence> waehlen = tastenkuerzel(Kuerzel::HintergrundWaehlen).tasten +
                                        tastenkuerzel(Kuerzel::TextzeileWaehlen).tasten;
    Q_ASSERT(waehlen.size() == qsizetype(m_elemente.size()));
    for (std::size_t zeile = 0; zeile < std::min(m_elemente.size(), std::size_t(waehlen.size()));
         ++zeile) {
        QAbstractButton *auswahl = m_elemente[zeile].auswahl;
        QAction *aktion = tastenaktion(QStringLiteral("ZeileWaehlen%1").arg(zeile),
                                       elementname(zeile) + QStringLiteral(" auswählen"),
                                       {waehlen[qsizetype(zeile)]}, this);
        connect(aktion, &QAction::triggered, auswahl, [auswahl] {
            if (!auswahl->isChecked())
                auswahl->click();
        });
    }
    connect(tastenaktion(Kuerzel::HelligkeitNull, this), &QAction::triggered, this,
            [this] { Regler_Abdunkeln_AufhellenContextPopup({}); });

    connect(tastenaktion(Kuerzel::Kontextmenue, this), &QAction::triggered, this,
            &TForm1::kontextmenueMitTaste);
    for (const Element &e : m_elemente)
        new Zeilenmenuetaste(e.panel, [this, panel = e.panel](const QPoint &ort) {
            elementmenueOeffnen(panel, ort);
        });

    connect(tastenaktion(Kuerzel::TastenkuerzelZeigen, this), &QAction::triggered, this,
            &TForm1::tastenkuerzelZeigen);

    // Fusion shows little or nothing of keyboard focus on sliders and tabs;
    // the tab bar's style draws the mark there, and so on the sliders too.
    QStyle *fokusStil = PageControl1->tabBar()->style();
    for (SilentRangeSlider *regler : findChildren<SilentRangeSlider *>())
        regler->setStyle(fokusStil);
}

// What the Menu key does where the platform sends a context menu for it, and
// what Shift+F10 does everywhere: the focused control is asked for its menu.
void TForm1::kontextmenueMitTaste()
{
    QWidget *ziel = QApplication::focusWidget();
    if (ziel == nullptr || ziel->window() != this)
        return;
    const QPoint stelle = ziel->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, stelle, ziel->mapToGlobal(stelle));
    QCoreApplication::sendEvent(ziel, &ereignis);
}

void TForm1::tastenkuerzelZeigen()
{
    // Made on first use: a start of the program needs none of it.
    if (m_tastenkuerzel == nullptr)
        m_tastenkuerzel = new Tastenkuerzelfenster(this);
    m_tastenkuerzel->show();
    m_tastenkuerzel->raise();
    m_tastenkuerzel->activateWindow();
}
