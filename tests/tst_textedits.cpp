#include "freetextedit.h"
#include "startlineedit.h"
#include "widgethilfen.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

// The preview's text fields: StartLineEdit shows the start of its text, and
// FreeTextEdit draws what a plain text edit draws.
class TestTextEdits : public QObject
{
    Q_OBJECT

private slots:
    void freeTextDrawsLikeAPlainTextEdit_data();
    void freeTextDrawsLikeAPlainTextEdit();
    void startLineEditShowsItsStart_data();
    void startLineEditShowsItsStart();
};

// The free text draws exactly what a plain text edit draws, after a repaint
// alone and after whatever makes its lines shape or break differently. Keeping
// the lines' shaped glyphs between paints (QTextLayout::setCacheEnabled) would
// halve its paint, but breaks and draws tabbed lines differently after a change
// of width or font and in lines scrolled into view.
void TestTextEdits::freeTextDrawsLikeAPlainTextEdit_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("change");
    for (const int size : {1, 9}) {
        for (const char *change : {"repaint", "text colour", "font", "bold", "text inserted",
                                   "text removed", "moved", "narrower", "scrolled"})
            QTest::addRow("%d pt, %s", size, change) << size << QString::fromLatin1(change);
    }
}

void TestTextEdits::freeTextDrawsLikeAPlainTextEdit()
{
    QFETCH(int, pointSize);
    QFETCH(QString, change);
    QFile file(QFINDTESTDATA("daten/freitext_zufallslauf.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());

    QWidget window;
    window.resize(700, 260);
    FreeTextEdit field(&window);
    QPlainTextEdit reference(&window);
    reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPlainTextEdit *const both[] = {&field, &reference};
    for (int i = 0; i < 2; ++i) {
        QFont font = both[i]->font();
        font.setPointSize(pointSize);
        both[i]->setFont(font);
        both[i]->setPlainText(text);
        both[i]->setGeometry(10 + 340 * i, 10, 300, 240);
        // No text cursor in either picture.
        both[i]->setFocusPolicy(Qt::NoFocus);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(reference.verticalScrollBarPolicy(), field.verticalScrollBarPolicy());
    const auto compare = [&] {
        const QImage drawn = field.grab().toImage();
        const QImage expected = reference.grab().toImage();
        QCOMPARE(drawn.size(), expected.size());
        QVERIFY(drawn == expected);
    };
    compare();

    for (QPlainTextEdit *edit : both) {
        if (change == u"text colour") {
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Text, QColor(200, 30, 90));
            edit->setPalette(colours);
        } else if (change == u"font" || change == u"bold") {
            QFont font = edit->font();
            if (change == u"font")
                font.setPointSize(pointSize + 3);
            else
                font.setBold(true);
            edit->setFont(font);
        } else if (change == u"text inserted" || change == u"text removed") {
            QTextCursor cursor(edit->document());
            cursor.setPosition(40);
            if (change == u"text inserted") {
                cursor.insertText(QStringLiteral("Wörter\tdazwischen "));
            } else {
                cursor.setPosition(400, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        } else if (change == u"moved") {
            edit->move(edit->pos() + QPoint(0, 7));
            edit->resize(edit->width(), edit->height() - 7);
        } else if (change == u"narrower") {
            edit->resize(edit->width() - 37, edit->height());
        } else if (change == u"scrolled") {
            edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
        }
    }
    QCoreApplication::processEvents();
    compare();
}

// QLineEdit keeps its cursor in view and leaves it at the end after setText
// and after typing, so a field narrower than its text would show its end.
void TestTextEdits::startLineEditShowsItsStart_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text set") << QStringLiteral("text set");
    QTest::newRow("font changed") << QStringLiteral("font changed");
    QTest::newRow("typed, then left") << QStringLiteral("typed, then left");
}

void TestTextEdits::startLineEditShowsItsStart()
{
    QFETCH(QString, change);
    QWidget window;
    auto *edit = new StartLineEdit(&window);
    auto *elsewhere = new QLineEdit(&window);
    // Far narrower than the text.
    edit->setGeometry(10, 10, 60, 24);
    elsewhere->setGeometry(10, 50, 60, 24);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    const QString text = QStringLiteral("Menu item 1 with a long caption");

    if (change == u"text set") {
        edit->setText(text);
    } else if (change == u"font changed") {
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
        QFont font = edit->font();
        font.setPointSize(font.pointSize() + 10);
        edit->setFont(font);
    } else {
        edit->setFocus();
        QTest::keyClicks(edit, text);
        // While the user edits, the cursor stays where typing left it.
        QCOMPARE(edit->cursorPosition(), int(text.size()));
        elsewhere->setFocus();
    }
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), 0);
}

QTEST_MAIN(TestTextEdits)
#include "tst_textedits.moc"
