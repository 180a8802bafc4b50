#include "anwendung.h"
#include "fensterhilfen.h"
#include "fontcolourdialog.h"
#include "harmonien.h"
#include "helligkeit.h"
#include "oklab.h"
#include "qtfarbe.h"
#include "schemalesen.h"
#include "seitenhilfen.h"
#include "shape.h"
#include "tag.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

// Thousands of random user actions on the real window, seeded and so
// reproducible; after each one the promises the program makes must still hold.
// CHROMELA_SEED repeats a run (or is "random"), CHROMELA_ACTIONS sets its length.
class TestZufallsbenutzung : public QObject
{
    Q_OBJECT

public:
    TestZufallsbenutzung();

private slots:
    void initTestCase();
    void zufaelligeBenutzungHaeltAlleZusagen();

private:
    QString pruefeZusagen() const;
    QString pruefeHarmonien() const;
    QString beschreibe(const QWidget *w) const;

    void klickeIrgendwo();
    void zieheRegler();
    void drueckeTaste();
    void tippeText();
    void waehleSeite();
    void aendereVariationenzahl();
    void waehleElement();
    void rechtsklickHelligkeit();
    void rueckgaengigOderWiederholen();
    void schriftfarbeWaehlen();
    void lesbarMachen();
    QString schemaPruefen();
    bool fensterAktivieren();

    int zahl(int bis) { return int(m_zufall.bounded(quint32(bis))); }
    QWidget *zufaelligesSichtbaresControl();

    Fenster m_form;
    QRandomGenerator m_zufall;
    QString m_letzteAktion;
    QString m_verlaufFehler;
    // Per text row, every colour the font dialog gave it: the selected row
    // shows the mixing colour or one of these, as undo may bring one back.
    std::array<std::set<std::uint32_t>, 7> m_dialogfarben;
};

namespace {
int geplanteAktionen()
{
    return qEnvironmentVariableIsSet("CHROMELA_ACTIONS")
               ? qEnvironmentVariableIntValue("CHROMELA_ACTIONS")
               : 3000;
}
} // namespace

// QtTest stops a test function after five minutes and reads its limit once, as
// the first one starts: a long run raises it here, before that. 5 ms an action
// leaves room for a sanitized build on a busy machine.
TestZufallsbenutzung::TestZufallsbenutzung()
{
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    const qint64 millisekunden = 300'000 + qint64(geplanteAktionen()) * 5;
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(millisekunden));
}

void TestZufallsbenutzung::initTestCase()
{
    anwendungEinrichten();
}

namespace {
QStringList elementToggles()
{
    QStringList namen{QStringLiteral("Hintergrund")};
    for (int i = 1; i <= 6; ++i)
        namen << QStringLiteral("Zeile%1").arg(i);
    return namen;
}

// Buttons whose dialogs would wait for an answer; a safety net below closes any
// that still opens.
bool oeffnetDialog(const QWidget *w)
{
    const QString name = w->objectName();
    return name == QLatin1String("ColorButton1") || name.startsWith(QLatin1String("Schrift"));
}
} // namespace

QString TestZufallsbenutzung::beschreibe(const QWidget *w) const
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QWidget *TestZufallsbenutzung::zufaelligesSichtbaresControl()
{
    QList<QWidget *> kandidaten;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (w->isVisible() && w->width() > 0 && w->height() > 0 && !oeffnetDialog(w) &&
            w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            kandidaten << w;
    }
    return kandidaten.isEmpty() ? nullptr : kandidaten[zahl(int(kandidaten.size()))];
}

