/*
 * Does the tool's descriptor, terminal and directory work with POSIX calls; the redirect hands out
 * a duplicate descriptor that the restore uses up.
 */
#include "Portability.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Tarn::KvTool::Portability {

int redirectStandardOutput(std::FILE* file)
{
    const int saved = dup(STDOUT_FILENO);
    const int sink = file ? dup(fileno(file)) : open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    return saved;
}

void restoreStandardOutput(int saved)
{
    if (saved < 0)
        return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO);
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO);
}

bool listDirectory(const QByteArray& dir, QList<QByteArray>& names, int& error)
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
    // Read before closedir(), which may set errno itself.
    error = errno;
    closedir(listing);
    // Names read before a failure stay in names, which is appended to and not cleared here.
    return error == 0;
}

EntryKind entryKind(const QByteArray& path)
{
    struct stat status;
    // lstat() sees a link itself, so a link to a directory fails here, then fails S_ISREG as
    // stat() follows it, and ends as Other.
    if (lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return EntryKind::Directory;
    if (stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return EntryKind::File;
    return EntryKind::Other;
}

} // namespace Velmora::Tarn::KvTool::Portability
