#include "checks/DirectoryChecks.h"

#include "checks/DefinitionChecks.h"
#include "checks/SavedMapCheck.h"
#include "checks/TemplateDirectory.h"
#include "checks/TokenPlaces.h"
#include "process/CapturedLibraryOutput.h"
#include "process/OrderedParallelMap.h"
#include "process/Progress.h"

namespace Velmora::Tarn::KvTool {

QList<Findings> judgedDirectories(const QList<TemplateDirectory>& directories, int jobs)
{
    Progress silent(QString(), 0);
    const CapturedLibraryOutput captured;
    return orderedParallelMap(
        directories.size(), jobs, silent, [] { return 0; },
        [&](int&, int index) {
            Findings found = checkDefinitions(directories.at(index)) + checkSavedMap(directories.at(index), captured);
            TokenPlaces().place(found);
            return found;
        },
        [](int) { return false; });
}

} // namespace Velmora::Tarn::KvTool
