// TForm1: the base colour, the brightness slider and the mixing colour, and the
// one handler through which every change of the mixing colour flows.
//
// One slider step, from valueChanged to the last repaint:
//   1. a channel slider's handler shows its strip and caption, then GrundfarbeAendern;
//   2. GrundfarbeAendern settles the brightness slider silently: position 0, range of the base;
//   3. the mixing shape takes the base colour (a brightness step: the adjusted colour);
//   4. a real change of that fill runs MischfarbeAendern, once;
//   5. MischfarbeAendern: caption, shape, selected element, variation rows, cube view;
//   6. GrundfarbeAendern last brings the page "Harmonien" up to date (notes it while hidden);
//   7. after the event, before the next paint: the element's readouts and "Farbsehen",
//      which follow its palette and font, and the background's fill, by themselves.
#include "tform1.h"

#include "containedpage.h"
#include "entwurf.h"
#include "helligkeit.h"
#include "paintbox.h"
#include "qtfarbe.h"
#include "silentrangeslider.h"
#include "zufall.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace {
QString kanalTitel(const QString &wort, int position)
{
    const QString hex =
        QStringLiteral("%1").arg(position & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral(" %1 %2 ").arg(wort, hex);
}

// A group box with a colour shape over a slider, 5 pixels around and between.
void streifenAnordnen(QGroupBox *gruppe, Shape *streifen, SilentRangeSlider *regler)
{
    auto *layout = new QVBoxLayout(gruppe);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(streifen, 1);
    layout->addWidget(regler);
}

void reglerEinrichten(SilentRangeSlider *regler, int minimum, int maximum, int position)
{
    regler->setRange(minimum, maximum);
    regler->setValue(position);
    regler->setTickInterval(Entwurf::ReglerSchritt);
    regler->setPageStep(Entwurf::ReglerSchritt);
}
} // namespace

QGroupBox *TForm1::baueMischfarbe(QWidget *spalte)
{
    GB_Mischfarbe = komponente<QGroupBox>(QStringLiteral("GB_Mischfarbe"), spalte,
                                          QStringLiteral(" Mischfarbe FFFFFF "));
    GB_Mischfarbe->setFixedHeight(Entwurf::MischfarbeHoehe);

    Shape_Mischfarbe = komponente<Shape>(QStringLiteral("Shape_Mischfarbe"), GB_Mischfarbe);
    Shape_Mischfarbe->setFillColour(Farben::Schwarz);
    Shape_Mischfarbe->setToolTip(
        QStringLiteral("Anklicken: Kopiere Farbwert in die Zwischenablage"));

    Regler_Abdunkeln_Aufhellen =
        komponente<SilentRangeSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen"), GB_Mischfarbe);
    reglerEinrichten(Regler_Abdunkeln_Aufhellen, -10, 10, 0);
    Regler_Abdunkeln_Aufhellen->setToolTip(
        QStringLiteral("Abdunkeln - Aufhellen\nRechtsklick für Nullstellung"));
    streifenAnordnen(GB_Mischfarbe, Shape_Mischfarbe, Regler_Abdunkeln_Aufhellen);
    // Copying needs no mouse: Space or Return on the shape.
    Shape_Mischfarbe->setFocusPolicy(Qt::StrongFocus);

    connect(Regler_Abdunkeln_Aufhellen, &QSlider::valueChanged, this,
            &TForm1::Regler_Abdunkeln_AufhellenChange);
    connect(Regler_Abdunkeln_Aufhellen, &QWidget::customContextMenuRequested, this,
            &TForm1::Regler_Abdunkeln_AufhellenContextPopup);
    connect(Shape_Mischfarbe, &Shape::mousePressed, this, &TForm1::Shape_MischfarbeMouseDown);
    connect(Shape_Mischfarbe, &Shape::activated, this, &TForm1::Shape_MischfarbeMouseDown);
    return GB_Mischfarbe;
}

void TForm1::baueFarbregler()
{
    struct Kanal
    {
        QGroupBox *&gruppe;
        Shape *&streifen;
        SilentRangeSlider *&regler;
        const char *gruppenName;
        const char *streifenName;
        const char *reglerName;
        QString titel;
        Farbwert farbe;
        void (TForm1::*aendern)();
    };
    const Kanal kanaele[] = {
        {GB_Rot, Shape_Rot, Regler_Rot, "GB_Rot", "Shape_Rot", "Regler_Rot",
         QStringLiteral(" Rot FF "), Farben::Rot, &TForm1::Regler_RotChange},
        {GB_Gruen, Shape_Gruen, Regler_Gruen, "GB_Gruen", "Shape_Gruen", "Regler_Gruen",
         QStringLiteral(" Grün FF "), Farben::Limone, &TForm1::Regler_GruenChange},
        {GB_Blau, Shape_Blau, Regler_Blau, "GB_Blau", "Shape_Blau", "Regler_Blau",
         QStringLiteral(" Blau FF "), Farben::Blau, &TForm1::Regler_BlauChange},
    };

    auto *inhalt = new QWidget;
    auto *seite = new QVBoxLayout(inhalt);
    seite->setContentsMargins(5, 5, 5, 5);
    seite->setSpacing(5);
    for (const Kanal &k : kanaele) {
        k.gruppe = komponente<QGroupBox>(QString::fromLatin1(k.gruppenName), inhalt, k.titel);
        k.streifen = komponente<Shape>(QString::fromLatin1(k.streifenName), k.gruppe);
        k.streifen->setFillColour(k.farbe);
        k.regler = komponente<SilentRangeSlider>(QString::fromLatin1(k.reglerName), k.gruppe);
        reglerEinrichten(k.regler, 0, 255, 255);
        streifenAnordnen(k.gruppe, k.streifen, k.regler);
        // Equal stretch splits the page's height evenly between the three groups.
        seite->addWidget(k.gruppe, 1);
        connect(k.regler, &QSlider::valueChanged, this, k.aendern);
    }
    TabSheet1->setContent(inhalt);
}

