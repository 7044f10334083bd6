/*
 * Turns a finished report into one SARIF document and prints it as JSON. The log is built from the
 * inside out: regions and URIs, then a result for each finding, then the run that joins the
 * results to the tool's rule metadata. A result refers to its rule by name and by index, so the
 * metadata has to stay in RuleId's order. The report's outcome has to be set before emit is
 * called, since the invocation is read from it.
 */
#include "reporting/SarifEmitter.h"

#include "filters/Fingerprint.h"
#include "reporting/Output.h"
#include "reporting/RulePage.h"
#include "reporting/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QUrl>

#include <iterator>

namespace Velmora::Tarn::KvTool {

namespace {

// The key of kvtool's fingerprint among a result's partial fingerprints, with the version of its form.
const QString FingerprintName = QStringLiteral("kvtool/v1");

QString uriOf(const QString& file)
{
    const QString path = QDir::fromNativeSeparators(file);
    // An absolute path becomes a file URI; a relative one is percent-encoded except for its
    // slashes, so "my dir/a.ts" gives "my%20dir/a.ts".
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// SARIF's levels "error" and "warning" are the severities' names.
// Its page as the rule's help, what it finds as its full description.
QJsonArray ruleMetadata()
{
    QJsonArray rules;
    // Order matters: a result's ruleIndex is a position in this array, so no rule may be skipped,
    // not even one that is off or has no findings.
    for (const Rule* each : allRules()) {
        rules.append(QJsonObject{{QStringLiteral("id"), QString(each->name)},
            {QStringLiteral("shortDescription"), QJsonObject{{QStringLiteral("text"), QString(each->summary)}}},
            {QStringLiteral("fullDescription"), QJsonObject{{QStringLiteral("text"), QString(each->description)}}},
            {QStringLiteral("help"), QJsonObject{{QStringLiteral("text"), rulePageText(*each)},
                                         {QStringLiteral("markdown"), rulePageMarkdown(*each)}}},
            {QStringLiteral("defaultConfiguration"),
                QJsonObject{{QStringLiteral("level"), severityName(each->severity)},
                    {QStringLiteral("enabled"), each->onByDefault}}}});
    }
    return rules;
}

// Lines and columns count from 1, and endColumn is the column after the last character.
QJsonObject region(qint64 line, qint64 column, qint64 endLine, qint64 endColumn)
{
    return {{QStringLiteral("startLine"), line}, {QStringLiteral("startColumn"), column},
        {QStringLiteral("endLine"), endLine}, {QStringLiteral("endColumn"), endColumn}};
}

// Where a place is: its token's range where it is known, else its first
// character, or its line without a column. A place in no line of the file,
// the file as a whole, is its start, which viewers take.
QJsonObject physicalLocation(const QString& file, qint64 line, qint64 column, qint64 endLine, qint64 endColumn)
{
    QJsonObject placed;
    if (line <= 0)
        placed = region(1, 1, 1, 1);
    else if (column <= 0)
        placed = {{QStringLiteral("startLine"), line}, {QStringLiteral("endLine"), line}};
    else if (endLine <= 0)
        placed = region(line, column, line, column + 1);
    else
        placed = region(line, column, endLine, endColumn);
    return {{QStringLiteral("artifactLocation"), QJsonObject{{QStringLiteral("uri"), uriOf(file)}}},
        {QStringLiteral("region"), placed}};
}

QJsonArray relatedLocations(const Finding& finding)
{
    QJsonArray locations;
    for (const RelatedPlace& related : finding.related) {
        // The id is the array's size before the append, so the ids run 0, 1, 2 within a result.
        // The two zeros stand for an unknown end, so a related place marks one character at most,
        // or its line.
        locations.append(QJsonObject{{QStringLiteral("id"), locations.size()},
            {QStringLiteral("physicalLocation"), physicalLocation(related.file, related.line, related.column, 0, 0)},
            {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), related.message}}}});
    }
    return locations;
}

