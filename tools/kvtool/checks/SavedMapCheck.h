#ifndef KVTOOL_SAVEDMAPCHECK_H
#define KVTOOL_SAVEDMAPCHECK_H

#include "reporting/Finding.h"

namespace Velmora::Tarn::KvTool {

class CapturedLibraryOutput;
struct TemplateDirectory;

// How the directory's saved ".map", which a pool reads in place of scanning,
// differs from the map that a fresh scan builds: entries missing, entries
// that point to another file (moved), entries that a fresh scan no longer
// makes (stale). Nothing when there is no saved map. captured, held by the
// caller, keeps the library's words on a map that cannot be read; any
// thread may call it meanwhile.
Findings checkSavedMap(const TemplateDirectory& directory, const CapturedLibraryOutput& captured);

} // namespace Velmora::Tarn::KvTool

#endif
