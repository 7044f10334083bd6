/*
 * Turns the list of files to judge into one Judgement and answers lookups on it. Judge::judge
 * takes a snapshot of the texts held in memory, has readChanged refresh the caches of read files
 * and built maps, and copies the cached results into the Judgement. Then it adds the findings of
 * single files, of whole directories and, last, of the actions, whose check asks the Judgement for
 * the template names the directories yield. The caches stay in the Judge from one judging to the
 * next and are keyed by path, so a path must be spelled the same way each time.
 */
#include "lsp/Judgement.h"

#include "checks/ActionChecks.h"
#include "checks/DirectoryChecks.h"
#include "checks/TokenPlaces.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "process/OrderedParallelMap.h"
#include "process/Progress.h"

#include "template/LoadingWithPlaces.h"
#include "template/TemplateLookup.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// Gives the findings of one file a single key: "/w/a/../b.xml" becomes "/w/b.xml". A relative path
// is taken from the process's working directory, and symbolic links are not resolved.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void addFindings(Judgement& judgement, const Findings& found)
{
    for (const Finding& finding : found)
        judgement.findings[cleanAbsolute(finding.file)].append(finding);
}

void judgeActions(Judgement& judgement, const JudgedFiles& files, const Settings& settings)
{
    // These two are static calls, tied to no single pool, so they come before the reading and are
    // repeated at each judging, as the settings may have changed since.
    Kv::Action::setIconDirList(settings.iconDirectories);
    Kv::ActionPool::setActionFilter(&readEveryAction);
    InputFiles input;
    input.files = files.actionFiles;
    judgement.actions = readActionFiles(input);
    // The pointers are borrowed from judgement.actions.pool and are used only within this
    // function.
    QHash<QString, const Kv::Action*> byName;
    for (const KeptAction& kept : keptActions(*judgement.actions.pool, judgement.actions.scans))
        byName.insert(kept.action->name(), kept.action);
    // Unset is not the same as empty: without files.commands the check gets no list at all, rather
    // than a list that knows no command.
    std::optional<QStringList> knownCommands;
    if (files.commands)
        knownCommands = judgement.templateNames() + *files.commands;
    Findings found = judgement.actions.errors + checkActions(judgement.actions.scans, byName, knownCommands);
    // The placing works on found itself, so it must come before addFindings copies the findings
    // into the judgement.
    TokenPlaces().place(found);
    addFindings(judgement, found);
}

} // namespace

const TemplateFile* Judgement::templateFile(const QString& path) const
{
    // The pointer returned lies in one of this Judgement's lists, so it must not be kept once the
    // Judgement is changed or replaced. The paths are compared as strings, so path has to be clean
    // and absolute.
    for (const TemplateDirectory& directory : directories) {
        if (const TemplateFile* file = directory.file(path))
            return file;
    }
    for (const TemplateFile& file : looseFiles) {
        if (file.absolutePath == path)
            return &file;
    }
    return nullptr;
}

const TemplateDirectory* Judgement::directory(const QString& path) const
{
    for (const TemplateDirectory& candidate : directories) {
        if (candidate.dir == path)
            return &candidate;
    }
    return nullptr;
}

QStringList Judgement::templateNames() const
{
    QStringList names;
    for (const TemplateDirectory& directory : directories) {
        QStringList files;
        for (const TemplateFile& file : directory.files)
            files.append(file.path);
        names += findableNames(directory.freshMap, files);
    }
    // Two directories may yield the same name; the first occurrence stays, so the names keep the
    // order of the directories.
    names.removeDuplicates();
    return names;
}

TemplatePlace Judgement::tagIn(const QString& file, const QString& name) const
{
    TemplatePlace place{file, 0, 0};
    if (const TemplateFile* read = templateFile(file)) {
        for (const TemplateTag& tag : read->tags) {
            if (tag.name == name)
                place = {file, tag.line, tag.column};
        }
    }
    return place;
}

std::optional<TemplatePlace> Judgement::templatePlace(const QString& name) const
{
    QStringList dirs;
    for (const TemplateDirectory& directory : directories)
        dirs.append(directory.dir);
    const Kv::TemplateSource source = Kv::findTemplateFile(name, templateMap, dirs);
    if (source.route == Kv::TemplateSource::None)
        return std::nullopt;
    return tagIn(cleanAbsolute(source.file), name);
}

Judge::Stamp Judge::stampOf(const QString& path) const
{
    Stamp stamp;
    const auto held = m_held.constFind(path);
    // A held text goes before the disk. Its size and time stay -1, and the held flag alone makes
    // the stamp differ once the file is read from disk again.
    if (held != m_held.cend()) {
        stamp.held = true;
        stamp.content = *held;
        return stamp;
    }
    const QFileInfo info(path);
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    return stamp;
}

