/*
 * Picks a colour from the screen by one of three routes: the desktop portal, a copy of the Wayland
 * outputs, or a grab of the X11 screens. erkennen() works out which route the platform offers, and
 * waehlen() starts one pick at a time along it. The two picture routes meet in abdecken(), which
 * covers each screen with its own still picture. Worker threads and timers carry the run number
 * they were started with, so a late answer cannot touch a newer pick. Results, cancels and
 * failures go through beenden() before they are reported.
 */
#include "bildschirmfarbwahl.h"

#include "bildschirmabdeckung.h"
#include "portalfarbwahl.h"
#include "wlrbildschirmkopie.h"

#include <QScreen>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
bool aufX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Each screen's picture with as many device pixels to a logical one as the
// output has physical pixels to the screen's logical size, fractional scales
// included: found by the output's name, or in order where names are missing.
std::vector<QImage> bilderDerBildschirme(const QList<QScreen *> &bildschirme,
                                         std::vector<WlrBildschirmkopie::Ausgabe> ausgaben)
{
    std::vector<QImage> bilder;
    for (int i = 0; i < bildschirme.size(); ++i) {
        QScreen *bildschirm = bildschirme.at(i);
        auto ausgabe = std::find_if(ausgaben.begin(), ausgaben.end(),
                                    [&](const auto &a) { return a.name == bildschirm->name(); });
        // Order serves only when the counts agree; with two screens and three outputs an unmatched
        // name leaves no way to tell which picture belongs where.
        if (ausgabe == ausgaben.end() && bildschirme.size() == int(ausgaben.size()))
            ausgabe = ausgaben.begin() + i;
        // One screen without a picture empties the whole list, which abdecken() turns into a
        // failure instead of covering only some screens.
        if (ausgabe == ausgaben.end() || bildschirm->geometry().isEmpty())
            return {};
        QImage bild = std::move(ausgabe->bild);
        // A picture 2880 pixels wide on a screen 1920 logical pixels wide gets the ratio 1.5. The
        // empty geometry ruled out above would make this divide by zero.
        bild.setDevicePixelRatio(qreal(bild.width()) / bildschirm->geometry().width());
        bilder.push_back(std::move(bild));
    }
    return bilder;
}

QString fehlerText()
{
    return QStringLiteral("Farbwahl fehlgeschlagen");
}
} // namespace

Bildschirmfarbwahl::Bildschirmfarbwahl(QObject *parent)
    : QObject(parent), m_portal(new Portalfarbwahl(this))
{
    connect(m_portal, &Portalfarbwahl::geprueft, this, [this](bool vorhanden) {
        m_portalDa = vorhanden;
        waylandEntscheiden();
    });
    // The pick is ended before its result is reported, so a slot on gewaehlt() finds the covers
    // gone and can call waehlen() again at once.
    connect(m_portal, &Portalfarbwahl::gewaehlt, this, [this](Farbwert farbe) {
        beenden();
        emit gewaehlt(farbe);
    });
    connect(m_portal, &Portalfarbwahl::abgebrochen, this, [this] {
        beenden();
        emit abgebrochen();
    });
    connect(m_portal, &Portalfarbwahl::andersBeendet, this, [this] {
        beenden();
        // Not silent as a cancel is: it may have failed.
        emit fehlgeschlagen(QStringLiteral("Farbwahl abgebrochen oder fehlgeschlagen"));
    });
    connect(m_portal, &Portalfarbwahl::fehlgeschlagen, this, [this] {
        beenden();
        emit fehlgeschlagen(fehlerText());
    });
    connect(m_portal, &Portalfarbwahl::fehlt, this, [this] {
        // Remembered for later picks: waehlen() then goes straight to ohnePortal(), and erkennen()
        // does not clear it.
        m_portalFehlt = true;
        ohnePortal();
    });
}

