// TForm1: the text rows' contrast readouts and the window "Farbsehen", both
// following the rows' look by themselves.
#include "tform1.h"

#include "anchorlayout.h"
#include "elementnamen.h"
#include "farbsehenfenster.h"
#include "kontrastanzeige.h"
#include "kontrastzeile.h"
#include "tastenkuerzel.h"

#include <QAction>
#include <QFrame>

void TForm1::baueKontrastanzeige(Element &e, AnchorLayout *reihe, int zeile, QRect ort)
{
    auto *anzeige = new Kontrastanzeige(elementname(std::size_t(zeile)), e.vorschau,
                                        Hintergrundflaeche, e.panel);
    anzeige->setObjectName(QStringLiteral("Kontrast%1").arg(zeile));
    m_komponenten.add(anzeige);
    e.kontrast = anzeige;
    // A fixed size: a new text repaints the label without laying out the row.
    anzeige->setFixedSize(ort.size());
    reihe->addAnchored(anzeige, ort);
    connect(anzeige, &Kontrastanzeige::clicked, this, &TForm1::farbsehenOeffnen);
    anzeige->vorschlagSetzen(
        [this, zeile] { return lesbarePosition(std::size_t(zeile), Stufe::AA); });
}

// The readouts and "Farbsehen" watch the text fields themselves. A shape
// tells only its change handler of a new fill: whoever sets the background,
// they hear of it here. "Farbsehen" itself is made as it first opens.
void TForm1::lesbarkeitEinrichten()
{
    m_farbsehenOeffnen = tastenaktion(Kuerzel::FarbsehenOeffnen, this);
    connect(m_farbsehenOeffnen, &QAction::triggered, this, &TForm1::farbsehenOeffnen);

    const Shape::ChangeHandler zeichnen = Hintergrundflaeche->fillChangeHandler();
    Hintergrundflaeche->setFillChangeHandler([this, zeichnen](QObject *sender) {
        zeichnen(sender);
        for (const Element &e : textElemente())
            e.kontrast->hintergrundGeaendert();
        if (m_farbsehen != nullptr)
            m_farbsehen->hintergrundGeaendert();
    });
}

void TForm1::farbsehenOeffnen()
{
    if (m_farbsehen == nullptr) {
        QList<QWidget *> felder;
        for (const Element &e : textElemente())
            felder.append(e.vorschau);
        m_farbsehen = komponente<Farbsehenfenster>(QStringLiteral("Farbsehen"), this, Vorschau,
                                                   Hintergrundflaeche, felder);
    }
    if (m_farbsehen->isVisible())
        m_farbsehen->raise();
    else
        m_farbsehen->show();
    m_farbsehen->activateWindow();
}
