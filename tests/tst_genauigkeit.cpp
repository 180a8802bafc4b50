#include <QtTest>

class TestGenauigkeit : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TestGenauigkeit)
#include "tst_genauigkeit.moc"
