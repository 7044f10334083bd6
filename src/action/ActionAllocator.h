#ifndef TARNKV_ACTIONALLOCATOR_H
#define TARNKV_ACTIONALLOCATOR_H

#include "common/AutotestExport.h"

namespace Velmora::Tarn::Kv {

// Whether p is a chunk of the pool that serves Action objects.
TARNKV_AUTOTEST_EXPORT bool isPooledAction(void* p);

} // namespace Velmora::Tarn::Kv

#endif