void TestZufallsbenutzung::klickeIrgendwo()
{
    QWidget *w = zufaelligesSichtbaresControl();
    if (!w)
        return;
    const Qt::MouseButton tasten[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton taste = tasten[zahl(3)];
    const QPoint stelle(zahl(w->width()), zahl(w->height()));
    m_letzteAktion = QStringLiteral("click %1 at %2,%3 with button %4")
                         .arg(beschreibe(w))
                         .arg(stelle.x())
                         .arg(stelle.y())
                         .arg(int(taste));
    QTest::mouseClick(w, taste, {}, stelle);
}

void TestZufallsbenutzung::zieheRegler()
{
    const QStringList namen{
        "Regler_Rot", "Regler_Gruen", "Regler_Blau", "Regler_Abdunkeln_Aufhellen",
        "Regler_L",   "Regler_C",     "Regler_H"};
    auto *regler = control<QSlider>(m_form.get(), namen[zahl(int(namen.size()))]);
    if (!regler->isVisible())
        return;
    const int y = regler->height() / 2;
    const int von = zahl(regler->width());
    m_letzteAktion = QStringLiteral("drag %1 from %2").arg(regler->objectName()).arg(von);
    QTest::mousePress(regler, Qt::LeftButton, {}, QPoint(von, y));
    for (int schritt = 0; schritt < 5; ++schritt)
        QTest::mouseMove(regler, QPoint(zahl(regler->width()), y));
    QTest::mouseRelease(regler, Qt::LeftButton, {}, QPoint(zahl(regler->width()), y));
}

void TestZufallsbenutzung::drueckeTaste()
{
    QWidget *ziel = QApplication::focusWidget();
    if (!ziel || !m_form->isAncestorOf(ziel))
        ziel = zufaelligesSichtbaresControl();
    if (!ziel)
        return;
    const Qt::Key tasten[] = {Qt::Key_Left,      Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
                              Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
                              Qt::Key_Tab,       Qt::Key_Backtab,  Qt::Key_Space,  Qt::Key_Return,
                              Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Escape, Qt::Key_A};
    Qt::Key taste = tasten[zahl(int(std::size(tasten)))];
    if (oeffnetDialog(ziel) && (taste == Qt::Key_Space || taste == Qt::Key_Return))
        taste = Qt::Key_Tab;
    m_letzteAktion = QStringLiteral("key %1 on %2").arg(int(taste)).arg(beschreibe(ziel));
    QTest::keyClick(ziel, taste);
}

void TestZufallsbenutzung::tippeText()
{
    static const QStringList bausteine{"F", "ff", "8", "0",  "G", " ",  "-",  "#",     "0x",
                                       "ä", "ß",  "ﬀ", "１", "😀", "\t", "\n", "C19777"};
    QStringList stuecke;
    const int laenge = zahl(9);
    for (int i = 0; i < laenge; ++i)
        stuecke << bausteine[zahl(int(bausteine.size()))];

    QWidget *ziel = nullptr;
    switch (zahl(3)) {
    case 0:
        ziel = control<QLineEdit>(m_form.get(), QStringLiteral("RGB_Eingabe"));
        break;
    case 1:
        ziel = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(1 + zahl(5)));
        break;
    default:
        ziel = control<QWidget>(m_form.get(), QStringLiteral("Menue6"));
        break;
    }
    if (!ziel || !ziel->isVisible())
        return;
    const QString text = stuecke.join(QString());
    m_letzteAktion = QStringLiteral("type \"%1\" into %2").arg(text, beschreibe(ziel));
    auto *feld = qobject_cast<QLineEdit *>(ziel);
    if (feld && zahl(2) == 0) {
        feld->setText(text);
        return;
    }
    // One key event per piece: QTest::keyClicks knows only ASCII.
    for (const QString &stueck : stuecke)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, stueck, Qt::NoModifier);
}

void TestZufallsbenutzung::waehleSeite()
{
    auto *seiten = control<QTabWidget>(m_form.get(), QStringLiteral("PageControl1"));
    const int index = zahl(seiten->count());
    m_letzteAktion = QStringLiteral("show page %1").arg(index);
    QTabBar *leiste = seiten->tabBar();
    // A tab behind the scroll arrows is brought forward with them first.
    QToolButton *links = nullptr;
    QToolButton *rechts = nullptr;
    for (QToolButton *pfeil : leiste->findChildren<QToolButton *>())
        (pfeil->arrowType() == Qt::LeftArrow ? links : rechts) = pfeil;
    for (int klick = 0; klick < seiten->count() && links && rechts; ++klick) {
        const QRect reiter = leiste->tabRect(index);
        const int frei = links->isVisible() ? std::min(links->x(), rechts->x()) : leiste->width();
        QToolButton *pfeil = reiter.left() < 0 ? links : reiter.right() >= frei ? rechts : nullptr;
        if (!pfeil)
            break;
        QTest::mouseClick(pfeil, Qt::LeftButton);
    }
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(index).center());
}

