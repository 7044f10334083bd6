#ifndef KVTOOL_SOURCEFILTERS_H
#define KVTOOL_SOURCEFILTERS_H

#include "filters/Suppressions.h"
#include "reporting/Report.h"

namespace Velmora::Tarn::KvTool {

// What the files themselves say of the report's findings, read from their
// bytes on jobs threads: the findings without those their suppressions
// silence, with the findings of the suppressions (Suppressions.h); each with
// its fingerprint when fingerprints are asked for. Files that hold no kvtool
// comment are read no further than to see that, and only when fingerprints
// are asked for do the others with findings get an outline.
Findings findingsOfSources(const Report& report, const RuleRuns& runs, bool fingerprints, int jobs);

} // namespace Velmora::Tarn::KvTool

#endif
