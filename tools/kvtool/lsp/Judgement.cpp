#include "lsp/Judgement.h"

#include "checks/ActionChecks.h"
#include "checks/DefinitionChecks.h"
#include "checks/SavedMapCheck.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "process/OrderedParallelMap.h"
#include "process/Progress.h"

#include "template/PlacedLoading.h"
#include "template/TemplateLookup.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void addFindings(Judgement& judgement, const Findings& found, const Settings& settings)
{
    for (const Finding& finding : found) {
        if (settings.isEnabled(finding.rule))
            judgement.findings[cleanAbsolute(finding.file)].append(finding);
    }
}

void judgeActions(Judgement& judgement, const QStringList& files, const Settings& settings)
{
    Kv::Action::setIconDirList(settings.iconDirectories);
    Kv::ActionPool::setActionFilter(&readEveryAction);
    InputFiles input;
    input.files = files;
    judgement.actions = readActionFiles(input);
    QHash<QString, const Kv::Action*> byName;
    for (const KeptAction& kept : keptActions(*judgement.actions.pool, judgement.actions.scans))
        byName.insert(kept.action->name(), kept.action);
    std::optional<QStringList> knownCommands;
    if (settings.isEnabled(RuleId::TqrbUnknownCommand))
        knownCommands = judgement.templateNames() + settings.commands;
    addFindings(judgement, judgement.actions.errors, settings);
    addFindings(judgement, checkActions(judgement.actions.scans, byName, knownCommands), settings);
}

} // namespace

const TemplateFile* Judgement::templateFile(const QString& path) const
{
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

QHash<QString, TemplateFile> Judge::readFiles(const QStringList& paths)
{
    QHash<QString, TemplateFile> read;
    QStringList stale;
    QList<Stamp> staleStamps;
    for (const QString& path : paths) {
        const Stamp stamp = stampOf(path);
        const auto kept = m_files.constFind(path);
        if (kept != m_files.cend() && kept->stamp == stamp) {
            read.insert(path, kept->file);
        } else {
            stale.append(path);
            staleStamps.append(stamp);
        }
    }
    Progress silent(QString(), 0);
    const QList<TemplateFile> fresh = readTemplateFiles(stale, defaultJobs(), silent);
    for (int i = 0; i < fresh.size(); ++i) {
        m_files.insert(stale.at(i), {staleStamps.at(i), fresh.at(i)});
        read.insert(stale.at(i), fresh.at(i));
    }
    return read;
}

QHash<QString, QString> Judge::freshMap(const QString& dir, const QStringList& files)
{
    QList<Stamp> stamps;
    for (const QString& file : files)
        stamps.append(stampOf(file));
    const auto kept = m_maps.constFind(dir);
    if (kept != m_maps.cend() && kept->stamps == stamps)
        return kept->map;
    QHash<QString, QString> map;
    {
        const CapturedLibraryOutput captured;
        // A file that cannot be read stops the scan; that file is reported on its own.
        Kv::buildTemplateMap(dir, map, m_held, nullptr);
    }
    for (QString& path : map)
        path = QDir::cleanPath(path);
    m_maps.insert(dir, {stamps, map});
    return map;
}

Judgement Judge::judge(const JudgedFiles& files, const Settings& settings)
{
    m_held = SourceText::heldFiles();
    QStringList paths = files.looseTemplateFiles;
    for (const auto& dir : files.templateDirectories)
        paths += dir.second;
    const QHash<QString, TemplateFile> read = readFiles(paths);
    // Files no longer judged are forgotten.
    for (auto kept = m_files.begin(); kept != m_files.end();)
        kept = read.contains(kept.key()) ? std::next(kept) : m_files.erase(kept);

    Judgement judgement;
    for (const auto& dir : files.templateDirectories) {
        TemplateDirectory directory;
        directory.dir = dir.first;
        directory.freshMap = freshMap(dir.first, dir.second);
        for (const QString& path : dir.second) {
            directory.fileIndex.insert(path, directory.files.size());
            directory.files.append(read.value(path));
        }
        for (auto entry = directory.freshMap.cbegin(); entry != directory.freshMap.cend(); ++entry)
            judgement.templateMap.insert(entry.key(), entry.value());
        judgement.directories.append(directory);
    }
    for (const QString& path : files.looseTemplateFiles)
        judgement.looseFiles.append(read.value(path));

    for (auto kept = m_maps.begin(); kept != m_maps.end();)
        kept = judgement.directory(kept.key()) ? std::next(kept) : m_maps.erase(kept);

    for (const TemplateFile& file : qAsConst(judgement.looseFiles))
        addFindings(judgement, file.findings(), settings);
    {
        const CapturedLibraryOutput captured;
        for (const TemplateDirectory& directory : qAsConst(judgement.directories)) {
            for (const TemplateFile& file : directory.files)
                addFindings(judgement, file.findings(), settings);
            addFindings(judgement, checkDefinitions(directory) + checkSavedMap(directory, captured), settings);
        }
    }
    judgeActions(judgement, files.actionFiles, settings);
    return judgement;
}

} // namespace Velmora::Tarn::KvTool::Lsp
