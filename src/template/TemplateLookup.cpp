#include "TemplateLookup.h"

#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Velmora::Tarn::Kv {

namespace {

// Whether a file name of that many bytes is within the longest that the file
// system of dir takes; true when dir states no limit.
bool fitsIn(const QString& dir, qint64 fileNameBytes)
{
#ifdef Q_OS_UNIX
    const long limit = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
    return limit < 0 || fileNameBytes <= limit;
#else
    Q_UNUSED(dir);
    Q_UNUSED(fileNameBytes);
    return true;
#endif
}

// Whether fileName is too long to name a file in any of directories, so that
// no directory can ever hold it.
bool tooLongForEvery(const QStringList& directories, const QString& fileName)
{
    const qint64 bytes = QFile::encodeName(fileName).size();
    const auto fits = [bytes](const QString& dir) { return fitsIn(dir, bytes); };
    return !directories.isEmpty() && std::none_of(directories.cbegin(), directories.cend(), fits);
}

} // namespace

TemplateSource findTemplateFile(const QString& name, const QHash<QString, QString>& templateMap,
    const QStringList& directories, std::set<QString>* missingNames)
{
    const auto mapped = templateMap.constFind(name);
    if (mapped != templateMap.cend())
        return {TemplateSource::Map, *mapped};
    if (missingNames && missingNames->count(name))
        return {};
    const QString fileName = name + TemplateFormat::FileExtension;
    for (const QString& dir : directories) {
        const QDir directory(dir);
        // A name that would lead out of the directories has no file.
        if (TemplateFormat::isPlainFileName(name) && directory.exists(fileName))
            return {TemplateSource::FileName, directory.filePath(fileName)};
    }
    // A name too long for a file never gets one: remembering it would only
    // cost memory, as much as the names asked for.
    if (missingNames && !tooLongForEvery(directories, fileName))
        missingNames->insert(name);
    return {};
}

bool loadDirectoryMap(const QString& dir, QHash<QString, QString>& templateMap)
{
    TemplateTools tools;
    return TemplateTools::isMapExist(dir) ? tools.loadMap(TemplateTools::mapFile(dir), templateMap)
                                          : tools.buildMap(dir, templateMap);
}

} // namespace Velmora::Tarn::Kv