void TestZufallsbenutzung::aendereVariationenzahl()
{
    auto *zahlFeld = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"));
    const int wert = zahl(6) - 1;
    m_letzteAktion = QStringLiteral("Variationenzahl := %1").arg(wert);
    zahlFeld->setValue(wert);
}

void TestZufallsbenutzung::waehleElement()
{
    const QStringList namen = elementToggles();
    auto *toggle = control<QAbstractButton>(m_form.get(), namen[zahl(int(namen.size()))]);
    m_letzteAktion = QStringLiteral("press %1").arg(toggle->objectName());
    QTest::mouseClick(toggle, Qt::LeftButton, {},
                      QPoint(toggle->width() / 2, toggle->height() / 2));
}

void TestZufallsbenutzung::rechtsklickHelligkeit()
{
    auto *regler = control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    const QPoint stelle(zahl(regler->width()), regler->height() / 2);
    m_letzteAktion = QStringLiteral("right-click the brightness slider");
    QTest::mouseClick(regler, Qt::RightButton, {}, stelle);
    QContextMenuEvent menue(QContextMenuEvent::Mouse, stelle, regler->mapToGlobal(stelle));
    QApplication::sendEvent(regler, &menue);
}

// The window's shortcuts, sent to the window itself, so that a focused text
// field does not take them: undo, redo, or undo and redo, which must give
// back the page exactly.
void TestZufallsbenutzung::rueckgaengigOderWiederholen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const auto strg = [this](Qt::Key taste, Qt::KeyboardModifiers mehr = {}) {
        QTest::keyClick(m_form.get(), taste, Qt::ControlModifier | mehr);
    };
    switch (zahl(4)) {
    case 0:
        m_letzteAktion = QStringLiteral("Ctrl+Z");
        strg(Qt::Key_Z);
        break;
    case 1:
        m_letzteAktion = QStringLiteral("Ctrl+Shift+Z");
        strg(Qt::Key_Z, Qt::ShiftModifier);
        break;
    case 2:
        m_letzteAktion = QStringLiteral("Ctrl+Y");
        strg(Qt::Key_Y);
        break;
    default: {
        m_letzteAktion = QStringLiteral("Ctrl+Z, then Ctrl+Shift+Z");
        // Recorded first, so that the page compared is the newest step's.
        strg(Qt::Key_Z);
        strg(Qt::Key_Z, Qt::ShiftModifier);
        const TForm1::Seitenzustand vorher = m_form->seitenzustand();
        strg(Qt::Key_Z);
        strg(Qt::Key_Z, Qt::ShiftModifier);
        if (m_form->seitenzustand() != vorher)
            m_verlaufFehler = QStringLiteral("undo and redo changed the page: ") +
                              seitenUnterschied(m_form->seitenzustand(), vorher);
        break;
    }
    }
    if (m_verlaufFehler.isEmpty())
        m_verlaufFehler = schemaPruefen();
}

// A colour through the font dialog for a random text row, from a few that
// include the dialog's "Automatisch", the default text colour.
void TestZufallsbenutzung::schriftfarbeWaehlen()
{
    const int zeile = 1 + zahl(6);
    const QColor farben[] = {QColor(), QColor(Qt::red), QColor(0x1E, 0x6F, 0xB8),
                             QColor(0x80, 0x80, 0x00)};
    const QColor farbe = farben[zahl(int(std::size(farben)))];
    const bool ok = zahl(4) != 0;
    m_letzteAktion = QStringLiteral("font dialog on row %1: colour %2, %3")
                         .arg(zeile)
                         .arg(farbe.isValid() ? farbe.name() : QStringLiteral("automatic"),
                              ok ? QStringLiteral("OK") : QStringLiteral("cancelled"));
    auto *dialog = control<FontColourDialog>(m_form.get(), QStringLiteral("FontDialog1"));
    dialog->setDialogRunner([farbe, ok](FontColourDialog &d) {
        d.setCurrentColour(farbe);
        return dialogBeenden(d, ok);
    });
    auto *knopf = control<QWidget>(m_form.get(), QStringLiteral("Schrift%1").arg(zeile));
    if (knopf->isVisible())
        QTest::mouseClick(knopf, Qt::LeftButton);
    dialog->setDialogRunner(nullptr);
    const auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(zeile));
    m_dialogfarben[std::size_t(zeile)].insert(
        ausQColor(feld->palette().color(QPalette::Text)).wert());
    m_verlaufFehler = schemaPruefen();
}

