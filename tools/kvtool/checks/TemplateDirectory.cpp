/*
 * Reads template files with the library's validator, loader and line scan, and gathers what each
 * of them finds into one record per file. templateDirectories() runs map builds and file reads as
 * one numbered list of parallel jobs, then deals the results back to their directories by
 * position. Clean absolute paths tie the parts together: the file records, the index over them and
 * the values of the fresh map all use that form. The smaller functions answer lookups by tag, file
 * name, path or template name.
 */
#include "checks/TemplateDirectory.h"

#include "checks/OptionsPatterns.h"
#include "filters/SourceOutline.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "process/OrderedParallelMap.h"
#include "reporting/Output.h"
#include "template/LoadingWithPlaces.h"
#include "template/TemplateFormat.h"
#include "template/TemplateLineScan.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace Velmora::Tarn::KvTool {

namespace {

// The names of the templates that the loader reads, with where their start tags are.
void readLoaded(TemplateFile& file, const Kv::SourceFile& source)
{
    // The two lists run in parallel: places.at(i) is where the start tag of templates.at(i)
    // begins.
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    file.loaded = Kv::loadTemplateFile(source, templates, places);
    for (int i = 0; i < templates.size(); ++i) {
        const QString name = QString::fromUtf8(templates.at(i)->name());
        file.defined.append(name);
        file.tags.append({name, places.at(i).line, places.at(i).column});
    }
    // The loaded templates belong to this function; only the names and places copied above outlive
    // them.
    qDeleteAll(templates);
}

} // namespace

TemplateFile readTemplateFile(Kv::TemplateTools& tools, const QString& path)
{
    TemplateFile file;
    file.path = path;
    // The same cleaning as in TemplateDirectory::file(), whose lookup in fileIndex finds this path
    // only if both spell it alike.
    file.absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const Kv::SourceFile source = SourceText::source(path);
    file.validation = validateTemplateFile(tools, source);
    readLoaded(file, source);
    const Kv::LineScan scan = Kv::scanTemplateFile(source);
    file.scanned = scan.names;
    file.scanStopLine = scan.stopLine;
    file.scanStopReason = QString::fromLatin1(scan.stopReason);
    return file;
}

std::unique_ptr<Kv::TemplateTools> toolsWithParseFunctions()
{
    auto tools = std::make_unique<Kv::TemplateTools>();
    OptionsPatterns::install(*tools);
    return tools;
}

namespace {

QHash<QString, QString> freshMap(const QString& dir)
{
    QHash<QString, QString> map;
    // A file that cannot be read stops the scan; that file is reported on its own.
    Kv::buildTemplateMap(dir, map, SourceText::heldFiles(), nullptr);
    // The values are rewritten in place through the reference, to the form that
    // TemplateFile::absolutePath has; the keys, the template names, stay as built.
    for (QString& path : map)
        path = QDir::cleanPath(path);
    return map;
}

} // namespace

namespace {

ValidatedFile validatedFile(Kv::TemplateTools& tools, const QString& path)
{
    // A file that cannot be read is given to the validator by its name, which tells why.
    const std::optional<QByteArray> bytes = SourceText::bytesOf(path);
    if (!bytes)
        return {validateTemplateFile(tools, Kv::SourceFile(path)), true};
    // The one reading serves both the validation and the search for comments. With the content in
    // the SourceFile, the validation also places its findings without fetching the text again.
    return {validateTemplateFile(tools, Kv::SourceFile(path, *bytes)), mayHoldKvToolComments(*bytes)};
}

} // namespace

QList<ValidatedFile> validateTemplateFiles(const QStringList& paths, int jobs, Progress& progress)
{
    return orderedParallelMap(
        paths.size(), jobs, progress, &toolsWithParseFunctions,
        [&](std::unique_ptr<Kv::TemplateTools>& tools, int index) { return validatedFile(*tools, paths.at(index)); },
        [](int) { return true; });
}

