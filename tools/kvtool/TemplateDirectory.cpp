/*
 * Reads template files into a TemplateDirectory that can then be searched by path. For each file,
 * readTemplateFile keeps side by side what validation, the loader and the name scan make of it;
 * after the last file, the directory as a whole is scanned for a fresh map. Paths meant for
 * comparison are absolute and cleaned, because file() finds an entry by an exact match of strings.
 */
#include "TemplateDirectory.h"

#include "InputFiles.h"
#include "Progress.h"
#include "QuietLibrary.h"
#include "template/PlacedLoading.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

namespace {

// The names of the templates that the loader reads, with where their start tags are.
void readLoaded(TemplateFile& file)
{
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    {
        const QuietLibrary quiet;
        file.loaded = Kv::loadTemplateFile(file.path, templates, places);
    }
    // Both lists run in step: places.at(i) belongs to templates.at(i). The names are copied before
    // the templates are deleted below.
    for (int i = 0; i < templates.size(); ++i) {
        const QString name = QString::fromUtf8(templates.at(i)->name());
        file.defined.append(name);
        file.tags.append({name, places.at(i).line, places.at(i).column});
    }
    qDeleteAll(templates);
}

TemplateFile readTemplateFile(Kv::TemplateTools& tools, const QString& path)
{
    TemplateFile file;
    file.path = path;
    file.absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    file.validation = validateTemplateFile(tools, path);
    readLoaded(file);
    file.scanned = Kv::TemplateTools::scanTemplateNames(path);
    return file;
}

} // namespace

const TemplateTag* TemplateFile::tag(const QString& name, int occurrence) const
{
    // occurrence counts from 0 and goes down only on a matching name, as && skips the decrement
    // otherwise. With tags A, B, A, asking for A and 1 passes the first A (1 becomes 0), skips B
    // and returns the third tag. The pointer leads into tags and holds only while that list is
    // unchanged.
    for (const TemplateTag& candidate : tags) {
        if (candidate.name == name && occurrence-- == 0)
            return &candidate;
    }
    return nullptr;
}

QString TemplateFile::fileNameTemplate() const
{
    const QString fileName = QFileInfo(path).fileName();
    if (!fileName.endsWith(Kv::TemplateFormat::FileExtension))
        return QString();
    return fileName.chopped(Kv::TemplateFormat::FileExtension.size());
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
        // Stores a position and not a pointer, which a growing list could invalidate. If a path
        // comes twice, the later entry is the one found.
        directory.fileIndex.insert(directory.files.last().absolutePath, directory.files.size() - 1);
        progress.step();
    }
    // A file that cannot be read stops the scan; that file is reported on its own.
    const QuietLibrary quiet;
    tools.buildMap(dir, directory.freshMap);
    // Cleaned in the same way as absolutePath, so that the two can be compared as strings.
    for (QString& path : directory.freshMap)
        path = QDir::cleanPath(path);
    return directory;
}

} // namespace Velmora::Tarn::KvTool
