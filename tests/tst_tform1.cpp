/*
 * Tests the main window from outside: controls are looked up by object name and moved, and the
 * results are read from captions, colours and drawn pixels. init() makes a new form before each
 * test and each table row and cleanup() closes it, so no row sees another's colour. Moving a
 * channel slider or calling ReglerSetzen gives a base colour with brightness 0; moving the
 * brightness slider mixes a new colour from the same base. When mischfarbeVerarbeitet is emitted
 * both values are already final, and several tests count it, since one change has to give one
 * signal.
 */
#include "anwendung.h"
#include "elementnamen.h"
#include "entwurf.h"
#include "fensterhilfen.h"
#include "helligkeit.h"
#include "qtfarbe.h"
#include "shape.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// The main window's frame, start-up and the colour chain: base colour, brightness
// slider and mixing colour.
class TestTForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
    // Some functions look at the window before it is shown.
    void init() { m_form.anlegen(); }
    // Qt Test calls this even when a check has failed and left the test early, so the form is
    // closed in that case too.
    void cleanup() { m_form.schliessen(); }

    void fensterRahmen();
    void entwurfPasstZusammen();
    void texteUndHinweise_data();
    void texteUndHinweise();
    void seitenUndStartseite();
    void startfarbeGehtDurchDieKette();

    void kanalTitel_data();
    void kanalTitel();
    void helligkeitsBereich_data();
    void helligkeitsBereich();
    void helligkeitsreglerMischtUndZeigtDenWert();

    void dreiGeaenderteKanaeleGebenEineUebergabe();
    void reglerSetzenMitGleicherFarbeSetztHelligkeitZurueck();
    void farbeMitAnpassungSetzenUebergibtGenauEinmal_data();
    void farbeMitAnpassungSetzenUebergibtGenauEinmal();
    void neueGrundfarbeWirdMitAnpassungNullUebergeben();

    void rechtsklickSetztHelligkeitZurueckOhneMenue();
    void klickAufMischfarbeKopiert_data();
    void klickAufMischfarbeKopiert();

private:
    QSlider *slider(const char *name) const { return control<QSlider>(m_form.get(), name); }

    Fenster m_form;
};

void TestTForm1::fensterRahmen()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Chromela"));
    QVERIFY(!m_form->windowIcon().isNull());
    // The title and the icon can be read at once; sizes and places are checked after showing, when
    // the layouts have been applied.
    QVERIFY(m_form.zeigen());
    QCOMPARE(control<QWidget>(m_form.get(), "Vorschau")->width(), Entwurf::Vorschau.width());
    QCOMPARE(control<QWidget>(m_form.get(), "Panel3")->width(), Entwurf::Elementspalte.width());
    QCOMPARE(control<QWidget>(m_form.get(), "Vorschau")->geometry().topLeft(),
             QPoint(Entwurf::FensterRand, Entwurf::FensterRand));
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Mischfarbe")->height(), Entwurf::MischfarbeHoehe);
}

