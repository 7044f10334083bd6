#ifndef TARNKV_TEMPLATEINDEX_H
#define TARNKV_TEMPLATEINDEX_H

#include "common/AutotestExport.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace Velmora::Tarn::Kv {

class Template;

// The templates of a pool by name. Its slots and the characters of its names
// lie packed in two arrays of their own, away from the templates, so that a
// lookup touches the same two small blocks of memory however many templates
// the pool holds and wherever they lie: a hash table of nodes allocated one
// by one between the templates spreads over all of their memory.
class TARNKV_AUTOTEST_EXPORT TemplateIndex
{
public:
    // The template held under name; null when there is none.
    Template* value(QStringView name) const;
    bool contains(QStringView name) const { return value(name) != nullptr; }
    // Holds tpl, which is not null, under name; returns the template held
    // there before, or null.
    Template* insert(QStringView name, Template* tpl);
    // Holds nothing under name any more; returns the template held there, or null.
    Template* take(QStringView name);
    int size() const { return m_size; }

private:
    static constexpr int Empty = -1;
    static constexpr int Removed = -2;

    struct Slot
    {
        uint hash = 0;
        // Where the name's characters begin in m_names; Empty or Removed.
        int nameAt = Empty;
        int nameSize = 0;
        Template* tpl = nullptr;
    };

    // The slot holding name, or the first free one of its probe sequence.
    std::size_t find(QStringView name, uint hash) const;
    QStringView nameOf(const Slot& slot) const;
    // Room for one more name: the table grows, or is made anew without its
    // removed slots and names, when it would be more than half full or most
    // of its characters are those of removed names.
    void makeRoom();

    std::vector<Slot> m_slots;
    std::vector<QChar> m_names;
    int m_size = 0;
    int m_removed = 0;
    std::size_t m_removedCharacters = 0;
};

} // namespace Velmora::Tarn::Kv

#endif
