#ifndef TARNKV_BENCH_CORESUSED_H
#define TARNKV_BENCH_CORESUSED_H

#include "common/AvailableCores.h"

#include <algorithm>

namespace Velmora::Tarn::Kv::Bench {

// The cores that work spread over threads is held to: all that the process
// may use, up to 8.
inline int coresUsed()
{
    return std::min(8, availableCores());
}

} // namespace Velmora::Tarn::Kv::Bench

#endif
