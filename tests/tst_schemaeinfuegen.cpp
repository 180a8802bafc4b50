#include "anwendung.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "schemaformate.h"
#include "schemalesen.h"
#include "seitenhilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>

#include <functional>

namespace {
// What a format carries beside the colours.
bool traegtGedaechtnis(Schemaformat f)
{
    return f != Schemaformat::GimpPalette;
}
bool traegtKursiv(Schemaformat f)
{
    return f == Schemaformat::Css || f == Schemaformat::Scss;
}

const Farbwert rot = Farbwert::ausKanaelen(0xFF, 0, 0);
const Farbwert blau = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);

// A row's colour as the user sets it: a base colour and the brightness moved.
struct Zeilenfarbe
{
    Farbwert grundfarbe;
    int anpassung;
};
// The page a scheme is copied from: every row with a memory of its own.
const Zeilenfarbe Ausgangsfarben[ElementAnzahl] = {
    {Farbwert::ausKanaelen(0xF4, 0xF1, 0xEA), 0},   {Farbwert::ausKanaelen(0x3A, 0x7B, 0xD5), -40},
    {Farbwert::ausKanaelen(0x80, 0x20, 0x20), -10}, {Farbwert::ausKanaelen(0x20, 0x80, 0x20), 6},
    {Farbwert::ausKanaelen(0x10, 0x10, 0x10), 0},   {Farbwert::ausKanaelen(0x70, 0x70, 0x20), 12},
    {Farbwert::ausKanaelen(0x40, 0x40, 0x60), -3},
};
// Its dark scheme, where it has one: the derived twin with two rows changed.
const Zeilenfarbe Dunkelaenderungen[] = {
    {Farbwert::ausKanaelen(0x90, 0xC0, 0xF0), -20},
    {Farbwert::ausKanaelen(0xE0, 0xB0, 0x60), 8},
};
constexpr int DunkelZeilen[] = {1, 3};

struct Schriftplan
{
    int familie; // index into the machine's families
    double punkte;
    QFont::Weight gewicht;
    bool kursiv;
};
// Whole points: the font dialog offers no others.
const Schriftplan Ausgangsschriften[TextelementAnzahl] = {
    {1, 18, QFont::Bold, false}, {0, 10, QFont::Normal, true},  {0, 11, QFont::Normal, false},
    {1, 9, QFont::Bold, false},  {0, 14, QFont::Normal, false}, {1, 12, QFont::Normal, true},
};

// Which dark scheme the page has that a scheme is pasted onto.
enum class Dunkel
{
    Keins,
    Anderes,
};

QString toggleName(int zeile)
{
    return zeile == 0 ? QStringLiteral("Hintergrund") : QStringLiteral("Zeile%1").arg(zeile);
}

// Two families the machine draws under their own names, with bold and italic
// styles, which the font dialog keeps only where the family has them; the
// default first.
QStringList familien()
{
    const auto vollstaendig = [](const QString &familie) {
        bool fett = false;
        bool kursiv = false;
        for (const QString &stil : QFontDatabase::styles(familie)) {
            fett = fett || QFontDatabase::weight(familie, stil) >= QFont::Bold;
            kursiv = kursiv || QFontDatabase::italic(familie, stil);
        }
        return fett && kursiv && QFontInfo(QFont(familie)).family() == familie;
    };
    QStringList liste{QFontInfo(QApplication::font()).family()};
    for (const QString &f : QFontDatabase::families()) {
        if (liste.size() < 2 && !liste.contains(f) && vollstaendig(f))
            liste << f;
    }
    return liste;
}

// A memory that is the colour itself, as a palette gives it.
void ohneGedaechtnis(Farbsatz &satz)
{
    for (Elementfarbe &e : satz)
        e = {e.farbe, e.farbe, 0};
}

// Italic as `seite` has it, for the formats that do not carry it.
void kursivVon(Seitenschema &soll, const Seitenschema &seite)
{
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        soll.schriften[i].kursiv = seite.schriften[i].kursiv;
}

QImage kleinesBild()
{
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(QColor(0x1E, 0x6F, 0xB8));
    return bild;
}

// The text with the first match of `muster` from `ab` on replaced by the
// match's first group and `durch`; unchanged where there is none.
QString ersetzt(const QString &text, const QString &muster, const QString &durch, qsizetype ab = 0)
{
    const QRegularExpressionMatch treffer = QRegularExpression(muster).match(text, ab);
    if (!treffer.hasMatch())
        return text;
    QString ergebnis = text;
    return ergebnis.replace(treffer.capturedStart(), treffer.capturedLength(),
                            treffer.captured(1) + durch);
}

