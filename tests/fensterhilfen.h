#pragma once

// What the tests that drive widgets share: finding a control by name and
// counting paints.

#include "testhilfen.h"

#include <QEvent>
#include <QWidget>

// The child of `fenster` with this object name. A missing control stops the
// run: every later step would only crash on it.
template <typename T = QWidget> T *control(const QObject *fenster, const QString &name)
{
    T *c = fenster->findChild<T *>(name);
    if (c == nullptr)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// Counts the paint events of the widgets it is installed on.
class PaintZaehler : public QObject
{
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};
