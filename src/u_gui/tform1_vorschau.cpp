// TForm1: the preview mock-up, the element rows, selection, fonts and copying.
#include "tform1.h"

#include "anchorlayout.h"
#include "elementanzeige.h"
#include "elementnamen.h"
#include "entwurf.h"
#include "fontcolourdialog.h"
#include "freetextedit.h"
#include "limitingspinbox.h"
#include "linkedoutline.h"
#include "qtfarbe.h"
#include "startlineedit.h"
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

// The whole style set becomes {bold} or empty, as a bold box demands.
QFont mitFett(QFont schrift, bool fett)
{
    schrift.setBold(fett);
    schrift.setItalic(false);
    schrift.setUnderline(false);
    schrift.setStrikeOut(false);
    return schrift;
}

// Size 0 means the default size (QFont ignores a point size of 0).
QFont mitGroesse(QFont schrift, const QWidget *feld, int punkte)
{
    // The size replaces a point or pixel size alike and leaves family and style alone, so this can
    // be combined with mitFett in either order.
    if (punkte > 0) {
        schrift.setPointSize(punkte);
    } else {
        const QFont standard = QApplication::font(feld);
        // pointSizeF() is -1 for a font whose size was set in pixels; the pixel size is then
        // carried over, as setPointSizeF() takes positive values only.
        if (standard.pointSizeF() > 0)
            schrift.setPointSizeF(standard.pointSizeF());
        else
            schrift.setPixelSize(standard.pixelSize());
    }
    return schrift;
}

// Unticking is no mere return to the earlier style: italic, underline and strike-out picked in the
// font dialog go with either state of the box, and setBold(false) puts any other weight back to
// normal.
void setzeFett(QWidget *feld, bool fett)
{
    feld->setFont(mitFett(feld->font(), fett));
}

void setzeGroesse(QWidget *feld, int punkte)
{
    feld->setFont(mitGroesse(feld->font(), feld, punkte));
}
} // namespace

// Fills the `vorschau` half of m_elemente: entry 0 the background, 1 to 5 the one-line fields, 6
// the free text. baueElementspalte() hands these pointers on as it builds the rows, so this has to
// run first.
void TForm1::baueVorschau()
{
    Vorschau->setFrameShape(QFrame::NoFrame);
    auto *anker = new AnchorLayout(Vorschau, Entwurf::Vorschau);

    // Made before the fields, since Qt stacks later siblings on top: made after them, it would
    // cover them and take their clicks.
    Hintergrundflaeche = komponente<Shape>(QStringLiteral("Hintergrundflaeche"), Vorschau);
    Hintergrundflaeche->setToolTip(
        QStringLiteral("Das ist nur der Hintergrund. Hier kann nichts geschrieben werden"));
    m_elemente[0].vorschau = Hintergrundflaeche;
    anker->addAnchored(Hintergrundflaeche, QRect(QPoint(0, 0), Entwurf::Vorschau),
                       AnchorLayout::Right | AnchorLayout::Bottom);

    const QString feldHinweis = QStringLiteral("Die Menüpunkte können geändert werden!");
    QWidget *darueber = nullptr;
    QList<QWidget *> felder;
    for (int i = 0; i < 5; ++i) {
        // The digit at the end of the name ties the field to its row: ElementFeld() and
        // RGBAeinstellen() look up "Menue" plus the last character of the sender's name. Index i =
        // 2 gives "Menue3", which is m_elemente[3].
        auto *feld = komponente<StartLineEdit>(QStringLiteral("Menue%1").arg(i + 1), Vorschau);
        feld->setFrame(false);
        feld->setText(elementname(std::size_t(i) + 1));
        feld->setToolTip(feldHinweis);
        // Named by their place in the mock-up, as their text may change.
        feld->setAccessibleName(feld->text());
        feld->setAccessibleDescription(feldHinweis);
        // Field i lies i heading heights below the first, so all five share the heading's size and
        // follow each other without a gap.
        anker->addAnchored(feld,
                           Entwurf::Ueberschrift.translated(0, Entwurf::Ueberschrift.height() * i),
                           AnchorLayout::Right, darueber, true);
        darueber = feld;
        felder.append(feld);
        m_elemente[std::size_t(i) + 1].vorschau = feld;
    }
    auto *menue6 = komponente<FreeTextEdit>(QStringLiteral("Menue6"), Vorschau);
    menue6->setFrameShape(QFrame::NoFrame);
    menue6->setToolTip(QStringLiteral("Texteingabefeld: Hier kann etwas geschrieben werden!"));
    menue6->setAccessibleName(elementname(6));
    // Empty, the field would show nothing of its colour.
    menue6->setPlaceholderText(elementname(6));
    menue6->setAccessibleDescription(menue6->toolTip());
    anker->addAnchored(menue6, Entwurf::Freitext, AnchorLayout::Right | AnchorLayout::Bottom,
                       darueber);
    m_elemente[6].vorschau = menue6;

    // The chain runs Menue6, Menue1, Menue2 and on to Menue5: the free text comes first although
    // it lies lowest.
    QWidget::setTabOrder(menue6, felder.first());
    for (int i = 1; i < felder.size(); ++i)
        QWidget::setTabOrder(felder[i - 1], felder[i]);

    // A click on the background goes through its row's toggle, so selecting here and in the
    // element column takes the same path.
    connect(Hintergrundflaeche, &Shape::mousePressed, this,
            [this] { HintergrundClick(Hintergrundflaeche); });
}

