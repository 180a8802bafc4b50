// TForm1: the preview mock-up, the element rows, selection, fonts and copying.
#include "tform1.h"

#include "anchorlayout.h"
#include "fontcolourdialog.h"
#include "freitextfeld.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"
#include "tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString zeilenHinweis =
    QStringLiteral("Hier anklicken, wenn dieses Element eingefärbt werden soll");
const QString kopierenHinweis =
    QStringLiteral("Kopiert die Farbe des Elements in die Zwischenablage");
const QString rgbaHinweis = QStringLiteral("stellt den RGB-Regler auf die Ausgangsfarbe und den "
                                           "Anpassen-Regler auf die Helligkeitsanpassung ein");

// Qt has no font colour: each text field keeps its own, starting as the
// default-colour marker, and shows it through its palette.
const char *const schriftfarbeEigenschaft = "Schriftfarbe";

Farbwert schriftfarbe(const QWidget *feld)
{
    const QVariant wert = feld->property(schriftfarbeEigenschaft);
    return wert.isValid() ? Farbwert(wert.toUInt()) : Farben::Standard;
}

void setzeSchriftfarbe(QWidget *feld, Farbwert farbe)
{
    feld->setProperty(schriftfarbeEigenschaft, farbe.wert());
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Text, farbe == Farben::Standard
                                         ? QApplication::palette(feld).color(QPalette::Text)
                                         : alsQColor(farbe));
    feld->setPalette(palette);
}

void setzeHintergrundfarbe(QWidget *feld, Farbwert farbe)
{
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Base, alsQColor(farbe));
    feld->setPalette(palette);
}

// The whole style set becomes {bold} or empty, as a bold box demands.
void setzeFett(QWidget *feld, bool fett)
{
    QFont schrift = feld->font();
    schrift.setBold(fett);
    schrift.setItalic(false);
    schrift.setUnderline(false);
    schrift.setStrikeOut(false);
    feld->setFont(schrift);
}

// Size 0 means the default size (QFont ignores a point size of 0).
void setzeGroesse(QWidget *feld, int punkte)
{
    QFont schrift = feld->font();
    if (punkte > 0) {
        schrift.setPointSize(punkte);
    } else {
        const QFont standard = QApplication::font(feld);
        if (standard.pointSizeF() > 0)
            schrift.setPointSizeF(standard.pointSizeF());
        else
            schrift.setPixelSize(standard.pixelSize());
    }
    feld->setFont(schrift);
}

// A row shows its selection by its caption and the highlight colour.
void zeileZeigen(QAbstractButton *toggle, bool gewaehlt)
{
    toggle->setText(gewaehlt ? QStringLiteral("X") : QStringLiteral(" "));
    toggle->parentWidget()->setBackgroundRole(gewaehlt ? QPalette::Highlight : QPalette::Window);
}
} // namespace

void TForm1::baueVorschau()
{
    Vorschau->setFrameShape(QFrame::NoFrame);
    auto *anker = new AnchorLayout(Vorschau, QSize(278, 528));

    Hintergrundflaeche = komponente<Shape>(QStringLiteral("Hintergrundflaeche"), Vorschau);
    Hintergrundflaeche->setToolTip(
        QStringLiteral("Das ist nur der Hintergrund. Hier kann nichts geschrieben werden"));
    anker->addAnchored(Hintergrundflaeche, QRect(0, 0, 278, 528),
                       AnchorLayout::Right | AnchorLayout::Bottom);

    const QString feldHinweis = QStringLiteral("Die Menüpunkte können geändert werden!");
    const QString texte[] = {QStringLiteral("Überschrift"), QStringLiteral("Menüpunkt 1"),
                             QStringLiteral("Menüpunkt 2"), QStringLiteral("Menüpunkt 3"),
                             QStringLiteral("Menüpunkt 4")};
    QWidget *darueber = nullptr;
    QList<QWidget *> felder;
    for (int i = 0; i < 5; ++i) {
        auto *feld = komponente<QLineEdit>(QStringLiteral("Menue%1").arg(i + 1), Vorschau);
        feld->setFrame(false);
        feld->setText(texte[i]);
        feld->setToolTip(feldHinweis);
        anker->addAnchored(feld, QRect(14, 126 + 21 * i, 248, 21), AnchorLayout::Right, darueber,
                           true);
        darueber = feld;
        felder.append(feld);
        m_textzeilen[i].feld = feld;
    }
    auto *menue6 = komponente<FreitextFeld>(QStringLiteral("Menue6"), Vorschau);
    menue6->setFrameShape(QFrame::NoFrame);
    menue6->setToolTip(QStringLiteral("Texteingabefeld: Hier kann etwas geschrieben werden!"));
    anker->addAnchored(menue6, QRect(14, 301, 248, 191), AnchorLayout::Right | AnchorLayout::Bottom,
                       darueber);
    m_textzeilen[5].feld = menue6;

    QWidget::setTabOrder(menue6, felder.first());
    for (int i = 1; i < felder.size(); ++i)
        QWidget::setTabOrder(felder[i - 1], felder[i]);

    connect(Hintergrundflaeche, &Shape::mousePressed, this,
            [this] { HintergrundClick(Hintergrundflaeche); });
}

