#pragma once

#include "farbwert.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <vector>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
class QWidget;

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot's
// PickColor), asked over the session bus without ever blocking. A pick ends in
// exactly one of gewaehlt(), abgebrochen(), andersBeendet(), fehlgeschlagen()
// or fehlt(), always after waehlen() has returned; schliessen() ends it with
// none of them.
class Portalfarbwahl : public QObject
{
    Q_OBJECT

public:
    explicit Portalfarbwahl(QObject *parent = nullptr);
    ~Portalfarbwahl() override;

    // Asks in the background whether the portal can pick; geprueft() follows.
    // False, with no signal, when there is no session bus to ask on.
    bool pruefen();

    // Asks the portal to pick, for the given window where the platform lets
    // the portal know it. fehlt() may come before this returns.
    void waehlen(QWidget *fenster);
    // Takes the portal's picker off the screen; its answer is not awaited.
    void schliessen();

signals:
    void geprueft(bool vorhanden);
    void gewaehlt(Farbwert farbe);
    void abgebrochen();
    // The portal's response 2, "ended in some other way": a failure, or a
    // cancel where the backend cannot tell them apart (a cancelled slurp).
    void andersBeendet();
    // A D-Bus error, a portal gone mid-pick, or an answer without a colour.
    void fehlgeschlagen();
    // There is no portal to pick with, rather than one that failed.
    void fehlt();

private slots:
    // Slots by name: QDBusConnection::connect takes no function pointers.
    void antwort(uint antwort, const QVariantMap &ergebnis, const QDBusMessage &nachricht);

private:
    void gerufen(QDBusPendingCallWatcher *aufruf);
    void aufAntwortHoeren(const QString &pfad);
    void loslassen();

    QPointer<QDBusPendingCallWatcher> m_probe;
    QPointer<QDBusPendingCallWatcher> m_aufruf;
    QPointer<QDBusServiceWatcher> m_wache;
    std::vector<QString> m_antwortPfade;
};
