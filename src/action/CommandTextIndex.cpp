/*
 * Keeps, for each script, the action with the lowest name and how many actions share it. first()
 * fills the hash on demand; added() and taken() adjust it only while it is current, since a
 * rebuild reads the table anyway.
 */
#include "CommandTextIndex.h"

#include <tarnkv/Action.h>

namespace Velmora::Tarn::Kv {

Action* CommandTextIndex::first(const QString& text, const Table& table)
{
    if (!m_current)
        rebuild(table);
    const auto issuers = m_issuers.constFind(text);
    return issuers == m_issuers.cend() ? nullptr : issuers->first;
}

void CommandTextIndex::added(const QString& name, Action* action, const QString& script)
{
    if (!m_current)
        return;
    Issuers& issuers = m_issuers[script];
    ++issuers.count;
    // With "b" held first, adding "a" replaces it, while adding "c" only raises the count.
    if (!issuers.first || name < issuers.firstName) {
        issuers.first = action;
        issuers.firstName = name;
    }
}

// Which action comes next for the script is not known here: the table tells.
void CommandTextIndex::taken(const Action* action, const QString& script)
{
    if (!m_current)
        return;
    const auto issuers = m_issuers.find(script);
    if (issuers == m_issuers.end() || (issuers->count > 1 && issuers->first == action))
        m_current = false;
    else if (--issuers->count == 0)
        m_issuers.erase(issuers);
}

void CommandTextIndex::rebuild(const Table& table)
{
    m_issuers.clear();
    m_issuers.reserve(table.size());
    // QMap iterates in ascending key order, so the first action met for a script has the lowest
    // name.
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        Issuers& issuers = m_issuers[entry.value()->script()];
        if (issuers.count++ == 0) {
            issuers.first = entry.value();
            issuers.firstName = entry.key();
        }
    }
    m_current = true;
}

} // namespace Velmora::Tarn::Kv
