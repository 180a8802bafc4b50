/*
 * Checks that the built program and the files packaged with it agree, that Qt's own dialogs are
 * German whatever the locale, and that the window is drawn sharply at scale 2. The version block
 * read from the executable's bytes is the reference for the application's names, the desktop entry
 * and the metainfo. Paths come in as macros from the build. The scale factor is set in main before
 * the application exists and holds for the whole run. The default locale is saved once at the
 * start and put back after each test, followed by a new call of anwendungEinrichten, so a test may
 * change it freely.
 */
#include "anwendung.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "modellgeometrie.h"
#include "qtfarbe.h"
#include "tform1.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {
// A file that cannot be read ends the whole run, so the callers need not tell a missing file from
// an empty one.
QByteArray dateiInhalt(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(pfad));
    return datei.readAll();
}

// The tagged lines the executable carries, read from the file without running
// it: KEY=VALUE after the marker, up to the string's end.
QMap<QString, QString> versionsinfoDesProgramms()
{
    const QByteArray programm = dateiInhalt(QStringLiteral(CHROMELA_PROGRAMM));
    const QByteArray marke = "CHROMELA-VERSIONSINFO\n";
    const qsizetype anfang = programm.indexOf(marke);
    // An empty map stands for a missing block; versionImProgramm reports that with a message of
    // its own.
    if (anfang < 0)
        return {};
    // The search starts at the marker, since an executable has many zero bytes before it. The
    // marker is 22 bytes long with its line break: found at 1000 with the zero byte at 1100, it
    // leaves 78 bytes of text from 1022 on.
    const qsizetype ende = programm.indexOf('\0', anfang);
    const QString text =
        QString::fromUtf8(programm.mid(anfang + marke.size(), ende - anfang - marke.size()));
    QMap<QString, QString> werte;
    // Only the first equals sign divides, so A=b=c gives the key A with the value b=c.
    for (const QString &zeile : text.split(u'\n', Qt::SkipEmptyParts))
        werte.insert(zeile.section(u'=', 0, 0), zeile.section(u'=', 1));
    return werte;
}

// KEY=VALUE lines of the [Desktop Entry] group.
QMap<QString, QString> desktopEintrag()
{
    const QString text = QString::fromUtf8(
        dateiInhalt(QStringLiteral(CHROMELA_QUELLEN "/packaging/de.chromela.Chromela.desktop")));
    QMap<QString, QString> werte;
    for (const QString &zeile : text.split(u'\n', Qt::SkipEmptyParts)) {
        // The group's header line has no equals sign and drops out along with the comments. A
        // translated key such as Comment[en] keeps its full name and does not replace Comment. Of
        // a key that occurs twice the last value stays.
        if (zeile.contains(u'=') && !zeile.startsWith(u'#'))
            werte.insert(zeile.section(u'=', 0, 0), zeile.section(u'=', 1));
    }
    return werte;
}

// Gives back the text looked for when a button has it, otherwise a placeholder that names it, so
// that a failed QCOMPARE says which button was missing. The & that marks the shortcut key is
// removed from a copy of the text; the button keeps it.
QString knopfText(QDialog &dialog, const QString &gesucht)
{
    for (QPushButton *knopf : dialog.findChildren<QPushButton *>()) {
        if (knopf->text().remove(u'&') == gesucht)
            return gesucht;
    }
    return QStringLiteral("<no button '%1'>").arg(gesucht);
}
} // namespace

class TestPaket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void versionImProgramm_data();
    void versionImProgramm();
    void anwendungTraegtNamenUndVersion();
    void desktopEintragPasstZumProgramm();
    void metainfoNenntDieVersion();
    void symbolUndSvgZeigenDasGleicheBild();

    void qtDialogeAufDeutsch_data();
    void qtDialogeAufDeutsch();
    void zweimalEinrichtenStapeltNichts();

    void fensterBeiFaktorZwei();
    void wuerfelBeiFaktorZwei();

private:
    QLocale m_anfangsSprache;
};

void TestPaket::initTestCase()
{
    m_anfangsSprache = QLocale();
    anwendungEinrichten();
}

// Qt Test calls this after every row of a table too. The locale comes first, so that the set-up
// runs under the restored one.
void TestPaket::cleanup()
{
    QLocale::setDefault(m_anfangsSprache);
    anwendungEinrichten();
}