// The heading's colour value in a copied text changed by hand to red, its
// memory left as it was: in the dark scheme or the light one.
QString ueberschriftVonHand(const QString &text, Schemaformat format, bool dunkel)
{
    const QString hex = QStringLiteral("#[0-9a-f]{6}");
    switch (format) {
    case Schemaformat::Css:
    case Schemaformat::Tailwind: {
        const QString name = format == Schemaformat::Css ? QStringLiteral("--ueberschrift")
                                                         : QStringLiteral("--color-ueberschrift");
        if (!dunkel)
            return ersetzt(text, QStringLiteral("(%1:\\s*(?:light-dark\\()?)%2").arg(name, hex),
                           QStringLiteral("#ff0000"));
        return ersetzt(text, QStringLiteral("(%1:\\s*light-dark\\(%2,\\s*)%2").arg(name, hex),
                       QStringLiteral("#ff0000"));
    }
    case Schemaformat::Scss:
        return ersetzt(text,
                       QStringLiteral("(\\$ueberschrift%1:\\s*)%2")
                           .arg(dunkel ? QStringLiteral("-dunkel") : QString(), hex),
                       QStringLiteral("#ff0000"));
    case Schemaformat::Dtcg:
        // The heading's colour token, in the dark context where asked.
        return ersetzt(text,
                       QStringLiteral("(\"\\$description\": \"Überschrift\",\\s*\"\\$value\": "
                                      "\\{\\s*\"colorSpace\": \"srgb\",\\s*)\"components\": "
                                      "\\[[^\\]]*\\],\\s*\"hex\": \"%1\"")
                           .arg(hex),
                       QStringLiteral("\"components\": [1, 0, 0], \"hex\": \"#ff0000\""),
                       dunkel ? text.indexOf(QStringLiteral("\"dunkel\": [")) : 0);
    case Schemaformat::GimpPalette:
        break;
    }
    return text;
}

using Textaenderung = std::function<QString(const QString &)>;
using Schemaaenderung = std::function<void(Seitenschema &)>;
} // namespace

Q_DECLARE_METATYPE(Schemaformat)
Q_DECLARE_METATYPE(Dunkel)
Q_DECLARE_METATYPE(Textaenderung)
Q_DECLARE_METATYPE(Schemaaenderung)

// "Kopieren als" on the real window, and a whole scheme pasted back with
// Ctrl+V: what each format restores, partial, hand-edited and broken texts,
// the order in which a paste tries a scheme, a colour and a picture, and rows
// in the default colour.
class TestSchemaeinfuegen : public QObject
{
    Q_OBJECT

private:
    Fenster m_fenster;
    QStringList m_familien;

    template <typename T = QWidget> T *w(const QString &name) const
    {
        return control<T>(m_fenster.get(), name);
    }
    QLabel *notiz() const { return w<QLabel>(QStringLiteral("Hinweis")); }
    QWidget *bildfenster() const
    {
        return m_fenster->findChild<QWidget *>(QStringLiteral("Bildfarben"));
    }
    bool kannRueckgaengig() const
    {
        return w<QAction>(QStringLiteral("Rueckgaengig"))->isEnabled();
    }
    // Keys to the window itself, past any focused text field.
    void strg(Qt::Key taste, Qt::KeyboardModifiers mehr = {}) const
    {
        QTest::keyClick(m_fenster.get(), taste, Qt::ControlModifier | mehr);
    }
    void einfuegen(const QString &text) const
    {
        QGuiApplication::clipboard()->setText(text);
        notiz()->hide();
        strg(Qt::Key_V);
    }
    QString zwischenablage() const { return QGuiApplication::clipboard()->text(); }

    // Row `zeile` selected by its toggle; -1 releases the selection.
    void auswaehlen(int zeile) const
    {
        if (zeile < 0) {
            const int gewaehlt = m_fenster->seitenzustand().auswahl;
            if (gewaehlt >= 0)
                QTest::mouseClick(w(toggleName(gewaehlt)), Qt::LeftButton);
            return;
        }
        auto *knopf = w<QAbstractButton>(toggleName(zeile));
        if (!knopf->isChecked())
            QTest::mouseClick(knopf, Qt::LeftButton);
    }
    void farbeSetzen(int zeile, const Zeilenfarbe &farbe) const
    {
        auswaehlen(zeile);
        m_fenster->ReglerSetzen(farbe.grundfarbe);
        w<QSlider>(QStringLiteral("Regler_Abdunkeln_Aufhellen"))->setValue(farbe.anpassung);
    }
    // A font as the font dialog gives it to a row, its colour kept.
    void schriftWaehlen(int zeile, const QFont &schrift) const
    {
        auto *dialog = w<FontColourDialog>(QStringLiteral("FontDialog1"));
        dialog->setDialogRunner([schrift](FontColourDialog &d) {
            d.setCurrentFont(schrift);
            return dialogBeenden(d, true);
        });
        QTest::mouseClick(w(QStringLiteral("Schrift%1").arg(zeile)), Qt::LeftButton);
        dialog->setDialogRunner(nullptr);
    }
    QFont schrift(int familie, double punkte, QFont::Weight gewicht, bool kursiv) const
    {
        QFont f(m_familien[familie % m_familien.size()]);
        f.setPointSizeF(punkte);
        f.setWeight(gewicht);
        f.setItalic(kursiv);
        return f;
    }
    void ausgangsseiteEinrichten(bool mitDunkel) const;
    void andereSeiteEinrichten(Dunkel dunkel, bool dunkelZeigen, int auswahl) const;
    QString kopierenUeberKnopf(Schemaformat format) const;
    void einfuegenUndPruefen(const QString &text, const Seitenschema &soll, bool dunkelGezeigt,
                             int auswahl) const;

private slots:
    void initTestCase()
    {
        anwendungEinrichten();
        m_familien = familien();
    }
    void init() { QVERIFY(m_fenster.zeigen(Fenster::Bis::Aktiv)); }
    void cleanup()
    {
        m_fenster.schliessen();
        QGuiApplication::clipboard()->clear();
    }

