/*
 * Tests the main window as a screen reader and a keyboard user meet it: names and descriptions are
 * read through Qt's accessible interfaces, and focus and actions come from simulated keys. The
 * window is shown before each data row and closed after it, and a test then sets the colour, page
 * or selection it starts from. Several tests note the state a key leaves, go back to the start and
 * compare it with what the mouse does from there. Controls are looked up by object name, and the
 * sweeps over all controls see those that FindComponent knows.
 */
#include "anwendung.h"
#include "fensterhilfen.h"
#include "kontrast.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {
// Reads what assistive software would be given. An object without an interface yields a marker
// text instead of an empty one, so a comparison that fails shows the reason and an expected empty
// description is not met by accident.
QString accText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(object);
    return schnittstelle ? schnittstelle->text(text) : QStringLiteral("<no interface>");
}

// The names of a variation row's swatches, left to right.
QStringList feldNamen(QWidget *reihe)
{
    QStringList namen;
    // The order is that of the row's layout, so the row must have one, and its items are read at
    // the time of the call, after any change to the number of swatches.
    for (int j = 0; j < reihe->layout()->count(); ++j)
        namen << accText(reihe->layout()->itemAt(j)->widget(), QAccessible::Name);
    return namen;
}

} // namespace

class TestBarrierefreiheit : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first window is made; init and cleanup run around each test function
    // and around each of its data rows.
    void initTestCase() { anwendungEinrichten(); }
    // A window that does not become active fails here, and Qt Test then skips the test body. The
    // keyboard tests need the active window, since QApplication::focusWidget() is null without
    // one.
    void init() { QVERIFY(m_form.zeigen(Fenster::Bis::Aktiv)); }
    void cleanup() { m_form.schliessen(); }

    void namenUndBeschreibungen_data();
    void namenUndBeschreibungen();
    void jedesBedienelementIstBenannt();
    void namenFolgenDenBeschriftungen();
    void auswahlUndZeileNennenIhrElement_data();
    void auswahlUndZeileNennenIhrElement();
    void formenMeldenIhreFarbe();
    void formBeschreibtIhreFuellung();
    void tabulatorErreichtJedesBedienelement_data();
    void tabulatorErreichtJedesBedienelement();
    void farbfelderMitTastenWieMitDerMaus_data();
    void farbfelderMitTastenWieMitDerMaus();
    void mischfarbeMitTasteKopieren_data();
    void mischfarbeMitTasteKopieren();
    void variationsfelderNennenStufeUndFarbe_data();
    void variationsfelderNennenStufeUndFarbe();
    void modellBeschreibtDieLage();
    void fokusSichtbarAufJederZeile_data();
    void fokusSichtbarAufJederZeile();
    void altZifferWaehltWieEinKlick_data();
    void altZifferWaehltWieEinKlick();
    void strgNullWieRechtsklick_data();
    void strgNullWieRechtsklick();
    void kontextmenueMitTaste_data();
    void kontextmenueMitTaste();

private:
    // The named controls of the form, as the sweeps over all controls use them.
    QList<QWidget *> registrierte() const;
    // The object names that Tab reaches, in order, starting after the tab bar of the page shown.
    QStringList tabulatorKette();

    Fenster m_form;
};

// Keeps the descendants whose object name leads back through FindComponent to the same widget.
// Unnamed widgets drop out, and so do named ones that FindComponent does not know or finds under
// another widget, which leaves out helpers that Qt makes inside its own controls.
QList<QWidget *> TestBarrierefreiheit::registrierte() const
{
    QList<QWidget *> liste;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && m_form->FindComponent(w->objectName()) == w)
            liste.append(w);
    }
    return liste;
}

void TestBarrierefreiheit::namenUndBeschreibungen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");

    const QString kopiert = QStringLiteral("Kopiert die Farbe des Elements in die Zwischenablage");
    QTest::newRow("push button: caption and hint") << "Kopieren3"
                                                   << "Kopieren" << kopiert;
    QTest::newRow("check box: caption and hint") << "Fett2"
                                                 << "fett"
                                                 << "Fett oder schlank, das ist hier die Frage";
    QTest::newRow("spin box without caption: hint") << "Groesse5"
                                                    << "Schriftgröße"
                                                    << "Schriftgröße";
    // An empty QString in the last column is an expectation too: the description must be empty,
    // not merely left unchecked.
    QTest::newRow("spin box: the label before it") << "Variationenzahl"
                                                   << "Anzahl Variationen" << QString();
    QTest::newRow("line edit: its label buddy") << "RGB_Eingabe"
                                                << "RGB-Eingabe"
                                                << "Eingabe eines Farbwertes in der Form FFFFFF";
    QTest::newRow("multi-line field: its role, hint as description")
        << "Menue6"
        << "Freitext"
        << "Texteingabefeld: Hier kann etwas geschrieben werden!";
    // Indexed from 0 while the fields count from 1, so Menue1 is the heading and Menue3 takes
    // rollen[2], the second menu item.
    const QString rollen[] = {QStringLiteral("Überschrift"), QStringLiteral("Menüpunkt 1"),
                              QStringLiteral("Menüpunkt 2"), QStringLiteral("Menüpunkt 3"),
                              QStringLiteral("Menüpunkt 4")};
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("preview field %d: its role, hint as description", i)
            << QStringLiteral("Menue%1").arg(i) << rollen[i - 1]
            << "Die Menüpunkte können geändert werden!";
    QTest::newRow("palette swatch: its colour") << "Shape1"
                                                << "Palettenfarbe FF7F7F"
                                                << "FF7F7F";
    QTest::newRow("last palette swatch: its colour") << "Shape24"
                                                     << "Palettenfarbe 000000"
                                                     << "000000";
    QTest::newRow("colour button without caption: hint") << "ColorButton1"
                                                         << "Systemeigene Farbauswahl"
                                                         << "Systemeigene Farbauswahl";
    QTest::newRow("button without hint") << "Zufallsfarbe"
                                         << "Zufällige Farbe" << QString();
    QTest::newRow("tab page: its tab") << "TabSheet2"
                                       << "Farben"
                                       << "Farbpalette zum Auswählen";
    QTest::newRow("tab page without hint") << "TabSheet5"
                                           << "Modell" << QString();
    QTest::newRow("splitter: hint") << "Splitter2"
                                    << "Farbenbreite ziehen"
                                    << "Farbenbreite ziehen";
}

