// TForm1: the palette page and the input page.
#include "tform1.h"

#include "anchorlayout.h"
#include "bildschirmfarbwahl.h"
#include "colorbutton.h"
#include "entwurf.h"
#include "hexeingabe.h"
#include "palette.h"
#include "swatchkeyboard.h"
#include "uppercasevalidator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <vector>

// Builds the page of palette swatches and the page with the hex entry, the colour button and the
// push buttons, and handles what the user does there. A colour picked from a swatch, the entry,
// the colour button or the screen ends in ReglerSetzen, which moves the three channel sliders and
// then lets GrundfarbeAendern bring the views up to date. The handlers keep no colour of their
// own: the sliders hold the base colour. Each page creates its widgets first, because layout, tab
// order and connections use the pointers.
void TForm1::baueFarbenSeite()
{
    auto *raster = new QGridLayout(TabSheet2);
    constexpr int abstand = Entwurf::Palettenabstand;
    raster->setContentsMargins(abstand, abstand, abstand, abstand);
    raster->setSpacing(abstand);
    std::vector<Shape *> felder;
    auto *tastatur = new SwatchKeyboard(TabSheet2, Palettenspalten);
    for (int i = 0; i < int(std::size(Palettenfarben)); ++i) {
        auto *feld = komponente<Shape>(QStringLiteral("Shape%1").arg(i + 1), TabSheet2);
        feld->setFillColour(Palettenfarben[i]);
        feld->setAccessibleNamePattern(QStringLiteral("Palettenfarbe %1"));
        tastatur->addSwatch(feld);
        // Fills the grid row by row: with 8 columns, for instance, index 10 would land in row 1,
        // column 2.
        raster->addWidget(feld, i / Palettenspalten, i % Palettenspalten);
        felder.push_back(feld);
    }
    // Equal stretches scale every cell alike, so the grid fills the page.
    for (int zeile = 0; zeile < raster->rowCount(); ++zeile)
        raster->setRowStretch(zeile, 1);
    // The grid knows its column count only once the swatches are in it, so the stretches have to
    // follow the filling loop.
    for (int spalte = 0; spalte < raster->columnCount(); ++spalte)
        raster->setColumnStretch(spalte, 1);

    for (Shape *feld : felder) {
        connect(feld, &Shape::mousePressed, this,
                [this, feld](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
                    GrundfarbeSetzen(feld, button, shift, position.x(), position.y());
                });
        // A key takes the colour as a left click in the middle does.
        connect(feld, &Shape::activated, this, [this, feld] {
            // The point only completes the argument list; GrundfarbeSetzen reads nothing but the
            // sender.
            const QPoint mitte = feld->rect().center();
            GrundfarbeSetzen(feld, Qt::LeftButton, Qt::NoModifier, mitte.x(), mitte.y());
        });
    }
}

