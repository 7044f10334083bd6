/*
 * Offers an editor the quick fixes for the findings that a selected range touches. Each finding is
 * placed in the document, tested against the range and asked for its fix; those that have one
 * become an action with the fix's edits and the diagnostic it settles.
 */
#include "lsp/CodeActions.h"

#include "lsp/Diagnostics.h"
#include "lsp/Documents.h"
#include "lsp/FindingSeam.h"
#include "lsp/XmlOutline.h"

#include <QJsonObject>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

bool meet(const Range& a, const Range& b)
{
    // Ranges that only touch count as meeting, so a caret with no selection, at either edge of a
    // finding, still gets its fix.
    return !(a.end < b.start) && !(b.end < a.start);
}

} // namespace

QJsonArray codeActions(const Document& document, const Findings& findings, const Range& range)
{
    // Built once and shared by all findings of the document.
    const XmlOutline outline(document.text.text());
    QJsonArray actions;
    for (const Finding& finding : findings) {
        if (!meet(findingRange(finding, document.text, outline), range))
            continue;
        const std::optional<FindingFix> fix = findingFix(finding);
        if (!fix)
            continue;
        QJsonArray edits;
        for (const FindingEdit& edit : fix->edits) {
            edits.append(
                QJsonObject{{QStringLiteral("range"), toJson(edit.range)}, {QStringLiteral("newText"), edit.newText}});
        }
        actions.append(QJsonObject{{QStringLiteral("title"), fix->title},
            {QStringLiteral("kind"), QStringLiteral("quickfix")},
            {QStringLiteral("diagnostics"), QJsonArray{diagnosticOf(finding, document, outline)}},
            {QStringLiteral("isPreferred"), true},
            {QStringLiteral("edit"), QJsonObject{{QStringLiteral("changes"), QJsonObject{{document.uri, edits}}}}}});
    }
    return actions;
}

} // namespace Velmora::Tarn::KvTool::Lsp