    void kopieren_data();
    void kopieren();
    void zurueckEinfuegen_data();
    void zurueckEinfuegen();
    void teilweise_data();
    void teilweise();
    void vonHandGeaendert_data();
    void vonHandGeaendert();
    void kaputt_data();
    void kaputt();
    void reihenfolge_data();
    void reihenfolge();
    void standardfarbe_data();
    void standardfarbe();
};

// Every row coloured with a memory of its own and given a font through the
// font dialog; with a dark scheme whose rows 1 and 3 the user changed.
// Zeile2 selected, the light scheme shown, no step yet.
void TestSchemaeinfuegen::ausgangsseiteEinrichten(bool mitDunkel) const
{
    for (int zeile = 0; zeile < int(ElementAnzahl); ++zeile)
        farbeSetzen(zeile, Ausgangsfarben[zeile]);
    for (int zeile = 1; zeile <= int(TextelementAnzahl); ++zeile) {
        const Schriftplan &s = Ausgangsschriften[zeile - 1];
        schriftWaehlen(zeile, schrift(s.familie, s.punkte, s.gewicht, s.kursiv));
    }
    if (mitDunkel) {
        QTest::mouseClick(w(QStringLiteral("SchemaDunkel")), Qt::LeftButton);
        for (std::size_t i = 0; i < std::size(DunkelZeilen); ++i)
            farbeSetzen(DunkelZeilen[i], Dunkelaenderungen[i]);
        QTest::mouseClick(w(QStringLiteral("SchemaHell")), Qt::LeftButton);
    }
    auswaehlen(2);
    m_fenster->verlaufNeuBeginnen();
}

// The page changed in everything a scheme carries: a proposal's colours,
// other fonts through the dialog, other sizes and boldness in the rows, and
// the dark scheme as asked.
void TestSchemaeinfuegen::andereSeiteEinrichten(Dunkel dunkel, bool dunkelZeigen, int auswahl) const
{
    if (m_fenster->hatDunkel() && dunkel == Dunkel::Keins)
        w<QAction>(QStringLiteral("DunkelEntfernen"))->trigger();
    if (m_fenster->dunkelGezeigt())
        QTest::mouseClick(w(QStringLiteral("SchemaHell")), Qt::LeftButton);
    m_fenster->vorschlagAnwenden(4);
    for (int zeile = 1; zeile <= int(TextelementAnzahl); ++zeile) {
        const Schriftplan &s = Ausgangsschriften[zeile - 1];
        w<QSpinBox>(QStringLiteral("Groesse%1").arg(zeile))->setValue(int(s.punkte) + 7);
        if (zeile % 3 == 0)
            QTest::mouseClick(w(QStringLiteral("Fett%1").arg(zeile)), Qt::LeftButton);
        schriftWaehlen(zeile,
                       schrift(s.familie + 1, s.punkte + 4,
                               s.gewicht == QFont::Bold ? QFont::Normal : QFont::Bold, !s.kursiv));
    }
    if (dunkel == Dunkel::Anderes) {
        if (m_fenster->hatDunkel())
            w<QAction>(QStringLiteral("DunkelAbleiten"))->trigger();
        else
            QTest::mouseClick(w(QStringLiteral("SchemaDunkel")), Qt::LeftButton);
        farbeSetzen(4, {Farbwert::ausKanaelen(0x30, 0xA0, 0x90), 5});
        if (!dunkelZeigen)
            QTest::mouseClick(w(QStringLiteral("SchemaHell")), Qt::LeftButton);
    }
    auswaehlen(auswahl);
    m_fenster->verlaufNeuBeginnen();
}

// "Kopieren als …" on the page "Eingabe", and the entry in the menu it opens.
QString TestSchemaeinfuegen::kopierenUeberKnopf(Schemaformat format) const
{
    m_fenster.zeigeSeite(QStringLiteral("TabSheet3"));
    return kopierenAlsUeberKnopf(w(QStringLiteral("KopierenAls")), format);
}

