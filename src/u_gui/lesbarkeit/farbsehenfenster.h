#pragma once

#include "farbsehen.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

class Nachfuehrung;
class QLabel;
class Sehbild;
class Shape;

// The window "Farbsehen": a picture of the preview as it is and as it looks
// with protanopia, deuteranopia, tritanopia and achromatopsia, side by side,
// and under each picture first the text rows below AA in that view, then
// what that way of seeing loses: text rows whose contrast drops below the
// level they reach for normal vision, and pairs of text rows that look alike
// although they clearly differ; where Ctrl+Shift+L would help, it says so.
// Rows with the same finding share a line. While it shows, it follows the
// fields' palettes, fonts and texts by itself, once per action and before
// the next paint (Nachfuehrung); hidden, it follows nothing and is brought
// up to date as it shows.
class Farbsehenfenster : public QWidget
{
    Q_OBJECT

public:
    // `vorschau` is the preview it pictures, `hintergrund` its background and
    // `felder` its text fields in the page's order, each named by its
    // accessible name.
    Farbsehenfenster(QWidget *vorschau, const Shape *hintergrund, const QList<QWidget *> &felder,
                     QWidget *parent);
    ~Farbsehenfenster() override;

    // The background's fill changed: a shape tells only its change handler,
    // which the window owns.
    void hintergrundGeaendert();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The lists under the pictures, from what the fields show now.
    void listenSchreiben();
    // Draws the pictures from the preview (rendered at the pictures' size and
    // device pixel ratio, then simulated pixel by pixel).
    void bilderMalen(bool nurBeiNeuerGroesse);

    struct Spalte
    {
        Sehweise sehweise;
        Sehbild *bild = nullptr;
        QLabel *liste = nullptr;
    };
    std::array<Spalte, 5> m_spalten;
    QPointer<QWidget> m_vorschau;
    const Shape *m_hintergrund;
    QList<QPointer<QWidget>> m_felder;
    Nachfuehrung *m_nachfuehrung;
};
