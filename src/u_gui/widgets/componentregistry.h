#pragma once

#include <QObject>
#include <QPointer>
#include <QStringView>

#include <vector>

// The window's components in the order they were created, looked up by name
// the way the program expects: the letters A to Z match regardless of case,
// and the first match in creation order wins (QObject::findChild is
// case-sensitive and searches the tree depth-first).
class ComponentRegistry
{
public:
    void add(QObject *component) { m_components.emplace_back(component); }
    QObject *find(QStringView name) const;

    template <typename T> T *find(QStringView name) const { return qobject_cast<T *>(find(name)); }

    static bool namesMatch(QStringView a, QStringView b);

private:
    std::vector<QPointer<QObject>> m_components;
};
