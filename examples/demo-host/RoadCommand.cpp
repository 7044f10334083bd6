/*
 * Holds the road that others fill in through road(), and writes it to the log when execution
 * begins.
 */
#include "RoadCommand.h"

#include "RoadLog.h"

namespace Velmora::Tarn::DemoHost {

RoadCommand::RoadCommand(const QString& name, RoadLog& log)
    : Command(name)
    , m_log(log)
{
}

Road& RoadCommand::road()
{
    return m_road;
}

int RoadCommand::pipe() const
{
    return 0;
}

void RoadCommand::writeRoad(const QString& followedBy)
{
    // Slots connected directly run before the line is written.
    Q_EMIT executed();
    m_log.write(objectName() + QStringLiteral(": ") + m_road.describe(origin()) + followedBy);
}

} // namespace Velmora::Tarn::DemoHost
