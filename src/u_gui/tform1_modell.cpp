// TForm1: the colour cube view.
#include "tform1.h"

#include "modellgeometrie.h"
#include "paintbox.h"
#include "qtfarbe.h"

#include <QBoxLayout>
#include <QImage>
#include <QPainter>

#include <algorithm>

// The paint in progress. Line pixels go into an image of the part of the box
// that the cube and the marker can touch, which is drawn once at the end:
// writing single pixels through QPainter costs about twenty times as much, and
// the pixels on screen are the same.
struct TForm1::ModellMalen
{
    ModellGeometrie geometrie;
    QImage bild;
    QPoint ursprung; // the image's top left corner in the box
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

void TForm1::ModellPaint(QObject *)
{
    PaintBox *modell = Modell;
    QPainter *canvas = modell->canvas();
    if (canvas == nullptr)
        return;

    const QColor hintergrund = alsQColor(modell->colour());
    canvas->fillRect(modell->rect(), hintergrund);

    ModellMalen malen{
        modellGeometrieBerechnen(modell->width(), modell->height(), ModellRand), {}, {}};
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
    if (bereich.isEmpty())
        return;
    malen.ursprung = bereich.topLeft();
    malen.bild = QImage(bereich.size(), QImage::Format_RGB32);
    malen.bild.fill(hintergrund);

    const auto linien = modellLinien(mischfarbe, Grundfarbe());
    for (int i = 0; i < ModellLinienUnterMarker; ++i)
        FarbverlaufZiehen(malen, linien[i].von, linien[i].bis);
    {
        QPainter stift(&malen.bild);
        const QColor farbe = alsQColor(mischfarbe);
        stift.setBrush(farbe);
        stift.setPen(farbe);
        stift.drawEllipse(markerRechteck.translated(-malen.ursprung));
    }
    for (int i = ModellLinienUnterMarker; i < ModellLinienAnzahl; ++i)
        FarbverlaufZiehen(malen, linien[i].von, linien[i].bis);

    // Unsmoothed: above a device pixel ratio of 1 each pixel becomes a sharp block.
    canvas->drawImage(malen.ursprung, malen.bild);
}

QPoint TForm1::RGBProjektion(const ModellMalen &malen, Farbwert farbe) const
{
    return alsQPoint(punktProjizieren(malen.geometrie, farbe.rot(), farbe.gruen(), farbe.blau()));
}

void TForm1::FarbverlaufZiehen(ModellMalen &malen, Farbwert von, Farbwert bis)
{
    QImage &bild = malen.bild;
    const QPoint ursprung = malen.ursprung;
    verlaufZiehen(malen.geometrie, von, bis, [&](int x, int y, Farbwert farbe) {
        x -= ursprung.x();
        y -= ursprung.y();
        if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height())
            return;
        reinterpret_cast<QRgb *>(bild.scanLine(y))[x] =
            qRgb(farbe.rot(), farbe.gruen(), farbe.blau());
    });
}
