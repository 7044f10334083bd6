#ifndef KVTOOL_PLACEDXMLREADER_H
#define KVTOOL_PLACEDXMLREADER_H

#include <QXmlStreamReader>

namespace Velmora::Tarn::KvTool {

// Reads tokens as QXmlStreamReader::readNext() does and knows where the token
// read last begins, so that a finding points at the "<" of a start tag, not
// behind its ">" where the reader stands.
class PlacedXmlReader
{
public:
    explicit PlacedXmlReader(QXmlStreamReader& reader);

    QXmlStreamReader::TokenType readNext();

    // Where the token read last begins, both counted from 1.
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }

private:
    QXmlStreamReader& m_reader;
    qint64 m_line = 1;
    qint64 m_column = 1;
};

} // namespace Velmora::Tarn::KvTool

#endif
