#ifndef TARNKV_FORMATLITERAL_H
#define TARNKV_FORMATLITERAL_H

#include <QLatin1String>
#include <QStringList>

#include <cstddef>

namespace Velmora::Tarn::Kv {

// A name of a file format as a constant: its length is known at compile time,
// so that the format tables can be checked with static_assert.
template<int Size>
constexpr QLatin1String literal(const char (&text)[Size])
{
    return QLatin1String(text, Size - 1);
}

// The names of a format table, for those who list them or look among them.
template<std::size_t Size>
QStringList namesIn(const QLatin1String (&table)[Size])
{
    QStringList names;
    names.reserve(static_cast<int>(Size));
    for (const QLatin1String& name : table)
        names.append(name);
    return names;
}

} // namespace Velmora::Tarn::Kv

#endif
