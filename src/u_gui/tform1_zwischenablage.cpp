// TForm1: the clipboard: the scheme out in five formats, a scheme, a colour or
// a picture pasted, the short note after a copy, and the element rows' context
// menu that offers them.
#include "tform1.h"

#include "cssfarbe.h"
#include "notice.h"
#include "qtfarbe.h"
#include "schemalesen.h"
#include "seitenverlauf.h"
#include "tastenkuerzel.h"

#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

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
    return QString::fromStdString(schemaAlsCss(seitenschema()));
}

void TForm1::farbschemaKopieren()
{
    schemaKopieren(Schemaformat::Css);
}

namespace {
struct Formateintrag
{
    Schemaformat format;
    const char *eintrag; // in "Kopieren als"
    const char *was;     // in the note: "Farbschema als … kopiert"
};
constexpr Formateintrag Formate[] = {
    {Schemaformat::Css, "CSS", "CSS"},
    {Schemaformat::Scss, "SCSS-Variablen", "SCSS-Variablen"},
    {Schemaformat::Tailwind, "Tailwind-Theme (v4)", "Tailwind-Theme"},
    {Schemaformat::Dtcg, "Design-Tokens (DTCG)", "Design-Tokens"},
    {Schemaformat::GimpPalette, "GIMP-Palette", "GIMP-Palette"},
};

// Larger texts (in UTF-8 bytes) are not read: no scheme is that long, and
// reading one costs.
constexpr qsizetype EinfuegenHoechstens = 1 << 20;
} // namespace

QMenu *TForm1::kopierenAlsMenue()
{
    if (m_kopierenAls == nullptr) {
        m_kopierenAls = new QMenu(QStringLiteral("Kopieren als"), this);
        for (const Formateintrag &f : Formate) {
            QAction *aktion = m_kopierenAls->addAction(QString::fromUtf8(f.eintrag));
            const Schemaformat format = f.format;
            connect(aktion, &QAction::triggered, this, [this, format] { schemaKopieren(format); });
        }
    }
    return m_kopierenAls;
}

void TForm1::schemaKopieren(Schemaformat format)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(schemaAlsText(seitenschema(), format)));
    for (const Formateintrag &f : Formate) {
        if (f.format == format)
            hinweisZeigen(QStringLiteral("Farbschema als %1 kopiert").arg(QString::fromUtf8(f.was)),
                          meldeort());
    }
}

void TForm1::farbeEinfuegen()
{
    m_verlauf->abschliessen();
    const QByteArray utf8 = QGuiApplication::clipboard()->text().toUtf8();
    if (utf8.size() > EinfuegenHoechstens) {
        hinweisZeigen(QStringLiteral("Text in der Zwischenablage ist zu lang"), meldeort());
        return;
    }
    const std::string_view inhalt(utf8.constData(), std::size_t(utf8.size()));
    const Schemalesung schema = schemaLesen(inhalt);
    if (schema.status == Schemalesestatus::Gelesen) {
        einSchritt([&] { seitenschemaZeigen(schemaEinsetzen(seitenschema(), *schema.schema)); });
        hinweisZeigen(QStringLiteral("Farbschema eingefügt"), meldeort());
        return;
    }
    if (schema.status == Schemalesestatus::KeinSchema) {
        if (const std::optional<CssFarbe> farbe = cssFarbeLesen(inhalt)) {
            ReglerSetzen(farbe->farbe);
            // The colour itself lies outside sRGB; the user should know this is a stand-in.
            if (farbe->angepasst)
                hinweisZeigen(QStringLiteral("Farbe eingefügt, an sRGB angepasst"), meldeort());
            return;
        }
    }
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    if (daten != nullptr && daten->hasImage()) {
        const QImage bild = qvariant_cast<QImage>(daten->imageData());
        if (!bild.isNull()) {
            bildfarbenZeigen(bild);
            return;
        }
    }
    hinweisZeigen(schema.status == Schemalesestatus::Unlesbar
                      ? QStringLiteral("Kein Farbschema erkannt")
                      : QStringLiteral("Keine Farbe in der Zwischenablage"),
                  meldeort());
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
        m_elementmenue->addActions(
            {m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion(), m_schemaKopieren});
        m_elementmenue->addMenu(kopierenAlsMenue());
        m_elementmenue->addAction(m_farbeEinfuegen);
        m_elementmenue->addSeparator();
        m_elementmenue->addAction(m_farbsehenOeffnen);
        m_elementmenue->addSeparator();
        m_elementmenue->addActions({m_lesbarAA, m_lesbarAAA});
        m_elementmenue->addSeparator();
        m_elementmenue->addActions({m_schemaVorschlagen, m_dunkelAbleiten, m_dunkelEntfernen});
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
