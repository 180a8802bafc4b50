#pragma once

#include "bildfarben.h"
#include "farbwert.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>

class Bildflaeche;
class QLabel;
class QPushButton;
class QThread;
class Shape;

// The window "Farben aus dem Bild": a pasted picture, scaled down to fit, its
// main colours below it as swatches with their shares, and "Schema vorschlagen
// …" for the colour chosen last. The colours are found on a worker thread; a
// new picture or closing the window cancels the search. A click on a swatch,
// Space or Return on it, or a click in the picture chooses a colour.
class Bildfarbenfenster : public QWidget
{
    Q_OBJECT

public:
    explicit Bildfarbenfenster(QWidget *parent = nullptr);
    ~Bildfarbenfenster() override;

    // Shows `bild` and starts the search for its colours anew.
    void bildZeigen(const QImage &bild);
    // The colour chosen last since the picture came, at first the largest
    // share's; nothing while none is known.
    std::optional<Farbwert> gewaehlteFarbe() const { return m_gewaehlt; }
    // Whether a search is under way.
    bool suchtNoch() const { return m_suche != nullptr; }

signals:
    // A colour of the picture was chosen: it becomes the base colour.
    void farbeGewaehlt(Farbwert farbe);
    // "Schema vorschlagen …" for this colour.
    void schemaVorschlagen(Farbwert farbe);
    // The search for the picture's colours has ended and they show.
    void gefundenGezeigt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sucheAbbrechen();
    void gefunden(quint64 lauf, const Bildfarben &farben);
    void waehlen(Farbwert farbe);

    Bildflaeche *m_flaeche = nullptr;
    QLabel *m_zustand = nullptr;
    std::array<Shape *, BildfarbenHoechstens> m_felder{};
    std::array<QLabel *, BildfarbenHoechstens> m_unterschriften{};
    QPushButton *m_vorschlag = nullptr;

    QImage m_bild;
    std::optional<Farbwert> m_gewaehlt;
    // The search under way, its cancel flag, and which picture it is for.
    QThread *m_suche = nullptr;
    std::shared_ptr<std::atomic<bool>> m_abbrechen;
    quint64 m_lauf = 0;
};
