#include "schriftenvorladen.h"

#if defined(CHROMELA_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

SchriftenVorladen::SchriftenVorladen()
{
#if defined(CHROMELA_FONTCONFIG)
    // fontconfig keeps the first complete configuration; Qt's own FcInit()
    // then only finds it.
    m_faden = std::thread([] { FcInit(); });
#endif
}

SchriftenVorladen::~SchriftenVorladen()
{
    abwarten();
}

void SchriftenVorladen::abwarten()
{
    if (m_faden.joinable())
        m_faden.join();
}
