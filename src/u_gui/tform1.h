#pragma once

#include "componentregistry.h"
#include "farbwert.h"
#include "harmonien.h"
#include "kontrast.h"
#include "schemaformate.h"
#include "seitenschema.h"
#include "seitenzustand.h"
#include "shape.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AnchorLayout;
class Bildschirmfarbwahl;
class ColorButton;
class ContainedPage;
class Farbsehenfenster;
class FontColourDialog;
class GradientStrip;
class Kontrastanzeige;
class LimitingSpinBox;
class Notice;
class PaintBox;
class QAbstractButton;
class QAction;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class Seitenverlauf;
class SilentRangeSlider;
class Bildfarbenfenster;
class Schemavorschlagfenster;
class Schemavorschlagfenster;
class Tastenkuerzelfenster;
class Nachfuehrung;
class Zufall;
struct Modellbild;
struct OkLch;

// The main window. Every control of the program belongs to it; the colour
// state lives in the controls themselves (slider positions, shape fills and
// integer tags), and every behaviour is one of its handlers. The class is
// implemented across one file per subsystem:
//   tform1.cpp                 frame and start-up
//   tform1_farbe.cpp           base colour, brightness and the mixing colour
//   tform1_vorschau.cpp        preview, element selection, fonts and copying
//   tform1_eingabe.cpp         palette and input pages
//   tform1_variationen.cpp     variations page
//   tform1_modell.cpp          colour cube view
//   tform1_kontrast.cpp        contrast readouts and the window "Farbsehen", and what they follow
//   tform1_harmonien.cpp       the page "Harmonien"
//   tform1_verlauf.cpp         the page as undo reads and restores it
//   tform1_zwischenablage.cpp  the scheme as CSS, a pasted colour, notes, the rows' menu
//   tform1_tastatur.cpp        keys, visible focus and the window "Tastenkürzel"
//   tform1_lesbar.cpp          "Lesbar machen": a row readable at the nearest brightness
// Undo itself is Seitenverlauf, a readout Kontrastanzeige.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The window's component of that name (letters A-Z in any case), first in
    // creation order, or nullptr.
    QObject *FindComponent(QStringView name) const { return m_komponenten.find(name); }

    // ---- Start-up (tform1.cpp)
    void FormCreate(QObject *sender);

    // ---- Base colour, brightness and the mixing colour (tform1_farbe.cpp)
    Farbwert Grundfarbe() const;
    Farbwert Mischfarbe() const { return Shape_Mischfarbe->fillColour(); }
    int Anpassung() const;

    void Regler_RotChange();
    void Regler_GruenChange();
    void Regler_BlauChange();
    void GrundfarbeAendern();
    void Regler_Abdunkeln_AufhellenChange();
    void Regler_Abdunkeln_AufhellenContextPopup(const QPoint &position);
    void Shape_MischfarbeMouseDown();
    void MischfarbeAendern(QObject *sender);
    void ReglerSetzen(Farbwert farbe);
    void FarbeMitAnpassungSetzen(Farbwert grundfarbe, int anpassung);
    void ZufallsfarbeClick();

    // ---- Preview, element selection, fonts and copying (tform1_vorschau.cpp)
    void ElementEinfaerben();
    void AuswahlAendern(QObject *sender);
    void HintergrundClick(QObject *sender);
    void RGBAeinstellen(QObject *sender);
    void RGBAHintergrundClick(QObject *sender);
    // The row digit: the last character of the sender's name.
    QString ElementNummer(const QObject *sender) const;
    // The preview text field "Menue" + row digit (a QLineEdit or QPlainTextEdit).
    QWidget *ElementFeld(const QObject *sender) const;
    void FettAendern(QObject *sender);
    void GroesseAendern(QObject *sender);
    void SchriftAuswaehlen(QObject *sender);
    void Kopieren(QObject *sender);
    void KopierenHintergrundClick(QObject *sender);

    // ---- Palette and input pages (tform1_eingabe.cpp)
    void GrundfarbeSetzen(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          int x, int y);
    void RGB_EingabeChange(QObject *sender);
    void ColorButton1ColorChanged(QObject *sender, Farbwert farbe);
    void RGBA_to_RGBClick(QObject *sender);
    // Starts a pick from the screen; the colour arrives later through ReglerSetzen.
    void BildschirmfarbeClick();

    // ---- Variations page (tform1_variationen.cpp)
    void VariationenAktualisieren(QObject *sender);
    void VariationWaehlen(QObject *sender);

    // ---- Colour cube view (tform1_modell.cpp)
    void ModellPaint(QObject *sender);

    // ---- The page "Harmonien" (tform1_harmonien.cpp)
    // Shows the base colour on the page, or while the page is hidden notes
    // that it must when the page shows.
    void harmonienAktualisieren();

    // ---- Undo and redo (tform1_verlauf.cpp)
    using Seitenzustand = ::Seitenzustand;
    Seitenzustand seitenzustand() const;

    void rueckgaengig();
    void wiederholen();
    // How many steps undo keeps.
    static const int VerlaufGrenze;
    // Forgets every step, keeps the page as it is and from now on keeps at
    // most `grenze` steps, 0 for no limit: for tests and benchmarks.
    void verlaufNeuBeginnen(int grenze = VerlaufGrenze);
    // Whether undo has still to compare the page after the latest input, for
    // tests that wait for the step.
    bool verlaufPruefungAusstehend() const;

    // ---- The clipboard (tform1_zwischenablage.cpp)
    void farbschemaKopieren();
    void farbeEinfuegen();
    // A short note at a control that passes by itself, e.g. after a copy
    // "Kopiert: 4A168C".
    void hinweisZeigen(const QString &text, QWidget *quelle);
    void kopiertMelden(const QString &was, QWidget *quelle);

    // ---- Making a row readable (tform1_lesbar.cpp)
    // "Lesbar machen": row `zeile` (0 the background, against which all six
    // text rows count) reaches the level at the brightness nearest to the one
    // it stores, as by hand: the row selected as its toggle does it, and the
    // brightness slider moved, in one pass of the colour chain; the base
    // colour stays. One undo step. Where no brightness reaches the level,
    // nothing changes and a note says so.
    void lesbarMachen(std::size_t zeile, Stufe stufe);

    // ---- The page as a whole: proposals and whole schemes (tform1_schema.cpp)
    // The colour the proposals are made for: the base colour a colour source
    // set last; loading an element's stored colour leaves it.
    Farbwert Markenfarbe() const { return m_markenfarbe; }
    void schemavorschlaegeOeffnen();
    // Takes proposal `index` (0 to 5) for the whole page: one undo step.
    void vorschlagAnwenden(std::size_t index);
    // The seven elements as they show and what each stores.
    Farbsatz farbsatz() const;
    // The page's two colour schemes: which one the page shows, and the
    // other one as it was left.
    bool dunkelGezeigt() const { return m_dunkelGezeigt; }
    bool hatDunkel() const { return m_verborgenerSatz.has_value(); }
    // The whole page: both schemes and the fonts, as the formats write it.
    Seitenschema seitenschema() const;

    // ---- Colours from a pasted picture (tform1_bildfarben.cpp)
    // Opens "Farben aus dem Bild" for the picture, or gives an open one the new picture.
    void bildfarbenZeigen(const QImage &bild);

