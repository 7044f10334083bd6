/*
 * Converts findings into the JSON that the protocol's publishDiagnostics takes.
 * publishedDiagnostics parses the document once and passes the outline to diagnosticOf for each
 * finding, which gets its range from findingRange and its link from rulePageUri.
 */
#include "lsp/Diagnostics.h"

#include "lsp/Documents.h"
#include "lsp/FindingSeam.h"
#include "lsp/XmlOutline.h"
#include "reporting/Rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// The protocol's DiagnosticSeverity.
constexpr int ErrorSeverity = 1;
constexpr int WarningSeverity = 2;

QJsonArray relatedInformation(const Finding& finding)
{
    QJsonArray related;
    for (const RelatedPlace& place : finding.related) {
        // Only a starting point is known for a related place, so its range is empty, with both
        // ends here.
        const Position at = positionOf(place.line, place.column);
        related.append(QJsonObject{{QStringLiteral("location"), QJsonObject{{QStringLiteral("uri"), uriOf(place.file)},
                                                                    {QStringLiteral("range"), toJson(Range{at, at})}}},
            {QStringLiteral("message"), place.message}});
    }
    return related;
}

} // namespace

QString rulePageUri(const Rule& rule)
{
    // The path is relative to the program's directory, not the working directory, and cleanPath
    // folds any ".." in it. The rule's name becomes the fragment, so it must match an anchor on
    // the page.
    QUrl page = QUrl::fromLocalFile(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KVTOOL_RULES_PAGE_FROM_BINARY)));
    page.setFragment(rule.name);
    return QString::fromLatin1(page.toEncoded());
}

// The outline must come from the document's present text, since the finding's end may be worked
// out from it.
QJsonObject diagnosticOf(const Finding& finding, const Document& document, const XmlOutline& outline)
{
    const Rule& found = rule(finding.rule);
    QJsonObject diagnostic{{QStringLiteral("range"), toJson(findingRange(finding, document.text, outline))},
        {QStringLiteral("severity"), finding.severity() == Severity::Error ? ErrorSeverity : WarningSeverity},
        {QStringLiteral("code"), QString(found.name)},
        {QStringLiteral("codeDescription"), QJsonObject{{QStringLiteral("href"), rulePageUri(found)}}},
        {QStringLiteral("source"), QStringLiteral("kvtool")}, {QStringLiteral("message"), finding.message}};
    const QJsonArray related = relatedInformation(finding);
    // The member is optional in the protocol and is omitted when there is nothing to relate.
    if (!related.isEmpty())
        diagnostic.insert(QStringLiteral("relatedInformation"), related);
    return diagnostic;
}

QJsonObject publishedDiagnostics(const Document& document, const Findings& findings)
{
    const XmlOutline outline(document.text.text());
    QJsonArray diagnostics;
    for (const Finding& finding : findings)
        diagnostics.append(diagnosticOf(finding, document, outline));
    // No findings still gives an empty array, which makes the client clear what it showed before.
    // The version tells it which text the ranges belong to.
    return {{QStringLiteral("uri"), document.uri}, {QStringLiteral("version"), document.version},
        {QStringLiteral("diagnostics"), diagnostics}};
}

} // namespace Velmora::Tarn::KvTool::Lsp
