#pragma once

// What the screen colour tests start for themselves: a private session bus, a
// virtual X display and a desktop portal of their own that answers PickColor
// as told.

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

// A program ended by its process id when the object goes, however the test
// ends; should the test itself crash, the kernel ends it.
class Hilfsprozess
{
public:
    Hilfsprozess() = default;
    Hilfsprozess(const Hilfsprozess &) = delete;
    Hilfsprozess &operator=(const Hilfsprozess &) = delete;
    ~Hilfsprozess() { beenden(); }

    // The first line the program prints once it is ready, or an empty string
    // with the reason in fehler().
    QString starten(const QString &programm, const QStringList &argumente)
    {
        const QString pfad = QStandardPaths::findExecutable(programm);
        if (pfad.isEmpty()) {
            m_fehler = programm + QStringLiteral(" is not installed");
            return {};
        }
        m_prozess.setProgram(pfad);
        m_prozess.setArguments(argumente);
        m_prozess.setStandardErrorFile(QProcess::nullDevice());
        m_prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_prozess.start();
        while (m_prozess.waitForStarted() && !m_prozess.canReadLine()) {
            if (!m_prozess.waitForReadyRead(30000))
                break;
        }
        if (!m_prozess.canReadLine()) {
            m_fehler = programm + QStringLiteral(" did not start");
            beenden();
            return {};
        }
        return QString::fromLocal8Bit(m_prozess.readLine()).trimmed();
    }

    QString fehler() const { return m_fehler; }

    void beenden()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(10000)) {
            m_prozess.kill();
            m_prozess.waitForFinished();
        }
    }

private:
    QProcess m_prozess;
    QString m_fehler;
};

// A session bus of our own, listening in the given folder. Its configuration
// names no service folders, so nothing installed on the machine (a real
// portal among it) can be started on it.
inline QString privaterBus(Hilfsprozess &daemon, const QString &ordner)
{
    const QString adresse = QStringLiteral("unix:path=") + ordner + QStringLiteral("/bus");
    QFile konfiguration(ordner + QStringLiteral("/bus.conf"));
    if (!konfiguration.open(QIODevice::WriteOnly))
        return {};
    // No raw string here: moc cannot read one.
    konfiguration.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC"
                       " \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig>\n"
                       "  <type>session</type>\n"
                       "  <listen>%1</listen>\n"
                       "  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n"
                       "    <allow own=\"*\"/>\n"
                       "  </policy>\n"
                       "</busconfig>\n")
            .arg(adresse)
            .toUtf8());
    konfiguration.close();
    return daemon.starten(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--config-file=") + konfiguration.fileName(),
                           QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
}

// The portal's colour: three channels from 0 to 1.
struct PortalFarbe
{
    double rot = 0;
    double gruen = 0;
    double blau = 0;
};
Q_DECLARE_METATYPE(PortalFarbe)

inline QDBusArgument &operator<<(QDBusArgument &argument, const PortalFarbe &farbe)
{
    argument.beginStructure();
    argument << farbe.rot << farbe.gruen << farbe.blau;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFarbe &farbe)
{
    argument.beginStructure();
    argument >> farbe.rot >> farbe.gruen >> farbe.blau;
    argument.endStructure();
    return argument;
}

// The request objects below /org/freedesktop/portal/desktop/request: their
// Close is recorded and answered.
class PortalAnfragen : public QDBusVirtualObject
{
public:
    QStringList geschlossen;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &nachricht, const QDBusConnection &bus) override
    {
        if (nachricht.member() != QLatin1String("Close"))
            return false;
        geschlossen << nachricht.path();
        bus.send(nachricht.createReply());
        return true;
    }
};

