#include "fontcolourdialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour.isValid() ? colour : QColor(Qt::black));
    return QIcon(pixmap);
}

const int NotFound = -1;
} // namespace

FontColourDialog::FontColourDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Schriftart"));
}

void FontColourDialog::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

// Built on first use: the buttons look up their icons in the desktop's icon
// theme (a quarter of the program's start up to its first paint) and Qt's
// font dialog loads the whole font database.
void FontColourDialog::build() const
{
    if (m_fonts != nullptr)
        return;
    auto *self = const_cast<FontColourDialog *>(this);
    // Made in the order of the focus chain the dialog has always had.
    QHBoxLayout *colourRow = self->buildColourRow();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, self);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, self, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, self, &QDialog::reject);

    m_fonts = new QFontDialog(self);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Escape, or Return in the family list, ends the embedded dialog only:
    // bring it back and end ours the same way.
    connect(m_fonts, &QDialog::finished, self, [self](int result) {
        self->m_fonts->setVisible(true);
        self->done(result);
    });
    // Return in its fields would be swallowed, having no default button there.
    m_fonts->installEventFilter(self);

    auto *layout = new QVBoxLayout(self);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

QHBoxLayout *FontColourDialog::buildColourRow()
{
    m_colours = new QComboBox(this);
    m_colours->setObjectName(QStringLiteral("Farbe"));
    struct NamedColour
    {
        const char *name;
        QRgb rgb;
    };
    static const NamedColour colours[] = {
        {"Schwarz", 0x000000}, {"Kastanienbraun", 0x800000}, {"Grün", 0x008000},
        {"Oliv", 0x808000},    {"Marineblau", 0x000080},     {"Violett", 0x800080},
        {"Petrol", 0x008080},  {"Grau", 0x808080},           {"Silber", 0xC0C0C0},
        {"Rot", 0xFF0000},     {"Hellgrün", 0x00FF00},       {"Gelb", 0xFFFF00},
        {"Blau", 0x0000FF},    {"Fuchsie", 0xFF00FF},        {"Aqua", 0x00FFFF},
        {"Weiß", 0xFFFFFF},
    };
    m_colours->addItem(swatch(QColor()), QStringLiteral("Automatisch"), QColor());
    for (const NamedColour &c : colours)
        m_colours->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));

    auto *colourRow = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Farbe:"), this);
    label->setBuddy(m_colours);
    colourRow->addWidget(label);
    colourRow->addWidget(m_colours, 1);
    return colourRow;
}

QFontDialog *FontColourDialog::fonts() const
{
    build();
    return m_fonts;
}

QComboBox *FontColourDialog::colours() const
{
    build();
    return m_colours;
}

QFont FontColourDialog::currentFont() const
{
    // Weight and slant are set; a style name would outrank later changes of
    // them (a bold box turned off would leave the face bold).
    QFont font = fonts()->currentFont();
    font.setStyleName(QString());
    return font;
}

void FontColourDialog::setCurrentFont(const QFont &font)
{
    // The default face is often an alias ("Sans Serif") that the dialog's
    // lists do not hold, and a font without a style name makes it pick the
    // first style it lists (a regular face would open as "Oblique"). Show the
    // face and style that are really drawn.
    const QFontInfo drawn(font);
    QFont shown = font;
    shown.setFamily(drawn.family());
    shown.setStyleName(drawn.styleName());
    fonts()->setCurrentFont(shown);
}

QColor FontColourDialog::currentColour() const
{
    return colours()->currentData().value<QColor>();
}

void FontColourDialog::setCurrentColour(const QColor &colour)
{
    build();
    int index = m_colours->findData(colour);
    if (index == NotFound) {
        const int custom = m_colours->findText(QStringLiteral("Benutzerdefiniert"));
        if (custom != NotFound)
            m_colours->removeItem(custom);
        m_colours->addItem(swatch(colour), QStringLiteral("Benutzerdefiniert"), colour);
        index = m_colours->count() - 1;
    }
    m_colours->setCurrentIndex(index);
}

bool FontColourDialog::ask()
{
    build();
    return runDialog(m_runDialog, *this) == QDialog::Accepted;
}

bool FontColourDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fonts && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
