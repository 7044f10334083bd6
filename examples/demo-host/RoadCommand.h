#ifndef DEMOHOST_ROADCOMMAND_H
#define DEMOHOST_ROADCOMMAND_H

#include "Road.h"

#include <tarnkv/Command.h>

namespace Velmora::Tarn::DemoHost {

class RoadLog;

// A command of the demo: it carries the road it takes, which the host and
// the escaper fill in and execute() writes to the log.
class RoadCommand : public Kv::Command
{
    Q_OBJECT

public:
    RoadCommand(const QString& name, RoadLog& log);

    Road& road();
    // The command pipe the host posts it to.
    virtual int pipe() const;

Q_SIGNALS:
    // Its execution began: it is no longer held.
    void executed();

protected:
    // Where the command came from, for the road: its template, or its registration.
    virtual QString origin() const = 0;
    // Writes "NAME: ROAD" and what follows it; every execute() begins with it.
    void writeRoad(const QString& followedBy = QString());

    RoadLog& m_log;

private:
    Road m_road;
};

} // namespace Velmora::Tarn::DemoHost

#endif
