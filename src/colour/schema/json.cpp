// The scheme formats: the JSON the design tokens are written in, read.
#include "json.h"

#include "hexeingabe.h"

#include <charconv>
#include <cmath>

namespace schemaformat {

// Folds only A to Z in the stored name, so UTF-8 bytes are compared unchanged. `name` itself is
// not folded: a capital in it could never match.
const JsonWert *JsonWert::feld(std::string_view name) const
{
    if (art != Art::Objekt)
        return nullptr;
    // Runs from the back so that a later duplicate wins. The test looks at i before lowering it,
    // so the unsigned index ends at 0 without wrapping.
    for (std::size_t i = namen.size(); i-- > 0;) {
        const std::string &n = namen[i];
        // Equal lengths keep name[k] in range below.
        if (n.size() != name.size())
            continue;
        bool gleich = true;
        for (std::size_t k = 0; k < n.size() && gleich; ++k) {
            const char c = n[k] >= 'A' && n[k] <= 'Z' ? char(n[k] - 'A' + 'a') : n[k];
            gleich = c == name[k];
        }
        if (gleich)
            return &werte[i];
    }
    return nullptr;
}

void utf8Anhaengen(std::string &text, unsigned long code)
{
    // Replaced before the length is chosen, so the last branch sees nothing above 0x10FFFF and its
    // four bytes suffice.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        // U+00E9: 0xE9 >> 6 is 3, giving 0xC3; the low six bits are 0x29, giving 0xA9.
        text += char(0xC0 | code >> 6);
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | code >> 12);
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        // U+1F600 becomes F0 9F 98 80: three bits at most in the lead byte, then six in each
        // following one.
        text += char(0xF0 | code >> 18);
        text += char(0x80 | (code >> 12 & 0x3F));
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

namespace {
// A recursive descent reader around one cursor, m_i. A reading method that succeeds leaves the
// cursor just behind what it took; after a failure its position means nothing, since the false
// travels up to ganz(), which drops the half-built value.
class Jsonleser
{
public:
    explicit Jsonleser(std::string_view text) : m_text(text) {}

    std::optional<JsonWert> ganz()
    {
        JsonWert wert;
        leer();
        if (!wertLesen(wert, 0))
            return std::nullopt;
        leer();
        // Text left over after the value, as in "{} x", fails the whole.
        if (m_i != m_text.size())
            return std::nullopt;
        return wert;
    }

private:
    void leer()
    {
        while (m_i < m_text.size() && (m_text[m_i] == ' ' || m_text[m_i] == '\t' ||
                                       m_text[m_i] == '\n' || m_text[m_i] == '\r'))
            ++m_i;
    }

    bool wort(std::string_view w)
    {
        // substr stops at the end of the text, so a cut-off "tru" simply compares unequal. What
        // follows the word is left to the caller: in "truex" the x fails there.
        if (m_text.substr(m_i, w.size()) != w)
            return false;
        m_i += w.size();
        return true;
    }

    // `tiefe` counts the containers already open. The 64th nested one is entered with 63 and
    // passes, the 65th fails, which bounds the recursion and so the stack.
    bool wertLesen(JsonWert &wert, int tiefe)
    {
        if (m_i >= m_text.size())
            return false;
        switch (m_text[m_i]) {
        case '{':
            return tiefe < JsonMaxTiefe && objektLesen(wert, tiefe + 1);
        case '[':
            return tiefe < JsonMaxTiefe && listeLesen(wert, tiefe + 1);
        case '"':
            wert.art = JsonWert::Art::Text;
            return textLesen(wert.text);
        case 't':
            wert.art = JsonWert::Art::Wahr;
            return wort("true");
        case 'f':
            wert.art = JsonWert::Art::Falsch;
            return wort("false");
        case 'n':
            wert.art = JsonWert::Art::Null;
            return wort("null");
        default:
            // Any other character is tried as a number; zahlLesen refuses it unless it is a digit
            // or a minus followed by one.
            wert.art = JsonWert::Art::Zahl;
            return zahlLesen(wert.zahl);
        }
    }

    // The items of an object or a list up to its closing bracket, each read by
    // `eintrag`, separated by commas.
    template <typename Eintrag> bool folgeLesen(char schluss, Eintrag eintrag)
    {
        ++m_i;
        leer();
        // The empty container is settled here, so inside the loop an item must follow each comma:
        // "[1,]" fails when the item reader meets the bracket.
        if (m_i < m_text.size() && m_text[m_i] == schluss) {
            ++m_i;
            return true;
        }
        for (;;) {
            leer();
            if (!eintrag())
                return false;
            leer();
            if (m_i >= m_text.size())
                return false;
            if (m_text[m_i] == schluss) {
                ++m_i;
                return true;
            }
            if (m_text[m_i] != ',')
                return false;
            ++m_i;
        }
    }

