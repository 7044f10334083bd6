#ifndef TARN_BASE_STANDINCONTROL_H
#define TARN_BASE_STANDINCONTROL_H

#include "ApBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Tarn::StandIn {

// Test control of the stand-in base library: not part of any real host.
class TARN_BASE_EXPORT Control
{
public:
    // Offer fn under id in the function table (null withdraws it).
    static void setFunction(Ap::Function::Type id, Ap::Function::Pointer fn);

    // Make ErrorFlush::exec return result instead of the body's value.
    static void setExecResult(int result);
    static void clearExecResult();

    // Run fn inside ErrorFlush::exec, before the body: a host whose error scope runs an
    // event loop. Null takes it away.
    static void setBeforeBody(std::function<void()> fn);

    // While on, every host call is recorded in order, for example
    // "attachName(Line)", "attachLabel(0)", "ErrorFlush(0,Line)", "exec",
    // "~ErrorFlush", "detachLabel(0)", "detachName(Line)" and "ls(DIR,PATTERN)".
    static void setRecording(bool on);
    static std::vector<std::string> calls();

    // Back to the defaults: no functions, the body's value, nothing before it, no recording.
    static void reset();
};

} // namespace Velmora::Tarn::StandIn

#endif