// Window shortcuts act only in the active window, which "Farbsehen" may be.
bool TestZufallsbenutzung::fensterAktivieren()
{
    m_form->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); });
}

// "Lesbar machen" for a random row and level through the rows' context menu,
// or for the selected row through Ctrl+Shift+L: afterwards the row (for the
// background every text row) reaches the level, or the page is as it was.
void TestZufallsbenutzung::lesbarMachen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    const TForm1::Seitenzustand vorher = m_form->seitenzustand();
    int zeile = vorher.auswahl;
    bool aaa = false;
    if (zahl(3) == 0) {
        m_letzteAktion = QStringLiteral("Ctrl+Shift+L");
        if (!fensterAktivieren())
            return;
        QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        zeile = zahl(7);
        aaa = zahl(2) == 0;
        const QString text =
            aaa ? QStringLiteral("Lesbar machen (AAA)") : QStringLiteral("Lesbar machen (AA)");
        m_letzteAktion = QStringLiteral("\"%1\" in the menu of row %2").arg(text).arg(zeile);
        auto *panel = control<QWidget>(m_form.get(), QStringLiteral("Einstellungen") +
                                                         (zeile == 0 ? QStringLiteral("Hintergrund")
                                                                     : QString::number(zeile)));
        QMenu *menue =
            panel->isVisible() ? kontextmenueOeffnen(panel, freieStelle(panel)) : nullptr;
        if (menue == nullptr)
            return;
        const QList<QAction *> eintraege = menue->actions();
        const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(),
                                          [&](const QAction *a) { return a->text() == text; });
        if (eintrag == eintraege.end()) {
            m_verlaufFehler = QStringLiteral("the rows' menu has no \"%1\"").arg(text);
            return;
        }
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(*eintrag).center());
        if (QWidget *offen = QApplication::activePopupWidget())
            offen->close();
    }
    if (zeile < 0 || m_form->seitenzustand() == vorher)
        return;
    ansichtenNachfuehren();
    for (int i = zeile == 0 ? 1 : zeile; i <= (zeile == 0 ? 6 : zeile); ++i) {
        const QString gezeigt =
            control<QLabel>(m_form.get(), QStringLiteral("Kontrast%1").arg(i))->text();
        if (!gezeigt.endsWith(QLatin1String(" AAA")) &&
            (aaa || !gezeigt.endsWith(QLatin1String(" AA"))))
            m_verlaufFehler =
                QStringLiteral("the page changed, but Kontrast%1 shows %2").arg(i).arg(gezeigt);
    }
}

// Ctrl+Shift+C, and the scheme it copies names the colours the page shows.
QString TestZufallsbenutzung::schemaPruefen()
{
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    if (!fensterAktivieren())
        return QStringLiteral("the window did not become active for Ctrl+Shift+C");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QByteArray css = QGuiApplication::clipboard()->text().toUtf8();
    // Read back as a paste reads it: each scheme it carries, background first.
    const Schemalesung lesung =
        schemaLesen(std::string_view(css.constData(), std::size_t(css.size())));
    if (lesung.status != Schemalesestatus::Gelesen)
        return QStringLiteral("the CSS scheme cannot be read back: %1").arg(QString::fromUtf8(css));
    const GelesenesSchema &gelesen = *lesung.schema;
    if (gelesen.hatDunkel() != m_form->hatDunkel())
        return QStringLiteral("the CSS scheme carries a dark scheme: %1, the page has one: %2")
            .arg(gelesen.hatDunkel())
            .arg(m_form->hatDunkel());
    const auto namen = [](const std::array<std::optional<Elementfarbe>, ElementAnzahl> &satz) {
        QStringList n;
        for (const std::optional<Elementfarbe> &e : satz)
            n << (e ? farbText(e->farbe) : QStringLiteral("-"));
        return n;
    };
    const QStringList genannt = namen(m_form->dunkelGezeigt() ? gelesen.dunkel : gelesen.hell);
    // The scheme not shown, as the page keeps it.
    if (m_form->hatDunkel()) {
        const Seitenschema seite = m_form->seitenschema();
        const Farbsatz &verborgen = m_form->dunkelGezeigt() ? seite.hell : *seite.dunkel;
        QStringList behalten;
        for (const Elementfarbe &e : verborgen)
            behalten << farbText(e.farbe);
        const QStringList andere = namen(m_form->dunkelGezeigt() ? gelesen.hell : gelesen.dunkel);
        if (andere != behalten)
            return QStringLiteral("the CSS names %1 for the scheme not shown, the page keeps %2")
                .arg(andere.join(u' '), behalten.join(u' '));
    }
    QStringList gezeigt{
        farbText(control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour())};
    for (int i = 1; i <= 6; ++i)
        gezeigt << farbText(
            ausQColor(control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(i))
                          ->palette()
                          .color(QPalette::Text)));
    if (genannt != gezeigt)
        return QStringLiteral("the CSS scheme names %1, the page shows %2")
            .arg(genannt.join(u' '), gezeigt.join(u' '));
    return {};
}

