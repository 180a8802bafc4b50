#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QWidget;

// The keys the main window binds beyond a control's own, in the order the
// window "Tastenkürzel" and the manual page list them.
enum class Kuerzel
{
    Rueckgaengig,
    Wiederholen,
    FarbschemaKopieren,
    FarbeEinfuegen,
    FarbsehenOeffnen,
    LesbarMachen,
    SchemaVorschlagen,
    SchemaUmschalten,
    HintergrundWaehlen,
    TextzeileWaehlen,
    HelligkeitNull,
    Kontextmenue,
    TastenkuerzelZeigen,
};

// One line of the list of the window's keys.
struct Tastenkuerzel
{
    Kuerzel kuerzel;
    // The action's object name and caption (its menu entry). Empty where each
    // key has an action of its own, named by what it acts on: one per element
    // row for selecting it.
    QString name;
    QString text;
    QList<QKeySequence> tasten;
    // What the window "Tastenkürzel" says the keys do, in a few words.
    QString wirkung;
    // What the manual page says, in whole sentences.
    QString handbuch;
};

// The one table of the window's keys. The window's actions are made from it,
// the window "Tastenkürzel" and the manual page list it (the page is written
// from it as the program is built), and the README's table is checked against
// it.
const QList<Tastenkuerzel> &tastenkuerzel();
const Tastenkuerzel &tastenkuerzel(Kuerzel kuerzel);

// An action bound to `tasten` as a shortcut of `fenster`'s window, added to
// `fenster` and owned by it.
QAction *tastenaktion(const QString &name, const QString &text, const QList<QKeySequence> &tasten,
                      QWidget *fenster);
// The action of a line that has one: its name, caption and keys from the table.
QAction *tastenaktion(Kuerzel kuerzel, QWidget *fenster);

// Keys as written, German ("Strg+Umschalt+Z", "Menü") or in Qt's portable
// form ("Ctrl+Shift+Z", "Menu") as the README writes them; two keys joined by
// a comma, more as a range ("Alt+1 … Alt+6"). Each key's text passes through
// `taste` where it is given (to set it in bold, say), the separators do not.
QString tastenText(const QList<QKeySequence> &tasten, bool deutsch,
                   const std::function<QString(const QString &)> &taste = {});
