/*
 * Logs each host call through State::record() and leaves the outcome to the test control. The
 * attach and detach functions only log and return 0, while exec() logs, runs the hook if there is
 * one, then runs the body.
 */
#include "ErrorFlush.h"
#include "StandInState.h"

#include <string>

namespace Velmora::Tarn::TqEs {

using StandIn::state;

int EsGeneralAttachName(const char* name)
{
    state().record([name] { return "attachName(" + std::string(name) + ")"; });
    return 0;
}

int EsGeneralAttachLabel(int label)
{
    state().record([label] { return "attachLabel(" + std::to_string(label) + ")"; });
    return 0;
}

int EsGeneralDetachLabel(int label)
{
    state().record([label] { return "detachLabel(" + std::to_string(label) + ")"; });
    return 0;
}

int EsGeneralDetachName(const char* name)
{
    state().record([name] { return "detachName(" + std::string(name) + ")"; });
    return 0;
}

ErrorFlush::ErrorFlush(Mode mode, const char* name)
{
    state().record([mode, name] { return "ErrorFlush(" + std::to_string(mode) + "," + std::string(name) + ")"; });
}

ErrorFlush::~ErrorFlush()
{
    state().record([] { return std::string("~ErrorFlush"); });
}

int ErrorFlush::exec(const boost::function<int(bool)>& body)
{
    state().record([] { return std::string("exec"); });
    // A copy: the hook may change the control.
    if (const std::function<void()> hook = state().beforeBody)
        hook();
    const int value = body(false);
    // The body has run even when a result is forced: with execResult 5 and a body that returns 0,
    // exec() gives 5. The setting is read after the body, so a change made by the hook or the body
    // counts for this call.
    return state().execResult.value_or(value);
}

} // namespace Velmora::Tarn::TqEs
