// Interaction latency and paint cost of the main window, offscreen.
#include "anwendung.h"
#include "bildfarben.h"
#include "bildfarbenfenster.h"
#include "dunkelschema.h"
#include "helligkeit.h"
#include "kontrast.h"
#include "lesbarkeit.h"
#include "oklab.h"
#include "schemaformate.h"
#include "schemalesen.h"
#include "schemavorschlag.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The heap this thread holds while it counts, and the most it held: the
// memory a search of the colour core takes. Other threads are not counted.
thread_local bool t_speicherZaehlen = false;
thread_local std::size_t t_belegt = 0;
thread_local std::size_t t_spitze = 0;

} // namespace

void *operator new(std::size_t groesse)
{
    void *p = std::malloc(groesse ? groesse : 1);
    if (!p)
        throw std::bad_alloc();
    if (t_speicherZaehlen) {
        t_belegt += malloc_usable_size(p);
        t_spitze = std::max(t_spitze, t_belegt);
    }
    return p;
}

void operator delete(void *p) noexcept
{
    if (p && t_speicherZaehlen)
        t_belegt -= std::min(t_belegt, malloc_usable_size(p));
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}

// Every other form of new and delete through the two above, so that memory
// always goes back the way it came (Qt allocates with the nothrow form).
void *operator new[](std::size_t groesse)
{
    return operator new(groesse);
}

