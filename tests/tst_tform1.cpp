#include <QtTest>

class TestTform1 : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestTform1)
#include "tst_tform1.moc"
