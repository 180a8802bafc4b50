/*
 * Opens a font dialog with an added colour box and checks what it gives back after confirming,
 * cancelling or being answered by a runner. ask() blocks while the dialog is open, so the tests
 * queue a timer callback beforehand that sends the keys from inside the modal loop, and check the
 * results once ask() has returned. A separate test goes through the ways of first use and makes
 * sure that the content is then built, and built once.
 */
#include "fontcolourdialog.h"
#include "widgethilfen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// FontColourDialog: Qt's font dialog with a colour choice, its keys, its
// content made on first use, and its run through DialogRunner.
class TestFontColourDialog : public QObject
{
    Q_OBJECT

private slots:
    void fontColourDialogKeys_data();
    void fontColourDialogKeys();
    void fontColourDialogBuiltOnFirstUse_data();
    void fontColourDialogBuiltOnFirstUse();
    void emptyRunnerRunsTheDialogModally();
};

void TestFontColourDialog::fontColourDialogKeys_data()
{
    QTest::addColumn<bool>("imGroessenfeld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("bestaetigt");

    // Return and the keypad's Enter are different key codes, so both are tried.
    QTest::newRow("Return in the size field") << true << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in the size field") << true << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape in the size field") << true << int(Qt::Key_Escape) << false;
    QTest::newRow("Return on the colour choice") << false << int(Qt::Key_Return) << true;
    QTest::newRow("Escape on the colour choice") << false << int(Qt::Key_Escape) << false;
}

void TestFontColourDialog::fontColourDialogKeys()
{
    QFETCH(bool, imGroessenfeld);
    QFETCH(int, taste);
    QFETCH(bool, bestaetigt);

    FontColourDialog d;
    QFont schrift = QApplication::font();
    // The known size serves to find the size field below, by its text "10".
    schrift.setPointSize(10);
    d.setCurrentFont(schrift);
    // Starts at blue, so that red after confirming can only come from the choice made in the
    // dialog.
    d.setCurrentColour(alsQColor(Farben::Blau));

    const DialogFrist frist;
    bool gelaufen = false;
    bool nochOffen = false;
    // Fires as soon as ask() runs its event loop. `gelaufen` records that it did, since the other
    // checks would mean little if the keys had never been sent.
    QTimer::singleShot(0, &d, [&] {
        const DialogSchliesser schliesser(&d);
        gelaufen = true;
        auto *farben = d.findChild<QComboBox *>(QStringLiteral("Farbe"));
        farben->setCurrentIndex(farben->findText(QStringLiteral("Rot")));
        QWidget *ziel = farben;
        if (imGroessenfeld) {
            const auto felder = d.findChild<QFontDialog *>()->findChildren<QLineEdit *>();
            for (QLineEdit *feld : felder) {
                if (feld->text() == QStringLiteral("10"))
                    ziel = feld;
            }
            // A failure leaves only this callback, not the test function. Past this line `ziel` is
            // one of the line edits, which makes the cast below valid.
            QVERIFY(ziel != farben);
            // Selected first, so that typing replaces the old size; otherwise "20" would be added
            // to the "10".
            static_cast<QLineEdit *>(ziel)->selectAll();
            QTest::keyClicks(ziel, QStringLiteral("20"));
        }
        QTest::keyClick(ziel, Qt::Key(taste));
        // Read right after the key, to tell whether the key itself closed the dialog.
        nochOffen = d.isVisible();
    });
    const bool ergebnis = d.ask();

    QVERIFY(gelaufen);
    QVERIFY(!nochOffen);
    QCOMPARE(ergebnis, bestaetigt);
    // The embedded part shows again at the next opening.
    QVERIFY(d.findChild<QFontDialog *>()->isVisibleTo(&d));
    // After Escape the font and colour are not looked at; the result of ask() is what counts
    // there.
    if (bestaetigt) {
        QVERIFY(!d.currentFont().italic());
        QVERIFY(!d.currentFont().bold());
        QCOMPARE(d.currentColour(), alsQColor(Farben::Rot));
        if (imGroessenfeld)
            QCOMPARE(d.currentFont().pointSize(), 20);
    }
}