void TestBarrierefreiheit::namenUndBeschreibungen()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);

    // The leading colons are needed: QFETCH has made a local variable of the same name, which
    // hides the helper function.
    QWidget *w = ::control(m_form.get(), control);
    QCOMPARE(accText(w, QAccessible::Name), name);
    QCOMPARE(accText(w, QAccessible::Description), beschreibung);
}

void TestBarrierefreiheit::jedesBedienelementIstBenannt()
{
    // Whatever the keyboard reaches must say what it is; the selection toggles
    // say it through their caption and state, the rest through a name.
    for (QWidget *w : registrierte()) {
        // A QTabWidget accepts Tab focus itself but hands it on to its tab bar, so the container
        // is left out.
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabWidget *>(w))
            continue;
        const QString name = accText(w, QAccessible::Name);
        const QString beschreibung = accText(w, QAccessible::Description);
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
        // A name of blanks alone is accepted only together with a description: a blank caption
        // with a hint passes, one without a hint fails.
        QVERIFY2(!name.trimmed().isEmpty() || !beschreibung.isEmpty(), qPrintable(w->objectName()));
    }
}

void TestBarrierefreiheit::namenFolgenDenBeschriftungen()
{
    // The captions show the channels as two hexadecimal digits, so these values appear as 12, AB
    // and 07, the leading zero included.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0xAB, 0x07));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("GB_Rot")), QAccessible::Name),
             QStringLiteral(" Rot 12 "));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Gruen")), QAccessible::Name),
             QStringLiteral(" Grün AB "));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen")),
                     QAccessible::Name),
             QStringLiteral(" Mischfarbe 12AB07 "));
    // The name follows the caption, while the description keeps the hint with its line break.
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen")),
                     QAccessible::Description),
             QStringLiteral("Abdunkeln - Aufhellen\nRechtsklick für Nullstellung"));

    // Moving the slider by keyboard changes the caption, and so the name.
    auto *rot = control(m_form.get(), QStringLiteral("Regler_Rot"));
    rot->setFocus();
    // One step to the right: 0x12 becomes 0x13, and the caption must show it without any call to
    // ReglerSetzen.
    QTest::keyClick(rot, Qt::Key_Right);
    QCOMPARE(accText(rot, QAccessible::Name), QStringLiteral(" Rot 13 "));

    // The selection toggles show only "X" or a blank: their names say which
    // element they select, and their state says whether it is selected.
    auto *hintergrund = control<QAbstractButton>(m_form.get(), QStringLiteral("Hintergrund"));
    // The heading has row 1, so the first menu item is found in row 2.
    auto *zeile2 = control<QAbstractButton>(m_form.get(), QStringLiteral("Zeile2"));
    QCOMPARE(accText(hintergrund, QAccessible::Name), QStringLiteral("Hintergrund auswählen"));
    QCOMPARE(accText(zeile2, QAccessible::Name), QStringLiteral("Menüpunkt 1 auswählen"));
    // Selecting this row must also take the selection from the background, which the last check
    // reads from its accessible state.
    QTest::mouseClick(zeile2, Qt::LeftButton);
    QVERIFY(zeile2->isChecked());
    QCOMPARE(zeile2->text(), QStringLiteral("X"));
    QCOMPARE(accText(zeile2, QAccessible::Name), QStringLiteral("Menüpunkt 1 auswählen"));
    QVERIFY(QAccessible::queryAccessibleInterface(zeile2)->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(hintergrund)->state().checked);
}

