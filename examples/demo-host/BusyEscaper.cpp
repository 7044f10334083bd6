/*
 * Answers each command with run or set aside from one busy flag, adds the answer to the command's
 * road and writes it to the log.
 */
#include "BusyEscaper.h"

#include "GateCommand.h"
#include "RoadLog.h"

namespace Velmora::Tarn::DemoHost {

namespace {

const int runAnswer = 1;
const int setAsideAnswer = 2;

} // namespace

BusyEscaper::BusyEscaper(RoadLog& log)
    : m_log(log)
{
}

bool BusyEscaper::isBusy() const
{
    return m_busy;
}

void BusyEscaper::setBusy(bool busy)
{
    // Setting the state it already has emits nothing, so busyChanged marks real changes only.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

int BusyEscaper::escape(int pipeId, Kv::Command* command)
{
    // The switch must pass while busy, or the command that opens the gate would itself be held.
    const bool isSwitch = qobject_cast<GateCommand*>(command) != nullptr;
    const int answer = m_busy && !isSwitch ? setAsideAnswer : runAnswer;
    if (auto* routed = qobject_cast<RoadCommand*>(command))
        routed->road().answers.append(answer);
    const QString meaning = answer == runAnswer ? QStringLiteral("run") : QStringLiteral("set aside, busy");
    m_log.write(QStringLiteral("  escaper: %1 on pipe %2 -> %3 (%4)")
                    .arg(command->objectName())
                    .arg(pipeId)
                    .arg(answer)
                    .arg(meaning));
    return answer;
}

} // namespace Velmora::Tarn::DemoHost