void Judge::readChanged(const JudgedFiles& files)
{
    struct Read
    {
        QString path;
        Stamp stamp;
        QList<Stamp> stamps;
        QStringList dirFiles;
    };
    QList<Read> maps;
    QList<Read> changed;
    QSet<QString> judged;
    const auto readIfChanged = [&](const QString& path) {
        judged.insert(path);
        // The stamp is taken before the file is read. If the file changes in between, the kept
        // stamp is the older one, and the next judging reads the file again.
        Stamp stamp = stampOf(path);
        const auto kept = m_files.constFind(path);
        if (kept == m_files.cend() || !(kept->stamp == stamp))
            changed.append({path, stamp, {}, {}});
        return stamp;
    };
    for (const QString& path : files.looseTemplateFiles)
        readIfChanged(path);
    for (const auto& dir : files.templateDirectories) {
        QList<Stamp> stamps;
        for (const QString& path : dir.second)
            stamps.append(readIfChanged(path));
        // The stamps are compared in order and number, so a file added to or removed from the
        // directory rebuilds its map just as a changed one does.
        const auto kept = m_maps.constFind(dir.first);
        if (kept == m_maps.cend() || kept->stamps != stamps)
            maps.append({dir.first, Stamp(), stamps, dir.second});
    }
    // Files no longer judged are forgotten, and so are the maps of directories no longer judged.
    for (auto kept = m_files.begin(); kept != m_files.end();)
        kept = judged.contains(kept.key()) ? std::next(kept) : m_files.erase(kept);
    for (auto kept = m_maps.begin(); kept != m_maps.end();) {
        const bool stays = std::any_of(files.templateDirectories.cbegin(), files.templateDirectories.cend(),
            [&](const auto& dir) { return dir.first == kept.key(); });
        kept = stays ? std::next(kept) : m_maps.erase(kept);
    }

    // The maps first: the map builder reads each directory's files again, the longest jobs.
    struct Made
    {
        QHash<QString, QString> map;
        std::optional<TemplateFile> file;
    };
    // One index runs over both lists: with 2 maps and 3 changed files, indexes 0 and 1 build maps,
    // and 2 to 4 read changed files 0 to 2.
    const int mapCount = maps.size();
    Progress silent(QString(), 0);
    const CapturedLibraryOutput captured;
    const QList<Made> made = orderedParallelMap(
        mapCount + changed.size(), defaultJobs(), silent, &toolsWithParseFunctions,
        [&](std::unique_ptr<Kv::TemplateTools>& tools, int index) {
            if (index >= mapCount)
                return Made{{}, readTemplateFile(*tools, changed.at(index - mapCount).path)};
            Made built;
            // A file that cannot be read stops the scan; that file is reported on its own.
            Kv::buildTemplateMap(maps.at(index).path, built.map, m_held, nullptr);
            for (QString& path : built.map)
                path = QDir::cleanPath(path);
            return built;
        },
        [](int) { return false; });
    // The caches are written only here, after all jobs have returned, so the jobs need no lock.
    // The order of made is that of the indexes, and file is set for each index from mapCount on.
    for (int i = 0; i < mapCount; ++i)
        m_maps.insert(maps.at(i).path, {maps.at(i).stamps, made.at(i).map});
    for (int i = 0; i < changed.size(); ++i)
        m_files.insert(changed.at(i).path, {changed.at(i).stamp, *made.at(mapCount + i).file});
}

Judgement Judge::judge(const JudgedFiles& files, const Settings& settings)
{
    // The snapshot comes first because both stampOf and the map builder read m_held.
    m_held = SourceText::heldFiles();
    readChanged(files);

    Judgement judgement;
    for (const auto& dir : files.templateDirectories) {
        TemplateDirectory directory;
        directory.dir = dir.first;
        directory.freshMap = m_maps.value(dir.first).map;
        for (const QString& path : dir.second) {
            // The index is taken before the append, so the first file gets 0; swapping the two
            // lines would shift every index by one.
            directory.fileIndex.insert(path, directory.files.size());
            directory.files.append(m_files.value(path).file);
        }
        // insert replaces an existing entry, which is how a later directory's entry comes to win.
        for (auto entry = directory.freshMap.cbegin(); entry != directory.freshMap.cend(); ++entry)
            judgement.templateMap.insert(entry.key(), entry.value());
        judgement.directories.append(directory);
    }
    for (const QString& path : files.looseTemplateFiles)
        judgement.looseFiles.append(m_files.value(path).file);

    for (const TemplateFile& file : qAsConst(judgement.looseFiles))
        addFindings(judgement, file.validation.findings());
    const QList<Findings> judged = judgedDirectories(judgement.directories, defaultJobs());
    for (int index = 0; index < judgement.directories.size(); ++index) {
        for (const TemplateFile& file : judgement.directories.at(index).files)
            addFindings(judgement, file.validation.findings());
        addFindings(judgement, judged.at(index));
    }
    judgeActions(judgement, files, settings);
    return judgement;
}

} // namespace Velmora::Tarn::KvTool::Lsp