void TestBarrierefreiheit::auswahlUndZeileNennenIhrElement_data()
{
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("element");
    QTest::newRow("background") << "Hintergrund"
                                << "Hintergrundflaeche"
                                << "Hintergrund auswählen"
                                << "EinstellungenHintergrund"
                                << "Hintergrund";
    QTest::newRow("heading") << "Zeile1"
                             << "Menue1"
                             << "Überschrift auswählen"
                             << "Einstellungen1"
                             << "Überschrift";
    // The rows are shifted by one against the menu items, as the heading comes first: item 1 has
    // Zeile2, Menue2 and Einstellungen2, and item 4 ends at 5, just before the free text.
    for (int i = 1; i <= 4; ++i)
        QTest::addRow("menu item %d", i)
            << QStringLiteral("Zeile%1").arg(i + 1) << QStringLiteral("Menue%1").arg(i + 1)
            << QStringLiteral("Menüpunkt %1 auswählen").arg(i)
            << QStringLiteral("Einstellungen%1").arg(i + 1)
            << QStringLiteral("Menüpunkt %1").arg(i);
    QTest::newRow("free text") << "Zeile6"
                               << "Menue6"
                               << "Freitext auswählen"
                               << "Einstellungen6"
                               << "Freitext";
}

// Each toggle names the element it selects, as the preview names its field,
// and keeps its name and its captions, blank or "X", whether selected or not.
// Its row's panel bears the element's name, and every control of the row is
// its child for screen readers too: the buttons, the same in every row
// ("Kopieren", "fett", "Schrift"), are heard with the element they act on.
void TestBarrierefreiheit::auswahlUndZeileNennenIhrElement()
{
    QFETCH(QString, toggle);
    QFETCH(QString, feld);
    QFETCH(QString, name);
    QFETCH(QString, zeile);
    QFETCH(QString, element);
    auto *schalter = control<QAbstractButton>(m_form.get(), toggle);
    // Goes through unselected, selected and unselected again. The background is selected at start,
    // so its first pass already clicks, to switch it off; for the other toggles the first pass
    // finds the state as wanted and clicks nothing.
    for (const bool gewaehlt : {false, true, false}) {
        if (schalter->isChecked() != gewaehlt)
            QTest::mouseClick(schalter, Qt::LeftButton);
        QCOMPARE(schalter->isChecked(), gewaehlt);
        QCOMPARE(schalter->text(), gewaehlt ? QStringLiteral("X") : QStringLiteral(" "));
        QCOMPARE(accText(schalter, QAccessible::Name), name);
    }
    // The preview's name with the suffix must give the toggle's name, such as "Menüpunkt 1" and
    // "Menüpunkt 1 auswählen". The background area is left out, since its name is not built that
    // way in this table.
    if (feld != QLatin1String("Hintergrundflaeche"))
        QCOMPARE(accText(control(m_form.get(), feld), QAccessible::Name) +
                     QStringLiteral(" auswählen"),
                 name);

    QWidget *panel = control(m_form.get(), zeile);
    QCOMPARE(accText(panel, QAccessible::Name), element);
    // Qt keeps one accessible interface per object, so the parent's pointer can be compared
    // directly with this one.
    QAccessibleInterface *panelSchnittstelle = QAccessible::queryAccessibleInterface(panel);
    QStringList darin;
    for (QWidget *w : registrierte()) {
        // Only direct children of the panel belong to the row; the rest of the form is passed
        // over.
        if (w->parentWidget() != panel)
            continue;
        darin << w->objectName();
        QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(schnittstelle && schnittstelle->parent() == panelSchnittstelle,
                 qPrintable(w->objectName()));
    }
    // Guards against a loop that matched nothing or too little: the toggle itself must be among
    // the controls found, and there must be at least three, as in the background's row with its
    // two buttons and its toggle.
    QVERIFY2(darin.contains(toggle) && darin.size() >= 3, qPrintable(darin.join(u' ')));
}

void TestBarrierefreiheit::formenMeldenIhreFarbe()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0xC8, 0x10, 0x3F));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Shape_Mischfarbe")),
                     QAccessible::Description),
             QStringLiteral("C8103F"));
    // The red shape shows the red channel alone, so C8103F leaves C80000.
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Shape_Rot")), QAccessible::Description),
             QStringLiteral("C80000"));
    // The background shows the mixing colour, as it is selected at start.
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Hintergrundflaeche")),
                     QAccessible::Description),
             QStringLiteral("C8103F"));

    // Every shape, the palette and the variation swatches made at run time
    // included, reads its own fill.
    int formen = 0;
    for (Shape *shape : m_form->findChildren<Shape *>()) {
        // The expectation comes from the shape's own fill, so no list of colours has to be kept in
        // step with the palette.
        QCOMPARE(accText(shape, QAccessible::Description), farbText(shape->fillColour()));
        ++formen;
    }
    // The palette alone has 24 shapes, Shape1 to Shape24, so a greater count shows that others
    // were found and checked as well.
    QVERIFY(formen > 24);
}

void TestBarrierefreiheit::formBeschreibtIhreFuellung()
{
    // A shape on its own, outside the form: before any colour is set it describes itself as white.
    Shape shape;
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("FFFFFF"));
    // Small channel values check that the leading zeros stay: 1, 2 and 3 must read 010203, not
    // 123.
    shape.setFillColour(Farbwert::ausKanaelen(0x01, 0x02, 0x03));
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("010203"));
    // The hint does not hide the colour.
    shape.setToolTip(QStringLiteral("Hinweis"));
    // The colour changes again after the hint is set, so a description that took over the hint or
    // stayed at the earlier colour would fail.
    shape.setFillColour(Farbwert::ausKanaelen(0xAB, 0xCD, 0xEF));
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("ABCDEF"));
}

