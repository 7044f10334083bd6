#ifndef TARNKV_PLACEDXMLREADER_H
#define TARNKV_PLACEDXMLREADER_H

#include "common/AutotestExport.h"

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

// Where a token begins in its document, both counted from 1; the column is 0
// for the root element, whose start the reader does not tell.
struct XmlPlace
{
    qint64 line = 0;
    qint64 column = 0;
};

// Reads tokens as QXmlStreamReader does and knows where the token read last
// begins: the reader itself stands behind a start tag's ">", while a finding
// about an element points at its "<".
class TARNKV_INTERNAL_EXPORT PlacedXmlReader
{
public:
    explicit PlacedXmlReader(QXmlStreamReader& reader);

    QXmlStreamReader::TokenType readNext();

    XmlPlace place() const { return m_place; }
    QXmlStreamReader& reader() const { return m_reader; }

private:
    QXmlStreamReader& m_reader;
    XmlPlace m_place{1, 1};
    bool m_rootSeen;
};

} // namespace Velmora::Tarn::Kv

#endif