void *operator new(std::size_t groesse, const std::nothrow_t &) noexcept
{
    try {
        return operator new(groesse);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void *operator new[](std::size_t groesse, const std::nothrow_t &) noexcept
{
    return operator new(groesse, std::nothrow);
}

void operator delete[](void *p) noexcept
{
    operator delete(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    operator delete(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    operator delete(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    operator delete(p);
}

namespace {

// The window at its designed size, shown, with the background selected.
struct Fenster
{
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    Fenster()
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was not shown");
        flush();
    }

    template <typename T> T *control(const char *name) const
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    void zeigeSeite(const char *name)
    {
        control<QTabWidget>("PageControl1")->setCurrentWidget(control<QWidget>(name));
        flush();
    }

    // Resizes the window so that the named control gets the given size.
    void setzeGroesse(const char *name, QSize groesse)
    {
        QWidget *w = control<QWidget>(name);
        form->resize(form->size() + groesse - w->size());
        flush();
    }

    // Runs the posted events, paints among them, as the event loop would.
    static void flush() { QCoreApplication::processEvents(); }
};

long vmHwmKiB()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stol(zeile.substr(6));
    }
    return 0;
}

// Steps of a slider dragged to and fro over its whole range, each through the
// whole colour chain and every repaint it causes. A slider finer than the
// colours it makes steps by `weite` positions, so that every step is a new colour.
void schritteMessen(benchmark::State &state, Fenster &f, const char *regler, int weite = 1)
{
    QSlider *slider = f.control<QSlider>(regler);
    f.form->ReglerSetzen(Farbwert::ausKanaelen(120, 90, 60));
    f.flush();
    int position = slider->value();
    int richtung = weite;
    for (auto _ : state) {
        if (position + richtung > slider->maximum() || position + richtung < slider->minimum())
            richtung = -richtung;
        position += richtung;
        slider->setValue(position);
        f.flush();
    }
}

void reglerSchritt(benchmark::State &state, const char *regler, const char *seite, int weite = 1)
{
    Fenster f;
    f.zeigeSeite(seite);
    schritteMessen(state, f, regler, weite);
}

void BM_HelligkeitsSchritt_Modell(benchmark::State &state)
{
    reglerSchritt(state, "Regler_Abdunkeln_Aufhellen", "TabSheet5");
}
void BM_HelligkeitsSchritt_Farbregler(benchmark::State &state)
{
    reglerSchritt(state, "Regler_Abdunkeln_Aufhellen", "TabSheet1");
}
void BM_KanalSchritt_Modell(benchmark::State &state)
{
    reglerSchritt(state, "Regler_Rot", "TabSheet5");
}
void BM_KanalSchritt_Farbregler(benchmark::State &state)
{
    reglerSchritt(state, "Regler_Rot", "TabSheet1");
}

// A step of an OKLCH slider on "Harmonien": the mapped colour through the
// whole chain, the other two strips drawn anew and the harmony rows refilled.
// 1 % of lightness, 0.01 of chroma, 2 degrees of hue: a new colour every step.
void BM_HarmonieSchritt_L(benchmark::State &state)
{
    reglerSchritt(state, "Regler_L", "TabSheet6", 10);
}
void BM_HarmonieSchritt_C(benchmark::State &state)
{
    reglerSchritt(state, "Regler_C", "TabSheet6", 10);
}
void BM_HarmonieSchritt_H(benchmark::State &state)
{
    reglerSchritt(state, "Regler_H", "TabSheet6", 20);
}

// What a new base colour costs the page "Harmonien" while another page shows:
// a red slider hidden on "Modell" set silently, then the page's update, which
// only takes note.
void BM_HarmonienVerborgen(benchmark::State &state)
{
    Fenster f;
    f.zeigeSeite("TabSheet5");
    QSlider *rot = f.control<QSlider>("Regler_Rot");
    int position = 0;
    for (auto _ : state) {
        position = position == 0 ? 1 : 0;
        {
            const QSignalBlocker still(rot);
            rot->setValue(position);
        }
        f.form->harmonienAktualisieren();
    }
}

// A brightness step with "Farbsehen" open: the readouts, and the five
// pictures drawn again and repainted.
void BM_HelligkeitsSchritt_FarbsehenOffen(benchmark::State &state)
{
    Fenster f;
    QTest::mouseClick(f.control<QWidget>("Kontrast1"), Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(f.control<QWidget>("Farbsehen"))) {
        state.SkipWithError("\"Farbsehen\" was not shown");
        return;
    }
    schritteMessen(state, f, "Regler_Abdunkeln_Aufhellen");
}

// A channel step with "Schemavorschläge" open: the six proposals made anew
// for the new brand colour and their pictures drawn and repainted.
void BM_KanalSchritt_VorschlaegeOffen(benchmark::State &state)
{
    Fenster f;
    f.form->schemavorschlaegeOeffnen();
    if (!QTest::qWaitForWindowExposed(f.control<QWidget>("Schemavorschlaege"))) {
        state.SkipWithError("\"Schemavorschläge\" was not shown");
        return;
    }
    schritteMessen(state, f, "Regler_Rot");
}

// Taking a proposal for the whole page, through the whole chain, its undo step
// and the repaints; undone outside the timing.
void BM_VorschlagNehmen(benchmark::State &state)
{
    Fenster f;
    f.form->schemavorschlaegeOeffnen();
    QTest::mouseClick(f.control<QWidget>("Zeile2"), Qt::LeftButton);
    f.flush();
    std::size_t nummer = 0;
    for (auto _ : state) {
        f.form->vorschlagAnwenden(nummer);
        f.flush();
        nummer = (nummer + 1) % VorschlagAnzahl;
        state.PauseTiming();
        f.form->rueckgaengig();
        f.flush();
        state.ResumeTiming();
    }
}

// Ctrl+V of a whole scheme in each format, read and applied through the whole
// chain with its undo step: a page with both schemes, copied, changed (another
// proposal), and pasted back; undone outside the timing.
void BM_SchemaEinfuegen(benchmark::State &state, Schemaformat format)
{
    Fenster f;
    QTest::mouseClick(f.control<QWidget>("Zeile2"), Qt::LeftButton);
    f.control<QAbstractButton>("SchemaDunkel")->click();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(schemaAlsText(f.form->seitenschema(), format)));
    f.form->vorschlagAnwenden(3);
    f.flush();
    for (auto _ : state) {
        f.form->farbeEinfuegen();
        f.flush();
        state.PauseTiming();
        f.form->rueckgaengig();
        f.flush();
        state.ResumeTiming();
    }
}

// A switch between the light and the dark scheme through the whole chain.
void BM_SchemaWechseln(benchmark::State &state)
{
    Fenster f;
    QTest::mouseClick(f.control<QWidget>("Zeile2"), Qt::LeftButton);
    QAbstractButton *hell = f.control<QAbstractButton>("SchemaHell");
    QAbstractButton *dunkel = f.control<QAbstractButton>("SchemaDunkel");
    QTest::mouseClick(dunkel, Qt::LeftButton);
    f.flush();
    bool nachDunkel = false;
    for (auto _ : state) {
        QTest::mouseClick(nachDunkel ? dunkel : hell, Qt::LeftButton);
        f.flush();
        nachDunkel = !nachDunkel;
    }
}

// A channel step with two schemes on the page, the light one shown: as with
// one (BM_KanalSchritt_Farbregler).
void BM_KanalSchritt_ZweiSchemata(benchmark::State &state)
{
    Fenster f;
    // Clicked without taking the focus: a focused row control has a palette
    // of its own, which BM_KanalSchritt_Farbregler's page has not.
    f.control<QAbstractButton>("SchemaDunkel")->click();
    f.control<QAbstractButton>("SchemaHell")->click();
    f.flush();
    schritteMessen(state, f, "Regler_Rot");
}

// The same step with the cube view's paint box at full-HD size.
void BM_HelligkeitsSchritt_Modell1920x1080(benchmark::State &state)
{
    Fenster f;
    f.zeigeSeite("TabSheet5");
    f.setzeGroesse("Modell", QSize(1920, 1080));
    QSlider *slider = f.control<QSlider>("Regler_Abdunkeln_Aufhellen");
    f.form->ReglerSetzen(Farbwert::ausKanaelen(120, 90, 60));
    f.flush();
    int position = 0;
    for (auto _ : state) {
        position = position == 0 ? -1 : 0;
        slider->setValue(position);
        f.flush();
    }
}

// Paints the cube view at the given size, or at the size it has in the window
// at its designed size (an empty size).
void modellPaint(benchmark::State &state, QSize groesse)
{
    Fenster f;
    f.zeigeSeite("TabSheet5");
    QWidget *modell = f.control<QWidget>("Modell");
    if (!groesse.isEmpty()) {
        f.setzeGroesse("Modell", groesse);
        if (modell->size() != groesse) {
            state.SkipWithError("the paint box did not get the requested size");
            return;
        }
    }
    for (auto _ : state)
        modell->repaint();
    state.SetLabel(
        QStringLiteral("%1x%2").arg(modell->width()).arg(modell->height()).toStdString());
}

void BM_ModellPaint_Fenstergroesse(benchmark::State &state)
{
    modellPaint(state, QSize());
}
void BM_ModellPaint_1920x1080(benchmark::State &state)
{
    modellPaint(state, QSize(1920, 1080));
}

void BM_VariationenAktualisieren_n3(benchmark::State &state)
{
    Fenster f;
    f.zeigeSeite("TabSheet4");
    f.control<QSpinBox>("Variationenzahl")->setValue(3);
    f.flush();
    for (auto _ : state)
        f.form->VariationenAktualisieren(nullptr);
}

void BM_FensterErzeugenUndZeigen(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not shown");
        QCoreApplication::processEvents();
    }
}

// The state a long random-use run reached: the free text full of tabs, in
// 1-point type, beside rows of mixed sizes. Each iteration is a brightness
// step and a change of the heading's size, with every layout and repaint they
// cause, at the given width of the preview column.
void freitextImZustandDesZufallslaufs(benchmark::State &state, int vorschauBreite)
{
    Fenster f;
    QFile datei(QStringLiteral(CHROMELA_QUELLEN "/tests/daten/freitext_zufallslauf.txt"));
    if (!datei.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the free text fixture is missing");
        return;
    }
    f.control<QPlainTextEdit>("Menue6")->setPlainText(QString::fromUtf8(datei.readAll()));
    const int groessen[] = {10, 32, 2, 9, 9, 1};
    for (int i = 0; i < 6; ++i)
        f.form->findChild<QSpinBox *>(QStringLiteral("Groesse%1").arg(i + 1))
            ->setValue(groessen[i]);
    // What dragging the splitter does to the column.
    f.control<QWidget>("Vorschau")->setFixedWidth(vorschauBreite);
    f.flush();
    QSlider *helligkeit = f.control<QSlider>("Regler_Abdunkeln_Aufhellen");
    QSpinBox *ueberschrift = f.control<QSpinBox>("Groesse1");
    f.form->ReglerSetzen(Farbwert::ausKanaelen(120, 90, 60));
    f.flush();
    int schritt = 0;
    for (auto _ : state) {
        ++schritt;
        helligkeit->setValue(schritt % 2 == 0 ? 0 : -1);
        ueberschrift->setValue(schritt % 2 == 0 ? 10 : 11);
        f.flush();
    }
}

void BM_FreitextZufallslauf_Vorschau278(benchmark::State &state)
{
    freitextImZustandDesZufallslaufs(state, 278);
}
void BM_FreitextZufallslauf_Vorschau36(benchmark::State &state)
{
    freitextImZustandDesZufallslaufs(state, 36);
}

// Nothing grows with use: 10,000 slider steps, then the widgets are counted
// and the peak memory compared.
void BM_ZehntausendSchritte(benchmark::State &state)
{
    Fenster f;
    QSlider *rot = f.control<QSlider>("Regler_Rot");
    QSlider *helligkeit = f.control<QSlider>("Regler_Abdunkeln_Aufhellen");
    const auto widgets = f.form->findChildren<QWidget *>().size();
    // Warm up caches and pools first, and fill the undo history: each pass of
    // the event loop records a step, and the oldest go once it is full.
    for (int i = 0; i < TForm1::VerlaufGrenze + 100; ++i) {
        rot->setValue(i % 255);
        f.flush();
    }
    const long hwmVorher = vmHwmKiB();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            if (i % 2 == 0)
                rot->setValue((i / 2) % 255);
            else
                helligkeit->setValue((i % 41) - 20);
            if (i % 100 == 0)
                f.flush();
        }
        f.flush();
    }
    state.counters["widgets_added"] = double(f.form->findChildren<QWidget *>().size() - widgets);
    state.counters["vmhwm_growth_kib"] = double(vmHwmKiB() - hwmVorher);
}

