/*
 * Scans the map file token by token and files the start of each map element under its key
 * attribute.
 */
#include "MapEntryPlaces.h"

#include "EntityExpansion.h"
#include "PlacedXmlReader.h"
#include "ReadableFile.h"
#include "TemplateFileNames.h"

#include <QFile>

namespace Velmora::Tarn::KvTool {

QHash<QString, Place> mapEntryPlaces(const QString& mapFile)
{
    QHash<QString, Place> places;
    QFile device(mapFile);
    // Opening gives no text on success; any failure ends in an empty hash.
    if (!Kv::openReadableFile(device).isEmpty() || !Kv::EntityExpansion::isWithinBound(device))
        return places;
    QXmlStreamReader reader(&device);
    PlacedXmlReader placed(reader);
    // A syntax error also ends the loop; entries found before it are kept.
    while (!reader.atEnd()) {
        if (placed.readNext() == QXmlStreamReader::StartElement && reader.name() == TemplateFileNames::MapElement)
            places.insert(reader.attributes().value(TemplateFileNames::KeyAttribute).toString(), {placed.line(), placed.column()});
    }
    return places;
}

} // namespace Velmora::Tarn::KvTool