QString TestZufallsbenutzung::pruefeZusagen() const
{
    if (!m_verlaufFehler.isEmpty())
        return m_verlaufFehler;
    const Farbwert basis = m_form->Grundfarbe();
    const int anpassung = m_form->Anpassung();
    const auto *helligkeit =
        control<QSlider>(m_form.get(), QStringLiteral("Regler_Abdunkeln_Aufhellen"));
    const int minimum = AbstandSchwarz(basis.rot(), basis.gruen(), basis.blau());
    const int maximum = AbstandWeiss(basis.rot(), basis.gruen(), basis.blau());
    if (helligkeit->minimum() != minimum || helligkeit->maximum() != maximum)
        return QStringLiteral("brightness range %1..%2, expected %3..%4 for %5")
            .arg(helligkeit->minimum())
            .arg(helligkeit->maximum())
            .arg(minimum)
            .arg(maximum)
            .arg(farbText(basis));

    const Farbwert erwartet = FarbeAnpassen(anpassung, basis.rot(), basis.gruen(), basis.blau());
    if (m_form->Mischfarbe() != erwartet)
        return QStringLiteral("mixing colour %1, expected %2 (base %3, adjustment %4)")
            .arg(farbText(m_form->Mischfarbe()), farbText(erwartet), farbText(basis))
            .arg(anpassung);

    const int n = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"))->value();
    for (const char *reihe : {"Variationen", "Komplementaer"}) {
        const auto swatches = control<QWidget>(m_form.get(), QString::fromLatin1(reihe))
                                  ->findChildren<Shape *>(Qt::FindDirectChildrenOnly);
        if (swatches.size() != 2 * n + 1)
            return QStringLiteral("%1 holds %2 swatches for n = %3")
                .arg(QLatin1String(reihe))
                .arg(swatches.size())
                .arg(n);
    }

    if (const QString fehler = pruefeHarmonien(); !fehler.isEmpty())
        return fehler;

    // Every readout shows, by the next paint, the contrast of what its row
    // shows, and the level the row reaches at its own size and weight.
    ansichtenNachfuehren();
    const Farbwert grund =
        control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour();
    for (int i = 1; i <= 6; ++i) {
        const auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue%1").arg(i));
        const Farbwert text = ausQColor(feld->palette().color(QPalette::Text));
        const QString erwartet = erwarteteAnzeige(feld, grund);
        const QString gezeigt =
            control<QLabel>(m_form.get(), QStringLiteral("Kontrast%1").arg(i))->text();
        if (gezeigt != erwartet)
            return QStringLiteral("Kontrast%1 shows %2 for %3 on %4, expected %5")
                .arg(i)
                .arg(gezeigt, farbText(text), farbText(grund), erwartet);
    }

    QStringList gewaehlt;
    for (const QString &name : elementToggles()) {
        if (control<QAbstractButton>(m_form.get(), name)->isChecked())
            gewaehlt << name;
    }
    if (gewaehlt.size() > 1)
        return QStringLiteral("several elements selected: %1").arg(gewaehlt.join(u' '));
    if (gewaehlt.isEmpty())
        return {};

    // The selected element shows the mixing colour, or a colour the font
    // dialog gave it, and what it stores makes the mixing colour again.
    Farbwert gezeigt;
    QObject *basisTraeger = nullptr;
    QObject *anpassungsTraeger = nullptr;
    if (gewaehlt.first() == QLatin1String("Hintergrund")) {
        gezeigt = control<Shape>(m_form.get(), QStringLiteral("Hintergrundflaeche"))->fillColour();
        basisTraeger = control<QObject>(m_form.get(), QStringLiteral("Hintergrundflaeche"));
        anpassungsTraeger = control<QObject>(m_form.get(), QStringLiteral("RGBAHintergrund"));
    } else {
        const QChar zeile = gewaehlt.first().back();
        auto *feld = control<QWidget>(m_form.get(), QStringLiteral("Menue") + zeile);
        gezeigt = ausQColor(feld->palette().color(QPalette::Text));
        basisTraeger = feld;
        anpassungsTraeger = control<QObject>(m_form.get(), QStringLiteral("RGBA") + zeile);
    }
    const bool ausDemDialog =
        gewaehlt.first() != QLatin1String("Hintergrund") &&
        m_dialogfarben[std::size_t(gewaehlt.first().back().digitValue())].count(gezeigt.wert()) > 0;
    if (gezeigt != m_form->Mischfarbe() && !ausDemDialog)
        return QStringLiteral("%1 shows %2, the mixing colour is %3")
            .arg(gewaehlt.first(), farbText(gezeigt), farbText(m_form->Mischfarbe()));
    const Farbwert gespeichert(static_cast<std::uint32_t>(Tag(basisTraeger)));
    const Farbwert nachgemacht = FarbeAnpassen(Tag(anpassungsTraeger), gespeichert.rot(),
                                               gespeichert.gruen(), gespeichert.blau());
    if (nachgemacht != m_form->Mischfarbe())
        return QStringLiteral(
                   "%1 stores %2 adjusted by %3, which is %4, but the mixing colour is %5")
            .arg(gewaehlt.first(), farbText(gespeichert))
            .arg(Tag(anpassungsTraeger))
            .arg(farbText(nachgemacht), farbText(m_form->Mischfarbe()));
    return {};
}