Farbwert TForm1::Grundfarbe() const
{
    return Farbwert::ausKanaelen(Regler_Rot->value(), Regler_Gruen->value(), Regler_Blau->value());
}

int TForm1::Anpassung() const
{
    return Regler_Abdunkeln_Aufhellen->value();
}

void TForm1::kanalAnzeigen(int position, Shape *streifen, QGroupBox *gruppe, const QString &wort,
                           Farbwert farbe)
{
    streifen->setFillColour(farbe);
    gruppe->setTitle(kanalTitel(wort, position));
    GrundfarbeAendern();
}

void TForm1::Regler_RotChange()
{
    const int p = Regler_Rot->value();
    kanalAnzeigen(p, Shape_Rot, GB_Rot, QStringLiteral("Rot"), Farbwert::ausKanaelen(p, 0, 0));
}

void TForm1::Regler_GruenChange()
{
    const int p = Regler_Gruen->value();
    kanalAnzeigen(p, Shape_Gruen, GB_Gruen, QStringLiteral("Grün"), Farbwert::ausKanaelen(0, p, 0));
}

void TForm1::Regler_BlauChange()
{
    const int p = Regler_Blau->value();
    kanalAnzeigen(p, Shape_Blau, GB_Blau, QStringLiteral("Blau"), Farbwert::ausKanaelen(0, 0, p));
}

void TForm1::GrundfarbeAendern()
{
    if (ReglerSperre != 0)
        return;
    const Farbwert basis = Grundfarbe();
    // Settled before the hand-over, so that the element receiving the colour
    // stores adjustment 0 with it and every view sees the new range.
    Regler_Abdunkeln_Aufhellen->setValueSilently(0);
    Regler_Abdunkeln_Aufhellen->setMinimumSilently(
        AbstandSchwarz(basis.rot(), basis.gruen(), basis.blau()));
    Regler_Abdunkeln_Aufhellen->setMaximumSilently(
        AbstandWeiss(basis.rot(), basis.gruen(), basis.blau()));
    // The views follow two triggers, which meet here and differ on purpose:
    // the variation rows and the cube follow the mixing shape's fill (through
    // MischfarbeAendern), so a new base colour equal to the current mixing
    // colour refills neither; the harmonies follow the base colour itself.
    Shape_Mischfarbe->setFillColour(basis);
    harmonienAktualisieren();
    // A stored colour being loaded (MischSperre) is no new brand colour: the
    // proposals stay while the user tries them.
    if (MischSperre == 0)
        markenfarbeSetzen(basis);
}

void TForm1::Regler_Abdunkeln_AufhellenChange()
{
    const Farbwert basis = Grundfarbe();
    Shape_Mischfarbe->setFillColour(
        FarbeAnpassen(Anpassung(), basis.rot(), basis.gruen(), basis.blau()));
}

void TForm1::Regler_Abdunkeln_AufhellenContextPopup(const QPoint &)
{
    GrundfarbeAendern();
}

void TForm1::Shape_MischfarbeMouseDown()
{
    FarbeKopieren(Mischfarbe());
    kopiertMelden(farbText(Mischfarbe()), Shape_Mischfarbe);
}

void TForm1::MischfarbeAendern(QObject *sender)
{
    if (MischSperre != 0)
        return;
    mischfarbeWeitergeben(sender, true);
}

void TForm1::mischfarbeWeitergeben(QObject *sender, bool einfaerben)
{
    GB_Mischfarbe->setTitle(QStringLiteral(" Mischfarbe %1 ").arg(farbText(Mischfarbe())));
    AlterMischfarbeHandler(sender);
    if (einfaerben)
        ElementEinfaerben();
    VariationenAktualisieren(nullptr);
    // Painted before this returns when the page is shown; nothing while hidden.
    Modell->repaint();
    emit mischfarbeVerarbeitet();
}

void TForm1::ReglerSetzen(Farbwert farbe)
{
    ++ReglerSperre;
    Regler_Rot->setValue(farbe.rot());
    Regler_Gruen->setValue(farbe.gruen());
    Regler_Blau->setValue(farbe.blau());
    --ReglerSperre;
    GrundfarbeAendern();
}

void TForm1::FarbeMitAnpassungSetzen(Farbwert grundfarbe, int anpassung)
{
    ++MischSperre;
    ReglerSetzen(grundfarbe);
    Regler_Abdunkeln_Aufhellen->setValue(anpassung);
    --MischSperre;
    MischfarbeAendern(nullptr);
}

void TForm1::ZufallsfarbeClick()
{
    ++ReglerSperre;
    Regler_Rot->setValue(m_zufall->ziehe(Regler_Rot->maximum()));
    Regler_Gruen->setValue(m_zufall->ziehe(Regler_Gruen->maximum()));
    Regler_Blau->setValue(m_zufall->ziehe(Regler_Blau->maximum()));
    --ReglerSperre;
    GrundfarbeAendern();
}
