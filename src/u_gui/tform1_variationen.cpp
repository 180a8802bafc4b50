// TForm1: the variations page, rows of darker and lighter swatches of the base
// colour and of its complement.
#include "tform1.h"

#include "anchorlayout.h"
#include "entwurf.h"
#include "helligkeit.h"
#include "limitingspinbox.h"
#include "silentrangeslider.h"
#include "swatchkeyboard.h"
#include "tag.h"
#include "variationen.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include <cstdlib>

namespace {
// What a screen reader says for a swatch: its place in its row, then its
// colour for %1, e.g. "Variation 2 heller, %1"; `stufe` counts from the middle.
QString variationsName(bool komplementaer, int stufe)
{
    if (stufe == 0)
        return komplementaer ? QStringLiteral("Komplementärfarbe, %1")
                             : QStringLiteral("Grundfarbe, %1");
    const QString art =
        komplementaer ? QStringLiteral("Komplementärfarbe ") : QStringLiteral("Variation ");
    const QString richtung =
        stufe < 0 ? QStringLiteral(" dunkler, %1") : QStringLiteral(" heller, %1");
    return art + QString::number(std::abs(stufe)) + richtung;
}
} // namespace

void TForm1::baueVariationenSeite()
{
    auto *label1 = komponente<QLabel>(QStringLiteral("Label1"), TabSheet4,
                                      QStringLiteral("Anzahl Variationen"));
    Variationenzahl = komponente<LimitingSpinBox>(QStringLiteral("Variationenzahl"), TabSheet4);
    Variationenzahl->setRange(0, 3);
    Variationenzahl->setValue(1);

    auto *orte = new AnchorLayout(TabSheet4, Entwurf::Seite);
    orte->addAnchored(label1, Entwurf::Anzahlbeschriftung, {}, nullptr, true);
    orte->addAnchored(Variationenzahl, Entwurf::Anzahl);

    struct Reihe
    {
        QFrame *&panel;
        const char *name;
        QString hinweis;
    };
    const Reihe reihen[] = {
        {Variationen, "Variationen",
         QStringLiteral("Variationen der Originalfarbe (in der Mitte)")},
        {Komplementaer, "Komplementaer", QStringLiteral("Variationen der Komplementärfarbe")},
    };
    // The rows keep their height and follow the page's width; the lower one
    // hangs from the upper one.
    QWidget *darueber = nullptr;
    QRect ort = Entwurf::Variationsreihe;
    for (const Reihe &r : reihen) {
        r.panel = komponente<QFrame>(QString::fromLatin1(r.name), TabSheet4);
        // Outer bevel lowered, inner raised: a one-pixel groove on each side.
        r.panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        r.panel->setLineWidth(1);
        r.panel->setMidLineWidth(0);
        r.panel->setToolTip(r.hinweis);
        new SwatchKeyboard(r.panel);
        // One line of swatches of equal width that fills the panel inside 5 pixels.
        auto *zeile = new QHBoxLayout(r.panel);
        zeile->setContentsMargins(5, 5, 5, 5);
        zeile->setSpacing(0);
        orte->addAnchored(r.panel, ort, AnchorLayout::Right, darueber);
        darueber = r.panel;
        ort.translate(0, ort.height());
    }

    connect(Variationenzahl, &QSpinBox::valueChanged, this,
            [this] { VariationenAktualisieren(Variationenzahl); });
}

void TForm1::VariationenAktualisieren(QObject *)
{
    const Farbwert basis = Grundfarbe();
    const Farbwert gegenueber = Komplementaerfarbe(basis);
    VariationsreiheFuellen(Variationen, basis.rot(), basis.gruen(), basis.blau());
    VariationsreiheFuellen(Komplementaer, gegenueber.rot(), gegenueber.gruen(), gegenueber.blau());
}

void TForm1::VariationsreiheFuellen(QFrame *reihe, int rot, int gruen, int blau)
{
    const int n = Variationenzahl->value();
    const int ziel = 2 * n + 1;
    QLayout *zeile = reihe->layout();
    const bool neuOrdnen = zeile->count() != ziel;

    // Surplus swatches go from the left, so the survivors move up.
    while (zeile->count() > ziel)
        delete zeile->itemAt(0)->widget();
    // Swatches belong to their row, not to the window, so the window's lookup
    // by name never finds them.
    while (zeile->count() < ziel) {
        auto *feld = new Shape(reihe);
        feld->setOutlineVisible(false);
        connect(feld, &Shape::clicked, this, [this, feld] { VariationWaehlen(feld); });
        connect(feld, &Shape::activated, this, [this, feld] { VariationWaehlen(feld); });
        feld->setToolTip(reihe->toolTip());
        zeile->addWidget(feld);
        SwatchKeyboard::of(reihe)->addSwatch(feld);
        // Qt would show it only on the next pass of the event loop.
        feld->show();
    }
    // Place the swatches now, so the row is complete when this returns.
    if (neuOrdnen)
        zeile->activate();

    const int dS = AbstandSchwarz(rot, gruen, blau);
    const int dW = AbstandWeiss(rot, gruen, blau);
    const Farbwert farbe = Farbwert::ausKanaelen(rot, gruen, blau);
    for (int j = 0; j < ziel; ++j) {
        auto *feld = static_cast<Shape *>(zeile->itemAt(j)->widget());
        const int a = Variationsanpassung(j - n, n, dS, dW);
        setzeTag(feld, a);
        feld->setColour(farbe);
        // The name follows the fill by itself; only a new place renames.
        if (neuOrdnen)
            feld->setAccessibleNamePattern(variationsName(reihe == Komplementaer, j - n));
        feld->setFillColour(FarbeAnpassen(a, rot, gruen, blau));
    }
}

void TForm1::VariationWaehlen(QObject *sender)
{
    auto *feld = qobject_cast<Shape *>(sender);
    if (feld == nullptr)
        return;
    // May refill both rows, which gives this swatch a new Tag: read it afterwards.
    ReglerSetzen(feld->colour());
    Regler_Abdunkeln_Aufhellen->setValue(Tag(feld));
}
