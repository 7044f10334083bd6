#ifndef KVTOOL_INPUTFILES_H
#define KVTOOL_INPUTFILES_H

#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool {

// name in dir, written the way the user wrote dir, so that findings name files as the user does.
QString joinPath(const QString& dir, const QString& name);

// A file in dir, given by its absolute path, written the way the user wrote
// dir; a file elsewhere keeps its absolute path.
QString shownPath(const QString& dir, const QString& absolutePath);

// The files of dir that match one of patterns, as the library lists a
// directory: files only, no hidden ones, the patterns without regard to
// case, by name ignoring case; each joined to dir.
QStringList filesOf(const QString& dir, const QStringList& patterns);

// dir and, when recursing, each directory below it (hidden ones aside), dir
// first and each one's sub-directories after its files, in name order
// ignoring case; each joined to dir. With budget, as many as it counts, each
// one counted off it.
QStringList directoriesOf(const QString& dir, bool recurse, int* budget = nullptr);

// For a path as the user gave it whose bytes are not valid in the locale's
// encoding, so that no file of that name can be opened: the finding, naming
// it as far as its bytes allow. None for every other path.
std::optional<Finding> unreadableName(const QString& path);

// What the listings above pass over without a word: dir itself when it
// cannot be listed, and each entry that would be read (a file that matches
// one of patterns, a directory when recursing) whose name is not valid in
// the locale's encoding. Hidden entries aside, in the order of their bytes.
Findings unlistedEntries(const QString& dir, const QStringList& patterns, bool recurse);

// For a command that reads the one directory dir whole (map, show): the
// status to exit with when dir cannot be read (its name, its listing, the
// name of a file that matches one of patterns) or is no directory, each
// reported on the standard error; none when it can be read.
std::optional<ExitStatus> unreadableDirectory(const QString& dir, const QStringList& patterns);

// The files named by paths: a file stands for itself (also one whose text
// SourceText holds), a directory for its files that match one of patterns,
// and when recursing for those of the directories below it. A path that is
// neither is missing; a name or a directory that cannot be read is unreadable.
struct InputFiles
{
    QStringList files;
    Findings missing;
    Findings unreadable;

    // Whether every path names something that was read.
    bool isComplete() const { return missing.isEmpty() && unreadable.isEmpty(); }
    // Whether the paths name nothing at all: no file, and nothing missing or unreadable.
    bool isEmpty() const { return files.isEmpty() && isComplete(); }
    int fileCount() const { return files.size(); }
};

InputFiles inputFiles(const QStringList& paths, const QStringList& patterns, bool recurse);

} // namespace Velmora::Tarn::KvTool

#endif
