#pragma once

#include <QString>

#include <cstddef>

// What the page calls each element, indexed like the rows of the element
// column: 0 the background, 1 the heading, 2 to 5 the menu items, 6 the free
// text. The mock-up's texts, the screen readers' names and every text about a
// row take them from here.
inline QString elementname(std::size_t zeile)
{
    static const QString namen[] = {QStringLiteral("Hintergrund"), QStringLiteral("Überschrift"),
                                    QStringLiteral("Menüpunkt 1"), QStringLiteral("Menüpunkt 2"),
                                    QStringLiteral("Menüpunkt 3"), QStringLiteral("Menüpunkt 4"),
                                    QStringLiteral("Freitext")};
    return namen[zeile];
}
