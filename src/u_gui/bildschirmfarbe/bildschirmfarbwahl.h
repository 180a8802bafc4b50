#pragma once

#include "farbwert.h"

#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class Bildschirmabdeckung;
class Portalfarbwahl;
class QImage;
class QScreen;
class QThread;
class QWidget;

// Takes a colour from anywhere on the screen: the one the window asks. Our own
// picker covers every screen with a still picture of it (Bildschirmabdeckung)
// where we can take one exactly: on wlroots desktops through their screencopy
// (WlrBildschirmkopie), and on X11 where no portal answers. Elsewhere the
// desktop portal's colour picker (Portalfarbwahl) picks, on X11 first of all;
// on other platforms there is nothing to pick with. On wlroots desktops the
// portal answers with the colour of its own overlay, hence screencopy first.
//
// Nothing blocks the window: every outcome arrives after waehlen() has
// returned, as exactly one of gewaehlt(), abgebrochen() or fehlgeschlagen().
class Bildschirmfarbwahl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftGeaendert)

public:
    enum class Verfuegbarkeit
    {
        // On Wayland until the compositor, and where it has no screencopy
        // the portal, have answered whether they can pick.
        Unbekannt,
        // The portal if it answers, otherwise our own picker.
        X11,
        // Only the portal, and it has answered.
        Portal,
        // Our own picker over the pictures the compositor gives.
        Bildschirmkopie,
        Keine,
    };
    Q_ENUM(Verfuegbarkeit)

    explicit Bildschirmfarbwahl(QObject *parent = nullptr);
    ~Bildschirmfarbwahl() override;

    // Once at start-up. The platform's answer is immediate; on Wayland the
    // compositor and the portal are asked in the background, so the window
    // shows first, and verfuegbarkeitGeaendert() follows. Without
    // mitBildschirmkopie the compositor is not asked, as a test of the
    // portal's path on a wlroots desktop needs.
    void erkennen(const QString &plattform = QGuiApplication::platformName(),
                  bool mitBildschirmkopie = true);
    Verfuegbarkeit verfuegbarkeit() const { return m_verfuegbarkeit; }
    bool verfuegbar() const
    {
        return m_verfuegbarkeit != Verfuegbarkeit::Unbekannt &&
               m_verfuegbarkeit != Verfuegbarkeit::Keine;
    }

    // Starts a pick for the window the click came from, or does nothing while
    // one runs. Where erkennen() found no screencopy, works on any platform
    // the portal answers on, whatever erkennen() said.
    void waehlen(QWidget *fenster);
    // Ends a running pick as abgebrochen().
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // The tooltip of the disabled button and the message when the portal is
    // missing at pick time.
    static QString fehltText();

signals:
    void verfuegbarkeitGeaendert(Bildschirmfarbwahl::Verfuegbarkeit verfuegbarkeit);
    void laeuftGeaendert(bool laeuft);
    void gewaehlt(Farbwert farbe);
    void abgebrochen();
    void fehlgeschlagen(const QString &meldung);

private:
    void setzeVerfuegbarkeit(Verfuegbarkeit verfuegbarkeit);
    // On Wayland, once the compositor and, where needed, the portal answered.
    void waylandEntscheiden();
    void ohnePortal();
    void kopieren();
    // Covers each screen with its picture, given in the screens' order.
    void abdecken(const QList<QScreen *> &bildschirme, const std::vector<QImage> &bilder);
    // Runs arbeit on a thread of its own and hands its result to fertig here.
    template <typename Arbeit, typename Fertig> void nebenher(Arbeit arbeit, Fertig fertig);
    void spaeterFehlschlagen(const QString &meldung);
    // Leaves the pick; the caller then emits its outcome.
    void beenden();

    Verfuegbarkeit m_verfuegbarkeit = Verfuegbarkeit::Unbekannt;
    bool m_laeuft = false;
    // Counts the picks, so a late outcome of an earlier one is recognised.
    int m_lauf = 0;
    // Set once the portal turned out missing, so later picks on X11 go
    // straight to our own picker.
    bool m_portalFehlt = false;
    // What the compositor and the portal said on Wayland; unset until then.
    std::optional<bool> m_kopieDa;
    std::optional<bool> m_portalDa;
    // Counts the detections, so a late answer to an earlier one is recognised.
    int m_erkennung = 0;
    Portalfarbwahl *m_portal = nullptr;
    std::vector<QThread *> m_faeden;
    std::vector<QPointer<Bildschirmabdeckung>> m_abdeckungen;
};