// One channel step by a key, recorded as a step of its own, with an empty undo
// history and after 10,000 steps, when the history is full and every step
// pushes the oldest out.
void kanalSchrittMitVerlauf(benchmark::State &state, int schritteVorher)
{
    Fenster f;
    f.zeigeSeite("TabSheet1");
    f.form->ReglerSetzen(Farbwert::ausKanaelen(120, 90, 60));
    f.flush();
    // Two sliders by turns, so that no step joins the one before.
    QSlider *regler[] = {f.control<QSlider>("Regler_Rot"), f.control<QSlider>("Regler_Gruen")};
    int n = 0;
    const auto schritt = [&] {
        QSlider *r = regler[n++ % 2];
        QTest::keyClick(r, r->value() < 128 ? Qt::Key_Right : Qt::Key_Left);
        f.flush();
    };
    f.form->verlaufNeuBeginnen();
    for (int i = 0; i < schritteVorher; ++i)
        schritt();
    const long hwmVorher = vmHwmKiB();
    for (auto _ : state) {
        if (schritteVorher == 0) {
            state.PauseTiming();
            f.form->verlaufNeuBeginnen();
            state.ResumeTiming();
        }
        schritt();
    }
    state.counters["vmhwm_growth_kib"] = double(vmHwmKiB() - hwmVorher);
}

