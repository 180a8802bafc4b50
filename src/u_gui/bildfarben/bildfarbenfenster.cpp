#include "bildfarbenfenster.h"

#include "oklab.h"
#include "qtfarbe.h"
#include "shape.h"
#include "swatchkeyboard.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr QSize FlaecheGroesse(480, 320);
constexpr QSize FeldGroesse(40, 40);

// How the colour core reads a picture of this format, where it can.
std::optional<Pixelformat> pixelformat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32:
        return Pixelformat::Argb32;
    case QImage::Format_ARGB32_Premultiplied:
        return Pixelformat::Argb32Vormultipliziert;
    case QImage::Format_RGB32:
        return Pixelformat::Rgb32;
    case QImage::Format_RGBA8888:
        return Pixelformat::Rgba8888;
    case QImage::Format_RGBA8888_Premultiplied:
        return Pixelformat::Rgba8888Vormultipliziert;
    case QImage::Format_RGBX8888:
        return Pixelformat::Rgbx8888;
    default:
        return std::nullopt;
    }
}

// The picture as the colour core can read it: as it is, or converted once.
QImage lesbar(const QImage &bild)
{
    if (pixelformat(bild.format()))
        return bild;
    return bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32
                                                       : QImage::Format_RGB32);
}

// A picture made lesbar().
Bildansicht ansicht(const QImage &bild)
{
    return {bild.constBits(), bild.width(), bild.height(), bild.bytesPerLine(),
            *pixelformat(bild.format())};
}
} // namespace

// The picture, drawn at its top left at scale s = the largest at most 1 at
// which it fits, counted in device pixels; a click takes the image pixel
// (⌊x / s⌋, ⌊y / s⌋) under the pointer. It takes no keyboard focus.
class Bildflaeche : public QWidget
{
    Q_OBJECT

public:
    explicit Bildflaeche(QWidget *parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(FlaecheGroesse / 4);
    }

    void setzen(const QImage &bild)
    {
        m_bild = bild;
        m_gezeigt = QImage();
        update();
    }

    QSize sizeHint() const override { return FlaecheGroesse; }

    // The scale in device pixels.
    qreal mass() const
    {
        if (m_bild.isNull())
            return 1;
        const qreal dpr = devicePixelRatioF();
        return std::min(
            {qreal(1), width() * dpr / m_bild.width(), height() * dpr / m_bild.height()});
    }

signals:
    void punktGewaehlt(Farbwert farbe);

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_bild.isNull())
            return;
        const qreal dpr = devicePixelRatioF();
        const QSize geraet = (QSizeF(m_bild.size()) * mass()).toSize().expandedTo(QSize(1, 1));
        if (m_gezeigt.size() != geraet) {
            // Scaled once per size: a photo drawn smoothly from all its pixels
            // on every paint would cost more than finding its colours. Two
            // steps, a coarse one to twice the size and a smooth one, look
            // as smooth at a fraction of the cost.
            const QImage grob =
                m_bild.width() > 4 * geraet.width()
                    ? m_bild.scaled(geraet * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    : m_bild;
            m_gezeigt = grob.scaled(geraet, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(this);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(geraet) / dpr), m_gezeigt);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || m_bild.isNull())
            return;
        const qreal dpr = devicePixelRatioF();
        const qreal s = mass();
        const QPointF geraet = event->position() * dpr;
        const int x = int(std::floor(geraet.x() / s));
        const int y = int(std::floor(geraet.y() / s));
        if (x < 0 || y < 0 || x >= m_bild.width() || y >= m_bild.height())
            return;
        if (const std::optional<Farbwert> farbe = bildpunkt(ansicht(m_bild), x, y))
            emit punktGewaehlt(*farbe);
    }

private:
    QImage m_bild;
    QImage m_gezeigt; // m_bild at the size drawn, in device pixels
};

