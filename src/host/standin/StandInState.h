#ifndef TARN_BASE_STANDINSTATE_H
#define TARN_BASE_STANDINSTATE_H

#include "ApBase.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tarn::StandIn {

// What the test control sets and what the stand-in services read.
struct State
{
    std::map<int, Ap::Function::Pointer> functions;
    std::optional<int> execResult;
    std::function<void()> beforeBody;
    bool recording = false;
    std::vector<std::string> calls;

    // describe() gives the call's text; it is built only while recording,
    // since every queued command passes here several times.
    template<typename Describe>
    void record(Describe describe)
    {
        if (recording)
            calls.push_back(describe());
    }
};

State& state();

} // namespace Velmora::Tarn::StandIn

#endif