// The expected texts are written out only here, so a new version number has to be entered here as
// well. The tests that compare with the executable's block follow by themselves.
void TestPaket::versionImProgramm_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::newRow("product name") << "ProductName"
                                  << "Chromela";
    QTest::newRow("product version") << "ProductVersion"
                                     << "1.2";
    QTest::newRow("file version") << "FileVersion"
                                  << "1.2.3.0";
    QTest::newRow("file description") << "FileDescription"
                                      << "Auswählen von Farben, die zusammen passen";
}

void TestPaket::versionImProgramm()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    const QMap<QString, QString> info = versionsinfoDesProgramms();
    QVERIFY2(!info.isEmpty(), "no version information in the executable");
    QCOMPARE(info.value(schluessel), wert);
}

// Compares what this process reports after anwendungEinrichten with what the built executable
// carries.
void TestPaket::anwendungTraegtNamenUndVersion()
{
    const QMap<QString, QString> info = versionsinfoDesProgramms();
    QCOMPARE(QCoreApplication::applicationName(), info.value(QStringLiteral("ProductName")));
    QCOMPARE(QCoreApplication::applicationVersion(), info.value(QStringLiteral("ProductVersion")));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.chromela.Chromela"));
}

void TestPaket::desktopEintragPasstZumProgramm()
{
    const QMap<QString, QString> info = versionsinfoDesProgramms();
    const QMap<QString, QString> eintrag = desktopEintrag();
    QCOMPARE(eintrag.value(QStringLiteral("Name")), info.value(QStringLiteral("ProductName")));
    QCOMPARE(eintrag.value(QStringLiteral("Comment")),
             info.value(QStringLiteral("FileDescription")));
    QCOMPARE(eintrag.value(QStringLiteral("Exec")), QStringLiteral("chromela"));
    // The icon goes by the same name as the desktop file, which anwendungTraegtNamenUndVersion
    // pins to its literal value.
    QCOMPARE(eintrag.value(QStringLiteral("Icon")), QGuiApplication::desktopFileName());
    // A semicolon at the end of the list gives no empty category. Further categories and their
    // order are left open.
    const QStringList kategorien =
        eintrag.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(kategorien.contains(QStringLiteral("Graphics")));
    QVERIFY(kategorien.contains(QStringLiteral("Utility")));
}

void TestPaket::metainfoNenntDieVersion()
{
    QXmlStreamReader xml(dateiInhalt(QStringLiteral(CHROMELA_METAINFO)));
    QStringList versionen;
    QString zusammenfassung;
    bool bildschirmfoto = false;
    // The reader is also at its end after an error, so a malformed file leaves the loop early and
    // is noticed only by the hasError check behind it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"release")
            versionen << xml.attributes().value(QLatin1String("version")).toString();
        else if (xml.name() == u"summary")
            zusammenfassung = xml.readElementText();
        else if (xml.name() == u"image")
            bildschirmfoto = !xml.readElementText().isEmpty();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QMap<QString, QString> info = versionsinfoDesProgramms();
    // Comparing whole lists demands exactly one release entry; a second one fails, even beside the
    // right version.
    QCOMPARE(versionen, QStringList{info.value(QStringLiteral("ProductVersion"))});
    QCOMPARE(zusammenfassung, info.value(QStringLiteral("FileDescription")));
    QVERIFY(bildschirmfoto);
}

void TestPaket::symbolUndSvgZeigenDasGleicheBild()
{
    const QImage png(QStringLiteral(CHROMELA_QUELLEN "/resources/chromela.png"));
    QCOMPARE(png.size(), QSize(48, 48));
    QVERIFY(png.hasAlphaChannel());
    QCOMPARE(png.depth(), 32);
    // The window's icon is the same file, built in.
    QCOMPARE(QImage(QStringLiteral(":/chromela.png")), png);

    // Every filled rectangle of the SVG shows its colour in the PNG, at its
    // centre; later rectangles lie on top of earlier ones.
    QXmlStreamReader svg(dateiInhalt(QStringLiteral(CHROMELA_QUELLEN "/resources/chromela.svg")));
    QCOMPARE(svg.readNextStartElement(), true);
    QCOMPARE(svg.name(), u"svg");
    // With a view box as large as the PNG, one SVG unit is one pixel, and the coordinates below
    // need no scaling.
    QCOMPARE(svg.attributes().value(QLatin1String("viewBox")), u"0 0 48 48");
    QList<std::pair<QRectF, QColor>> flaechen;
    while (svg.readNextStartElement()) {
        const QXmlStreamAttributes a = svg.attributes();
        // Another shape could cover a rectangle without the comparison knowing of it, so it fails
        // the test instead of being skipped.
        QVERIFY2(svg.name() == u"rect", "only rectangles are compared");
        flaechen.append(
            {QRectF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                    a.value(QLatin1String("width")).toDouble(),
                    a.value(QLatin1String("height")).toDouble()),
             QColor(a.value(QLatin1String("fill")).toString())});
        // Moves past the rectangle's end tag. Otherwise the next readNextStartElement would meet
        // that tag, return false and end the loop after the first rectangle.
        svg.skipCurrentElement();
    }
    QVERIFY(flaechen.size() >= 2);
    // A rectangle at (8, 8) of size 12 x 12 is probed at (14, 14). If a later one contains that
    // point, its edges included, the pixel shows the other colour and the rectangle is not
    // compared.
    for (qsizetype i = 0; i < flaechen.size(); ++i) {
        const QPoint mitte = flaechen[i].first.center().toPoint();
        bool verdeckt = false;
        for (qsizetype j = i + 1; j < flaechen.size(); ++j)
            verdeckt = verdeckt || flaechen[j].first.contains(mitte);
        if (!verdeckt)
            QCOMPARE(png.pixelColor(mitte), flaechen[i].second);
    }
}

