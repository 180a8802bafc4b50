#include "gradientstrip.h"
#include "widgethilfen.h"

#include <QSet>

// GradientStrip: a strip of sampled colours, inexact ones hatched, sampled
// only when painted.
class TestGradientStrip : public QObject
{
    Q_OBJECT

private slots:
    void gradientStripHatchesInexactColoursOnPaint();
};

// Left half exact red, right half an inexact blue: framed in black, the red
// columns of one colour, the blue ones hatched; sampled only when painted.
void TestGradientStrip::gradientStripHatchesInexactColoursOnPaint()
{
    GradientStrip strip;
    strip.resize(60, 20);
    int samples = 0;
    strip.setSampler([&](double position) {
        ++samples;
        return position < 0.5 ? GradientStrip::Sample{Farben::Rot, true}
                              : GradientStrip::Sample{Farben::Blau, false};
    });
    QCOMPARE(samples, 0);
    strip.grab();
    const QImage image = strip.image();
    QCOMPARE(image.size(), QSize(60, 20));
    QCOMPARE(samples, 58);
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(59, 19)), QColor(Qt::black));
    QSet<QRgb> left;
    QSet<QRgb> right;
    for (int y = 1; y < 19; ++y) {
        left.insert(image.pixel(5, y));
        right.insert(image.pixel(55, y));
    }
    QCOMPARE(left, QSet<QRgb>{qRgb(255, 0, 0)});
    QCOMPARE(right.size(), 2);
    QVERIFY(right.contains(qRgb(0, 0, 255)));
    // Painted again without a change, it samples nothing.
    strip.grab();
    QCOMPARE(samples, 58);
    strip.invalidate();
    strip.grab();
    QCOMPARE(samples, 116);
}

QTEST_MAIN(TestGradientStrip)
#include "tst_gradientstrip.moc"
