#include <tarnkv/TemplateTools.h>

#include "AtomicFile.h"
#include "PlacedXmlReader.h"
#include "ReadableFile.h"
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

// Calls line(begin, end) for each line of file, read in blocks into a buffer
// of its own: most lines are no template lines and need only a look. A line
// ends at LF, CR LF or a CR alone, so that files from any system read alike.
// Stops early when line returns false.
template <typename Line>
void forEachLine(QIODevice& file, Line&& line)
{
    QByteArray buffer;
    int start = 0;
    bool atEnd = false;
    while (!atEnd) {
        buffer.remove(0, start);
        start = 0;
        const QByteArray block = file.read(1 << 16);
        atEnd = block.isEmpty();
        buffer += block;
        const char* const data = buffer.constData();
        const int size = buffer.size();
        for (int at = 0; at < size; ++at) {
            if (data[at] != '\n' && data[at] != '\r')
                continue;
            // A CR at the end of a block may be the first half of a CR LF.
            if (data[at] == '\r' && at + 1 == size && !atEnd)
                break;
            if (!line(data + start, data + at))
                return;
            if (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n')
                ++at;
            start = at + 1;
        }
    }
    if (start < buffer.size())
        line(buffer.constData() + start, buffer.constData() + buffer.size());
}

LineScan scanTemplateLines(QIODevice& file)
{
    static const QByteArray templateLine = QByteArray("<") + TemplateFormat::TemplateElement.latin1() + ' ';
    LineScan scan;
    forEachLine(file, [&scan](const char* begin, const char* end) {
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        // The line trimmed of white space begins with the start of a template tag.
        if (end - begin < templateLine.size() || std::memcmp(begin, templateLine.constData(), templateLine.size()) != 0)
            return true;
        const char* const open = static_cast<const char*>(std::memchr(begin, '"', end - begin));
        const char* const close = open ? static_cast<const char*>(std::memchr(open + 1, '"', end - open - 1)) : nullptr;
        if (!close) {
            scan.stopReason = "template name is not defined";
            return false;
        }
        if (close == open + 1) {
            scan.stopReason = "template name is empty";
            return false;
        }
        scan.names.append(QString::fromUtf8(open + 1, static_cast<int>(close - open - 1)));
        return true;
    });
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
            // Relative to the map's own directory, so that a moved directory keeps a
            // valid map; a value that leads out of it names no template file.
            if (!TemplateFormat::staysInDirectory(entry.value))
                break;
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
        // Only the file name: the map stays valid when its directory moves.
        const QString fileName = QFileInfo(templateMap.value(key)).fileName();
        // The reader stops at an empty key or value: such an entry would hide the rest.
        if (key.isEmpty() || !TemplateFormat::isPlainFileName(fileName)) {
            std::printf("Leaving out the map entry \"%s\" of \"%s\": an entry needs a key and a file name\n", qPrintable(key),
                        qPrintable(templateMap.value(key)));
            continue;
        }
        writer.writeEmptyElement(MapElement);
        writer.writeAttribute(KeyAttribute, key);
        writer.writeAttribute(ValueAttribute, fileName);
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
        const QString error = openReadableFile(file);
        if (!error.isEmpty()) {
            std::printf("Can not read file %s: %s\n", qPrintable(info.fileName()), qPrintable(error));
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
    if (!openReadableFile(device).isEmpty())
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