// What the undo history adds before each input event and once the event loop
// is free again: the page taken and compared with the newest step's.
void BM_SeitenzustandVergleichen(benchmark::State &state)
{
    Fenster f;
    const TForm1::Seitenzustand aufgezeichnet = f.form->seitenzustand();
    for (auto _ : state) {
        const TForm1::Seitenzustand jetzt = f.form->seitenzustand();
        benchmark::DoNotOptimize(jetzt == aufgezeichnet);
    }
}

// The colour core's OKLCH: one colour converted, and one colour far outside
// sRGB mapped into it (oklch(70% 0.3 30), a bisection of about twelve steps).
void BM_OklchAusFarbe(benchmark::State &state)
{
    Farbwert farbe = Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(farbe);
        benchmark::DoNotOptimize(oklchAusFarbe(farbe));
    }
}

void BM_GamutAbbildung(benchmark::State &state)
{
    OkLch farbe{0.7, 0.3, 30};
    for (auto _ : state) {
        benchmark::DoNotOptimize(farbe);
        benchmark::DoNotOptimize(srgbAbbilden(farbe));
    }
}

// Deriving the dark twin of a light page: a white page with the preview's
// sizes, a brand-coloured one whose rows must be raised and reordered, and
// random light pages (any rows, 6 to 36 points, bold or not) taken in turn.
Zeilenschriften ueblicheZeilenschriften()
{
    Zeilenschriften masse{};
    masse.fill(Zeilenschrift{10, false});
    masse[0] = Zeilenschrift{18, true};
    return masse;
}

void dunklesSchemaMessen(benchmark::State &state, const std::vector<Elementfarben> &seiten,
                         const std::vector<Zeilenschriften> &masse)
{
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dunkleFarben(seiten[n], masse[n]));
        n = n + 1 == seiten.size() ? 0 : n + 1;
    }
}

void BM_DunklesSchema_Weiss(benchmark::State &state)
{
    const Farbwert s = Farben::Schwarz;
    dunklesSchemaMessen(state, {{Farben::Weiss, s, s, s, s, s, s}}, {ueblicheZeilenschriften()});
}

void BM_DunklesSchema_Marke(benchmark::State &state)
{
    const auto f = [](int r, int g, int b) { return Farbwert::ausKanaelen(r, g, b); };
    dunklesSchemaMessen(
        state,
        {{f(0xFF, 0x66, 0x00), f(0x1A, 0x23, 0x7E), f(0x33, 0x33, 0x33), f(0x55, 0x55, 0x55),
          f(0x40, 0x20, 0x00), f(0x00, 0x20, 0x60), f(0xC6, 0x28, 0x28)}},
        {ueblicheZeilenschriften()});
}

void BM_DunklesSchema_Zufall(benchmark::State &state)
{
    std::mt19937 zufall(32);
    std::uniform_int_distribution<int> kanal(0, 255);
    const auto farbe = [&] {
        return Farbwert::ausKanaelen(kanal(zufall), kanal(zufall), kanal(zufall));
    };
    std::vector<Elementfarben> seiten(1000);
    std::vector<Zeilenschriften> masse(seiten.size());
    for (std::size_t n = 0; n < seiten.size(); ++n) {
        do
            seiten[n][0] = farbe();
        while (oklchAusFarbe(seiten[n][0]).L < HelleSeiteAb);
        for (std::size_t i = 1; i < ElementAnzahl; ++i)
            seiten[n][i] = farbe();
        for (Zeilenschrift &z : masse[n])
            z = Zeilenschrift{6.0 + 0.5 * (kanal(zufall) % 61), kanal(zufall) % 2 == 1};
    }
    dunklesSchemaMessen(state, seiten, masse);
}

