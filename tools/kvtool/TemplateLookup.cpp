/*
 * Resolves a template name to one file: a map entry wins, without a look whether its file exists,
 * and a name the map lacks is tried as a file in the directory, which is made absolute at
 * construction.
 */
#include "TemplateLookup.h"

#include "TemplateFileNames.h"

namespace Velmora::Tarn::KvTool {

TemplateLookup::TemplateLookup(const QString& dir, const QHash<QString, QString>& templateMap)
    : m_dir(QDir(dir).absolutePath())
    , m_templateMap(templateMap)
{
}

TemplateLookup::Target TemplateLookup::find(const QString& name) const
{
    const auto mapped = m_templateMap.constFind(name);
    if (mapped != m_templateMap.cend())
        return {Route::Map, QDir::cleanPath(*mapped)};
    // The pool's own test, exact in case: "name.tcmd", nothing else.
    const QString fileName = name + TemplateFileNames::Extension;
    if (m_dir.exists(fileName))
        return {Route::FileName, QDir::cleanPath(m_dir.filePath(fileName))};
    return {};
}

} // namespace Velmora::Tarn::KvTool