void TestSchemaeinfuegen::kopieren_data()
{
    QTest::addColumn<Schemaformat>("format");
    QTest::addColumn<int>("weg");
    QTest::addColumn<bool>("mitDunkel");
    const char *const wege[] = {"the button", "clicks in the rows' menu", "keys in the rows' menu"};
    for (const Kopierformat &f : Kopierformate) {
        for (int weg = 0; weg < 3; ++weg) {
            for (const bool mitDunkel : {false, true})
                QTest::addRow("%s by %s%s", f.kurz, wege[weg],
                              mitDunkel ? ", with a dark scheme" : "")
                    << f.format << weg << mitDunkel;
        }
    }
}

// Each entry writes the whole page in its format, says so, and changes
// nothing on the page.
void TestSchemaeinfuegen::kopieren()
{
    QFETCH(Schemaformat, format);
    QFETCH(int, weg);
    QFETCH(bool, mitDunkel);
    ausgangsseiteEinrichten(mitDunkel);
    if (mitDunkel)
        QTest::mouseClick(w(QStringLiteral("SchemaDunkel")), Qt::LeftButton);
    m_fenster->verlaufNeuBeginnen();
    const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
    QGuiApplication::clipboard()->clear();
    notiz()->hide();

    const QString fehler =
        weg == 0 ? kopierenUeberKnopf(format)
                 : kopierenAlsUeberZeilenmenue(w(zeilenpanelName(5)), format, weg == 2);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(zwischenablage(),
             QString::fromStdString(schemaAlsText(m_fenster->seitenschema(), format)));
    QVERIFY(notiz()->isVisible());
    QCOMPARE(notiz()->text(), QString::fromUtf8(kopierformat(format).notiz));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(verlaufAbwarten(m_fenster.get()));
    QVERIFY2(m_fenster->seitenzustand() == vorher,
             qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));
    QVERIFY(!kannRueckgaengig());
}

void TestSchemaeinfuegen::zurueckEinfuegen_data()
{
    QTest::addColumn<Schemaformat>("format");
    QTest::addColumn<bool>("kopieMitDunkel");
    QTest::addColumn<Dunkel>("seitenDunkel");
    QTest::addColumn<bool>("dunkelGezeigt");
    QTest::addColumn<int>("auswahl");
    for (const Kopierformat &f : Kopierformate) {
        QTest::addRow("%s, light only, onto a light page", f.kurz)
            << f.format << false << Dunkel::Keins << false << 2;
        QTest::addRow("%s, light only, leaves the page's dark scheme", f.kurz)
            << f.format << false << Dunkel::Anderes << true << 0;
        QTest::addRow("%s, with a dark scheme, creates it", f.kurz)
            << f.format << true << Dunkel::Keins << false << 6;
        QTest::addRow("%s, with a dark scheme, replaces the shown one", f.kurz)
            << f.format << true << Dunkel::Anderes << true << 1;
        QTest::addRow("%s, with a dark scheme, replaces the hidden one, nothing selected", f.kurz)
            << f.format << true << Dunkel::Anderes << false << -1;
    }
}

// A copy pasted back onto a page changed in every respect restores what the
// format carries: the colours of each scheme it has, the memory, and the
// fonts as the font dialog applies them; the rest stays. One undo step.
void TestSchemaeinfuegen::zurueckEinfuegen()
{
    QFETCH(Schemaformat, format);
    QFETCH(bool, kopieMitDunkel);
    QFETCH(Dunkel, seitenDunkel);
    QFETCH(bool, dunkelGezeigt);
    QFETCH(int, auswahl);
    ausgangsseiteEinrichten(kopieMitDunkel);
    const Seitenschema kopiert = m_fenster->seitenschema();
    const QString fehler = kopierenUeberKnopf(format);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QString text = zwischenablage();

    andereSeiteEinrichten(seitenDunkel, dunkelGezeigt, auswahl);
    const Seitenschema geaendert = m_fenster->seitenschema();
    // The changed page differs in every part, or the test would show nothing.
    for (std::size_t i = 0; i < TextelementAnzahl; ++i) {
        const Schriftangabe &a = kopiert.schriften[i];
        const Schriftangabe &b = geaendert.schriften[i];
        QVERIFY2(a.punkte != b.punkte && a.gewicht != b.gewicht && a.kursiv != b.kursiv,
                 qPrintable(schemaUnterschied(kopiert, geaendert)));
        QVERIFY(m_familien.size() < 2 || a.familie != b.familie);
    }
    QVERIFY(kopiert.hell != geaendert.hell);

    Seitenschema soll = kopiert;
    if (!kopieMitDunkel)
        soll.dunkel = geaendert.dunkel;
    if (!traegtGedaechtnis(format)) {
        ohneGedaechtnis(soll.hell);
        if (kopieMitDunkel)
            ohneGedaechtnis(*soll.dunkel);
        soll.schriften = geaendert.schriften;
    } else if (!traegtKursiv(format)) {
        kursivVon(soll, geaendert);
    }
    einfuegenUndPruefen(text, soll, dunkelGezeigt && soll.dunkel.has_value(), auswahl);
}

