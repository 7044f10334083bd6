#ifndef TARNKV_READERATTRIBUTES_H
#define TARNKV_READERATTRIBUTES_H

#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

// Calls visit with each attribute of the element the reader stands on, in
// document order. The attributes are shared with the reader, not copied:
// iterating the vector that attributes() returns would copy every one, and a
// copy still alive at the next token would make the reader copy them. So the
// names and values that visit sees stay valid only until the reader reads on.
template<typename Visit>
void forEachAttribute(const QXmlStreamReader& reader, Visit visit)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes)
        visit(attribute);
}

} // namespace Velmora::Tarn::Kv

#endif
