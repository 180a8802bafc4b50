// The scheme formats: CSS, a Tailwind theme and Sass variables read back.
#include "schemaformate_intern.h"

#include <string>

using namespace schemaformat;

namespace {
// One pass over a style sheet's text: strings, comments and nested blocks are
// stepped over as wholes, so every character is looked at a bounded number of
// times and nothing recurses.
class Stilblattleser
{
public:
    // The reader keeps only a view, so the text has to outlive it. `scss` decides whether "//"
    // begins a comment: in a plain style sheet it does not.
    Stilblattleser(std::string_view text, bool scss) : m_text(text), m_scss(scss) {}

    bool fehler() const { return m_fehler; }
    // Compares with >= because a string that breaks off right after a backslash leaves m_i one
    // past the end.
    bool amEnde() const { return m_i >= m_text.size(); }
    // Reads without a bounds check: callers test amEnde() first.
    char jetzt() const { return m_text[m_i]; }
    void weiter() { ++m_i; }

    // Blanks and comments; what the comments say goes to `kommentare`, if given.
    void leerUeberspringen(std::string *kommentare = nullptr)
    {
        while (!m_fehler && !amEnde()) {
            if (istCssLeer(jetzt()))
                ++m_i;
            else if (!kommentarUeberspringen(kommentare, 0))
                return;
        }
    }

    // Past blanks and comments to what comes next; false at the end or after an error.
    bool naechstes()
    {
        leerUeberspringen();
        return !m_fehler && !amEnde();
    }

    // Up to the first of `halt` outside strings, comments, parentheses,
    // brackets and blocks, or to the end; the text without its comments, which
    // go to `kommentare`. The character that stopped it stays.
    std::string bis(std::string_view halt, std::string &kommentare)
    {
        // Parentheses and brackets share one counter and blocks have their own; `halt` counts only
        // while both are 0. In "url(a;b);" the first semicolon is inside the parenthesis and is
        // copied, the second one stops the scan. A caller has to ask fehler() and amEnde()
        // afterwards, since the returned text alone does not tell why the scan ended.
        std::string wert;
        int klammern = 0;
        int bloecke = 0;
        while (!m_fehler && !amEnde()) {
            const char c = jetzt();
            if (klammern == 0 && bloecke == 0 && halt.find(c) != std::string_view::npos)
                break;
            if (kommentarUeberspringen(&kommentare, klammern)) {
                wert += ' ';
                continue;
            }
            // The string is copied whole with its quotes, so a semicolon, brace or comment sign
            // inside it has no effect on the scan.
            if (c == '"' || c == '\'') {
                const std::size_t von = m_i;
                zeichenketteUeberspringen();
                wert.append(m_text.substr(von, m_i - von));
                continue;
            }
            // The backslash is copied here and the character after it below, without being tested.
            // An escaped quote or brace thus neither opens nor closes anything.
            if (c == '\\' && m_i + 1 < m_text.size()) {
                wert += c;
                ++m_i;
            } else if (c == '(' || c == '[') {
                ++klammern;
            } else if ((c == ')' || c == ']') && klammern > 0) {
                --klammern;
            } else if (c == '{') {
                ++bloecke;
            } else if (c == '}') {
                // An unclosed parenthesis ends up here too: in "rgb(1; }" the semicolon does not
                // stop the scan, and the brace then meets a block depth of 0.
                if (bloecke == 0) {
                    // A stray closing brace where none may stand.
                    m_fehler = true;
                    break;
                }
                --bloecke;
            }
            wert += jetzt();
            ++m_i;
        }
        return wert;
    }

    // From an opening brace past its closing one.
    void blockUeberspringen()
    {
        // Steps over the opening brace first, so that bis() starts at block depth 0 and stops at
        // the brace that matches it, past any inner blocks. Reaching the end instead means the
        // block was never closed.
        std::string weg;
        ++m_i;
        bis("}", weg);
        if (amEnde())
            m_fehler = true;
        else
            ++m_i;
    }

