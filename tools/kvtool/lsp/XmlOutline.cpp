/*
 * Reads an XML text in one forward pass into a flat list of elements in document order, linked by
 * parent and child indices, and a separate list of spans for comments, CDATA sections,
 * instructions and declarations. The pass jumps from one "<" to the next and keeps a stack of the
 * open elements: a complete start tag pushes, a matching end tag pops, and what is left closes at
 * the text's end. The queries then compare offsets with these two lists. They rely on the elements
 * being sorted by start.
 */
#include "lsp/XmlOutline.h"

#include <QStringView>

#include <algorithm>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

const QLatin1String CommentStart("<!--");
const QLatin1String CommentEnd("-->");
const QLatin1String CdataStart("<![CDATA[");
const QLatin1String CdataEnd("]]>");
const QLatin1String InstructionStart("<?");
const QLatin1String InstructionEnd("?>");
const QLatin1String DeclarationStart("<!");
const QLatin1String EndTagStart("</");
const QLatin1String EmptyTagEnd("/>");

// Whether text holds what at at.
bool startsAt(const QString& text, int at, QLatin1String what)
{
    return QStringView(text).mid(at, what.size()) == what;
}

// Wider than XML's own rule: a digit, "-" or "." may also begin a name, and each character above
// 0x7f passes.
bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('-')
           || c == QLatin1Char('.') || c.unicode() > 0x7f;
}

// readStartTag calls readAttribute only where this is false, so an attribute name has at least one
// character and each call moves forward.
bool endsAttributeName(QChar c)
{
    return c.isSpace() || c == QLatin1Char('=') || c == QLatin1Char('>') || c == QLatin1Char('<')
           || c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Past the end of what starts at at and ends with end; the text's end when it never ends.
int past(const QString& text, int at, QLatin1String start, QLatin1String end)
{
    // The search begins behind the opening mark, so that the dashes of "<!-->" do not also count
    // as the comment's end.
    const int found = text.indexOf(end, at + start.size());
    return found < 0 ? text.size() : found + end.size();
}

} // namespace

const OutlineAttribute* OutlineElement::attribute(const QString& attributeName) const
{
    // The first of several attributes with the same name wins. The pointer leads into this
    // element's own list and holds only as long as that list is unchanged.
    for (const OutlineAttribute& candidate : attributes) {
        if (candidate.name == attributeName)
            return &candidate;
    }
    return nullptr;
}

QString OutlineElement::attributeValue(const QString& attributeName) const
{
    const OutlineAttribute* found = attribute(attributeName);
    return found ? found->value : QString();
}

XmlOutline::XmlOutline(const QString& text)
    : m_text(text)
{
    read();
}

void XmlOutline::read()
{
    // Indices of the elements still open, the innermost last. They stay valid while m_elements
    // grows, where pointers might not.
    QList<int> open;
    const int size = m_text.size();
    int at = 0;
    // Each of the three readers returns an offset beyond the "<" it was given, which is what makes
    // the loop end.
    while (at < size) {
        const int less = m_text.indexOf(QLatin1Char('<'), at);
        if (less < 0)
            break;
        if (startsAt(m_text, less, EndTagStart))
            at = readEndTag(less, open);
        else if (startsAt(m_text, less, DeclarationStart) || startsAt(m_text, less, InstructionStart))
            at = skipMarkup(less);
        else
            at = readStartTag(less, open);
    }
    for (const int index : qAsConst(open))
        close(index, size, size);
}

int XmlOutline::skipMarkup(int at)
{
    int end = 0;
    // Comments and CDATA sections also begin with "<!", so they are tested before the declaration,
    // which would end "<!-- a > b -->" at its first ">".
    if (startsAt(m_text, at, CommentStart)) {
        end = past(m_text, at, CommentStart, CommentEnd);
    } else if (startsAt(m_text, at, CdataStart)) {
        end = past(m_text, at, CdataStart, CdataEnd);
    } else if (startsAt(m_text, at, InstructionStart)) {
        end = past(m_text, at, InstructionStart, InstructionEnd);
    } else {
        // A declaration, with brackets around its internal subset.
        int depth = 0;
        // A ">" counts only outside the brackets: in <!DOCTYPE a [<!ENTITY b "c">]> the first one
        // stands at depth 1 and is passed over.
        for (end = at + 2; end < m_text.size(); ++end) {
            const QChar c = m_text.at(end);
            if (c == QLatin1Char('['))
                ++depth;
            else if (c == QLatin1Char(']'))
                --depth;
            else if (c == QLatin1Char('>') && depth <= 0)
                break;
        }
        // Moves past the ">", or stays at the text's end when the loop found none.
        end = std::min(end + 1, static_cast<int>(m_text.size()));
    }
    m_markup.append({at, end, end < m_text.size() || m_text.endsWith(QLatin1Char('>'))});
    return end;
}

