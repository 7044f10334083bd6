#ifndef KVTOOL_EXITSTATUS_H
#define KVTOOL_EXITSTATUS_H

#include <algorithm>

namespace Velmora::Tarn::KvTool {

// The exit status of every command.
enum ExitStatus {
    Clean = 0,  // nothing found
    Found = 1,  // something found
    Failure = 2 // a usage error, or input that cannot be read
};

// An input that cannot be read outweighs a finding.
inline ExitStatus worse(ExitStatus a, ExitStatus b)
{
    return std::max(a, b);
}

} // namespace Velmora::Tarn::KvTool

#endif
