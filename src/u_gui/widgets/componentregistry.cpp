/*
 * Finds components by a linear scan that compares names character by character, folding only ASCII
 * letters, so "ä" and "Ä" stay different.
 */
#include "componentregistry.h"

namespace {
char16_t foldAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}
} // namespace

bool ComponentRegistry::namesMatch(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAsciiLetter(a[i].unicode()) != foldAsciiLetter(b[i].unicode()))
            return false;
    }
    return true;
}

QObject *ComponentRegistry::find(QStringView name) const
{
    for (const QPointer<QObject> &component : m_components) {
        // A destroyed component leaves a null entry, which is skipped so that a later namesake can
        // match.
        if (component && namesMatch(component->objectName(), name))
            return component;
    }
    return nullptr;
}
