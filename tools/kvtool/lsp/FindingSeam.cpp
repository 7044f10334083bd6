#include "lsp/FindingSeam.h"

#include "lsp/XmlOutline.h"
#include "reporting/Suggestion.h"

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

struct Span
{
    int start;
    int end;
};

int startOffset(const Finding& finding, const TextDocument& text)
{
    if (finding.line <= 0)
        return 0;
    const int column = finding.column > 0 ? static_cast<int>(finding.column) - 1 : 0;
    return text.offsetAt({static_cast<int>(finding.line) - 1, column});
}

// The element whose start tag begins at offset; -1 for none.
int elementAt(const XmlOutline& outline, int offset)
{
    const int element = outline.tagAt(offset + 1);
    return element >= 0 && outline.element(element).start == offset ? element : -1;
}

Span tokenAt(const TextDocument& text, const XmlOutline& outline, int offset)
{
    const int element = elementAt(outline, offset);
    if (element >= 0)
        return {offset, outline.element(element).tagEnd};
    const QString& all = text.text();
    int end = offset;
    while (end < all.size() && all.at(end) != QLatin1Char('<') && all.at(end) != QLatin1Char('\n')
           && all.at(end) != QLatin1Char('\r'))
        ++end;
    while (end > offset && all.at(end - 1).isSpace())
        --end;
    return {offset, end};
}

Range rangeOf(const TextDocument& text, Span span)
{
    return {text.positionAt(span.start), text.positionAt(span.end)};
}

// The names of the token, each with where it stands: an element's name and
// its attributes' names and values; the text token whole.
QList<Span> namesIn(const XmlOutline& outline, Span token)
{
    const int element = elementAt(outline, token.start);
    if (element < 0)
        return {token};
    const OutlineElement& tag = outline.element(element);
    QList<Span> names{{tag.start + 1, tag.nameEnd}};
    for (const OutlineAttribute& attribute : tag.attributes) {
        names.append({attribute.nameStart, attribute.nameEnd});
        names.append({attribute.valueStart, attribute.valueEnd});
    }
    return names;
}

} // namespace

Range findingRange(const Finding& finding, const TextDocument& text, const XmlOutline& outline)
{
    if (finding.line <= 0)
        return {};
    return rangeOf(text, tokenAt(text, outline, startOffset(finding, text)));
}

QList<RelatedPlace> relatedPlaces(const Finding&)
{
    return {};
}

std::optional<FindingFix> findingFix(const Finding& finding, const TextDocument& text, const XmlOutline& outline)
{
    const QString suggestion = suggestedName(finding.message);
    if (suggestion.isEmpty() || finding.line <= 0)
        return std::nullopt;
    const Span token = tokenAt(text, outline, startOffset(finding, text));
    std::optional<Span> close;
    for (const Span& name : namesIn(outline, token)) {
        const QString written = text.text().mid(name.start, name.end - name.start);
        if (written.isEmpty() || written == suggestion || closestName(written, {suggestion}) != suggestion)
            continue;
        if (close)
            return std::nullopt;
        close = name;
    }
    if (!close)
        return std::nullopt;
    const QString written = text.text().mid(close->start, close->end - close->start);
    FindingFix fix{QStringLiteral("Change '%1' to '%2'").arg(written, suggestion), {}};
    fix.edits.append({rangeOf(text, *close), suggestion});
    const int element = elementAt(outline, token.start);
    if (element >= 0 && close->start == token.start + 1 && outline.element(element).endNameEnd > 0) {
        const OutlineElement& renamed = outline.element(element);
        fix.edits.append({rangeOf(text, {renamed.endNameStart, renamed.endNameEnd}), suggestion});
    }
    return fix;
}

} // namespace Velmora::Tarn::KvTool::Lsp