// The designed places fit together: the element rows fill their column, and in
// every container each control lies inside and covers no other.
void TestTForm1::entwurfPasstZusammen()
{
    using namespace Entwurf;
    // One background row and six text rows have to fill the column exactly, with no pixel left
    // over or missing.
    QCOMPARE(Hintergrundzeile.hoehe + 6 * Entwurf::Textzeile.hoehe, Elementspalte.height());
    // Returns an empty string if all places fit, otherwise a text for the first that does not. It
    // cannot use QVERIFY2 itself, because that macro leaves its function with a return without a
    // value.
    const auto pruefen = [](const char *behaelter, QSize groesse, const QList<QRect> &orte) {
        for (qsizetype i = 0; i < orte.size(); ++i) {
            // The places are relative to their container, whose area starts at (0, 0). Touching
            // the edge is allowed.
            if (!QRect(QPoint(), groesse).contains(orte[i]))
                return QStringLiteral("%1: place %2 lies outside")
                    .arg(QLatin1String(behaelter))
                    .arg(i);
            // j stops below i, so each pair is compared once. Neighbours that merely touch do not
            // count: 10 pixels from x = 0 end at 9 and the next may begin at 10.
            for (qsizetype j = 0; j < i; ++j) {
                if (orte[i].intersects(orte[j]))
                    return QStringLiteral("%1: places %2 and %3 overlap")
                        .arg(QLatin1String(behaelter))
                        .arg(j)
                        .arg(i);
            }
        }
        return QString();
    };
    // The free text and five headings, each one height below the last; the heading for i = 4 lies
    // four heights under the first.
    QList<QRect> vorschau{Freitext};
    for (int i = 0; i < 5; ++i)
        vorschau << Ueberschrift.translated(0, Ueberschrift.height() * i);
    const QString fehler[] = {
        pruefen("preview", Vorschau, vorschau),
        pruefen("background row", QSize(Elementspalte.width(), Hintergrundzeile.hoehe),
                {Hintergrundzeile.auswahl, Hintergrundbeschriftung, Hintergrundzeile.kopieren,
                 Hintergrundzeile.uebernehmen}),
        pruefen("text row", QSize(Elementspalte.width(), Entwurf::Textzeile.hoehe),
                {Entwurf::Textzeile.auswahl, Fett, Groesse, Schrift, Entwurf::Textzeile.kontrast,
                 Entwurf::Textzeile.kopieren, Entwurf::Textzeile.uebernehmen}),
        pruefen("page Eingabe", Seite,
                {Eingabebeschriftung, Hexeingabe, Farbknopf, Zufallsknopf, Mischfarbknopf,
                 Bildschirmknopf}),
        pruefen("page Variationen", Seite,
                {Anzahlbeschriftung, Anzahl, Variationsreihe,
                 Variationsreihe.translated(0, Variationsreihe.height())}),
    };
    for (const QString &f : fehler)
        QVERIFY2(f.isEmpty(), qPrintable(f));
}

namespace {
// What a control shows as its own text: a caption, or the text of a field.
QString beschriftung(const QWidget *w)
{
    if (const auto *knopf = qobject_cast<const QAbstractButton *>(w))
        return knopf->text();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *feld = qobject_cast<const QLineEdit *>(w))
        return feld->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return text->toPlainText();
    // A slider, for one, has no text of its own and ends up here. The null string compares equal
    // to an empty one, so the table can write QString() for such controls.
    return QString();
}
} // namespace

