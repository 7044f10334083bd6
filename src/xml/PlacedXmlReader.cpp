#include "PlacedXmlReader.h"

namespace Velmora::Tarn::Kv {

PlacedXmlReader::PlacedXmlReader(QXmlStreamReader& reader)
    : m_reader(reader)
    // One made for a part of a document starts inside its root.
    , m_rootSeen(
          reader.tokenType() != QXmlStreamReader::NoToken && reader.tokenType() != QXmlStreamReader::StartDocument)
{
}

QXmlStreamReader::TokenType PlacedXmlReader::readNext()
{
    // A token begins where the one before it ended, except after text: to
    // see the text end, the reader has taken the "<" that follows it already.
    const bool afterText = m_reader.tokenType() == QXmlStreamReader::Characters;
    m_place = {m_reader.lineNumber(), m_reader.columnNumber() + (afterText ? 0 : 1)};
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    // Before the root element the reader passes over white space without a
    // token and reads ahead to find the declaration, so where the root's tag
    // begins is not known: its line is where the tag ends, its column none.
    if (token == QXmlStreamReader::StartElement && !m_rootSeen) {
        m_rootSeen = true;
        m_place = {m_reader.lineNumber(), 0};
    }
    return token;
}

} // namespace Velmora::Tarn::Kv
