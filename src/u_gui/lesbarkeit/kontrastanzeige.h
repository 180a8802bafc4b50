#pragma once

#include "farbwert.h"

#include <QLabel>

#include <functional>
#include <optional>

class Nachfuehrung;
class QHelpEvent;
class Shape;

// The contrast readout of one text row, e.g. "4,47:1 AA": the contrast of
// the row's field to the background and the level it reaches at the field's
// size and boldness, with a sentence on what it is enough for as its hint.
// It follows the field's palette and font by itself, once per action and
// before the next paint (Nachfuehrung). It sits on the row's panel and takes
// the colours the panel paints with, so that it can be opaque and still show
// the row's selection colour. A left click emits clicked(). Below AA its
// tooltip adds what Ctrl+Shift+L would do.
class Kontrastanzeige : public QLabel
{
    Q_OBJECT

public:
    // The brightness at which the row reaches AA, nothing where none does.
    using Vorschlag = std::function<std::optional<int>()>;

    // `element` names the row for screen readers ("Überschrift"), `feld` is
    // the text field it reports on, `hintergrund` the page's background.
    Kontrastanzeige(const QString &element, QWidget *feld, const ::Shape *hintergrund,
                    QWidget *panel);

    // Asked only as the tooltip is, while the row is below AA.
    void vorschlagSetzen(Vorschlag vorschlag) { m_vorschlag = std::move(vorschlag); }

    // The background's fill changed: a shape tells only its change handler,
    // which the window owns. Read again as after a change of the field.
    void hintergrundGeaendert();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *beobachtet, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Reads the field and the background again; does nothing when its text stays.
    void aktualisieren();
    void zeilenfarbenNehmen();

    bool tooltipZeigen(const QHelpEvent *frage);

    QString m_element;
    const QWidget *m_feld;
    const ::Shape *m_hintergrund; // not QFrame::Shape
    Nachfuehrung *m_nachfuehrung;
    bool m_unterAA = false;
    Vorschlag m_vorschlag;
};