// Ctrl+V of a whole scheme, and after it: the page is `soll`, shown in the scheme
// asked for; the rows' sizes and boldness are as they were; the selection
// stays with its memory on the sliders, or with nothing selected the sliders
// stay; the brand colour stays; one undo step.
void TestSchemaeinfuegen::einfuegenUndPruefen(const QString &text, const Seitenschema &soll,
                                              bool dunkelGezeigt, int auswahl) const
{
    const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
    const Farbwert marke = m_fenster->Markenfarbe();
    einfuegen(text);
    const Seitenschema ist = m_fenster->seitenschema();
    QVERIFY2(ist == soll, qPrintable(schemaUnterschied(ist, soll)));
    QVERIFY(notiz()->isVisible());
    QCOMPARE(notiz()->text(), QStringLiteral("Farbschema eingefügt"));
    QCOMPARE(m_fenster->dunkelGezeigt(), dunkelGezeigt);
    QCOMPARE(w<QAbstractButton>(QStringLiteral("SchemaDunkel"))->isChecked(), dunkelGezeigt);
    QCOMPARE(w<QAbstractButton>(QStringLiteral("SchemaHell"))->isChecked(), !dunkelGezeigt);

    const TForm1::Seitenzustand danach = m_fenster->seitenzustand();
    for (std::size_t zeile = 1; zeile < ElementAnzahl; ++zeile) {
        QCOMPARE(danach.elemente[zeile].groesse, vorher.elemente[zeile].groesse);
        QCOMPARE(danach.elemente[zeile].fett, vorher.elemente[zeile].fett);
        // The field's own font, the one it draws with.
        const QFont &f = danach.elemente[zeile].schrift;
        const Schriftangabe &s = soll.schriften[zeile - 1];
        QCOMPARE(f.pointSizeF(), s.punkte);
        QCOMPARE(f.weight(), s.gewicht);
        QCOMPARE(f.italic(), s.kursiv);
        // The text fields lie on the background.
        QCOMPARE(danach.elemente[zeile].unterlage, danach.elemente[0].gezeigt);
    }
    QCOMPARE(danach.auswahl, auswahl);
    if (auswahl >= 0) {
        const Elementfarbe &gewaehlt =
            (dunkelGezeigt ? *soll.dunkel : soll.hell)[std::size_t(auswahl)];
        QCOMPARE(m_fenster->Grundfarbe(), gewaehlt.grundfarbe);
        QCOMPARE(m_fenster->Anpassung(), gewaehlt.anpassung);
        QCOMPARE(m_fenster->Mischfarbe(), gewaehlt.farbe);
    } else {
        QCOMPARE(danach.grundfarbe, vorher.grundfarbe);
        QCOMPARE(danach.anpassung, vorher.anpassung);
        QCOMPARE(danach.mischfarbe, vorher.mischfarbe);
    }
    QCOMPARE(m_fenster->Markenfarbe(), marke);

    strg(Qt::Key_Z);
    QVERIFY2(m_fenster->seitenzustand() == vorher,
             qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));
    QVERIFY(!kannRueckgaengig());
    strg(Qt::Key_Z, Qt::ShiftModifier);
    QVERIFY2(m_fenster->seitenzustand() == danach,
             qPrintable(seitenUnterschied(m_fenster->seitenzustand(), danach)));
}