void TestPaket::qtDialogeAufDeutsch_data()
{
    QTest::addColumn<QLocale>("sprache");

    // Without a locale set here, the one LANG gives: CTest runs this test again
    // under LANG=en_US.UTF-8 and LANG=C.
    QTest::newRow("the environment's language") << QLocale::system();
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("German as spoken in Austria") << QLocale(QLocale::German, QLocale::Austria);
    // Here and in the next row the locale is not German, yet the same German texts are expected:
    // the language belongs to the program, not to the environment.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("a language Qt has no catalogue for")
        << QLocale(QLocale::Swahili, QLocale::Kenya);
}

void TestPaket::qtDialogeAufDeutsch()
{
    QFETCH(QLocale, sprache);

    // The locale has to be in place before the set-up runs, so that a choice of translation that
    // depended on it would show in the dialogs created afterwards.
    QLocale::setDefault(sprache);
    anwendungEinrichten();

    QColorDialog farben;
    // Only Qt's own dialog consists of widgets that findChildren can reach; a native one would
    // offer no buttons or labels to look at.
    farben.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(knopfText(farben, QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    // The label's text belongs to the dialog itself, while that of the standard button comes from
    // the platform theme's texts, so finding one does not prove the other.
    bool rotGefunden = false;
    for (QLabel *label : farben.findChildren<QLabel *>())
        rotGefunden = rotGefunden || label->text().remove(u'&') == QLatin1String("Rot:");
    QVERIFY2(rotGefunden, "no label \"Rot:\" in the colour dialog");

    QFontDialog schriften;
    schriften.setOption(QFontDialog::DontUseNativeDialog);
    QCOMPARE(knopfText(schriften, QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    bool schriftartGefunden = false;
    for (QLabel *label : schriften.findChildren<QLabel *>())
        schriftartGefunden =
            schriftartGefunden || label->text().remove(u'&') == QLatin1String("Schriftart");
    QVERIFY2(schriftartGefunden, "no label \"Schriftart\" in the font dialog");
}

// Together with the call in initTestCase this makes at least three set-ups, and still the
// application may own only one translator. The translated text then shows that the one left is
// installed and working.
void TestPaket::zweimalEinrichtenStapeltNichts()
{
    anwendungEinrichten();
    anwendungEinrichten();
    QCOMPARE(qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TestPaket::fensterBeiFaktorZwei()
{
    TForm1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    // Checked first, because the pixel counts below hold only at this ratio.
    QCOMPARE(form1.devicePixelRatio(), 2.0);

    // The layout is kept in logical pixels: the columns and the mixing group
    // have their designed sizes.
    QCOMPARE(form1.size(), Entwurf::Fenster);
    const auto breite = [&form1](const char *name) {
        return qobject_cast<QWidget *>(form1.FindComponent(QString::fromLatin1(name)))->width();
    };
    QCOMPARE(breite("Vorschau"), Entwurf::Vorschau.width());
    QCOMPARE(breite("Panel3"), Entwurf::Elementspalte.width());
    // The rest beside the window's edges and the two splitters, 5 wide each.
    QCOMPARE(breite("Splitter1"), 5);
    QCOMPARE(breite("Splitter2"), 5);
    QCOMPARE(breite("Panel1"), Entwurf::Fenster.width() - 2 * Entwurf::FensterRand -
                                   Entwurf::Vorschau.width() - Entwurf::Elementspalte.width() -
                                   2 * 5);
    auto *gruppe = qobject_cast<QGroupBox *>(form1.FindComponent(u"GB_Mischfarbe"));
    QCOMPARE(gruppe->height(), Entwurf::MischfarbeHoehe);

    // The grab has twice the pixels; the mixing shape's outline is two device
    // pixels wide on every side, sharp, and its fill begins right inside it.
    const Farbwert fuellung = Farbwert::ausKanaelen(0x20, 0x80, 0xC0);
    form1.ReglerSetzen(fuellung);
    auto *shape = qobject_cast<QWidget *>(form1.FindComponent(u"Shape_Mischfarbe"));
    const QPixmap bild = shape->grab();
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    QCOMPARE(bild.size(), shape->size() * 2);
    const QImage pixel = bild.toImage();
    // The shape can show the fill only if the sliders took the colour unchanged; this tells a
    // wrong colour apart from wrong drawing.
    QCOMPARE(form1.Mischfarbe(), fuellung);
    const int rechts = pixel.width() - 1;
    const int unten = pixel.height() - 1;
    // The outline takes the pixels 0 and 1 from the left and the top, and the last two on the
    // other sides. In an image 100 pixels wide these are 98 and 99, and the fill ends at 97, which
    // the second loop probes as rechts - 2.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1, 1), QPoint(rechts, unten), QPoint(rechts - 1, unten - 1),
          QPoint(rechts / 2, 1), QPoint(rechts, unten / 2)})
        QCOMPARE(ausQColor(pixel.pixelColor(p)), Farben::Schwarz);
    for (const QPoint p :
         {QPoint(2, 2), QPoint(rechts - 2, unten - 2), QPoint(rechts / 2, unten / 2)})
        QCOMPARE(ausQColor(pixel.pixelColor(p)), fuellung);
}

void TestPaket::wuerfelBeiFaktorZwei()
{
    TForm1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    // The model lies on this tab and is visible only once the tab is chosen, which the check below
    // confirms.
    qobject_cast<QTabWidget *>(form1.FindComponent(u"PageControl1"))->setCurrentIndex(4);
    auto *modell = qobject_cast<QWidget *>(form1.FindComponent(u"Modell"));
    QVERIFY(modell->isVisible());
    // A mixing colour whose marker and lines keep away from the corners.
    form1.FarbeMitAnpassungSetzen(Farbwert::ausKanaelen(200, 255, 100), 0);

    // Each logical pixel of the drawing covers its 2 x 2 device pixels whole,
    // in the colour it has at scale 1 and at the same place: unblurred.
    const QImage doppelt = modell->grab().toImage();
    QCOMPARE(doppelt.size(), modell->size() * 2);
    // The reference picture at scale 1, drawn by the same widget. A new QImage has undefined
    // pixels, so it is filled before the widget renders into it.
    QImage einfach(modell->size(), QImage::Format_RGB32);
    einfach.setDevicePixelRatio(1);
    einfach.fill(Qt::black);
    modell->render(&einfach);
    for (int y = 0; y < einfach.height(); ++y) {
        for (int x = 0; x < einfach.width(); ++x) {
            const QColor soll = einfach.pixelColor(x, y);
            // The logical pixel (10, 7) stands for the device pixels (20, 14), (21, 14), (20, 15)
            // and (21, 15), and all four must have its colour. The first difference ends the test
            // and names the logical pixel.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (doppelt.pixelColor(2 * x + dx, 2 * y + dy) != soll)
                        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }

    // The corners sit where the geometry puts them.
    const ModellGeometrie g =
        modellGeometrieBerechnen(modell->width(), modell->height(), ModellRand);
    QVERIFY(g.seite > 0);
    // Black and white are opposite ends of the colour cube, and the widget's top left pixel shows
    // the background beside it. The places are logical pixels and so are looked up in the picture
    // at scale 1; the loop above has already shown that the doubled one matches it.
    const struct
    {
        ModellPunkt ort;
        Farbwert farbe;
    } punkte[] = {
        {punktProjizieren(g, 0, 0, 0), Farben::Schwarz},
        {punktProjizieren(g, 255, 255, 255), Farben::Weiss},
        {ModellPunkt{0, 0}, Farben::Silber},
    };
    for (const auto &p : punkte)
        QCOMPARE(ausQColor(einfach.pixelColor(p.ort.x, p.ort.y)), p.farbe);
}

// Written out because QTEST_MAIN would create the application before any code here could set the
// variable, and Qt reads the factor while the application starts.
int main(int argc, char *argv[])
{
    // Scale before the application exists, as a desktop at 200 % does.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPaket test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_paket.moc"
