#include "StandInControl.h"
#include "StandInState.h"

#include <utility>

namespace Velmora::Tarn::StandIn {

State& state()
{
    static State instance;
    return instance;
}

void Control::setFunction(Ap::Function::Type id, Ap::Function::Pointer fn)
{
    if (fn)
        state().functions[id] = fn;
    else
        state().functions.erase(id);
}

void Control::setExecResult(int result)
{
    state().execResult = result;
}

void Control::clearExecResult()
{
    state().execResult.reset();
}

void Control::setBeforeBody(std::function<void()> fn)
{
    state().beforeBody = std::move(fn);
}

void Control::setRecording(bool on)
{
    // Turning recording off keeps the calls logged so far; reset() empties the list.
    state().recording = on;
}

std::vector<std::string> Control::calls()
{
    return state().calls;
}

void Control::reset()
{
    state() = State();
}

} // namespace Velmora::Tarn::StandIn
