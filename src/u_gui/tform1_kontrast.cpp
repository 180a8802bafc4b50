// TForm1: the text rows' contrast readouts and the window "Farbsehen".
#include "tform1.h"

#include "anchorlayout.h"
#include "farbsehenfenster.h"
#include "kontrast.h"
#include "qtfarbe.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <functional>

namespace {
// In the free strip between a text row's font controls and its copy button.
constexpr QRect KontrastOrt(30, 27, 127, 14);

// A label's class may have a palette of its own (labels do on some
// platforms): a readout takes the colours its row panel paints with, so that
// it can be opaque and still show the row's selection colour.
void zeilenfarbenGeben(QLabel *anzeige)
{
    const QPalette zeile = QApplication::palette(anzeige->parentWidget());
    QPalette eigene = anzeige->palette();
    for (const auto rolle :
         {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::HighlightedText}) {
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            eigene.setBrush(gruppe, rolle, zeile.brush(gruppe, rolle));
    }
    anzeige->setPalette(eigene);
}

// Watches a readout: a left click runs the action (QLabel has no clicked
// signal); as it is polished and with a new application palette it takes the
// row's colours; and it is repainted when the row panel's background role
// changes, which Qt does not pass on to a child with a palette of its own.
class Anzeigefilter : public QObject
{
public:
    Anzeigefilter(std::function<void()> klick, QLabel *anzeige)
        : QObject(anzeige), m_klick(std::move(klick)), m_anzeige(anzeige)
    {
        anzeige->installEventFilter(this);
        anzeige->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *beobachtet, QEvent *event) override
    {
        if (beobachtet != m_anzeige) {
            if (event->type() == QEvent::PaletteChange)
                m_anzeige->update();
            return false;
        }
        // By the time it is polished the window is built, and whatever the
        // builders did to the row controls' palettes is done.
        if (event->type() == QEvent::Polish || event->type() == QEvent::ApplicationPaletteChange)
            zeilenfarbenGeben(m_anzeige);
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_klick();
        return true;
    }

private:
    std::function<void()> m_klick;
    QLabel *m_anzeige;
};

// What the reader sees of a text field. The palette holds the field's own
// colour, or the default text colour while it has never been coloured.
FarbsehenFenster::Textzeile textzeile(const QWidget *feld)
{
    const QFont &schrift = feld->font();
    double punkt = schrift.pointSizeF();
    // A default font given in pixels has no point size of its own.
    if (punkt <= 0)
        punkt = schrift.pixelSize() * 72.0 / feld->logicalDpiY();
    return {QString(), ausQColor(feld->palette().color(QPalette::Text)), punkt,
            schrift.bold() || schrift.weight() >= QFont::Bold};
}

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

void TForm1::baueKontrastanzeige(QFrame *panel, AnchorLayout *reihe, int zeile)
{
    auto *anzeige = komponente<QLabel>(QStringLiteral("Kontrast%1").arg(zeile), panel);
    anzeige->setFocusPolicy(Qt::NoFocus);
    QFont schrift = anzeige->font();
    schrift.setPixelSize(11);
    anzeige->setFont(schrift);
    // A fixed size: a new text repaints the label without laying out the row.
    anzeige->setFixedSize(KontrastOrt.size());
    // Opaque, so that a new text does not repaint the row panel behind it;
    // the background role is the panel's, Highlight while the row is selected.
    anzeige->setAutoFillBackground(true);
    anzeige->setCursor(Qt::PointingHandCursor);
    new Anzeigefilter([this] { farbsehenOeffnen(); }, anzeige);
    anzeige->setAccessibleName(QStringLiteral("Kontrast Zeile %1").arg(zeile));
    reihe->addAnchored(anzeige, KontrastOrt);
    m_kontrastanzeigen[std::size_t(zeile)] = anzeige;
}

void TForm1::baueFarbsehen()
{
    Farbsehen = komponente<FarbsehenFenster>(QStringLiteral("Farbsehen"), this);

    auto *oeffnen = new QAction(QStringLiteral("Farbsehen"), this);
    oeffnen->setObjectName(QStringLiteral("FarbsehenOeffnen"));
    oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    oeffnen->setShortcutContext(Qt::WindowShortcut);
    addAction(oeffnen);
    connect(oeffnen, &QAction::triggered, this, &TForm1::farbsehenOeffnen);

    // Typing changes the picture, not the colours.
    const auto textGeaendert = [this] {
        if (Farbsehen->isVisible())
            farbsehenAktualisieren();
    };
    for (const Element &e : textElemente()) {
        if (auto *zeile = qobject_cast<QLineEdit *>(e.vorschau))
            connect(zeile, &QLineEdit::textChanged, this, textGeaendert);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(e.vorschau))
            connect(text, &QPlainTextEdit::textChanged, this, textGeaendert);
    }
}

void TForm1::KontrastAnzeigen()
{
    const Farbwert hintergrund = Hintergrundflaeche->fillColour();
    for (std::size_t i = 1; i < m_elemente.size(); ++i) {
        QLabel *anzeige = m_kontrastanzeigen[i];
        const FarbsehenFenster::Textzeile z = textzeile(m_elemente[i].vorschau);
        const QString kontrast = kontrastText(z.farbe, hintergrund);
        const double verhaeltnis = kontrastverhaeltnis(z.farbe, hintergrund);
        const Stufe stufe = textStufe(verhaeltnis, z.punkt, z.fett);
        const QString text = kontrast + QLatin1Char(' ') + stufenText(stufe);
        if (anzeige->text() == text)
            continue;
        anzeige->setText(text);
        // Read out, a dash is no word.
        anzeige->setAccessibleName(QStringLiteral("Kontrast Zeile %1: %2, %3")
                                       .arg(QString::number(i), kontrast,
                                            stufe == Stufe::Keine
                                                ? QStringLiteral("keine Stufe")
                                                : QStringLiteral("Stufe ") + stufenText(stufe)));
        const QString satz = kontrastSatz(kontrast, verhaeltnis);
        if (anzeige->toolTip() != satz) {
            anzeige->setToolTip(satz);
            anzeige->setAccessibleDescription(satz);
        }
    }
    // Hidden, the window follows nothing; it is brought up to date as it opens.
    if (Farbsehen != nullptr && Farbsehen->isVisible())
        farbsehenAktualisieren();
}

void TForm1::farbsehenAktualisieren()
{
    QList<FarbsehenFenster::Textzeile> zeilen;
    for (std::size_t i = 1; i < m_elemente.size(); ++i) {
        zeilen.append(textzeile(m_elemente[i].vorschau));
        // Named as the page names its fields.
        zeilen.back().name = m_elemente[i].vorschau->accessibleName();
    }
    Farbsehen->aktualisieren(Vorschau, Hintergrundflaeche->fillColour(), zeilen);
}

void TForm1::farbsehenOeffnen()
{
    if (Farbsehen->isVisible()) {
        Farbsehen->raise();
    } else {
        // The lists are written while it is hidden, the pictures drawn as it shows.
        farbsehenAktualisieren();
        Farbsehen->show();
    }
    Farbsehen->activateWindow();
}
