/*
 * Builds, loads and saves the map from template names to the files that hold them. Building scans
 * the template files of a directory line by line, while loading and saving pass an XML reader or
 * writer to the map document functions. Building and loading fill a hash that the caller owns and
 * that is not cleared here, so entries already in it take part. Failures are printed to standard
 * output and returned as false.
 */
#include <tarnkv/TemplateTools.h>

#include "file/AtomicFile.h"
#include "file/SourceFile.h"
#include "template/LoadingWithPlaces.h"
#include "template/MapDocument.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"
#include "template/TemplateLineScan.h"
#include "xml/ReadOrLogError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamWriter>

#include <cstdio>

namespace Velmora::Tarn::Kv {

namespace {

using namespace MapFormat;

void printUnwritable(const QString& file, const QString& error)
{
    std::printf("Can not write to file %s: %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(error));
}

// An entry that the map's reader could not take back, and so is not saved.
void printLeftOut(const QString& key, const QString& path)
{
    std::printf("Leaving out the map entry \"%s\" of \"%s\": an entry needs a key and a file name\n", qPrintable(key),
        qPrintable(path));
}

} // namespace

// A path that is no directory gives a null string, which isMapExist() takes as no map.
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
    // With no held files every template is read from disk, and without a stop list a stopped scan
    // is just printed.
    return buildTemplateMap(dir, templateMap, HeldFiles(), nullptr);
}

bool buildTemplateMap(
    const QString& dir, QHash<QString, QString>& templateMap, const HeldFiles& held, QList<StoppedScan>* stops)
{
    // Like mapFile(): a path that names no directory, the empty one included, has no templates.
    if (!QFileInfo(dir).isDir())
        return true;
    const QStringList nameFilter{TemplateFormat::FilePattern};
    const QFileInfoList files = QDir(dir).entryInfoList(nameFilter, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QByteArray buffer;
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        // Held contents are looked up by cleaned path and stand in for what is on disk.
        const auto content = held.constFind(QDir::cleanPath(path));
        SourceDevice file(content == held.cend() ? SourceFile(path) : SourceFile(path, *content));
        if (!file.openError().isEmpty()) {
            std::printf("Can not read file %s: %s\n", qPrintable(info.fileName()), qPrintable(file.openError()));
            // Entries made from earlier files stay in templateMap.
            return false;
        }
        const LineScan scan = scanTemplateLines(file.device(), buffer);
        // A stopped scan does not fail the build: the names it returned are still handled below.
        if (scan.stopReason) {
            std::printf("%s\n", scan.stopReason);
            if (stops)
                stops->append({path, scan.stopLine, QString::fromLatin1(scan.stopReason)});
        }
        const QStringList& names = scan.names;
        // Skips the whole file, so none of its names gets an entry.
        if (isFoundByFileName(names, info.fileName()))
            continue;
        for (const QString& name : names) {
            // One lookup: the entry is made unless the name has one already.
            const int entries = templateMap.size();
            QString& entry = templateMap[name];
            if (templateMap.size() == entries)
                std::printf("There is a same template name in %s\n", qPrintable(entry));
            // The later file wins, after the message has shown the earlier path. If files a and B
            // both hold "x", a comes first as case is ignored, and "x" ends at B.
            entry = path;
        }
    }
    return true;
}

QStringList TemplateTools::scanTemplateNames(const QString& file)
{
    return scanTemplateFile(file).names;
}

bool TemplateTools::loadMap(const QString& file, QHash<QString, QString>& templateMap)
{
    // Taken from the map file's own path: "maps/m" read in /w gives /w/maps.
    const QDir dir = QFileInfo(file).absoluteDir();
    return readOrLogError(file, [&](QXmlStreamReader& reader) { readMapDocument(reader, dir, templateMap, nullptr); });
}

bool loadMapFile(const SourceFile& file, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>& places)
{
    const QDir dir = QFileInfo(file.name).absoluteDir();
    return readOrLogError(file, [&](QXmlStreamReader& reader) { readMapDocument(reader, dir, templateMap, &places); });
}

bool TemplateTools::saveMap(const QString& file, const QHash<QString, QString>& templateMap)
{
    AtomicFile target(file);
    if (!target.open()) {
        printUnwritable(file, target.errorString());
        return false;
    }
    QXmlStreamWriter writer(target.device());
    const QStringList leftOut = writeMapDocument(writer, templateMap);
    // Entries left out are reported but do not make the save fail.
    for (const QString& key : leftOut)
        printLeftOut(key, templateMap.value(key));
    // A writer error reaches commit() as false, so success needs both the writing and the commit.
    if (!target.commit(!writer.hasError())) {
        printUnwritable(file, target.errorString());
        return false;
    }
    return true;
}

} // namespace Velmora::Tarn::Kv
