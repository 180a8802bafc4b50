// TForm1: the page as undo reads and restores it, the scheme as CSS and a colour
// from the clipboard.
#include "tform1.h"

#include "cssfarbe.h"
#include "cssschema.h"
#include "elementanzeige.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"
#include "silentrangeslider.h"
#include "tag.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>
#include <string_view>

void TForm1::verlaufEinrichten()
{
    m_verlauf = std::make_unique<Seitenverlauf>(
        this, m_komponenten,
        Seitenverlauf::Seite{[this] { return seitenzustand(); },
                             [this](const Seitenzustand &z) { seiteHerstellen(z); }});
    m_verlauf->stufenweise(RGB_Eingabe);
    // A colour may also arrive without input to this window, e.g. picked on the screen.
    connect(this, &TForm1::mischfarbeVerarbeitet, m_verlauf.get(), &Seitenverlauf::pruefen);

    m_schemaKopieren = new QAction(QStringLiteral("Farbschema als CSS kopieren"), this);
    m_schemaKopieren->setObjectName(QStringLiteral("FarbschemaKopieren"));
    m_schemaKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(m_schemaKopieren, &QAction::triggered, this, &TForm1::farbschemaKopieren);
    m_farbeEinfuegen = new QAction(QStringLiteral("Farbe aus Zwischenablage einfügen"), this);
    m_farbeEinfuegen->setObjectName(QStringLiteral("FarbeEinfuegen"));
    m_farbeEinfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(m_farbeEinfuegen, &QAction::triggered, this, &TForm1::farbeEinfuegen);

    m_elementmenue = new QMenu(this);
    for (QAction *aktion : {m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion(),
                            m_schemaKopieren, m_farbeEinfuegen}) {
        m_komponenten.add(aktion);
        // A window shortcut: a focused text field keeps its own Ctrl+Z and Ctrl+V.
        aktion->setShortcutVisibleInContextMenu(true);
        addAction(aktion);
        m_elementmenue->addAction(aktion);
    }
    for (const Element &e : m_elemente) {
        QFrame *panel = e.panel;
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [this, panel](const QPoint &stelle) { elementmenueZeigen(panel, stelle); });
    }
}

TForm1::Seitenzustand TForm1::seitenzustand() const
{
    Seitenzustand z;
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile) {
        const Element &e = m_elemente[zeile];
        Seitenzustand::Elementzustand &s = z.elemente[zeile];
        s.grundfarbe = Farbwert(static_cast<std::uint32_t>(Tag(e.vorschau)));
        s.anpassung = Tag(e.rgba);
        if (zeile == 0) {
            s.gezeigt = Hintergrundflaeche->fillColour();
        } else {
            s.gezeigt = schriftfarbe(e.vorschau);
            s.unterlage = ausQColor(e.vorschau->palette().color(QPalette::Base));
            s.schrift = e.vorschau->font();
            s.groesse = e.groesse->value();
            s.fett = e.fett->isChecked();
        }
        if (z.auswahl < 0 && e.auswahl->isChecked())
            z.auswahl = int(zeile);
    }
    z.grundfarbe = Grundfarbe();
    z.anpassung = Anpassung();
    z.anpassungVon = Regler_Abdunkeln_Aufhellen->minimum();
    z.anpassungBis = Regler_Abdunkeln_Aufhellen->maximum();
    z.mischfarbe = Mischfarbe();
    z.variationen = Variationenzahl->value();
    return z;
}