int XmlOutline::skipSpace(int at) const
{
    while (at < m_text.size() && m_text.at(at).isSpace())
        ++at;
    return at;
}

OutlineAttribute XmlOutline::readAttribute(int& next) const
{
    const int size = m_text.size();
    OutlineAttribute attribute;
    attribute.nameStart = next;
    while (next < size && !endsAttributeName(m_text.at(next)))
        ++next;
    attribute.name = m_text.mid(attribute.nameStart, next - attribute.nameStart);
    // The result for an attribute without "=". next then stays right behind the name, so that a
    // b="1" reads as two attributes.
    attribute.nameEnd = attribute.valueStart = attribute.valueEnd = next;
    int value = skipSpace(next);
    if (value >= size || m_text.at(value) != QLatin1Char('='))
        return attribute;
    value = skipSpace(value + 1);
    const QChar quote = value < size ? m_text.at(value) : QChar();
    const bool quoted = quote == QLatin1Char('"') || quote == QLatin1Char('\'');
    // A value that is not closed yet ends where a tag begins.
    const auto endsValue = [&](QChar c) {
        // A quoted value may hold spaces and ">": a="x>y" gives x>y, while the unquoted a=x> gives
        // x.
        return c == QLatin1Char('<') || (quoted ? c == quote : c.isSpace() || c == QLatin1Char('>'));
    };
    // With id="ab" at offset 0 the name ends at 2, the value runs from 4 to 6, and next ends up at
    // 7, past the closing quote.
    attribute.valueStart = attribute.valueEnd = quoted ? value + 1 : value;
    while (attribute.valueEnd < size && !endsValue(m_text.at(attribute.valueEnd)))
        ++attribute.valueEnd;
    attribute.value = m_text.mid(attribute.valueStart, attribute.valueEnd - attribute.valueStart);
    next = attribute.valueEnd;
    if (quoted && next < size && m_text.at(next) == quote)
        ++next;
    return attribute;
}

int XmlOutline::readStartTag(int at, QList<int>& open)
{
    const int size = m_text.size();
    OutlineElement element;
    element.start = at;
    // The parent is the innermost element open at this point, before this one can be pushed.
    element.parent = open.isEmpty() ? -1 : open.last();
    int next = at + 1;
    while (next < size && isNameCharacter(m_text.at(next)))
        ++next;
    element.name = m_text.mid(at + 1, next - at - 1);
    element.nameEnd = next;
    // Stopping at "<" lets an unfinished tag end where the next one begins, so that read() still
    // sees the next one. A stray "<" without a name skips the loop.
    while (!element.name.isEmpty() && next < size && m_text.at(next) != QLatin1Char('<')) {
        const QChar c = m_text.at(next);
        if (c == QLatin1Char('>') || startsAt(m_text, next, EmptyTagEnd)) {
            element.tagClosed = true;
            element.selfClosing = c != QLatin1Char('>');
            next += element.selfClosing ? 2 : 1;
            break;
        }
        // A space, a lone "/", a stray "=" or quote is stepped over; readAttribute would take an
        // empty name there and not advance.
        if (endsAttributeName(c))
            ++next;
        else
            element.attributes.append(readAttribute(next));
    }
    if (element.name.isEmpty())
        next = at + 1;
    element.tagEnd = next;
    // The index that the append below will fill. The parent's list is updated first, so nothing
    // may be added to m_elements in between.
    const int index = m_elements.size();
    if (element.parent >= 0)
        m_elements[element.parent].children.append(index);
    // A tag that breaks off is being written: what follows is not its content.
    const bool opens = element.tagClosed && !element.selfClosing;
    // No end tag is awaited, so the content is empty and the element ends with its tag. For an
    // opened element both fields wait for readEndTag or close().
    if (!opens)
        element.contentEnd = element.end = next;
    m_elements.append(element);
    if (opens)
        open.append(index);
    return next;
}

int XmlOutline::readEndTag(int at, QList<int>& open)
{
    const int size = m_text.size();
    const int nameStart = at + 2;
    int next = nameStart;
    while (next < size && isNameCharacter(m_text.at(next)))
        ++next;
    const QString name = m_text.mid(nameStart, next - nameStart);
    const int nameEnd = next;
    // Anything between the name and ">" is ignored, but a "<" stops the search: "</a <b>" ends
    // before "<b>".
    while (next < size && m_text.at(next) != QLatin1Char('>') && m_text.at(next) != QLatin1Char('<'))
        ++next;
    if (next < size && m_text.at(next) == QLatin1Char('>'))
        ++next;
    // Looks for the innermost open element of this name. Without a match nothing is popped, so a
    // stray end tag leaves the nesting as it was.
    for (int depth = open.size() - 1; depth >= 0; --depth) {
        if (m_elements.at(open.at(depth)).name != name)
            continue;
        // The elements left open inside it end where it ends.
        while (open.size() > depth + 1)
            close(open.takeLast(), at, at);
        OutlineElement& closed = m_elements[open.takeLast()];
        closed.contentEnd = at;
        closed.end = next;
        closed.endNameStart = nameStart;
        closed.endNameEnd = nameEnd;
        break;
    }
    return next;
}

