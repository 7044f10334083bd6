#include "MapDocument.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"
#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace Velmora::Tarn::Kv {

using namespace MapFormat;

namespace {

struct MapEntry
{
    QString key;
    QString value;
};

MapEntry readEntry(QXmlStreamReader& reader)
{
    MapEntry entry;
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        if (TemplateFormat::isNamed(attribute.name(), KeyAttribute))
            entry.key = attribute.value().toString();
        else if (TemplateFormat::isNamed(attribute.name(), ValueAttribute))
            entry.value = attribute.value().toString();
        else
            raiseUnexpectedAttribute(reader, attribute.name());
    });
    // A map element is empty: whatever it holds is passed over.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
    }
    return entry;
}

// Reads the children of the maps element up to its end tag; false when the
// reading is to stop, at an error or at an entry without key or value.
bool readEntries(
    QXmlStreamReader& reader, const QDir& dir, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>* places)
{
    PlacedXmlReader placed(reader);
    // The path of each file, made once: the entries of one file share it, as
    // those of a built map do, instead of holding a copy each.
    QHash<QString, QString> pathOf;
    return walkChildren(placed, [&]() -> bool {
        if (!TemplateFormat::isNamed(reader.name(), MapElement)) {
            raiseUnexpectedElementWithoutColon(reader);
            return false;
        }
        const XmlPlace place = placed.place();
        const MapEntry entry = readEntry(reader);
        if (reader.hasError() || entry.key.isEmpty() || entry.value.isEmpty())
            return false;
        // Relative to the map's own directory, so that a moved directory keeps a
        // valid map; an absolute value stays as it is. Either may lead out of
        // the directory, to a folder shared with others.
        auto path = pathOf.find(entry.value);
        if (path == pathOf.end())
            path = pathOf.insert(entry.value, dir.absoluteFilePath(entry.value));
        templateMap.insert(entry.key, *path);
        if (places)
            places->insert(entry.key, place);
        return true;
    });
}

} // namespace

void readMapDocument(
    QXmlStreamReader& reader, const QDir& dir, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>* places)
{
    walkChildren(reader, [&]() -> bool {
        if (!TemplateFormat::isNamed(reader.name(), MapsElement)) {
            raiseUnexpectedElement(reader);
            return false;
        }
        return readEntries(reader, dir, templateMap, places);
    });
}

QStringList writeMapDocument(QXmlStreamWriter& writer, const QHash<QString, QString>& templateMap)
{
    QStringList leftOut;
    QStringList keys = templateMap.keys();
    std::sort(keys.begin(), keys.end());

    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(MapsElement);
    writer.writeAttribute(NameAttribute, WriterName);
    writer.writeAttribute(VersionAttribute, WriterVersion);
    for (const QString& key : qAsConst(keys)) {
        // Only the file name: the map stays valid when its directory moves.
        const QString fileName = QFileInfo(templateMap.value(key)).fileName();
        // The reader stops at an empty key or value: such an entry would hide the rest.
        if (key.isEmpty() || !TemplateFormat::isPlainFileName(fileName)) {
            leftOut.append(key);
            continue;
        }
        writer.writeEmptyElement(MapElement);
        writer.writeAttribute(KeyAttribute, key);
        writer.writeAttribute(ValueAttribute, fileName);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return leftOut;
}

} // namespace Velmora::Tarn::Kv
