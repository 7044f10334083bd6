/*
 * Classifies an offset in an XML text and finds the word to replace there. contextAt asks the
 * outline for a start tag first and for element content second; inTag then tells name, attribute
 * and value apart, while wordAround bounds a word in content. When neither is found, the default
 * context comes back, with kind Nowhere and element -1.
 */
#include "lsp/CursorContext.h"

#include "lsp/XmlOutline.h"

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')
           || c == QLatin1Char(':');
}

// Climbs the parent links until -1 and prepends each name, which puts the root first.
QStringList pathOf(const XmlOutline& outline, int element)
{
    QStringList path;
    for (int at = element; at >= 0; at = outline.element(at).parent)
        path.prepend(outline.element(at).name);
    return path;
}

// Expects from <= offset <= to. In "run my_cmd now" with the cursor inside the second word, the
// token is my_cmd; between two blanks it stays empty at the offset.
void wordAround(const QString& text, int offset, int from, int to, CursorContext& context)
{
    context.tokenStart = context.tokenEnd = offset;
    while (context.tokenStart > from && isWordCharacter(text.at(context.tokenStart - 1)))
        --context.tokenStart;
    while (context.tokenEnd < to && isWordCharacter(text.at(context.tokenEnd)))
        ++context.tokenEnd;
}

CursorContext inTag(const XmlOutline& outline, int element, int offset)
{
    const OutlineElement& tag = outline.element(element);
    CursorContext context;
    context.element = element;
    context.path = pathOf(outline, element);
    // The end is inclusive, so a cursor right behind the name still completes it. The token starts
    // after the "<", which must survive the replacement.
    if (offset <= tag.nameEnd) {
        context.kind = CursorContext::ElementName;
        context.tokenStart = tag.start + 1;
        context.tokenEnd = tag.nameEnd;
        return context;
    }
    for (const OutlineAttribute& attribute : tag.attributes) {
        if (attribute.nameStart <= offset && offset <= attribute.nameEnd) {
            context.kind = CursorContext::AttributeName;
            context.attribute = attribute.name;
            context.tokenStart = attribute.nameStart;
            context.tokenEnd = attribute.nameEnd;
            return context;
        }
        // A written value starts beyond the name's end, as "=" and a quote lie between: in a="b"
        // the name ends at 1 and the value starts at 3.
        const bool hasValue = attribute.valueStart > attribute.nameEnd;
        if (hasValue && attribute.valueStart <= offset && offset <= attribute.valueEnd) {
            context.kind = CursorContext::AttributeValue;
            context.attribute = attribute.name;
            context.tokenStart = attribute.valueStart;
            context.tokenEnd = attribute.valueEnd;
            return context;
        }
    }
    // A blank between attributes: the empty token makes an item insert, and the empty attribute
    // name shows that none is under the cursor.
    context.kind = CursorContext::AttributeName;
    context.tokenStart = context.tokenEnd = offset;
    return context;
}

} // namespace

CursorContext contextAt(const XmlOutline& outline, int offset)
{
    const int tag = outline.tagAt(offset);
    if (tag >= 0)
        return inTag(outline, tag, offset);
    CursorContext context;
    const int element = outline.contentAt(offset);
    if (element < 0)
        return context;
    const OutlineElement& holder = outline.element(element);
    context.kind = CursorContext::Content;
    context.element = element;
    context.path = pathOf(outline, element);
    // The bounds keep the word within the element's content, out of its own tags.
    wordAround(outline.text(), offset, holder.tagEnd, holder.contentEnd, context);
    return context;
}

} // namespace Velmora::Tarn::KvTool::Lsp
