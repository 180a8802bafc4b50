// TForm1: the base colour, the brightness slider and the mixing colour, and the
// one handler through which every change of the mixing colour flows.
#include "tform1.h"

#include "helligkeit.h"
#include "paintbox.h"
#include "qtfarbe.h"
#include "silentrangeslider.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>

namespace {
QString kanalTitel(const QString &wort, int position)
{
    const QString hex =
        QStringLiteral("%1").arg(position & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral(" %1 %2 ").arg(wort, hex);
}

// A group box with a colour shape over a slider, 5 pixels around and between.
QVBoxLayout *streifenLayout(QGroupBox *gruppe)
{
    auto *layout = new QVBoxLayout(gruppe);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    return layout;
}
} // namespace

void TForm1::baueMischfarbe()
{
    GB_Mischfarbe = komponente<QGroupBox>(QStringLiteral("GB_Mischfarbe"), Panel1,
                                          QStringLiteral(" Mischfarbe FFFFFF "));
    GB_Mischfarbe->setFixedHeight(142);
    static_cast<QBoxLayout *>(Panel1->layout())->insertWidget(0, GB_Mischfarbe);

    Shape_Mischfarbe = komponente<Shape>(QStringLiteral("Shape_Mischfarbe"), GB_Mischfarbe);
    Shape_Mischfarbe->setFillColour(Farben::Schwarz);
    Shape_Mischfarbe->setToolTip(
        QStringLiteral("Anklicken: Kopiere Farbwert in die Zwischenablage"));

    Regler_Abdunkeln_Aufhellen =
        komponente<SilentRangeSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen"), GB_Mischfarbe);
    Regler_Abdunkeln_Aufhellen->setRange(-10, 10);
    Regler_Abdunkeln_Aufhellen->setValue(0);
    Regler_Abdunkeln_Aufhellen->setTickInterval(16);
    Regler_Abdunkeln_Aufhellen->setPageStep(16);
    Regler_Abdunkeln_Aufhellen->setToolTip(
        QStringLiteral("Abdunkeln - Aufhellen\nRechtsklick für Nullstellung"));

    QVBoxLayout *layout = streifenLayout(GB_Mischfarbe);
    layout->addWidget(Shape_Mischfarbe, 1);
    layout->addWidget(Regler_Abdunkeln_Aufhellen);

    connect(Regler_Abdunkeln_Aufhellen, &QSlider::valueChanged, this,
            &TForm1::Regler_Abdunkeln_AufhellenChange);
    connect(Regler_Abdunkeln_Aufhellen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) {
                bool handled = false;
                Regler_Abdunkeln_AufhellenContextPopup(position, handled);
            });
    connect(Shape_Mischfarbe, &Shape::mousePressed, this, &TForm1::Shape_MischfarbeMouseDown);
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

    auto *seite = new QVBoxLayout(TabSheet1);
    seite->setContentsMargins(5, 5, 5, 5);
    seite->setSpacing(5);
    for (const Kanal &k : kanaele) {
        k.gruppe = komponente<QGroupBox>(QString::fromLatin1(k.gruppenName), TabSheet1, k.titel);
        k.streifen = komponente<Shape>(QString::fromLatin1(k.streifenName), k.gruppe);
        k.streifen->setFillColour(k.farbe);
        k.regler = komponente<SilentRangeSlider>(QString::fromLatin1(k.reglerName), k.gruppe);
        k.regler->setRange(0, 255);
        k.regler->setValue(255);
        k.regler->setTickInterval(16);
        k.regler->setPageStep(16);
        QVBoxLayout *layout = streifenLayout(k.gruppe);
        layout->addWidget(k.streifen, 1);
        layout->addWidget(k.regler);
        // Equal stretch splits the page's height evenly between the three groups.
        seite->addWidget(k.gruppe, 1);
        connect(k.regler, &QSlider::valueChanged, this, k.aendern);
    }
}

Farbwert TForm1::Grundfarbe() const
{
    return Farbwert::ausKanaelen(Regler_Rot->value(), Regler_Gruen->value(), Regler_Blau->value());
}

int TForm1::Anpassung() const
{
    return Regler_Abdunkeln_Aufhellen->value();
}

void TForm1::KanalAnzeigen(int position, Shape *streifen, QGroupBox *gruppe, const QString &wort,
                           Farbwert farbe)
{
    streifen->setFillColour(farbe);
    gruppe->setTitle(kanalTitel(wort, position));
    GrundfarbeAendern();
}

void TForm1::Regler_RotChange()
{
    const int p = Regler_Rot->value();
    KanalAnzeigen(p, Shape_Rot, GB_Rot, QStringLiteral("Rot"), Farbwert::ausKanaelen(p, 0, 0));
}

void TForm1::Regler_GruenChange()
{
    const int p = Regler_Gruen->value();
    KanalAnzeigen(p, Shape_Gruen, GB_Gruen, QStringLiteral("Grün"), Farbwert::ausKanaelen(0, p, 0));
}

void TForm1::Regler_BlauChange()
{
    const int p = Regler_Blau->value();
    KanalAnzeigen(p, Shape_Blau, GB_Blau, QStringLiteral("Blau"), Farbwert::ausKanaelen(0, 0, p));
}

void TForm1::GrundfarbeAendern()
{
    if (ReglerSperre != 0)
        return;
    const Farbwert basis = Grundfarbe();
    // The slider returns to 0 before the fill takes the base colour, so that
    // the element receiving it stores adjustment 0 with it, not the old
    // position. Whichever of the two changes the fill runs MischfarbeAendern;
    // the other finds the colour already there.
    Regler_Abdunkeln_Aufhellen->setValue(0);
    Shape_Mischfarbe->setFillColour(basis);
    Regler_Abdunkeln_Aufhellen->setMinimumSilently(
        AbstandSchwarz(basis.rot(), basis.gruen(), basis.blau()));
    Regler_Abdunkeln_Aufhellen->setMaximumSilently(
        AbstandWeiss(basis.rot(), basis.gruen(), basis.blau()));
}

void TForm1::Regler_Abdunkeln_AufhellenChange()
{
    const Farbwert basis = Grundfarbe();
    Shape_Mischfarbe->setFillColour(
        FarbeAnpassen(Anpassung(), basis.rot(), basis.gruen(), basis.blau()));
}

void TForm1::Regler_Abdunkeln_AufhellenContextPopup(const QPoint &, bool &handled)
{
    GrundfarbeAendern();
    handled = true;
}

void TForm1::Shape_MischfarbeMouseDown()
{
    FarbeKopieren(Mischfarbe());
}

void TForm1::MischfarbeAendern(QObject *sender)
{
    if (MischSperre != 0)
        return;
    GB_Mischfarbe->setTitle(QStringLiteral(" Mischfarbe %1 ").arg(farbText(Mischfarbe())));
    AlterMischfarbeHandler(sender);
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

int TForm1::ziehe(int anzahl)
{
    return std::uniform_int_distribution<int>(0, anzahl - 1)(m_zufall);
}

void TForm1::ZufallsfarbeClick()
{
    ++ReglerSperre;
    Regler_Rot->setValue(ziehe(Regler_Rot->maximum()));
    Regler_Gruen->setValue(ziehe(Regler_Gruen->maximum()));
    Regler_Blau->setValue(ziehe(Regler_Blau->maximum()));
    --ReglerSperre;
    GrundfarbeAendern();
}
