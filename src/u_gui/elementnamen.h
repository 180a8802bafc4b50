#pragma once

#include "seitenschema.h"

#include <QString>

#include <cstddef>

// What the page calls each element, indexed like the rows of the element
// column: 0 the background, 1 the heading, 2 to 5 the menu items, 6 the free
// text, from the colour core's one table of them. The mock-up's texts, the
// screen readers' names and every text about a row take them from here.
inline QString elementname(std::size_t zeile)
{
    return QString::fromUtf8(Elementnamen[zeile].deutsch);
}
