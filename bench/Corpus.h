#ifndef TARNKV_BENCH_CORPUS_H
#define TARNKV_BENCH_CORPUS_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Velmora::Tarn::Kv::Bench {

// Action files in one directory, the actions of distinct names and scripts.
struct ActionSet
{
    QString directory;
    QStringList files;
    QStringList names;
    QStringList scripts;
    qint64 fileBytes = 0;
};

// Template directories as the corpus writes them.
struct TemplateTree
{
    QStringList directories;
    // Absolute paths, directory by directory, each directory in name order.
    QStringList files;
    QStringList names;
    qint64 fileBytes = 0;
};

// A large synthetic set of template and action files, written into a
// temporary directory the first time it is asked for and removed at exit.
//
// Templates: 10 directories of 100 ".tcmd" files, 10 templates a file, each
// directory with its ".map" (no file is named after its templates, so every
// template is found through the map). The names are unique; the parameters
// take every type, and the properties every value kind. Actions: 20 ".tqrb"
// files of 250 actions each, of every type, without icons; for the figures of
// growth, 50 more files of 1,000 actions each.
class Corpus
{
public:
    static constexpr int TemplateDirectoryCount = 10;
    static constexpr int TemplateFilesPerDirectory = 100;
    static constexpr int TemplatesPerFile = 10;
    static constexpr int TemplateCount = TemplateDirectoryCount * TemplateFilesPerDirectory * TemplatesPerFile;
    static constexpr int ActionFileCount = 20;
    static constexpr int ActionsPerFile = 250;
    static constexpr int ActionCount = ActionFileCount * ActionsPerFile;
    static constexpr int ScaleActionFileCount = 50;
    static constexpr int ScaleActionsPerFile = 1000;
    static constexpr int ScaleActionCount = ScaleActionFileCount * ScaleActionsPerFile;

    static const Corpus& instance();

    TemplateTree templates;

    ActionSet actions;
    ActionSet scaleActions;

private:
    Corpus();

    ActionSet writeActions(const QString& directoryName, int fileCount, int actionsPerFile);

    QTemporaryDir m_root;
};

// Ten times the corpus's templates, for what grows with the size of a host's
// template tree: 100 directories written as the corpus's, without maps, and a
// twin of each that holds its map and links to its files. Written into a
// temporary directory of its own the first time it is asked for.
class LargeTemplateTree
{
public:
    static constexpr int DirectoryCount = 100;
    static constexpr int TemplateCount = DirectoryCount * Corpus::TemplateFilesPerDirectory * Corpus::TemplatesPerFile;

    static const LargeTemplateTree& instance();

    TemplateTree unmapped;
    QStringList mappedDirectories;

private:
    LargeTemplateTree();

    QTemporaryDir m_root;
};

} // namespace Velmora::Tarn::Kv::Bench

#endif