// Every caption and hint of the window at start, one row per control.
void TestTForm1::texteUndHinweise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    // The object name also serves as the name of the row, so a failure tells which control it was.
    // newRow copies it, which matters because the converted text is gone after the statement.
    const auto zeile = [](const QString &name, const QString &text, const QString &hinweis) {
        QTest::newRow(qPrintable(name)) << name << text << hinweis;
    };

    // The frame and the mixing colour.
    zeile(QStringLiteral("Splitter1"), QString(), QStringLiteral("Vorschaubreite ziehen"));
    zeile(QStringLiteral("Splitter2"), QString(), QStringLiteral("Farbenbreite ziehen"));
    zeile(QStringLiteral("Regler_Abdunkeln_Aufhellen"), QString(),
          QStringLiteral("Abdunkeln - Aufhellen\nRechtsklick für Nullstellung"));
    zeile(QStringLiteral("Shape_Mischfarbe"), QString(),
          QStringLiteral("Anklicken: Kopiere Farbwert in die Zwischenablage"));

    // The preview and its element rows.
    const QString waehlen =
        QStringLiteral("Hier anklicken, wenn dieses Element eingefärbt werden soll");
    const QString kopieren = QStringLiteral("Kopiert die Farbe des Elements in die Zwischenablage");
    const QString uebernehmen = QStringLiteral("Farbe übernehmen >>");
    const QString rgba = QStringLiteral("stellt den RGB-Regler auf die Ausgangsfarbe und den "
                                        "Anpassen-Regler auf die Helligkeitsanpassung ein");
    zeile(QStringLiteral("Hintergrundflaeche"), QString(),
          QStringLiteral("Das ist nur der Hintergrund. Hier kann nichts geschrieben werden"));
    zeile(QStringLiteral("Hintergrund"), QStringLiteral("X"), waehlen);
    zeile(QStringLiteral("Label6"), QStringLiteral("Hintergrund"), QString());
    zeile(QStringLiteral("KopierenHintergrund"), QStringLiteral("Kopieren"), kopieren);
    zeile(QStringLiteral("RGBAHintergrund"), uebernehmen, rgba);
    // The six text rows are built alike and their controls carry the row's number as a suffix,
    // from Zeile1 to RGBA6.
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        zeile(QStringLiteral("Zeile") + n, QStringLiteral(" "), waehlen);
        zeile(QStringLiteral("Fett") + n, QStringLiteral("fett"),
              QStringLiteral("Fett oder schlank, das ist hier die Frage"));
        zeile(QStringLiteral("Groesse") + n, QString(), QStringLiteral("Schriftgröße"));
        zeile(QStringLiteral("Schrift") + n, QStringLiteral("Schrift"),
              QStringLiteral("System-Dialogfenster für Schriftauswahl"));
        zeile(QStringLiteral("Kopieren") + n, QStringLiteral("Kopieren"), kopieren);
        zeile(QStringLiteral("RGBA") + n, uebernehmen, rgba);
        // Rows 1 to 5 have a caption taken from elementname(); Menue6 is a field to write in, with
        // another hint and no text at the start, and gets its own row after the loop.
        if (i < 6)
            zeile(QStringLiteral("Menue") + n, elementname(std::size_t(i)),
                  QStringLiteral("Die Menüpunkte können geändert werden!"));
    }
    zeile(QStringLiteral("Menue6"), QString(),
          QStringLiteral("Texteingabefeld: Hier kann etwas geschrieben werden!"));

    // The input page.
    zeile(QStringLiteral("Label7"), QStringLiteral("RGB-Eingabe"), QString());
    zeile(QStringLiteral("RGB_Eingabe"), QString(),
          QStringLiteral("Eingabe eines Farbwertes in der Form FFFFFF"));
    zeile(QStringLiteral("ColorButton1"), QString(), QStringLiteral("Systemeigene Farbauswahl"));
    zeile(QStringLiteral("Zufallsfarbe"), QStringLiteral("Zufällige Farbe"), QString());
    zeile(QStringLiteral("RGBA_to_RGB"), QStringLiteral("Mischfarbe als Grundfarbe einstellen"),
          QStringLiteral("Die abgedunkelte oder aufgehellte Mischfarbe wird als Grundfarbe "
                         "ohne Abdunklung oder Aufhellung eingestellt"));

    // The variations page.
    zeile(QStringLiteral("Label1"), QStringLiteral("Anzahl Variationen"), QString());
    zeile(QStringLiteral("Variationen"), QString(),
          QStringLiteral("Variationen der Originalfarbe (in der Mitte)"));
    zeile(QStringLiteral("Komplementaer"), QString(),
          QStringLiteral("Variationen der Komplementärfarbe"));

    // The harmonies page: the sliders' captions show the start colour, so
    // only the rows are listed.
    const std::pair<const char *, const char *> harmonien[] = {
        {"HarmonieAnalog", "Analog"},
        {"HarmonieKomplementaer", "Komplementär"},
        {"HarmonieGeteilt", "Geteilt komplementär"},
        {"HarmonieTriade", "Triade"},
        {"HarmonieQuadrat", "Quadrat"},
    };
    // The names are plain ASCII, but a text such as Komplementär holds a character of two bytes in
    // UTF-8, which fromLatin1 would turn into two characters.
    for (const auto &[name, text] : harmonien) {
        // The row itself has neither text nor hint; its caption is a control of its own whose name
        // ends in Titel.
        zeile(QString::fromLatin1(name), QString(), QString());
        zeile(QString::fromLatin1(name) + QStringLiteral("Titel"), QString::fromUtf8(text),
              QString());
    }
}

