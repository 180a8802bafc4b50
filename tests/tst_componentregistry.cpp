/*
 * Registers plain QObjects under their object names and looks them up again, so no window is
 * needed. The tests cover the comparison of names, the order among equal names and objects that
 * die while registered. The registry is handed pointers to objects on the test's own stack, so it
 * does not own them.
 */
#include "componentregistry.h"

#include <QObject>
#include <QtTest>

// ComponentRegistry: the window's components by name, A-Z in any case, first
// in creation order.
class TestComponentRegistry : public QObject
{
    Q_OBJECT

private slots:
    void registryMatchesAsciiLettersInAnyCase_data();
    void registryMatchesAsciiLettersInAnyCase();
    void registryReturnsFirstInCreationOrder();
    void registrySkipsDestroyedComponents();
};

void TestComponentRegistry::registryMatchesAsciiLettersInAnyCase_data()
{
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("same case") << "Menue3" << true;
    QTest::newRow("upper case") << "MENUE3" << true;
    QTest::newRow("lower case") << "menue3" << true;
    QTest::newRow("other digit") << "Menue4" << false;
    QTest::newRow("prefix only") << "Menue" << false;
    QTest::newRow("longer") << "Menue33" << false;
    QTest::newRow("empty") << "" << false;
}

void TestComponentRegistry::registryMatchesAsciiLettersInAnyCase()
{
    QFETCH(QString, gesucht);
    QFETCH(bool, gefunden);
    QObject menue;
    menue.setObjectName(QStringLiteral("Menue3"));
    ComponentRegistry registry;
    registry.add(&menue);
    // Comparing the result with the address of menue gives a bool, so one check covers both hits
    // and misses.
    QCOMPARE(registry.find(gesucht) == &menue, gefunden);
}

void TestComponentRegistry::registryReturnsFirstInCreationOrder()
{
    QObject erstes;
    QObject zweites;
    erstes.setObjectName(QStringLiteral("rgba1"));
    zweites.setObjectName(QStringLiteral("RGBA1"));
    ComponentRegistry registry;
    registry.add(&erstes);
    registry.add(&zweites);
    // The second object carries exactly this name, yet the one added first wins: exact case gives
    // no precedence.
    QCOMPARE(registry.find(u"RGBA1"), &erstes);
    // Only A-Z fold; other letters must match exactly.
    QVERIFY(ComponentRegistry::namesMatch(u"grün", u"GRüN"));
    QVERIFY(!ComponentRegistry::namesMatch(u"grün", u"GRÜN"));
}

void TestComponentRegistry::registrySkipsDestroyedComponents()
{
    // Declared before bleibt, so the registry outlives that object as well as weg.
    ComponentRegistry registry;
    QObject bleibt;
    bleibt.setObjectName(QStringLiteral("Kopieren1"));
    {
        QObject weg;
        weg.setObjectName(QStringLiteral("Kopieren1"));
        // weg goes in first, so it would win the lookup below if the registry still counted it
        // after this block destroys it.
        registry.add(&weg);
        registry.add(&bleibt);
    }
    QCOMPARE(registry.find(u"kopieren1"), &bleibt);
}

QTEST_GUILESS_MAIN(TestComponentRegistry)
#include "tst_componentregistry.moc"
