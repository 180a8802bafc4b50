#include <QtTest>

class TestModell : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestModell)
#include "tst_modell.moc"