// While the page "Harmonien" shows, its rows are the base colour's harmonies,
// and its sliders stand at the base colour's OKLCH or where the user put them
// to make it.
QString TestZufallsbenutzung::pruefeHarmonien() const
{
    if (!control(m_form.get(), QStringLiteral("TabSheet6"))->isVisible())
        return {};
    const Farbwert basis = m_form->Grundfarbe();
    for (const Harmonie &h : harmonien()) {
        const QLatin1String name(h.name);
        const auto felder = control(m_form.get(), name)
                                ->findChildren<Shape *>(QString(), Qt::FindDirectChildrenOnly);
        const std::vector<Farbwert> farben = harmonieFarben(basis, h.drehungen);
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (felder[i]->fillColour() != farben[std::size_t(i)])
                return QStringLiteral("%1 %2 shows %3, the harmony of %4 is %5")
                    .arg(name)
                    .arg(i + 1)
                    .arg(farbText(felder[i]->fillColour()), farbText(basis),
                         farbText(farben[std::size_t(i)]));
        }
    }
    const int l = control<QSlider>(m_form.get(), QStringLiteral("Regler_L"))->value();
    const int c = control<QSlider>(m_form.get(), QStringLiteral("Regler_C"))->value();
    const int h = control<QSlider>(m_form.get(), QStringLiteral("Regler_H"))->value();
    const OkLch soll = oklchAusFarbe(basis);
    const bool zeigtBasis = l == qRound(soll.L * 1000) && c == qMin(qRound(soll.C * 1000), 370) &&
                            (soll.C < OkUnbuntGrenze || h == qRound(soll.H * 10) % 3600);
    const bool eigeneStellung =
        srgbAbbilden(OkLch{l / 1000.0, c / 1000.0, h / 10.0}).farbe == basis;
    if (!zeigtBasis && !eigeneStellung)
        return QStringLiteral("the OKLCH sliders stand at %1, %2, %3 for %4, which is %5")
            .arg(l)
            .arg(c)
            .arg(h)
            .arg(farbText(basis), QString::fromStdString(oklchText(basis)));
    return {};
}

