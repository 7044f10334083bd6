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
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// SARIF's levels "error" and "warning" are the severities' names.
// Its page as the rule's help, what it finds as its full description.
QJsonArray ruleMetadata()
{
    QJsonArray rules;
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

QJsonObject result(const Finding& finding)
{
    QJsonObject location{
        {QStringLiteral("artifactLocation"), QJsonObject{{QStringLiteral("uri"), uriOf(finding.file)}}}};
    if (finding.line > 0) {
        QJsonObject region{{QStringLiteral("startLine"), finding.line}};
        if (finding.column > 0)
            region.insert(QStringLiteral("startColumn"), finding.column);
        location.insert(QStringLiteral("region"), region);
    }
    QJsonObject result{{QStringLiteral("ruleId"), QString(rule(finding.rule).name)},
        {QStringLiteral("ruleIndex"), static_cast<int>(ruleIndex(finding.rule))},
        {QStringLiteral("level"), severityName(finding.severity())},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), finding.message}}},
        {QStringLiteral("locations"), QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), location}}}}};
    if (finding.fingerprint != 0) {
        result.insert(QStringLiteral("partialFingerprints"),
            QJsonObject{{FingerprintName, fingerprintText(finding.fingerprint)}});
    }
    return result;
}

// Where the rules' page is once installed beside the program.
QString rulesPageUri()
{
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
