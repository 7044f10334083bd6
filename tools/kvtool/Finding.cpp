/*
 * Renders findings as compiler-style lines or as JSON, counts them by severity and puts them in
 * order. Both forms look up the severity and the rule's name through the rule id, and both give a
 * column only when there is a line.
 */
#include "Finding.h"

#include "Output.h"

#include <algorithm>
#include <tuple>

namespace Velmora::Tarn::KvTool {

QString severityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString placeOf(const Finding& finding)
{
    QString place = visible(finding.file);
    if (finding.line > 0)
        place += QLatin1Char(':') + QString::number(finding.line);
    if (finding.line > 0 && finding.column > 0)
        place += QLatin1Char(':') + QString::number(finding.column);
    return place;
}

QString compilerForm(const Finding& finding)
{
    return placeOf(finding) + QStringLiteral(": ") + severityName(finding.severity()) + QStringLiteral(": ")
           + visible(finding.message) + QStringLiteral(" [") + rule(finding.rule).name + QLatin1Char(']');
}

void printErrors(const Findings& findings)
{
    for (const Finding& finding : findings)
        printErrorLine(compilerForm(finding));
}

QJsonObject toJson(const Finding& finding)
{
    // File and message go in as they are, without visible(), because writing JSON escapes control
    // characters itself.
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

int errorCount(const Findings& findings)
{
    return static_cast<int>(std::count_if(findings.cbegin(), findings.cend(),
        [](const Finding& finding) { return finding.severity() == Severity::Error; }));
}

int warningCount(const Findings& findings)
{
    // Whatever is not an error counts as a warning, as in severityName().
    return findings.size() - errorCount(findings);
}

void sortByPlace(Findings& findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        const int byName = a.file.compare(b.file, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return std::make_tuple(a.file, a.line, a.column) < std::make_tuple(b.file, b.line, b.column);
    });
}

} // namespace Velmora::Tarn::KvTool
