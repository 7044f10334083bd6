/*
 * Syncs open descriptors with fsync and turns a failure into error text.
 */
#include "DiskSync.h"

#include <unistd.h>

#include <cerrno>

namespace Velmora::Tarn::Kv {

bool syncToDisk(int fd)
{
    // The short-circuit reads errno only after fsync fails, never a stale value.
    return fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
}

bool syncSavedFileToDisk(int fd, QString& error)
{
    if (syncToDisk(fd))
        return true;
    error = QStringLiteral("Could not sync the file to disk: ") + qt_error_string(errno);
    return false;
}

} // namespace Velmora::Tarn::Kv
