#ifndef TARNKV_DISKSYNC_H
#define TARNKV_DISKSYNC_H

#include <QString>

namespace Velmora::Tarn::Kv {

// True once the open file fd is on disk, or when its file system cannot sync
// it (it answers EINVAL or EROFS) and keeps its own order; false, with errno
// set, when the sync fails.
bool syncToDisk(int fd);

// The same for the file that a save writes, with error set to the reason.
bool syncSavedFileToDisk(int fd, QString& error);

} // namespace Velmora::Tarn::Kv

#endif
