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
// Stops early when line returns false. The line ends are found with memchr,
// each kind of end looked for again only once the lines have passed it; the
// buffer may serve file after file.
template <typename Line>
void forEachLine(QIODevice& file, QByteArray& buffer, Line&& line)
{
    constexpr int BlockSize = 1 << 16;
    // The bytes of a line not yet ended, at the buffer's front.
    int kept = 0;
    for (;;) {
        buffer.resize(kept + BlockSize);
        const qint64 read = file.read(buffer.data() + kept, BlockSize);
        const bool atEnd = read <= 0;
        const char* at = buffer.constData();
        const char* const end = at + kept + (atEnd ? 0 : read);
        const auto find = [end](const char* from, char c) {
            const void* found = std::memchr(from, c, std::size_t(end - from));
            return found ? static_cast<const char*>(found) : end;
        };
        const char* lf = find(at, '\n');
        const char* cr = find(at, '\r');
        while (at < end) {
            if (lf < at)
                lf = find(at, '\n');
            if (cr < at)
                cr = find(at, '\r');
            const char* const lineEnd = std::min(lf, cr);
            // Not ended yet; a CR at the end of a block may be the first half of a CR LF.
            if (lineEnd == end || (lineEnd + 1 == end && lineEnd == cr && !atEnd))
                break;
            if (!line(at, lineEnd))
                return;
            at = lineEnd + 1;
            if (lineEnd == cr && at < end && *at == '\n')
                ++at;
        }
        if (atEnd) {
            if (at < end)
                line(at, end);
            return;
        }
        kept = int(end - at);
        std::memmove(buffer.data(), at, std::size_t(kept));
    }
}

LineScan scanTemplateLines(QIODevice& file, QByteArray& buffer)
{
    static const QByteArray templateLine = QByteArray("<") + TemplateFormat::TemplateElement.latin1() + ' ';
    LineScan scan;
    forEachLine(file, buffer, [&scan](const char* begin, const char* end) {
        while (begin < end && isBlank(*begin))
            ++begin;
        // The line trimmed of white space begins with the start of a template
        // tag. Most lines fail at their first characters, before any trimming
        // of their end.
        if (end - begin < templateLine.size() || begin[1] != templateLine.at(1)
            || std::memcmp(begin, templateLine.constData(), templateLine.size()) != 0)
            return true;
        while (end > begin && isBlank(end[-1]))
            --end;
        if (end - begin < templateLine.size())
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
    QByteArray buffer;
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        QFile file(path);
        const QString error = openReadableFile(file);
        if (!error.isEmpty()) {
            std::printf("Can not read file %s: %s\n", qPrintable(info.fileName()), qPrintable(error));
            return false;
        }
        const LineScan scan = scanTemplateLines(file, buffer);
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
    QByteArray buffer;
    return scanTemplateLines(device, buffer).names;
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
