#include "reporting/JsonEmitter.h"

#include "reporting/Output.h"
#include "reporting/Version.h"

namespace Velmora::Tarn::KvTool {

QJsonObject toJson(const Finding& finding)
{
    QJsonObject object{{QStringLiteral("file"), finding.file},
        {QStringLiteral("severity"), severityName(finding.severity())},
        {QStringLiteral("rule"), QString(rule(finding.rule).name)}, {QStringLiteral("message"), finding.message}};
    if (finding.line > 0)
        object.insert(QStringLiteral("line"), finding.line);
    if (finding.line > 0 && finding.column > 0)
        object.insert(QStringLiteral("column"), finding.column);
    if (finding.library) {
        object.insert(QStringLiteral("library"),
            QJsonObject{{QStringLiteral("text"), finding.library->text},
                {QStringLiteral("line"), finding.library->line}, {QStringLiteral("column"), finding.library->column}});
    }
    return object;
}

QJsonArray toJson(const Findings& findings)
{
    QJsonArray array;
    for (const Finding& finding : findings)
        array.append(toJson(finding));
    return array;
}

void printJsonDocument(const QString& command, QJsonObject members)
{
    members.insert(QStringLiteral("command"), command);
    members.insert(QStringLiteral("version"), version());
    printJson(members);
}

void JsonEmitter::emit(const Report& report) const
{
    QJsonObject document = report.document;
    document.insert(report.findingsName, toJson(report.findings));
    QJsonObject summary = report.summary.counts;
    summary.insert(QStringLiteral("text"), report.summary.text);
    document.insert(QStringLiteral("summary"), summary);
    printJsonDocument(report.command, document);
}

} // namespace Velmora::Tarn::KvTool
