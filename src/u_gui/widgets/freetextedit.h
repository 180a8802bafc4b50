#pragma once

#include <QPlainTextEdit>

// The free text field of the preview. Qt's scroll area lets its scroll bars
// toggle each other without end in two states a user can reach: a tab that
// runs past the right edge asks for a horizontal bar, and a field narrower
// than a vertical bar beside some text has no room left once the bar shows.
// Each toggle posts more layout work than the last, so every later action
// pays for the whole text many times over. The text wraps at the field's
// width, so it never needs a horizontal bar; a vertical bar shows only where
// it leaves room for text. Its placeholder shows in its text colour, so that
// the colour can be seen while the field is empty.
class FreeTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit FreeTextEdit(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void platzhalterfarbeAngleichen();
};