Bildschirmfarbwahl::~Bildschirmfarbwahl()
{
    // The compositor answers quickly, or the thread gives up on it.
    for (QThread *faden : m_faeden) {
        // Without its finished handler the thread is neither taken out of m_faeden during this
        // loop nor deleted a second time.
        faden->disconnect(this);
        faden->wait();
        delete faden;
    }
    // The covers have no parent widget, so nothing else deletes those still listed here.
    for (const QPointer<Bildschirmabdeckung> &abdeckung : m_abdeckungen)
        delete abdeckung;
}

QString Bildschirmfarbwahl::fehltText()
{
    return QStringLiteral("Auf diesem Desktop fehlt der Farbwähler des Desktop-Portals");
}

// Runs arbeit on a thread of its own and hands its result to fertig back on this object's thread.
// Both closures share the result's storage, which must be default constructible; the worker writes
// it before finished is sent, so it needs no lock.
template <typename Arbeit, typename Fertig>
void Bildschirmfarbwahl::nebenher(Arbeit arbeit, Fertig fertig)
{
    auto ergebnis = std::make_shared<decltype(arbeit())>();
    QThread *faden = QThread::create([ergebnis, arbeit] { *ergebnis = arbeit(); });
    connect(faden, &QThread::finished, this, [this, faden, ergebnis, fertig] {
        m_faeden.erase(std::find(m_faeden.begin(), m_faeden.end(), faden));
        faden->deleteLater();
        fertig(std::move(*ergebnis));
    });
    m_faeden.push_back(faden);
    faden->start();
}

void Bildschirmfarbwahl::erkennen(const QString &plattform, bool mitBildschirmkopie)
{
    // A copy check still running from an earlier call sees a different number when it returns and
    // is dropped.
    const int erkennung = ++m_erkennung;
    m_kopieDa.reset();
    m_portalDa.reset();
    if (plattform == QLatin1String("xcb")) {
        setzeVerfuegbarkeit(Verfuegbarkeit::X11);
        return;
    }
    if (!plattform.startsWith(QLatin1String("wayland"))) {
        setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        return;
    }
    // False means that no answer will come, so it is settled here; otherwise geprueft() fills in
    // m_portalDa later.
    if (!m_portal->pruefen())
        m_portalDa = false;
    if (!mitBildschirmkopie) {
        m_kopieDa = false;
        waylandEntscheiden();
        return;
    }
    nebenher(&WlrBildschirmkopie::vorhanden, [this, erkennung](bool da) {
        if (erkennung != m_erkennung)
            return;
        m_kopieDa = da;
        waylandEntscheiden();
    });
}

void Bildschirmfarbwahl::waylandEntscheiden()
{
    // An empty optional means not yet known and does not equal true. A working screen copy wins
    // without waiting for the portal; if there is none, nothing is decided until the portal has
    // answered as well.
    if (m_kopieDa == true)
        setzeVerfuegbarkeit(Verfuegbarkeit::Bildschirmkopie);
    else if (m_kopieDa && m_portalDa)
        setzeVerfuegbarkeit(*m_portalDa ? Verfuegbarkeit::Portal : Verfuegbarkeit::Keine);
}

void Bildschirmfarbwahl::setzeVerfuegbarkeit(Verfuegbarkeit verfuegbarkeit)
{
    if (verfuegbarkeit == m_verfuegbarkeit)
        return;
    m_verfuegbarkeit = verfuegbarkeit;
    emit verfuegbarkeitGeaendert(verfuegbarkeit);
}

void Bildschirmfarbwahl::waehlen(QWidget *fenster)
{
    if (m_laeuft)
        return;
    m_laeuft = true;
    ++m_lauf;
    emit laeuftGeaendert(true);
    // X11 also starts with the portal and grabs the screens itself only once the portal has proved
    // missing.
    if (m_verfuegbarkeit == Verfuegbarkeit::Bildschirmkopie)
        kopieren();
    else if (m_portalFehlt)
        ohnePortal();
    else
        m_portal->waehlen(fenster);
}

