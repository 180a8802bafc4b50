/*
 * Shows proposed page colourings as small pictures and reports which one the user takes. The
 * constructor builds the brand colour row and the grid of pictures and captions once; zeigen()
 * only fills them and can be called again with new data. A picture drops its cached image when its
 * page or colours change and draws it anew in its next paint. A choice goes out as gewaehlt() with
 * the picture's index, and sichtbarGeworden() follows each show event, so that a receiver can call
 * zeigen() then.
 */
#include "schemavorschlagfenster.h"

#include "entwurf.h"
#include "focusmark.h"
#include "qtfarbe.h"
#include "shape.h"
#include "swatchkeyboard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

// One proposal as a picture of the page. The picture is drawn once per
// change, at the device's pixel ratio, and only painted after that.
class Vorschlagsbild : public Shape
{
    Q_OBJECT

public:
    explicit Vorschlagsbild(QWidget *parent) : Shape(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(Entwurf::Vorschau / 3);
    }

    void setzen(const Seitenbild &seite, const std::array<Farbwert, ElementAnzahl> &farben)
    {
        // Equal input keeps the finished image, so a repeated zeigen() costs only the comparison.
        if (seite == m_seite && farben == m_farben && !m_bild.isNull())
            return;
        m_seite = seite;
        m_farben = farben;
        m_bild = QImage();
        setFillColour(farben[0]);
        // setFillColour() returns early when the background is unchanged, so this call is what
        // repaints after a change of only the text colours or the layout.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal verhaeltnis = devicePixelRatioF();
        // The ratio changes when the window moves to a screen with another scaling; the old image
        // would look blurred there.
        if (m_bild.isNull() || m_bild.devicePixelRatio() != verhaeltnis) {
            // Sized in device pixels: at a ratio of 2, a widget of 100 by 60 gets an image of 200
            // by 120. With the ratio set on the image, the drawing below still uses logical
            // coordinates.
            m_bild = QImage(size() * verhaeltnis, QImage::Format_RGB32);
            m_bild.setDevicePixelRatio(verhaeltnis);
            // A new QImage holds undefined pixels, and the page may leave strips bare beside it as
            // it keeps its aspect.
            m_bild.fill(palette().color(QPalette::Window));
            QPainter maler(&m_bild);
            maler.setRenderHint(QPainter::TextAntialiasing);
            seitenbildMalen(maler, rect(), m_seite, m_farben);
        }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_bild);
        // Drawn on the widget and not into the image, so a change of focus leaves the cached
        // picture as it is.
        if (hasFocus())
            drawFocusMark(painter, rect());
    }

private:
    Seitenbild m_seite;
    std::array<Farbwert, ElementAnzahl> m_farben{};
    QImage m_bild;
};

namespace {
// How far a caption may reach beyond its picture on either side together.
constexpr int UnterschriftUeberstand = 30;
} // namespace

Schemavorschlagfenster::Schemavorschlagfenster(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Schemavorschläge – Chromela"));
    auto *spalte = new QVBoxLayout(this);

    auto *kopf = new QHBoxLayout;
    m_marke = new Shape(this);
    m_marke->setObjectName(QStringLiteral("Markenfarbe"));
    m_marke->setFixedSize(24, 24);
    m_marke->setAccessibleNamePattern(QStringLiteral("Markenfarbe %1"));
    m_markenText = new QLabel(this);
    kopf->addWidget(m_marke);
    kopf->addWidget(m_markenText, 1);
    spalte->addLayout(kopf);

    auto *raster = new QWidget(this);
    auto *gitter = new QGridLayout(raster);
    gitter->setContentsMargins(0, 0, 0, 0);
    auto *tastatur = new SwatchKeyboard(raster, 3);
    for (std::size_t i = 0; i < VorschlagAnzahl; ++i) {
        auto *bild = new Vorschlagsbild(raster);
        bild->setObjectName(QStringLiteral("Vorschlag%1").arg(i + 1));
        auto *unterschrift = new QLabel(raster);
        unterschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Long names wrap under their picture, so the three columns stay equal.
        unterschrift->setWordWrap(true);
        unterschrift->setFixedWidth(bild->width() + UnterschriftUeberstand);
        // Room for two lines from the start: the window takes its size before
        // the captions are written, and a wrapping label's height depends on
        // its text.
        unterschrift->setMinimumHeight(2 * unterschrift->fontMetrics().lineSpacing());
        // Pictures and captions take alternate grid rows: i = 4 puts the picture in row 2, column
        // 1 and its caption in row 3.
        const int zeile = int(i / 3) * 2;
        const int spalteNr = int(i % 3);
        gitter->addWidget(bild, zeile, spalteNr, Qt::AlignHCenter);
        gitter->addWidget(unterschrift, zeile + 1, spalteNr);
        tastatur->addSwatch(bild);
        connect(bild, &Shape::clicked, this, [this, i] { emit gewaehlt(i); });
        connect(bild, &Shape::activated, this, [this, i] { emit gewaehlt(i); });
        m_bilder[i] = bild;
        m_unterschriften[i] = unterschrift;
    }
    spalte->addWidget(raster);
    spalte->addStretch();
}

void Schemavorschlagfenster::zeigen(Farbwert marke, const Seitenbild &seite,
                                    const std::array<Schemavorschlag, VorschlagAnzahl> &vorschlaege)
{
    m_marke->setFillColour(marke);
    m_markenText->setText(QStringLiteral("Markenfarbe ") + farbText(marke));
    for (std::size_t i = 0; i < VorschlagAnzahl; ++i) {
        const Schemavorschlag &v = vorschlaege[i];
        m_bilder[i]->setzen(seite, v.farben);
        m_bilder[i]->setAccessibleName(QString::fromStdString(vorschlagsbeschreibung(v)));
        m_unterschriften[i]->setText(QString::fromStdString(vorschlagsunterschrift(v)));
    }
}

void Schemavorschlagfenster::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit sichtbarGeworden();
}

void Schemavorschlagfenster::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "schemavorschlagfenster.moc"
