#include "portalfarbwahl.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
const QString portalDienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPfad = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotSchnittstelle = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString anfrageSchnittstelle = QStringLiteral("org.freedesktop.portal.Request");

// Errors that mean there is no portal to pick with, rather than one that
// failed: no bus, no such service, or a portal without the Screenshot part.
bool portalFehlt(const QDBusError &fehler)
{
    switch (fehler.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return fehler.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
    }
}

// Half away from zero, so 0.5 becomes 128; NaN counts as 0.
int kanal(double anteil)
{
    if (!(anteil > 0.0))
        return 0;
    if (anteil >= 1.0)
        return 255;
    return int(std::lround(anteil * 255.0));
}

std::optional<Farbwert> portalFarbe(const QVariantMap &ergebnis)
{
    const QVariant farbe = ergebnis.value(QStringLiteral("color"));
    if (farbe.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = farbe.value<QDBusArgument>();
    // Reading a struct of another shape would trip Qt's assertions.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double rot = 0;
    double gruen = 0;
    double blau = 0;
    argument.beginStructure();
    argument >> rot >> gruen >> blau;
    argument.endStructure();
    return Farbwert::ausKanaelen(kanal(rot), kanal(gruen), kanal(blau));
}
} // namespace

Portalfarbwahl::Portalfarbwahl(QObject *parent) : QObject(parent) {}

Portalfarbwahl::~Portalfarbwahl()
{
    schliessen();
}

bool Portalfarbwahl::pruefen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_probe = nullptr;
    if (!bus.isConnected())
        return false;
    // The version property is there only where the portal has a Screenshot
    // backend; asking for it also starts a portal that is not yet running.
    QDBusMessage frage = QDBusMessage::createMethodCall(
        portalDienst, portalPfad, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    frage << screenshotSchnittstelle << QStringLiteral("version");
    m_probe = new QDBusPendingCallWatcher(bus.asyncCall(frage), this);
    connect(m_probe, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *probe) {
                probe->deleteLater();
                if (probe != m_probe)
                    return;
                m_probe = nullptr;
                emit geprueft(!probe->isError());
            });
    return true;
}

void Portalfarbwahl::waehlen(QWidget *fenster)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit fehlt();
        return;
    }

    // The portal names the request after our connection and the token. Older
    // portals chose the path themselves and return it; both are heard.
    static int zaehler = 0;
    const QString token = QStringLiteral("chromela%1").arg(++zaehler);
    QString absender = bus.baseService();
    absender.remove(u':').replace(u'.', u'_');
    aufAntwortHoeren(portalPfad + QStringLiteral("/request/") + absender + u'/' + token);

    // A portal that goes away mid-pick never answers.
    m_wache = new QDBusServiceWatcher(portalDienst, bus,
                                      QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_wache, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        loslassen();
        emit fehlgeschlagen();
    });

    QString eltern;
    if (fenster && QGuiApplication::platformName() == QLatin1String("xcb"))
        eltern = QStringLiteral("x11:") + QString::number(fenster->window()->winId(), 16);
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        portalDienst, portalPfad, screenshotSchnittstelle, QStringLiteral("PickColor"));
    aufruf << eltern << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_aufruf = new QDBusPendingCallWatcher(bus.asyncCall(aufruf), this);
    connect(m_aufruf, &QDBusPendingCallWatcher::finished, this, &Portalfarbwahl::gerufen);
}

void Portalfarbwahl::schliessen()
{
    if (!m_antwortPfade.empty()) {
        QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
            portalDienst, m_antwortPfade.back(), anfrageSchnittstelle, QStringLiteral("Close")));
    }
    loslassen();
}

void Portalfarbwahl::aufAntwortHoeren(const QString &pfad)
{
    if (std::find(m_antwortPfade.begin(), m_antwortPfade.end(), pfad) != m_antwortPfade.end())
        return;
    // No sender given: naming the portal would make Qt look up its owner with
    // a blocking call. The path is ours alone.
    QDBusConnection::sessionBus().connect(QString(), pfad, anfrageSchnittstelle,
                                          QStringLiteral("Response"), this,
                                          SLOT(antwort(uint, QVariantMap, QDBusMessage)));
    m_antwortPfade.push_back(pfad);
}

void Portalfarbwahl::gerufen(QDBusPendingCallWatcher *aufruf)
{
    aufruf->deleteLater();
    if (aufruf != m_aufruf)
        return;
    m_aufruf = nullptr;
    const QDBusPendingReply<QDBusObjectPath> antwort = *aufruf;
    if (!antwort.isError()) {
        aufAntwortHoeren(antwort.value().path());
        return;
    }
    loslassen();
    if (portalFehlt(antwort.error()))
        emit fehlt();
    else
        emit fehlgeschlagen();
}

void Portalfarbwahl::antwort(uint antwort, const QVariantMap &ergebnis,
                             const QDBusMessage &nachricht)
{
    // A signal already queued when the pick ended, or for another request.
    if (std::find(m_antwortPfade.begin(), m_antwortPfade.end(), nachricht.path()) ==
        m_antwortPfade.end())
        return;
    loslassen();
    if (antwort == 1) {
        emit abgebrochen();
        return;
    }
    if (antwort == 2) {
        emit andersBeendet();
        return;
    }
    const std::optional<Farbwert> farbe = antwort == 0 ? portalFarbe(ergebnis) : std::nullopt;
    if (farbe)
        emit gewaehlt(*farbe);
    else
        emit fehlgeschlagen();
}

void Portalfarbwahl::loslassen()
{
    // No paths, no bus: a picker that never asked the portal never connects.
    for (const QString &pfad : m_antwortPfade)
        QDBusConnection::sessionBus().disconnect(QString(), pfad, anfrageSchnittstelle,
                                                 QStringLiteral("Response"), this,
                                                 SLOT(antwort(uint, QVariantMap, QDBusMessage)));
    m_antwortPfade.clear();
    if (m_aufruf) {
        m_aufruf->disconnect(this);
        m_aufruf->deleteLater();
        m_aufruf = nullptr;
    }
    if (m_wache) {
        m_wache->disconnect(this);
        m_wache->deleteLater();
        m_wache = nullptr;
    }
}