void TForm1::baueElementspalte()
{
    Panel3->setFrameShape(QFrame::NoFrame);
    auto *spalte = new AnchorLayout(Panel3, QSize(286, 528));
    const auto neuesPanel = [this, spalte](const QString &name, int oben, int hoehe,
                                           QWidget *darueber) {
        auto *panel = komponente<QFrame>(name, Panel3);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        spalte->addAnchored(panel, QRect(0, oben, 286, hoehe), AnchorLayout::Right, darueber);
        return panel;
    };
    const auto knopf = [this](const QString &name, QWidget *panel, const QString &text,
                              const QString &hinweis) {
        auto *b = komponente<QPushButton>(name, panel, text);
        b->setToolTip(hinweis);
        return b;
    };

    // The background row.
    QFrame *hintergrundPanel =
        neuesPanel(QStringLiteral("EinstellungenHintergrund"), 0, 66, nullptr);
    auto *zeile = new AnchorLayout(hintergrundPanel, QSize(286, 66));
    Hintergrund =
        knopf(QStringLiteral("Hintergrund"), hintergrundPanel, QStringLiteral("X"), zeilenHinweis);
    Hintergrund->setCheckable(true);
    Hintergrund->setChecked(true);
    zeile->addAnchored(Hintergrund, QRect(5, 6, 20, 54), AnchorLayout::Bottom);
    auto *label6 = komponente<QLabel>(QStringLiteral("Label6"), hintergrundPanel,
                                      QStringLiteral("Hintergrund"));
    QFont labelSchrift = label6->font();
    labelSchrift.setPixelSize(13);
    label6->setFont(labelSchrift);
    zeile->addAnchored(label6, QRect(30, 6, 68, 17), {}, nullptr, true);
    auto *kopierenHintergrund = knopf(QStringLiteral("KopierenHintergrund"), hintergrundPanel,
                                      QStringLiteral("Kopieren"), kopierenHinweis);
    zeile->addAnchored(kopierenHintergrund, QRect(30, 30, 75, 30));
    auto *rgbaHintergrund = knopf(QStringLiteral("RGBAHintergrund"), hintergrundPanel,
                                  QStringLiteral("Farbe übernehmen >>"), rgbaHinweis);
    RGBAHintergrund = rgbaHintergrund;
    zeile->addAnchored(RGBAHintergrund, QRect(126, 30, 154, 30), AnchorLayout::Right);
    zeileZeigen(Hintergrund, true);
    QWidget::setTabOrder(kopierenHintergrund, RGBAHintergrund);
    QWidget::setTabOrder(RGBAHintergrund, Hintergrund);

    // The six text rows, alike but for the first row's size and boldness.
    QWidget *darueber = hintergrundPanel;
    QWidget *letzter = Hintergrund;
    struct Zeile
    {
        QAbstractButton *toggle;
        QCheckBox *fett;
        LimitingSpinBox *groesse;
        QPushButton *schrift, *kopieren, *rgba;
    };
    QList<Zeile> zeilen;
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        QFrame *panel =
            neuesPanel(QStringLiteral("Einstellungen") + n, 66 + 77 * (i - 1), 77, darueber);
        darueber = panel;
        auto *reihe = new AnchorLayout(panel, QSize(286, 77));
        Zeile z{};
        z.toggle = knopf(QStringLiteral("Zeile") + n, panel, QStringLiteral(" "), zeilenHinweis);
        z.toggle->setCheckable(true);
        reihe->addAnchored(z.toggle, QRect(5, 6, 20, 66), AnchorLayout::Bottom);
        z.fett = komponente<QCheckBox>(QStringLiteral("Fett") + n, panel, QStringLiteral("fett"));
        z.fett->setChecked(i == 1);
        z.fett->setToolTip(QStringLiteral("Fett oder schlank, das ist hier die Frage"));
        reihe->addAnchored(z.fett, QRect(30, 9, 36, 17), {}, nullptr, true);
        z.groesse = komponente<LimitingSpinBox>(QStringLiteral("Groesse") + n, panel);
        z.groesse->setRange(0, 100);
        z.groesse->setValue(i == 1 ? 12 : 10);
        z.groesse->setToolTip(QStringLiteral("Schriftgröße"));
        reihe->addAnchored(z.groesse, QRect(94, 6, 50, 21));
        z.schrift = knopf(QStringLiteral("Schrift") + n, panel, QStringLiteral("Schrift"),
                          QStringLiteral("System-Dialogfenster für Schriftauswahl"));
        reihe->addAnchored(z.schrift, QRect(158, 6, 122, 30), AnchorLayout::Right);
        z.kopieren = knopf(QStringLiteral("Kopieren") + n, panel, QStringLiteral("Kopieren"),
                           kopierenHinweis);
        reihe->addAnchored(z.kopieren, QRect(30, 41, 75, 30));
        z.rgba = knopf(QStringLiteral("RGBA") + n, panel, QStringLiteral("Farbe übernehmen >>"),
                       rgbaHinweis);
        reihe->addAnchored(z.rgba, QRect(126, 41, 154, 30), AnchorLayout::Right);
        zeileZeigen(z.toggle, false);

        QWidget *const reihenfolge[] = {letzter, z.schrift,  z.groesse, z.fett,
                                        z.rgba,  z.kopieren, z.toggle};
        for (std::size_t k = 1; k < std::size(reihenfolge); ++k)
            QWidget::setTabOrder(reihenfolge[k - 1], reihenfolge[k]);
        letzter = z.toggle;
        zeilen.append(z);
        Textzeile &t = m_textzeilen[i - 1];
        t.auswahl = z.toggle;
        t.rgba = z.rgba;
        t.groesse = z.groesse;
        t.fett = z.fett;
    }

    FontDialog1 = komponente<FontColourDialog>(QStringLiteral("FontDialog1"), this);

    // Every value is in place: from here on the handlers may run.
    connect(Hintergrund, &QAbstractButton::toggled, this, [this] { AuswahlAendern(Hintergrund); });
    connect(kopierenHintergrund, &QAbstractButton::clicked, this,
            [this, kopierenHintergrund] { KopierenHintergrundClick(kopierenHintergrund); });
    connect(rgbaHintergrund, &QAbstractButton::clicked, this,
            [this] { RGBAHintergrundClick(RGBAHintergrund); });
    for (const Zeile &z : zeilen) {
        connect(z.toggle, &QAbstractButton::toggled, this, [this, z] { AuswahlAendern(z.toggle); });
        connect(z.fett, &QCheckBox::toggled, this, [this, z] { FettAendern(z.fett); });
        connect(z.groesse, &QSpinBox::valueChanged, this, [this, z] { GroesseAendern(z.groesse); });
        connect(z.schrift, &QAbstractButton::clicked, this,
                [this, z] { SchriftAuswaehlen(z.schrift); });
        connect(z.kopieren, &QAbstractButton::clicked, this, [this, z] { Kopieren(z.kopieren); });
        connect(z.rgba, &QAbstractButton::clicked, this, [this, z] { RGBAeinstellen(z.rgba); });
    }
}

