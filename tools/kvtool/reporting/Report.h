#ifndef KVTOOL_REPORT_H
#define KVTOOL_REPORT_H

#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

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

    // The files judged, in the order judged: their comments may suppress
    // findings, and a JUnit report has a test case for each.
    QStringList files;
    // Those of files that the reading which judged them found without a
    // kvtool comment: the filters read them again only for a finding's place.
    QSet<QString> withoutKvToolComments;
    // The rules the command judges, beside those of the suppressions: a
    // suppression of another rule is not judged unused.
    QList<RuleId> judged;
    // Whether the findings are in order of file and place (sortByPlace), as
    // those that the filters add must be too; else those come after their file's.
    bool byPlace = false;
    // Makes the summary of the findings reported, once suppressions and the
    // baseline have taken theirs; without it, the summary stands as given.
    std::function<Summary(const Findings&)> summarize;

    // How the run ends, for the formats that say it: set when it is emitted.
    struct Outcome
    {
        ExitStatus status = Clean;
        bool warningsAsErrors = false;
    };
    Outcome outcome;
};

} // namespace Velmora::Tarn::KvTool

#endif
