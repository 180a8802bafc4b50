#pragma once

#include "dialogrunner.h"

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;
class QHBoxLayout;

// A modal font dialog that also returns a text colour (QFontDialog has none).
// Qt's font dialog is embedded without its buttons beside a colour choice and
// our own OK/Cancel; Return and Escape anywhere inside act on this dialog.
// An invalid QColor stands for the control's default colour.
class FontColourDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont)
    Q_PROPERTY(QColor currentColour READ currentColour WRITE setCurrentColour)

public:
    explicit FontColourDialog(QWidget *parent = nullptr);

    QFont currentFont() const;
    void setCurrentFont(const QFont &font);
    QColor currentColour() const;
    // A colour outside the offered list is added to it as "Benutzerdefiniert".
    void setCurrentColour(const QColor &colour);

    // Runs the dialog in ask() instead of QDialog::exec(), so that it can be
    // answered without a user (see DialogRunner); empty for exec().
    void setDialogRunner(DialogRunner<FontColourDialog> runner) { m_runDialog = std::move(runner); }
    // Shows the dialog modally, or through the dialog runner; true on OK.
    bool ask();

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes the content, once: nothing of it is needed before the dialog is used.
    void build() const;
    QHBoxLayout *buildColourRow();
    QFontDialog *fonts() const;
    QComboBox *colours() const;

    mutable QFontDialog *m_fonts = nullptr;
    mutable QComboBox *m_colours = nullptr;
    DialogRunner<FontColourDialog> m_runDialog;
};
