// TForm1: undo and redo of the page, the scheme as CSS and a colour from the clipboard.
//
// Recording happens in one place: the page is compared with the page as the
// newest step left it before each mouse button, key or wheel event reaches the
// window, and once more when the event loop is free again after input, after a
// colour hand-over or after a modal dialog closed. A difference becomes a step,
// put down to the gesture that was under way; steps of one gesture (a drag, a
// run of keys or wheel steps on one slider, spin box or the hex field) merge.
#include "tform1.h"

#include "cssfarbe.h"
#include "cssschema.h"
#include "elementanzeige.h"
#include "limitingspinbox.h"
#include "qtfarbe.h"
#include "silentrangeslider.h"
#include "tag.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

bool operator==(const TForm1::Seitenzustand::Elementzustand &a,
                const TForm1::Seitenzustand::Elementzustand &b)
{
    return a.gezeigt == b.gezeigt && a.grundfarbe == b.grundfarbe && a.anpassung == b.anpassung &&
           a.unterlage == b.unterlage && a.schrift == b.schrift && a.groesse == b.groesse &&
           a.fett == b.fett;
}

bool operator==(const TForm1::Seitenzustand &a, const TForm1::Seitenzustand &b)
{
    return a.elemente == b.elemente && a.auswahl == b.auswahl && a.grundfarbe == b.grundfarbe &&
           a.anpassung == b.anpassung && a.anpassungVon == b.anpassungVon &&
           a.anpassungBis == b.anpassungBis && a.mischfarbe == b.mischfarbe &&
           a.variationen == b.variationen;
}

// The page before and after one user action.
class TForm1::Schritt : public QUndoCommand
{
public:
    Schritt(TForm1 *fenster, Seitenzustand vorher, Seitenzustand nachher, Eingabe eingabe)
        : m_fenster(fenster), m_vorher(std::move(vorher)), m_nachher(std::move(nachher)),
          m_eingabe(eingabe)
    {
    }

    int id() const override { return m_eingabe.laeuft ? 1 : -1; }

    bool mergeWith(const QUndoCommand *anderer) override
    {
        const auto *spaeter = static_cast<const Schritt *>(anderer);
        if (spaeter->m_eingabe.control != m_eingabe.control ||
            spaeter->m_eingabe.geste != m_eingabe.geste)
            return false;
        m_nachher = spaeter->m_nachher;
        // A drag back to where it began leaves no step.
        setObsolete(m_nachher == m_vorher);
        return true;
    }

    void undo() override { m_fenster->seiteHerstellen(m_vorher); }

    void redo() override
    {
        // QUndoStack::push runs redo(); the page is already there.
        if (m_aufgezeichnet) {
            m_aufgezeichnet = false;
            return;
        }
        m_fenster->seiteHerstellen(m_nachher);
    }

private:
    TForm1 *m_fenster;
    Seitenzustand m_vorher;
    Seitenzustand m_nachher;
    Eingabe m_eingabe;
    bool m_aufgezeichnet = true;
};