void TForm1::elementHerstellen(std::size_t zeile, const Seitenzustand::Elementzustand &s,
                               bool gewaehlt)
{
    const Element &e = m_elemente[zeile];
    setzeTag(e.vorschau, static_cast<int>(s.grundfarbe.wert()));
    setzeTag(e.rgba, s.anpassung);
    if (zeile == 0) {
        Hintergrundflaeche->setFillColour(s.gezeigt);
    } else {
        setzeSchriftfarbe(e.vorschau, s.gezeigt);
        setzeHintergrundfarbe(e.vorschau, s.unterlage);
        e.vorschau->setFont(s.schrift);
        const QSignalBlocker groesse(e.groesse);
        const QSignalBlocker fett(e.fett);
        e.groesse->setValue(s.groesse);
        e.fett->setChecked(s.fett);
    }
    {
        const QSignalBlocker auswahl(e.auswahl);
        e.auswahl->setChecked(gewaehlt);
    }
    zeileZeigen(e.auswahl, gewaehlt);
}

void TForm1::seiteHerstellen(const Seitenzustand &zustand)
{
    // The sliders and the mixing colour they make, handed to no row: each row
    // gets back what it showed.
    ++MischSperre;
    ReglerSetzen(zustand.grundfarbe);
    Regler_Abdunkeln_Aufhellen->setValue(zustand.anpassung);
    --MischSperre;
    {
        const QSignalBlocker sperre(Variationenzahl);
        Variationenzahl->setValue(zustand.variationen);
    }
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile)
        elementHerstellen(zeile, zustand.elemente[zeile], int(zeile) == zustand.auswahl);
    mischfarbeWeitergeben(nullptr, false);
    emit zeilenGeaendert();
}

void TForm1::rueckgaengig()
{
    m_verlauf->rueckgaengig();
}

void TForm1::wiederholen()
{
    m_verlauf->wiederholen();
}

void TForm1::verlaufNeuBeginnen(int grenze)
{
    m_verlauf->neuBeginnen(grenze);
}

QString TForm1::farbschemaAlsCss() const
{
    Farbschema schema;
    schema.hintergrund = Hintergrundflaeche->fillColour();
    std::size_t i = 0;
    for (const Element &e : textElemente()) {
        // What the field draws: a field never coloured shows the default colour.
        schema.textfarben[i] = ausQColor(e.vorschau->palette().color(QPalette::Text));
        const QFont schrift = e.vorschau->font();
        // The family really drawn, not an alias such as "Sans Serif".
        const QFontInfo gezeichnet(schrift);
        schema.schriften[i] = {gezeichnet.family().toStdString(),
                               schrift.pointSizeF() > 0 ? schrift.pointSizeF()
                                                        : gezeichnet.pointSizeF(),
                               schrift.weight(), schrift.italic()};
        ++i;
    }
    return QString::fromStdString(cssAusFarbschema(schema));
}

void TForm1::farbschemaKopieren()
{
    QGuiApplication::clipboard()->setText(farbschemaAlsCss());
    kopiertMelden(QStringLiteral("Farbschema als CSS"), meldeort());
}

void TForm1::farbeEinfuegen()
{
    m_verlauf->abschliessen();
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    if (const std::optional<Farbwert> farbe =
            farbeAusCss(std::string_view(text.constData(), std::size_t(text.size()))))
        ReglerSetzen(*farbe);
    else
        hinweisZeigen(QStringLiteral("Keine Farbe in der Zwischenablage"), meldeort());
}

QWidget *TForm1::meldeort()
{
    QWidget *ort = focusWidget();
    // Else the element column, whose colours these notes are about.
    return ort != nullptr && ort->isVisible() ? ort : Panel3;
}

void TForm1::elementmenueZeigen(QWidget *panel, const QPoint &stelle)
{
    // Buttons, boxes and fields keep their own right click.
    QWidget *darunter = panel->childAt(stelle);
    if (darunter != nullptr && qobject_cast<QLabel *>(darunter) == nullptr)
        return;
    m_verlauf->aufzeichnen();
    // Offered here too once the window has it.
    for (QAction *aktion : findChildren<QAction *>()) {
        if (aktion->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Farbsehen")) &&
            !m_elementmenue->actions().contains(aktion)) {
            m_elementmenue->addSeparator();
            m_elementmenue->addAction(aktion);
        }
    }
    m_elementmenue->popup(panel->mapToGlobal(stelle));
}
