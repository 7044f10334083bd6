/*
 * Passes on the count from Kv::availableCores(), unchanged, as the default.
 */
#include "process/OrderedParallelMap.h"

#include "common/AvailableCores.h"

namespace Velmora::Tarn::KvTool {

int defaultJobs()
{
    return Kv::availableCores();
}

} // namespace Velmora::Tarn::KvTool
