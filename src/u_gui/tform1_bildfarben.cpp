// TForm1: the window "Farben aus dem Bild" for a pasted picture.
#include "tform1.h"

#include "bildfarbenfenster.h"
#include "seitenverlauf.h"

#include <QAction>

void TForm1::bildfarbenZeigen(const QImage &bild)
{
    if (m_bildfarben == nullptr) {
        // Made as it first opens: the window's start does not need it.
        m_bildfarben = komponente<Bildfarbenfenster>(QStringLiteral("Bildfarben"), this);
        // Paste works there too, and so do undo and redo of the colours it sets.
        m_bildfarben->addActions(
            {m_farbeEinfuegen, m_verlauf->rueckgaengigAktion(), m_verlauf->wiederholenAktion()});
        connect(m_bildfarben, &Bildfarbenfenster::farbeGewaehlt, this,
                &TForm1::fremdeGrundfarbeSetzen);
        connect(m_bildfarben, &Bildfarbenfenster::schemaVorschlagen, this, [this](Farbwert farbe) {
            fremdeGrundfarbeSetzen(farbe);
            schemavorschlaegeOeffnen();
        });
    }
    m_bildfarben->bildZeigen(bild);
    if (m_bildfarben->isVisible())
        m_bildfarben->raise();
    else
        m_bildfarben->show();
    m_bildfarben->activateWindow();
}

void TForm1::fremdeGrundfarbeSetzen(Farbwert farbe)
{
    // Undo sees no input to the main window here.
    einSchritt([&] { ReglerSetzen(farbe); });
}
