#include <QtTest>

class TestWrappers : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestWrappers)
#include "tst_wrappers.moc"
