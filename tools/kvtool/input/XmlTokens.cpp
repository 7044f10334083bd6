/*
 * Finds the exact character ranges of tags, attributes and texts by scanning forward from a given
 * index. The scan is looser than XML's grammar, as the document has been read before, and gives up
 * with none or an invalid range when the text does not fit. startTagAt() gathers attributes one at
 * a time, and endTagName() uses it again to step over the elements inside. Ranges are half open
 * and index the whole text, not the tag.
 */
#include "input/XmlTokens.h"

namespace Velmora::Tarn::KvTool::XmlTokens {

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isNameCharacter(QChar c)
{
    // Everything that does not delimit a name counts as part of it, so prefixes and letters of any
    // script need no table.
    return !isSpace(c) && c != QLatin1Char('/') && c != QLatin1Char('>') && c != QLatin1Char('<')
           && c != QLatin1Char('=') && c != QLatin1Char('"') && c != QLatin1Char('\'');
}

int skipSpace(const QString& text, int at)
{
    while (at < text.size() && isSpace(text.at(at)))
        ++at;
    return at;
}

int nameEnd(const QString& text, int at)
{
    while (at < text.size() && isNameCharacter(text.at(at)))
        ++at;
    return at;
}

// The attribute that begins at at, and where its closing quote is; none when none is written there.
std::optional<Attribute> attributeAt(const QString& text, int at)
{
    Attribute attribute;
    attribute.nameRange = {at, nameEnd(text, at)};
    if (attribute.nameRange.end == at)
        return std::nullopt;
    attribute.name = text.mid(at, attribute.nameRange.end - at);
    int next = skipSpace(text, attribute.nameRange.end);
    if (next >= text.size() || text.at(next) != QLatin1Char('='))
        return std::nullopt;
    next = skipSpace(text, next + 1);
    if (next >= text.size() || (text.at(next) != QLatin1Char('"') && text.at(next) != QLatin1Char('\'')))
        return std::nullopt;
    // Only the quote that opened the value closes it, so "it's" in double quotes is one value. For
    // a="x" at index 5, the value is [8, 9) and the whole [5, 10).
    const int close = text.indexOf(text.at(next), next + 1);
    if (close < 0)
        return std::nullopt;
    attribute.valueRange = {next + 1, close};
    attribute.whole = {at, close + 1};
    return attribute;
}

// Past the comment, CDATA section or processing instruction at at ("<!--",
// "<![CDATA[", "<?"); at itself when none begins there, the text's end when it is not closed.
int pastSpecialMarkup(const QString& text, int at)
{
    static const QString Starts[] = {QStringLiteral("<!--"), QStringLiteral("<![CDATA["), QStringLiteral("<?")};
    static const QString Ends[] = {QStringLiteral("-->"), QStringLiteral("]]>"), QStringLiteral("?>")};
    for (int i = 0; i < 3; ++i) {
        if (QStringView(text).mid(at).startsWith(Starts[i])) {
            // The search begins past the opening characters, or the dashes of "<!-->" would close
            // the comment they open.
            const int end = text.indexOf(Ends[i], at + Starts[i].size());
            return end < 0 ? text.size() : end + Ends[i].size();
        }
    }
    return at;
}

} // namespace

const Attribute* StartTag::attribute(QStringView name) const
{
    for (const Attribute& each : attributes) {
        if (each.name == name)
            return &each;
    }
    return nullptr;
}

std::optional<StartTag> startTagAt(const QString& text, int index)
{
    if (index < 0 || index >= text.size() || text.at(index) != QLatin1Char('<'))
        return std::nullopt;
    StartTag tag;
    tag.name = {index + 1, nameEnd(text, index + 1)};
    // A "/" is no name character, so an end tag stops here with an empty name.
    if (tag.name.end == tag.name.begin)
        return std::nullopt;
    int at = tag.name.end;
    for (;;) {
        // at stays where the last token ended; comparing it with next below shows whether any
        // white space lay between.
        const int next = skipSpace(text, at);
        if (next >= text.size())
            return std::nullopt;
        if (text.at(next) == QLatin1Char('>')) {
            tag.end = next + 1;
            return tag;
        }
        if (QStringView(text).mid(next).startsWith(QLatin1String("/>"))) {
            tag.end = next + 2;
            tag.isEmptyElement = true;
            return tag;
        }
        // Attributes stand apart by white space.
        if (next == at)
            return std::nullopt;
        const std::optional<Attribute> attribute = attributeAt(text, next);
        if (!attribute)
            return std::nullopt;
        tag.attributes.append(*attribute);
        at = attribute->whole.end;
    }
}

Range endTagName(const QString& text, const StartTag& tag)
{
    if (tag.isEmptyElement)
        return {};
    const QStringView name = QStringView(text).mid(tag.name.begin, tag.name.end - tag.name.begin);
    // Counts the elements still open. In <a><b/><c></c></a>, <b/> leaves 1, <c> makes it 2, </c> 1
    // again, and </a> brings it to 0, which is the end tag sought.
    int depth = 1;
    int at = tag.end;
    while ((at = text.indexOf(QLatin1Char('<'), at)) >= 0) {
        // Comes before the tag tests, since a "<" inside a comment or CDATA section opens and
        // closes nothing. Markup that is recognised always moves at forward, so an equal result
        // means that there was none.
        const int past = pastSpecialMarkup(text, at);
        if (past != at) {
            at = past;
        } else if (QStringView(text).mid(at).startsWith(QLatin1String("</"))) {
            const Range closing{at + 2, nameEnd(text, at + 2)};
            if (--depth == 0) {
                const bool closesTag = QStringView(text).mid(closing.begin, closing.end - closing.begin) == name;
                return closesTag ? closing : Range();
            }
            // The ">" is left to the next search, which looks only for "<".
            at = closing.end;
        } else if (const std::optional<StartTag> inner = startTagAt(text, at)) {
            depth += inner->isEmptyElement ? 0 : 1;
            at = inner->end;
        } else {
            return {};
        }
    }
    return {};
}

Range textAt(const QString& text, int index)
{
    if (index < 0 || index >= text.size())
        return {};
    // A CDATA section begins with "<" itself, so the search below would give an empty range for
    // it.
    if (QStringView(text).mid(index).startsWith(QLatin1String("<![CDATA[")))
        return {index, pastSpecialMarkup(text, index)};
    const int markup = text.indexOf(QLatin1Char('<'), index);
    // Markup right at index gives an empty range that is still valid; text without further markup
    // runs to the end.
    return {index, markup < 0 ? int(text.size()) : markup};
}

} // namespace Velmora::Tarn::KvTool::XmlTokens