void XmlOutline::close(int index, int contentEnd, int end)
{
    // endNameStart and endNameEnd stay 0, by which endTagAt knows that the element has no end tag.
    m_elements[index].contentEnd = contentEnd;
    m_elements[index].end = end;
}

int XmlOutline::tagAt(int offset) const
{
    for (int index = 0; index < m_elements.size(); ++index) {
        const OutlineElement& candidate = m_elements.at(index);
        // Elements are sorted by start, so none after this one can hold offset. An offset right
        // before the "<" is still outside the tag.
        if (candidate.start >= offset)
            break;
        // In "<a>" offsets 1 and 2 are in the tag and 3 is content. An unfinished "<a" at the
        // text's end also holds offset 2, where the next character would be typed.
        if (offset < candidate.tagEnd || (!candidate.tagClosed && offset == candidate.tagEnd))
            return index;
    }
    return -1;
}

int XmlOutline::contentAt(int offset) const
{
    if (isInMarkup(offset) || tagAt(offset) >= 0 || endTagAt(offset) >= 0)
        return -1;
    int innermost = -1;
    for (int index = 0; index < m_elements.size(); ++index) {
        const OutlineElement& candidate = m_elements.at(index);
        if (candidate.start >= offset)
            break;
        // Both ends count, so in "<a></a>" offset 3 is content of a. A nested element comes later
        // in the list than those around it, hence the last match is the innermost.
        if (candidate.tagEnd <= offset && offset <= candidate.contentEnd && candidate.contentEnd > candidate.start
            && !candidate.selfClosing && candidate.tagClosed)
            innermost = index;
    }
    return innermost;
}

int XmlOutline::endTagAt(int offset) const
{
    for (int index = 0; index < m_elements.size(); ++index) {
        const OutlineElement& candidate = m_elements.at(index);
        // In "<a></a>" contentEnd is 3 and endNameEnd 6, so offsets 4 to 6 match, including the
        // one between "<" and "/".
        if (candidate.endNameEnd > 0 && candidate.contentEnd < offset && offset <= candidate.endNameEnd)
            return index;
    }
    return -1;
}

bool XmlOutline::isInMarkup(int offset) const
{
    for (const Span& span : m_markup) {
        if (span.start < offset && (offset < span.end || (!span.closed && offset == span.end)))
            return true;
    }
    return false;
}

QString XmlOutline::contentText(int index) const
{
    const OutlineElement& element = m_elements.at(index);
    // What the content holds besides text, in document order.
    QList<Span> holes;
    for (const int child : element.children)
        holes.append({m_elements.at(child).start, m_elements.at(child).end, true});
    for (const Span& span : m_markup) {
        if (span.start >= element.tagEnd && span.start < element.contentEnd)
            holes.append(span);
    }
    // Children and markup come from two lists; the loop below moves from left to right and needs
    // them merged by start.
    std::sort(holes.begin(), holes.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    QString text;
    int at = element.tagEnd;
    for (const Span& hole : qAsConst(holes)) {
        if (hole.start > at)
            text += m_text.mid(at, hole.start - at);
        // Only what stands between the marks is added: "<![CDATA[ab]]>" has 14 characters, less 9
        // and 3 leaves the 2 of "ab".
        if (startsAt(m_text, hole.start, CdataStart) && hole.end - hole.start >= CdataStart.size() + CdataEnd.size())
            text += m_text.mid(
                hole.start + CdataStart.size(), hole.end - hole.start - CdataStart.size() - CdataEnd.size());
        // A hole inside an earlier one must not move at backwards, or text already passed would be
        // added again.
        at = std::max(at, hole.end);
    }
    if (element.contentEnd > at)
        text += m_text.mid(at, element.contentEnd - at);
    return text;
}

QList<int> XmlOutline::childrenNamed(int index, const QString& name) const
{
    QList<int> found;
    for (const int child : m_elements.at(index).children) {
        if (m_elements.at(child).name == name)
            found.append(child);
    }
    return found;
}

QList<int> XmlOutline::roots() const
{
    QList<int> found;
    for (int index = 0; index < m_elements.size(); ++index) {
        // A "<" without a name is left out here, though it stays in elements(). Text being edited
        // may have several roots, or none.
        if (m_elements.at(index).parent < 0 && !m_elements.at(index).name.isEmpty())
            found.append(index);
    }
    return found;
}

} // namespace Velmora::Tarn::KvTool::Lsp
