#pragma once

#include "dialogrunner.h"
#include "farbwert.h"

#include <QPushButton>

class QColorDialog;

// A button that shows a colour of its own as a black-outlined rectangle 2
// pixels inside its face and, when clicked, lets the user pick another one in
// Qt's colour dialog. The dialog is Qt's own on every desktop, created for the
// click, preset to the button's colour and opened with its 16 custom colours
// reset, so nothing defined in one opening reaches the next. colourChosen()
// carries the colour the user confirmed and comes only when it differs from
// the button's; colourChanged() follows every change, the program's too, as
// the property's change signal. Takes no keyboard focus.
class ColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(Farbwert colour READ colour WRITE setColour NOTIFY colourChanged)

public:
    explicit ColorButton(QWidget *parent = nullptr);

    Farbwert colour() const { return m_colour; }
    // Does nothing when the colour is the current one; otherwise repaints and
    // emits colourChanged(), never colourChosen().
    void setColour(Farbwert colour);

    // Runs the prepared dialog instead of QDialog::exec(), so that it can be
    // answered without a user (see DialogRunner); empty for exec().
    void setDialogRunner(DialogRunner<QColorDialog> runner) { m_runDialog = std::move(runner); }

    // The neutral value every custom colour is reset to.
    static QColor neutralCustomColour();

signals:
    void colourChanged(Farbwert colour);
    // The user confirmed another colour in the dialog; after colourChanged().
    void colourChosen(Farbwert colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseColour();

    Farbwert m_colour = Farben::Schwarz;
    DialogRunner<QColorDialog> m_runDialog;
};
