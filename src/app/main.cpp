// Chromela: choose colours that go together.
#include "tform1.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chromela"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));

    // The program keeps no settings; Qt's own dialogs would otherwise write
    // ~/.config/QtProject.conf.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));

    TForm1 form1;
    form1.show();
    return app.exec();
}
