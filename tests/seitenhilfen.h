/*
 * Turns a page state into lines of text, one for each element followed by three for the selection,
 * the colour settings and the variations. The comparison pairs the lines of two states by
 * position, and the Qt Test hook joins those of one state.
 */
#pragma once

// The page as undo sees it, in failure messages: the whole state, or only
// what differs between two.

#include "testhilfen.h"
#include "tform1.h"

#include <QStringList>

inline QString seitenfarbe(Farbwert f)
{
    return f == Farben::Standard ? QStringLiteral("Standard") : QString::fromStdString(f.text());
}

inline QStringList seitenzeilen(const TForm1::Seitenzustand &z)
{
    QStringList text;
    // Element 0 is the background and has no font or underlay to list; element 3 appears as
    // Menue3.
    for (std::size_t i = 0; i < z.elemente.size(); ++i) {
        const TForm1::Seitenzustand::Elementzustand &e = z.elemente[i];
        QString zeile =
            QStringLiteral("%1: zeigt %2, speichert %3 %4")
                .arg(i == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Menue%1").arg(i))
                .arg(seitenfarbe(e.gezeigt), seitenfarbe(e.grundfarbe))
                .arg(e.anpassung);
        if (i > 0)
            zeile += QStringLiteral(", auf %1, Schrift \"%2\", Groesse %3, fett %4")
                         .arg(seitenfarbe(e.unterlage), e.schrift.toString())
                         .arg(e.groesse)
                         .arg(e.fett);
        text << zeile;
    }
    text << QStringLiteral("Auswahl %1").arg(z.auswahl)
         << QStringLiteral("Grundfarbe %1, Anpassung %2 in %3..%4, Mischfarbe %5")
                .arg(seitenfarbe(z.grundfarbe))
                .arg(z.anpassung)
                .arg(z.anpassungVon)
                .arg(z.anpassungBis)
                .arg(seitenfarbe(z.mischfarbe))
         << QStringLiteral("Variationen %1").arg(z.variationen);
    return text;
}

// The lines of the two states that differ, as "is / expected".
inline QString seitenUnterschied(const TForm1::Seitenzustand &ist,
                                 const TForm1::Seitenzustand &soll)
{
    // Equality of the whole states decides, since the lines cover only the listed fields.
    if (ist == soll)
        return QStringLiteral("equal");
    const QStringList a = seitenzeilen(ist);
    const QStringList b = seitenzeilen(soll);
    QStringList text;
    // Reads b at every index of a, so both states need the same number of elements.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            text << a[i] + QStringLiteral("  /  ") + b[i];
    }
    return text.isEmpty() ? QStringLiteral("differs beyond the listed fields")
                          : text.join(QStringLiteral("; "));
}
// Qt Test calls this when a QCOMPARE of states fails, and frees the result with delete[], which is
// why it comes from qstrdup.
inline char *toString(const TForm1::Seitenzustand &z)
{
    return qstrdup(seitenzeilen(z).join(QStringLiteral("; ")).toUtf8().constData());
}