void TestTForm1::texteUndHinweise()
{
    // Only the name is fetched. QTEST reads the expected value from the column it is given.
    QFETCH(QString, name);
    const QWidget *w = control(m_form.get(), name);
    QTEST(beschriftung(w), "text");
    QTEST(w->toolTip(), "hinweis");
}

void TestTForm1::seitenUndStartseite()
{
    auto *seiten = control<QTabWidget>(m_form.get(), "PageControl1");
    const QStringList titel{"Farbregler",  "Farben", "Eingabe",
                            "Variationen", "Modell", "Harmonien"};
    const QStringList hinweise{"Regler zum Einstellen einer Farbe",
                               "Farbpalette zum Auswählen",
                               "verschiedene Eingabemöglichkeiten",
                               "Variationen der Grundfarbe",
                               "",
                               "Farbharmonien im OKLCH-Farbraum"};
    // Checked before the loop, which relies on six pages and six entries in both lists.
    QCOMPARE(seiten->count(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(seiten->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        QCOMPARE(seiten->tabText(i), titel[i]);
        QCOMPARE(seiten->tabToolTip(i), hinweise[i]);
    }
    QCOMPARE(seiten->currentWidget()->objectName(), QStringLiteral("TabSheet1"));

    // At the designed size six tabs need more than the bar's width: the bar
    // scrolls, and no caption is cut short. At the start the first five show
    // whole beside the scroll arrows.
    QVERIFY(m_form.zeigen());
    QTabBar *leiste = seiten->tabBar();
    QVERIFY(leiste->usesScrollButtons());
    QCOMPARE(leiste->elideMode(), Qt::ElideNone);
    // Starts at the right end of the bar and is lowered to the x of the leftmost visible scroll
    // arrow, so it holds where the space for tabs ends.
    int pfeile = leiste->width();
    for (const QWidget *pfeil : leiste->findChildren<QToolButton *>()) {
        if (pfeil->isVisible())
            pfeile = std::min(pfeile, pfeil->x());
    }
    // Index 4 is the fifth tab. right() is its last column of pixels, so it has to be smaller than
    // the x of the first arrow.
    QVERIFY2(leiste->tabRect(4).right() < pfeile,
             qPrintable(QStringLiteral("the fifth tab ends at %1, the arrows begin at %2")
                            .arg(leiste->tabRect(4).right())
                            .arg(pfeile)));
    for (int i = 0; i < 6; ++i) {
        const int text = leiste->fontMetrics().horizontalAdvance(titel[i]);
        // Wider than the caption alone, so each text fits in whole, including that of the sixth
        // tab, which may lie behind the arrows.
        QVERIFY2(leiste->tabRect(i).width() > text,
                 qPrintable(QStringLiteral("tab %1 is %2 wide for a caption of %3")
                                .arg(titel[i])
                                .arg(leiste->tabRect(i).width())
                                .arg(text)));
    }
}

void TestTForm1::startfarbeGehtDurchDieKette()
{
    // The start colour went through the whole chain before the window shows.
    const Farbwert start = m_form->Grundfarbe();
    QCOMPARE(m_form->Mischfarbe(), start);
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Mischfarbe")->title(),
             QStringLiteral(" Mischfarbe %1 ").arg(farbText(start)));
    QCOMPARE(m_form->Anpassung(), 0);
    // The lower end of the brightness range follows from the base colour; for pure red it is -255,
    // for black 0.
    QCOMPARE(slider("Regler_Abdunkeln_Aufhellen")->minimum(),
             AbstandSchwarz(start.rot(), start.gruen(), start.blau()));
}

void TestTForm1::kanalTitel_data()
{
    // Each row names one channel's slider, its group box and its strip. The title shows the
    // position as two hex digits, 10 as 0A and 171 as AB, and the strip's colour has this channel
    // alone, the other two at 0.
    QTest::addColumn<QString>("regler");
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QString>("streifen");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<Farbwert>("streifenfarbe");
    QTest::newRow("red at 10") << "Regler_Rot"
                               << "GB_Rot"
                               << "Shape_Rot" << 10 << " Rot 0A "
                               << Farbwert::ausKanaelen(10, 0, 0);
    QTest::newRow("green at 255") << "Regler_Gruen"
                                  << "GB_Gruen"
                                  << "Shape_Gruen" << 255 << " Grün FF " << Farben::Limone;
    QTest::newRow("blue at 0") << "Regler_Blau"
                               << "GB_Blau"
                               << "Shape_Blau" << 0 << " Blau 00 " << Farben::Schwarz;
    QTest::newRow("blue at 171") << "Regler_Blau"
                                 << "GB_Blau"
                                 << "Shape_Blau" << 171 << " Blau AB "
                                 << Farbwert::ausKanaelen(0, 0, 171);
}

void TestTForm1::kanalTitel()
{
    QFETCH(QString, regler);
    QFETCH(QString, gruppe);
    QFETCH(QString, streifen);
    QFETCH(int, position);
    QFETCH(QString, titel);
    QFETCH(Farbwert, streifenfarbe);
    auto *r = m_form->findChild<QSlider *>(regler);
    // Start away from the target so the handler really runs.
    r->setValue(position == 128 ? 0 : 128);
    r->setValue(position);
    QCOMPARE(m_form->findChild<QGroupBox *>(gruppe)->title(), titel);
    QCOMPARE(m_form->findChild<Shape *>(streifen)->fillColour(), streifenfarbe);
    QCOMPARE(m_form->Mischfarbe(), m_form->Grundfarbe());
}

void TestTForm1::helligkeitsBereich_data()
{
    QTest::addColumn<Farbwert>("farbe");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // The limits match the rounded straight distances to black and to white in RGB: red is 255
    // from black and the root of 255² + 255², about 360.6, from white, which gives 361.
    QTest::newRow("red") << Farben::Rot << -255 << 361;
    // Black cannot get darker nor white lighter, so one side of the range is 0; the other is the
    // full diagonal, 255 times the root of 3, about 441.7.
    QTest::newRow("black") << Farben::Schwarz << 0 << 442;
    QTest::newRow("white") << Farben::Weiss << -442 << 0;
}

void TestTForm1::helligkeitsBereich()
{
    QFETCH(Farbwert, farbe);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QSlider *helligkeit = slider("Regler_Abdunkeln_Aufhellen");
    // Goes to the lower end of the range first, so that the 0 checked below is the work of
    // ReglerSetzen.
    helligkeit->setValue(helligkeit->minimum());
    m_form->ReglerSetzen(farbe);
    QCOMPARE(helligkeit->minimum(), minimum);
    QCOMPARE(helligkeit->maximum(), maximum);
    QCOMPARE(helligkeit->value(), 0);
    QCOMPARE(m_form->Mischfarbe(), farbe);
}

void TestTForm1::helligkeitsreglerMischtUndZeigtDenWert()
{
    QVERIFY(m_form.zeigen());
    m_form->ReglerSetzen(Farben::Rot);
    QSlider *helligkeit = slider("Regler_Abdunkeln_Aufhellen");
    helligkeit->setFocus();
    helligkeit->setValue(-84);
    QTest::keyClick(helligkeit, Qt::Key_PageDown); // one page: 16 further
    QCOMPARE(helligkeit->value(), -100);
    // 100 steps towards black take 100 off red's 255 and leave 155, which is 9B.
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0x9B, 0, 0));
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Mischfarbe")->title(),
             QStringLiteral(" Mischfarbe 9B0000 "));
    QCOMPARE(m_form->Grundfarbe(), Farben::Rot);
    helligkeit->setValue(100);
    // Towards white the 100 steps are part of a way of about 360.6, so green and blue rise by 255
    // * 100 / 360.6, about 71 or 47 in hex, and red stays at FF.
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(0xFF, 0x47, 0x47));
    // A grab shows what the user sees, not just the stored value.
    QWidget *shape = control<QWidget>(m_form.get(), "Shape_Mischfarbe");
    QCOMPARE(ausQColor(shape->grab().toImage().pixelColor(shape->width() / 2, shape->height() / 2)),
             Farbwert::ausKanaelen(0xFF, 0x47, 0x47));
}

