#include <QtTest>

class TestVorschau : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestVorschau)
#include "tst_vorschau.moc"