namespace {
// Shows the window every mouse button, key and wheel event meant for one of
// its widgets before the widget gets it, and tells when a modal dialog closes:
// its result is taken after the event loop resumes.
class Eingabefilter : public QObject
{
public:
    Eingabefilter(QWidget *fenster, std::function<void(QWidget *, QEvent *)> eingabe,
                  std::function<void()> dialogZu)
        : m_fenster(fenster), m_eingabe(std::move(eingabe)), m_dialogZu(std::move(dialogZu))
    {
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            if (ziel->isWidgetType() && static_cast<QWidget *>(ziel)->window() == m_fenster)
                m_eingabe(static_cast<QWidget *>(ziel), ereignis);
            break;
        case QEvent::Hide:
            if (ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isModal())
                m_dialogZu();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_fenster;
    std::function<void(QWidget *, QEvent *)> m_eingabe;
    std::function<void()> m_dialogZu;
};

QKeySequence taste(QKeyCombination kombination)
{
    return QKeySequence(kombination);
}
} // namespace

void TForm1::verlaufEinrichten()
{
    auto filter = std::make_unique<Eingabefilter>(
        this, [this](QWidget *ziel, QEvent *ereignis) { eingabeBeginnt(ziel, ereignis); },
        [this] { pruefungAnmelden(); });
    m_verlauf = new QUndoStack(filter.get());
    m_verlauf->setUndoLimit(VerlaufGrenze);
    // A colour may also arrive without input to this window, e.g. picked on the screen.
    connect(this, &TForm1::mischfarbeVerarbeitet, filter.get(), [this] { pruefungAnmelden(); });
    QCoreApplication::instance()->installEventFilter(filter.get());
    m_eingabefilter = std::move(filter);

    struct Handlung
    {
        QAction *&aktion;
        const char *name;
        QString text;
        QList<QKeySequence> tasten;
        void (TForm1::*ausfuehren)();
    };
    const Handlung handlungen[] = {
        {m_rueckgaengig,
         "Rueckgaengig",
         QStringLiteral("Rückgängig"),
         {taste(Qt::CTRL | Qt::Key_Z)},
         &TForm1::rueckgaengig},
        {m_wiederholen,
         "Wiederholen",
         QStringLiteral("Wiederholen"),
         {taste(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), taste(Qt::CTRL | Qt::Key_Y)},
         &TForm1::wiederholen},
        {m_schemaKopieren,
         "FarbschemaKopieren",
         QStringLiteral("Farbschema als CSS kopieren"),
         {taste(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         &TForm1::farbschemaKopieren},
        {m_farbeEinfuegen,
         "FarbeEinfuegen",
         QStringLiteral("Farbe aus Zwischenablage einfügen"),
         {taste(Qt::CTRL | Qt::Key_V)},
         &TForm1::farbeEinfuegen},
    };
    m_elementmenue = new QMenu(this);
    for (const Handlung &h : handlungen) {
        h.aktion = komponente<QAction>(QString::fromLatin1(h.name), this, h.text);
        // A window shortcut: a focused text field keeps its own Ctrl+Z and Ctrl+V.
        h.aktion->setShortcuts(h.tasten);
        h.aktion->setShortcutVisibleInContextMenu(true);
        addAction(h.aktion);
        m_elementmenue->addAction(h.aktion);
        connect(h.aktion, &QAction::triggered, this, h.ausfuehren);
    }
    m_rueckgaengig->setEnabled(false);
    m_wiederholen->setEnabled(false);
    connect(m_verlauf, &QUndoStack::canUndoChanged, m_rueckgaengig, &QAction::setEnabled);
    connect(m_verlauf, &QUndoStack::canRedoChanged, m_wiederholen, &QAction::setEnabled);

    for (const Element &e : m_elemente) {
        QFrame *panel = e.panel;
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [this, panel](const QPoint &stelle) { elementmenueZeigen(panel, stelle); });
    }
    m_aufgezeichnet = seitenzustand();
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

void TForm1::elementHerstellen(std::size_t zeile, const Seitenzustand &zustand)
{
    const Element &e = m_elemente[zeile];
    const Seitenzustand::Elementzustand &s = zustand.elemente[zeile];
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
    const bool gewaehlt = int(zeile) == zustand.auswahl;
    {
        const QSignalBlocker auswahl(e.auswahl);
        e.auswahl->setChecked(gewaehlt);
    }
    zeileZeigen(e.auswahl, gewaehlt);
}

void TForm1::seiteHerstellen(const Seitenzustand &zustand)
{
    for (std::size_t zeile = 0; zeile < m_elemente.size(); ++zeile)
        elementHerstellen(zeile, zustand);
    {
        const QSignalBlocker sperre(Variationenzahl);
        Variationenzahl->setValue(zustand.variationen);
    }
    // One hand-over brings the sliders back and refreshes every view; the
    // selected element receives again what it stored.
    FarbeMitAnpassungSetzen(zustand.grundfarbe, zustand.anpassung);
    // A font colour from the dialog shows on the selected row without being
    // stored there, and the hand-over has just replaced it.
    if (zustand.auswahl >= 0)
        elementHerstellen(std::size_t(zustand.auswahl), zustand);
    // The hand-over refreshes them only for a selected element.
    KontrastAnzeigen();
    m_aufgezeichnet = seitenzustand();
}

void TForm1::eingabeBeginnt(QWidget *ziel, QEvent *ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::MouseMove && static_cast<QMouseEvent *>(ereignis)->buttons() == Qt::NoButton)
        return;
    // What happened before this event is a step of its own.
    aufzeichnen();
    // A shortcut's action starts its own step; anything else follows as a key press.
    if (art == QEvent::ShortcutOverride)
        return;

    const QObject *control = ziel;
    for (QWidget *w = ziel; w != nullptr && w != this; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && FindComponent(w->objectName()) == w) {
            control = w;
            break;
        }
    }
    bool weiter = false;
    switch (art) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        weiter = true;
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        // Keys and wheel steps on a control that moves by steps are one step
        // together, as long as nothing else comes between them.
        const bool stufen = qobject_cast<const QAbstractSlider *>(control) ||
                            qobject_cast<const QAbstractSpinBox *>(control) ||
                            control == RGB_Eingabe;
        weiter = stufen && m_eingabe.control == control && m_eingabe.art == art;
        break;
    }
    default:
        break;
    }
    if (!weiter)
        m_eingabe = {control, m_eingabe.geste + 1, art, true};
    m_eingabe.laeuft = true;
    pruefungAnmelden();
}

void TForm1::pruefungAnmelden()
{
    if (m_pruefungAngemeldet)
        return;
    m_pruefungAngemeldet = true;
    QMetaObject::invokeMethod(
        m_eingabefilter.get(),
        [this] {
            m_pruefungAngemeldet = false;
            aufzeichnen();
            // Until the next input a change is the program's own, e.g. a colour
            // picked on the screen; a held button still drags.
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                m_eingabe.laeuft = false;
        },
        Qt::QueuedConnection);
}

void TForm1::aufzeichnen()
{
    Seitenzustand jetzt = seitenzustand();
    if (jetzt == m_aufgezeichnet)
        return;
    Seitenzustand vorher = std::exchange(m_aufgezeichnet, jetzt);
    m_verlauf->push(new Schritt(this, std::move(vorher), std::move(jetzt), m_eingabe));
}

void TForm1::neueGeste()
{
    m_eingabe = {nullptr, m_eingabe.geste + 1, 0, false};
}

void TForm1::rueckgaengig()
{
    aufzeichnen();
    neueGeste();
    m_verlauf->undo();
}

void TForm1::wiederholen()
{
    aufzeichnen();
    neueGeste();
    m_verlauf->redo();
}

void TForm1::verlaufNeuBeginnen(int grenze)
{
    m_verlauf->clear();
    m_verlauf->setUndoLimit(grenze);
    neueGeste();
    m_aufgezeichnet = seitenzustand();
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
    aufzeichnen();
    neueGeste();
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
    aufzeichnen();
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
