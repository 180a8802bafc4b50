#pragma once

#include "schemavorschlag.h"
#include "seitenbild.h"

#include <QWidget>

#include <array>

class QLabel;
class Shape;
class Vorschlagsbild;

// The window "Schemavorschläge": the brand colour at the top, and six whole
// pages in the colours proposed for it, three across and two down, each with
// its name and lowest contrast below. The pictures are one stop of the Tab
// key, walked with the arrow keys; a click, Space or Return takes one. It
// draws what it is given and keeps nothing else.
class Schemavorschlagfenster : public QWidget
{
    Q_OBJECT

public:
    explicit Schemavorschlagfenster(QWidget *parent = nullptr);

    // Shows the proposals for `marke` on pages laid out as `seite`.
    void zeigen(Farbwert marke, const Seitenbild &seite,
                const std::array<Schemavorschlag, VorschlagAnzahl> &vorschlaege);

signals:
    // The proposal with this index (0 to 5) is to be taken.
    void gewaehlt(std::size_t index);
    // The window has been shown and wants what it shows to be current.
    void sichtbarGeworden();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Shape *m_marke = nullptr;
    QLabel *m_markenText = nullptr;
    std::array<Vorschlagsbild *, VorschlagAnzahl> m_bilder{};
    std::array<QLabel *, VorschlagAnzahl> m_unterschriften{};
};
