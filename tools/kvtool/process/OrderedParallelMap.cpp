#include "process/OrderedParallelMap.h"

#include <QThread>

namespace Velmora::Tarn::KvTool {

int defaultJobs()
{
    return std::max(1, QThread::idealThreadCount());
}

} // namespace Velmora::Tarn::KvTool
