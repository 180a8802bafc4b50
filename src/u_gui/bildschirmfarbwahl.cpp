#include "bildschirmfarbwahl.h"

#include "qtfarbe.h"

#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {
const QString portalDienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPfad = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotSchnittstelle = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString anfrageSchnittstelle = QStringLiteral("org.freedesktop.portal.Request");

// The magnifier: this many screen pixels square, each drawn this large.
constexpr int lupePixel = 11;
constexpr int lupeFaktor = 10;
constexpr int lupeAbstand = 20;

bool aufX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString fehlerText()
{
    return QStringLiteral("Farbwahl fehlgeschlagen");
}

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

// One screen covered by the still image taken of it. The image is kept in
// device pixels; a logical position maps through the image's own device pixel
// ratio, so the pixel taken is the one drawn under the pointer at any scale.
class BildschirmfarbeFlaeche : public QWidget
{
public:
    // The colour taken, or none when the user cancelled.
    using Ende = std::function<void(std::optional<Farbwert>)>;

    BildschirmfarbeFlaeche(QScreen *bildschirm, const QPixmap &bild, Ende ende)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::BypassWindowManagerHint),
          m_pixmap(bild), m_bild(bild.toImage().convertToFormat(QImage::Format_RGB32)),
          m_ende(std::move(ende))
    {
        setObjectName(QStringLiteral("BildschirmfarbeFlaeche"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setScreen(bildschirm);
        setGeometry(bildschirm->geometry());
        const QPoint zeiger = QCursor::pos(bildschirm);
        if (bildschirm->geometry().contains(zeiger))
            zeigerSetzen(zeiger - bildschirm->geometry().topLeft());
    }

    // Only one window can hold the keyboard; the first screen's takes it.
    void setTastaturFangen(bool fangen) { m_tastaturFangen = fangen; }

protected:
    void showEvent(QShowEvent *) override
    {
        if (m_tastaturFangen && windowHandle())
            windowHandle()->installEventFilter(this);
    }

    // X refuses a grab for a window not yet mapped; the first exposure says
    // it is. Without a window manager's help the keyboard reaches our
    // bypassing windows only through the grab.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            activateWindow();
            grabKeyboard();
        }
        return QWidget::eventFilter(objekt, ereignis);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        maler.drawPixmap(0, 0, m_pixmap);
        if (!m_zeiger)
            return;

        const QRect lupe = lupeRechteck();
        const QPoint mitte = geraetePixel(*m_zeiger);
        const QImage ausschnitt =
            m_bild.copy(mitte.x() - lupePixel / 2, mitte.y() - lupePixel / 2, lupePixel, lupePixel);
        const QRect bildFlaeche(lupe.topLeft() + QPoint(2, 2),
                                QSize(lupePixel, lupePixel) * lupeFaktor);
        // Framed in black and white, so it stands out on any screen.
        maler.fillRect(lupe, Qt::white);
        maler.fillRect(lupe.adjusted(1, 1, -1, -1), Qt::black);
        maler.drawImage(bildFlaeche, ausschnitt);

        // The pixel taken, outlined in black and white so it shows on any colour.
        const QRect ziel(bildFlaeche.topLeft() + QPoint(lupePixel / 2, lupePixel / 2) * lupeFaktor,
                         QSize(lupeFaktor, lupeFaktor));
        maler.setBrush(Qt::NoBrush);
        maler.setPen(Qt::white);
        maler.drawRect(ziel.adjusted(0, 0, -1, -1));
        maler.setPen(Qt::black);
        maler.drawRect(ziel.adjusted(-1, -1, 0, 0));

        const QRect textFlaeche(bildFlaeche.left(), bildFlaeche.bottom() + 1, bildFlaeche.width(),
                                lupe.bottom() - bildFlaeche.bottom() - 2);
        maler.fillRect(textFlaeche, Qt::white);
        maler.drawText(textFlaeche, Qt::AlignCenter, farbText(farbeBei(*m_zeiger)));
    }

    void mouseMoveEvent(QMouseEvent *ereignis) override { zeigerSetzen(ereignis->position()); }

    void leaveEvent(QEvent *) override
    {
        if (!m_zeiger)
            return;
        update(lupeRechteck());
        m_zeiger.reset();
    }

    void mousePressEvent(QMouseEvent *ereignis) override
    {
        zeigerSetzen(ereignis->position());
        m_gedrueckt = ereignis->button();
    }

    // On release, so the release does not land in whatever window lies
    // below once we are gone.
    void mouseReleaseEvent(QMouseEvent *ereignis) override
    {
        const Qt::MouseButton gedrueckt = std::exchange(m_gedrueckt, Qt::NoButton);
        if (ereignis->button() != gedrueckt)
            return;
        if (gedrueckt == Qt::LeftButton)
            m_ende(farbeBei(ereignis->position()));
        else if (gedrueckt == Qt::RightButton)
            m_ende(std::nullopt);
    }

    void keyPressEvent(QKeyEvent *ereignis) override
    {
        if (ereignis->key() == Qt::Key_Escape)
            m_ende(std::nullopt);
        else
            QWidget::keyPressEvent(ereignis);
    }

