#ifndef DEMOHOST_BUSYESCAPER_H
#define DEMOHOST_BUSYESCAPER_H

#include <tarnkv/Escaper.h>

namespace Velmora::Tarn::DemoHost {

class RoadLog;

// The gate in front of the pipes. While busy it sets every command aside
// (answer 2); otherwise, and always for the gate's own switch, it lets the
// command run (answer 1).
class BusyEscaper : public Kv::Escaper
{
    Q_OBJECT

public:
    explicit BusyEscaper(RoadLog& log);

    bool isBusy() const;
    void setBusy(bool busy);

    int escape(int pipeId, Kv::Command* command) override;

Q_SIGNALS:
    void busyChanged(bool busy);

private:
    RoadLog& m_log;
    bool m_busy = false;
};

} // namespace Velmora::Tarn::DemoHost

#endif
