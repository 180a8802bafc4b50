#include "bildschirmabdeckung.h"

#include "qtfarbe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int LupeAbstand = 20;

bool aufWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On X11 above everything without a window manager's say. A Wayland client
// places nothing itself: a window of the shell, made full screen on its
// output, is what covers it (Qt gives a window that bypasses the window
// manager no shell surface, and the compositor never shows it).
Qt::WindowFlags fensterArt()
{
    if (aufWayland())
        return Qt::Window | Qt::FramelessWindowHint;
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
           Qt::BypassWindowManagerHint;
}
} // namespace

Bildschirmabdeckung::Bildschirmabdeckung(QScreen *bildschirm, const QImage &bild)
    : QWidget(nullptr, fensterArt()), m_pixmap(QPixmap::fromImage(bild)),
      m_bild(bild.convertToFormat(QImage::Format_RGB32))
{
    setObjectName(QStringLiteral("BildschirmfarbeFlaeche"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setScreen(bildschirm);
    setGeometry(bildschirm->geometry());
    // Wayland tells a window where the pointer is only once it is over it.
    const QPoint zeiger = QCursor::pos(bildschirm);
    if (!aufWayland() && bildschirm->geometry().contains(zeiger))
        zeigerSetzen(zeiger - bildschirm->geometry().topLeft());
}

void Bildschirmabdeckung::zeigen()
{
    if (aufWayland())
        showFullScreen();
    else
        show();
}

void Bildschirmabdeckung::showEvent(QShowEvent *)
{
    if (windowHandle())
        windowHandle()->installEventFilter(this);
}

bool Bildschirmabdeckung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_fensterZeiger = static_cast<QSinglePointEvent *>(ereignis)->position();
        break;
    case QEvent::Expose:
        // X refuses a grab for a window not yet mapped; the first exposure
        // says it is. Without a window manager's help the keyboard reaches
        // our bypassing windows only through the grab.
        if (m_tastaturFangen && windowHandle()->isExposed()) {
            m_tastaturFangen = false;
            activateWindow();
            grabKeyboard();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Qt hands a widget the pointer in whole logical pixels; a scaled screen
// has more than one device pixel to each. The window's own event still has
// the position the platform gave, between them.
QPointF Bildschirmabdeckung::genau(QPointF position) const
{
    const QPointF fenster = m_fensterZeiger.value_or(position);
    const bool gerundet = position == QPointF(position.toPoint());
    if (gerundet && qAbs(fenster.x() - position.x()) <= 0.5 &&
        qAbs(fenster.y() - position.y()) <= 0.5)
        return fenster;
    return position;
}

void Bildschirmabdeckung::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.drawPixmap(0, 0, m_pixmap);
    if (!m_zeiger)
        return;

    const QRect rahmen = lupe();
    const QPoint mitte = geraetePixel(*m_zeiger);
    const QImage ausschnitt =
        m_bild.copy(mitte.x() - LupePixel / 2, mitte.y() - LupePixel / 2, LupePixel, LupePixel);
    const QRect bildFlaeche(rahmen.topLeft() + QPoint(2, 2),
                            QSize(LupePixel, LupePixel) * LupeFaktor);
    // Framed in black and white, so it stands out on any screen.
    maler.fillRect(rahmen, Qt::white);
    maler.fillRect(rahmen.adjusted(1, 1, -1, -1), Qt::black);
    maler.drawImage(bildFlaeche, ausschnitt);

    // The pixel taken, outlined in black and white so it shows on any colour.
    const QRect ziel(bildFlaeche.topLeft() + QPoint(LupePixel / 2, LupePixel / 2) * LupeFaktor,
                     QSize(LupeFaktor, LupeFaktor));
    maler.setBrush(Qt::NoBrush);
    maler.setPen(Qt::white);
    maler.drawRect(ziel.adjusted(0, 0, -1, -1));
    maler.setPen(Qt::black);
    maler.drawRect(ziel.adjusted(-1, -1, 0, 0));

    const QRect textFlaeche(bildFlaeche.left(), bildFlaeche.bottom() + 1, bildFlaeche.width(),
                            rahmen.bottom() - bildFlaeche.bottom() - 2);
    maler.fillRect(textFlaeche, Qt::white);
    maler.drawText(textFlaeche, Qt::AlignCenter, farbText(farbeBei(*m_zeiger)));
}

void Bildschirmabdeckung::enterEvent(QEnterEvent *ereignis)
{
    zeigerSetzen(genau(ereignis->position()));
}

void Bildschirmabdeckung::mouseMoveEvent(QMouseEvent *ereignis)
{
    zeigerSetzen(genau(ereignis->position()));
}

void Bildschirmabdeckung::leaveEvent(QEvent *)
{
    if (!m_zeiger)
        return;
    update(lupe());
    m_zeiger.reset();
}

void Bildschirmabdeckung::mousePressEvent(QMouseEvent *ereignis)
{
    zeigerSetzen(genau(ereignis->position()));
    m_gedrueckt = ereignis->button();
}

void Bildschirmabdeckung::mouseReleaseEvent(QMouseEvent *ereignis)
{
    const Qt::MouseButton gedrueckt = std::exchange(m_gedrueckt, Qt::NoButton);
    if (ereignis->button() != gedrueckt)
        return;
    if (gedrueckt == Qt::LeftButton)
        emit gewaehlt(farbeBei(genau(ereignis->position())));
    else if (gedrueckt == Qt::RightButton)
        emit abgebrochen();
}

void Bildschirmabdeckung::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape)
        emit abgebrochen();
    else
        QWidget::keyPressEvent(ereignis);
}

QPoint Bildschirmabdeckung::geraetePixel(QPointF logisch) const
{
    const qreal faktor = m_bild.devicePixelRatio();
    return QPoint(std::clamp(int(std::floor(logisch.x() * faktor)), 0, m_bild.width() - 1),
                  std::clamp(int(std::floor(logisch.y() * faktor)), 0, m_bild.height() - 1));
}

Farbwert Bildschirmabdeckung::farbeBei(QPointF logisch) const
{
    return ausQColor(QColor(m_bild.pixel(geraetePixel(logisch))));
}

// Below right of the pointer, flipped where the screen's edge is near.
QRect Bildschirmabdeckung::lupe() const
{
    if (!m_zeiger)
        return {};
    const int seite = LupePixel * LupeFaktor + 4;
    const QSize groesse(seite, seite + fontMetrics().height() + 4);
    const QPoint zeiger = m_zeiger->toPoint();
    QPoint ecke = zeiger + QPoint(LupeAbstand, LupeAbstand);
    if (ecke.x() + groesse.width() > width())
        ecke.rx() = zeiger.x() - LupeAbstand - groesse.width();
    if (ecke.y() + groesse.height() > height())
        ecke.ry() = zeiger.y() - LupeAbstand - groesse.height();
    return QRect(ecke, groesse);
}

void Bildschirmabdeckung::zeigerSetzen(QPointF zeiger)
{
    if (m_zeiger)
        update(lupe());
    m_zeiger = zeiger;
    update(lupe());
    // Screen readers hear the value under the pointer, as on the shapes.
    setAccessibleDescription(farbText(farbeBei(zeiger)));
}
