#pragma once

#include "farbwert.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <optional>

class QScreen;

// One screen covered by a still picture of it, with a magnifier and the value
// under the pointer. A left click takes exactly the pixel shown under the
// pointer, at any scale: the picture is kept in device pixels and a logical
// position maps through the picture's own device pixel ratio. Escape or a
// right click cancel. Both end on the release, so it does not land in
// whatever window lies below once the cover is gone.
class Bildschirmabdeckung : public QWidget
{
    Q_OBJECT

public:
    // The picture in device pixels, its device pixel ratio saying how many
    // there are to one logical pixel of the screen.
    Bildschirmabdeckung(QScreen *bildschirm, const QImage &bild);

    // Shows the cover over its whole screen.
    void zeigen();

    // Only one window can hold the keyboard; the first screen's takes it.
    void setTastaturFangen(bool fangen) { m_tastaturFangen = fangen; }

    // Where the magnifier is drawn; empty while the pointer is elsewhere.
    QRect lupe() const;
    // The magnifier's square of this many pixels, each drawn this large.
    static constexpr int LupePixel = 11;
    static constexpr int LupeFaktor = 10;

signals:
    void gewaehlt(Farbwert farbe);
    void abgebrochen();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    QPointF genau(QPointF position) const;
    QPoint geraetePixel(QPointF logisch) const;
    Farbwert farbeBei(QPointF logisch) const;
    void zeigerSetzen(QPointF zeiger);

    QPixmap m_pixmap;
    QImage m_bild;
    std::optional<QPointF> m_zeiger;
    // The pointer as the window last heard of it, unrounded.
    std::optional<QPointF> m_fensterZeiger;
    Qt::MouseButton m_gedrueckt = Qt::NoButton;
    bool m_tastaturFangen = false;
};
