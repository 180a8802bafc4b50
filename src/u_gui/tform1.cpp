// TForm1: the window frame, its three columns and six pages, and start-up.
#include "tform1.h"

#include "barrierefreiheit.h"
#include "columnsplitter.h"
#include "compacttabstyle.h"
#include "containedpage.h"
#include "entwurf.h"
#include "modellbild.h"
#include "notice.h"
#include "seitenverlauf.h"
#include "silentrangeslider.h"
#include "zufall.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <chrono>
#include <vector>

TForm1::TForm1(QWidget *parent)
    : QWidget(parent), m_zufall(std::make_unique<Zufall>()),
      m_modellbild(std::make_unique<Modellbild>())
{
    setObjectName(QStringLiteral("Form1"));
    m_komponenten.add(this);
    setWindowTitle(QStringLiteral("Chromela"));
    setWindowIcon(QIcon(QStringLiteral(":/chromela.png")));

    // Values are laid out before any handler is connected, so building the
    // window runs none of them.
    baueRahmen();
    baueFarbregler();
    baueFarbenSeite();
    baueEingabeSeite();
    baueVariationenSeite();
    baueModellSeite();
    baueHarmonienSeite();
    baueVorschau();
    baueElementspalte();
    lesbarkeitEinrichten();

    std::vector<QWidget *> elementzeilen;
    for (const Element &e : m_elemente)
        elementzeilen.push_back(e.panel);
    barrierefreiheitEinrichten(this, elementzeilen);
    FormCreate(this);
    verlaufEinrichten();
    zwischenablageEinrichten();
    tastaturEinrichten();
    lesbarEinrichten();
    schemaEinrichten();
    ersteGroesseSetzen();
}

// The designed size where the screen has room for it, otherwise as much of the
// screen's free area as there is, never below what the columns need.
void TForm1::ersteGroesseSetzen()
{
    const QSize platz = screen()->availableGeometry().size();
    resize(Entwurf::Fenster.boundedTo(platz).expandedTo(minimumSizeHint()));
}

TForm1::~TForm1()
{
    // Closing the window in ~QWidget moves the focus, when the rows are gone.
    disconnect(m_fokusVerfolgung);
}

void TForm1::baueRahmen()
{
    Vorschau = komponente<QFrame>(QStringLiteral("Vorschau"), this);
    Vorschau->setFixedWidth(Entwurf::Vorschau.width());
    Panel3 = komponente<QFrame>(QStringLiteral("Panel3"), this);
    Panel3->setFixedWidth(Entwurf::Elementspalte.width());
    Panel3->setToolTip(QStringLiteral("Kopiert die Farbe des Elements in die Zwischenablage"));
    Panel1 = komponente<QFrame>(QStringLiteral("Panel1"), this);

    Splitter1 = komponente<ColumnSplitter>(QStringLiteral("Splitter1"), this, Vorschau, Panel1);
    Splitter1->setToolTip(QStringLiteral("Vorschaubreite ziehen"));
    Splitter2 = komponente<ColumnSplitter>(QStringLiteral("Splitter2"), this, Panel3, Panel1);
    Splitter2->setToolTip(QStringLiteral("Farbenbreite ziehen"));
    m_hinweis = new Notice(this);
    m_hinweis->setObjectName(QStringLiteral("Hinweis"));

    auto *spalten = new QHBoxLayout(this);
    spalten->setContentsMargins(Entwurf::FensterRand, Entwurf::FensterRand, Entwurf::FensterRand,
                                Entwurf::FensterRand);
    spalten->setSpacing(0);
    spalten->addWidget(Vorschau);
    spalten->addWidget(Splitter1);
    spalten->addWidget(Panel3);
    spalten->addWidget(Splitter2);
    spalten->addWidget(Panel1, 1);

    // The mixing colour group stands above the pages.
    auto *rechts = new QVBoxLayout(Panel1);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(0);
    rechts->addWidget(baueMischfarbe(Panel1));
    PageControl1 = komponente<QTabWidget>(QStringLiteral("PageControl1"), Panel1);
    rechts->addWidget(PageControl1, 1);
    // Only now that controls follow in the focus chain: before, Qt takes the
    // shape as already coming after the slider, round the chain's end.
    setTabOrder(Regler_Abdunkeln_Aufhellen, Shape_Mischfarbe);
    auto *tabStil = new CompactTabStyle(QApplication::style()->name());
    tabStil->setParent(PageControl1);
    PageControl1->tabBar()->setStyle(tabStil);
    baueSeiten();
}

// The six pages of the tab control, with their titles and hints.
void TForm1::baueSeiten()
{
    // The sliders' captions change on every step; their page keeps the
    // relayout that causes from reaching the tab widget.
    TabSheet1 = komponente<ContainedPage>(QStringLiteral("TabSheet1"), PageControl1);
    TabSheet2 = komponente<QWidget>(QStringLiteral("TabSheet2"), PageControl1);
    TabSheet3 = komponente<QWidget>(QStringLiteral("TabSheet3"), PageControl1);
    TabSheet4 = komponente<QWidget>(QStringLiteral("TabSheet4"), PageControl1);
    TabSheet5 = komponente<QWidget>(QStringLiteral("TabSheet5"), PageControl1);
    TabSheet6 = komponente<ContainedPage>(QStringLiteral("TabSheet6"), PageControl1);
    struct Seite
    {
        QWidget *seite;
        QString titel;
        QString hinweis;
    };
    const Seite seiten[] = {
        {TabSheet1, QStringLiteral("Farbregler"),
         QStringLiteral("Regler zum Einstellen einer Farbe")},
        {TabSheet2, QStringLiteral("Farben"), QStringLiteral("Farbpalette zum Auswählen")},
        {TabSheet3, QStringLiteral("Eingabe"), QStringLiteral("verschiedene Eingabemöglichkeiten")},
        {TabSheet4, QStringLiteral("Variationen"), QStringLiteral("Variationen der Grundfarbe")},
        {TabSheet5, QStringLiteral("Modell"), QString()},
        {TabSheet6, QStringLiteral("Harmonien"), QStringLiteral("Farbharmonien im OKLCH-Farbraum")},
    };
    for (const Seite &s : seiten) {
        s.seite->setToolTip(s.hinweis);
        const int index = PageControl1->addTab(s.seite, s.titel);
        PageControl1->setTabToolTip(index, s.hinweis);
    }
}

void TForm1::FormCreate(QObject *)
{
    AlterMischfarbeHandler = Shape_Mischfarbe->fillChangeHandler();
    Shape_Mischfarbe->setFillChangeHandler([this](QObject *sender) { MischfarbeAendern(sender); });

    anfangsschriftenSetzen();

    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
    m_zufall->saeen(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count()));

    ZufallsfarbeClick();

    PageControl1->setCurrentIndex(0);
}