    // A comment that follows a declaration on its own line, after its semicolon.
    void kommentarDerZeile(std::string &kommentare)
    {
        // Only blanks and tabs are skipped, not newlines: a comment on the next line does not
        // belong to this declaration, and its memory must not be given to this colour.
        while (!amEnde() && (jetzt() == ' ' || jetzt() == '\t'))
            ++m_i;
        kommentarUeberspringen(&kommentare, 0);
    }

    // A Sass variable's name, from after its "$".
    std::string_view name()
    {
        // Stops at "/" as well, so a comment may stand directly between the name and its colon.
        // The result is a view into the text and may be empty.
        const std::size_t von = m_i;
        while (!amEnde() && !istCssLeer(jetzt()) && jetzt() != ':' && jetzt() != ';' &&
               jetzt() != '{' && jetzt() != '}' && jetzt() != '/')
            ++m_i;
        return m_text.substr(von, m_i - von);
    }

private:
    // Returns true if a comment began here, even an unclosed one, and false without moving
    // otherwise. `klammern` is the caller's parenthesis depth.
    bool kommentarUeberspringen(std::string *kommentare, int klammern)
    {
        if (m_i + 1 >= m_text.size() || m_text[m_i] != '/')
            return false;
        if (m_text[m_i + 1] == '*') {
            const std::size_t ende = m_text.find("*/", m_i + 2);
            // Going to the end together with the error lets the callers' loops stop, whichever of
            // the two they test.
            if (ende == std::string_view::npos) {
                m_fehler = true;
                m_i = m_text.size();
                return true;
            }
            if (kommentare)
                kommentare->append(m_text.substr(m_i + 2, ende - m_i - 2)).push_back('\n');
            m_i = ende + 2;
            return true;
        }
        // Sass's line comments; inside parentheses "//" is more likely a URL's.
        if (m_scss && klammern == 0 && m_text[m_i + 1] == '/') {
            std::size_t ende = m_text.find('\n', m_i);
            if (ende == std::string_view::npos)
                ende = m_text.size();
            if (kommentare)
                kommentare->append(m_text.substr(m_i + 2, ende - m_i - 2)).push_back('\n');
            // Leaves the newline in place; it is skipped or copied like any other blank.
            m_i = ende;
            return true;
        }
        return false;
    }

    // Starts on the opening quote and ends after the matching one; the other kind of quote inside
    // is ordinary text. A bare newline or the end of the text before that is an error. After a
    // backslash one more character is skipped, so an escaped quote does not close the string and
    // an escaped newline does not break it.
    void zeichenketteUeberspringen()
    {
        const char anfuehrung = jetzt();
        ++m_i;
        while (!amEnde()) {
            const char c = jetzt();
            ++m_i;
            if (c == anfuehrung)
                return;
            if (c == '\\')
                ++m_i;
            else if (c == '\n')
                break;
        }
        m_fehler = true;
    }

