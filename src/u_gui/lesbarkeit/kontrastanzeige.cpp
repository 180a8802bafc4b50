#include "kontrastanzeige.h"

#include "kontrast.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"
#include "shape.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {
QString stufenText(Stufe stufe)
{
    switch (stufe) {
    case Stufe::AAA:
        return QStringLiteral("AAA");
    case Stufe::AA:
        return QStringLiteral("AA");
    default:
        return QStringLiteral("—");
    }
}

// What the contrast is enough for, whatever the row's size.
QString kontrastSatz(const QString &kontrast, double verhaeltnis)
{
    const QString anfang = QStringLiteral("Kontrast %1 zum Hintergrund – ").arg(kontrast);
    const Stufe normal = textStufe(verhaeltnis, 0, false);
    if (normal == Stufe::AAA)
        return anfang + QStringLiteral("reicht für Schrift jeder Größe, auch für die höchste "
                                       "Stufe (AAA)");
    if (normal == Stufe::AA)
        return anfang + QStringLiteral("reicht für normale Schrift (AA) und für große Schrift "
                                       "auch für die höchste Stufe (AAA)");
    if (textStufe(verhaeltnis, 18, false) == Stufe::AA)
        return anfang + QStringLiteral("reicht für große Schrift (AA), nicht für normale Schrift");
    return anfang + QStringLiteral("reicht für keine Schrift, auch große Schrift braucht "
                                   "mindestens 3:1 (AA)");
}
} // namespace

Kontrastanzeige::Kontrastanzeige(const QString &element, QWidget *feld, const ::Shape *hintergrund,
                                 QWidget *panel)
    : QLabel(panel), m_element(element), m_feld(feld), m_hintergrund(hintergrund),
      m_nachfuehrung(new Nachfuehrung([this] { aktualisieren(); }, this))
{
    setFocusPolicy(Qt::NoFocus);
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    // Opaque, so that a new text does not repaint the row panel behind it;
    // the background role is the panel's, Highlight while the row is selected.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Kontrast ") + element);
    // Qt does not pass a change of the panel's background role on to a child
    // with a palette of its own.
    panel->installEventFilter(this);
    m_nachfuehrung->beobachten(feld);
    m_nachfuehrung->anmelden();
}

void Kontrastanzeige::hintergrundGeaendert()
{
    m_nachfuehrung->anmelden();
}

void Kontrastanzeige::aktualisieren()
{
    const Farbwert hintergrund = m_hintergrund->fillColour();
    const Textzeile z = textzeile(m_feld);
    const QString kontrast = kontrastText(z.farbe, hintergrund);
    const double verhaeltnis = kontrastverhaeltnis(z.farbe, hintergrund);
    const Stufe stufe = textStufe(verhaeltnis, z.punkt, z.fett);
    const QString neu = kontrast + QLatin1Char(' ') + stufenText(stufe);
    if (text() == neu)
        return;
    m_unterAA = stufe == Stufe::Keine;
    setText(neu);
    // Read out, a dash is no word.
    setAccessibleName(QStringLiteral("Kontrast %1: %2, %3")
                          .arg(m_element, kontrast,
                               stufe == Stufe::Keine
                                   ? QStringLiteral("keine Stufe")
                                   : QStringLiteral("Stufe ") + stufenText(stufe)));
    const QString satz = kontrastSatz(kontrast, verhaeltnis);
    if (toolTip() != satz) {
        setToolTip(satz);
        setAccessibleDescription(satz);
    }
}

// A label's class may have a palette of its own (labels do on some
// platforms): the readout takes the colours its row panel paints with.
void Kontrastanzeige::zeilenfarbenNehmen()
{
    const QPalette zeile = QApplication::palette(parentWidget());
    QPalette eigene = palette();
    for (const auto rolle :
         {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::HighlightedText}) {
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            eigene.setBrush(gruppe, rolle, zeile.brush(gruppe, rolle));
    }
    setPalette(eigene);
}

// "Strg+Umschalt+L: AA mit Helligkeit +37", the position signed, a minus as "−".
bool Kontrastanzeige::tooltipZeigen(const QHelpEvent *frage)
{
    if (!m_unterAA || !m_vorschlag || toolTip().isEmpty())
        return false;
    const std::optional<int> position = m_vorschlag();
    QString was = QStringLiteral("AA ist mit dieser Grundfarbe nicht erreichbar");
    if (position)
        was = QStringLiteral("AA mit Helligkeit %1")
                  .arg(*position > 0   ? QStringLiteral("+%1").arg(*position)
                       : *position < 0 ? QStringLiteral("−%1").arg(-*position)
                                       : QStringLiteral("0"));
    QToolTip::showText(frage->globalPos(), toolTip() + QStringLiteral("\nStrg+Umschalt+L: ") + was,
                       this);
    return true;
}

bool Kontrastanzeige::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && tooltipZeigen(static_cast<QHelpEvent *>(event)))
        return true;
    // By the time it is polished the window is built, and whatever the
    // builders did to the row controls' palettes is done.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ApplicationPaletteChange)
        zeilenfarbenNehmen();
    return QLabel::event(event);
}

bool Kontrastanzeige::eventFilter(QObject *beobachtet, QEvent *event)
{
    if (beobachtet == parentWidget() && event->type() == QEvent::PaletteChange)
        update();
    return QLabel::eventFilter(beobachtet, event);
}

void Kontrastanzeige::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}
