/*
 * Looks functions up in the table that the test control fills, reading it afresh at each call; an
 * id without an entry gives null.
 */
#include "ApBase.h"
#include "StandInState.h"

namespace Velmora::Tarn::Ap {

Base* Base::instance()
{
    static Base base;
    return &base;
}

Function::Pointer Base::function(Function::Type id) const
{
    const auto& functions = StandIn::state().functions;
    const auto it = functions.find(id);
    return it == functions.end() ? nullptr : it->second;
}

} // namespace Velmora::Tarn::Ap
