#pragma once

#include <QObject>
#include <QVariant>

// Every control can carry one integer of the program's own, 0 until set.
inline int Tag(const QObject *control)
{
    return control->property("Tag").toInt();
}

inline void setzeTag(QObject *control, int value)
{
    control->setProperty("Tag", value);
}