// Builds the rows with their starting values and connects their signals only at the very end;
// connected earlier, each setChecked() and setValue() here would run handlers on rows that are
// only half built.
void TForm1::baueElementspalte()
{
    Panel3->setFrameShape(QFrame::NoFrame);
    auto *spalte = new AnchorLayout(Panel3, Entwurf::Elementspalte);
    const int breite = Entwurf::Elementspalte.width();
    QWidget *darueber = nullptr;
    // Running top edge: row 0 starts at 0, row 1 at the height of the background row, row 2 one
    // text row height further down.
    int oben = 0;
    for (int zeile = 0; zeile < int(m_elemente.size()); ++zeile) {
        const bool hintergrund = zeile == 0;
        // Row 0 is the background, rows 1 to 6 the text fields.
        const Entwurf::Zeile &entwurf =
            hintergrund ? Entwurf::Hintergrundzeile : Entwurf::Textzeile;
        // Suffix of the object names in this row, for example "RGBA3" and "Kopieren3", or
        // "RGBAHintergrund". The handlers of the text rows depend on the digit, so a renamed
        // control would no longer find its field.
        const QString n = hintergrund ? QStringLiteral("Hintergrund") : QString::number(zeile);
        Element &e = m_elemente[std::size_t(zeile)];

        e.panel = komponente<QFrame>(QStringLiteral("Einstellungen") + n, Panel3);
        e.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        e.panel->setAutoFillBackground(true);
        spalte->addAnchored(e.panel, QRect(0, oben, breite, entwurf.hoehe), AnchorLayout::Right,
                            darueber);
        darueber = e.panel;
        oben += entwurf.hoehe;
        auto *reihe = new AnchorLayout(e.panel, QSize(breite, entwurf.hoehe));

        e.auswahl = knopf(hintergrund ? n : QStringLiteral("Zeile") + n, e.panel,
                          QStringLiteral(" "), zeilenHinweis);
        e.auswahl->setCheckable(true);
        e.auswahl->setChecked(hintergrund);
        // The toggle shows only "X" or a blank; a screen reader needs to hear
        // which element it selects.
        e.auswahl->setAccessibleName(elementname(std::size_t(zeile)) +
                                     QStringLiteral(" auswählen"));
        reihe->addAnchored(e.auswahl, entwurf.auswahl, AnchorLayout::Bottom);
        if (hintergrund) {
            auto *label6 = komponente<QLabel>(QStringLiteral("Label6"), e.panel, n);
            QFont labelSchrift = label6->font();
            labelSchrift.setPixelSize(13);
            label6->setFont(labelSchrift);
            reihe->addAnchored(label6, Entwurf::Hintergrundbeschriftung, {}, nullptr, true);
            baueSchemaschalter(e.panel, reihe, label6);
        } else {
            baueSchriftregler(e, reihe, zeile);
            baueKontrastanzeige(e, reihe, zeile, entwurf.kontrast);
        }
        e.kopieren = knopf(QStringLiteral("Kopieren") + n, e.panel, QStringLiteral("Kopieren"),
                           kopierenHinweis);
        reihe->addAnchored(e.kopieren, entwurf.kopieren);
        e.rgba = knopf(QStringLiteral("RGBA") + n, e.panel, QStringLiteral("Farbe übernehmen >>"),
                       rgbaHinweis);
        reihe->addAnchored(e.rgba, entwurf.uebernehmen, AnchorLayout::Right);
        // The toggle is not connected yet, so its setChecked() above has not drawn the row's
        // state; it is shown directly here.
        zeileZeigen(e.auswahl, hintergrund);
        new LinkedOutline(e.panel, e.vorschau);
    }
    // The handlers reach the background row through these two members, so they must be set before
    // any signal is connected.
    Hintergrund = m_elemente[0].auswahl;
    RGBAHintergrund = m_elemente[0].rgba;
    elementTabulatorFolge();
    // The signal reports focus changes in the whole application; fokusrahmenAbheben() therefore
    // ignores its arguments and asks this window for its own focus child.
    m_fokusVerfolgung =
        connect(qApp, &QApplication::focusChanged, this, [this] { fokusrahmenAbheben(); });

    FontDialog1 = komponente<FontColourDialog>(QStringLiteral("FontDialog1"), this);
    elementeVerbinden();
}