void BM_KanalSchritt_VerlaufLeer(benchmark::State &state)
{
    kanalSchrittMitVerlauf(state, 0);
}
void BM_KanalSchritt_Verlauf10000(benchmark::State &state)
{
    kanalSchrittMitVerlauf(state, 10000);
}

// Finding where a row becomes readable, the colour core alone, at its worst:
// every position of the range judged, or the hit far away. Red has one
// of the widest ranges (-255 .. 361). On #808080 no colour reaches 7:1; on
// #959595 only the darkest reds do.
constexpr Farbwert LesbarGrund = Farbwert::ausKanaelen(255, 0, 0);

void BM_Lesbar_Textzeile_Unerreichbar(benchmark::State &state)
{
    const Farbwert grau = Farbwert::ausKanaelen(128, 128, 128);
    for (auto _ : state)
        benchmark::DoNotOptimize(lesbareTextposition(LesbarGrund, 0, grau, 12, false, Stufe::AAA));
}

void BM_Lesbar_Textzeile_Weit(benchmark::State &state)
{
    const Farbwert grau = Farbwert::ausKanaelen(149, 149, 149);
    const int oben = AbstandWeiss(255, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lesbareTextposition(LesbarGrund, oben, grau, 12, false, Stufe::AAA));
}

// Six rows as on the page; black and silver text want opposite backgrounds.
std::vector<Lesetext> lesbarZeilen(Farbwert letzte)
{
    return {{Farbwert::ausKanaelen(0, 0, 0), 12, false},
            {Farbwert::ausKanaelen(40, 30, 90), 10, false},
            {Farbwert::ausKanaelen(90, 20, 20), 18, false},
            {Farbwert::ausKanaelen(0, 70, 0), 14, true},
            {Farbwert::ausKanaelen(60, 60, 60), 12, true},
            {letzte, 24, false}};
}

void BM_Lesbar_Hintergrund_Unerreichbar(benchmark::State &state)
{
    const std::vector<Lesetext> zeilen = lesbarZeilen(Farbwert::ausKanaelen(192, 192, 192));
    for (auto _ : state)
        benchmark::DoNotOptimize(lesbareHintergrundposition(LesbarGrund, 0, zeilen, Stufe::AA));
}

void BM_Lesbar_Hintergrund_Weit(benchmark::State &state)
{
    // All dark: from black, only the lightest backgrounds reach AAA.
    const std::vector<Lesetext> zeilen = lesbarZeilen(Farbwert::ausKanaelen(20, 40, 80));
    const int unten = AbstandSchwarz(255, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lesbareHintergrundposition(LesbarGrund, unten, zeilen, Stufe::AAA));
}

// "Lesbar machen" for a text row as a whole: the search, the row selected, the
// brightness moved and everything repainted; undone between iterations. Beside
// it the same by hand: a click on the row's toggle, then the brightness slider
// set to the position the action found; and each of the two user actions
// alone, the other one done before or undone after outside the timing.
enum class Lesbar
{
    Aktion,
    VonHand,
    NurAuswahl,
    NurRegler
};

void lesbarMachenMessen(benchmark::State &state, Lesbar art)
{
    Fenster f;
    f.zeigeSeite("TabSheet1");
    f.form->ReglerSetzen(Farbwert::ausKanaelen(255, 255, 255));
    auto *zeile = f.control<QAbstractButton>("Zeile2");
    QTest::mouseClick(zeile, Qt::LeftButton);
    f.form->ReglerSetzen(Farbwert::ausKanaelen(0x66, 0xB2, 0xFF));
    QTest::mouseClick(f.control<QAbstractButton>("Hintergrund"), Qt::LeftButton);
    f.flush();
    f.form->verlaufNeuBeginnen();
    QSlider *helligkeit = f.control<QSlider>("Regler_Abdunkeln_Aufhellen");
    f.form->lesbarMachen(2, Stufe::AA);
    f.flush();
    const int ziel = helligkeit->value();
    f.form->rueckgaengig();
    f.flush();
    for (auto _ : state) {
        switch (art) {
        case Lesbar::Aktion:
            f.form->lesbarMachen(2, Stufe::AA);
            break;
        case Lesbar::VonHand:
            QTest::mouseClick(zeile, Qt::LeftButton);
            helligkeit->setValue(ziel);
            break;
        case Lesbar::NurAuswahl:
            QTest::mouseClick(zeile, Qt::LeftButton);
            break;
        case Lesbar::NurRegler:
            state.PauseTiming();
            QTest::mouseClick(zeile, Qt::LeftButton);
            f.flush();
            state.ResumeTiming();
            helligkeit->setValue(ziel);
            break;
        }
        f.flush();
        state.PauseTiming();
        f.form->rueckgaengig();
        f.flush();
        state.ResumeTiming();
    }
    state.SetLabel("brightness 0 -> " + std::to_string(ziel));
}

