// TForm1: the colour cube view.
#include "tform1.h"

#include "modellbild.h"
#include "modellgeometrie.h"
#include "paintbox.h"
#include "qtfarbe.h"

#include <QBoxLayout>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

// The paint in progress. Line pixels go into an image of the part of the box
// that the cube and the marker can touch, which is drawn once at the end:
// writing single pixels through QPainter costs about twenty times as much, and
// the pixels on screen are the same.
struct TForm1::ModellMalen
{
    ModellGeometrie geometrie;
    Modellbild &bild; // the window's, kept from the last paint
    QPoint ursprung;  // the image's top left corner in the box
};

namespace {
constexpr int MarkerRadius = 6;

QPoint alsQPoint(ModellPunkt p)
{
    return {p.x, p.y};
}
} // namespace

void TForm1::baueModellSeite()
{
    auto *modell = komponente<PaintBox>(QStringLiteral("Modell"), TabSheet5);
    Modell = modell;
    modell->setColour(Farben::Silber);

    auto *seite = new QVBoxLayout(TabSheet5);
    seite->setContentsMargins(0, 0, 0, 0);
    seite->addWidget(modell);

    modell->setPaintHandler([this](QObject *sender) { ModellPaint(sender); });

    // What the drawing shows, in words: where the mixing colour lies.
    modell->setAccessibleName(QStringLiteral("Farbwürfel"));
    connect(this, &TForm1::mischfarbeVerarbeitet, modell, [this] {
        const Farbwert m = Mischfarbe();
        const QString lage = QStringLiteral("Farbwürfel: Rot %1, Grün %2, Blau %3")
                                 .arg(QString::number(m.rot()), QString::number(m.gruen()),
                                      QString::number(m.blau()));
        if (lage != Modell->accessibleDescription())
            Modell->setAccessibleDescription(lage);
    });
}

void Modellbild::leeren(QSize flaeche, QRgb farbe)
{
    if (bild.size() != flaeche || hintergrund != farbe) {
        if (bild.size() != flaeche)
            bild = QImage(flaeche, QImage::Format_RGB32);
        bild.fill(farbe);
        hintergrund = farbe;
    } else {
        QRgb *pixel = reinterpret_cast<QRgb *>(bild.bits());
        for (const int i : gesetzt)
            pixel[i] = farbe;
        for (int y = marker.top(); y <= marker.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(bild.scanLine(y)) + marker.left(), marker.width(),
                        farbe);
    }
    gesetzt.clear();
    marker = QRect();
}

void TForm1::ModellPaint(QObject *)
{
    PaintBox *modell = Modell;
    QPainter *canvas = modell->canvas();
    if (canvas == nullptr)
        return;

    const QColor hintergrund = alsQColor(modell->colour());
    ModellMalen malen{
        modellGeometrieBerechnen(modell->width(), modell->height(), ModellRand), *m_modellbild, {}};
    const Farbwert mischfarbe = Mischfarbe();
    const QPoint marker = RGBProjektion(malen, mischfarbe);
    const QRect markerRechteck(marker - QPoint(MarkerRadius, MarkerRadius),
                               QSize(2 * MarkerRadius, 2 * MarkerRadius));
    // Black and white are the extreme corners; all lines lie between them.
    const QPoint schwarz = RGBProjektion(malen, Farben::Schwarz);
    const QPoint weiss = RGBProjektion(malen, Farben::Weiss);
    const QRect wuerfel(QPoint(std::min(schwarz.x(), weiss.x()), std::min(schwarz.y(), weiss.y())),
                        QPoint(std::max(schwarz.x(), weiss.x()), std::max(schwarz.y(), weiss.y())));
    // The marker's outline reaches one pixel past its rectangle on the right
    // and at the bottom.
    const QRect bereich = (wuerfel | markerRechteck.adjusted(0, 0, 1, 1)) & modell->rect();
    // The box is filled only where the image does not cover it.
    for (const QRect &r : QRegion(modell->rect()).subtracted(bereich))
        canvas->fillRect(r, hintergrund);
    if (bereich.isEmpty())
        return;
    // Wherever the marker lies, the same image serves: it covers every
    // position the marker's outline can take for this box.
    const QRect flaeche =
        wuerfel.adjusted(-MarkerRadius, -MarkerRadius, MarkerRadius + 1, MarkerRadius + 1) &
        modell->rect();
    m_modellbild->leeren(flaeche.size(), hintergrund.rgb());
    malen.ursprung = flaeche.topLeft();

    const auto linien = modellLinien(mischfarbe, Grundfarbe());
    for (int i = 0; i < ModellLinienUnterMarker; ++i)
        FarbverlaufZiehen(malen, linien[i].von, linien[i].bis);
    {
        const QRect imBild = markerRechteck.translated(-malen.ursprung);
        QPainter stift(&m_modellbild->bild);
        const QColor farbe = alsQColor(mischfarbe);
        stift.setBrush(farbe);
        stift.setPen(farbe);
        stift.drawEllipse(imBild);
        m_modellbild->marker = imBild.adjusted(0, 0, 1, 1) & m_modellbild->bild.rect();
    }
    for (int i = ModellLinienUnterMarker; i < ModellLinienAnzahl; ++i)
        FarbverlaufZiehen(malen, linien[i].von, linien[i].bis);

    // Unsmoothed: above a device pixel ratio of 1 each pixel becomes a sharp block.
    canvas->drawImage(bereich.topLeft(), m_modellbild->bild, bereich.translated(-malen.ursprung));
}

QPoint TForm1::RGBProjektion(const ModellMalen &malen, Farbwert farbe) const
{
    return alsQPoint(punktProjizieren(malen.geometrie, farbe.rot(), farbe.gruen(), farbe.blau()));
}

void TForm1::FarbverlaufZiehen(ModellMalen &malen, Farbwert von, Farbwert bis)
{
    const QPoint ursprung = malen.ursprung;
    QImage &bild = malen.bild.bild;
    const int breite = bild.width();
    const int hoehe = bild.height();
    const int zeile = bild.bytesPerLine() / int(sizeof(QRgb));
    // Taken once: scanLine() on a non-const image checks for sharing each time.
    QRgb *const pixel = reinterpret_cast<QRgb *>(bild.bits());
    verlaufZiehen(malen.geometrie, von, bis, [&](int x, int y, Farbwert farbe) {
        x -= ursprung.x();
        y -= ursprung.y();
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return;
        const int i = y * zeile + x;
        pixel[i] = qRgb(farbe.rot(), farbe.gruen(), farbe.blau());
        malen.bild.gesetzt.push_back(i);
    });
}
