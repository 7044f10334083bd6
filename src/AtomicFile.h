#ifndef TARNKV_ATOMICFILE_H
#define TARNKV_ATOMICFILE_H

#include "AutotestExport.h"
#include "FileIdentity.h"

#include <QSaveFile>
#include <QString>

namespace Velmora::Tarn::Kv {

// A file that the library writes, in full or not at all, and that is on disk
// when the save says so. The new content goes to a temporary file beside the
// target; once every byte of it has reached the disk and it has the old
// file's owner, group, mode and extended attributes (see FileIdentity), it
// replaces the old file, and the directory is synced. A save that fails
// before the replacement leaves the previous file as it was and no temporary
// file behind; one whose directory cannot be synced has replaced the file
// but still fails, since a power loss could undo the replacement.
// The one exception to atomicity: where the directory takes no new file but
// the file may be written, the file is written in place, keeping what it is.
// Only regular files are saved: a device, a pipe or a socket is refused at
// once, so that a save never blocks on its target.
class TARNKV_INTERNAL_EXPORT AtomicFile
{
public:
    explicit AtomicFile(const QString& fileName);

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens for writing in text mode.
    bool open();
    QIODevice* device();

    // Makes what was written the file's content when writerOk is true and the
    // device took every byte; otherwise discards it. True when the file now
    // holds the new content on disk. A writer that reports failure while the
    // device has none is taken to have met text it cannot encode.
    bool commit(bool writerOk);

    QString errorString() const;

private:
    bool keepIdentityAndSync();

    QString m_error;
    QSaveFile m_saveFile;
    // The file that the temporary file replaces, and its directory.
    FileIdentity m_target;
    QString m_directory;
    bool m_inPlace = false;
};

} // namespace Velmora::Tarn::Kv

#endif
