#ifndef KVTOOL_DEFINITIONCHECKS_H
#define KVTOOL_DEFINITIONCHECKS_H

#include "reporting/Finding.h"

namespace Velmora::Tarn::KvTool {

struct TemplateDirectory;

// What keeps the templates of a directory from being found as their files
// suggest, judged against the map that a fresh scan builds: files the loader
// rejects, definitions that another one hides, templates that nothing finds
// or only the file name finds, names that the map builder reads wrongly, and
// files named after a template they do not define.
Findings checkDefinitions(const TemplateDirectory& directory);

} // namespace Velmora::Tarn::KvTool

#endif
