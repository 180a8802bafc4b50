// The table of the window's keys, the actions made from it and how keys are written.
#include "tastenkuerzel.h"

#include <QAction>
#include <QWidget>

#include <algorithm>
#include <utility>

// Built on the first call and the same list from then on, so references into it stay valid while
// the program runs. The rows HintergrundWaehlen and TextzeileWaehlen leave the name and the
// action's text empty: they have keys and descriptions, but tastenaktion() must not be asked for
// them.
const QList<Tastenkuerzel> &tastenkuerzel()
{
    // The order of the keys within a row matters. Qt takes the first as the action's primary
    // shortcut, and tastenText() writes only the first and the last of more than two, so Alt+1 to
    // Alt+6 must stay in sequence.
    static const QList<Tastenkuerzel> liste = {
        {Kuerzel::Rueckgaengig,
         QStringLiteral("Rueckgaengig"),
         QStringLiteral("Rückgängig"),
         {Qt::CTRL | Qt::Key_Z},
         QStringLiteral("Rückgängig"),
         QStringLiteral("Macht die letzte Änderung der Seite rückgängig: eine Farbe, die Auswahl, "
                        "eine Schrift, die Zahl der Variationen.")},
        {Kuerzel::Wiederholen,
         QStringLiteral("Wiederholen"),
         QStringLiteral("Wiederholen"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         QStringLiteral("Wiederholen"),
         QStringLiteral("Stellt sie wieder her.")},
        {Kuerzel::FarbschemaKopieren,
         QStringLiteral("FarbschemaKopieren"),
         QStringLiteral("Farbschema als CSS kopieren"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_C},
         QStringLiteral("Farbschema als CSS kopieren"),
         QStringLiteral("Kopiert das Farbschema als CSS in die Zwischenablage.")},
        {Kuerzel::FarbeEinfuegen,
         QStringLiteral("FarbeEinfuegen"),
         QStringLiteral("Farbe aus Zwischenablage einfügen"),
         {Qt::CTRL | Qt::Key_V},
         QStringLiteral("Farbe aus Zwischenablage einfügen"),
         QStringLiteral("Nimmt ein ganzes Farbschema aus der Zwischenablage (in einem der Formate "
                        "von „Kopieren als“), sonst ihre Farbe als Grundfarbe, sonst ihr Bild im "
                        "Fenster „Farben aus dem Bild“.")},
        {Kuerzel::FarbsehenOeffnen,
         QStringLiteral("FarbsehenOeffnen"),
         QStringLiteral("Farbsehen"),
         {Qt::CTRL | Qt::Key_L},
         QStringLiteral("Farbsehen öffnen"),
         QStringLiteral("Öffnet das Fenster „Farbsehen“.")},
        {Kuerzel::LesbarMachen,
         QStringLiteral("LesbarMachen"),
         QStringLiteral("Lesbar machen (AA)"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_L},
         QStringLiteral("Gewählte Zeile lesbar machen (AA)"),
         QStringLiteral("Macht das gewählte Element lesbar (Stufe AA): der Helligkeitsregler rückt "
                        "auf die nächste Stellung, an der seine Zeile (beim Hintergrund alle sechs "
                        "Zeilen) den Kontrast für AA erreicht; die Grundfarbe bleibt. Ein einziges "
                        "Rückgängig nimmt das zurück.")},
        {Kuerzel::SchemaVorschlagen,
         QStringLiteral("SchemaVorschlagen"),
         QStringLiteral("Schema vorschlagen …"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
         QStringLiteral("Schemavorschläge öffnen"),
         QStringLiteral("Öffnet das Fenster „Schemavorschläge“: sechs ganze, lesbare Seiten zur "
                        "Markenfarbe, jede mit einem Klick zu übernehmen.")},
        {Kuerzel::SchemaUmschalten,
         QStringLiteral("SchemaUmschalten"),
         QStringLiteral("Helles oder dunkles Schema"),
         {Qt::CTRL | Qt::Key_D},
         QStringLiteral("Zwischen hellem und dunklem Schema wechseln"),
         QStringLiteral("Wechselt zwischen dem hellen und dem dunklen Farbschema der Seite, auch "
                        "aus einem Textfeld; beim ersten Mal wird das dunkle Schema aus dem hellen "
                        "abgeleitet.")},
        {Kuerzel::HintergrundWaehlen,
         QString(),
         QString(),
         {Qt::ALT | Qt::Key_0},
         QStringLiteral("Hintergrund auswählen"),
         QStringLiteral("Wählt den Hintergrund aus, wie ein Klick auf seinen Schalter.")},
        {Kuerzel::TextzeileWaehlen,
         QString(),
         QString(),
         {Qt::ALT | Qt::Key_1, Qt::ALT | Qt::Key_2, Qt::ALT | Qt::Key_3, Qt::ALT | Qt::Key_4,
          Qt::ALT | Qt::Key_5, Qt::ALT | Qt::Key_6},
         QStringLiteral("Überschrift, Menüpunkt 1 bis 4 oder Freitext auswählen"),
         QStringLiteral("Wählt die Überschrift, einen der Menüpunkte 1 bis 4 oder den Freitext "
                        "aus, wie ein Klick auf den Schalter seiner Zeile.")},
        {Kuerzel::HelligkeitNull,
         QStringLiteral("HelligkeitNull"),
         QStringLiteral("Helligkeit auf 0 stellen"),
         {Qt::CTRL | Qt::Key_0},
         QStringLiteral("Helligkeit auf 0 stellen"),
         QStringLiteral("Stellt den Helligkeitsregler auf 0, wie ein Rechtsklick auf ihn.")},
        {Kuerzel::Kontextmenue,
         QStringLiteral("Kontextmenue"),
         QStringLiteral("Kontextmenü"),
         {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10},
         QStringLiteral("Kontextmenü öffnen, in einer Elementzeile deren Menü"),
         QStringLiteral("Öffnet das Kontextmenü des Bedienelements mit dem Tastaturfokus, auf den "
                        "Knöpfen einer Elementzeile das Menü der Zeile.")},
        {Kuerzel::TastenkuerzelZeigen,
         QStringLiteral("TastenkuerzelZeigen"),
         QStringLiteral("Tastenkürzel"),
         {Qt::Key_F1},
         QStringLiteral("Diese Übersicht der Tastenkürzel"),
         QStringLiteral("Zeigt alle diese Tastenkürzel im Fenster „Tastenkürzel“; Escape "
                        "schließt es.")},
    };
    return liste;
}

// Finds the row by a linear search and returns a reference into the static list, not a copy. A
// Kuerzel passed in must have a row in the table, so a new value needs its row before it is used
// here.
const Tastenkuerzel &tastenkuerzel(Kuerzel kuerzel)
{
    const QList<Tastenkuerzel> &liste = tastenkuerzel();
    const auto zeile = std::find_if(liste.begin(), liste.end(), [kuerzel](const Tastenkuerzel &k) {
        return k.kuerzel == kuerzel;
    });
    // Checked in debug builds only; the line below relies on it.
    Q_ASSERT(zeile != liste.end());
    return *zeile;
}

// Takes its texts and keys directly, so it also serves actions that have no row in the table. The
// action is a child of `fenster` and is deleted with it.
QAction *tastenaktion(const QString &name, const QString &text, const QList<QKeySequence> &tasten,
                      QWidget *fenster)
{
    auto *aktion = new QAction(text, fenster);
    aktion->setObjectName(name);
    aktion->setShortcuts(tasten);
    // The keys work while the window is active, whichever of its widgets has the focus, unless
    // that widget claims the key for itself.
    aktion->setShortcutContext(Qt::WindowShortcut);
    // Being a child of the window is not enough: Qt heeds an action's shortcuts once the action
    // has been added to a widget.
    fenster->addAction(aktion);
    return aktion;
}

QAction *tastenaktion(Kuerzel kuerzel, QWidget *fenster)
{
    const Tastenkuerzel &k = tastenkuerzel(kuerzel);
    // An action without a name could not be found by its object name, and the rows without one
    // have no text for it either.
    Q_ASSERT(!k.name.isEmpty());
    return tastenaktion(k.name, k.text, k.tasten, fenster);
}

namespace {
// Writes one key combination, in German by swapping its words part by part: Ctrl+Shift+Z becomes
// Strg+Umschalt+Z. Parts without an entry, such as Alt, Z or F10, stay as they are.
QString tasteText(const QKeySequence &taste, bool deutsch)
{
    // The portable form is the same on every system and in every language, so the English words
    // below can be matched against it.
    const QString portabel = taste.toString(QKeySequence::PortableText);
    if (!deutsch)
        return portabel;
    // Written out here rather than left to Qt's translation, which the
    // system may lack.
    static const std::pair<const char *, QString> woerter[] = {
        {"Ctrl", QStringLiteral("Strg")}, {"Shift", QStringLiteral("Umschalt")},
        {"Menu", QStringLiteral("Menü")}, {"Del", QStringLiteral("Entf")},
        {"Esc", QStringLiteral("Esc")},   {"Ins", QStringLiteral("Einfg")},
    };
    // Whole parts are compared, so a short word such as Del cannot match inside a longer one. A
    // plus key survives as well: Ctrl++ splits into Ctrl and two empty parts, and joining them
    // gives Strg++.
    QStringList teile = portabel.split(QLatin1Char('+'));
    for (QString &teil : teile) {
        for (const auto &[englisch, deutschesWort] : woerter) {
            // The search may run on after a match, as none of the German words equals an English
            // one further down the table.
            if (teil == QLatin1String(englisch))
                teil = deutschesWort;
        }
    }
    return teile.join(QLatin1Char('+'));
}
} // namespace

// Writes a row's keys for display: one or two are joined by a comma, as in Ctrl+Shift+Z, Ctrl+Y,
// and more become a range, as in Alt+1 … Alt+6. An empty list gives an empty text. `taste` may be
// left empty; if set, it is applied to each written key but not to the separators between them.
QString tastenText(const QList<QKeySequence> &tasten, bool deutsch,
                   const std::function<QString(const QString &)> &taste)
{
    const auto geschrieben = [&](const QKeySequence &k) {
        const QString text = tasteText(k, deutsch);
        // Tested first, because calling an empty std::function throws.
        return taste ? taste(text) : text;
    };
    // The keys between the ends are dropped, which reads correctly only for an unbroken run.
    if (tasten.size() > 2)
        return geschrieben(tasten.first()) + QStringLiteral(" … ") + geschrieben(tasten.last());
    QStringList texte;
    // The loop variable hides the parameter of the same name; geschrieben() still calls the
    // parameter, which it captured above.
    for (const QKeySequence &taste : tasten)
        texte << geschrieben(taste);
    return texte.join(QStringLiteral(", "));
}
