/*
 * Runs one colour pick at a time, first through the portal and, on X11 without a portal, through
 * covers showing a grabbed picture of each screen. Every outcome takes the same path: beenden()
 * clears away the portal request and the covers, and only then is the outcome signalled. The
 * portal's missing-service signal leads to ohnePortal(), which either covers the screens or fails
 * the pick. m_laeuft keeps a second pick from starting, and m_lauf tells a delayed failure whether
 * its pick is still the current one.
 */
#include "bildschirmfarbwahl.h"

#include "bildschirmabdeckung.h"
#include "portalfarbwahl.h"

#include <QScreen>
#include <QTimer>

namespace {
// Asks for the platform really in use, whatever name erkennen() was given.
bool aufX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString fehlerText()
{
    return QStringLiteral("Farbwahl fehlgeschlagen");
}
} // namespace

BildschirmfarbWahl::BildschirmfarbWahl(QObject *parent)
    : QObject(parent), m_portal(new PortalFarbwahl(this))
{
    connect(m_portal, &PortalFarbwahl::geprueft, this, [this](bool vorhanden) {
        setzeVerfuegbarkeit(vorhanden ? Verfuegbarkeit::Portal : Verfuegbarkeit::Keine);
    });
    connect(m_portal, &PortalFarbwahl::gewaehlt, this, [this](Farbwert farbe) {
        beenden();
        emit gewaehlt(farbe);
    });
    connect(m_portal, &PortalFarbwahl::abgebrochen, this, [this] {
        beenden();
        emit abgebrochen();
    });
    connect(m_portal, &PortalFarbwahl::fehlgeschlagen, this, [this] {
        beenden();
        emit fehlgeschlagen(fehlerText());
    });
    connect(m_portal, &PortalFarbwahl::fehlt, this, [this] {
        // Remembered for later picks, which then skip the portal and go straight to ohnePortal().
        m_portalFehlt = true;
        ohnePortal();
    });
}

BildschirmfarbWahl::~BildschirmfarbWahl()
{
    // abdecken() gives the covers no parent, so those of a pick still running are deleted here.
    // Deleting an empty QPointer does nothing.
    for (const QPointer<BildschirmAbdeckung> &abdeckung : m_abdeckungen)
        delete abdeckung;
}

QString BildschirmfarbWahl::fehltText()
{
    return QStringLiteral("Auf diesem Desktop fehlt der Farbwähler des Desktop-Portals");
}

void BildschirmfarbWahl::erkennen(const QString &plattform)
{
    if (plattform == QLatin1String("xcb")) {
        setzeVerfuegbarkeit(Verfuegbarkeit::X11);
        return;
    }
    // Elsewhere the bus is not even touched.
    if (!plattform.startsWith(QLatin1String("wayland")) || !m_portal->pruefen()) {
        setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        return;
    }
    // The answer arrives through geprueft once the event loop runs, so it cannot be overwritten by
    // this.
    setzeVerfuegbarkeit(Verfuegbarkeit::Unbekannt);
}

void BildschirmfarbWahl::setzeVerfuegbarkeit(Verfuegbarkeit verfuegbarkeit)
{
    if (verfuegbarkeit == m_verfuegbarkeit)
        return;
    m_verfuegbarkeit = verfuegbarkeit;
    emit verfuegbarkeitGeaendert(verfuegbarkeit);
}

void BildschirmfarbWahl::waehlen(QWidget *fenster)
{
    if (m_laeuft)
        return;
    // Set before the signal, so a slot that calls waehlen() again finds the pick running.
    m_laeuft = true;
    ++m_lauf;
    emit laeuftGeaendert(true);
    if (m_portalFehlt)
        ohnePortal();
    else
        m_portal->waehlen(fenster);
}

void BildschirmfarbWahl::abbrechen()
{
    if (!m_laeuft)
        return;
    beenden();
    emit abgebrochen();
}

void BildschirmfarbWahl::ohnePortal()
{
    if (aufX11()) {
        abdecken();
        return;
    }
    // A portal found at start-up has gone since, so the availability is withdrawn.
    if (m_verfuegbarkeit == Verfuegbarkeit::Portal)
        setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
    spaeterFehlschlagen(fehltText());
}

// Every screen is taken before the first cover is shown, so no cover ends up
// in another screen's picture.
void BildschirmfarbWahl::abdecken()
{
    const QList<QScreen *> bildschirme = QGuiApplication::screens();
    for (QScreen *bildschirm : bildschirme) {
        auto *abdeckung = new BildschirmAbdeckung(bildschirm, bildschirm->grabWindow(0).toImage());
        connect(abdeckung, &BildschirmAbdeckung::gewaehlt, this, [this](Farbwert farbe) {
            beenden();
            emit gewaehlt(farbe);
        });
        connect(abdeckung, &BildschirmAbdeckung::abgebrochen, this, &BildschirmfarbWahl::abbrechen);
        m_abdeckungen.emplace_back(abdeckung);
    }
    if (m_abdeckungen.empty()) {
        spaeterFehlschlagen(fehlerText());
        return;
    }
    m_abdeckungen.front()->setTastaturFangen(true);
    for (const QPointer<BildschirmAbdeckung> &abdeckung : m_abdeckungen)
        abdeckung->show();
}

// Later, like every other outcome, and only if nothing has ended the pick.
void BildschirmfarbWahl::spaeterFehlschlagen(const QString &meldung)
{
    // The number is captured with the message: if pick 3 is cancelled and pick 4 starts before the
    // timer fires, 3 differs from 4 and pick 4 goes on undisturbed.
    QTimer::singleShot(0, this, [this, meldung, lauf = m_lauf] {
        if (!m_laeuft || lauf != m_lauf)
            return;
        beenden();
        emit fehlgeschlagen(meldung);
    });
}

void BildschirmfarbWahl::beenden()
{
    // Closes a request still open, as after abbrechen(). When the portal itself ended the pick, it
    // has already dropped its request paths and sends nothing.
    m_portal->schliessen();
    // Later: the cover whose click ends the pick is still in its handler. It
    // says nothing more: a key or a click it still sees belongs to no pick.
    for (const QPointer<BildschirmAbdeckung> &abdeckung : m_abdeckungen) {
        if (!abdeckung)
            continue;
        abdeckung->disconnect(this);
        abdeckung->releaseKeyboard();
        abdeckung->hide();
        abdeckung->deleteLater();
    }
    m_abdeckungen.clear();
    // Cleared before the signal, so its receivers see the pick as over.
    m_laeuft = false;
    emit laeuftGeaendert(false);
}
