/*
 * Picks the file that a template is read from, and fills the map that this choice consults first.
 * An entry there wins over a file named after the template.
 */
#include "TemplateLookup.h"

#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>

namespace Velmora::Tarn::Kv {

TemplateSource findTemplateFile(const QString& name, const QHash<QString, QString>& templateMap,
    const QStringList& directories, std::set<QString>* missingNames)
{
    // The mapped path is returned as it stands; whether that file exists is not tested here.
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
    // Reached for a name that is no plain file name too, so such a name is also remembered as
    // missing.
    if (missingNames)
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