// The row control that is or holds `w`, or null.
QWidget *TForm1::zeilensteuerelement(QWidget *w) const
{
    // Focus may sit on a child inside a control, so the walk goes up until the parent is a row's
    // panel. A widget outside the rows runs up to the top and gives null, as does a null `w`; a
    // panel itself is not counted as a control.
    for (; w != nullptr; w = w->parentWidget()) {
        for (const Element &e : m_elemente) {
            if (w->parentWidget() == e.panel)
                return w;
        }
    }
    return nullptr;
}

// Qt's styles frame keyboard focus in the highlight colour, which a selected
// row has as its background: the row's focused control frames it in the text
// colour, which stands out on both row colours. Only the window's focus child
// has a palette of its own (kept while a menu is open or another window is
// active, as its selection stays shown): Fusion keeps what it has drawn per
// palette, and a palette for each row control would have them all drawn anew.
void TForm1::fokusrahmenAbheben()
{
    QWidget *jetzt = zeilensteuerelement(focusWidget());
    if (jetzt == m_fokusAbgehoben)
        return;
    // An empty palette sets no role of its own, so the control inherits its colours again and
    // follows later changes of its row.
    if (m_fokusAbgehoben)
        m_fokusAbgehoben->setPalette(QPalette());
    m_fokusAbgehoben = jetzt;
    if (jetzt) {
        QPalette palette = jetzt->palette();
        // Without a colour group, setColor() writes the role for active, inactive and disabled
        // alike, so the frame colour holds when the window loses activity.
        palette.setColor(QPalette::Highlight, palette.color(QPalette::WindowText));
        jetzt->setPalette(palette);
    }
}

// Boldness, size and the font dialog's button of text row `zeile`; row 1, the
// heading, starts bold and larger.
void TForm1::baueSchriftregler(Element &e, AnchorLayout *reihe, int zeile)
{
    const QString n = QString::number(zeile);
    e.fett = komponente<QCheckBox>(QStringLiteral("Fett") + n, e.panel, QStringLiteral("fett"));
    e.fett->setChecked(zeile == 1);
    e.fett->setToolTip(QStringLiteral("Fett oder schlank, das ist hier die Frage"));
    reihe->addAnchored(e.fett, Entwurf::Fett, {}, nullptr, true);
    e.groesse = komponente<LimitingSpinBox>(QStringLiteral("Groesse") + n, e.panel);
    // 0 is a real choice here: mitGroesse() turns it into the default size.
    e.groesse->setRange(0, 100);
    // Nothing is connected yet, so this value and the tick above reach the preview only through
    // anfangsschriftenSetzen().
    e.groesse->setValue(zeile == 1 ? 12 : 10);
    e.groesse->setToolTip(QStringLiteral("Schriftgröße"));
    reihe->addAnchored(e.groesse, Entwurf::Groesse);
    e.schrift = knopf(QStringLiteral("Schrift") + n, e.panel, QStringLiteral("Schrift"),
                      QStringLiteral("System-Dialogfenster für Schriftauswahl"));
    reihe->addAnchored(e.schrift, Entwurf::Schrift, AnchorLayout::Right);
}