// org.freedesktop.portal.Screenshot as far as colour picking goes.
class ScreenshotAdapter : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    enum class Verhalten
    {
        // Response follows the reply, as with the real portal.
        Antworten,
        // Response goes out before the reply.
        AntwortVorRueckgabe,
        // The request gets a path of the portal's own choosing; the test
        // sends the Response with antworten().
        EigenerPfad,
        // No Response at all.
        Schweigen,
        // The call itself fails with the portal's error.
        Fehler,
    };

    struct Aufruf
    {
        QString eltern;
        QVariantMap optionen;
        QString pfad;
    };

    ScreenshotAdapter(QObject *eltern, const QDBusConnection &bus)
        : QDBusAbstractAdaptor(eltern), m_bus(bus)
    {
    }

    uint version() const { return 2; }

    Verhalten verhalten = Verhalten::Antworten;
    uint antwort = 0;
    QVariantMap ergebnis;
    QList<Aufruf> aufrufe;

    static QString anfragePfad(QString absender, const QString &token)
    {
        absender.remove(u':').replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/request/") + absender + u'/' + token;
    }

public slots:
    QDBusObjectPath PickColor(const QString &eltern, const QVariantMap &optionen,
                              const QDBusMessage &nachricht)
    {
        QString pfad = anfragePfad(nachricht.service(),
                                   optionen.value(QStringLiteral("handle_token")).toString());
        if (verhalten == Verhalten::EigenerPfad)
            pfad = QStringLiteral("/org/freedesktop/portal/desktop/request/eigen/anfrage%1")
                       .arg(aufrufe.size());
        aufrufe << Aufruf{eltern, optionen, pfad};
        switch (verhalten) {
        case Verhalten::Fehler:
            nachricht.setDelayedReply(true);
            m_bus.send(
                nachricht.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                           QStringLiteral("no colour")));
            return {};
        case Verhalten::AntwortVorRueckgabe:
            antworten(pfad);
            break;
        case Verhalten::Antworten:
            // The reply goes out when this slot returns; the timer fires later.
            QTimer::singleShot(0, this, [this, pfad] { antworten(pfad); });
            break;
        case Verhalten::EigenerPfad:
        case Verhalten::Schweigen:
            break;
        }
        return QDBusObjectPath(pfad);
    }

public:
    void antworten(const QString &pfad)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            pfad, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << antwort << ergebnis;
        m_bus.send(signal);
    }

private:
    QDBusConnection m_bus;
};

// The portal on its own connection to the bus, as a separate process would
// be: da() takes the name and serves the objects, weg() gives the name up.
class FalschesPortal
{
public:
    explicit FalschesPortal(const QString &adresse)
        : m_bus(QDBusConnection::connectToBus(adresse, QStringLiteral("portal"))),
          m_screenshot(new ScreenshotAdapter(&m_desktop, m_bus))
    {
        qDBusRegisterMetaType<PortalFarbe>();
    }

    ~FalschesPortal()
    {
        weg();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    bool verbunden() const { return m_bus.isConnected(); }

    // With screenshot false the portal runs but has no Screenshot part, as
    // where the desktop offers none.
    bool da(bool screenshot = true)
    {
        if (screenshot)
            m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_desktop);
        m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop/request"),
                                    &m_anfragen, QDBusConnection::SubPath);
        return m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void weg()
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop/request"));
    }

    ScreenshotAdapter &screenshot() { return *m_screenshot; }
    const QStringList &geschlossen() const { return m_anfragen.geschlossen; }

    void zuruecksetzen()
    {
        m_screenshot->verhalten = ScreenshotAdapter::Verhalten::Antworten;
        m_screenshot->antwort = 0;
        m_screenshot->ergebnis.clear();
        m_screenshot->aufrufe.clear();
        m_anfragen.geschlossen.clear();
    }

    static QVariantMap mitFarbe(double rot, double gruen, double blau)
    {
        return {{QStringLiteral("color"), QVariant::fromValue(PortalFarbe{rot, gruen, blau})}};
    }

private:
    QDBusConnection m_bus;
    QObject m_desktop;
    ScreenshotAdapter *m_screenshot;
    PortalAnfragen m_anfragen;
};