Bildfarbenfenster::Bildfarbenfenster(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Farben aus dem Bild – Chromela"));
    auto *spalte = new QVBoxLayout(this);
    m_flaeche = new Bildflaeche(this);
    spalte->addWidget(m_flaeche, 1);
    m_zustand = new QLabel(this);
    spalte->addWidget(m_zustand);

    auto *reihe = new QWidget(this);
    auto *gitter = new QGridLayout(reihe);
    gitter->setContentsMargins(0, 0, 0, 0);
    auto *tastatur = new SwatchKeyboard(reihe);
    for (int i = 0; i < BildfarbenHoechstens; ++i) {
        auto *feld = new Shape(reihe);
        feld->setObjectName(QStringLiteral("Bildfarbe%1").arg(i + 1));
        feld->setFixedSize(FeldGroesse);
        feld->setFocusPolicy(Qt::StrongFocus);
        auto *unterschrift = new QLabel(reihe);
        unterschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        gitter->addWidget(feld, 0, i, Qt::AlignHCenter);
        gitter->addWidget(unterschrift, 1, i, Qt::AlignHCenter);
        tastatur->addSwatch(feld);
        const auto nehmen = [this, feld] { waehlen(feld->fillColour()); };
        connect(feld, &Shape::clicked, this, nehmen);
        connect(feld, &Shape::activated, this, nehmen);
        feld->hide();
        unterschrift->hide();
        m_felder[std::size_t(i)] = feld;
        m_unterschriften[std::size_t(i)] = unterschrift;
    }
    gitter->setColumnStretch(BildfarbenHoechstens, 1);
    spalte->addWidget(reihe);

    m_vorschlag = new QPushButton(QStringLiteral("Schema vorschlagen …"), this);
    m_vorschlag->setObjectName(QStringLiteral("Bildfarbe_Vorschlag"));
    m_vorschlag->setEnabled(false);
    spalte->addWidget(m_vorschlag, 0, Qt::AlignLeft);

    connect(m_flaeche, &Bildflaeche::punktGewaehlt, this, &Bildfarbenfenster::waehlen);
    connect(m_vorschlag, &QPushButton::clicked, this, [this] {
        if (m_gewaehlt)
            emit schemaVorschlagen(*m_gewaehlt);
    });
}

Bildfarbenfenster::~Bildfarbenfenster()
{
    sucheAbbrechen();
}

void Bildfarbenfenster::bildZeigen(const QImage &bild)
{
    sucheAbbrechen();
    m_bild = lesbar(bild);
    m_gewaehlt.reset();
    m_vorschlag->setEnabled(false);
    m_flaeche->setzen(m_bild);
    for (std::size_t i = 0; i < m_felder.size(); ++i) {
        m_felder[i]->hide();
        m_unterschriften[i]->hide();
    }
    m_zustand->setText(QStringLiteral("Farben werden gesucht …"));
    m_zustand->show();

    const quint64 lauf = ++m_lauf;
    auto abbrechen = std::make_shared<std::atomic<bool>>(false);
    m_abbrechen = abbrechen;
    // The worker holds its own reference to the pixels, which nobody writes.
    m_suche = QThread::create([this, lauf, abbrechen, bild = m_bild] {
        const std::optional<Bildfarben> farben = bildfarbenFinden(ansicht(bild), abbrechen.get());
        if (!farben)
            return;
        QMetaObject::invokeMethod(
            this, [this, lauf, f = *farben] { gefunden(lauf, f); }, Qt::QueuedConnection);
    });
    // A child, so that it is gone with the window; it has ended by then.
    m_suche->setParent(this);
    connect(m_suche, &QThread::finished, m_suche, &QObject::deleteLater);
    m_suche->start();
}

void Bildfarbenfenster::sucheAbbrechen()
{
    if (m_suche == nullptr)
        return;
    m_abbrechen->store(true);
    m_suche->wait();
    // The result it may have posted is for an older picture and is ignored.
    ++m_lauf;
    m_suche = nullptr;
}

void Bildfarbenfenster::gefunden(quint64 lauf, const Bildfarben &farben)
{
    if (lauf != m_lauf)
        return;
    m_suche->wait();
    m_suche = nullptr;
    if (farben.farben.empty()) {
        m_zustand->setText(QStringLiteral("Keine Farben im Bild"));
        emit gefundenGezeigt();
        return;
    }
    m_zustand->hide();
    for (std::size_t i = 0; i < m_felder.size(); ++i) {
        Shape *feld = m_felder[i];
        QLabel *unterschrift = m_unterschriften[i];
        if (i >= farben.farben.size()) {
            feld->hide();
            unterschrift->hide();
            continue;
        }
        const Bildfarbe &f = farben.farben[i];
        const QString hex = farbText(f.farbe);
        feld->setFillColour(f.farbe);
        feld->setAccessibleName(
            QStringLiteral("Bildfarbe %1, %2, %3 %").arg(i + 1).arg(hex).arg(f.prozent));
        feld->setToolTip(feld->accessibleName() + QStringLiteral(", ") +
                         QString::fromStdString(oklchText(f.farbe)));
        unterschrift->setText(QStringLiteral("%1 · %2 %").arg(hex).arg(f.prozent));
        feld->show();
        unterschrift->show();
    }
    m_gewaehlt = farben.farben.front().farbe;
    m_vorschlag->setEnabled(true);
    emit gefundenGezeigt();
}

void Bildfarbenfenster::waehlen(Farbwert farbe)
{
    m_gewaehlt = farbe;
    m_vorschlag->setEnabled(true);
    emit farbeGewaehlt(farbe);
}

void Bildfarbenfenster::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Bildfarbenfenster::closeEvent(QCloseEvent *event)
{
    sucheAbbrechen();
    if (m_zustand->text() == QStringLiteral("Farben werden gesucht …"))
        m_zustand->clear();
    QWidget::closeEvent(event);
}

#include "bildfarbenfenster.moc"
