#include "anwendung.h"

#include <QCoreApplication>
#include <QSettings>

void anwendungEinrichten()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Chromela"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
    // Qt's colour dialog keeps its custom colours in ~/.config/QtProject.conf.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}
