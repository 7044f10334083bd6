#include "TemplateDirectory.h"

#include "InputFiles.h"
#include "Output.h"
#include "ParallelJudging.h"
#include "QuietLibrary.h"
#include "RegexParseFunctions.h"
#include "template/PlacedLoading.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace Velmora::Tarn::KvTool {

namespace {

// The host tells a template's parameters apart by their luid, so two that
// share one are a finding at the template's start tag.
void checkLuids(TemplateFile& file, const Kv::Template& read, const TemplateTag& tag)
{
    QHash<int, int> firstWithLuid;
    const std::vector<Kv::Parameter*>& parameters = read.parameters();
    for (int number = 1; number <= int(parameters.size()); ++number) {
        const int luid = parameters.at(std::size_t(number - 1))->luid();
        const auto first = firstWithLuid.constFind(luid);
        if (first == firstWithLuid.cend()) {
            firstWithLuid.insert(luid, number);
            continue;
        }
        file.duplicateLuids.append({file.path, tag.line, tag.column, RuleId::TcmdDuplicateLuid,
            QStringLiteral("parameters %1 and %2 of template %3 share luid %4, so the host cannot tell them apart: "
                           "give each parameter its own luid (a parameter without one has luid 1)")
                .arg(*first)
                .arg(number)
                .arg(quotedName(tag.name))
                .arg(luid),
            std::nullopt});
    }
}

// The names of the templates that the loader reads, with where their start tags are.
void readLoaded(TemplateFile& file)
{
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    file.loaded = Kv::loadTemplateFile(file.path, templates, places);
    for (int i = 0; i < templates.size(); ++i) {
        const QString name = QString::fromUtf8(templates.at(i)->name());
        file.defined.append(name);
        file.tags.append({name, places.at(i).line, places.at(i).column});
        checkLuids(file, *templates.at(i), file.tags.last());
    }
    qDeleteAll(templates);
}

} // namespace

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

QList<TemplateFile> readTemplateFiles(const QStringList& paths, int jobs, Progress& progress)
{
    const QuietLibrary quiet;
    return judgeInParallel(paths, jobs, progress,
        [] {
            auto tools = std::make_unique<Kv::TemplateTools>();
            RegexParseFunctions::install(*tools);
            return tools;
        },
        [](std::unique_ptr<Kv::TemplateTools>& tools, const QString& path) { return readTemplateFile(*tools, path); });
}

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

TemplateDirectory templateDirectory(const QString& dir, QList<TemplateFile> files, Kv::TemplateTools& tools)
{
    TemplateDirectory directory;
    directory.dir = dir;
    directory.files = std::move(files);
    for (int i = 0; i < directory.files.size(); ++i)
        directory.fileIndex.insert(directory.files.at(i).absolutePath, i);
    // A file that cannot be read stops the scan; that file is reported on its own.
    const QuietLibrary quiet;
    tools.buildMap(dir, directory.freshMap);
    for (QString& path : directory.freshMap)
        path = QDir::cleanPath(path);
    return directory;
}

} // namespace Velmora::Tarn::KvTool
