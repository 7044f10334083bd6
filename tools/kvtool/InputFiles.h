#ifndef KVTOOL_INPUTFILES_H
#define KVTOOL_INPUTFILES_H

#include "Finding.h"

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool {

// name in dir, written the way the user wrote dir, so that findings name files as the user does.
QString joinPath(const QString& dir, const QString& name);

// A file in dir, given by its absolute path, written the way the user wrote
// dir; a file elsewhere keeps its absolute path.
QString shownPath(const QString& dir, const QString& absolutePath);

// The files of dir that match pattern, as the library lists a directory:
// files only, no hidden ones, the pattern without regard to case, by name
// ignoring case; each joined to dir.
QStringList filesOf(const QString& dir, const QString& pattern);

// dir and, when recursing, each directory below it (hidden ones aside), dir
// first and each one's sub-directories after its files, in name order
// ignoring case; each joined to dir.
QStringList directoriesOf(const QString& dir, bool recurse);

// The files named by paths: a file stands for itself, a directory for its
// files that match pattern, and when recursing for those of the directories
// below it. A path that is neither is a finding.
struct InputFiles
{
    QStringList files;
    Findings missing;
};

InputFiles inputFiles(const QStringList& paths, const QString& pattern, bool recurse);

} // namespace Velmora::Tarn::KvTool

#endif
