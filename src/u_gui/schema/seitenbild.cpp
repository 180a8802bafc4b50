/*
 * Takes a snapshot of the preview and paints it again at another size in given colours. von()
 * copies places, fonts and texts and keeps no pointer to the widgets, so seitenbildMalen() works
 * from the snapshot alone. Both go by the same field order, which ties field i to colour i + 1.
 */
#include "seitenbild.h"

#include "qtfarbe.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

namespace {
// Where a line edit without frame and a plain text edit start their text.
constexpr int ZeilenRand = 2;
constexpr int TextRand = 4;
} // namespace

Seitenbild Seitenbild::von(const QWidget *vorschau,
                           const std::array<QWidget *, TextelementAnzahl> &felder)
{
    Seitenbild seite;
    seite.groesse = vorschau->size();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const QWidget *w = felder[i];
        Feld &f = seite.felder[i];
        // mapTo() needs `vorschau` to be an ancestor of the field, though not its direct parent.
        f.ort = QRect(w->mapTo(vorschau, QPoint(0, 0)), w->size());
        f.schrift = w->font();
        if (const auto *zeile = qobject_cast<const QLineEdit *>(w)) {
            f.text = zeile->text();
        } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(w)) {
            f.text = text->toPlainText();
            if (f.text.isEmpty())
                f.text = text->placeholderText();
            f.mehrzeilig = true;
        }
    }
    return seite;
}

void seitenbildMalen(QPainter &painter, const QRect &ziel, const Seitenbild &seite,
                     const std::array<Farbwert, ElementAnzahl> &farben)
{
    // An empty page would make the divisions below divide by zero.
    if (seite.groesse.isEmpty() || ziel.isEmpty())
        return;
    // The smaller factor fits both ways: a page of 600 by 400 in a target of 200 by 100 gets 0.25,
    // is painted 150 by 100 and starts 25 from the left.
    const qreal mass = std::min(qreal(ziel.width()) / seite.groesse.width(),
                                qreal(ziel.height()) / seite.groesse.height());
    const QSizeF gemalt = QSizeF(seite.groesse) * mass;
    painter.save();
    painter.translate(ziel.x() + (ziel.width() - gemalt.width()) / 2,
                      ziel.y() + (ziel.height() - gemalt.height()) / 2);
    painter.scale(mass, mass);
    painter.fillRect(QRect(QPoint(0, 0), seite.groesse), alsQColor(farben[0]));
    // Set after scaling, so it is in page coordinates; long text is cut at the page's edge.
    painter.setClipRect(QRect(QPoint(0, 0), seite.groesse));
    for (std::size_t i = 0; i < seite.felder.size(); ++i) {
        const Seitenbild::Feld &f = seite.felder[i];
        painter.setFont(f.schrift);
        painter.setPen(alsQColor(farben[i + 1]));
        if (f.mehrzeilig)
            painter.drawText(f.ort.adjusted(TextRand, TextRand, -TextRand, -TextRand),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, f.text);
        else
            painter.drawText(f.ort.adjusted(ZeilenRand, 0, -ZeilenRand, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, f.text);
    }
    painter.restore();
}
