/*
 * Lists directories and classifies their entries through POSIX calls on plain bytes, so that no
 * name has to survive a decoding.
 */
#include "input/NativeDirectory.h"

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

namespace Velmora::Tarn::KvTool::NativeDirectory {

bool list(const QByteArray& dir, QList<QByteArray>& names, int& error)
{
    DIR* const listing = opendir(dir.constData());
    if (!listing) {
        error = errno;
        return false;
    }
    for (;;) {
        // readdir() keeps errno at the end of the listing, and sets it after a failure.
        errno = 0;
        const dirent* const entry = readdir(listing);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    // Saved before closedir(), which may change errno; 0 means that the listing came to its end.
    error = errno;
    closedir(listing);
    return error == 0;
}

EntryKind kindOf(const QByteArray& path)
{
    struct stat status;
    // lstat() does not follow links, so a link to a directory is no Directory; stat() then finds
    // no regular file behind it, which leaves Other.
    if (lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return EntryKind::Directory;
    if (stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return EntryKind::File;
    return EntryKind::Other;
}

} // namespace Velmora::Tarn::KvTool::NativeDirectory