void TestTForm1::dreiGeaenderteKanaeleGebenEineUebergabe()
{
    // Chosen so that each of the three channels differs from the next colour. The spy comes after
    // this call and counts only the second.
    m_form->ReglerSetzen(Farbwert::ausKanaelen(1, 2, 3));
    QSignalSpy uebergaben(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    m_form->ReglerSetzen(Farbwert::ausKanaelen(200, 100, 50));
    // Three sliders move, but the colour is handed on once, not once per channel with half-set
    // colours in between.
    QCOMPARE(uebergaben.count(), 1);
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Rot")->title(), QStringLiteral(" Rot C8 "));
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Gruen")->title(), QStringLiteral(" Grün 64 "));
    QCOMPARE(control<QGroupBox>(m_form.get(), "GB_Blau")->title(), QStringLiteral(" Blau 32 "));
    QCOMPARE(m_form->Mischfarbe(), Farbwert::ausKanaelen(200, 100, 50));
}

void TestTForm1::reglerSetzenMitGleicherFarbeSetztHelligkeitZurueck()
{
    const Farbwert basis = Farbwert::ausKanaelen(40, 80, 120);
    m_form->ReglerSetzen(basis);
    QSignalSpy uebergaben(m_form.get(), &TForm1::mischfarbeVerarbeitet);
    m_form->ReglerSetzen(basis);
    QCOMPARE(uebergaben.count(), 0); // nothing changed, nothing handed on

    slider("Regler_Abdunkeln_Aufhellen")->setValue(-30);
    QCOMPARE(uebergaben.count(), 1);
    QVERIFY(m_form->Mischfarbe() != basis);
    m_form->ReglerSetzen(basis);
    // The base is the same as before, but the brightness goes from -30 back to 0. That is a
    // change, so this call does give a signal.
    QCOMPARE(uebergaben.count(), 2);
    QCOMPARE(m_form->Mischfarbe(), basis);
    QCOMPARE(m_form->Anpassung(), 0);
}

void TestTForm1::farbeMitAnpassungSetzenUebergibtGenauEinmal_data()
{
    QTest::addColumn<Farbwert>("vorher");
    QTest::addColumn<int>("vorherAnpassung");
    QTest::addColumn<Farbwert>("basis");
    QTest::addColumn<int>("anpassung");
    QTest::addColumn<int>("erwarteteAnpassung");
    const Farbwert braun = Farbwert::ausKanaelen(0x99, 0x66, 0x33);
    // Unlike ReglerSetzen, this call hands the colour on even when nothing differs.
    QTest::newRow("nothing changes") << braun << 20 << braun << 20 << 20;
    QTest::newRow("new colour and adjustment") << braun << 0 << Farben::Rot << -100 << -100;
    // 300 fits red, whose range ends at 361, but white has nothing above 0, so 300 becomes 0.
    QTest::newRow("adjustment clamped to the new range")
        << Farben::Rot << 300 << Farben::Weiss << 300 << 0;
}

void TestTForm1::farbeMitAnpassungSetzenUebergibtGenauEinmal()
{
    QFETCH(Farbwert, vorher);
    QFETCH(int, vorherAnpassung);
    QFETCH(Farbwert, basis);
    QFETCH(int, anpassung);
    QFETCH(int, erwarteteAnpassung);
    m_form->FarbeMitAnpassungSetzen(vorher, vorherAnpassung);

    // Filled while the signal is being sent, so the list shows how often it came and also that the
    // adjustment was final by then.
    QList<int> gesehen;
    connect(m_form.get(), &TForm1::mischfarbeVerarbeitet, this,
            [&] { gesehen << m_form->Anpassung(); });
    m_form->FarbeMitAnpassungSetzen(basis, anpassung);
    QCOMPARE(gesehen, QList<int>{erwarteteAnpassung});
    QCOMPARE(m_form->Mischfarbe(),
             FarbeAnpassen(erwarteteAnpassung, basis.rot(), basis.gruen(), basis.blau()));
}

// The element that receives a new base colour must store the adjustment that
// made the colour it shows: 0, not the position the slider had before.
void TestTForm1::neueGrundfarbeWirdMitAnpassungNullUebergeben()
{
    m_form->ReglerSetzen(Farbwert::ausKanaelen(100, 100, 100));
    // A position other than 0, so that an outdated adjustment would show up in the list below.
    slider("Regler_Abdunkeln_Aufhellen")->setValue(-50);
    QList<QPair<Farbwert, int>> gesehen;
    connect(m_form.get(), &TForm1::mischfarbeVerarbeitet, this, [&] {
        gesehen.append({m_form->Mischfarbe(), m_form->Anpassung()});
    });
    // Changes red alone, from 100 to 30. This gives a new base and also sets the brightness back,
    // yet one signal has to come, with both values in step.
    slider("Regler_Rot")->setValue(30);
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].first, Farbwert::ausKanaelen(30, 100, 100));
    QCOMPARE(gesehen[0].second, 0);
}