void BM_LesbarMachen_Textzeile(benchmark::State &state)
{
    lesbarMachenMessen(state, Lesbar::Aktion);
}
void BM_LesbarMachen_VonHand(benchmark::State &state)
{
    lesbarMachenMessen(state, Lesbar::VonHand);
}
void BM_LesbarMachen_VonHand_Auswahl(benchmark::State &state)
{
    lesbarMachenMessen(state, Lesbar::NurAuswahl);
}
void BM_LesbarMachen_VonHand_Regler(benchmark::State &state)
{
    lesbarMachenMessen(state, Lesbar::NurRegler);
}

// The six scheme proposals for one brand colour and the page's starting
// fonts: the example, and the slowest of 60,000 random brand colours
// (every heading searched, some menu items further on).
void schemavorschlaegeMessen(benchmark::State &state, Farbwert marke)
{
    Zeilenschriften schriften;
    schriften.fill({10, false});
    schriften[0] = {12, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(marke);
        benchmark::DoNotOptimize(schemavorschlaege(marke, schriften));
    }
}

void BM_Schemavorschlaege_1E6FB8(benchmark::State &state)
{
    schemavorschlaegeMessen(state, Farbwert::ausKanaelen(0x1E, 0x6F, 0xB8));
}

void BM_Schemavorschlaege_DE7C36(benchmark::State &state)
{
    schemavorschlaegeMessen(state, Farbwert::ausKanaelen(0xDE, 0x7C, 0x36));
}

// Colours from a picture, from the picture in memory to the colours, on one
// thread. A photo (smooth gradients under noise: nearly every sampled pixel a
// colour of its own, the search's worst case) and a screenshot (flat areas
// with anti-aliased edges, a few hundred colours). The peak heap of one search
// is the counter speicher_kib; the picture itself is not in it.
enum class Bildart
{
    Foto,
    Bildschirm
};

struct Benchbild
{
    Bildart art;
    int breite;
    int hoehe;
    std::vector<unsigned char> daten;

    Bildansicht ansicht() const
    {
        return {daten.data(), breite, hoehe, std::ptrdiff_t(breite) * 4, Pixelformat::Argb32};
    }
};

std::uint32_t argb(int r, int g, int b)
{
    const auto k = [](int c) { return std::uint32_t(std::clamp(c, 0, 255)); };
    return 0xFF000000u | k(r) << 16 | k(g) << 8 | k(b);
}

// Made once and kept until another is asked for, so that Google Benchmark's
// repeated runs do not make it again, and only one large picture is held.
const Benchbild &benchbild(Bildart art, int breite, int hoehe)
{
    static std::unique_ptr<Benchbild> bild;
    if (bild && bild->art == art && bild->breite == breite && bild->hoehe == hoehe)
        return *bild;
    bild.reset();
    bild = std::make_unique<Benchbild>(
        Benchbild{art, breite, hoehe, std::vector<unsigned char>(std::size_t(breite) * hoehe * 4)});
    std::vector<int> spalte(std::size_t(breite) * 3);
    for (int x = 0; x < breite; ++x) {
        spalte[3 * x] = int(70 * std::sin(x * 0.0021));
        spalte[3 * x + 1] = int(60 * std::sin(x * 0.0017 + 1.0));
        spalte[3 * x + 2] = int(50 * std::sin(x * 0.0029 + 2.0));
    }
    std::uint32_t rauschen = 34;
    for (int y = 0; y < hoehe; ++y) {
        const int zr = int(50 * std::sin(y * 0.0013));
        const int zg = int(60 * std::sin(y * 0.0023 + 0.5));
        const int zb = int(70 * std::sin(y * 0.0011 + 1.5));
        auto *zeile =
            reinterpret_cast<std::uint32_t *>(bild->daten.data()) + std::size_t(y) * breite;
        for (int x = 0; x < breite; ++x) {
            if (art == Bildart::Foto) {
                // xorshift32 (Marsaglia 2003): noise of -8..7 in each channel.
                rauschen ^= rauschen << 13;
                rauschen ^= rauschen >> 17;
                rauschen ^= rauschen << 5;
                const auto n = [&](int i) { return int(rauschen >> (8 * i) & 15) - 8; };
                zeile[x] =
                    argb(128 + spalte[3 * x] + zr + n(0), 128 + spalte[3 * x + 1] + zg + n(1),
                         128 + spalte[3 * x + 2] + zb + n(2));
                continue;
            }
            // A title bar, a side bar, a page with a round badge whose edge
            // blends over two pixels.
            const double dx = x - breite * 0.6;
            const double dy = y - hoehe * 0.5;
            const double rand = std::sqrt(dx * dx + dy * dy) - hoehe * 0.2;
            if (y < hoehe / 12)
                zeile[x] = argb(0x26, 0x46, 0x53);
            else if (x < breite / 5)
                zeile[x] = argb(0x2A, 0x9D, 0x8F);
            else if (rand < -1)
                zeile[x] = argb(0xE7, 0x6F, 0x51);
            else if (rand < 1) {
                const double t = (rand + 1) / 2;
                zeile[x] = argb(int(0xE7 + t * (0xF4 - 0xE7)), int(0x6F + t * (0xF1 - 0x6F)),
                                int(0x51 + t * (0xEA - 0x51)));
            } else
                zeile[x] = argb(0xF4, 0xF1, 0xEA);
        }
    }
    return *bild;
}