// Its content is made when it is first used, whichever way that is, and then
// works as if it had been there from the start.
void TestFontColourDialog::fontColourDialogBuiltOnFirstUse_data()
{
    QTest::addColumn<int>("use");
    QTest::newRow("a colour set") << 0;
    QTest::newRow("a colour read") << 1;
    QTest::newRow("a font set") << 2;
    QTest::newRow("shown") << 3;
}

void TestFontColourDialog::fontColourDialogBuiltOnFirstUse()
{
    QFETCH(int, use);
    FontColourDialog d;
    // Straight after construction the dialog has no child widgets; the cases below each trigger
    // the building in their own way.
    QVERIFY(d.findChildren<QWidget *>().isEmpty());
    QFont schrift = QApplication::font();
    schrift.setPointSize(17);
    switch (use) {
    case 0:
        d.setCurrentColour(alsQColor(Farben::Blau));
        QCOMPARE(d.currentColour(), alsQColor(Farben::Blau));
        break;
    case 1:
        // The colour choice starts at the control's default colour.
        QVERIFY(!d.currentColour().isValid());
        break;
    case 2:
        d.setCurrentFont(schrift);
        QCOMPARE(d.currentFont().pointSize(), 17);
        break;
    default:
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        break;
    }
    QVERIFY(d.findChild<QFontDialog *>() != nullptr);
    QVERIFY(d.findChild<QComboBox *>(QStringLiteral("Farbe")) != nullptr);
    auto *knoepfe = d.findChild<QDialogButtonBox *>();
    QVERIFY(knoepfe != nullptr);
    // As the default button, Ok is what Return presses.
    QVERIFY(knoepfe->button(QDialogButtonBox::Ok)->isDefault());
    // Once made, nothing is made twice.
    const auto teile = d.findChildren<QWidget *>().size();
    d.setCurrentColour(alsQColor(Farben::Rot));
    d.setCurrentFont(schrift);
    QCOMPARE(d.findChildren<QWidget *>().size(), teile);
    QCOMPARE(d.currentColour(), alsQColor(Farben::Rot));
    QCOMPARE(d.currentFont().pointSize(), 17);
}

// A runner answers in place of the modal loop; taken away again, ask() shows
// the dialog modally, as without one.
void TestFontColourDialog::emptyRunnerRunsTheDialogModally()
{
    FontColourDialog d;
    d.setCurrentColour(alsQColor(Farben::Blau));
    int answered = 0;
    // The runner's return value becomes the result of ask(), and the colour it sets stays in the
    // dialog. `answered` is captured by reference, so the calls can be counted out here.
    d.setDialogRunner([&answered](FontColourDialog &dialog) {
        ++answered;
        dialog.setCurrentColour(alsQColor(Farben::Rot));
        return dialogBeenden(dialog, true);
    });
    QVERIFY(d.ask());
    QCOMPARE(answered, 1);
    QCOMPARE(d.currentColour(), alsQColor(Farben::Rot));

    d.setDialogRunner(nullptr);
    const DialogFrist frist;
    bool modal = false;
    QTimer::singleShot(0, &d, [&] {
        const DialogSchliesser schliesser(&d);
        // Must be read inside the loop, as the dialog is no longer the active modal widget once
        // ask() has returned.
        modal = QApplication::activeModalWidget() == &d;
        QTest::keyClick(d.findChild<QComboBox *>(QStringLiteral("Farbe")), Qt::Key_Escape);
    });
    QVERIFY(!d.ask());
    QVERIFY(modal);
    // Still 1: the removed runner was not asked a second time.
    QCOMPARE(answered, 1);
}

QTEST_MAIN(TestFontColourDialog)
#include "tst_fontcolourdialog.moc"
