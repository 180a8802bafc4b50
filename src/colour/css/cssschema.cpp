/*
 * Puts the background in slot 0 and the text colours from slot 1 on, then lets schemaAlsCss write
 * the page as CSS.
 */
#include "cssschema.h"

#include "schemaformate.h"

std::string cssAusFarbschema(const Farbschema &schema)
{
    Seitenschema seite;
    const auto element = [](Farbwert farbe) { return Elementfarbe{farbe, farbe, 0}; };
    seite.hell[0] = element(schema.hintergrund);
    for (std::size_t i = 0; i < TextelementAnzahl; ++i)
        seite.hell[i + 1] = element(schema.textfarben[i]);
    seite.schriften = schema.schriften;
    return schemaAlsCss(seite);
}
