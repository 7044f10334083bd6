/*
 * Turns the state left on the road by the issued text into the escaper's busy flag, then writes
 * the outcome to the road.
 */
#include "GateCommand.h"

#include "BusyEscaper.h"

namespace Velmora::Tarn::DemoHost {

GateCommand::GateCommand(const QString& name, BusyEscaper& escaper, RoadLog& log)
    : RoadCommand(name, log)
    , m_escaper(escaper)
{
}

int GateCommand::pipe() const
{
    return 1;
}

void GateCommand::execute()
{
    // The toggle's texts say the state; the bare name, typed, flips it.
    const QString& state = road().state;
    // "On" gives busy, any other non-empty state gives open, and an empty one inverts the present
    // flag.
    m_escaper.setBusy(state.isEmpty() ? !m_escaper.isBusy() : state == QLatin1String("On"));
    writeRoad(m_escaper.isBusy() ? QStringLiteral(": the gate is busy, commands are set aside")
                                 : QStringLiteral(": the gate is open, held commands run"));
}

QString GateCommand::origin() const
{
    return QStringLiteral("registered command ") + objectName();
}

} // namespace Velmora::Tarn::DemoHost