void TestSchemaeinfuegen::teilweise_data()
{
    QTest::addColumn<bool>("seiteMitDunkel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Schemaaenderung>("aenderung");
    const auto farbe = [](Farbsatz &satz, std::size_t zeile, Farbwert f) {
        satz[zeile] = {f, f, 0};
    };
    const Farbwert gruen = Farbwert::ausKanaelen(0, 0xFF, 0);
    const Farbwert tief = Farbwert::ausKanaelen(0x11, 0x22, 0x33);

    QTest::newRow("CSS, one property")
        << false << QStringLiteral(":root {\n  --ueberschrift: #FF0000;\n}\n")
        << Schemaaenderung([=](Seitenschema &s) { farbe(s.hell, 1, rot); });
    // A font without a font-style is upright.
    QTest::newRow("CSS, one colour and one size")
        << false << QStringLiteral(":root { --freitext: #00ff00 }\n.freitext { font-size: 20pt; }")
        << Schemaaenderung([=](Seitenschema &s) {
               farbe(s.hell, 6, gruen);
               s.schriften[5].punkte = 20;
               s.schriften[5].kursiv = false;
           });
    QTest::newRow("CSS, light only, onto a page with a dark scheme")
        << true << QStringLiteral("/* a comment */ :ROOT{--HINTERGRUND:#112233}")
        << Schemaaenderung([=](Seitenschema &s) { farbe(s.hell, 0, tief); });
    QTest::newRow("SCSS, two variables in another order and case")
        << false << QStringLiteral("$MENUEPUNKT-2: #00FF00;\n\n   $hintergrund:#112233;")
        << Schemaaenderung([=](Seitenschema &s) {
               farbe(s.hell, 3, gruen);
               farbe(s.hell, 0, tief);
           });
    // A dark scheme begins as the light one where the page has none.
    QTest::newRow("SCSS, one dark colour, onto a light page")
        << false << QStringLiteral("$ueberschrift-dunkel: #ff0000;")
        << Schemaaenderung([=](Seitenschema &s) {
               s.dunkel = s.hell;
               farbe(*s.dunkel, 1, rot);
           });
    QTest::newRow("SCSS, one dark colour, onto a page with a dark scheme")
        << true << QStringLiteral("$menuepunkt-1-dunkel: #ff0000;")
        << Schemaaenderung([=](Seitenschema &s) { farbe(*s.dunkel, 2, rot); });
    QTest::newRow("SCSS, one weight") << false << QStringLiteral("$menuepunkt-3-font-weight: 700;")
                                      << Schemaaenderung([=](Seitenschema &s) {
                                             s.schriften[3].gewicht = 700;
                                             s.schriften[3].kursiv = false;
                                         });
    QTest::newRow("Tailwind, one colour and one size")
        << false
        << QStringLiteral("@theme {\n  --color-menuepunkt-4: #112233;\n"
                          "  --text-menuepunkt-4-groesse: 16pt;\n}")
        << Schemaaenderung([=](Seitenschema &s) {
               farbe(s.hell, 5, tief);
               s.schriften[4].punkte = 16;
           });
    QTest::newRow("DTCG, one colour token")
        << false
        << QStringLiteral("{ \"farbe\": { \"freitext\": { \"$type\": \"color\", \"$value\": { "
                          "\"colorSpace\": \"srgb\", \"components\": [0, 1, 0], \"hex\": "
                          "\"#00ff00\" } } } }")
        << Schemaaenderung([=](Seitenschema &s) { farbe(s.hell, 6, gruen); });
    const QString familie = familien().constLast();
    QTest::newRow("DTCG, one family")
        << false
        << QStringLiteral("{\"schrift\": {\"ueberschrift\": {\"familie\": {\"$type\": "
                          "\"fontFamily\", \"$value\": \"%1\"}}}}")
               .arg(familie)
        << Schemaaenderung(
               [=](Seitenschema &s) { s.schriften[0].familie = familie.toStdString(); });
    QTest::newRow("GIMP, one line")
        << false << QStringLiteral("GIMP Palette\n  0 255   0\tMenüpunkt 3\n")
        << Schemaaenderung([=](Seitenschema &s) { farbe(s.hell, 4, gruen); });
    QTest::newRow("GIMP, names in another case")
        << false
        << QStringLiteral("gimp palette\n# two\n0 255 0\tMENÜPUNKT 3\n17 34 51  freitext\n")
        << Schemaaenderung([=](Seitenschema &s) {
               farbe(s.hell, 4, gruen);
               farbe(s.hell, 6, tief);
           });
    QTest::newRow("GIMP, one dark line")
        << true << QStringLiteral("GIMP Palette\n255 0 0\tÜberschrift (dunkel)\n")
        << Schemaaenderung([=](Seitenschema &s) { farbe(*s.dunkel, 1, rot); });
}

// A text that names only some elements changes those and leaves the others.
void TestSchemaeinfuegen::teilweise()
{
    QFETCH(bool, seiteMitDunkel);
    QFETCH(QString, text);
    QFETCH(Schemaaenderung, aenderung);
    ausgangsseiteEinrichten(seiteMitDunkel);
    Seitenschema soll = m_fenster->seitenschema();
    aenderung(soll);
    einfuegenUndPruefen(text, soll, false, 2);
}

void TestSchemaeinfuegen::vonHandGeaendert_data()
{
    QTest::addColumn<Schemaformat>("format");
    QTest::addColumn<bool>("dunkel");
    for (const Kopierformat &f : Kopierformate) {
        if (!traegtGedaechtnis(f.format))
            continue;
        QTest::addRow("%s, light heading", f.kurz) << f.format << false;
        QTest::addRow("%s, dark heading", f.kurz) << f.format << true;
    }
}

// A colour edited by hand beside a memory that no longer gives it: the colour
// wins, with itself as the memory and adjustment 0; everything else of the
// copy is restored as it was.
void TestSchemaeinfuegen::vonHandGeaendert()
{
    QFETCH(Schemaformat, format);
    QFETCH(bool, dunkel);
    ausgangsseiteEinrichten(dunkel);
    Seitenschema soll = m_fenster->seitenschema();
    const QString fehler = kopierenUeberKnopf(format);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QString text = ueberschriftVonHand(zwischenablage(), format, dunkel);
    QVERIFY2(text != zwischenablage(), qPrintable(text));

    andereSeiteEinrichten(Dunkel::Keins, false, 2);
    if (!traegtKursiv(format))
        kursivVon(soll, m_fenster->seitenschema());
    (dunkel ? *soll.dunkel : soll.hell)[1] = {rot, rot, 0};
    einfuegenUndPruefen(text, soll, false, 2);
}

void TestSchemaeinfuegen::kaputt_data()
{
    QTest::addColumn<Schemaformat>("format");
    QTest::addColumn<Textaenderung>("aenderung");
    const auto bis = [](const char *vor) {
        return Textaenderung(
            [vor](const QString &t) { return t.left(t.indexOf(QLatin1String(vor))); });
    };
    const auto fest = [](const char *text) {
        return Textaenderung([text](const QString &) { return QString::fromUtf8(text); });
    };
    QTest::newRow("Tailwind, @theme cut short")
        << Schemaformat::Tailwind << bis("  --font-menuepunkt-2");
    QTest::newRow("DTCG, a colour that cannot be read")
        << Schemaformat::Dtcg << Textaenderung([](const QString &t) {
               return ersetzt(t,
                              QStringLiteral("()\"components\": \\[[^\\]]*\\],\\s*\"hex\": "
                                             "\"#[0-9a-f]{6}\""),
                              QStringLiteral("\"components\": [0.5, 0.5], \"hex\": \"#12345\""));
           });
    QTest::newRow("DTCG, cut short") << Schemaformat::Dtcg << bis("\"menuepunkt-3\"");
    QTest::newRow("CSS, :root never closed") << Schemaformat::Css << bis("}");
    QTest::newRow("CSS, a comment never closed")
        << Schemaformat::Css
        << Textaenderung([](const QString &t) { return t + QStringLiteral("\n/* nicht zu"); });
    QTest::newRow("SCSS, a colour that cannot be read")
        << Schemaformat::Scss << Textaenderung([](const QString &t) {
               return ersetzt(t, QStringLiteral("(\\$ueberschrift:\\s*)#[0-9a-f]{6}"),
                              QStringLiteral("#12345x"));
           });
    QTest::newRow("GIMP, a channel beyond 255")
        << Schemaformat::GimpPalette << Textaenderung([](const QString &t) {
               return ersetzt(t, QStringLiteral("()[ 0-9]{11}\tÜberschrift"),
                              QStringLiteral("300   0   0\tÜberschrift"));
           });
    QTest::newRow("CSS naming no element")
        << Schemaformat::Css << fest(":root { --rand: #123456; }");
    QTest::newRow("JSON nested too deep")
        << Schemaformat::Dtcg << Textaenderung([](const QString &) {
               return QStringLiteral("{\"a\":").repeated(100) + QStringLiteral("1") +
                      QStringLiteral("}").repeated(100);
           });
}

// A text that begins as a scheme but cannot be read changes nothing and says
// so; no step.
void TestSchemaeinfuegen::kaputt()
{
    QFETCH(Schemaformat, format);
    QFETCH(Textaenderung, aenderung);
    ausgangsseiteEinrichten(false);
    const QString fehler = kopierenUeberKnopf(format);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QString text = aenderung(zwischenablage());
    QVERIFY(text != zwischenablage());
    andereSeiteEinrichten(Dunkel::Keins, false, 2);
    const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
    einfuegen(text);
    QVERIFY2(m_fenster->seitenzustand() == vorher,
             qPrintable(seitenUnterschied(m_fenster->seitenzustand(), vorher)));
    QVERIFY(notiz()->isVisible());
    QCOMPARE(notiz()->text(), QStringLiteral("Kein Farbschema erkannt"));
    QVERIFY(verlaufAbwarten(m_fenster.get()));
    QVERIFY(!kannRueckgaengig());
}

namespace {
enum class Ergebnis
{
    Schema,
    Farbe,
    Bild,
    Nichts,
};
}
Q_DECLARE_METATYPE(Ergebnis)

void TestSchemaeinfuegen::reihenfolge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bild");
    QTest::addColumn<Ergebnis>("ergebnis");
    QTest::addColumn<QString>("hinweis");
    const QString schema = QStringLiteral(":root { --ueberschrift: #ff0000; }");
    const QString eingefuegt = QStringLiteral("Farbschema eingefügt");
    const QString zuLang = QStringLiteral("Text in der Zwischenablage ist zu lang");
    const QString keineFarbe = QStringLiteral("Keine Farbe in der Zwischenablage");
    constexpr qsizetype MiB = 1 << 20;
    const auto aufgefuellt = [](const QString &text, qsizetype laenge) {
        return text + QString(laenge - text.size(), QLatin1Char(' '));
    };

    QTest::newRow("a scheme beside a picture") << schema << true << Ergebnis::Schema << eingefuegt;
    QTest::newRow("a colour beside a picture")
        << QStringLiteral("#1E6FB8") << true << Ergebnis::Farbe << QString();
    QTest::newRow("a declaration is one colour")
        << QStringLiteral("color: #1E6FB8;") << false << Ergebnis::Farbe << QString();
    QTest::newRow("a picture alone") << QString() << true << Ergebnis::Bild << QString();
    QTest::newRow("words beside a picture")
        << QStringLiteral("Hallo Welt") << true << Ergebnis::Bild << QString();
    QTest::newRow("a broken scheme beside a picture")
        << QStringLiteral("@theme { --color-ueberschrift: #ff0000;") << true << Ergebnis::Bild
        << QString();
    QTest::newRow("words") << QStringLiteral("Hallo Welt") << false << Ergebnis::Nichts
                           << keineFarbe;
    QTest::newRow("nothing") << QString() << false << Ergebnis::Nichts << keineFarbe;
    QTest::newRow("a scheme of 1 MiB")
        << aufgefuellt(schema, MiB) << false << Ergebnis::Schema << eingefuegt;
    QTest::newRow("a scheme over 1 MiB")
        << aufgefuellt(schema, MiB + 1) << false << Ergebnis::Nichts << zuLang;
    QTest::newRow("a colour over 1 MiB, beside a picture")
        << aufgefuellt(QStringLiteral("#1E6FB8"), MiB + 1) << true << Ergebnis::Nichts << zuLang;
}

