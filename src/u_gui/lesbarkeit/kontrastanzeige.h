#pragma once

#include "farbwert.h"

#include <QLabel>

#include <functional>
#include <optional>

class QHelpEvent;

// The contrast readout of one text row, e.g. "4,47:1 AA": the contrast of
// the row's field to the background and the level it reaches at the field's
// size and boldness, with a sentence on what it is enough for as its hint.
// It sits on the row's panel and takes the colours the panel paints with, so
// that it can be opaque and still show the row's selection colour. A left
// click emits clicked(). Below AA its tooltip adds what Ctrl+Shift+L would do.
class Kontrastanzeige : public QLabel
{
    Q_OBJECT

public:
    // The brightness at which the row reaches AA, nothing where none does.
    using Vorschlag = std::function<std::optional<int>()>;

    // `zeile` is the row's number, `feld` the text field it reports on.
    Kontrastanzeige(int zeile, const QWidget *feld, QWidget *panel);

    // Asked only as the tooltip is, while the row is below AA.
    void vorschlagSetzen(Vorschlag vorschlag) { m_vorschlag = std::move(vorschlag); }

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

    bool tooltipZeigen(const QHelpEvent *frage);

    int m_zeile;
    const QWidget *m_feld;
    bool m_unterAA = false;
    Vorschlag m_vorschlag;
};