// Each row in the order Schrift, Groesse, Fett, RGBA, Kopieren, toggle; the
// background row has only Kopieren, RGBA and its toggle.
void TForm1::elementTabulatorFolge()
{
    const Element &hintergrund = m_elemente[0];
    QWidget::setTabOrder(hintergrund.kopieren, hintergrund.rgba);
    QWidget::setTabOrder(hintergrund.rgba, hintergrund.auswahl);
    QWidget *letzter = hintergrund.auswahl;
    for (const Element &e : textElemente()) {
        // Entry 0 is the toggle of the row before, which links the rows into one chain: row 1
        // follows the background's toggle, row 2 that of row 1. setTabOrder() is called on
        // neighbouring pairs from front to back, as each call places its second widget after its
        // first.
        QWidget *const reihenfolge[] = {letzter, e.schrift,  e.groesse, e.fett,
                                        e.rgba,  e.kopieren, e.auswahl};
        for (std::size_t k = 1; k < std::size(reihenfolge); ++k)
            QWidget::setTabOrder(reihenfolge[k - 1], reihenfolge[k]);
        letzter = e.auswahl;
    }
}

// Every value is in place: from here on the handlers may run.
void TForm1::elementeVerbinden()
{
    const Element &hintergrund = m_elemente[0];
    connect(hintergrund.auswahl, &QAbstractButton::toggled, this,
            [this] { AuswahlAendern(Hintergrund); });
    QPushButton *kopierenHintergrund = hintergrund.kopieren;
    connect(kopierenHintergrund, &QAbstractButton::clicked, this,
            [this, kopierenHintergrund] { KopierenHintergrundClick(kopierenHintergrund); });
    connect(hintergrund.rgba, &QAbstractButton::clicked, this,
            [this] { RGBAHintergrundClick(RGBAHintergrund); });
    // The lambdas hold a copy of the row's pointers, not a reference to the loop variable.
    // Pointers put into m_elemente after this would not reach them.
    for (const Element &e : textElemente()) {
        connect(e.auswahl, &QAbstractButton::toggled, this,
                [this, e] { AuswahlAendern(e.auswahl); });
        connect(e.fett, &QCheckBox::toggled, this, [this, e] { FettAendern(e.fett); });
        connect(e.groesse, &QSpinBox::valueChanged, this, [this, e] { GroesseAendern(e.groesse); });
        connect(e.schrift, &QAbstractButton::clicked, this,
                [this, e] { SchriftAuswaehlen(e.schrift); });
        connect(e.kopieren, &QAbstractButton::clicked, this, [this, e] { Kopieren(e.kopieren); });
        connect(e.rgba, &QAbstractButton::clicked, this, [this, e] { RGBAeinstellen(e.rgba); });
    }
}

QPushButton *TForm1::knopf(const QString &name, QWidget *panel, const QString &text,
                           const QString &hinweis)
{
    auto *b = komponente<QPushButton>(name, panel, text);
    b->setToolTip(hinweis);
    return b;
}

void TForm1::anfangsschriftenSetzen()
{
    // Each field gets its whole font at once: a field lays out its text anew
    // for every font it is given, and each new font costs a font engine.
    for (const Element &e : textElemente()) {
        // With the starting values this gives row 1 bold at 12 points and rows 2 to 6 plain at 10.
        // An unticked box leaves the field's own style as it is, unlike a later untick through
        // FettAendern().
        QFont schrift = mitGroesse(e.vorschau->font(), e.vorschau, e.groesse->value());
        if (e.fett->isChecked())
            schrift = mitFett(schrift, true);
        e.vorschau->setFont(schrift);
    }
}

