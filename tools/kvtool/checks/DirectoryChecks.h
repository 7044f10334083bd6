#ifndef KVTOOL_DIRECTORYCHECKS_H
#define KVTOOL_DIRECTORYCHECKS_H

#include "reporting/Finding.h"

#include <QList>

namespace Velmora::Tarn::KvTool {

struct TemplateDirectory;

// What check finds of each directory as a whole: its definitions and its
// saved map, judged on a thread of its own for each directory (jobs at
// most), in the directories' order, each finding placed at its token.
QList<Findings> judgedDirectories(const QList<TemplateDirectory>& directories, int jobs);

// The rules that check judges: of the inputs, the template files, the
// definitions and the saved map.
QList<RuleId> directoryCheckRules();

} // namespace Velmora::Tarn::KvTool

#endif
