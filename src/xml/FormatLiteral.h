#ifndef TARNKV_FORMATLITERAL_H
#define TARNKV_FORMATLITERAL_H

#include <QLatin1String>

namespace Velmora::Tarn::Kv {

// A name of a file format as a constant: its length is known at compile time,
// so that the format tables can be checked with static_assert.
template<int Size>
constexpr QLatin1String literal(const char (&text)[Size])
{
    return QLatin1String(text, Size - 1);
}

} // namespace Velmora::Tarn::Kv

#endif
