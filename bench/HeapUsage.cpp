/*
 * Adds glibc's count of heap bytes in use to its mapped bytes.
 */
#include "HeapUsage.h"

#include <malloc.h>

namespace Velmora::Tarn::Kv::Bench {

std::size_t heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace Velmora::Tarn::Kv::Bench
