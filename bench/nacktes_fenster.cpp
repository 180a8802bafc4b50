// A bare Qt Widgets window with three sliders: the yardstick for Chromela's own
// start-up time and memory. With --text it also shows one label, so that it
// pays for loading the font database as every window with text does.
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Nackt"));
    auto *layout = new QVBoxLayout(&fenster);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new QSlider(Qt::Horizontal));
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        layout->addWidget(new QLabel(QStringLiteral("Rot FF")));
    fenster.resize(932, 548);
    fenster.show();
    return app.exec();
}