void bildfarbenMessen(benchmark::State &state, Bildart art, int breite, int hoehe)
{
    const Bildansicht ansicht = benchbild(art, breite, hoehe).ansicht();
    t_belegt = 0;
    t_spitze = 0;
    t_speicherZaehlen = true;
    std::optional<Bildfarben> farben = bildfarbenFinden(ansicht);
    t_speicherZaehlen = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(farben = bildfarbenFinden(ansicht));
    state.counters["speicher_kib"] = double(t_spitze) / 1024;
    state.counters["farben"] = farben ? double(farben->farben.size()) : -1;
}

// A pasted picture in the window "Farben aus dem Bild": from the image in hand
// to the swatches shown, the search on its worker thread; real time, since
// the window waits for the worker. Run pinned to one core, as bench/README says.
void bildfarbenFensterMessen(benchmark::State &state, Bildart art, int breite, int hoehe)
{
    const Benchbild &daten = benchbild(art, breite, hoehe);
    // The benchmark's pixels, not copied.
    const QImage bild(daten.daten.data(), breite, hoehe, breite * 4, QImage::Format_ARGB32);
    Fenster f;
    f.form->bildfarbenZeigen(bild);
    auto *fenster = f.control<Bildfarbenfenster>("Bildfarben");
    if (!QTest::qWaitForWindowExposed(fenster)) {
        state.SkipWithError("\"Farben aus dem Bild\" was not shown");
        return;
    }
    QEventLoop warten;
    QObject::connect(fenster, &Bildfarbenfenster::gefundenGezeigt, &warten, &QEventLoop::quit);
    for (auto _ : state) {
        f.form->bildfarbenZeigen(bild);
        if (fenster->suchtNoch())
            warten.exec();
        f.flush();
    }
}

void BM_BildfarbenFenster_Foto4000x3000(benchmark::State &state)
{
    bildfarbenFensterMessen(state, Bildart::Foto, 4000, 3000);
}
void BM_BildfarbenFenster_Foto8000x8000(benchmark::State &state)
{
    bildfarbenFensterMessen(state, Bildart::Foto, 8000, 8000);
}

void BM_Bildfarben_Foto4000x3000(benchmark::State &state)
{
    bildfarbenMessen(state, Bildart::Foto, 4000, 3000);
}
void BM_Bildfarben_Bildschirm4000x3000(benchmark::State &state)
{
    bildfarbenMessen(state, Bildart::Bildschirm, 4000, 3000);
}
void BM_Bildfarben_Foto8000x8000(benchmark::State &state)
{
    bildfarbenMessen(state, Bildart::Foto, 8000, 8000);
}
void BM_Bildfarben_Bildschirm8000x8000(benchmark::State &state)
{
    bildfarbenMessen(state, Bildart::Bildschirm, 8000, 8000);
}

// A page with both schemes, each element remembering a base colour and an
// adjustment, and six fonts: the most any format writes.
Seitenschema schemaseite()
{
    Seitenschema seite;
    const auto satz = [](int versatz) {
        Farbsatz s;
        for (std::size_t i = 0; i < ElementAnzahl; ++i) {
            const Farbwert g = Farbwert::ausKanaelen(int(i) * 37 + versatz, 200 - int(i) * 23,
                                                     int(i) * 11 + versatz);
            const int anpassung = int(i % 3) * 10 - 10;
            s[i] = {FarbeAnpassen(anpassung, g.rot(), g.gruen(), g.blau()), g, anpassung};
        }
        return s;
    };
    seite.hell = satz(0);
    seite.dunkel = satz(40);
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        seite.schriften[i] = {"DejaVu Sans", 10 + double(i) * 1.25, i == 0 ? 700 : 400, i == 5};
    return seite;
}

