#ifndef TARNKV_MAPDOCUMENT_H
#define TARNKV_MAPDOCUMENT_H

#include "common/AutotestExport.h"
#include "xml/PlacedXmlReader.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QDir;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Velmora::Tarn::Kv {

// Reads the map document into templateMap, each value taken relative to dir,
// the map file's directory; with places, also where each entry's element
// begins. The reading stops at the first error raised on the reader, or
// without an error at an entry that lacks its key or its value.
void readMapDocument(
    QXmlStreamReader& reader, const QDir& dir, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>* places);

// Writes templateMap as a map document, its entries in the order of their
// keys. Returns the keys left out because the reader could not take them
// back: an empty key, or a path without a plain file name.
TARNKV_INTERNAL_EXPORT QStringList writeMapDocument(
    QXmlStreamWriter& writer, const QHash<QString, QString>& templateMap);

} // namespace Velmora::Tarn::Kv

#endif