// Ctrl+V takes a whole scheme before one colour before a picture; too long a
// text is not read at all.
void TestSchemaeinfuegen::reihenfolge()
{
    QFETCH(QString, text);
    QFETCH(bool, bild);
    QFETCH(Ergebnis, ergebnis);
    QFETCH(QString, hinweis);
    ausgangsseiteEinrichten(false);
    const TForm1::Seitenzustand vorher = m_fenster->seitenzustand();
    auto *daten = new QMimeData;
    if (!text.isNull())
        daten->setText(text);
    if (bild)
        daten->setImageData(kleinesBild());
    QGuiApplication::clipboard()->setMimeData(daten);
    notiz()->hide();
    strg(Qt::Key_V);

    QCOMPARE(notiz()->isVisible(), !hinweis.isEmpty());
    if (!hinweis.isEmpty())
        QCOMPARE(notiz()->text(), hinweis);
    const bool bildOffen = bildfenster() != nullptr && bildfenster()->isVisible();
    QCOMPARE(bildOffen, ergebnis == Ergebnis::Bild);
    const TForm1::Seitenzustand danach = m_fenster->seitenzustand();
    switch (ergebnis) {
    case Ergebnis::Schema:
        QCOMPARE(danach.elemente[1].gezeigt, rot);
        QCOMPARE(danach.elemente[1].grundfarbe, rot);
        break;
    case Ergebnis::Farbe:
        QCOMPARE(m_fenster->Grundfarbe(), blau);
        QCOMPARE(danach.elemente[2].gezeigt, blau);
        break;
    case Ergebnis::Bild:
    case Ergebnis::Nichts:
        QVERIFY2(danach == vorher, qPrintable(seitenUnterschied(danach, vorher)));
        QVERIFY(verlaufAbwarten(m_fenster.get()));
        QVERIFY(!kannRueckgaengig());
        break;
    }
}

