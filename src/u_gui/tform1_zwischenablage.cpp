// TForm1: the clipboard: the scheme as CSS, a colour pasted, the short note
// after a copy, and the element rows' context menu that offers them.
#include "tform1.h"

#include "cssfarbe.h"
#include "cssschema.h"
#include "notice.h"
#include "qtfarbe.h"
#include "seitenverlauf.h"
#include "tastenkuerzel.h"

#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <optional>
#include <string_view>

void TForm1::zwischenablageEinrichten()
{
    m_schemaKopieren = tastenaktion(Kuerzel::FarbschemaKopieren, this);
    m_komponenten.add(m_schemaKopieren);
    connect(m_schemaKopieren, &QAction::triggered, this, &TForm1::farbschemaKopieren);
    m_farbeEinfuegen = tastenaktion(Kuerzel::FarbeEinfuegen, this);
    m_komponenten.add(m_farbeEinfuegen);
    connect(m_farbeEinfuegen, &QAction::triggered, this, &TForm1::farbeEinfuegen);

    // Window shortcuts: a focused text field keeps its own undo, redo and
    // paste, and the rows' menu shows the keys beside its entries.
    for (QAction *aktion : {m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion(),
                            m_schemaKopieren, m_farbeEinfuegen})
        aktion->setShortcutVisibleInContextMenu(true);
    for (const Element &e : m_elemente) {
        QFrame *panel = e.panel;
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [this, panel](const QPoint &stelle) { elementmenueZeigen(panel, stelle); });
    }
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
    const std::optional<CssFarbe> farbe =
        cssFarbeLesen(std::string_view(text.constData(), std::size_t(text.size())));
    if (!farbe) {
        hinweisZeigen(QStringLiteral("Keine Farbe in der Zwischenablage"), meldeort());
        return;
    }
    ReglerSetzen(farbe->farbe);
    // The colour itself lies outside sRGB; the user should know this is a stand-in.
    if (farbe->angepasst)
        hinweisZeigen(QStringLiteral("Farbe eingefügt, an sRGB angepasst"), meldeort());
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
    elementmenueOeffnen(panel, panel->mapToGlobal(stelle));
}

void TForm1::elementmenueOeffnen(QWidget *panel, const QPoint &ort)
{
    m_verlauf->aufzeichnen();
    if (m_elementmenue == nullptr) {
        // Made as it first opens: the window's start does not need it.
        m_elementmenue = new QMenu(this);
        m_elementmenue->addActions({m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion(),
                                    m_schemaKopieren, m_farbeEinfuegen});
        m_elementmenue->addSeparator();
        m_elementmenue->addAction(m_farbsehenOeffnen);
        m_elementmenue->addSeparator();
        m_elementmenue->addActions({m_lesbarAA, m_lesbarAAA});
    }
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile) {
        if (m_elemente[zeile].panel == panel)
            lesbarAnbieten(zeile);
    }
    m_elementmenue->popup(ort);
}

void TForm1::kopiertMelden(const QString &was, QWidget *quelle)
{
    hinweisZeigen(QStringLiteral("Kopiert: %1").arg(was), quelle);
}

void TForm1::hinweisZeigen(const QString &text, QWidget *quelle)
{
    // At the control, not the pointer: a key may have copied.
    m_hinweis->showUnder(quelle, text);
}
