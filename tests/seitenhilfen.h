/*
 * Turns a page into lines of text, so that a failed comparison shows which fields are off.
 * seitenzeilen and schemazeilen describe a page line by line; seitenUnterschied and
 * schemaUnterschied compare the pages first and then let zeilenUnterschied pick the lines that
 * differ. Both descriptions must have the same number of lines, which holds as long as both pages
 * have the same number of elements.
 */
#pragma once

// The page as undo sees it, and as the scheme formats see it, in failure
// messages: the whole, or only what differs between two.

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
    for (std::size_t i = 0; i < z.elemente.size(); ++i) {
        const TForm1::Seitenzustand::Elementzustand &e = z.elemente[i];
        // arg fills the lowest numbers left, so the two colours go to %2 and %3 once the name has
        // taken %1, and the adjustment goes to %4.
        QString zeile =
            QStringLiteral("%1: zeigt %2, speichert %3 %4")
                .arg(i == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Menue%1").arg(i))
                .arg(seitenfarbe(e.gezeigt), seitenfarbe(e.grundfarbe))
                .arg(e.anpassung);
        // Element 0 is the background, for which no font and no colour beneath it are listed.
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

// The lines of two descriptions of equal length that differ, as "is / expected".
inline QString zeilenUnterschied(const QStringList &ist, const QStringList &soll)
{
    QStringList text;
    // The count comes from ist alone, so soll must have at least as many lines.
    for (qsizetype i = 0; i < ist.size(); ++i) {
        if (ist[i] != soll[i])
            text << ist[i] + QStringLiteral("  /  ") + soll[i];
    }
    // Reached with equal lines when the pages differ in a field, or in a decimal, that the
    // descriptions leave out.
    return text.isEmpty() ? QStringLiteral("differs beyond the listed fields")
                          : text.join(QStringLiteral("; "));
}

// The lines of the two states that differ.
inline QString seitenUnterschied(const TForm1::Seitenzustand &ist,
                                 const TForm1::Seitenzustand &soll)
{
    return ist == soll ? QStringLiteral("equal")
                       : zeilenUnterschied(seitenzeilen(ist), seitenzeilen(soll));
}

// The page as the scheme formats see it: each scheme a line, then each font.
inline QStringList schemazeilen(const Seitenschema &s)
{
    const auto satz = [](const Farbsatz &farben) {
        QStringList text;
        for (const Elementfarbe &e : farben)
            text << QStringLiteral("%1 (%2 %3)")
                        .arg(seitenfarbe(e.farbe), seitenfarbe(e.grundfarbe))
                        .arg(e.anpassung);
        return text.join(QStringLiteral(", "));
    };
    // A page without a dark scheme still gets its line, with a dash, so the number of lines stays
    // the same and the fonts stay paired.
    QStringList text{QStringLiteral("hell: ") + satz(s.hell),
                     QStringLiteral("dunkel: ") +
                         (s.dunkel ? satz(*s.dunkel) : QStringLiteral("-"))};
    for (const Schriftangabe &f : s.schriften)
        text << QStringLiteral("\"%1\" %2pt %3%4")
                    .arg(QString::fromStdString(f.familie))
                    .arg(f.punkte)
                    .arg(f.gewicht)
                    .arg(f.kursiv ? QStringLiteral(" kursiv") : QString());
    return text;
}

inline QString schemaUnterschied(const Seitenschema &ist, const Seitenschema &soll)
{
    return ist == soll ? QStringLiteral("equal")
                       : zeilenUnterschied(schemazeilen(ist), schemazeilen(soll));
}
// Qt Test picks this overload for QCOMPARE and frees the result with delete[], which is why it
// comes from qstrdup.
inline char *toString(const TForm1::Seitenzustand &z)
{
    return qstrdup(seitenzeilen(z).join(QStringLiteral("; ")).toUtf8().constData());
}
