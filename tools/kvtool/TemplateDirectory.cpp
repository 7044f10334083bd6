#include "TemplateDirectory.h"

#include "InputFiles.h"
#include "Progress.h"
#include "QuietLibrary.h"
#include "TemplateFileNames.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

namespace {

QStringList loadedNames(Kv::TemplateTools& tools, const QString& file, bool& loaded)
{
    QList<Kv::Template*> templates;
    {
        const QuietLibrary quiet;
        loaded = tools.loadTemplate(file, templates);
    }
    QStringList names;
    for (const Kv::Template* tpl : qAsConst(templates))
        names.append(QString::fromUtf8(tpl->name()));
    qDeleteAll(templates);
    return names;
}

TemplateFile readTemplateFile(Kv::TemplateTools& tools, const QString& path)
{
    TemplateFile file;
    file.path = path;
    file.absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    file.validation = validateTemplateFile(tools, path);
    file.defined = loadedNames(tools, path, file.loaded);
    file.tags = templateTags(path);
    file.scanned = Kv::TemplateTools::scanTemplateNames(path);
    return file;
}

} // namespace

const TemplateTag* TemplateFile::tag(const QString& name, int occurrence) const
{
    for (const TemplateTag& candidate : tags) {
        if (candidate.name == name && occurrence-- == 0)
            return &candidate;
    }
    return nullptr;
}

QString TemplateFile::fileNameTemplate() const
{
    const QString fileName = QFileInfo(path).fileName();
    if (!fileName.endsWith(TemplateFileNames::Extension))
        return QString();
    return fileName.chopped(TemplateFileNames::Extension.size());
}

const TemplateFile* TemplateDirectory::file(const QString& absolutePath) const
{
    const auto index = fileIndex.constFind(QDir::cleanPath(absolutePath));
    return index == fileIndex.cend() ? nullptr : &files.at(*index);
}

QString TemplateDirectory::shown(const QString& absolutePath) const
{
    return shownPath(dir, absolutePath);
}

TemplateDirectory readTemplateDirectory(
    const QString& dir, const QStringList& paths, Kv::TemplateTools& tools, Progress& progress)
{
    TemplateDirectory directory;
    directory.dir = dir;
    for (const QString& path : paths) {
        directory.files.append(readTemplateFile(tools, path));
        directory.fileIndex.insert(directory.files.last().absolutePath, directory.files.size() - 1);
        progress.step();
    }
    // A file that cannot be read stops the scan; that file is reported on its own.
    const QuietLibrary quiet;
    tools.buildMap(dir, directory.freshMap);
    for (QString& path : directory.freshMap)
        path = QDir::cleanPath(path);
    return directory;
}

} // namespace Velmora::Tarn::KvTool
