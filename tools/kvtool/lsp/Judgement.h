#ifndef KVTOOL_LSP_JUDGEMENT_H
#define KVTOOL_LSP_JUDGEMENT_H

#include "checks/ActionReading.h"
#include "checks/TemplateDirectory.h"
#include "lsp/Settings.h"
#include "reporting/Finding.h"

#include "file/SourceFile.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

// Where a template's start tag is: its file, clean and absolute, and the
// tag's place, from 1; line 0 when the file defines no template of the name.
struct TemplatePlace
{
    QString file;
    qint64 line = 0;
    qint64 column = 0;
};

// What the server found in the workspace in its last judging: the findings
// of every file, and what completion, hover and navigation ask of it.
struct Judgement
{
    // The findings of every rule, by the file's clean absolute path; once
    // judged, the server keeps those it reports.
    QHash<QString, Findings> findings;
    // The template directories, each as "kvtool check" reads one, in the
    // order of the pool that the workspace stands for.
    QList<TemplateDirectory> directories;
    // Template files read alone, outside every directory read (an open file not yet saved).
    QList<TemplateFile> looseFiles;
    // The maps of the directories built afresh, together, a later directory's entry over an earlier one's.
    QHash<QString, QString> templateMap;
    // The action files read into one pool, in order.
    ActionReading actions;

    // The template file at the clean absolute path; null when none was read.
    const TemplateFile* templateFile(const QString& path) const;
    // The directory at the clean absolute path; null when it is none of them.
    const TemplateDirectory* directory(const QString& path) const;
    // The names that a pool over the directories finds.
    QStringList templateNames() const;
    // Where a pool over the directories finds name; none when it finds no file.
    std::optional<TemplatePlace> templatePlace(const QString& name) const;
    // The last start tag of name in file, as the pool keeps the later of two; line 0 when there is none.
    TemplatePlace tagIn(const QString& file, const QString& name) const;
};

// What the server judges: the template directories with their files, the
// template files outside them, and the action files, by clean absolute paths;
// and the commands the host registers, which scripts may name beside the
// templates, none when tqrb-unknown-command runs on no file.
struct JudgedFiles
{
    QList<QPair<QString, QStringList>> templateDirectories;
    QStringList looseTemplateFiles;
    QStringList actionFiles;
    std::optional<QStringList> commands;
};

// Judges the files, their texts SourceText's where it holds them, as
// "kvtool check" and "kvtool actions --check" judge them, with settings'
// icon directories. A template file read before whose text and time stamp
// are the same is not read again, nor the map of a directory whose files are
// all the same.
class Judge
{
public:
    Judgement judge(const JudgedFiles& files, const Settings& settings);

private:
    // What a file was when it was read: the text held, or the disk's size and time.
    struct Stamp
    {
        bool held = false;
        QByteArray content;
        qint64 size = -1;
        qint64 modified = -1;

        bool operator==(const Stamp& other) const
        {
            return held == other.held && content == other.content && size == other.size && modified == other.modified;
        }
    };
    struct ReadFile
    {
        Stamp stamp;
        TemplateFile file;
    };
    struct BuiltMap
    {
        QList<Stamp> stamps;
        QHash<QString, QString> map;
    };

    Stamp stampOf(const QString& path) const;
    // Reads the files and builds the maps of the directories that changed
    // since they were read, on every core; the rest is kept.
    void readChanged(const JudgedFiles& files);

    Kv::HeldFiles m_held;
    QHash<QString, ReadFile> m_files;
    QHash<QString, BuiltMap> m_maps;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
