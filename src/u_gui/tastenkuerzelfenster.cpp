/*
 * Builds the whole dialog in its constructor: one read-only row per entry of tastenkuerzel(), in
 * that list's order, then a fixed table size measured from the filled rows, which the dialog takes
 * on.
 */
#include "tastenkuerzelfenster.h"

#include "tastenkuerzel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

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
        // `true` asks for the German key names; the table owns the items.
        tabelle->setItem(zeile, 0, new QTableWidgetItem(tastenText(liste[zeile].tasten, true)));
        tabelle->setItem(zeile, 1, new QTableWidgetItem(liste[zeile].wirkung));
    }
    // Must follow the filling and precede the measuring below, which adds up these column widths
    // and row heights.
    tabelle->resizeColumnsToContents();
    tabelle->resizeRowsToContents();
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The whole list at once, nothing to scroll.
    const int rahmen = 2 * tabelle->frameWidth();
    // The hidden vertical header still knows the rows' total height. A frame 1 pixel wide adds 2
    // each way, one per side.
    tabelle->setFixedSize(tabelle->horizontalHeader()->length() + rahmen,
                          tabelle->horizontalHeader()->sizeHint().height() +
                              tabelle->verticalHeader()->length() + rahmen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabelle);
    // Ties the dialog to the table's size, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
