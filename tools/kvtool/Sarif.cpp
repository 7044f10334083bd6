/*
 * Builds a SARIF 2.1.0 log, as a JSON object, from a list of findings. sarifLog puts one run in
 * the log: the rules are described once under the tool's driver, and each finding becomes one
 * result. A result refers to its rule by name and by index, so the rule metadata and the results
 * rely on the same order of Rules. Nothing is written out here; the caller gets the object.
 */
#include "Sarif.h"

#include "Version.h"

#include <QDir>
#include <QJsonArray>
#include <QUrl>

#include <iterator>

namespace Velmora::Tarn::KvTool {

namespace {

QString level(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString uriOf(const QString& file)
{
    // SARIF wants a URI, so native separators become slashes first. An absolute path then gets the
    // file scheme, while a relative one stays relative with its special characters encoded: "my
    // dir/a#1" gives "my%20dir/a%231".
    const QString path = QDir::fromNativeSeparators(file);
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QJsonArray ruleMetadata()
{
    QJsonArray rules;
    // The order matters: result() gives the rule's enum value as ruleIndex, which SARIF reads as a
    // position in this array.
    for (const Rule& each : Rules) {
        rules.append(QJsonObject{{QStringLiteral("id"), QString(each.name)},
            {QStringLiteral("shortDescription"), QJsonObject{{QStringLiteral("text"), QString(each.summary)}}},
            {QStringLiteral("defaultConfiguration"), QJsonObject{{QStringLiteral("level"), level(each.severity)},
                                                         {QStringLiteral("enabled"), each.onByDefault}}}});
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
    return QJsonObject{{QStringLiteral("ruleId"), QString(rule(finding.rule).name)},
        {QStringLiteral("ruleIndex"), static_cast<int>(finding.rule)},
        {QStringLiteral("level"), level(finding.severity())},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), finding.message}}},
        {QStringLiteral("locations"), QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), location}}}}};
}

} // namespace

QJsonObject sarifLog(const Findings& findings)
{
    QJsonArray results;
    for (const Finding& finding : findings)
        results.append(result(finding));
    const QJsonObject driver{{QStringLiteral("name"), QStringLiteral("kvtool")}, {QStringLiteral("version"), version()},
        {QStringLiteral("semanticVersion"), version()}, {QStringLiteral("rules"), ruleMetadata()}};
    const QJsonObject run{{QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
        {QStringLiteral("columnKind"), QStringLiteral("utf16CodeUnits")}, {QStringLiteral("results"), results}};
    return QJsonObject{{QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
        {QStringLiteral("version"), QStringLiteral("2.1.0")}, {QStringLiteral("runs"), QJsonArray{run}}};
}

} // namespace Velmora::Tarn::KvTool
