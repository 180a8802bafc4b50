#include "farbsehenfenster.h"

#include "cielab.h"
#include "entwurf.h"
#include "kontrast.h"
#include "kontrastzeile.h"
#include "nachfuehrung.h"
#include "shape.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <cstring>
#include <functional>
#include <vector>

// One picture of the preview, drawn at the top centre of the widget. The
// window writes its image; the picture tells the window when its size changes.
class Sehbild : public QWidget
{
public:
    Sehbild(std::function<void()> resized, QWidget *parent)
        : QWidget(parent), m_resized(std::move(resized))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QImage &bild() { return m_bild; }

    QSize sizeHint() const override { return Entwurf::Vorschau / 2; }
    QSize minimumSizeHint() const override { return Entwurf::Vorschau / 8; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int breite = qRound(m_bild.width() / m_bild.devicePixelRatio());
        painter.drawImage(QPoint((width() - breite) / 2, 0), m_bild);
    }
    void resizeEvent(QResizeEvent *) override { m_resized(); }

private:
    std::function<void()> m_resized;
    QImage m_bild;
};

namespace {
// Two text rows count as clearly different for normal vision from a CIEDE2000
// difference of 10, and as hard to tell apart under a simulated vision below
// 5. About 2 is the least difference seen between large patches side by side;
// text rows are thin strokes apart from each other, where less than 5 is
// easily missed and 10 or more tells them apart at a glance.
constexpr double DeutlichVerschieden = 10;
constexpr double KaumUnterscheidbar = 5;

QString farbabstandText(double abstand)
{
    return QString::number(abstand, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Findings about single rows, each written once with the names of every row
// it holds for, in the page's order: "Überschrift, Menüpunkt 1: 1,37:1 – unter AA".
class Befunde
{
public:
    void eintragen(const QString &name, const QString &befund)
    {
        for (auto &[text, namen] : m_befunde) {
            if (text == befund) {
                namen << name;
                return;
            }
        }
        m_befunde.append({befund, {name}});
    }
    QStringList zeilen() const
    {
        QStringList ergebnis;
        for (const auto &[text, namen] : m_befunde)
            ergebnis << namen.join(QStringLiteral(", ")) + QStringLiteral(": ") + text;
        return ergebnis;
    }

private:
    QList<std::pair<QString, QStringList>> m_befunde;
};

// The text rows below AA in one way of seeing, then what it loses against
// normal vision: rows whose level drops, and pairs of rows that look alike
// although they clearly differ. A row below AA is named once, with its loss.
QString verluste(Sehweise sehweise, Farbwert hintergrund, const QList<Textzeile> &zeilen,
                 const std::vector<Lab> &normal)
{
    Befunde unlesbar;
    Befunde verloren;
    QStringList verwechselbar;
    // Ctrl+Shift+L helps a row below AA for normal vision too.
    bool lesbarMachenHilft = false;
    const Farbwert grund = simulierteFarbe(hintergrund, sehweise);
    std::vector<Lab> gesehen;
    gesehen.reserve(std::size_t(zeilen.size()));
    for (const Textzeile &z : zeilen) {
        const Farbwert farbe = simulierteFarbe(z.farbe, sehweise);
        gesehen.push_back(labAusFarbe(farbe));
        const Stufe vorher = textStufe(kontrastverhaeltnis(z.farbe, hintergrund), z.punkt, z.fett);
        const Stufe nachher = textStufe(kontrastverhaeltnis(farbe, grund), z.punkt, z.fett);
        const QString kontrast = kontrastText(farbe, grund);
        if (nachher == Stufe::Keine && vorher == Stufe::Keine) {
            unlesbar.eintragen(z.name, QStringLiteral("%1 – unter AA").arg(kontrast));
            lesbarMachenHilft = true;
        } else if (nachher < vorher)
            (nachher == Stufe::Keine ? unlesbar : verloren)
                .eintragen(z.name,
                           QStringLiteral("%1 statt %2 – %3")
                               .arg(kontrast, kontrastText(z.farbe, hintergrund),
                                    nachher == Stufe::AA ? QStringLiteral("nur noch AA statt AAA")
                                    : vorher == Stufe::AAA
                                        ? QStringLiteral("AAA und AA gehen verloren")
                                        : QStringLiteral("AA geht verloren")));
    }
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        for (std::size_t j = i + 1; j < gesehen.size(); ++j) {
            const double vorher = farbabstandCiede2000(normal[i], normal[j]);
            const double nachher = farbabstandCiede2000(gesehen[i], gesehen[j]);
            if (vorher >= DeutlichVerschieden && nachher < KaumUnterscheidbar)
                verwechselbar << QStringLiteral("%1 und %2 sind kaum zu unterscheiden "
                                                "(Farbabstand ΔE₀₀ %3 statt %4)")
                                     .arg(zeilen[qsizetype(i)].name, zeilen[qsizetype(j)].name,
                                          farbabstandText(nachher), farbabstandText(vorher));
        }
    }
    QStringList punkte = unlesbar.zeilen() + verloren.zeilen() + verwechselbar;
    if (lesbarMachenHilft)
        punkte << QStringLiteral("Strg+Umschalt+L macht die gewählte Zeile lesbar");
    return punkte.isEmpty() ? QStringLiteral("Nichts geht verloren.")
                            : punkte.join(QLatin1Char('\n'));
}
} // namespace

Farbsehenfenster::Farbsehenfenster(QWidget *vorschau, const Shape *hintergrund,
                                   const QList<QWidget *> &felder, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_vorschau(vorschau), m_hintergrund(hintergrund),
      m_nachfuehrung(new Nachfuehrung(
          [this] {
              if (isVisible()) {
                  listenSchreiben();
                  bilderMalen(false);
              }
          },
          this))
{
    setWindowTitle(QStringLiteral("Farbsehen – Chromela"));
    setAccessibleName(QStringLiteral("Farbsehen"));

    struct Art
    {
        Sehweise sehweise;
        QString name;
        QString wobei;
    };
    const Art arten[] = {
        {Sehweise::Normal, QStringLiteral("Normal"), QStringLiteral("bei normalem Farbsehen")},
        {Sehweise::Protanopie, QStringLiteral("Protanopie"), QStringLiteral("bei Protanopie")},
        {Sehweise::Deuteranopie, QStringLiteral("Deuteranopie"),
         QStringLiteral("bei Deuteranopie")},
        {Sehweise::Tritanopie, QStringLiteral("Tritanopie"), QStringLiteral("bei Tritanopie")},
        {Sehweise::Achromatopsie, QStringLiteral("Achromatopsie"),
         QStringLiteral("bei Achromatopsie")},
    };
    auto *raster = new QGridLayout(this);
    for (int k = 0; k < int(m_spalten.size()); ++k) {
        const Art &art = arten[k];
        Spalte &s = m_spalten[std::size_t(k)];
        s.sehweise = art.sehweise;

        auto *titel = new QLabel(art.name, this);
        titel->setAlignment(Qt::AlignHCenter);
        raster->addWidget(titel, 0, k);

        // Every picture gets its new size in the same layout pass: the first
        // one to hear of it draws all five.
        s.bild = new Sehbild([this] { bilderMalen(true); }, this);
        s.bild->setObjectName(QStringLiteral("Sehen_") + art.name);
        s.bild->setAccessibleName(QStringLiteral("Vorschau ") + art.wobei);
        raster->addWidget(s.bild, 1, k);

        s.liste = new QLabel(this);
        s.liste->setObjectName(QStringLiteral("Verluste_") + art.name);
        s.liste->setAccessibleName(QStringLiteral("Was ") + art.wobei + QStringLiteral(" fehlt"));
        s.liste->setWordWrap(true);
        s.liste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // As wide as the picture above, however long a line is.
        s.liste->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        raster->addWidget(s.liste, 2, k);
        raster->setColumnStretch(k, 1);
    }
    raster->setRowStretch(1, 1);

    for (QWidget *feld : felder) {
        m_felder.append(feld);
        m_nachfuehrung->beobachten(feld);
        // Typing changes the picture, not the colours.
        if (auto *zeile = qobject_cast<QLineEdit *>(feld))
            connect(zeile, &QLineEdit::textChanged, m_nachfuehrung, &Nachfuehrung::anmelden);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(feld))
            connect(text, &QPlainTextEdit::textChanged, m_nachfuehrung, &Nachfuehrung::anmelden);
    }
}

Farbsehenfenster::~Farbsehenfenster() = default;

void Farbsehenfenster::hintergrundGeaendert()
{
    m_nachfuehrung->anmelden();
}

// The lists are written before it shows, so that its first size fits them;
// the pictures are drawn as it shows.
void Farbsehenfenster::setVisible(bool visible)
{
    if (visible && !isVisible())
        listenSchreiben();
    QWidget::setVisible(visible);
}

void Farbsehenfenster::listenSchreiben()
{
    QList<Textzeile> zeilen;
    for (const QWidget *feld : std::as_const(m_felder)) {
        if (feld == nullptr)
            return;
        zeilen.append(textzeile(feld));
        // Named as the page names its fields.
        zeilen.back().name = feld->accessibleName();
    }
    const Farbwert hintergrund = m_hintergrund->fillColour();
    std::vector<Lab> normal;
    normal.reserve(std::size_t(zeilen.size()));
    for (const Textzeile &z : zeilen)
        normal.push_back(labAusFarbe(z.farbe));
    for (Spalte &s : m_spalten) {
        const QString text = verluste(s.sehweise, hintergrund, zeilen, normal);
        if (s.liste->text() != text)
            s.liste->setText(text);
    }
}

// The preview is rendered once at the pictures' size, not scaled down from a
// full-size copy, and the four simulations start from that small picture.
void Farbsehenfenster::bilderMalen(bool nurBeiNeuerGroesse)
{
    QWidget *vorschau = m_vorschau;
    if (!isVisible() || vorschau == nullptr || vorschau->size().isEmpty())
        return;
    QImage &normal = m_spalten[0].bild->bild();
    // Never larger than the preview itself.
    const QSize platz = m_spalten[0].bild->size().boundedTo(vorschau->size());
    const QSize ziel = vorschau->size().scaled(platz, Qt::KeepAspectRatio);
    if (ziel.isEmpty())
        return;
    const qreal pixelverhaeltnis = devicePixelRatioF();
    const QSize bildpunkte = (QSizeF(ziel) * pixelverhaeltnis).toSize();
    if (nurBeiNeuerGroesse && normal.size() == bildpunkte &&
        normal.devicePixelRatio() == pixelverhaeltnis)
        return;
    for (Spalte &s : m_spalten) {
        QImage &bild = s.bild->bild();
        if (bild.size() != bildpunkte)
            bild = QImage(bildpunkte, QImage::Format_RGB32);
        bild.setDevicePixelRatio(pixelverhaeltnis);
    }
    {
        QPainter maler(&normal);
        maler.scale(double(ziel.width()) / vorschau->width(),
                    double(ziel.height()) / vorschau->height());
        vorschau->render(&maler, QPoint(), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const auto anzahl = std::size_t(normal.width()) * std::size_t(normal.height());
    for (std::size_t k = 1; k < m_spalten.size(); ++k) {
        QImage &bild = m_spalten[k].bild->bild();
        std::memcpy(bild.bits(), normal.constBits(), std::size_t(normal.sizeInBytes()));
        bildpunkteSimulieren(reinterpret_cast<std::uint32_t *>(bild.bits()), anzahl,
                             m_spalten[k].sehweise);
    }
    for (Spalte &s : m_spalten)
        s.bild->update();
}

void Farbsehenfenster::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    bilderMalen(false);
}

void Farbsehenfenster::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