void TestSchemaeinfuegen::standardfarbe_data()
{
    QTest::addColumn<Schemaformat>("format");
    for (const Kopierformat &f : Kopierformate)
        QTest::newRow(f.kurz) << f.format;
}

// A text row that keeps the default colour ("Automatisch", as every row does
// at start) shows the palette's text colour, which a dark desktop theme makes
// light: each format names the colour the row shows, and a paste gives it back.
void TestSchemaeinfuegen::standardfarbe()
{
    QFETCH(Schemaformat, format);
    const Farbwert hellgrau = Farbwert::ausKanaelen(0xEE, 0xEE, 0xEE);
    const QPalette vorher = QApplication::palette();
    const auto zurueck = qScopeGuard([&] {
        m_fenster.schliessen();
        QApplication::setPalette(vorher);
    });
    m_fenster.schliessen();
    QPalette dunkel = vorher;
    dunkel.setColor(QPalette::Text, alsQColor(hellgrau));
    QApplication::setPalette(dunkel);
    QVERIFY(m_fenster.zeigen(Fenster::Bis::Aktiv));
    for (int zeile = 1; zeile <= int(TextelementAnzahl); ++zeile)
        QCOMPARE(
            ausQColor(w(QStringLiteral("Menue%1").arg(zeile))->palette().color(QPalette::Text)),
            hellgrau);

    const QString fehler = kopierenUeberKnopf(format);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QByteArray text = zwischenablage().toUtf8();
    const Schemalesung lesung =
        schemaLesen(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(lesung.status, Schemalesestatus::Gelesen);
    for (std::size_t zeile = 1; zeile < ElementAnzahl; ++zeile) {
        QVERIFY(lesung.schema->hell[zeile].has_value());
        QCOMPARE(lesung.schema->hell[zeile]->farbe, hellgrau);
    }

    m_fenster->vorschlagAnwenden(0);
    einfuegen(zwischenablage());
    const TForm1::Seitenzustand seite = m_fenster->seitenzustand();
    for (std::size_t zeile = 1; zeile < ElementAnzahl; ++zeile)
        QCOMPARE(seite.elemente[zeile].gezeigt, hellgrau);
}

QTEST_MAIN(TestSchemaeinfuegen)
#include "tst_schemaeinfuegen.moc"