// Paints the selected element in the mixed colour and stores what the controls need to show it
// again: the base colour in the tag of the preview widget, the adjustment in the tag of the row's
// RGBA button. RGBAeinstellen() and RGBAHintergrundClick() read the same pair back, so both sides
// must agree on where each value lives.
void TForm1::ElementEinfaerben()
{
    const Farbwert m = Mischfarbe();
    const Farbwert b = Grundfarbe();
    const int a = Anpassung();

    if (Hintergrund->isChecked()) {
        Hintergrundflaeche->setFillColour(m);
        // Tags are ints; the readers cast back to std::uint32_t, so a value with its top bit set
        // comes through unchanged.
        setzeTag(Hintergrundflaeche, static_cast<int>(b.wert()));
        setzeTag(RGBAHintergrund, a);
        // The text fields paint their own background, so the new colour has to be given to each of
        // them as well.
        for (const Element &e : textElemente())
            setzeHintergrundfarbe(e.vorschau, m);
        return;
    }
    // At most one row is coloured. With no toggle checked, which a second click on the selected
    // one brings about, nothing changes.
    for (const Element &e : textElemente()) {
        if (!e.auswahl->isChecked())
            continue;
        setzeSchriftfarbe(e.vorschau, m);
        setzeTag(e.vorschau, static_cast<int>(b.wert()));
        setzeTag(e.rgba, a);
        return;
    }
}

// Keeps at most one toggle checked. If row 2 is selected and row 5 gets checked, row 2 is
// unchecked first, then the stored colour of row 5 is loaded, and last row 5 is shown as selected.
// The unchecking has to come before the loading: ElementEinfaerben() goes by the checked toggles,
// and would otherwise still find the old row.
void TForm1::AuswahlAendern(QObject *sender)
{
    auto *t = qobject_cast<QAbstractButton *>(sender);
    zeileZeigen(t, false);
    // Ends the nested call for a toggle just unchecked, and also the case where the user switches
    // the selected row off, which leaves no element selected.
    if (!t->isChecked())
        return;
    for (const Element &andere : m_elemente) {
        // The one checked until now runs AuswahlAendern nested, and shows unselected.
        if (andere.auswahl != t)
            andere.auswahl->setChecked(false);
    }
    if (t == Hintergrund)
        RGBAHintergrundClick(t);
    else
        RGBAeinstellen(t);
    zeileZeigen(t, true);
}

void TForm1::HintergrundClick(QObject *)
{
    // Emits toggled only if the background was not selected yet, so a further click on it does not
    // reload the controls.
    Hintergrund->setChecked(true);
}

// Serves both the row's toggle and its RGBA button, since "Zeile3" and "RGBA3" yield the same
// number. It loads the stored base colour and adjustment, not the mixed colour on display.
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
    // One character is enough for rows 1 to 6; a row 10 would be read as "0". A name such as
    // "KopierenHintergrund" ends in "d", which is why the background row has handlers of its own.
    return name.isEmpty() ? QString() : name.right(1);
}

// The callers use the result without a check, so `sender` has to be a control of a text row whose
// name ends in that row's digit.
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

// One dialog serves all rows, so it is given this field's font and colour before every opening;
// otherwise it would offer those of the row before. Cancelling leaves the field untouched.
void TForm1::SchriftAuswaehlen(QObject *sender)
{
    QWidget *feld = ElementFeld(sender);
    const Farbwert farbe = schriftfarbe(feld);
    FontDialog1->setCurrentFont(feld->font());
    // Farben::Standard travels through the dialog as an invalid QColor and is turned back below,
    // so a field without a colour of its own does not gain one by a mere confirmation.
    FontDialog1->setCurrentColour(farbe == Farben::Standard ? QColor() : alsQColor(farbe));
    if (!FontDialog1->ask())
        return;
    feld->setFont(FontDialog1->currentFont());
    const QColor gewaehlt = FontDialog1->currentColour();
    setzeSchriftfarbe(feld, gewaehlt.isValid() ? ausQColor(gewaehlt) : Farben::Standard);
}

void TForm1::Kopieren(QObject *sender)
{
    // Takes the text colour as the field shows it, adjustment included, not the base colour kept
    // in its tag.
    const Farbwert farbe = schriftfarbe(ElementFeld(sender));
    FarbeKopieren(farbe);
    kopiertMelden(farbText(farbe), qobject_cast<QWidget *>(sender));
}

void TForm1::KopierenHintergrundClick(QObject *)
{
    FarbeKopieren(Hintergrundflaeche->fillColour());
    kopiertMelden(farbText(Hintergrundflaeche->fillColour()), m_elemente[0].kopieren);
}