    std::string_view m_text;
    std::size_t m_i = 0;
    bool m_scss;
    bool m_fehler = false;
};

bool endetMit(std::string_view text, std::string_view ende)
{
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

bool beginntMit(std::string_view text, std::string_view anfang)
{
    return text.size() >= anfang.size() && text.substr(0, anfang.size()) == anfang;
}

// The value without a trailing !important (CSS) or !default and !global (Sass).
std::string_view ohneMarken(std::string_view wert)
{
    // Goes round once per mark, from the back: "#fff !default !global" loses "!global", then
    // "!default", and "#fff" remains. Any other word after the last "!" ends the loop and leaves
    // the value as it is, so a "!" inside a quoted font name survives.
    for (;;) {
        wert = ohneCssLeerraum(wert);
        const std::size_t ausruf = wert.rfind('!');
        if (ausruf == std::string_view::npos)
            return wert;
        const std::string marke = kleinbuchstaben(ohneCssLeerraum(wert.substr(ausruf + 1)));
        if (marke != "important" && marke != "default" && marke != "global")
            return wert;
        wert = wert.substr(0, ausruf);
    }
}

enum class Schriftteil
{
    Familie,
    Groesse,
    Gewicht,
    Stil,
};

// Collects what the declarations name; the first unreadable value of a named
// element spoils the whole text.
class Sammler
{
public:
    explicit Sammler(Schemaformat format) { m_schema.format = format; }

    void farbe(int element, bool dunkel, std::string_view wert, const std::string &kommentare)
    {
        // A value may hold one colour or a light and dark pair. The first goes into the scheme
        // `dunkel` asks for, a second one into the dark scheme in either case. The memories from
        // the comment are matched by position: the first to the first colour, the second to the
        // dark one.
        const std::optional<Farbpaar> paar = farbpaarLesen(ohneMarken(wert));
        if (!paar) {
            // The error stays set. Later declarations are still collected, but ergebnis() then
            // returns nothing.
            m_fehler = true;
            return;
        }
        const auto gedaechtnis = gedaechtnisAusKommentar(kommentare);
        const auto e = std::size_t(element);
        (dunkel ? m_schema.dunkel : m_schema.hell)[e] = elementfarbe(paar->hell, gedaechtnis[0]);
        if (paar->dunkel)
            m_schema.dunkel[e] = elementfarbe(*paar->dunkel, gedaechtnis[1]);
    }

    // `regel`: a rule or variables that state every part, so a missing style is upright.
    void schrift(int element, Schriftteil teil, std::string_view wert, bool regel)
    {
        // Element 0 is the background, which has no font, so the fonts are counted from element 1:
        // element 1 has schriften[0]. The value is not even read here, so it cannot spoil the
        // text.
        if (element < 1)
            return;
        const auto i = std::size_t(element - 1);
        GeleseneSchrift &s = m_schema.schriften[i];
        wert = ohneMarken(wert);
        // Generic because the parts have different types. An empty result means an unreadable
        // value and marks the whole text as failed.
        const auto setzen = [this](auto &ziel, auto gelesen) {
            ziel = gelesen;
            m_fehler = m_fehler || !gelesen;
        };
        switch (teil) {
        case Schriftteil::Familie:
            setzen(s.familie, familieLesen(wert));
            break;
        case Schriftteil::Groesse:
            setzen(s.punkte, punkteLesen(wert));
            break;
        case Schriftteil::Gewicht:
            setzen(s.gewicht, gewichtLesen(wert));
            break;
        case Schriftteil::Stil:
            setzen(s.kursiv, kursivLesen(wert));
            break;
        }
        m_mitStil[i] = m_mitStil[i] || regel;
    }

    std::optional<GelesenesSchema> ergebnis()
    {
        if (m_fehler)
            return std::nullopt;
        // Has to wait until all declarations are in, as font-style may follow the other parts.
        // Only elements with a part stated by a rule or a Sass variable are filled in; for those
        // from custom properties kursiv stays unset, and the page keeps its own style.
        for (std::size_t i = 0; i < TextelementAnzahl; ++i)
            if (m_mitStil[i] && !m_schema.schriften[i].kursiv)
                m_schema.schriften[i].kursiv = false;
        return m_schema;
    }

private:
    GelesenesSchema m_schema;
    std::array<bool, TextelementAnzahl> m_mitStil{};
    bool m_fehler = false;
};

// The text element a name of the form <vor><element><nach> means, -1 for none.
int elementIn(std::string_view name, std::string_view vor, std::string_view nach)
{
    // At least one character must remain between the two ends. This also keeps them from sharing
    // characters: "font-weight-gewicht" begins with "font-weight-" and ends with "-gewicht", but
    // its 19 characters are fewer than the 20 both need, and the subtraction below would wrap
    // around.
    if (name.size() <= vor.size() + nach.size() || !beginntMit(name, vor) || !endetMit(name, nach))
        return -1;
    return elementAusBezeichner(name.substr(vor.size(), name.size() - vor.size() - nach.size()));
}

enum class Bereich
{
    Uebergehen,
    // :root and @theme: the custom properties.
    Eigenschaften,
    // .<element>: its font.
    Regel,
};

// Takes the names of both the CSS and the Tailwind form, whichever block they stand in. Colours
// always go in as light ones; a dark colour can come only from a pair in the value. The comment
// matters for colours alone, as fonts have no memory.
void eigenschaft(Sammler &sammler, std::string_view name, std::string_view wert,
                 const std::string &kommentare)
{
    if (!beginntMit(name, "--"))
        return;
    name.remove_prefix(2);
    int e = elementAusBezeichner(name);
    if (e < 0)
        e = elementIn(name, "color-", "");
    if (e >= 0) {
        sammler.farbe(e, false, wert, kommentare);
        return;
    }
    if ((e = elementIn(name, "font-weight-", "-gewicht")) >= 0)
        sammler.schrift(e, Schriftteil::Gewicht, wert, false);
    else if ((e = elementIn(name, "font-", "")) >= 0)
        sammler.schrift(e, Schriftteil::Familie, wert, false);
    else if ((e = elementIn(name, "text-", "-groesse")) >= 0)
        sammler.schrift(e, Schriftteil::Groesse, wert, false);
}

// A rule's "color" is passed over like any unknown property: colours are taken from the custom
// properties only. Passing true marks the element as one whose missing font-style means upright.
void regeleigenschaft(Sammler &sammler, int element, std::string_view name, std::string_view wert)
{
    if (name == "font-family")
        sammler.schrift(element, Schriftteil::Familie, wert, true);
    else if (name == "font-size")
        sammler.schrift(element, Schriftteil::Groesse, wert, true);
    else if (name == "font-weight")
        sammler.schrift(element, Schriftteil::Gewicht, wert, true);
    else if (name == "font-style")
        sammler.schrift(element, Schriftteil::Stil, wert, true);
}

// `element` has a meaning only if the result is Regel. Everything after the dot has to name the
// element, so a selector with further parts is passed over.
Bereich bereichAus(const std::string &kopf, int &element)
{
    if (beginntMit(kopf, "@theme"))
        return Bereich::Eigenschaften;
    // One ":root" among the selectors of a list is enough: ":root, .x" is split at the comma, and
    // the first piece matches.
    std::size_t von = 0;
    while (von <= kopf.size()) {
        std::size_t komma = kopf.find(',', von);
        if (komma == std::string::npos)
            komma = kopf.size();
        if (ohneCssLeerraum(std::string_view(kopf).substr(von, komma - von)) == ":root")
            return Bereich::Eigenschaften;
        von = komma + 1;
    }
    if (!kopf.empty() && kopf[0] == '.' && (element = elementAusBezeichner(kopf.substr(1))) >= 0)
        return Bereich::Regel;
    return Bereich::Uebergehen;
}
} // namespace

std::optional<GelesenesSchema> schemaformat::stilblattLesen(std::string_view text,
                                                            Schemaformat format)
{
    Stilblattleser leser(text, false);
    Sammler sammler(format);
    while (leser.naechstes()) {
        std::string weg;
        const std::string kopf = namensform(leser.bis("{;", weg));
        // Text at the end that is followed by neither a block nor a semicolon is a rule broken
        // off, and makes the style sheet unreadable.
        if (leser.fehler() || (leser.amEnde() && !kopf.empty()))
            return std::nullopt;
        if (leser.amEnde())
            break;
        // A statement without a block, such as an @import, ends here and is passed over.
        if (leser.jetzt() == ';') {
            leser.weiter();
            continue;
        }
        int element = -1;
        const Bereich bereich = bereichAus(kopf, element);
        // The block goes as a whole, so a ":root" inside an @media rule is not read either.
        if (bereich == Bereich::Uebergehen) {
            leser.blockUeberspringen();
            continue;
        }
        leser.weiter();
        for (;;) {
            leser.leerUeberspringen();
            // The end of the text before the closing brace means an unclosed block.
            if (leser.fehler() || leser.amEnde())
                return std::nullopt;
            if (leser.jetzt() == '}') {
                leser.weiter();
                break;
            }
            if (leser.jetzt() == ';') {
                leser.weiter();
                continue;
            }
            std::string kommentare;
            const std::string name =
                kleinbuchstaben(ohneCssLeerraum(leser.bis(":{;}", kommentare)));
            if (leser.fehler() || leser.amEnde())
                return std::nullopt;
            if (leser.jetzt() == '{') {
                // A nested rule.
                leser.blockUeberspringen();
                continue;
            }
            // No colon, so there is no value to read. The semicolon or closing brace is left for
            // the next round, which handles both.
            if (leser.jetzt() != ':')
                continue;
            leser.weiter();
            // Drops what stood in comments around the name. Only comments within the value or
            // behind its semicolon may carry the colour's memory.
            kommentare.clear();
            const std::string wert = leser.bis(";}", kommentare);
            if (leser.fehler() || leser.amEnde())
                return std::nullopt;
            // The last declaration may lack its semicolon; its closing brace then stays for the
            // next round.
            if (leser.jetzt() == ';') {
                leser.weiter();
                leser.kommentarDerZeile(kommentare);
            }
            if (bereich == Bereich::Eigenschaften)
                eigenschaft(sammler, name, wert, kommentare);
            else
                regeleigenschaft(sammler, element, name, wert);
        }
    }
    // naechstes() returns false after an error as well as at the end, so an unclosed comment or a
    // broken skipped block shows only here.
    if (leser.fehler())
        return std::nullopt;
    return sammler.ergebnis();
}

std::optional<GelesenesSchema> schemaformat::scssLesen(std::string_view text)
{
    Stilblattleser leser(text, true);
    Sammler sammler(Schemaformat::Scss);
    while (leser.naechstes()) {
        std::string kommentare;
        // Variables inside a rule's block are skipped along with it; only those at the top level
        // count.
        if (leser.jetzt() != '$') {
            // Any other statement, or a rule with its block.
            leser.bis("{;", kommentare);
            if (leser.fehler())
                return std::nullopt;
            if (leser.amEnde())
                break;
            if (leser.jetzt() == '{')
                leser.blockUeberspringen();
            else
                leser.weiter();
            continue;
        }
        leser.weiter();
        std::string name = kleinbuchstaben(leser.name());
        // Sass takes "_" and "-" in a name as one.
        for (char &c : name)
            if (c == '_')
                c = '-';
        leser.leerUeberspringen();
        // A "$" at the start of a statement has to begin a declaration. Without the colon the
        // whole text is unreadable.
        if (leser.fehler() || leser.amEnde() || leser.jetzt() != ':')
            return std::nullopt;
        leser.weiter();
        const std::string wert = leser.bis(";", kommentare);
        if (leser.fehler())
            return std::nullopt;
        // Unlike a declaration in a CSS block, the last variable may end with the text instead of
        // a semicolon.
        if (!leser.amEnde()) {
            leser.weiter();
            leser.kommentarDerZeile(kommentare);
        }

        // The bare name is the light colour, and the suffixes select the dark colour or a font
        // part. They have to match the ones schemaAlsScss writes. The underscores are already
        // replaced, so "_font_size" is found as "-font-size".
        int e = elementAusBezeichner(name);
        if (e >= 0)
            sammler.farbe(e, false, wert, kommentare);
        else if ((e = elementIn(name, "", "-dunkel")) >= 0)
            sammler.farbe(e, true, wert, kommentare);
        else if ((e = elementIn(name, "", "-font-family")) >= 0)
            sammler.schrift(e, Schriftteil::Familie, wert, true);
        else if ((e = elementIn(name, "", "-font-size")) >= 0)
            sammler.schrift(e, Schriftteil::Groesse, wert, true);
        else if ((e = elementIn(name, "", "-font-weight")) >= 0)
            sammler.schrift(e, Schriftteil::Gewicht, wert, true);
        else if ((e = elementIn(name, "", "-font-style")) >= 0)
            sammler.schrift(e, Schriftteil::Stil, wert, true);
    }
    if (leser.fehler())
        return std::nullopt;
    return sammler.ergebnis();
}
