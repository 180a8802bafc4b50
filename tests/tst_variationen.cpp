#include <QtTest>

class TestVariationen : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestVariationen)
#include "tst_variationen.moc"