// Writing the whole page in one format, as "Kopieren als" does.
void BM_SchemaSchreiben(benchmark::State &state, Schemaformat format)
{
    const Seitenschema seite = schemaseite();
    for (auto _ : state)
        benchmark::DoNotOptimize(schemaAlsText(seite, format));
}

// Reading it back and putting it into a page, the colour core's part of a paste.
void BM_SchemaLesen(benchmark::State &state, Schemaformat format)
{
    const Seitenschema seite = schemaseite();
    const std::string text = schemaAlsText(seite, format);
    for (auto _ : state) {
        const Schemalesung lesung = schemaLesen(text);
        benchmark::DoNotOptimize(schemaEinsetzen(seite, *lesung.schema));
    }
}

} // namespace

BENCHMARK(BM_HelligkeitsSchritt_Modell);
BENCHMARK(BM_HelligkeitsSchritt_Farbregler);
BENCHMARK(BM_KanalSchritt_Modell);
BENCHMARK(BM_KanalSchritt_Farbregler);
BENCHMARK(BM_HarmonieSchritt_L);
BENCHMARK(BM_HarmonieSchritt_C);
BENCHMARK(BM_HarmonieSchritt_H);
BENCHMARK(BM_HarmonienVerborgen);
BENCHMARK(BM_HelligkeitsSchritt_FarbsehenOffen);
BENCHMARK(BM_KanalSchritt_VorschlaegeOffen);
BENCHMARK(BM_VorschlagNehmen);
BENCHMARK(BM_SchemaWechseln);
BENCHMARK_CAPTURE(BM_SchemaEinfuegen, CSS, Schemaformat::Css);
BENCHMARK_CAPTURE(BM_SchemaEinfuegen, DTCG, Schemaformat::Dtcg);
BENCHMARK_CAPTURE(BM_SchemaEinfuegen, GIMP, Schemaformat::GimpPalette);
BENCHMARK(BM_KanalSchritt_ZweiSchemata);
BENCHMARK(BM_HelligkeitsSchritt_Modell1920x1080);
BENCHMARK(BM_ModellPaint_Fenstergroesse);
BENCHMARK(BM_ModellPaint_1920x1080);
BENCHMARK(BM_VariationenAktualisieren_n3);
BENCHMARK(BM_FreitextZufallslauf_Vorschau278);
BENCHMARK(BM_FreitextZufallslauf_Vorschau36);
BENCHMARK(BM_FensterErzeugenUndZeigen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZehntausendSchritte)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SeitenzustandVergleichen);
BENCHMARK(BM_KanalSchritt_VerlaufLeer);
BENCHMARK(BM_KanalSchritt_Verlauf10000);
BENCHMARK(BM_Lesbar_Textzeile_Unerreichbar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesbar_Textzeile_Weit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesbar_Hintergrund_Unerreichbar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesbar_Hintergrund_Weit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LesbarMachen_Textzeile);
BENCHMARK(BM_LesbarMachen_VonHand);
BENCHMARK(BM_LesbarMachen_VonHand_Auswahl);
BENCHMARK(BM_LesbarMachen_VonHand_Regler);
BENCHMARK(BM_OklchAusFarbe);
BENCHMARK(BM_GamutAbbildung);
BENCHMARK(BM_Schemavorschlaege_1E6FB8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schemavorschlaege_DE7C36)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DunklesSchema_Weiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DunklesSchema_Marke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DunklesSchema_Zufall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BildfarbenFenster_Foto4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BildfarbenFenster_Foto8000x8000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bildfarben_Foto4000x3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bildfarben_Bildschirm4000x3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bildfarben_Foto8000x8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bildfarben_Bildschirm8000x8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SchemaSchreiben, CSS, Schemaformat::Css)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaSchreiben, SCSS, Schemaformat::Scss)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaSchreiben, Tailwind, Schemaformat::Tailwind)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaSchreiben, DTCG, Schemaformat::Dtcg)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaSchreiben, GIMP, Schemaformat::GimpPalette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaLesen, CSS, Schemaformat::Css)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaLesen, SCSS, Schemaformat::Scss)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaLesen, Tailwind, Schemaformat::Tailwind)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaLesen, DTCG, Schemaformat::Dtcg)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemaLesen, GIMP, Schemaformat::GimpPalette)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Qt's offscreen screen (800 x 800) is smaller than the window's designed
    // size, which the window would shrink to fit: measure on a desktop's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" CHROMELA_QUELLEN "/tests/daten/bildschirm.json");
    QApplication app(argc, argv);
    anwendungEinrichten();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
