#include <tarnkv/TemplateTools.h>

#include "AtomicFile.h"
#include "PlacedXmlReader.h"
#include "template/MapFormat.h"
#include "template/PlacedLoading.h"
#include "template/ReaderAttributes.h"
#include "template/ReaderError.h"
#include "template/TemplateFormat.h"
#include "template/XmlFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Velmora::Tarn::Kv {

namespace {

using namespace MapFormat;

// The templates named on the template lines of a file, in file order. The
// start tag of a template stands on one line, with its name as the line's
// first double-quoted text; a line that breaks that ends the scan, and why is
// kept for the map builder to print.
struct LineScan
{
    QStringList names;
    const char* stopReason = nullptr;
};

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the file's lines into a buffer of its own rather than a new byte
// array each: most lines are no template lines and need only a look.
LineScan scanTemplateLines(QFile& file)
{
    static const QByteArray templateLine = QByteArray("<") + TemplateFormat::TemplateElement.latin1() + ' ';
    LineScan scan;
    char buffer[1024];
    QByteArray longLine;
    while (!file.atEnd()) {
        const qint64 read = file.readLine(buffer, sizeof buffer);
        if (read <= 0)
            break;
        const char* begin = buffer;
        const char* end = buffer + read;
        if (end[-1] != '\n' && !file.atEnd()) {
            longLine = QByteArray(buffer, static_cast<int>(read)) + file.readLine();
            begin = longLine.constData();
            end = begin + longLine.size();
        }
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        // The line trimmed of white space begins with the start of a template tag.
        if (end - begin < templateLine.size() || std::memcmp(begin, templateLine.constData(), templateLine.size()) != 0)
            continue;
        const char* const open = static_cast<const char*>(std::memchr(begin, '"', end - begin));
        const char* const close = open ? static_cast<const char*>(std::memchr(open + 1, '"', end - open - 1)) : nullptr;
        if (!close) {
            scan.stopReason = "template name is not defined";
            break;
        }
        if (close == open + 1) {
            scan.stopReason = "template name is empty";
            break;
        }
        scan.names.append(QString::fromUtf8(open + 1, static_cast<int>(close - open - 1)));
    }
    return scan;
}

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
bool readEntries(QXmlStreamReader& reader, const QDir& dir, QHash<QString, QString>& templateMap,
    QHash<QString, XmlPlace>* places)
{
    PlacedXmlReader placed(reader);
    while (!reader.atEnd()) {
        switch (placed.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!TemplateFormat::isNamed(reader.name(), MapElement)) {
                raiseUnexpectedElementNoColon(reader);
                return false;
            }
            const XmlPlace place = placed.place();
            const MapEntry entry = readEntry(reader);
            if (reader.hasError() || entry.key.isEmpty() || entry.value.isEmpty())
                return false;
            // Relative to the map's own directory, so that a moved directory keeps a valid map.
            templateMap.insert(entry.key, dir.absoluteFilePath(entry.value));
            if (places)
                places->insert(entry.key, place);
            break;
        }
        case QXmlStreamReader::EndElement:
            return true;
        default:
            break;
        }
    }
    return false;
}

void readMapDocument(
    QXmlStreamReader& reader, const QDir& dir, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>* places)
{
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!TemplateFormat::isNamed(reader.name(), MapsElement)) {
            raiseUnexpectedElement(reader);
            return;
        }
        if (!readEntries(reader, dir, templateMap, places))
            return;
    }
}

void writeMapDocument(QXmlStreamWriter& writer, const QHash<QString, QString>& templateMap)
{
    QStringList keys = templateMap.keys();
    std::sort(keys.begin(), keys.end());

    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(MapsElement);
    writer.writeAttribute(NameAttribute, WriterName);
    writer.writeAttribute(VersionAttribute, WriterVersion);
    for (const QString& key : qAsConst(keys)) {
        writer.writeEmptyElement(MapElement);
        writer.writeAttribute(KeyAttribute, key);
        // Only the file name: the map stays valid when its directory moves.
        writer.writeAttribute(ValueAttribute, QFileInfo(templateMap.value(key)).fileName());
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

void printUnwritable(const QString& file, const QString& error)
{
    std::printf("Can not write to file %s: %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(error));
}

} // namespace

QString TemplateTools::mapFile(const QString& dir)
{
    if (!QFileInfo(dir).isDir())
        return QString();
    return QDir(dir).absoluteFilePath(MapFileName);
}

bool TemplateTools::isMapExist(const QString& dir)
{
    const QString file = mapFile(dir);
    return !file.isEmpty() && QFile::exists(file);
}

bool TemplateTools::buildMap(const QString& dir, QHash<QString, QString>& templateMap)
{
    // Like mapFile(): a path that names no directory, the empty one included, has no templates.
    if (!QFileInfo(dir).isDir())
        return true;
    const QStringList nameFilter{TemplateFormat::FilePattern};
    const QFileInfoList files = QDir(dir).entryInfoList(nameFilter, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::printf("Can not read file %s: %s\n", qPrintable(info.fileName()), qPrintable(file.errorString()));
            return false;
        }
        const LineScan scan = scanTemplateLines(file);
        if (scan.stopReason)
            std::printf("%s\n", scan.stopReason);
        const QStringList& names = scan.names;
        if (isFoundByFileName(names, info.fileName()))
            continue;
        for (const QString& name : names) {
            const auto earlier = templateMap.constFind(name);
            if (earlier != templateMap.cend())
                std::printf("There is a same template name in %s\n", qPrintable(*earlier));
            templateMap.insert(name, path);
        }
    }
    return true;
}

QStringList TemplateTools::scanTemplateNames(const QString& file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    return scanTemplateLines(device).names;
}

bool TemplateTools::loadMap(const QString& file, QHash<QString, QString>& templateMap)
{
    const QDir dir = QFileInfo(file).absoluteDir();
    return readXmlFile(file, [&](QXmlStreamReader& reader) { readMapDocument(reader, dir, templateMap, nullptr); });
}

bool loadMapFile(const QString& file, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>& places)
{
    const QDir dir = QFileInfo(file).absoluteDir();
    return readXmlFile(file, [&](QXmlStreamReader& reader) { readMapDocument(reader, dir, templateMap, &places); });
}

bool TemplateTools::saveMap(const QString& file, const QHash<QString, QString>& templateMap)
{
    AtomicFile target(file);
    if (!target.open()) {
        printUnwritable(file, target.errorString());
        return false;
    }
    QXmlStreamWriter writer(target.device());
    writeMapDocument(writer, templateMap);
    if (!target.commit(!writer.hasError())) {
        printUnwritable(file, target.errorString());
        return false;
    }
    return true;
}

} // namespace Velmora::Tarn::Kv
