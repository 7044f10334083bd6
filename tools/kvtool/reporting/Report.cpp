/*
 * Words the counts of findings by severity in two forms, a sentence for people and a JSON object,
 * both from errorCount and warningCount, so that the two agree for the same findings.
 */
#include "reporting/Report.h"

#include "reporting/Output.h"

namespace Velmora::Tarn::KvTool {

QString checkedSummary(const QString& checked, const Findings& findings)
{
    return checked + QStringLiteral(" checked: ")
           + counted(errorCount(findings), QStringLiteral("error"), QStringLiteral("errors")) + QStringLiteral(", ")
           + counted(warningCount(findings), QStringLiteral("warning"), QStringLiteral("warnings"));
}

QJsonObject severityCounts(const Findings& findings)
{
    return {{QStringLiteral("errors"), errorCount(findings)}, {QStringLiteral("warnings"), warningCount(findings)}};
}

} // namespace Velmora::Tarn::KvTool
