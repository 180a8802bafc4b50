#include "anwendung.h"

#include <QtTest>

class TestPaket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { anwendungEinrichten(); }
};

QTEST_MAIN(TestPaket)
#include "tst_paket.moc"