// Walks the focus chain by real key presses and returns the names of the controls it stops at. The
// tab bar where it starts is not in the list, because the loop ends before adding it.
QStringList TestBarrierefreiheit::tabulatorKette()
{
    // Start on the page's tab bar and press Tab until focus comes back round.
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    seiten->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList kette;
    QWidget *start = QApplication::focusWidget();
    // The limit ends the walk when focus never returns to the start; such a chain then repeats
    // names, which the caller's count of one per control reports.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Read again after each key, as the next Tab must go to the widget that has the focus now.
        QWidget *w = QApplication::focusWidget();
        if (w == start)
            break;
        // Spin boxes take focus through their inner line edit.
        while (w && (w->objectName().isEmpty() || m_form->FindComponent(w->objectName()) != w))
            w = w->parentWidget();
        // After climbing from an inner widget this is the control that owns it, such as Groesse3
        // for its line edit. A stop without any known control above it is kept as an empty name.
        kette.append(w ? w->objectName() : QString());
    }
    return kette;
}

void TestBarrierefreiheit::tabulatorErreichtJedesBedienelement_data()
{
    QTest::addColumn<int>("seite");
    // These names must appear in this order, but others may stand between them.
    QTest::addColumn<QStringList>("reihenfolge");

    const QStringList vorschau = {QStringLiteral("Menue6"), QStringLiteral("Menue1"),
                                  QStringLiteral("Menue2"), QStringLiteral("Menue3"),
                                  QStringLiteral("Menue4"), QStringLiteral("Menue5")};
    QTest::newRow("preview fields") << 0 << vorschau;
    QTest::newRow("background row")
        << 0
        << QStringList{QStringLiteral("KopierenHintergrund"), QStringLiteral("RGBAHintergrund"),
                       QStringLiteral("Hintergrund")};
    for (int zeile = 1; zeile <= 6; ++zeile) {
        QStringList reihe;
        // The order inside a text row, ending with the toggle: row 3 gives Schrift3, Groesse3,
        // Fett3, RGBA3, Kopieren3, Zeile3.
        for (const char *art : {"Schrift", "Groesse", "Fett", "RGBA", "Kopieren", "Zeile"})
            reihe << QString::fromLatin1(art) + QString::number(zeile);
        QTest::addRow("text row %d", zeile) << 0 << reihe;
    }
    QTest::newRow("sliders") << 0
                             << QStringList{QStringLiteral("Regler_Rot"),
                                            QStringLiteral("Regler_Gruen"),
                                            QStringLiteral("Regler_Blau")};
    QTest::newRow("input page") << 2
                                << QStringList{QStringLiteral("RGB_Eingabe"),
                                               QStringLiteral("Zufallsfarbe"),
                                               QStringLiteral("RGBA_to_RGB")};
    QTest::newRow("variations page") << 3 << QStringList{QStringLiteral("Variationenzahl")};
    QTest::newRow("palette: one stop") << 1 << QStringList{QStringLiteral("Shape1")};
    QTest::newRow("variation rows after the count")
        << 3
        << QStringList{QStringLiteral("Variationenzahl"), QStringLiteral("Variationen"),
                       QStringLiteral("Komplementaer")};
    QTest::newRow("mixing colour after the brightness slider")
        << 0
        << QStringList{QStringLiteral("Regler_Abdunkeln_Aufhellen"),
                       QStringLiteral("Shape_Mischfarbe")};
    // With an empty list only the general check applies, that each visible control taking Tab
    // focus is in the chain once.
    QTest::newRow("cube page") << 4 << QStringList{};
}

void TestBarrierefreiheit::tabulatorErreichtJedesBedienelement()
{
    QFETCH(int, seite);
    QFETCH(QStringList, reihenfolge);

    // The page must be chosen before the walk: controls on the other pages are not visible, so the
    // check below passes over them.
    control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"))->setCurrentIndex(seite);
    const QStringList kette = tabulatorKette();

    // Every control on screen that takes focus by Tab is in the chain once.
    for (QWidget *w : registrierte()) {
        // Hidden and disabled controls are not expected in the chain, and the tab widget is
        // represented by its tab bar, where the walk starts.
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabWidget *>(w))
            QVERIFY2(kette.count(w->objectName()) == 1,
                     qPrintable(w->objectName() + QLatin1String(": ") + kette.join(u' ')));
    }
    // And the listed controls come in the listed order.
    int vorige = -1;
    for (const QString &name : reihenfolge) {
        const int stelle = kette.indexOf(name);
        // Starting from -1 also catches a missing control: indexOf then gives -1, which is not
        // greater than any earlier place.
        QVERIFY2(stelle > vorige, qPrintable(name + QLatin1String(": ") + kette.join(u' ')));
        vorige = stelle;
    }
}

