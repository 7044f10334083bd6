#include "RoadLog.h"

namespace Velmora::Tarn::DemoHost {

void RoadLog::write(const QString& line)
{
    m_lines.append(line);
    Q_EMIT written(line);
}

QStringList RoadLog::lines() const
{
    return m_lines;
}

} // namespace Velmora::Tarn::DemoHost
