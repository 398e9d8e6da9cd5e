/*
 * Keeps the projects in an ordered list, with a hash from case-folded key to list position beside
 * it. The two must change together: Add extends both, and Remove rebuilds the hash. Each project
 * lives in its own heap object, so a pointer handed out stays valid while the list grows, until
 * that project is removed.
 */
#include "projects/Projects.h"

namespace tav {

Project *Projects::Add(const Project &project, const QString &sKey)
{
    if (!sKey.isEmpty() && IndexOf(sKey) >= 0)
        return nullptr;
    // Inserted before the append, while size() is still the new entry's position: 0 for the first
    // project.
    if (!sKey.isEmpty())
        m_index.insert(sKey.toCaseFolded(), m_items.size());
    m_items.append({sKey, std::make_shared<Project>(project)});
    return m_items.last().project.get();
}

qsizetype Projects::IndexOf(const QString &key) const
{
    if (key.isEmpty())
        return -1;
    return m_index.value(key.toCaseFolded(), -1);
}

// A removal shifts every later entry: without index 1 of four, the old 2 and 3 become 1 and 2.
void Projects::Reindex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (!m_items[i].key.isEmpty())
            m_index.insert(m_items[i].key.toCaseFolded(), i);
    }
}

Project *Projects::Item(int position)
{
    return position >= 1 && position <= m_items.size() ? m_items[position - 1].project.get()
                                                       : nullptr;
}

Project *Projects::Item(const QString &key)
{
    const qsizetype i = IndexOf(key);
    return i >= 0 ? m_items[i].project.get() : nullptr;
}

const Project *Projects::Item(int position) const
{
    // The cast is harmless because the non-const Item modifies nothing.
    return const_cast<Projects *>(this)->Item(position);
}

const Project *Projects::Item(const QString &key) const
{
    return const_cast<Projects *>(this)->Item(key);
}

bool Projects::Remove(int position)
{
    if (position < 1 || position > m_items.size())
        return false;
    m_items.removeAt(position - 1);
    Reindex();
    return true;
}

bool Projects::Remove(const QString &key)
{
    const qsizetype i = IndexOf(key);
    if (i < 0)
        return false;
    m_items.removeAt(i);
    Reindex();
    return true;
}

QList<Project *> Projects::Items() const
{
    QList<Project *> items;
    items.reserve(m_items.size());
    for (const Entry &entry : m_items)
        items << entry.project.get();
    return items;
}

Projects &gAllProjects()
{
    static Projects projects;
    return projects;
}

} // namespace tav