const TemplateTag* TemplateFile::tag(const QString& name, int occurrence) const
{
    // occurrence goes down only at a tag of the right name, since && stops at any other. With tags
    // a, b, a and occurrence 1, the first a lowers it to 0, b leaves it, and the second a is
    // returned. The pointer is into tags, so it holds only while that list is unchanged.
    for (const TemplateTag& candidate : tags) {
        if (candidate.name == name && occurrence-- == 0)
            return &candidate;
    }
    return nullptr;
}

QString TemplateFile::fileNameTemplate() const
{
    const QString fileName = QFileInfo(path).fileName();
    // The comparison is case-sensitive, so "line.TCMD" gives an empty name; "a.b.tcmd" gives
    // "a.b", as only the extension is taken off.
    if (!fileName.endsWith(Kv::TemplateFormat::FileExtension))
        return QString();
    return fileName.chopped(Kv::TemplateFormat::FileExtension.size());
}

const TemplateFile* TemplateDirectory::file(const QString& absolutePath) const
{
    // The index holds positions rather than pointers, so it stays right when the directory is
    // copied. The pointer returned here, though, is into files and lasts only as long as that list
    // is unchanged.
    const auto index = fileIndex.constFind(QDir::cleanPath(absolutePath));
    return index == fileIndex.cend() ? nullptr : &files.at(*index);
}

QString TemplateDirectory::shown(const QString& absolutePath) const
{
    return shownPath(dir, absolutePath);
}

QList<TemplateDirectory> templateDirectories(
    const QList<QPair<QString, QStringList>>& dirs, int jobs, Progress& progress)
{
    // The map builder reads each directory's files again: those jobs, the
    // longest, go first, and the files after them.
    QStringList paths;
    for (const auto& dir : dirs)
        paths += dir.second;
    // Jobs below mapCount build maps, the others read files. Two directories with 3 files and 1
    // file give jobs 0 and 1 for the maps, 2 to 4 for the first directory's files and 5 for the
    // second's.
    const int mapCount = dirs.size();
    // The result of either kind of job: a map job leaves file empty, a file job leaves map empty.
    struct Read
    {
        QHash<QString, QString> map;
        std::optional<TemplateFile> file;
    };
    QList<Read> read;
    {
        // The capture must span the whole parallel run, as the jobs share it; read is declared
        // outside this block to outlive it.
        const CapturedLibraryOutput captured;
        read = orderedParallelMap(
            mapCount + paths.size(), jobs, progress, &toolsWithParseFunctions,
            [&](std::unique_ptr<Kv::TemplateTools>& tools, int index) {
                if (index < mapCount)
                    return Read{freshMap(dirs.at(index).first), std::nullopt};
                return Read{{}, readTemplateFile(*tools, paths.at(index - mapCount))};
            },
            [&](int index) { return index >= mapCount; });
    }

    QList<TemplateDirectory> directories;
    // File results follow the maps in the order in which paths was filled, so one running index
    // over the same nested order gives each file back to its directory.
    int next = mapCount;
    for (int d = 0; d < mapCount; ++d) {
        TemplateDirectory directory;
        directory.dir = dirs.at(d).first;
        directory.freshMap = std::move(read[d].map);
        for (int i = 0; i < dirs.at(d).second.size(); ++i) {
            // The optional is set here because next starts at mapCount, past the jobs that leave
            // it empty.
            directory.files.append(*read[next++].file);
            // Should two files have the same clean path, the later position replaces the earlier
            // one.
            directory.fileIndex.insert(directory.files.last().absolutePath, i);
        }
        directories.append(directory);
    }
    return directories;
}

QStringList findableNames(const QHash<QString, QString>& freshMap, const QStringList& files)
{
    // The hash gives its keys in no fixed order, and a name that is both in the map and a file's
    // name appears twice; a caller that needs order or unique names must see to it.
    QStringList names = freshMap.keys();
    for (const QString& file : files)
        names.append(QFileInfo(file).completeBaseName());
    return names;
}

Kv::TemplateSource poolSource(const QString& dir, const QHash<QString, QString>& templateMap, const QString& name)
{
    Kv::TemplateSource source = Kv::findTemplateFile(name, templateMap, {QDir(dir).absolutePath()});
    source.file = source.file.isEmpty() ? QString() : QDir::cleanPath(source.file);
    return source;
}

} // namespace Velmora::Tarn::KvTool