void TestBarrierefreiheit::farbfelderMitTastenWieMitDerMaus_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("gruppe");
    // The arrow keys pressed one after another once the group has the focus, before the key in the
    // next column acts on the swatch reached.
    QTest::addColumn<QList<int>>("wege");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("name");

    QTest::newRow("palette: right, right, down, space")
        << 1 << "TabSheet2" << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
        << int(Qt::Key_Space) << "Palettenfarbe 007F00";
    QTest::newRow("palette: to the last corner, return")
        << 1 << "TabSheet2"
        << QList<int>{Qt::Key_Down, Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,
                      Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << int(Qt::Key_Return) << "Palettenfarbe 000000";
    // The row is darker, base, lighter, so one step right from the first swatch is the base
    // colour, C86432 for (200, 100, 50). In the complement row below, two steps reach the lighter
    // one.
    QTest::newRow("variations: right, space") << 3 << "Variationen" << QList<int>{Qt::Key_Right}
                                              << int(Qt::Key_Space) << "Grundfarbe, C86432";
    QTest::newRow("complement: right, right, return")
        << 3 << "Komplementaer" << QList<int>{Qt::Key_Right, Qt::Key_Right} << int(Qt::Key_Return)
        << "Komplementärfarbe 1 heller, 9BCDE6";
}

void TestBarrierefreiheit::farbfelderMitTastenWieMitDerMaus()
{
    QFETCH(int, seite);
    QFETCH(QString, gruppe);
    QFETCH(QList<int>, wege);
    QFETCH(int, taste);
    QFETCH(QString, name);

    // Both the key and the click must begin at this colour, because the variation swatches take
    // their colours from it.
    const Farbwert start = Farbwert::ausKanaelen(200, 100, 50);
    m_form->ReglerSetzen(start);
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    seiten->setCurrentIndex(seite);
    QWidget *felder = control(m_form.get(), gruppe);

    // Tab from the tab bar until the group has the focus, then the arrows.
    seiten->tabBar()->setFocus(Qt::TabFocusReason);
    // Ten presses are the limit, so a group that Tab cannot reach ends in the check below and not
    // in an endless loop.
    for (int i = 0; i < 10 && !felder->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(felder->isAncestorOf(QApplication::focusWidget()));
    // Each key goes to the swatch focused at that moment, since the arrow before it may have moved
    // the focus.
    for (int weg : wege)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(weg));
    // Null if the arrows led to something other than a swatch.
    auto *feld = qobject_cast<Shape *>(QApplication::focusWidget());
    QVERIFY(feld);
    QCOMPARE(accText(feld, QAccessible::Name), name);

    // Made only after the way to the swatch, so that it counts what the key itself sets off and
    // nothing from the movement before.
    QSignalSpy weitergegeben(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    QTest::keyClick(feld, Qt::Key(taste));
    const Farbwert grundfarbe = m_form->Grundfarbe();
    const Farbwert mischfarbe = m_form->Mischfarbe();
    const int anpassung = m_form->Anpassung();
    // The number of signals is not fixed here; it is kept as the measure for the click.
    const qsizetype schritte = weitergegeben.count();
    // Using a swatch by key must leave the focus on it, so that the user can go on from there.
    QCOMPARE(QApplication::focusWidget(), feld);

    // The same swatch clicked from the same start does the same.
    m_form->ReglerSetzen(start);
    // Cleared after the reset to the start colour, so signals sent by the reset cannot be counted
    // as the click's.
    weitergegeben.clear();
    QTest::mouseClick(feld, Qt::LeftButton);
    QCOMPARE(m_form->Grundfarbe(), grundfarbe);
    QCOMPARE(m_form->Mischfarbe(), mischfarbe);
    QCOMPARE(m_form->Anpassung(), anpassung);
    QCOMPARE(weitergegeben.count(), schritte);
}

void TestBarrierefreiheit::mischfarbeMitTasteKopieren_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestBarrierefreiheit::mischfarbeMitTasteKopieren()
{
    QFETCH(int, taste);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0x34, 0x56));
    auto *regler = control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    auto *mischfarbe = control(m_form.get(), QStringLiteral("Shape_Mischfarbe"));
    // An old clipboard text could equal the expected one and hide a key that copies nothing.
    QGuiApplication::clipboard()->clear();

    // Right after the brightness slider, and back.
    regler->setFocus(Qt::TabFocusReason);
    QTest::keyClick(regler, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mischfarbe);
    QTest::keyClick(mischfarbe, Qt::Key(taste));
    // The mixing colour equals the colour set, as no brightness change was made: 0x12, 0x34, 0x56
    // read as 123456.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123456"));
    QTest::keyClick(mischfarbe, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), regler);
}

