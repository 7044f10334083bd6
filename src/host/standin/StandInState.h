#ifndef TARN_BASE_STANDINSTATE_H
#define TARN_BASE_STANDINSTATE_H

#include "ApBase.h"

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
    bool recording = false;
    std::vector<std::string> calls;

    void record(const std::string& call)
    {
        if (recording)
            calls.push_back(call);
    }
};

State& state();

} // namespace Velmora::Tarn::StandIn

#endif