void TForm1::AnfangsschriftenSetzen()
{
    for (const Textzeile &t : m_textzeilen) {
        setzeGroesse(t.feld, t.groesse->value());
        if (t.fett->isChecked())
            setzeFett(t.feld, true);
    }
}

void TForm1::ElementEinfaerben()
{
    const Farbwert m = Mischfarbe();
    const Farbwert b = Grundfarbe();
    const int a = Anpassung();

    if (Hintergrund->isChecked()) {
        Hintergrundflaeche->setFillColour(m);
        setzeTag(Hintergrundflaeche, static_cast<int>(b.wert()));
        setzeTag(RGBAHintergrund, a);
        for (const Textzeile &t : m_textzeilen)
            setzeHintergrundfarbe(t.feld, m);
        return;
    }
    for (const Textzeile &t : m_textzeilen) {
        if (!t.auswahl->isChecked())
            continue;
        setzeSchriftfarbe(t.feld, m);
        setzeTag(t.feld, static_cast<int>(b.wert()));
        setzeTag(t.rgba, a);
        return;
    }
}

void TForm1::AuswahlAendern(QObject *sender)
{
    auto *t = qobject_cast<QAbstractButton *>(sender);
    zeileZeigen(t, false);
    if (!t->isChecked())
        return;
    QAbstractButton *const toggles[7] = {Hintergrund,
                                         m_textzeilen[0].auswahl,
                                         m_textzeilen[1].auswahl,
                                         m_textzeilen[2].auswahl,
                                         m_textzeilen[3].auswahl,
                                         m_textzeilen[4].auswahl,
                                         m_textzeilen[5].auswahl};
    for (QAbstractButton *andere : toggles) {
        // The one checked until now runs AuswahlAendern nested, and shows unselected.
        if (andere != t)
            andere->setChecked(false);
    }
    if (t == Hintergrund)
        RGBAHintergrundClick(t);
    else
        RGBAeinstellen(t);
    zeileZeigen(t, true);
}

