// TForm1: the text rows' contrast readouts and the window "Farbsehen", both
// following the rows' look.
#include "tform1.h"

#include "anchorlayout.h"
#include "farbsehenfenster.h"
#include "kontrastanzeige.h"
#include "kontrastzeile.h"
#include "tastenkuerzel.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

void TForm1::baueKontrastanzeige(const Element &e, AnchorLayout *reihe, int zeile, QRect ort)
{
    auto *anzeige = new Kontrastanzeige(zeile, e.vorschau, e.panel);
    anzeige->setObjectName(QStringLiteral("Kontrast%1").arg(zeile));
    m_komponenten.add(anzeige);
    // A fixed size: a new text repaints the label without laying out the row.
    anzeige->setFixedSize(ort.size());
    reihe->addAnchored(anzeige, ort);
    connect(anzeige, &Kontrastanzeige::clicked, this, &TForm1::farbsehenOeffnen);
    anzeige->vorschlagSetzen(
        [this, zeile] { return lesbarePosition(std::size_t(zeile), Stufe::AA); });
    connect(this, &TForm1::zeilenGeaendert, anzeige,
            [this, anzeige] { anzeige->aktualisieren(Hintergrundflaeche->fillColour()); });
}

// The window itself is made as it first opens.
void TForm1::baueFarbsehen()
{
    m_farbsehenOeffnen = tastenaktion(Kuerzel::FarbsehenOeffnen, this);
    connect(m_farbsehenOeffnen, &QAction::triggered, this, &TForm1::farbsehenOeffnen);

    // Hidden, the window follows nothing; it is brought up to date as it opens.
    const auto folgen = [this] {
        if (m_farbsehen != nullptr && m_farbsehen->isVisible())
            farbsehenAktualisieren();
    };
    connect(this, &TForm1::zeilenGeaendert, this, folgen);
    // Typing changes the picture, not the colours.
    for (const Element &e : textElemente()) {
        if (auto *zeile = qobject_cast<QLineEdit *>(e.vorschau))
            connect(zeile, &QLineEdit::textChanged, this, folgen);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(e.vorschau))
            connect(text, &QPlainTextEdit::textChanged, this, folgen);
    }
}

void TForm1::farbsehenAktualisieren()
{
    QList<Textzeile> zeilen;
    for (std::size_t i = 1; i < m_elemente.size(); ++i) {
        zeilen.append(textzeile(m_elemente[i].vorschau));
        // Named as the page names its fields.
        zeilen.back().name = m_elemente[i].vorschau->accessibleName();
    }
    m_farbsehen->aktualisieren(Vorschau, Hintergrundflaeche->fillColour(), zeilen);
}

void TForm1::farbsehenOeffnen()
{
    if (m_farbsehen == nullptr)
        m_farbsehen = komponente<Farbsehenfenster>(QStringLiteral("Farbsehen"), this);
    if (m_farbsehen->isVisible()) {
        m_farbsehen->raise();
    } else {
        // The lists are written while it is hidden, the pictures drawn as it shows.
        farbsehenAktualisieren();
        m_farbsehen->show();
    }
    m_farbsehen->activateWindow();
}
