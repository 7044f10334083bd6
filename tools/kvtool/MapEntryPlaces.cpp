#include "MapEntryPlaces.h"

#include "PlacedXmlReader.h"
#include "TemplateFileNames.h"

#include <QFile>

namespace Velmora::Tarn::KvTool {

QHash<QString, Place> mapEntryPlaces(const QString& mapFile)
{
    QHash<QString, Place> places;
    QFile device(mapFile);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text))
        return places;
    QXmlStreamReader reader(&device);
    PlacedXmlReader placed(reader);
    while (!reader.atEnd()) {
        if (placed.readNext() == QXmlStreamReader::StartElement && reader.name() == TemplateFileNames::MapElement)
            places.insert(reader.attributes().value(TemplateFileNames::KeyAttribute).toString(), {placed.line(), placed.column()});
    }
    return places;
}

} // namespace Velmora::Tarn::KvTool
