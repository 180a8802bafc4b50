#include "anwendung.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {
void qtUebersetzungLaden()
{
    const auto name = QStringLiteral("chromela_qtbase");
    // A second call replaces the translator instead of stacking another one.
    delete QCoreApplication::instance()->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
    auto *uebersetzung = new QTranslator(QCoreApplication::instance());
    uebersetzung->setObjectName(name);
    // The program speaks German only, so Qt's dialogs do too, whatever the
    // user's language is.
    if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
    else
        delete uebersetzung;
}
} // namespace

void anwendungEinrichten()
{
    // The icon lives in this static library; without a reference the linker
    // leaves its resources out of the program.
    Q_INIT_RESOURCE(chromela);
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Chromela"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHROMELA_VERSION));
    // Lets Wayland desktops match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMELA_APP_ID));
    // Qt's colour dialog keeps its custom colours in ~/.config/QtProject.conf.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    qtUebersetzungLaden();
}
