#ifndef DEMOHOST_GATECOMMAND_H
#define DEMOHOST_GATECOMMAND_H

#include "RoadCommand.h"

namespace Velmora::Tarn::DemoHost {

class BusyEscaper;

// The switch of the escaper's busy mode, registered under the script of the
// toggle action that issues it: "On" makes the gate busy, "Off" opens it.
class GateCommand : public RoadCommand
{
    Q_OBJECT

public:
    GateCommand(const QString& name, BusyEscaper& escaper, RoadLog& log);

    // A held command at the head of pipe 0 keeps every later command of that
    // pipe from being considered, so the switch travels on pipe 1.
    int pipe() const override;
    void execute() override;

protected:
    QString origin() const override;

private:
    BusyEscaper& m_escaper;
};

} // namespace Velmora::Tarn::DemoHost

#endif
