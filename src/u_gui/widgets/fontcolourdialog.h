#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>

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
    // Answers the dialog instead of a person: adjusts it and returns whether
    // it is confirmed. Lets tests run code that asks without a modal loop.
    using Answer = std::function<bool(FontColourDialog &dialog)>;

    explicit FontColourDialog(QWidget *parent = nullptr);

    QFont currentFont() const;
    void setCurrentFont(const QFont &font);
    QColor currentColour() const;
    // A colour outside the offered list is added to it as "Benutzerdefiniert".
    void setCurrentColour(const QColor &colour);

    void setAnswer(Answer answer) { m_answer = std::move(answer); }
    // Shows the dialog modally (or lets the answer decide); true on OK.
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
    Answer m_answer;
};
