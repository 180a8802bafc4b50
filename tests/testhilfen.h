#pragma once

// What every test shares, the headless ones included: colours as data rows and
// in failure messages. Widget tests add fensterhilfen.h.

#include "farbwert.h"

#include <QtTest>

Q_DECLARE_METATYPE(Farbwert)

// A failed QCOMPARE of colours shows them as RRGGBB.
inline char *toString(const Farbwert &farbe)
{
    return qstrdup(farbe.text().c_str());
}
