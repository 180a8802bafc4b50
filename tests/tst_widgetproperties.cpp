#include "colorbutton.h"
#include "paintbox.h"
#include "shape.h"
#include "widgethilfen.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>

// The wrappers' state as Qt properties: each one with a change signal names
// it as its NOTIFY signal, and the signal comes once per real change, after
// the new value is stored (and, where it is drawn, a repaint is asked for),
// never for the value the property already has.
class TestWidgetProperties : public QObject
{
    Q_OBJECT

public slots:
    // Not a test: reached by each change signal, reads what the property says then.
    void notified() { m_seen << sender()->property(m_property).value<Farbwert>(); }

private slots:
    void changeSignalNotifiesTheProperty_data();
    void changeSignalNotifiesTheProperty();

private:
    QByteArray m_property;
    QList<Farbwert> m_seen;
};

namespace {
std::unique_ptr<QWidget> make(const QString &kind)
{
    if (kind == QLatin1String("ColorButton"))
        return std::make_unique<ColorButton>();
    if (kind == QLatin1String("Shape"))
        return std::make_unique<Shape>();
    return std::make_unique<PaintBox>();
}
} // namespace

void TestWidgetProperties::changeSignalNotifiesTheProperty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Farbwert>("value");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("colour button: its colour")
        << "ColorButton" << QByteArray("colour") << QByteArray("colourChanged") << Farben::Rot
        << true;
    QTest::newRow("shape: its fill") << "Shape" << QByteArray("fillColour")
                                     << QByteArray("fillColourChanged") << Farben::Rot << true;
    QTest::newRow("shape: the colour kept for the program")
        << "Shape" << QByteArray("colour") << QByteArray("colourChanged") << Farben::Blau << false;
    QTest::newRow("paint box: its background")
        << "PaintBox" << QByteArray("colour") << QByteArray("colourChanged") << Farben::Rot << true;
}

void TestWidgetProperties::changeSignalNotifiesTheProperty()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, signal);
    QFETCH(Farbwert, value);
    QFETCH(bool, drawn);
    std::unique_ptr<QWidget> widget = make(kind);
    const QMetaObject *meta = widget->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.constData()));
    QVERIFY(metaProperty.isValid());
    QVERIFY(metaProperty.hasNotifySignal());
    QCOMPARE(metaProperty.notifySignal().name(), signal);
    m_property = property;
    m_seen.clear();
    QVERIFY(connect(widget.get(), metaProperty.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("notified()"))));
    QSignalSpy spy(widget.get(), metaProperty.notifySignal());
    const Farbwert before = metaProperty.read(widget.get()).value<Farbwert>();
    QVERIFY(before != value);

    widget->resize(40, 20);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    PaintZaehler paints;
    widget->installEventFilter(&paints);
    QCoreApplication::processEvents();
    paints.anzahl = 0;

    QVERIFY(metaProperty.write(widget.get(), QVariant::fromValue(value)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Farbwert>(), value);
    QCOMPARE(m_seen, QList<Farbwert>{value});
    if (drawn)
        QTRY_VERIFY(paints.anzahl > 0);

    // The same value again is no change.
    QVERIFY(metaProperty.write(widget.get(), QVariant::fromValue(value)));
    QCOMPARE(spy.count(), 1);
    QVERIFY(metaProperty.write(widget.get(), QVariant::fromValue(before)));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_seen, (QList<Farbwert>{value, before}));
}

QTEST_MAIN(TestWidgetProperties)
#include "tst_widgetproperties.moc"
