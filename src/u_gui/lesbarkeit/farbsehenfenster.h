#pragma once

#include "farbsehen.h"
#include "farbwert.h"
#include "kontrastzeile.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class Sehbild;

// The window "Farbsehen": a picture of the preview as it is and as it looks
// with protanopia, deuteranopia, tritanopia and achromatopsia, side by side,
// and under each picture first the text rows below AA in that view, then
// what that way of seeing loses: text rows whose contrast drops below the
// level they reach for normal vision, and pairs of text rows that look alike
// although they clearly differ; where Ctrl+Shift+L would help, it says so.
// It keeps nothing between openings; it is given the preview and the rows
// each time.
class Farbsehenfenster : public QWidget
{
    Q_OBJECT

public:
    explicit Farbsehenfenster(QWidget *parent = nullptr);
    ~Farbsehenfenster() override;

    // Draws the pictures from `vorschau` (rendered at the pictures' size and
    // device pixel ratio, then simulated pixel by pixel) and writes the lists.
    void aktualisieren(QWidget *vorschau, Farbwert hintergrund, const QList<Textzeile> &zeilen);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void bilderMalen(bool nurBeiNeuerGroesse);

    struct Spalte
    {
        Sehweise sehweise;
        Sehbild *bild = nullptr;
        QLabel *liste = nullptr;
    };
    std::array<Spalte, 5> m_spalten;
    QPointer<QWidget> m_vorschau;
};
