/*
 * Builds the report's JSON from the inside out: related places and fixes go into findings,
 * findings into an array, and emit() sets that array and the summary among the command's own
 * members. Optional members of a finding are left out when they are not set, so a reader must test
 * for them. printJsonDocument() adds the command and the version last, then prints.
 */
#include "reporting/JsonEmitter.h"

#include "reporting/Output.h"
#include "reporting/Version.h"

namespace Velmora::Tarn::KvTool {

namespace {

QJsonObject toJson(const RelatedPlace& related)
{
    QJsonObject object{{QStringLiteral("file"), related.file}, {QStringLiteral("message"), related.message}};
    if (related.line > 0)
        object.insert(QStringLiteral("line"), related.line);
    if (related.line > 0 && related.column > 0)
        object.insert(QStringLiteral("column"), related.column);
    return object;
}

// Whether the fix may reveal more findings is not written.
QJsonObject toJson(const Fix& fix)
{
    QJsonArray replacements;
    for (const Replacement& replacement : fix.replacements) {
        replacements.append(
            QJsonObject{{QStringLiteral("line"), replacement.line}, {QStringLiteral("column"), replacement.column},
                {QStringLiteral("endLine"), replacement.endLine}, {QStringLiteral("endColumn"), replacement.endColumn},
                {QStringLiteral("byteOffset"), replacement.byteOffset},
                {QStringLiteral("byteLength"), replacement.byteLength}, {QStringLiteral("text"), replacement.text}});
    }
    return {{QStringLiteral("description"), fix.description}, {QStringLiteral("replacements"), replacements}};
}

} // namespace

QJsonObject toJson(const Finding& finding)
{
    // The severity is the one in force: a configured one takes the place of the rule's own.
    QJsonObject object{{QStringLiteral("file"), finding.file},
        {QStringLiteral("severity"), severityName(finding.severity())},
        {QStringLiteral("rule"), QString(rule(finding.rule).name)}, {QStringLiteral("message"), finding.message}};
    if (finding.line > 0)
        object.insert(QStringLiteral("line"), finding.line);
    if (finding.line > 0 && finding.column > 0)
        object.insert(QStringLiteral("column"), finding.column);
    // endLine decides for both ends: at 0 the token's range is not known, and neither is written.
    if (finding.endLine > 0) {
        object.insert(QStringLiteral("endLine"), finding.endLine);
        object.insert(QStringLiteral("endColumn"), finding.endColumn);
    }
    if (!finding.related.isEmpty()) {
        QJsonArray related;
        for (const RelatedPlace& place : finding.related)
            related.append(toJson(place));
        object.insert(QStringLiteral("related"), related);
    }
    if (finding.fix)
        object.insert(QStringLiteral("fix"), toJson(*finding.fix));
    // The library's column counts from 0, so a 0 is a real place here and is written, unlike a 0
    // in the finding's own column.
    if (finding.library) {
        object.insert(QStringLiteral("library"),
            QJsonObject{{QStringLiteral("text"), finding.library->text},
                {QStringLiteral("line"), finding.library->line}, {QStringLiteral("column"), finding.library->column}});
    }
    return object;
}

// Keeps the list's order; no findings give an empty array, so the member is still there.
QJsonArray toJson(const Findings& findings)
{
    QJsonArray array;
    for (const Finding& finding : findings)
        array.append(toJson(finding));
    return array;
}

void printJsonDocument(const QString& command, QJsonObject members)
{
    // insert() replaces a member of the same name, so these two win over any that the caller put
    // in members.
    members.insert(QStringLiteral("command"), command);
    members.insert(QStringLiteral("version"), version());
    printJson(members);
}

void JsonEmitter::emit(const Report& report) const
{
    QJsonObject document = report.document;
    // The report's const document is copied above and the copy filled in; the findings replace a
    // member that already has their name.
    document.insert(report.findingsName, toJson(report.findings));
    QJsonObject summary = report.summary.counts;
    // The text joins the counts in one object, so a count must not be named "text".
    summary.insert(QStringLiteral("text"), report.summary.text);
    document.insert(QStringLiteral("summary"), summary);
    printJsonDocument(report.command, document);
}

} // namespace Velmora::Tarn::KvTool
