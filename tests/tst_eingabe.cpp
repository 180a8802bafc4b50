#include <QtTest>

class TestEingabe : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestEingabe)
#include "tst_eingabe.moc"
