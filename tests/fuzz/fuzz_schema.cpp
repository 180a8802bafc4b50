// libFuzzer target: the scheme reader takes any text. What it reads is a
// scheme the page can hold (colours without a top byte, each memory giving
// its colour, sizes and weights in range), and the page it makes, written as
// CSS or SCSS and read again, is the same page.
#include "helligkeit.h"
#include "schemaformate.h"
#include "schemalesen.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

void elementPruefen(const std::optional<Elementfarbe> &e)
{
    if (!e)
        return;
    pruefen(e->farbe.wert() <= 0xFFFFFFu && e->grundfarbe.wert() <= 0xFFFFFFu);
    const Farbwert g = e->grundfarbe;
    pruefen(e->anpassung >= AbstandSchwarz(g.rot(), g.gruen(), g.blau()) &&
            e->anpassung <= AbstandWeiss(g.rot(), g.gruen(), g.blau()));
    pruefen(FarbeAnpassen(e->anpassung, g.rot(), g.gruen(), g.blau()) == e->farbe);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    const Schemalesung lesung = schemaLesen(text);
    pruefen((lesung.status == Schemalesestatus::Gelesen) == lesung.schema.has_value());
    if (!lesung.schema)
        return 0;
    const GelesenesSchema &schema = *lesung.schema;
    pruefen(schema.nenntElement());
    bool nullzeichen = false;
    for (std::size_t i = 0; i < ElementAnzahl; ++i) {
        elementPruefen(schema.hell[i]);
        elementPruefen(schema.dunkel[i]);
    }
    for (const GeleseneSchrift &s : schema.schriften) {
        pruefen(!s.punkte || (*s.punkte > 0 && *s.punkte <= 10000));
        pruefen(!s.gewicht || (*s.gewicht >= 1 && *s.gewicht <= 1000));
        nullzeichen = nullzeichen || (s.familie && s.familie->find('\0') != std::string::npos);
    }

    // A zero byte in a family has no CSS escape that reads back as itself.
    if (nullzeichen)
        return 0;
    const Seitenschema seite = schemaEinsetzen(Seitenschema{}, schema);
    for (const Schemaformat format : {Schemaformat::Css, Schemaformat::Scss}) {
        const Schemalesung wieder = schemaLesen(schemaAlsText(seite, format));
        pruefen(wieder.schema.has_value());
        pruefen(schemaEinsetzen(Seitenschema{}, *wieder.schema) == seite);
    }
    return 0;
}
