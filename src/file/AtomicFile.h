#ifndef TARNKV_ATOMICFILE_H
#define TARNKV_ATOMICFILE_H

#include "FileIdentity.h"
#include "common/AutotestExport.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace Velmora::Tarn::Kv {

// A file that the library writes, in full or not at all (but for a kill or a
// power loss during a write in place, below), and that is on disk when the
// save says so. The whole new content is made in memory first, so text that
// cannot be encoded fails the save before the file is touched.
//
// A file is normally replaced: the content goes to a temporary file beside the
// target; once every byte of it has reached the disk and it has the old file's
// owner, group, mode and extended attributes (see FileIdentity), it replaces
// the old file, and the directory is synced. A save that fails before the
// replacement leaves the previous file as it was and no temporary file behind;
// one whose directory cannot be synced has replaced the file but still fails,
// since a power loss could undo the replacement. Symbolic links are followed
// and stay links.
//
// Where a replacement would not be the same file, the file is written in place
// instead, keeping all it is but for the set-id bits, which the system clears
// when anyone but root writes a file: when it has a second name (a hard link),
// when the saver cannot give a new file its owner and group (another user's
// file), when the directory takes no new file, or when it is a sticky one and
// the file is neither the saver's nor in a directory of the saver's. That
// write is not atomic: readers see it happen, and a kill or a power loss half
// way leaves a mix of old and new. A write, truncation or sync that fails puts
// the old bytes back (read into memory before the write) and fails the save;
// its error says so should the putting back fail as well. A file the saver may
// write but not read is still written in place, but has nothing to put back.
//
// What is no regular file is written as it is, never replaced: a device takes
// the content as it likes; a pipe without a reader fails at once, and one with
// a reader gets the whole content; a directory or a socket fails to open, with
// the system's reason.
class TARNKV_INTERNAL_EXPORT AtomicFile
{
public:
    explicit AtomicFile(const QString& fileName);

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the target for writing, and the device that takes the content in
    // text mode.
    bool open();
    // Where the content is made: memory, until the commit.
    QIODevice* device();

    // Makes what was written the file's content when writerOk is true;
    // otherwise the target stays untouched. True when the file now holds the
    // new content on disk. A writer can only fail on text it cannot encode.
    bool commit(bool writerOk);

    QString errorString() const;

private:
    enum class Way {
        Replace,
        InPlace,
        Stream
    };

    bool openInPlace();
    bool openStream();
    bool replace(const QByteArray& content);
    bool writeStream(const QByteArray& content);
    void discardTemporaryFile();

    const QString m_fileName;
    QBuffer m_content;
    Way m_way = Way::Replace;
    QString m_error;
    // Replace: the temporary file, the file it replaces, and its directory.
    QSaveFile m_saveFile;
    FileIdentity m_target;
    QString m_directory;
    // In place or no regular file: the target itself.
    QFile m_file;
};

} // namespace Velmora::Tarn::Kv

#endif
