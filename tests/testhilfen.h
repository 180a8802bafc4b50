#pragma once

// What every test shares, the headless ones included: colours as data rows and
// in failure messages. Widget tests add widgethilfen.h, window tests
// fensterhilfen.h.

#include "farbwert.h"

#include <QEvent>
#include <QObject>
#include <QtTest>

#include <cstdint>

Q_DECLARE_METATYPE(Farbwert)

// A failed QCOMPARE of colours shows them as RRGGBB.
inline char *toString(const Farbwert &farbe)
{
    return qstrdup(farbe.text().c_str());
}

// A grey: all three channels v.
constexpr Farbwert grau(int v)
{
    return Farbwert::ausKanaelen(v, v, v);
}

// Whether no channel of the two colours differs by more than stufen, as
// results of independent libraries or rounding paths may.
inline bool kanaeleNahe(Farbwert eins, Farbwert zwei, int stufen)
{
    const auto nah = [stufen](int a, int b) { return a - b <= stufen && b - a <= stufen; };
    return nah(eins.rot(), zwei.rot()) && nah(eins.gruen(), zwei.gruen()) &&
           nah(eins.blau(), zwei.blau());
}

// Sweeps of all 2^24 colours are by far the slowest tests; sanitized builds
// take every third colour, which still visits every value of every channel.
#if defined(__SANITIZE_ADDRESS__)
#define CHROMELA_LANGSAM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHROMELA_LANGSAM 1
#endif
#endif

#ifdef CHROMELA_LANGSAM
constexpr std::uint32_t FarbSchrittweite = 3;
#else
constexpr std::uint32_t FarbSchrittweite = 1;
#endif
