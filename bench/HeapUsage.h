#ifndef TARNKV_BENCH_HEAPUSAGE_H
#define TARNKV_BENCH_HEAPUSAGE_H

#include <cstddef>

namespace Velmora::Tarn::Kv::Bench {

// The bytes that the calling thread's heap arena has handed out and not yet
// taken back, large mapped blocks included. Differences of two readings give
// what a piece of work keeps; chunks freed earlier and reused count as well.
std::size_t heapBytesInUse();

} // namespace Velmora::Tarn::Kv::Bench

#endif