private:
    QPoint geraetePixel(QPointF logisch) const
    {
        const qreal faktor = m_bild.devicePixelRatio();
        return QPoint(std::clamp(int(std::floor(logisch.x() * faktor)), 0, m_bild.width() - 1),
                      std::clamp(int(std::floor(logisch.y() * faktor)), 0, m_bild.height() - 1));
    }

    Farbwert farbeBei(QPointF logisch) const
    {
        return ausQColor(QColor(m_bild.pixel(geraetePixel(logisch))));
    }

    // Below right of the pointer, flipped where the screen's edge is near.
    QRect lupeRechteck() const
    {
        const int seite = lupePixel * lupeFaktor + 4;
        const QSize groesse(seite, seite + fontMetrics().height() + 4);
        const QPoint zeiger = m_zeiger->toPoint();
        QPoint ecke = zeiger + QPoint(lupeAbstand, lupeAbstand);
        if (ecke.x() + groesse.width() > width())
            ecke.rx() = zeiger.x() - lupeAbstand - groesse.width();
        if (ecke.y() + groesse.height() > height())
            ecke.ry() = zeiger.y() - lupeAbstand - groesse.height();
        return QRect(ecke, groesse);
    }

    void zeigerSetzen(QPointF zeiger)
    {
        if (m_zeiger)
            update(lupeRechteck());
        m_zeiger = zeiger;
        update(lupeRechteck());
        // Screen readers hear the value under the pointer, as on the shapes.
        setAccessibleDescription(farbText(farbeBei(zeiger)));
    }

    QPixmap m_pixmap;
    QImage m_bild;
    Ende m_ende;
    std::optional<QPointF> m_zeiger;
    Qt::MouseButton m_gedrueckt = Qt::NoButton;
    bool m_tastaturFangen = false;
};

BildschirmfarbWahl::BildschirmfarbWahl(QObject *parent) : QObject(parent) {}

BildschirmfarbWahl::~BildschirmfarbWahl()
{
    anfrageSchliessen();
    portalLoslassen();
    for (const QPointer<BildschirmfarbeFlaeche> &flaeche : m_flaechen)
        delete flaeche;
}

QString BildschirmfarbWahl::fehltText()
{
    return QStringLiteral("Auf diesem Desktop fehlt der Farbwähler des Desktop-Portals");
}

void BildschirmfarbWahl::erkennen(const QString &plattform)
{
    m_probe = nullptr;
    if (plattform == QLatin1String("xcb")) {
        setzeVerfuegbarkeit(Verfuegbarkeit::X11);
        return;
    }
    // Elsewhere the bus is not even touched.
    if (!plattform.startsWith(QLatin1String("wayland"))) {
        setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        return;
    }
    // The version property is there only where the portal has a Screenshot
    // backend; asking for it also starts a portal that is not yet running.
    setzeVerfuegbarkeit(Verfuegbarkeit::Unbekannt);
    QDBusMessage frage = QDBusMessage::createMethodCall(
        portalDienst, portalPfad, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    frage << screenshotSchnittstelle << QStringLiteral("version");
    m_probe = new QDBusPendingCallWatcher(bus.asyncCall(frage), this);
    connect(
        m_probe, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *probe) {
            probe->deleteLater();
            if (probe != m_probe)
                return;
            m_probe = nullptr;
            setzeVerfuegbarkeit(probe->isError() ? Verfuegbarkeit::Keine : Verfuegbarkeit::Portal);
        });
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
    m_laeuft = true;
    ++m_lauf;
    emit laeuftGeaendert(true);
    if (m_portalFehlt)
        ohnePortal();
    else
        portalFragen(fenster);
}

void BildschirmfarbWahl::abbrechen()
{
    if (!m_laeuft)
        return;
    anfrageSchliessen();
    beenden();
    emit abgebrochen();
}

// Takes the portal's picker off the screen; its answer is not awaited.
void BildschirmfarbWahl::anfrageSchliessen()
{
    if (m_antwortPfade.empty())
        return;
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        portalDienst, m_antwortPfade.back(), anfrageSchnittstelle, QStringLiteral("Close")));
}

void BildschirmfarbWahl::portalFragen(QWidget *fenster)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_portalFehlt = true;
        ohnePortal();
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
    m_portalWache = new QDBusServiceWatcher(portalDienst, bus,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_portalWache, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        beenden();
        emit fehlgeschlagen(fehlerText());
    });

    QString eltern;
    if (fenster && aufX11())
        eltern = QStringLiteral("x11:") + QString::number(fenster->window()->winId(), 16);
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        portalDienst, portalPfad, screenshotSchnittstelle, QStringLiteral("PickColor"));
    aufruf << eltern << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_aufruf = new QDBusPendingCallWatcher(bus.asyncCall(aufruf), this);
    connect(m_aufruf, &QDBusPendingCallWatcher::finished, this, &BildschirmfarbWahl::portalGerufen);
}

