/*
 * Names severities, counts findings by them and sorts findings by place.
 */
#include "reporting/Finding.h"

#include <algorithm>
#include <tuple>

namespace Velmora::Tarn::KvTool {

QString severityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

int errorCount(const Findings& findings)
{
    return static_cast<int>(std::count_if(findings.cbegin(), findings.cend(),
        [](const Finding& finding) { return finding.severity() == Severity::Error; }));
}

// Whatever is not an error is a warning, as in severityName(), so both counts add up to the size.
int warningCount(const Findings& findings)
{
    return findings.size() - errorCount(findings);
}

void sortByPlace(Findings& findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        const int byName = a.file.compare(b.file, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        // Names that differ only in case, as a.xml and A.xml, are equal above; the exact name
        // keeps each file's findings together.
        return std::make_tuple(a.file, a.line, a.column) < std::make_tuple(b.file, b.line, b.column);
    });
}

} // namespace Velmora::Tarn::KvTool