void TestZufallsbenutzung::zufaelligeBenutzungHaeltAlleZusagen()
{
    // A fixed seed keeps the default run repeatable; CHROMELA_SEED=random
    // draws a new one.
    const QByteArray saatText = qgetenv("CHROMELA_SEED");
    const quint32 saat = saatText.isEmpty()     ? 20261215u
                         : saatText == "random" ? QRandomGenerator::global()->generate()
                                                : saatText.toUInt();
    const int aktionen = geplanteAktionen();
    m_zufall.seed(saat);
    qInfo("seed %u, %d actions (repeat with CHROMELA_SEED=%u)", saat, aktionen, saat);

    QVERIFY(m_form.zeigen());
    // Tool tips, such as the note after a copy, come and go by themselves.
    const auto widgetAnzahl = [this] {
        const QList<QWidget *> alle = m_form->findChildren<QWidget *>();
        // The window's own: notes, menus and windows of their own such as
        // "Farbsehen" are made as they are first needed.
        return std::count_if(alle.begin(), alle.end(),
                             [this](const QWidget *w) { return w->window() == m_form.get(); });
    };
    // The font dialog builds its font lists on first use, once.
    control<FontColourDialog>(m_form.get(), QStringLiteral("FontDialog1"))->currentFont();
    const auto widgetsAmAnfang = widgetAnzahl();
    // Every step is kept, so that undoing them all must give back this page.
    m_form->verlaufNeuBeginnen(0);
    const TForm1::Seitenzustand anfang = m_form->seitenzustand();

    // Should a dialog open after all, it is cancelled instead of waiting.
    QTimer dialogSchliesser;
    connect(&dialogSchliesser, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    dialogSchliesser.start(50);

    const std::function<void()> handlungen[] = {
        [this] { klickeIrgendwo(); },
        [this] { klickeIrgendwo(); },
        [this] { zieheRegler(); },
        [this] { drueckeTaste(); },
        [this] { drueckeTaste(); },
        [this] { tippeText(); },
        [this] { waehleSeite(); },
        [this] { aendereVariationenzahl(); },
        [this] { waehleElement(); },
        [this] { rechtsklickHelligkeit(); },
        [this] { rueckgaengigOderWiederholen(); },
        [this] { schriftfarbeWaehlen(); },
        [this] { lesbarMachen(); },
    };
    for (int i = 0; i < aktionen; ++i) {
        handlungen[zahl(int(std::size(handlungen)))]();
        if (i % 50 == 0)
            QCoreApplication::processEvents();
        const QString fehler = pruefeZusagen();
        if (!fehler.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(saat)
                                 .arg(i)
                                 .arg(m_letzteAktion, fehler)));
    }
    // Undoing every step gives back the page as it was at start, and redoing
    // them all the page at the end.
    if (QWidget *offen = QApplication::activePopupWidget())
        offen->close();
    // A window of its own, such as "Farbsehen", may have taken the keys.
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    const auto *rueckgaengig = control<QAction>(m_form.get(), QStringLiteral("Rueckgaengig"));
    const auto *wiederholen = control<QAction>(m_form.get(), QStringLiteral("Wiederholen"));
    // The last undo may have left steps to redo; the end is after them.
    for (int schritt = 0; wiederholen->isEnabled() && schritt < 4 * aktionen; ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const TForm1::Seitenzustand ende = m_form->seitenzustand();
    // Never more steps than changes, and an action makes few of them.
    for (int schritt = 0; schritt == 0 || (rueckgaengig->isEnabled() && schritt < 4 * aktionen);
         ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(m_form->seitenzustand() == anfang,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), anfang)));
    for (int schritt = 0; wiederholen->isEnabled() && schritt < 4 * aktionen; ++schritt)
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(m_form->seitenzustand() == ende,
             qPrintable(seitenUnterschied(m_form->seitenzustand(), ende)));

    // Swatches come and go with the count; everything else stays.
    const int n = control<QSpinBox>(m_form.get(), QStringLiteral("Variationenzahl"))->value();
    QCOMPARE(widgetAnzahl() - 2 * (2 * n + 1), widgetsAmAnfang - 2 * 3);
    m_form.schliessen();
}

QTEST_MAIN(TestZufallsbenutzung)
#include "tst_zufallsbenutzung.moc"
