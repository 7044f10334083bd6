#ifndef KVTOOL_PORTABILITY_H
#define KVTOOL_PORTABILITY_H

#include <QByteArray>
#include <QList>

#include <cstdio>

// The tool's only calls of the operating system beyond Qt and the C++
// library: a port to another system changes this file's source alone.
namespace Velmora::Tarn::KvTool::Portability {

// Points the standard output's descriptor at file, or at the null device when
// file is null. Gives what restoreStandardOutput() needs, -1 if it failed.
int redirectStandardOutput(std::FILE* file);
// Puts back the standard output that redirectStandardOutput() moved; -1 does nothing.
void restoreStandardOutput(int saved);

// Whether the standard error is a terminal, where a progress line helps.
bool standardErrorIsTerminal();
// Whether the standard output is a terminal, where findings get colour and a caret line.
bool standardOutputIsTerminal();

// The names in dir, "." and ".." aside, in the system's bytes, whatever
// encoding they are in; false, with the errno value in error, when dir cannot
// be listed.
bool listDirectory(const QByteArray& dir, QList<QByteArray>& names, int& error);

// What an entry of a directory is, by its path in the system's bytes.
enum class EntryKind {
    Directory, // not through a symbolic link
    File,      // a regular file, also through a symbolic link
    Other
};

EntryKind entryKind(const QByteArray& path);

} // namespace Velmora::Tarn::KvTool::Portability

#endif
