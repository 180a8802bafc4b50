// Writes the manual page from its template: the version for @PROJECT_VERSION@
// and, for the line @TASTENKUERZEL@, one paragraph per line of the window's
// table of keys, so that the page lists exactly the keys the program binds.
// Run by the build: handbuchseite VORLAGE AUSGABE VERSION
#include "tastenkuerzel.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {
// Text as roff reads it: a backslash and a minus written out, and no line that
// starts as a request.
QString roff(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// Each key in bold, the separators between them upright.
QString tastenabschnitt()
{
    QStringList zeilen;
    for (const Tastenkuerzel &k : tastenkuerzel()) {
        const QString tasten = tastenText(k.tasten, true, [](const QString &taste) {
            return QStringLiteral("\\fB") + roff(taste) + QStringLiteral("\\fR");
        });
        zeilen << QStringLiteral(".TP") << tasten << roff(k.handbuch);
    }
    return zeilen.join(QLatin1Char('\n'));
}
} // namespace

int main(int argc, char *argv[])
{
    QTextStream fehler(stderr);
    if (argc != 4) {
        fehler << "Usage: handbuchseite VORLAGE AUSGABE VERSION\n";
        return 2;
    }
    QFile vorlage(QString::fromLocal8Bit(argv[1]));
    if (!vorlage.open(QIODevice::ReadOnly)) {
        fehler << "handbuchseite: " << vorlage.fileName() << ": " << vorlage.errorString() << '\n';
        return 1;
    }
    QString seite = QString::fromUtf8(vorlage.readAll());
    const QString marke = QStringLiteral("\n@TASTENKUERZEL@\n");
    if (seite.count(marke) != 1) {
        fehler << "handbuchseite: " << vorlage.fileName()
               << " has no single line @TASTENKUERZEL@\n";
        return 1;
    }
    seite.replace(marke, QStringLiteral("\n") + tastenabschnitt() + QStringLiteral("\n"));
    seite.replace(QStringLiteral("@PROJECT_VERSION@"), QString::fromLocal8Bit(argv[3]));

    QFile ausgabe(QString::fromLocal8Bit(argv[2]));
    if (!ausgabe.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ausgabe.write(seite.toUtf8()) < 0 || !ausgabe.flush()) {
        fehler << "handbuchseite: " << ausgabe.fileName() << ": " << ausgabe.errorString() << '\n';
        return 1;
    }
    return 0;
}