void TForm1::HintergrundClick(QObject *)
{
    Hintergrund->setChecked(true);
}

void TForm1::RGBAeinstellen(QObject *sender)
{
    const QString d = ElementNummer(sender);
    const int a = Tag(m_komponenten.find(QString(QStringLiteral("RGBA") + d)));
    const int b = Tag(m_komponenten.find(QString(QStringLiteral("Menue") + d)));
    FarbeMitAnpassungSetzen(Farbwert(static_cast<std::uint32_t>(b)), a);
}

void TForm1::RGBAHintergrundClick(QObject *)
{
    FarbeMitAnpassungSetzen(Farbwert(static_cast<std::uint32_t>(Tag(Hintergrundflaeche))),
                            Tag(RGBAHintergrund));
}

QString TForm1::ElementNummer(const QObject *sender) const
{
    const QString name = sender ? sender->objectName() : QString();
    return name.isEmpty() ? QString() : name.right(1);
}

QWidget *TForm1::ElementFeld(const QObject *sender) const
{
    return m_komponenten.find<QWidget>(QString(QStringLiteral("Menue") + ElementNummer(sender)));
}

void TForm1::FettAendern(QObject *sender)
{
    setzeFett(ElementFeld(sender), qobject_cast<QCheckBox *>(sender)->isChecked());
}

void TForm1::GroesseAendern(QObject *sender)
{
    setzeGroesse(ElementFeld(sender), qobject_cast<QSpinBox *>(sender)->value());
}

void TForm1::SchriftAuswaehlen(QObject *sender)
{
    QWidget *feld = ElementFeld(sender);
    const Farbwert farbe = schriftfarbe(feld);
    FontDialog1->setCurrentFont(feld->font());
    FontDialog1->setCurrentColour(farbe == Farben::Standard ? QColor() : alsQColor(farbe));
    if (!FontDialog1->ask())
        return;
    feld->setFont(FontDialog1->currentFont());
    const QColor gewaehlt = FontDialog1->currentColour();
    setzeSchriftfarbe(feld, gewaehlt.isValid() ? ausQColor(gewaehlt) : Farben::Standard);
}

void TForm1::Kopieren(QObject *sender)
{
    FarbeKopieren(schriftfarbe(ElementFeld(sender)));
}

void TForm1::KopierenHintergrundClick(QObject *)
{
    FarbeKopieren(Hintergrundflaeche->fillColour());
}