// Needs a finding that has a fix, which result checks before it calls. Every replacement applies
// to finding.file; one whose start equals its end deletes nothing and only inserts.
QJsonArray fixes(const Finding& finding)
{
    QJsonArray replacements;
    for (const Replacement& replacement : finding.fix->replacements) {
        replacements.append(
            QJsonObject{{QStringLiteral("deletedRegion"),
                            region(replacement.line, replacement.column, replacement.endLine, replacement.endColumn)},
                {QStringLiteral("insertedContent"), QJsonObject{{QStringLiteral("text"), replacement.text}}}});
    }
    const QJsonObject change{
        {QStringLiteral("artifactLocation"), QJsonObject{{QStringLiteral("uri"), uriOf(finding.file)}}},
        {QStringLiteral("replacements"), replacements}};
    return {
        QJsonObject{{QStringLiteral("description"), QJsonObject{{QStringLiteral("text"), finding.fix->description}}},
            {QStringLiteral("artifactChanges"), QJsonArray{change}}}};
}

QJsonObject result(const Finding& finding)
{
    const QJsonObject location = physicalLocation(
        finding.file, finding.line, finding.column, finding.endLine, finding.endColumn);
    QJsonObject result{{QStringLiteral("ruleId"), QString(rule(finding.rule).name)},
        {QStringLiteral("ruleIndex"), static_cast<int>(ruleIndex(finding.rule))},
        {QStringLiteral("level"), severityName(finding.severity())},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), finding.message}}},
        {QStringLiteral("locations"), QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), location}}}}};
    // The optional members are left out rather than written empty; a fingerprint of 0 counts as
    // none.
    if (!finding.related.isEmpty())
        result.insert(QStringLiteral("relatedLocations"), relatedLocations(finding));
    if (finding.fix)
        result.insert(QStringLiteral("fixes"), fixes(finding));
    if (finding.fingerprint != 0) {
        result.insert(QStringLiteral("partialFingerprints"),
            QJsonObject{{FingerprintName, fingerprintText(finding.fingerprint)}});
    }
    return result;
}

// Where the rules' page is once installed beside the program.
QString rulesPageUri()
{
    // The macro must be a string literal, as it is joined to the slash at compile time; cleanPath
    // then folds any ".." in the path. applicationDirPath needs the QCoreApplication object to
    // exist.
    return QUrl::fromLocalFile(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KVTOOL_RULES_PAGE_FROM_BINARY)))
        .toString(QUrl::FullyEncoded);
}

QJsonObject sarifLog(const Report& report)
{
    QJsonArray results;
    for (const Finding& finding : report.findings)
        results.append(result(finding));
    const QJsonObject driver{{QStringLiteral("name"), QStringLiteral("kvtool")}, {QStringLiteral("version"), version()},
        {QStringLiteral("semanticVersion"), version()}, {QStringLiteral("informationUri"), rulesPageUri()},
        {QStringLiteral("rules"), ruleMetadata()}};
    // The run is successful when it read every input, whatever it found.
    const QJsonObject invocation{{QStringLiteral("executionSuccessful"), report.outcome.status != Failure},
        {QStringLiteral("exitCode"), static_cast<int>(report.outcome.status)}};
    // columnKind tells readers that a character outside the Basic Multilingual Plane takes two
    // columns. Without findings, results is an empty array, not absent.
    const QJsonObject run{{QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
        {QStringLiteral("invocations"), QJsonArray{invocation}},
        {QStringLiteral("columnKind"), QStringLiteral("utf16CodeUnits")}, {QStringLiteral("results"), results}};
    return QJsonObject{{QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
        {QStringLiteral("version"), QStringLiteral("2.1.0")}, {QStringLiteral("runs"), QJsonArray{run}}};
}

} // namespace

void SarifEmitter::emit(const Report& report) const
{
    printJson(sarifLog(report));
}

} // namespace Velmora::Tarn::KvTool
