#include "MarkupScan.h"

#include "ReaderLimits.h"

namespace Velmora::Tarn::Kv {

namespace {

const QStringView EntityKeyword(u"<!ENTITY");
const QStringView AttributeListKeyword(u"<!ATTLIST");
// A keyword that starts in one piece ends in the next within this many characters.
constexpr qsizetype BorderSize = 8;

bool holdsKeyword(QStringView text)
{
    return text.contains(EntityKeyword) || text.contains(AttributeListKeyword);
}

} // namespace

void MarkupScan::scan(QStringView piece)
{
    if (!m_declarations)
        findDeclarations(piece);
    if (m_crowdedTag < 0)
        countAttributes(piece);
    m_offset += piece.size();
}

void MarkupScan::findDeclarations(QStringView piece)
{
    m_declarations = holdsKeyword(m_tail + piece.left(BorderSize).toString()) || holdsKeyword(piece);
    m_tail = (m_tail + piece.right(BorderSize).toString()).right(BorderSize);
}

// An element's attributes are counted by the "=" outside its values. A value
// holds no "<" (the reader refuses it), so every "<" starts afresh: a quote
// that opens no real value cannot hide the tags after it.
void MarkupScan::countAttributes(QStringView piece)
{
    for (qsizetype at = 0; at < piece.size() && m_crowdedTag < 0; ++at) {
        const QChar c = piece.at(at);
        switch (m_state) {
        case State::Text:
            at = piece.indexOf(QLatin1Char('<'), at);
            if (at < 0)
                return;
            m_state = State::Open;
            m_tagStart = m_offset + at;
            break;
        case State::Open:
            if (c == QLatin1Char('<')) {
                m_tagStart = m_offset + at;
            } else if (c == QLatin1Char('!') || c == QLatin1Char('?') || c == QLatin1Char('/')) {
                m_state = State::Text;
            } else {
                m_state = State::InTag;
                m_attributes = 0;
                --at;
            }
            break;
        case State::InTag:
            if (c == QLatin1Char('<')) {
                m_state = State::Open;
                m_tagStart = m_offset + at;
            } else if (c == QLatin1Char('>')) {
                m_state = State::Text;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                m_state = State::InValue;
                m_quote = c;
            } else if (c == QLatin1Char('=') && ++m_attributes > ReaderLimits::MaximumAttributes) {
                m_crowdedTag = m_tagStart;
            }
            break;
        case State::InValue:
            if (c == m_quote) {
                m_state = State::InTag;
            } else if (c == QLatin1Char('<')) {
                m_state = State::Open;
                m_tagStart = m_offset + at;
            }
            break;
        }
    }
}

} // namespace Velmora::Tarn::Kv
