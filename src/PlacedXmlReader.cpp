#include "PlacedXmlReader.h"

namespace Velmora::Tarn::Kv {

PlacedXmlReader::PlacedXmlReader(QXmlStreamReader& reader)
    : m_reader(reader)
{
}

QXmlStreamReader::TokenType PlacedXmlReader::readNext()
{
    // A token begins where the one before it ended, except after text: to
    // see the text end, the reader has taken the "<" that follows it already.
    const bool afterText = m_reader.tokenType() == QXmlStreamReader::Characters;
    m_place = {m_reader.lineNumber(), m_reader.columnNumber() + (afterText ? 0 : 1)};
    return m_reader.readNext();
}

} // namespace Velmora::Tarn::Kv
