#ifndef KVTOOL_NATIVEDIRECTORY_H
#define KVTOOL_NATIVEDIRECTORY_H

#include <QByteArray>
#include <QList>

// Directories listed in the system's bytes, whatever encoding their names
// are in, which Qt cannot list; with process/StandardStreams.h, the only
// calls of the operating system that a port to another system changes.
namespace Velmora::Tarn::KvTool::NativeDirectory {

// The names in dir, "." and ".." aside; false, with the errno value in
// error, when dir cannot be listed.
bool list(const QByteArray& dir, QList<QByteArray>& names, int& error);

// What an entry of a directory is, by its path in the system's bytes.
enum class EntryKind {
    Directory, // not through a symbolic link
    File,      // a regular file, also through a symbolic link
    Other
};

EntryKind kindOf(const QByteArray& path);

} // namespace Velmora::Tarn::KvTool::NativeDirectory

#endif