    bool objektLesen(JsonWert &wert, int tiefe)
    {
        wert.art = JsonWert::Art::Objekt;
        return folgeLesen('}', [&] {
            if (m_i >= m_text.size() || m_text[m_i] != '"')
                return false;
            std::string name;
            if (!textLesen(name))
                return false;
            leer();
            if (m_i >= m_text.size() || m_text[m_i] != ':')
                return false;
            ++m_i;
            leer();
            JsonWert feld;
            if (!wertLesen(feld, tiefe))
                return false;
            // Name and value are added together, only once both are read, so namen[i] belongs to
            // werte[i]. Duplicates stay in; feld() chooses among them.
            wert.namen.push_back(std::move(name));
            wert.werte.push_back(std::move(feld));
            return true;
        });
    }

    bool listeLesen(JsonWert &wert, int tiefe)
    {
        wert.art = JsonWert::Art::Liste;
        return folgeLesen(']', [&] {
            JsonWert eintrag;
            if (!wertLesen(eintrag, tiefe))
                return false;
            wert.werte.push_back(std::move(eintrag));
            return true;
        });
    }

    bool ziffer() const { return m_i < m_text.size() && m_text[m_i] >= '0' && m_text[m_i] <= '9'; }

    // Checks the grammar by hand first, because from_chars alone would also take forms JSON
    // forbids, such as "inf" or "01".
    bool zahlLesen(double &zahl)
    {
        const std::size_t von = m_i;
        if (m_i < m_text.size() && m_text[m_i] == '-')
            ++m_i;
        if (!ziffer())
            return false;
        // Nothing may follow a leading zero but a fraction or exponent: "012" ends after the 0 and
        // the caller fails at the 1.
        if (m_text[m_i] == '0')
            ++m_i;
        else
            while (ziffer())
                ++m_i;
        if (m_i < m_text.size() && m_text[m_i] == '.') {
            ++m_i;
            if (!ziffer())
                return false;
            while (ziffer())
                ++m_i;
        }
        if (m_i < m_text.size() && (m_text[m_i] == 'e' || m_text[m_i] == 'E')) {
            ++m_i;
            if (m_i < m_text.size() && (m_text[m_i] == '+' || m_text[m_i] == '-'))
                ++m_i;
            if (!ziffer())
                return false;
            while (ziffer())
                ++m_i;
        }
        const auto [ende, fehler] = std::from_chars(m_text.data() + von, m_text.data() + m_i, zahl);
        // "1e999" fits the grammar but no double; from_chars reports it and the text is refused.
        return fehler == std::errc() && ende == m_text.data() + m_i && std::isfinite(zahl);
    }

    std::optional<unsigned> vierHex()
    {
        if (m_i + 4 > m_text.size())
            return std::nullopt;
        unsigned wert = 0;
        for (int k = 0; k < 4; ++k) {
            const int ziffer = hexZiffer(m_text[m_i++]);
            if (ziffer < 0)
                return std::nullopt;
            // The first digit ends up highest: "00e9" runs through 0, 0, 0xE to 0xE9.
            wert = wert << 4 | unsigned(ziffer);
        }
        return wert;
    }

    bool textLesen(std::string &text)
    {
        ++m_i;
        for (;;) {
            if (m_i >= m_text.size())
                return false;
            const char c = m_text[m_i++];
            if (c == '"')
                return true;
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (m_i >= m_text.size())
                return false;
            switch (m_text[m_i++]) {
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            case '/':
                text += '/';
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u': {
                const std::optional<unsigned> eins = vierHex();
                if (!eins)
                    return false;
                unsigned code = *eins;
                if (code >= 0xD800 && code <= 0xDBFF && m_text.substr(m_i, 2) == "\\u") {
                    const std::size_t zurueck = m_i;
                    m_i += 2;
                    const std::optional<unsigned> zwei = vierHex();
                    // D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    if (zwei && *zwei >= 0xDC00 && *zwei <= 0xDFFF)
                        code = 0x10000 + ((code - 0xD800) << 10) + (*zwei - 0xDC00);
                    else
                        m_i = zurueck;
                }
                if (code >= 0xD800 && code <= 0xDFFF)
                    code = 0xFFFD;
                utf8Anhaengen(text, code);
                break;
            }
            default:
                return false;
            }
        }
    }

    // Only a view: the text must outlive the reader. The values read own copies of their strings.
    std::string_view m_text;
    std::size_t m_i = 0;
};
} // namespace

std::optional<JsonWert> jsonLesen(std::string_view text)
{
    return Jsonleser(text).ganz();
}

} // namespace schemaformat
