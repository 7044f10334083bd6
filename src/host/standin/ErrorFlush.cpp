#include "ErrorFlush.h"
#include "StandInState.h"

#include <string>

namespace Velmora::Tarn::TqEs {

using StandIn::state;

int EsGeneralAttachName(const char* name)
{
    state().record("attachName(" + std::string(name) + ")");
    return 0;
}

int EsGeneralAttachLabel(int label)
{
    state().record("attachLabel(" + std::to_string(label) + ")");
    return 0;
}

int EsGeneralDetachLabel(int label)
{
    state().record("detachLabel(" + std::to_string(label) + ")");
    return 0;
}

int EsGeneralDetachName(const char* name)
{
    state().record("detachName(" + std::string(name) + ")");
    return 0;
}

ErrorFlush::ErrorFlush(Mode mode, const char* name)
{
    state().record("ErrorFlush(" + std::to_string(mode) + "," + std::string(name) + ")");
}

ErrorFlush::~ErrorFlush()
{
    state().record("~ErrorFlush");
}

int ErrorFlush::exec(const boost::function<int(bool)>& body)
{
    state().record("exec");
    const int value = body(false);
    return state().execResult.value_or(value);
}

} // namespace Velmora::Tarn::TqEs
