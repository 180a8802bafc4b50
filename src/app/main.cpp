// Chromela: choose colours that go together.
#include "anwendung.h"
#include "tform1.h"
#include "versionsinfo.h"

#include <QApplication>

namespace {
// The version information as tagged lines in a section of its own, so that it
// can be read from the executable without running it:
//   readelf -p .chromela.version chromela
#if defined(__ELF__)
[[gnu::used, gnu::section(".chromela.version")]]
#endif
constexpr char versionsinfo[] = "CHROMELA-VERSIONSINFO\n"
                                "ProductName=" CHROMELA_PRODUKTNAME "\n"
                                "ProductVersion=" CHROMELA_PRODUKTVERSION "\n"
                                "FileVersion=" CHROMELA_DATEIVERSION "\n"
                                "FileDescription=" CHROMELA_DATEIBESCHREIBUNG "\n";
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    anwendungEinrichten();

    TForm1 form1;
    form1.show();
    return app.exec();
}
