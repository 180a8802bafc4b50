#pragma once

#include "farbwert.h"

#include <QLabel>

// The contrast readout of one text row, e.g. "4,47:1 AA": the contrast of
// the row's field to the background and the level it reaches at the field's
// size and boldness, with a sentence on what it is enough for as its hint.
// It sits on the row's panel and takes the colours the panel paints with, so
// that it can be opaque and still show the row's selection colour. A left
// click emits clicked().
class Kontrastanzeige : public QLabel
{
    Q_OBJECT

public:
    // `zeile` is the row's number, `feld` the text field it reports on.
    Kontrastanzeige(int zeile, const QWidget *feld, QWidget *panel);

    // Reads the field again; does nothing when its text stays.
    void aktualisieren(Farbwert hintergrund);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *beobachtet, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void zeilenfarbenNehmen();

    int m_zeile;
    const QWidget *m_feld;
};