void TestBarrierefreiheit::variationsfelderNennenStufeUndFarbe_data()
{
    QTest::addColumn<Farbwert>("basis");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("oben");
    QTest::addColumn<QStringList>("unten");

    // The expected shades lie evenly between the base and black or white: step k of n is k/(n + 1)
    // of the way. Red 200 goes to 100 (64) with one step, and to 150, 100, 50 (96, 64, 32) with
    // three. The complement takes each channel from 255, so (200, 100, 50) gives (55, 155, 205),
    // or 379BCD.
    const Farbwert braun = Farbwert::ausKanaelen(200, 100, 50);
    QTest::newRow("(200,100,50) one each side")
        << braun << 1
        << QStringList{"Variation 1 dunkler, 643219", "Grundfarbe, C86432",
                       "Variation 1 heller, E4B299"}
        << QStringList{"Komplementärfarbe 1 dunkler, 1B4D66", "Komplementärfarbe, 379BCD",
                       "Komplementärfarbe 1 heller, 9BCDE6"};
    QTest::newRow("(200,100,50) three each side")
        << braun << 3 << QStringList{"Variation 3 dunkler, 32190C", "Variation 2 dunkler, 643219",
                                     "Variation 1 dunkler, 964B26", "Grundfarbe, C86432",
                                     "Variation 1 heller, D68B65",  "Variation 2 heller, E4B299",
                                     "Variation 3 heller, F1D8CC"}
        << QStringList{"Komplementärfarbe 3 dunkler, 0E2733", "Komplementärfarbe 2 dunkler, 1B4D66",
                       "Komplementärfarbe 1 dunkler, 29749A", "Komplementärfarbe, 379BCD",
                       "Komplementärfarbe 1 heller, 69B4D9",  "Komplementärfarbe 2 heller, 9BCDE6",
                       "Komplementärfarbe 3 heller, CDE6F3"};
    // With no variations each row keeps one swatch, the base colour or its complement.
    QTest::newRow("(200,100,50) none") << braun << 0 << QStringList{"Grundfarbe, C86432"}
                                       << QStringList{"Komplementärfarbe, 379BCD"};
}

void TestBarrierefreiheit::variationsfelderNennenStufeUndFarbe()
{
    QFETCH(Farbwert, basis);
    QFETCH(int, n);
    QFETCH(QStringList, oben);
    QFETCH(QStringList, unten);

    // First the count changes, then the colours alone: the names follow both.
    auto *anzahl = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"));
    m_form->ReglerSetzen(Farben::Schwarz);
    // A value other than n comes first, because a spin box set to the value it already has reports
    // no change and the rows would not have to be built again.
    anzahl->setValue(n == 2 ? 1 : 2);
    anzahl->setValue(n);
    // The colour is set last, on rows that already have their final number of swatches, so names
    // fixed while the rows were black would fail.
    m_form->ReglerSetzen(basis);
    QCOMPARE(feldNamen(control(m_form.get(), QStringLiteral("Variationen"))), oben);
    QCOMPARE(feldNamen(control(m_form.get(), QStringLiteral("Komplementaer"))), unten);
}

void TestBarrierefreiheit::modellBeschreibtDieLage()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(115, 108, 3));
    QWidget *modell = control(m_form.get(), QStringLiteral("Modell"));
    QCOMPARE(accText(modell, QAccessible::Name), QStringLiteral("Farbwürfel"));
    // The description gives the channels in decimal, unlike the hexadecimal captions of the
    // sliders.
    QCOMPARE(accText(modell, QAccessible::Description),
             QStringLiteral("Farbwürfel: Rot 115, Grün 108, Blau 3"));

    // A brightness step by key moves the mixing colour, and the words with it.
    auto *regler = control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    regler->setFocus(Qt::TabFocusReason);
    QTest::keyClick(regler, Qt::Key_PageUp);
    // The new colour is read from the form, so the test does not depend on how far one page step
    // goes; the next check makes sure that it moved at all.
    const Farbwert m = m_form->Mischfarbe();
    QVERIFY(m != Farbwert::ausKanaelen(115, 108, 3));
    QCOMPARE(accText(modell, QAccessible::Description),
             QStringLiteral("Farbwürfel: Rot %1, Grün %2, Blau %3")
                 .arg(m.rot())
                 .arg(m.gruen())
                 .arg(m.blau()));
}

void TestBarrierefreiheit::fokusSichtbarAufJederZeile_data()
{
    // The row selected first, which may differ from the row of the control under test: the last
    // case looks at a button in a row that is not selected.
    QTest::addColumn<QString>("auswahl");
    QTest::addColumn<QString>("control");

    QTest::newRow("selected background row: Kopieren") << "Hintergrund"
                                                       << "KopierenHintergrund";
    QTest::newRow("selected background row: Farbe übernehmen") << "Hintergrund"
                                                               << "RGBAHintergrund";
    QTest::newRow("selected background row: its toggle") << "Hintergrund"
                                                         << "Hintergrund";
    QTest::newRow("selected text row: Schrift") << "Zeile3"
                                                << "Schrift3";
    QTest::newRow("selected text row: size") << "Zeile3"
                                             << "Groesse3";
    QTest::newRow("selected text row: fett") << "Zeile3"
                                             << "Fett3";
    QTest::newRow("unselected row: Kopieren") << "Hintergrund"
                                              << "Kopieren2";
}