void TestTForm1::rechtsklickSetztHelligkeitZurueckOhneMenue()
{
    QVERIFY(m_form.zeigen());
    m_form->ReglerSetzen(Farbwert::ausKanaelen(90, 60, 30));
    QSlider *helligkeit = slider("Regler_Abdunkeln_Aufhellen");
    helligkeit->setValue(-5);
    QVERIFY(m_form->Mischfarbe() != m_form->Grundfarbe());

    // For this colour the range runs from about -112 to 340, so at -5 the handle stands in the
    // left part. A click near the right end would move it far if it were taken as a click on the
    // groove.
    const QPoint stelle(helligkeit->width() - 5, helligkeit->height() / 2);
    QTest::mouseClick(helligkeit, Qt::RightButton, {}, stelle);
    // Sent by hand, as mouseClick sends only press and release and a menu would be opened by this
    // event.
    QContextMenuEvent menue(QContextMenuEvent::Mouse, stelle, helligkeit->mapToGlobal(stelle));
    QApplication::sendEvent(helligkeit, &menue);

    QCOMPARE(helligkeit->value(), 0);
    QCOMPARE(m_form->Mischfarbe(), m_form->Grundfarbe());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestTForm1::klickAufMischfarbeKopiert_data()
{
    QTest::addColumn<Qt::MouseButton>("taste");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestTForm1::klickAufMischfarbeKopiert()
{
    QFETCH(Qt::MouseButton, taste);
    QVERIFY(m_form.zeigen());
    m_form->ReglerSetzen(Farbwert::ausKanaelen(10, 0, 255));
    // Replaced by a known other text, so a colour left from the row before cannot pass as the
    // copied one.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::mouseClick(control<QWidget>(m_form.get(), "Shape_Mischfarbe"), taste, {}, QPoint(5, 5));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0A00FF"));
}

QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
