#include "anwendung.h"
#include "fensterhilfen.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace {
QString accText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(object);
    return schnittstelle ? schnittstelle->text(text) : QStringLiteral("<no interface>");
}

} // namespace

class TestBarrierefreiheit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    void init();
    void cleanup() { m_form.reset(); }

    void namenUndBeschreibungen_data();
    void namenUndBeschreibungen();
    void jedesBedienelementIstBenannt();
    void namenFolgenDenBeschriftungen();
    void formenMeldenIhreFarbe();
    void formBeschreibtIhreFuellung();
    void tabulatorErreichtJedesBedienelement_data();
    void tabulatorErreichtJedesBedienelement();

private:
    QList<QWidget *> registrierte() const;
    QStringList tabulatorKette();

    std::unique_ptr<TForm1> m_form;
};

void TestBarrierefreiheit::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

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
    QTest::newRow("spin box: the label before it") << "Variationenzahl"
                                                   << "Anzahl Variationen" << QString();
    QTest::newRow("line edit: its label buddy") << "RGB_Eingabe"
                                                << "RGB-Eingabe"
                                                << "Eingabe eines Farbwertes in der Form FFFFFF";
    QTest::newRow("multi-line field: hint")
        << "Menue6"
        << "Texteingabefeld: Hier kann etwas geschrieben werden!"
        << "Texteingabefeld: Hier kann etwas geschrieben werden!";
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

    QWidget *w = ::control(m_form.get(), control);
    QCOMPARE(accText(w, QAccessible::Name), name);
    QCOMPARE(accText(w, QAccessible::Description), beschreibung);
}

void TestBarrierefreiheit::jedesBedienelementIstBenannt()
{
    // Whatever the keyboard reaches must say what it is; the selection toggles
    // say it through their caption and state, the rest through a name.
    for (QWidget *w : registrierte()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabWidget *>(w))
            continue;
        const QString name = accText(w, QAccessible::Name);
        const QString beschreibung = accText(w, QAccessible::Description);
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!name.trimmed().isEmpty() || !beschreibung.isEmpty(), qPrintable(w->objectName()));
    }
}

void TestBarrierefreiheit::namenFolgenDenBeschriftungen()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0x12, 0xAB, 0x07));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("GB_Rot")), QAccessible::Name),
             QStringLiteral(" Rot 12 "));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Gruen")), QAccessible::Name),
             QStringLiteral(" Grün AB "));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen")),
                     QAccessible::Name),
             QStringLiteral(" Mischfarbe 12AB07 "));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen")),
                     QAccessible::Description),
             QStringLiteral("Abdunkeln - Aufhellen\nRechtsklick für Nullstellung"));

    // Moving the slider by keyboard changes the caption, and so the name.
    auto *rot = control(m_form.get(), QStringLiteral("Regler_Rot"));
    rot->setFocus();
    QTest::keyClick(rot, Qt::Key_Right);
    QCOMPARE(accText(rot, QAccessible::Name), QStringLiteral(" Rot 13 "));

    // The selection toggles show only "X" or a blank: their names say which
    // element they select, and their state says whether it is selected.
    auto *hintergrund = control<QAbstractButton>(m_form.get(), QStringLiteral("Hintergrund"));
    auto *zeile2 = control<QAbstractButton>(m_form.get(), QStringLiteral("Zeile2"));
    QCOMPARE(accText(hintergrund, QAccessible::Name), QStringLiteral("Hintergrund"));
    QCOMPARE(accText(zeile2, QAccessible::Name), QStringLiteral("Zeile 2"));
    QTest::mouseClick(zeile2, Qt::LeftButton);
    QVERIFY(zeile2->isChecked());
    QCOMPARE(zeile2->text(), QStringLiteral("X"));
    QCOMPARE(accText(zeile2, QAccessible::Name), QStringLiteral("Zeile 2"));
    QVERIFY(QAccessible::queryAccessibleInterface(zeile2)->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(hintergrund)->state().checked);
}

void TestBarrierefreiheit::formenMeldenIhreFarbe()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(0xC8, 0x10, 0x3F));
    QCOMPARE(accText(control(m_form.get(), QStringLiteral("Shape_Mischfarbe")),
                     QAccessible::Description),
             QStringLiteral("C8103F"));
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
        QCOMPARE(accText(shape, QAccessible::Description), farbText(shape->fillColour()));
        ++formen;
    }
    QVERIFY(formen > 24);
}

void TestBarrierefreiheit::formBeschreibtIhreFuellung()
{
    Shape shape;
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("FFFFFF"));
    shape.setFillColour(Farbwert::ausKanaelen(0x01, 0x02, 0x03));
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("010203"));
    // The hint does not hide the colour.
    shape.setToolTip(QStringLiteral("Hinweis"));
    shape.setFillColour(Farbwert::ausKanaelen(0xAB, 0xCD, 0xEF));
    QCOMPARE(accText(&shape, QAccessible::Description), QStringLiteral("ABCDEF"));
}

QStringList TestBarrierefreiheit::tabulatorKette()
{
    // Start on the page's tab bar and press Tab until focus comes back round.
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    seiten->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList kette;
    QWidget *start = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        if (w == start)
            break;
        // Spin boxes take focus through their inner line edit.
        while (w && (w->objectName().isEmpty() || m_form->FindComponent(w->objectName()) != w))
            w = w->parentWidget();
        kette.append(w ? w->objectName() : QString());
    }
    return kette;
}

void TestBarrierefreiheit::tabulatorErreichtJedesBedienelement_data()
{
    QTest::addColumn<int>("seite");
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
    QTest::newRow("cube page") << 4 << QStringList{};
}

void TestBarrierefreiheit::tabulatorErreichtJedesBedienelement()
{
    QFETCH(int, seite);
    QFETCH(QStringList, reihenfolge);

    control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"))->setCurrentIndex(seite);
    const QStringList kette = tabulatorKette();

    // Every control on screen that takes focus by Tab is in the chain once.
    for (QWidget *w : registrierte()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabWidget *>(w))
            QVERIFY2(kette.count(w->objectName()) == 1,
                     qPrintable(w->objectName() + QLatin1String(": ") + kette.join(u' ')));
    }
    // And the listed controls come in the listed order.
    int vorige = -1;
    for (const QString &name : reihenfolge) {
        const int stelle = kette.indexOf(name);
        QVERIFY2(stelle > vorige, qPrintable(name + QLatin1String(": ") + kette.join(u' ')));
        vorige = stelle;
    }
}

QTEST_MAIN(TestBarrierefreiheit)
#include "tst_barrierefreiheit.moc"
