/*
 * Clicks a ColorButton with simulated mouse events and checks which signals it emits and which
 * colour it ends up with. The data-driven test sets a runner that supplies the answer in place of
 * a user. The other test clears the runner again, so the click blocks in a real QColorDialog,
 * which a timer queued beforehand has to fill in and accept.
 */
#include "colorbutton.h"
#include "widgethilfen.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTimer>

// ColorButton: the colour the user confirmed in Qt's dialog, and the dialog run
// through the one seam for modal dialogs (DialogRunner).
class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void colourButtonSignalCarriesTheConfirmedColour_data();
    void colourButtonSignalCarriesTheConfirmedColour();
    void emptyRunnerRunsTheDialogModally();
};

void TestColorButton::colourButtonSignalCarriesTheConfirmedColour_data()
{
    QTest::addColumn<Farbwert>("chosen");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("changed");

    QTest::newRow("another colour confirmed") << Farben::Rot << true << true;
    QTest::newRow("another colour cancelled") << Farben::Rot << false << false;
    QTest::newRow("its own colour confirmed") << Farben::Blau << true << false;
}

void TestColorButton::colourButtonSignalCarriesTheConfirmedColour()
{
    QFETCH(Farbwert, chosen);
    QFETCH(bool, confirmed);
    QFETCH(bool, changed);
    ColorButton button;
    QSignalSpy colourChosen(&button, &ColorButton::colourChosen);
    QSignalSpy colourChanged(&button, &ColorButton::colourChanged);
    // The program's colour, through the property too, is no choice.
    QVERIFY(button.setProperty("colour", QVariant::fromValue(Farben::Blau)));
    QCOMPARE(button.colour(), Farben::Blau);
    QCOMPARE(colourChosen.count(), 0);
    QCOMPARE(colourChanged.count(), 1);
    // Setting the property has already emitted colourChanged once; clearing the spy leaves only
    // the click's signals for the counts below.
    colourChanged.clear();
    button.setDialogRunner(farbdialogAntwort(chosen, confirmed));

    QTest::mouseClick(&button, Qt::LeftButton);

    // Confirming Blau on a button that is already Blau is no change, so it emits neither signal,
    // just like a cancelled dialog.
    QCOMPARE(colourChosen.count(), changed ? 1 : 0);
    QCOMPARE(colourChanged.count(), changed ? 1 : 0);
    // The spy is empty when nothing changed, so at(0) may be read only behind this check.
    if (changed)
        QCOMPARE(colourChosen.at(0).at(0).value<Farbwert>(), chosen);
    QCOMPARE(button.property("colour").value<Farbwert>(), changed ? chosen : Farben::Blau);
}

// Without a runner, and with one set and taken away again, the click opens
// Qt's own dialog modally, preset to the button's colour.
void TestColorButton::emptyRunnerRunsTheDialogModally()
{
    QWidget window;
    auto *button = new ColorButton(&window);
    button->setGeometry(10, 10, 75, 25);
    button->setColour(Farben::Blau);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setDialogRunner(farbdialogAntwort(Farben::Limone, true));
    button->setDialogRunner(nullptr);
    QSignalSpy colourChosen(button, &ColorButton::colourChosen);

    const DialogFrist frist;
    // A failing QVERIFY inside the lambda leaves only the lambda; seen then stays false and stops
    // the test function itself after the click.
    bool seen = false;
    // Queued before the click, because mouseClick returns only once the modal dialog has closed;
    // the lambda runs inside the dialog's own event loop.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        const DialogSchliesser schliesser(dialog);
        QVERIFY(dialog != nullptr);
        seen = dialog->isModal() && ausQColor(dialog->currentColor()) == Farben::Blau;
        dialog->setCurrentColor(alsQColor(Farben::Rot));
        dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(seen);
    QCOMPARE(colourChosen.count(), 1);
    QCOMPARE(button->colour(), Farben::Rot);
}

QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