void TForm1::baueEingabeSeite()
{
    Label7 = komponente<QLabel>(QStringLiteral("Label7"), TabSheet3, QStringLiteral("RGB-Eingabe"));

    RGB_Eingabe = komponente<QLineEdit>(QStringLiteral("RGB_Eingabe"), TabSheet3);
    RGB_Eingabe->setMaxLength(6);
    // QLineEdit does not take ownership of a validator, so the entry is made its parent and
    // deletes it.
    RGB_Eingabe->setValidator(new UpperCaseValidator(RGB_Eingabe));
    RGB_Eingabe->setToolTip(QStringLiteral("Eingabe eines Farbwertes in der Form FFFFFF"));
    Label7->setBuddy(RGB_Eingabe);

    ColorButton1 = komponente<ColorButton>(QStringLiteral("ColorButton1"), TabSheet3);
    // Set before colourChosen is connected below, so this starting value cannot reach the sliders.
    ColorButton1->setColour(Farben::Schwarz);
    ColorButton1->setToolTip(QStringLiteral("Systemeigene Farbauswahl"));

    Zufallsfarbe = komponente<QPushButton>(QStringLiteral("Zufallsfarbe"), TabSheet3,
                                           QStringLiteral("Zufällige Farbe"));

    RGBA_to_RGB = komponente<QPushButton>(QStringLiteral("RGBA_to_RGB"), TabSheet3,
                                          QStringLiteral("Mischfarbe als Grundfarbe einstellen"));
    RGBA_to_RGB->setToolTip(
        QStringLiteral("Die abgedunkelte oder aufgehellte Mischfarbe wird als Grundfarbe ohne "
                       "Abdunklung oder Aufhellung eingestellt"));

    Bildschirmfarbe = komponente<QPushButton>(QStringLiteral("Bildschirmfarbe"), TabSheet3,
                                              QStringLiteral("Farbe vom Bildschirm …"));
    Bildschirmfarbe->setToolTip(QStringLiteral(
        "Nimmt eine Farbe von einer beliebigen Stelle des Bildschirms als Grundfarbe"));

    Schemavorschlag = komponente<QPushButton>(QStringLiteral("Schemavorschlag"), TabSheet3,
                                              QStringLiteral("Schema vorschlagen …"));
    Schemavorschlag->setToolTip(QStringLiteral("Schlägt ganze, lesbare Seiten zur Grundfarbe vor"));

    KopierenAls = komponente<QPushButton>(QStringLiteral("KopierenAls"), TabSheet3,
                                          QStringLiteral("Kopieren als …"));
    KopierenAls->setToolTip(
        QStringLiteral("Kopiert das ganze Farbschema in einem Format für andere Werkzeuge"));

    auto *orte = new AnchorLayout(TabSheet3, Entwurf::Seite);
    orte->addAnchored(Label7, Entwurf::Eingabebeschriftung, {}, nullptr, true);
    orte->addAnchored(RGB_Eingabe, Entwurf::Hexeingabe);
    orte->addAnchored(ColorButton1, Entwurf::Farbknopf);
    orte->addAnchored(Zufallsfarbe, Entwurf::Zufallsknopf, AnchorLayout::Right);
    orte->addAnchored(RGBA_to_RGB, Entwurf::Mischfarbknopf, AnchorLayout::Right);
    orte->addAnchored(Bildschirmfarbe, Entwurf::Bildschirmknopf, AnchorLayout::Right);
    orte->addAnchored(Schemavorschlag, Entwurf::Schemaknopf, AnchorLayout::Right);
    orte->addAnchored(KopierenAls, Entwurf::Formateknopf, AnchorLayout::Right);

    // Each call puts its second widget right after its first, so the pairs have to run in chain
    // order, each starting where the one before ended.
    setTabOrder(RGB_Eingabe, Zufallsfarbe);
    setTabOrder(Zufallsfarbe, RGBA_to_RGB);
    setTabOrder(RGBA_to_RGB, Bildschirmfarbe);
    setTabOrder(Bildschirmfarbe, Schemavorschlag);
    setTabOrder(Schemavorschlag, KopierenAls);

    // textChanged, not textEdited: the entry is read after every change of its
    // text, and the validator has upper-cased it by then.
    connect(RGB_Eingabe, &QLineEdit::textChanged, this, [this] { RGB_EingabeChange(RGB_Eingabe); });
    connect(ColorButton1, &ColorButton::colourChosen, this,
            [this](Farbwert farbe) { ColorButton1ColorChanged(ColorButton1, farbe); });
    // The random colour does not pass through ReglerSetzen: ZufallsfarbeClick sets the sliders
    // itself, under the same ReglerSperre.
    connect(Zufallsfarbe, &QPushButton::clicked, this, [this] { ZufallsfarbeClick(); });
    connect(RGBA_to_RGB, &QPushButton::clicked, this, [this] { RGBA_to_RGBClick(RGBA_to_RGB); });
    // The formats' menu, made as it first opens, under the button.
    connect(KopierenAls, &QPushButton::clicked, this, [this] {
        // The point (0, height) is the button's lower left corner. popup returns at once, without
        // waiting for a choice.
        kopierenAlsMenue()->popup(KopierenAls->mapToGlobal(QPoint(0, KopierenAls->height())));
    });
    // Needs Bildschirmfarbe to exist, as it connects the button and sets its state straight away.
    bildschirmfarbeEinrichten();
}

