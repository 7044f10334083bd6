/*
 * Stores each line before signalling it, so a directly connected slot already finds it in lines().
 */
#include "RoadLog.h"

namespace Velmora::Tarn::DemoHost {

void RoadLog::write(const QString& line)
{
    m_lines.append(line);
    Q_EMIT written(line);
}

void RoadLog::writeProblem(const QString& line)
{
    // Emits written before problemWritten.
    write(line);
    m_problems.append(line);
    Q_EMIT problemWritten(line);
}

QStringList RoadLog::problems() const
{
    return m_problems;
}

QStringList RoadLog::lines() const
{
    return m_lines;
}

} // namespace Velmora::Tarn::DemoHost
