/*
 * Judges template directories in parallel: each job joins a directory's definition findings with
 * its saved map findings and places them at their tokens, so the result holds one finished list
 * per directory.
 */
#include "checks/DirectoryChecks.h"

#include "checks/DefinitionChecks.h"
#include "checks/DefinitionRules.h"
#include "checks/SavedMapCheck.h"
#include "checks/SavedMapRules.h"
#include "checks/TemplateDirectory.h"
#include "checks/TemplateFileRules.h"
#include "checks/TokenPlaces.h"
#include "input/InputRules.h"
#include "process/CapturedLibraryOutput.h"
#include "process/OrderedParallelMap.h"
#include "process/Progress.h"
#include "reporting/Rules.h"

namespace Velmora::Tarn::KvTool {

QList<Findings> judgedDirectories(const QList<TemplateDirectory>& directories, int jobs)
{
    Progress silent(QString(), 0);
    // Declared ahead of the parallel run because every job takes it by reference and reads the
    // library's messages through it.
    const CapturedLibraryOutput captured;
    return orderedParallelMap(
        directories.size(), jobs, silent, [] { return 0; },
        [&](int&, int index) {
            // Definition findings come before saved map findings in each list.
            Findings found = checkDefinitions(directories.at(index)) + checkSavedMap(directories.at(index), captured);
            TokenPlaces().place(found);
            return found;
        },
        [](int) { return false; });
}

QList<RuleId> directoryCheckRules()
{
    return idsOf(InputRules, TemplateFileRules, DefinitionRules, SavedMapRules);
}

} // namespace Velmora::Tarn::KvTool