// Which way of picking works is known at once on X11 and elsewhere, and on
// Wayland once the desktop portal has answered; the button follows it.
void TForm1::bildschirmfarbeEinrichten()
{
    m_bildschirmfarbe = new Bildschirmfarbwahl(this);
    // Captures only this, so the copies held by the connections stay valid after the function
    // returns.
    const auto zeigen = [this] {
        const bool moeglich = m_bildschirmfarbe->verfuegbar();
        // Disabled during a running pick too, so the button cannot start a second one.
        Bildschirmfarbe->setEnabled(moeglich && !m_bildschirmfarbe->laeuft());
        // While availability is still unknown the usual tip stays; the text about the missing
        // function appears only once the answer is a definite no.
        Bildschirmfarbe->setToolTip(
            moeglich || m_bildschirmfarbe->verfuegbarkeit() ==
                            Bildschirmfarbwahl::Verfuegbarkeit::Unbekannt
                ? QStringLiteral("Nimmt eine Farbe von einer beliebigen Stelle des Bildschirms als "
                                 "Grundfarbe")
                : Bildschirmfarbwahl::fehltText());
    };
    connect(m_bildschirmfarbe, &Bildschirmfarbwahl::verfuegbarkeitGeaendert, this, zeigen);
    connect(m_bildschirmfarbe, &Bildschirmfarbwahl::laeuftGeaendert, this, zeigen);
    connect(m_bildschirmfarbe, &Bildschirmfarbwahl::gewaehlt, this, &TForm1::ReglerSetzen);
    connect(m_bildschirmfarbe, &Bildschirmfarbwahl::fehlgeschlagen, this,
            [this](const QString &meldung) { hinweisZeigen(meldung, Bildschirmfarbe); });
    connect(Bildschirmfarbe, &QPushButton::clicked, this, [this] { BildschirmfarbeClick(); });
    // Called after the connections, so that a change reported during detection is not lost. The
    // call of zeigen after it sets the button even if no signal comes.
    m_bildschirmfarbe->erkennen();
    zeigen();
}

void TForm1::BildschirmfarbeClick()
{
    // The colour comes back later through gewaehlt, a failure through fehlgeschlagen.
    m_bildschirmfarbe->waehlen(this);
}

// Button, modifiers and position are ignored, so whichever mouse button the swatch reports takes
// the colour. A sender that is null or no Shape changes nothing.
void TForm1::GrundfarbeSetzen(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (const auto *feld = qobject_cast<Shape *>(sender))
        ReglerSetzen(feld->fillColour());
}

void TForm1::RGB_EingabeChange(QObject *sender)
{
    const auto *feld = qobject_cast<QLineEdit *>(sender);
    if (feld == nullptr)
        return;
    // The bytes need a named variable: the string_view below only points into them and would
    // dangle on a temporary.
    const QByteArray text = feld->text().toUtf8();
    // Unreadable entries are ignored as a whole and the text stays as typed.
    if (const std::optional<Farbwert> farbe =
            farbeAusHexEingabe(std::string_view(text.constData(), std::size_t(text.size()))))
        ReglerSetzen(*farbe);
}

// The button's signal carries its new colour.
void TForm1::ColorButton1ColorChanged(QObject *, Farbwert farbe)
{
    // Going from 000000 to FFFFFF changes three sliders, yet the views are updated once, because
    // ReglerSperre holds back GrundfarbeAendern until all three are set.
    ReglerSetzen(farbe);
}

void TForm1::RGBA_to_RGBClick(QObject *)
{
    // The mixing colour is read before any slider moves. With 804000 showing at brightness -5, the
    // channels go to 128, 64 and 0 and GrundfarbeAendern returns the brightness to 0, so the
    // visible colour stays while the base changes.
    ReglerSetzen(Mischfarbe());
}