void TestBarrierefreiheit::fokusSichtbarAufJederZeile()
{
    QFETCH(QString, auswahl);
    QFETCH(QString, control);

    ::control<QAbstractButton>(m_form.get(), auswahl)->setChecked(true);
    QWidget *ziel = ::control(m_form.get(), control);
    // The whole row is pictured, not the control alone, because a focus frame may be drawn on the
    // panel around the control.
    QWidget *zeile = ziel->parentWidget();
    // Must be taken before the focus arrives, as it is the picture the second one is measured
    // against.
    const QImage ohne = zeile->grab().toImage();
    // Focus has to come by the keyboard here, since a style may draw its frame for that reason
    // only.
    QVERIFY(mitTabulatorFokussieren(ziel));
    const QImage mit = zeile->grab().toImage();

    // Keyboard focus changes some pixel next to or on the control by at least
    // 3:1, whatever the row's colour.
    double staerkste = 1;
    // The control with three pixels around it, cut to the row so that no pixel outside the
    // pictures is asked for. A pixel that stays the same has the ratio 1, so without a visible
    // change the maximum stays at its starting value.
    const QRect bereich = ziel->geometry().adjusted(-3, -3, 3, 3) & zeile->rect();
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            staerkste = std::max(staerkste, kontrastverhaeltnis(ausQColor(ohne.pixelColor(x, y)),
                                                                ausQColor(mit.pixelColor(x, y))));
    }
    QVERIFY2(staerkste >= 3, qPrintable(QString::number(staerkste)));
}

void TestBarrierefreiheit::altZifferWaehltWieEinKlick_data()
{
    QTest::addColumn<int>("ziffer");
    QTest::addColumn<QString>("toggle");
    // Selected before the key is pressed. It differs from the target except in the last case, and
    // that is why Alt+1 starts from the background and not from Zeile1.
    QTest::addColumn<QString>("vorher");
    QTest::newRow("Alt+0: the background") << 0 << "Hintergrund"
                                           << "Zeile3";
    for (int i = 1; i <= 6; ++i)
        QTest::addRow("Alt+%d: text row %d", i, i)
            << i << QStringLiteral("Zeile%1").arg(i)
            << (i == 1 ? QStringLiteral("Hintergrund") : QStringLiteral("Zeile1"));
    // The toggle is already on, so the key must neither switch it off nor report a click.
    QTest::newRow("Alt+4 on the selected row keeps it") << 4 << "Zeile4"
                                                        << "Zeile4";
}

// The key does what a click on an unselected toggle does, through the same
// handler: the page afterwards is the same, and the toggle reports a click.
void TestBarrierefreiheit::altZifferWaehltWieEinKlick()
{
    QFETCH(int, ziffer);
    QFETCH(QString, toggle);
    QFETCH(QString, vorher);
    auto *schalter = control<QAbstractButton>(m_form.get(), toggle);
    // Each row stores its own colour first, so that selecting shows it.
    for (int zeile = 0; zeile <= 6; ++zeile) {
        const QString name =
            zeile == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Zeile%1").arg(zeile);
        control<QAbstractButton>(m_form.get(), name)->setChecked(true);
        // Every row gets a colour of its own within the channel range: row 0 is (0, 200, 90), row
        // 3 is (90, 140, 90) and row 6 is (180, 80, 90).
        m_form->ReglerSetzen(Farbwert::ausKanaelen(30 * zeile, 200 - 20 * zeile, 90));
    }
    control<QAbstractButton>(m_form.get(), vorher)->setChecked(true);
    // The row selected before the key shows a colour that none of the others has, so a change of
    // row is visible in the state.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(7, 8, 9));
    // The history restarts after the preparation, so that one undo below leads back to the state
    // noted next and not into the setup.
    m_form->verlaufNeuBeginnen();
    const TForm1::Seitenzustand anfang = m_form->seitenzustand();

    QSignalSpy klicks(schalter, &QAbstractButton::clicked);
    // The focus is on a slider, away from the toggles, so the key has to work from elsewhere in
    // the window.
    control(m_form.get(), QStringLiteral("Regler_Rot"))->setFocus();
    // The codes of the digit keys follow each other, so Key_0 + 4 is Key_4.
    QTest::keyClick(m_form.get(), Qt::Key(Qt::Key_0 + ziffer), Qt::AltModifier);
    QVERIFY(schalter->isChecked());
    // No click is expected where the row was selected already, and exactly one in the other cases.
    QCOMPARE(klicks.count(), toggle == vorher ? 0 : 1);
    const TForm1::Seitenzustand mitTaste = m_form->seitenzustand();

    // Back to the start for the mouse's turn. Where the key changed nothing, undo must leave the
    // page as it is.
    m_form->rueckgaengig();
    QVERIFY(m_form->seitenzustand() == anfang);
    // A click on a selected toggle would switch it off, so the click is made only where the undo
    // has left the toggle unselected.
    if (!schalter->isChecked())
        QTest::mouseClick(schalter, Qt::LeftButton);
    QVERIFY(m_form->seitenzustand() == mitTaste);
}

void TestBarrierefreiheit::strgNullWieRechtsklick_data()
{
    // The slider value to start from, reached in single steps: negative to the left, positive to
    // the right.
    QTest::addColumn<int>("anpassung");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("darkened, focus on a slider") << -7 << "Regler_Rot";
    QTest::newRow("lightened, focus in a preview field") << 4 << "Menue2";
    QTest::newRow("lightest, focus in a size box") << 10 << "Groesse3";
}

