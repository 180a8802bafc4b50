#pragma once

#include "farbwert.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class BildschirmAbdeckung;
class PortalFarbwahl;
class QWidget;

// Takes a colour from anywhere on the screen: the one the window asks. The
// desktop portal's colour picker (PortalFarbwahl) comes first, on Wayland and
// X11 alike; where no portal answers on X11 our own picker covers every screen
// with a still picture of it (BildschirmAbdeckung). On Wayland without a
// portal, and on every other platform, there is nothing to pick with.
//
// Nothing blocks the window: every outcome arrives after waehlen() has
// returned, as exactly one of gewaehlt(), abgebrochen() or fehlgeschlagen().
class BildschirmfarbWahl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftGeaendert)

public:
    enum class Verfuegbarkeit
    {
        // On Wayland until the portal has answered whether it can pick.
        Unbekannt,
        // The portal if it answers, otherwise our own picker.
        X11,
        // Only the portal, and it has answered.
        Portal,
        Keine,
    };
    Q_ENUM(Verfuegbarkeit)

    explicit BildschirmfarbWahl(QObject *parent = nullptr);
    ~BildschirmfarbWahl() override;

    // Once at start-up. The platform's answer is immediate; on Wayland the
    // portal is asked in the background and verfuegbarkeitGeaendert() follows.
    void erkennen(const QString &plattform = QGuiApplication::platformName());
    Verfuegbarkeit verfuegbarkeit() const { return m_verfuegbarkeit; }
    bool verfuegbar() const
    {
        return m_verfuegbarkeit == Verfuegbarkeit::X11 ||
               m_verfuegbarkeit == Verfuegbarkeit::Portal;
    }

    // Starts a pick for the window the click came from, or does nothing while
    // one runs. Works on any platform the portal answers on, whatever
    // erkennen() said.
    void waehlen(QWidget *fenster);
    // Ends a running pick as abgebrochen().
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // The tooltip of the disabled button and the message when the portal is
    // missing at pick time.
    static QString fehltText();

signals:
    void verfuegbarkeitGeaendert(BildschirmfarbWahl::Verfuegbarkeit verfuegbarkeit);
    void laeuftGeaendert(bool laeuft);
    void gewaehlt(Farbwert farbe);
    void abgebrochen();
    void fehlgeschlagen(const QString &meldung);

private:
    void setzeVerfuegbarkeit(Verfuegbarkeit verfuegbarkeit);
    void ohnePortal();
    void abdecken();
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
    PortalFarbwahl *m_portal = nullptr;
    std::vector<QPointer<BildschirmAbdeckung>> m_abdeckungen;
};