void BildschirmfarbWahl::aufAntwortHoeren(const QString &pfad)
{
    if (std::find(m_antwortPfade.begin(), m_antwortPfade.end(), pfad) != m_antwortPfade.end())
        return;
    // No sender given: naming the portal would make Qt look up its owner with
    // a blocking call. The path is ours alone.
    QDBusConnection::sessionBus().connect(QString(), pfad, anfrageSchnittstelle,
                                          QStringLiteral("Response"), this,
                                          SLOT(portalAntwort(uint, QVariantMap, QDBusMessage)));
    m_antwortPfade.push_back(pfad);
}

void BildschirmfarbWahl::portalGerufen(QDBusPendingCallWatcher *aufruf)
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
    const QDBusError fehler = antwort.error();
    portalLoslassen();
    if (portalFehlt(fehler)) {
        m_portalFehlt = true;
        ohnePortal();
        return;
    }
    beenden();
    emit fehlgeschlagen(fehlerText());
}

void BildschirmfarbWahl::portalAntwort(uint antwort, const QVariantMap &ergebnis,
                                    const QDBusMessage &nachricht)
{
    // A signal already queued when the pick ended, or for another request.
    if (std::find(m_antwortPfade.begin(), m_antwortPfade.end(), nachricht.path()) ==
        m_antwortPfade.end())
        return;
    portalLoslassen();
    if (antwort == 1) {
        beenden();
        emit abgebrochen();
        return;
    }
    const std::optional<Farbwert> farbe = antwort == 0 ? portalFarbe(ergebnis) : std::nullopt;
    beenden();
    if (farbe)
        emit gewaehlt(*farbe);
    else
        emit fehlgeschlagen(fehlerText());
}

void BildschirmfarbWahl::portalLoslassen()
{
    // No paths, no bus: a picker that never asked the portal never connects.
    for (const QString &pfad : m_antwortPfade)
        QDBusConnection::sessionBus().disconnect(
            QString(), pfad, anfrageSchnittstelle, QStringLiteral("Response"), this,
            SLOT(portalAntwort(uint, QVariantMap, QDBusMessage)));
    m_antwortPfade.clear();
    if (m_aufruf) {
        m_aufruf->disconnect(this);
        m_aufruf->deleteLater();
        m_aufruf = nullptr;
    }
    if (m_portalWache) {
        m_portalWache->disconnect(this);
        m_portalWache->deleteLater();
        m_portalWache = nullptr;
    }
}

void BildschirmfarbWahl::ohnePortal()
{
    if (!aufX11()) {
        if (m_verfuegbarkeit == Verfuegbarkeit::Portal)
            setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        spaeterFehlschlagen(fehltText());
        return;
    }

    // A cover waiting for its deletion may still see a key or a click; it
    // counts only for its own pick, and only while the picker is alive.
    const auto ende = [selbst = QPointer<BildschirmfarbWahl>(this),
                       lauf = m_lauf](std::optional<Farbwert> farbe) {
        if (!selbst || !selbst->m_laeuft || selbst->m_lauf != lauf)
            return;
        selbst->beenden();
        if (farbe)
            emit selbst->gewaehlt(*farbe);
        else
            emit selbst->abgebrochen();
    };
    // Every screen is taken before the first cover is shown, so no cover ends
    // up in another screen's image.
    const QList<QScreen *> bildschirme = QGuiApplication::screens();
    for (QScreen *bildschirm : bildschirme) {
        m_flaechen.emplace_back(
            new BildschirmfarbeFlaeche(bildschirm, bildschirm->grabWindow(0), ende));
    }
    if (m_flaechen.empty()) {
        spaeterFehlschlagen(fehlerText());
        return;
    }
    m_flaechen.front()->setTastaturFangen(true);
    for (const QPointer<BildschirmfarbeFlaeche> &flaeche : m_flaechen)
        flaeche->show();
}

// Later, like every other outcome, and only if nothing has ended the pick.
void BildschirmfarbWahl::spaeterFehlschlagen(const QString &meldung)
{
    QTimer::singleShot(0, this, [this, meldung, lauf = m_lauf] {
        if (!m_laeuft || lauf != m_lauf)
            return;
        beenden();
        emit fehlgeschlagen(meldung);
    });
}

void BildschirmfarbWahl::beenden()
{
    portalLoslassen();
    // Later: the cover whose click ends the pick is still in its handler.
    for (const QPointer<BildschirmfarbeFlaeche> &flaeche : m_flaechen) {
        if (!flaeche)
            continue;
        flaeche->releaseKeyboard();
        flaeche->hide();
        flaeche->deleteLater();
    }
    m_flaechen.clear();
    m_laeuft = false;
    emit laeuftGeaendert(false);
}