signals:
    // Emitted as the last step each time the mixing colour has been handed on
    // in full: to the preview element, the variations and the cube view.
    void mischfarbeVerarbeitet();

private:
    // Creates a control, gives it its name and registers it in creation order.
    template <typename T, typename... Args>
    T *komponente(const QString &name, QWidget *parent, Args &&...args)
    {
        T *control = new T(std::forward<Args>(args)..., parent);
        control->setObjectName(name);
        m_komponenten.add(control);
        return control;
    }

    // ---- Frame (tform1.cpp)
    void baueRahmen();
    void baueSeiten();
    void ersteGroesseSetzen();

    QFrame *Vorschau = nullptr;
    QWidget *Splitter1 = nullptr;
    QFrame *Panel3 = nullptr;
    QWidget *Splitter2 = nullptr;
    QFrame *Panel1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    ContainedPage *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr;
    QWidget *TabSheet4 = nullptr;
    QWidget *TabSheet5 = nullptr;
    ContainedPage *TabSheet6 = nullptr;

    // ---- Colour state (tform1_farbe.cpp)
    QGroupBox *baueMischfarbe(QWidget *spalte);
    void baueFarbregler();
    void kanalAnzeigen(int position, Shape *streifen, QGroupBox *gruppe, const QString &wort,
                       Farbwert farbe);
    // The mixing colour to its caption and shape, to the selected element
    // if `einfaerben`, to the variation rows and the cube view.
    void mischfarbeWeitergeben(QObject *sender, bool einfaerben);

    QGroupBox *GB_Mischfarbe = nullptr;
    Shape *Shape_Mischfarbe = nullptr;
    SilentRangeSlider *Regler_Abdunkeln_Aufhellen = nullptr;
    QGroupBox *GB_Rot = nullptr;
    QGroupBox *GB_Gruen = nullptr;
    QGroupBox *GB_Blau = nullptr;
    Shape *Shape_Rot = nullptr;
    Shape *Shape_Gruen = nullptr;
    Shape *Shape_Blau = nullptr;
    SilentRangeSlider *Regler_Rot = nullptr;
    SilentRangeSlider *Regler_Gruen = nullptr;
    SilentRangeSlider *Regler_Blau = nullptr;

    std::uint8_t ReglerSperre = 0;
    std::uint8_t MischSperre = 0;
    Shape::ChangeHandler AlterMischfarbeHandler;
    std::unique_ptr<Zufall> m_zufall;
    Notice *m_hinweis = nullptr; // what hinweisZeigen shows

    // ---- Preview and elements (tform1_vorschau.cpp)
    void baueVorschau();
    void baueElementspalte();
    void anfangsschriftenSetzen();

    Shape *Hintergrundflaeche = nullptr;
    QAbstractButton *Hintergrund = nullptr;
    QWidget *RGBAHintergrund = nullptr;
    // The controls of one row of the element column and its preview element:
    // row 0 is the background, rows 1 to 6 the text fields, which alone have
    // size, boldness and font. Every list of rows is taken from m_elemente.
    struct Element
    {
        QFrame *panel = nullptr;             // Einstellungen<n>
        QAbstractButton *auswahl = nullptr;  // Hintergrund, Zeile<i>
        QWidget *vorschau = nullptr;         // Hintergrundflaeche, Menue<i>
        QPushButton *kopieren = nullptr;     // Kopieren<n>
        QPushButton *rgba = nullptr;         // RGBA<n>
        QCheckBox *fett = nullptr;           // Fett<i>
        LimitingSpinBox *groesse = nullptr;  // Groesse<i>
        QPushButton *schrift = nullptr;      // Schrift<i>
        Kontrastanzeige *kontrast = nullptr; // Kontrast<i>
    };
    struct Elementbereich
    {
        const Element *anfang;
        const Element *ende;
        const Element *begin() const { return anfang; }
        const Element *end() const { return ende; }
    };
    std::array<Element, 7> m_elemente;
    Elementbereich textElemente() const
    {
        return {m_elemente.data() + 1, m_elemente.data() + m_elemente.size()};
    }
    QPushButton *knopf(const QString &name, QWidget *panel, const QString &text,
                       const QString &hinweis);
    void baueSchriftregler(Element &e, AnchorLayout *reihe, int zeile);
    void elementTabulatorFolge();
    void elementeVerbinden();
    QWidget *zeilensteuerelement(QWidget *w) const;
    void fokusrahmenAbheben();
    QPointer<QWidget> m_fokusAbgehoben; // the row control with the focus palette
    QMetaObject::Connection m_fokusVerfolgung;
    FontColourDialog *FontDialog1 = nullptr;

    // ---- Palette and input pages (tform1_eingabe.cpp)
    void baueFarbenSeite();
    void baueEingabeSeite();

    QLabel *Label7 = nullptr;
    QLineEdit *RGB_Eingabe = nullptr;
    ColorButton *ColorButton1 = nullptr;
    QPushButton *Zufallsfarbe = nullptr;
    QPushButton *RGBA_to_RGB = nullptr;
    QPushButton *Bildschirmfarbe = nullptr;
    Bildschirmfarbwahl *m_bildschirmfarbe = nullptr;
    void bildschirmfarbeEinrichten();

    // ---- Variations page (tform1_variationen.cpp)
    void baueVariationenSeite();
    void VariationsreiheFuellen(QFrame *reihe, int rot, int gruen, int blau);

    LimitingSpinBox *Variationenzahl = nullptr;
    QFrame *Variationen = nullptr;
    QFrame *Komplementaer = nullptr;

    // ---- Colour cube view (tform1_modell.cpp)
    void baueModellSeite();
    // One paint of the cube view: its geometry and the image the lines go into.
    struct ModellMalen;
    QPoint RGBProjektion(const ModellMalen &malen, Farbwert farbe) const;
    void FarbverlaufZiehen(ModellMalen &malen, Farbwert von, Farbwert bis);
    std::unique_ptr<Modellbild> m_modellbild; // the last paint's, kept for the next

    PaintBox *Modell = nullptr;

    // ---- The page "Harmonien" (tform1_harmonien.cpp)
    void baueHarmonienSeite();
    void baueHarmonieregler(QWidget *inhalt, QBoxLayout *seite);
    void baueHarmoniereihen(QWidget *inhalt, QBoxLayout *seite);
    // The OKLCH the three sliders stand at.
    OkLch harmonieLch() const;
    void harmoniereglerBewegt(QObject *sender);
    void harmoniereglerSetzen(const OkLch &farbe);
    void harmonieTitelZeigen();
    void harmonieWaehlen(QObject *sender);
    // Fills the rows for `basis`, which the page shows from now on.
    void harmoniereihenFuellen(Farbwert basis);

    QGroupBox *GB_L = nullptr;
    QGroupBox *GB_C = nullptr;
    QGroupBox *GB_H = nullptr;
    GradientStrip *Streifen_L = nullptr;
    GradientStrip *Streifen_C = nullptr;
    GradientStrip *Streifen_H = nullptr;
    SilentRangeSlider *Regler_L = nullptr;
    SilentRangeSlider *Regler_C = nullptr;
    SilentRangeSlider *Regler_H = nullptr;
    std::array<QFrame *, HarmonieAnzahl> m_harmoniereihen{};
    Farbwert m_harmonieBasis;        // the colour the page last showed
    bool m_harmonienVeraltet = true; // the base colour changed while it was hidden

    // ---- Contrast readouts and colour vision (tform1_kontrast.cpp)
    void baueKontrastanzeige(Element &e, AnchorLayout *reihe, int zeile, QRect ort);
    void lesbarkeitEinrichten();
    void farbsehenOeffnen();

    Farbsehenfenster *m_farbsehen = nullptr;
    QAction *m_farbsehenOeffnen = nullptr;

    ComponentRegistry m_komponenten;

    // ---- Undo and redo (tform1_verlauf.cpp)
    void verlaufEinrichten();
    // Sliders first, then the rows, then the views that follow from them.
    void seiteHerstellen(const Seitenzustand &zustand);
    // One undo step of its own for `aenderung`, whatever input led to it (a
    // menu, a key, another window).
    void einSchritt(const std::function<void()> &aenderung);
    void elementHerstellen(std::size_t zeile, const Seitenzustand::Elementzustand &zustand,
                           bool gewaehlt);

    // A member, so it is gone before the widgets it watches are destroyed.
    std::unique_ptr<Seitenverlauf> m_verlauf;

    // ---- The clipboard (tform1_zwischenablage.cpp)
    void zwischenablageEinrichten();
    void elementmenueZeigen(QWidget *panel, const QPoint &stelle);
    void elementmenueOeffnen(QWidget *panel, const QPoint &ort);
    // Where a note of this part shows: at the focused control, as a key may have acted.
    QWidget *meldeort();
    QString farbschemaAlsCss() const;
    // "Kopieren als": the whole page in one of the formats, to the clipboard.
    void schemaKopieren(Schemaformat format);
    QMenu *kopierenAlsMenue();

    QAction *m_schemaKopieren = nullptr;
    QAction *m_farbeEinfuegen = nullptr;
    QMenu *m_elementmenue = nullptr;
    QMenu *m_kopierenAls = nullptr;

    // ---- Keys, visible focus and the window "Tastenkürzel" (tform1_tastatur.cpp)
    void tastaturEinrichten();
    void kontextmenueMitTaste();
    void tastenkuerzelZeigen();

    Tastenkuerzelfenster *m_tastenkuerzel = nullptr;

    // ---- Making a row readable (tform1_lesbar.cpp)
    void lesbarEinrichten();
    // The menu entries act on this row, and are offered where it falls short.
    void lesbarAnbieten(std::size_t zeile);
    // Whether the row as it shows (the background: every text row) reaches the level.
    bool lesbarBei(std::size_t zeile, Stufe stufe) const;
    // The brightness lesbarMachen would set, or nothing where none reaches the level.
    std::optional<int> lesbarePosition(std::size_t zeile, Stufe stufe) const;

    QAction *m_lesbarAA = nullptr;
    QAction *m_lesbarAAA = nullptr;
    QAction *m_lesbarMachen = nullptr; // Ctrl+Shift+L, AA for the selected element
    std::size_t m_menuezeile = 0;

    // ---- The page as a whole: proposals and whole schemes (tform1_schema.cpp)
    void schemaEinrichten();
    void baueSchemaschalter(QWidget *panel, AnchorLayout *reihe, QWidget *beschriftung);
    void schemaschalterEinrichten();
    // "Hell" or "Dunkel" shown; the first switch to "Dunkel" derives it.
    void schemaWechseln(bool dunkel);
    void dunkelAbleiten();
    void dunkelEntfernen();
    void schalterZeigen();
    void markenfarbeSetzen(Farbwert farbe);
    // The proposals window is drawn anew once the current action is through.
    void schemavorschlaegeVormerken();
    void schemavorschlaegeAktualisieren();
    Zeilenschriften zeilenschriften() const;
    // Every element shows and stores what `satz` gives; the selected one's
    // stored colour is loaded as a selection loads it.
    void farbsatzZeigen(const Farbsatz &satz);
    // The whole page as `seite` has it: both schemes (the shown one stays
    // shown where the page keeps two) and the fonts, applied as the font dialog
    // applies one; sizes and boldness in the rows keep their values.
    void seitenschemaZeigen(const Seitenschema &seite);

    QPushButton *Schemavorschlag = nullptr;
    QPushButton *KopierenAls = nullptr;
    QAction *m_schemaVorschlagen = nullptr;
    Schemavorschlagfenster *m_schemavorschlaege = nullptr;
    Nachfuehrung *m_vorschlagNachfuehrung = nullptr;
    Farbwert m_markenfarbe;

    QPushButton *SchemaHell = nullptr;
    QPushButton *SchemaDunkel = nullptr;
    QAction *m_schemaUmschalten = nullptr; // Ctrl+D
    QAction *m_dunkelAbleiten = nullptr;
    QAction *m_dunkelEntfernen = nullptr;
    // The scheme the page does not show, while the page has two.
    std::optional<Farbsatz> m_verborgenerSatz;
    bool m_dunkelGezeigt = false;

    // ---- Colours from a pasted picture (tform1_bildfarben.cpp)
    // A new base colour chosen in a window of its own, as one undo step.
    void fremdeGrundfarbeSetzen(Farbwert farbe);

    Bildfarbenfenster *m_bildfarben = nullptr;
};
