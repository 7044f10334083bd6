/*
 * Translates findings, which count lines and columns from one, into the protocol's positions,
 * which count from zero. findingRange and findingFix both go through positionOf; where a finding
 * has no end, tokenEnd derives one from the text.
 */
#include "lsp/FindingSeam.h"

#include "lsp/XmlOutline.h"

#include <algorithm>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// The end of what stands at offset: its start tag, or the text up to the
// next tag or the line's end, without trailing blanks.
int tokenEnd(const TextDocument& text, const XmlOutline& outline, int offset)
{
    // Asks one past the offset, just behind a possible "<"; comparing the start then confirms that
    // the tag begins exactly at the offset.
    const int element = outline.tagAt(offset + 1);
    if (element >= 0 && outline.element(element).start == offset)
        return outline.element(element).tagEnd;
    const QString& all = text.text();
    int end = offset;
    while (end < all.size() && all.at(end) != QLatin1Char('<') && all.at(end) != QLatin1Char('\n')
           && all.at(end) != QLatin1Char('\r'))
        ++end;
    // Stops at the offset, so a run of blanks gives an empty range rather than a reversed one.
    while (end > offset && all.at(end - 1).isSpace())
        --end;
    return end;
}

} // namespace

Position positionOf(qint64 line, qint64 column)
{
    if (line <= 0)
        return {};
    return {static_cast<int>(line - 1), static_cast<int>(std::max<qint64>(column - 1, 0))};
}

Range findingRange(const Finding& finding, const TextDocument& text, const XmlOutline& outline)
{
    // A finding without a line concerns the whole file and gets an empty range at its start.
    if (finding.line <= 0)
        return {};
    const Position start = positionOf(finding.line, finding.column);
    if (finding.endLine > 0)
        return {start, positionOf(finding.endLine, finding.endColumn)};
    return {start, text.positionAt(tokenEnd(text, outline, text.offsetAt(start)))};
}

// Each replacement carries its own end, so neither the text nor the outline is needed here.
std::optional<FindingFix> findingFix(const Finding& finding)
{
    if (!finding.fix)
        return std::nullopt;
    FindingFix fix{finding.fix->description, {}};
    for (const Replacement& replacement : finding.fix->replacements) {
        fix.edits.append(
            {{positionOf(replacement.line, replacement.column), positionOf(replacement.endLine, replacement.endColumn)},
                replacement.text});
    }
    return fix;
}

} // namespace Velmora::Tarn::KvTool::Lsp
