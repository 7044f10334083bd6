/*
 * An open-addressing hash table with linear probing from names to templates, which it never
 * deletes. find() does the probing for value(), insert() and take(), and the sign of nameAt in the
 * slot it returns tells a match from a free slot. take() only marks its slot; makeRoom(), which
 * insert() runs first, later rebuilds both arrays without what was removed.
 */
#include "TemplateIndex.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace Velmora::Tarn::Kv {

namespace {

constexpr std::size_t SmallestTable = 16;
// Characters of removed names kept before they are worth dropping.
constexpr std::size_t RemovedCharactersKept = 4096;

uint hashOf(QStringView name)
{
    return qHash(name, uint(qGlobalQHashSeed()));
}

} // namespace

QStringView TemplateIndex::nameOf(const Slot& slot) const
{
    return QStringView(m_names.data() + slot.nameAt, slot.nameSize);
}

std::size_t TemplateIndex::find(QStringView name, uint hash) const
{
    // Needs a power-of-two table that is not empty: callers check m_size or run makeRoom() first.
    // At least half the slots stay Empty, which ends the loop.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    std::size_t firstRemoved = m_slots.size();
    for (;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.nameAt == Empty)
            return firstRemoved < m_slots.size() ? firstRemoved : at;
        // The name may stand beyond a removed slot, so the probe goes on to an Empty one.
        if (slot.nameAt == Removed) {
            firstRemoved = std::min(firstRemoved, at);
            continue;
        }
        if (slot.hash == hash && nameOf(slot) == name)
            return at;
    }
}

Template* TemplateIndex::value(QStringView name) const
{
    if (m_size == 0)
        return nullptr;
    const Slot& slot = m_slots[find(name, hashOf(name))];
    return slot.nameAt >= 0 ? slot.tpl : nullptr;
}

Template* TemplateIndex::insert(QStringView name, Template* tpl)
{
    // Must come before find(), since a rebuild replaces the slots that the reference points into.
    makeRoom();
    const uint hash = hashOf(name);
    Slot& slot = m_slots[find(name, hash)];
    if (slot.nameAt >= 0)
        return std::exchange(slot.tpl, tpl);
    // The old name's characters stay in m_names, so m_removedCharacters keeps counting them.
    if (slot.nameAt == Removed)
        --m_removed;
    slot.hash = hash;
    slot.nameAt = int(m_names.size());
    slot.nameSize = int(name.size());
    slot.tpl = tpl;
    m_names.insert(m_names.end(), name.begin(), name.end());
    ++m_size;
    return nullptr;
}

Template* TemplateIndex::take(QStringView name)
{
    if (m_size == 0)
        return nullptr;
    Slot& slot = m_slots[find(name, hashOf(name))];
    if (slot.nameAt < 0)
        return nullptr;
    slot.nameAt = Removed;
    --m_size;
    ++m_removed;
    m_removedCharacters += std::size_t(slot.nameSize);
    return std::exchange(slot.tpl, nullptr);
}

void TemplateIndex::makeRoom()
{
    // Removed slots count too: with 16 slots, 3 names and 5 removed, 9 * 2 exceeds 16, and the
    // rebuild stays at 16.
    const bool roomy = std::size_t(m_size + m_removed + 1) * 2 <= m_slots.size();
    const bool wasteful = m_removedCharacters > RemovedCharactersKept && m_removedCharacters * 2 > m_names.size();
    if (roomy && !wasteful)
        return;
    std::size_t capacity = SmallestTable;
    while (std::size_t(m_size + 1) * 2 > capacity)
        capacity *= 2;
    std::vector<Slot> slots(capacity);
    std::vector<QChar> names;
    names.reserve(m_names.size());
    for (const Slot& old : m_slots) {
        if (old.nameAt < 0)
            continue;
        // Names are distinct and hashes stored, so nothing is hashed or compared again.
        std::size_t at = old.hash & (capacity - 1);
        while (slots[at].nameAt != Empty)
            at = (at + 1) & (capacity - 1);
        slots[at] = old;
        slots[at].nameAt = int(names.size());
        names.insert(names.end(), m_names.begin() + old.nameAt, m_names.begin() + old.nameAt + old.nameSize);
    }
    m_slots = std::move(slots);
    m_names = std::move(names);
    m_removed = 0;
    m_removedCharacters = 0;
}

} // namespace Velmora::Tarn::Kv