void Bildschirmfarbwahl::abbrechen()
{
    if (!m_laeuft)
        return;
    beenden();
    emit abgebrochen();
}

void Bildschirmfarbwahl::ohnePortal()
{
    if (!aufX11()) {
        // The portal was announced as available but is not there, so listeners are told before the
        // pick fails.
        if (m_verfuegbarkeit == Verfuegbarkeit::Portal)
            setzeVerfuegbarkeit(Verfuegbarkeit::Keine);
        spaeterFehlschlagen(fehltText());
        return;
    }
    // Every screen is taken before the first cover is shown, so no cover ends
    // up in another screen's picture.
    const QList<QScreen *> bildschirme = QGuiApplication::screens();
    std::vector<QImage> bilder;
    for (QScreen *bildschirm : bildschirme)
        bilder.push_back(bildschirm->grabWindow(0).toImage());
    abdecken(bildschirme, bilder);
}

// The compositor copies every output while the window goes on.
void Bildschirmfarbwahl::kopieren()
{
    nebenher(&WlrBildschirmkopie::aufnehmen,
             [this, lauf = m_lauf](std::vector<WlrBildschirmkopie::Ausgabe> ausgaben) {
                 // Both tests are needed: after a cancel the number is unchanged and only m_laeuft
                 // tells, while after a cancel and a new pick m_laeuft is true again and only the
                 // number differs.
                 if (!m_laeuft || lauf != m_lauf)
                     return;
                 const QList<QScreen *> bildschirme = QGuiApplication::screens();
                 abdecken(bildschirme, bilderDerBildschirme(bildschirme, std::move(ausgaben)));
             });
}

void Bildschirmfarbwahl::abdecken(const QList<QScreen *> &bildschirme,
                                  const std::vector<QImage> &bilder)
{
    // The pictures are matched to the screens by index below, so the counts must be equal.
    if (bilder.empty() || bilder.size() != std::size_t(bildschirme.size())) {
        spaeterFehlschlagen(fehlerText());
        return;
    }
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        auto *abdeckung = new Bildschirmabdeckung(bildschirme.at(int(i)), bilder[i]);
        connect(abdeckung, &Bildschirmabdeckung::gewaehlt, this, [this](Farbwert farbe) {
            beenden();
            emit gewaehlt(farbe);
        });
        connect(abdeckung, &Bildschirmabdeckung::abgebrochen, this, &Bildschirmfarbwahl::abbrechen);
        m_abdeckungen.emplace_back(abdeckung);
    }
    // Set before the covers are shown, because the first exposure is what triggers the keyboard
    // grab.
    m_abdeckungen.front()->setTastaturFangen(true);
    for (const QPointer<Bildschirmabdeckung> &abdeckung : m_abdeckungen)
        abdeckung->zeigen();
}

// Later, like every other outcome, and only if nothing has ended the pick.
void Bildschirmfarbwahl::spaeterFehlschlagen(const QString &meldung)
{
    QTimer::singleShot(0, this, [this, meldung, lauf = m_lauf] {
        if (!m_laeuft || lauf != m_lauf)
            return;
        beenden();
        emit fehlgeschlagen(meldung);
    });
}

// Shared end of every pick, whichever route it took. It reports only that the pick is over; the
// caller then sends the outcome.
void Bildschirmfarbwahl::beenden()
{
    m_portal->schliessen();
    // Later: the cover whose click ends the pick is still in its handler. It
    // says nothing more: a key or a click it still sees belongs to no pick.
    for (const QPointer<Bildschirmabdeckung> &abdeckung : m_abdeckungen) {
        if (!abdeckung)
            continue;
        abdeckung->disconnect(this);
        abdeckung->releaseKeyboard();
        // Hidden at once, since the deletion waits for the event loop.
        abdeckung->hide();
        abdeckung->deleteLater();
    }
    m_abdeckungen.clear();
    m_laeuft = false;
    emit laeuftGeaendert(false);
}