void TestBarrierefreiheit::strgNullWieRechtsklick()
{
    QFETCH(int, anpassung);
    QFETCH(QString, fokus);
    auto *regler = control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    m_form->ReglerSetzen(Farbwert::ausKanaelen(120, 100, 80));
    // With the adjustment at 0 this is also the mixing colour, and both ways of resetting have to
    // lead back to it.
    const Farbwert grund = m_form->Grundfarbe();
    // Moved as the user moves it, by keys.
    const auto verschieben = [&] {
        regler->setFocus(Qt::TabFocusReason);
        // One key press per step, so -7 is seven presses of Left and 4 is four of Right. The
        // checks after the loop make sure that there is something to reset.
        for (int i = 0; i < std::abs(anpassung); ++i)
            QTest::keyClick(regler, anpassung < 0 ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(regler->value(), anpassung);
        QVERIFY(m_form->Mischfarbe() != grund);
    };
    verschieben();
    control(m_form.get(), fokus)->setFocus(Qt::TabFocusReason);
    // Sent to the control that holds the focus, not to the slider: the shortcut must work from a
    // preview field or a size box as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(regler->value(), 0);
    QCOMPARE(m_form->Mischfarbe(), grund);

    // The right click ends the same way: the press, then the menu request
    // that the platform sends with it.
    verschieben();
    // The same point serves the press and the menu request, which needs it both in the slider's
    // own coordinates and on the screen.
    const QPoint stelle = regler->rect().center();
    QTest::mouseClick(regler, Qt::RightButton, {}, stelle);
    // QTest::mouseClick sends only the press and the release to the widget, so the menu request
    // has to be sent by hand.
    QContextMenuEvent menue(QContextMenuEvent::Mouse, stelle, regler->mapToGlobal(stelle));
    QApplication::sendEvent(regler, &menue);
    QCOMPARE(regler->value(), 0);
    QCOMPARE(m_form->Mischfarbe(), grund);
}

void TestBarrierefreiheit::kontextmenueMitTaste_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("taste");
    // True where the menu of the rows is expected, false where the control shows a menu of its
    // own.
    QTest::addColumn<bool>("zeilenmenue");
    const struct
    {
        const char *name;
        // Key and modifiers are packed into one int, so both ways of opening a menu fit the same
        // data column; the test takes them apart again.
        int taste;
    } tasten[] = {{"Menu", Qt::Key_Menu}, {"Shift+F10", (Qt::SHIFT | Qt::Key_F10).toCombined()}};
    for (const auto &t : tasten) {
        QTest::addRow("%s on Kopieren of the background", t.name)
            << "KopierenHintergrund" << t.taste << true;
        QTest::addRow("%s on a toggle", t.name) << "Zeile2" << t.taste << true;
        QTest::addRow("%s on a bold box", t.name) << "Fett5" << t.taste << true;
        QTest::addRow("%s on a size box: its own menu", t.name) << "Groesse4" << t.taste << false;
        QTest::addRow("%s on a preview field: its own menu", t.name)
            << "Menue1" << t.taste << false;
    }
}

// What a right click beside a row's buttons opens, the keyboard opens from the
// buttons of the row, at the focused one; a control with a menu of its own
// shows that one.
void TestBarrierefreiheit::kontextmenueMitTaste()
{
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    QFETCH(bool, zeilenmenue);
    QWidget *ziel = control(m_form.get(), fokus);
    ziel->setFocus(Qt::TabFocusReason);
    const QKeyCombination kombination = QKeyCombination::fromCombined(taste);
    // A spin box runs its menu in a loop of its own: the menu is seen and
    // closed from inside it, or once the key has been handled.
    QPointer<QMenu> offen;
    QRect ort;
    // Set up before the key is sent: the timer fires in the next event loop to run, which is the
    // menu's own if keyClick does not return until the menu closes, and otherwise that of the
    // waiting check below.
    QTimer::singleShot(0, this, [&] {
        offen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (offen) {
            // The place is noted before closing, since the menu may be gone afterwards.
            ort = offen->geometry();
            offen->close();
        }
    });
    QTest::keyClick(ziel, kombination.key(), kombination.keyboardModifiers());
    // Waits until the timer has run. If no menu was open at that moment, the rectangle stays null
    // and the test fails here.
    QTRY_VERIFY(!ort.isNull());
    // The rows' menu is made as it first opens and then kept; a control's own
    // menu is gone once closed.
    const bool zeilenmenueOffen =
        offen &&
        offen->actions().contains(control<QAction>(m_form.get(), QStringLiteral("Rueckgaengig")));
    QCOMPARE(zeilenmenueOffen, zeilenmenue);
    // The place is checked for the rows' menu alone.
    if (!zeilenmenue)
        return;
    // At the control, not where the pointer happens to be.
    const QRect control(ziel->mapToGlobal(QPoint(0, 0)), ziel->size());
    // The menu's top left corner must lie within the control's rectangle, both in screen
    // coordinates.
    QVERIFY2(control.contains(ort.topLeft()),
             qPrintable(QStringLiteral("menu at %1,%2").arg(ort.x()).arg(ort.y())));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestBarrierefreiheit)
#include "tst_barrierefreiheit.moc"
