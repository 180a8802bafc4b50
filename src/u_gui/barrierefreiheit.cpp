// Accessible names for the window's controls where Qt finds none of its own.
#include "barrierefreiheit.h"

#include "elementnamen.h"
#include "tform1.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
bool hatNamen(QWidget *control)
{
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(control);
    return schnittstelle && !schnittstelle->text(QAccessible::Name).isEmpty();
}

// The label created right before the control in the same parent, if it names
// nothing else yet: in the layout a field's caption stands just before it.
QLabel *beschriftungDavor(QWidget *control)
{
    const QObject *eltern = control->parent();
    if (!eltern)
        return nullptr;
    const QObjectList &geschwister = eltern->children();
    const qsizetype stelle = geschwister.indexOf(control);
    if (stelle <= 0)
        return nullptr;
    auto *label = qobject_cast<QLabel *>(geschwister.at(stelle - 1));
    return label && !label->buddy() ? label : nullptr;
}

// The tab's caption when the control is a page of a tab widget.
QString reiterTitel(QWidget *control)
{
    auto *stapel = qobject_cast<QStackedWidget *>(control->parentWidget());
    auto *reiter = stapel ? qobject_cast<QTabWidget *>(stapel->parentWidget()) : nullptr;
    const int index = reiter ? reiter->indexOf(control) : -1;
    return index < 0 ? QString() : reiter->tabText(index);
}
} // namespace

void barrierefreiheitEinrichten(TForm1 *fenster, std::span<QWidget *const> elementzeilen)
{
    // Every row has the same buttons ("Kopieren", "fett", "Schrift"): a screen
    // reader tells them apart by the row that holds them.
    for (std::size_t zeile = 0; zeile < elementzeilen.size(); ++zeile)
        elementzeilen[zeile]->setAccessibleName(elementname(zeile));
    for (QWidget *control : fenster->findChildren<QWidget *>()) {
        // Only the window's own components; Qt's inner parts name themselves.
        if (control->objectName().isEmpty() ||
            fenster->FindComponent(control->objectName()) != control)
            continue;
        // Tab leaves a multi-line field as it leaves every other control;
        // Qt's default keeps keyboard users inside it for good.
        if (auto *feld = qobject_cast<QPlainTextEdit *>(control))
            feld->setTabChangesFocus(true);
        if (hatNamen(control))
            continue;
        if (QLabel *label = beschriftungDavor(control)) {
            label->setBuddy(control);
            continue;
        }
        QString name = reiterTitel(control);
        if (name.isEmpty())
            name = control->toolTip().section(QLatin1Char('\n'), 0, 0);
        control->setAccessibleName(name);
    }
}
