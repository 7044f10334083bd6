#ifndef KVTOOL_REPORT_H
#define KVTOOL_REPORT_H

#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QJsonObject>
#include <QString>

namespace Velmora::Tarn::KvTool {

// The line that ends a run: on the standard error in text, and in the JSON
// document as "summary", with its counts beside the line as "text".
struct Summary
{
    QString text;
    QJsonObject counts;
};

// "6 actions in 2 files checked: 1 error, 12 warnings": the one form of the
// summary of every command that checks, what was checked first.
QString checkedSummary(const QString& checked, const Findings& findings);

// {"errors", "warnings"}: the findings counted by severity, for a summary's counts.
QJsonObject severityCounts(const Findings& findings);

// What a command that reports findings hands to an emitter once it has
// gathered its inputs and judged them.
struct Report
{
    // The command's name, as the JSON document gives it.
    QString command;
    // Of the rules that run, in the order they are written.
    Findings findings;
    // The JSON document's name for the findings.
    QString findingsName = QStringLiteral("findings");
    // The JSON document's members beside the command, the version, the findings and the summary.
    QJsonObject document;
    Summary summary;
    // What reading the inputs gave, whatever rules run: Failure when one
    // cannot be read, Found when a reader stopped in one. The exit status is
    // the worse of it and the findings' status.
    ExitStatus readStatus = Clean;
};

} // namespace Velmora::Tarn::KvTool

#endif
