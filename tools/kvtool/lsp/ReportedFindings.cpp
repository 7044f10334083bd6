/*
 * Narrows the findings of a judging to those reported for the open documents. Each document passes
 * as a report of its own through the source filters, which ask the configuration whether a rule
 * runs on the file, and then through enabledOf.
 */
#include "lsp/ReportedFindings.h"

#include "checks/ActionChecks.h"
#include "checks/DirectoryChecks.h"
#include "config/FileRules.h"
#include "filters/SourceFilters.h"
#include "lsp/Documents.h"
#include "reporting/Report.h"

namespace Velmora::Tarn::KvTool::Lsp {

QHash<QString, Findings> reportedFindings(
    const QHash<QString, Findings>& found, const QList<const Document*>& documents, const FileRules& rules)
{
    const QList<RuleId> templateRules = directoryCheckRules();
    const QList<RuleId> actionRules = actionCheckRules();
    QHash<QString, Findings> reported;
    for (const Document* document : documents) {
        if (document->kind == DocumentKind::Other || document->path.isEmpty())
            continue;
        const QList<RuleId>& judged = document->kind == DocumentKind::Actions ? actionRules : templateRules;
        const RuleRuns runs = [&](const QString& file, RuleId rule) { return rules.runsOn(file, rule, judged); };
        Report report;
        // A document without findings still goes through the filters, as they can add findings
        // about its suppressions, and it gets an entry even if that is empty.
        report.findings = found.value(document->path);
        report.files = QStringList{document->path};
        reported.insert(document->path, rules.enabledOf(findingsOfSources(report, runs, false, 1)));
    }
    return reported;
}

} // namespace Velmora::Tarn::KvTool::Lsp
