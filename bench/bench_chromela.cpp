// Interaction latency and paint cost of the main window, offscreen.
#include "anwendung.h"
#include "helligkeit.h"
#include "kontrast.h"
#include "lesbarkeit.h"
#include "oklab.h"
#include "schemaformate.h"
#include "schemalesen.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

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
