#include "MarkupScan.h"

#include "ReaderLimits.h"

#include <QByteArray>

#include <cstring>

namespace Velmora::Tarn::Kv {

namespace {

const QLatin1String EntityKeyword("<!ENTITY");
const QLatin1String AttributeListKeyword("<!ATTLIST");
// A keyword that starts in one piece ends in the next within this many characters.
constexpr qsizetype BorderSize = 8;

// Each "!" looked at: few stand in a document, and a search for one character is quick.
bool holdsKeyword(QStringView text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('!'), 1); at >= 0; at = text.indexOf(QLatin1Char('!'), at + 1)) {
        const QStringView rest = text.mid(at - 1);
        if (rest.startsWith(EntityKeyword) || rest.startsWith(AttributeListKeyword))
            return true;
    }
    return false;
}

bool holdsKeyword(const char* bytes, qsizetype size)
{
    const char* const end = bytes + size;
    for (const char* at = bytes + 1; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '!', static_cast<size_t>(end - at)));
        if (!at)
            return false;
        const auto startsWith = [at, end](QLatin1String keyword) {
            return end - at + 1 >= keyword.size() && std::memcmp(at - 1, keyword.data(), keyword.size()) == 0;
        };
        if (startsWith(EntityKeyword) || startsWith(AttributeListKeyword))
            return true;
    }
    return false;
}

ushort unitOf(QChar c)
{
    return c.unicode();
}

ushort unitOf(char c)
{
    return static_cast<unsigned char>(c);
}

// Whether c may change the state of a start tag's scan.
bool isTagMarkup(ushort c)
{
    return c == '<' || c == '>' || c == '"' || c == '\'' || c == '=';
}

qsizetype indexOfOpen(const QChar* text, qsizetype size, qsizetype from)
{
    return QStringView(text, size).indexOf(QLatin1Char('<'), from);
}

qsizetype indexOfOpen(const char* text, qsizetype size, qsizetype from)
{
    const void* found = std::memchr(text + from, '<', static_cast<size_t>(size - from));
    return found ? static_cast<const char*>(found) - text : -1;
}

} // namespace

void MarkupScan::scan(QStringView piece)
{
    if (!m_declarations) {
        findDeclarations(holdsKeyword(piece), piece.left(BorderSize).toString(), piece.right(BorderSize).toString());
    }
    if (m_crowdedTag < 0)
        countAttributes(piece.data(), piece.size());
    m_offset += piece.size();
}

void MarkupScan::scan(const char* bytes, qsizetype size)
{
    if (!m_declarations) {
        const int border = static_cast<int>(qMin(size, BorderSize));
        findDeclarations(holdsKeyword(bytes, size), QString::fromLatin1(bytes, border),
            QString::fromLatin1(bytes + size - border, border));
    }
    if (m_crowdedTag < 0)
        countAttributes(bytes, size);
    m_offset += size;
}

// The keyword may also stand across the border of the pieces.
void MarkupScan::findDeclarations(bool inPiece, const QString& head, const QString& end)
{
    m_declarations = inPiece || holdsKeyword(QString(m_tail + head));
    m_tail = (m_tail + end).right(BorderSize);
}

// An element's attributes are counted by the "=" outside its values. A value
// holds no "<" (the reader refuses it), so every "<" starts afresh: a quote
// that opens no real value cannot hide the tags after it. Each state's step
// returns where the scan stands after it.
template<typename Char>
void MarkupScan::countAttributes(const Char* piece, qsizetype size)
{
    for (qsizetype at = 0; at < size && m_crowdedTag < 0; ++at) {
        switch (m_state) {
        case State::Text:
            at = indexOfOpen(piece, size, at);
            if (at < 0)
                return;
            open(at);
            break;
        case State::Open:
            at = afterOpen(unitOf(piece[at]), at);
            break;
        case State::InTag:
            at = inTag(piece, size, at);
            break;
        case State::InValue:
            at = inValue(piece, size, at);
            break;
        }
    }
}

void MarkupScan::open(qsizetype at)
{
    m_state = State::Open;
    m_tagStart = m_offset + at;
}

// A start tag begins unless the "<" opens a comment, a section, a
// declaration, an instruction or an end tag.
qsizetype MarkupScan::afterOpen(ushort c, qsizetype at)
{
    if (c == '<') {
        open(at);
    } else if (c == '!' || c == '?' || c == '/') {
        m_state = State::Text;
    } else {
        m_state = State::InTag;
        m_attributes = 0;
        return at - 1;
    }
    return at;
}

template<typename Char>
qsizetype MarkupScan::inTag(const Char* piece, qsizetype size, qsizetype at)
{
    const ushort c = unitOf(piece[at]);
    // Names and blanks, most of a tag, change nothing.
    if (!isTagMarkup(c)) {
        while (at + 1 < size && !isTagMarkup(unitOf(piece[at + 1])))
            ++at;
    } else if (c == '<') {
        open(at);
    } else if (c == '>') {
        m_state = State::Text;
    } else if (c == '"' || c == '\'') {
        m_state = State::InValue;
        m_quote = c;
    } else if (c == '=' && ++m_attributes > ReaderLimits::MaximumAttributes) {
        m_crowdedTag = m_tagStart;
    }
    return at;
}

template<typename Char>
qsizetype MarkupScan::inValue(const Char* piece, qsizetype size, qsizetype at)
{
    const ushort c = unitOf(piece[at]);
    if (c == m_quote) {
        m_state = State::InTag;
    } else if (c == '<') {
        open(at);
    } else {
        while (at + 1 < size && unitOf(piece[at + 1]) != m_quote && unitOf(piece[at + 1]) != '<')
            ++at;
    }
    return at;
}

} // namespace Velmora::Tarn::Kv
