/*
 * Narrows findings that have only a line and column to the piece of XML they are about, and adds a
 * fix where the token brings a replacement. TokenPlaces finds the file's text, keeping it for
 * later findings, and a Placer then looks up the tag or text at the finding's place and treats it
 * by the token's kind. Where the place, tag or attribute is not found, the finding stays as it
 * was.
 */
#include "checks/TokenPlaces.h"

#include "input/SourceLines.h"
#include "input/SourceText.h"
#include "input/XmlTokens.h"
#include "reporting/Output.h"

namespace Velmora::Tarn::KvTool {

namespace {

using Kind = Token::Kind;
using XmlTokens::Range;

QStringView textOf(const SourceLines& source, const Range& range)
{
    // Ranges are half-open, and the view is into source's text, so it must not outlive source.
    return QStringView(source.text()).mid(range.begin, range.end - range.begin);
}

Replacement replacement(const SourceLines& source, const Range& range, const QString& text)
{
    const TextPlace start = source.placeOf(range.begin);
    const TextPlace end = source.placeOf(range.end);
    // Ranges count positions in the decoded text, while offset and length count bytes of the file.
    // The length is therefore the difference of two byte offsets: an "é" in UTF-8 is one position
    // but two bytes.
    const qint64 offset = source.byteOffsetOf(range.begin);
    return {start.line, start.column, end.line, end.column, offset, source.byteOffsetOf(range.end) - offset, text};
}

// A fix that puts token's fix in place of what each range holds, of which the first holds was.
std::optional<Fix> fixOf(const SourceLines& source, const QList<Range>& ranges, const QString& was, const Token& token)
{
    const QString& text = token.fix;
    // All ranges go into one fix, so that an element's start and end tag are renamed together or
    // not at all.
    Fix fix{QStringLiteral("replace %1 with %2").arg(quotedName(was), quotedName(text)), {}, token.fixRevealsMore};
    for (const Range& range : ranges)
        fix.replacements.append(replacement(source, range, text));
    return fix;
}

// Places a single finding, changing it in place. It holds references only, m_token into the
// finding itself, so the source and the finding must outlive it.
class Placer
{
public:
    Placer(const SourceLines& source, Finding& finding)
        : m_source(source)
        , m_finding(finding)
        , m_token(finding.token)
    {
    }

    void place();

private:
    void placeInTag(const XmlTokens::StartTag& tag);
    void placeText(const Range& text);
    void setRange(const Range& range, bool moveCaret);
    bool canFix(const Range& range) const;

    const SourceLines& m_source;
    Finding& m_finding;
    const Token& m_token;
};

void Placer::place()
{
    const int index = m_source.indexOf({m_finding.line, m_finding.column});
    if (index < 0)
        return;
    if (m_token.kind == Kind::Text) {
        placeText(XmlTokens::textAt(m_source.text(), index));
        return;
    }
    if (const std::optional<XmlTokens::StartTag> tag = XmlTokens::startTagAt(m_source.text(), index))
        placeInTag(*tag);
}

void Placer::placeInTag(const XmlTokens::StartTag& tag)
{
    if (m_token.kind == Kind::Element) {
        // Another name here means that the tag found is not the element the finding is about.
        if (textOf(m_source, tag.name) != m_token.read)
            return;
        setRange({tag.name.begin - 1, tag.name.end}, false);
        const Range endTag = XmlTokens::endTagName(m_source.text(), tag);
        // Renaming the start tag alone would break the XML, so a fix needs either an empty element
        // or a known end tag. An element written as one tag gets one replacement, one with an end
        // tag gets two.
        if (canFix(tag.name) && (tag.isEmptyElement || endTag.isValid())) {
            QList<Range> names{tag.name};
            if (endTag.isValid())
                names.append(endTag);
            m_finding.fix = fixOf(m_source, names, m_token.read, m_token);
        }
        return;
    }
    const XmlTokens::Attribute* attribute = tag.attribute(m_token.attribute);
    if (!attribute)
        return;
    switch (m_token.kind) {
    case Kind::Attribute:
        setRange(attribute->whole, true);
        // Renamed to one it has already, the tag would hold it twice.
        if (canFix(attribute->nameRange) && !tag.attribute(m_token.fix))
            m_finding.fix = fixOf(m_source, {attribute->nameRange}, attribute->name, m_token);
        break;
    case Kind::AttributeValue:
        setRange(attribute->whole, true);
        // The source is compared as written: a value spelled with an entity, such as "a&amp;b",
        // does not equal "a&b", and then the range is set but no fix is offered.
        if (canFix(attribute->valueRange) && textOf(m_source, attribute->valueRange) == m_token.read)
            m_finding.fix = fixOf(m_source, {attribute->valueRange}, m_token.read, m_token);
        break;
    case Kind::Value:
        // Marks the value alone, where AttributeValue marks the whole attribute with its name.
        setRange(attribute->valueRange, true);
        if (canFix(attribute->valueRange) && textOf(m_source, attribute->valueRange) == m_token.read)
            m_finding.fix = fixOf(m_source, {attribute->valueRange}, m_token.read, m_token);
        break;
    // Element was dealt with above, place() handles Text, and TokenPlaces::place() skips None.
    case Kind::None:
    case Kind::Element:
    case Kind::Text:
        break;
    }
}

void Placer::placeText(const Range& text)
{
    if (!text.isValid() || text.end == text.begin)
        return;
    setRange(text, false);
    if (canFix(text) && textOf(m_source, text) == m_token.read)
        m_finding.fix = fixOf(m_source, {text}, m_token.read, m_token);
}

void Placer::setRange(const Range& range, bool moveCaret)
{
    // Without moveCaret only the end is set and range.begin goes unused: the finding keeps the
    // line and column it came with.
    if (moveCaret) {
        const TextPlace start = m_source.placeOf(range.begin);
        m_finding.line = start.line;
        m_finding.column = start.column;
    }
    const TextPlace end = m_source.placeOf(range.end);
    m_finding.endLine = end.line;
    m_finding.endColumn = end.column;
}

bool Placer::canFix(const Range& range) const
{
    return !m_token.fix.isEmpty() && m_source.isUtf8() && range.isValid();
}

} // namespace

void TokenPlaces::know(const QString& file, const QByteArray& bytes)
{
    m_sources.insert(file, std::make_shared<const SourceLines>(bytes));
}

void TokenPlaces::place(Findings& findings)
{
    for (Finding& finding : findings) {
        // Lines and columns count from 1, so 0 or less means that the finding has no place to
        // start from.
        if (finding.token.kind == Kind::None || finding.line <= 0 || finding.column <= 0)
            continue;
        auto source = m_sources.find(finding.file);
        if (source == m_sources.end()) {
            const std::optional<QByteArray> bytes = SourceText::bytesOf(finding.file);
            // A file that cannot be read is kept as a null entry, so it is tried once and not
            // again for each of its findings.
            source = m_sources.insert(finding.file, bytes ? std::make_shared<const SourceLines>(*bytes) : nullptr);
        }
        if (*source)
            Placer(**source, finding).place();
    }
}

} // namespace Velmora::Tarn::KvTool
