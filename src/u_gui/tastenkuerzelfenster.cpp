/*
 * Shows the keyboard shortcuts in a dialog of fixed size. tastenkuerzel() supplies the rows,
 * tastenText turns the keys of a row into German text, and the constructor fills a read-only table
 * and then measures it. The list only describes the keys and binds none of them, so a shortcut
 * changed where it is set, as in Seitenverlauf, has to be changed here too.
 */
#include "tastenkuerzelfenster.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

// Built on the first call and kept until the program ends, so callers may hold the reference.
const QList<Tastenkuerzel> &tastenkuerzel()
{
    static const QList<Tastenkuerzel> liste = {
        {{Qt::CTRL | Qt::Key_Z}, QStringLiteral("Rückgängig")},
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, QStringLiteral("Wiederholen")},
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_C}, QStringLiteral("Farbschema als CSS kopieren")},
        {{Qt::CTRL | Qt::Key_V}, QStringLiteral("Farbe aus Zwischenablage einfügen")},
        {{Qt::CTRL | Qt::Key_L}, QStringLiteral("Farbsehen öffnen")},
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_L}, QStringLiteral("Gewählte Zeile lesbar machen (AA)")},
        {{Qt::ALT | Qt::Key_0}, QStringLiteral("Hintergrund auswählen")},
        {{Qt::ALT | Qt::Key_1, Qt::ALT | Qt::Key_2, Qt::ALT | Qt::Key_3, Qt::ALT | Qt::Key_4,
          Qt::ALT | Qt::Key_5, Qt::ALT | Qt::Key_6},
         QStringLiteral("Überschrift, Menüpunkt 1 bis 4 oder Freitext auswählen")},
        {{Qt::CTRL | Qt::Key_0}, QStringLiteral("Helligkeit auf 0 stellen")},
        {{Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10},
         QStringLiteral("Kontextmenü öffnen, in einer Elementzeile deren Menü")},
        {{Qt::Key_F1}, QStringLiteral("Diese Übersicht der Tastenkürzel")},
    };
    return liste;
}

namespace {
QString tasteText(const QKeySequence &taste, bool deutsch)
{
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
    // Ctrl+Shift+Z becomes Strg+Umschalt+Z; parts without an entry, such as Alt or F10, stay as
    // they are. A plus key survives as well: Ctrl++ splits into Ctrl and two empty parts, which
    // join back to Strg++.
    QStringList teile = portabel.split(QLatin1Char('+'));
    for (QString &teil : teile) {
        for (const auto &[englisch, deutschesWort] : woerter) {
            if (teil == QLatin1String(englisch))
                teil = deutschesWort;
        }
    }
    return teile.join(QLatin1Char('+'));
}
} // namespace

QString tastenText(const QList<QKeySequence> &tasten, bool deutsch)
{
    // More than two keys are shown as a range from first to last, Alt+1 … Alt+6, so they must be
    // listed as an unbroken run. Two are written out in full, and an empty list gives an empty
    // text.
    if (tasten.size() > 2)
        return tasteText(tasten.first(), deutsch) + QStringLiteral(" … ") +
               tasteText(tasten.last(), deutsch);
    QStringList texte;
    for (const QKeySequence &taste : tasten)
        texte << tasteText(taste, deutsch);
    return texte.join(QStringLiteral(", "));
}

Tastenkuerzelfenster::Tastenkuerzelfenster(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tastenkuerzel"));
    setWindowTitle(QStringLiteral("Tastenkürzel"));
    const QList<Tastenkuerzel> &liste = tastenkuerzel();
    auto *tabelle = new QTableWidget(int(liste.size()), 2, this);
    tabelle->setObjectName(QStringLiteral("Tastenkuerzelliste"));
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Tasten"), QStringLiteral("Wirkung")});
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setShowGrid(false);
    tabelle->setWordWrap(false);
    for (int zeile = 0; zeile < liste.size(); ++zeile) {
        tabelle->setItem(zeile, 0, new QTableWidgetItem(tastenText(liste[zeile].tasten, true)));
        tabelle->setItem(zeile, 1, new QTableWidgetItem(liste[zeile].wirkung));
    }
    // The sections need their final sizes before they are added up below, since length() is the
    // sum of them.
    tabelle->resizeColumnsToContents();
    tabelle->resizeRowsToContents();
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The whole list at once, nothing to scroll.
    const int rahmen = 2 * tabelle->frameWidth();
    // The vertical header, though hidden, still knows the row heights. The horizontal one has not
    // been laid out yet, so its height comes from sizeHint().
    tabelle->setFixedSize(tabelle->horizontalHeader()->length() + rahmen,
                          tabelle->horizontalHeader()->sizeHint().height() +
                              tabelle->verticalHeader()->length() + rahmen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabelle);
    // The dialog follows the table's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
