#ifndef TARNKV_ATOMICFILE_H
#define TARNKV_ATOMICFILE_H

#include "AutotestExport.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace Velmora::Tarn::Kv {

// A file that the library writes, in full or not at all: the new content goes
// to a temporary file that replaces the old one only once every byte of it
// has reached the disk, so a failed save leaves the previous file as it was.
// A target that exists and is no regular file (a device, a pipe) cannot be
// replaced and is written directly.
class TARNKV_AUTOTEST_EXPORT AtomicFile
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
    // holds the new content. A writer that reports failure while the device
    // has none is taken to have met text it cannot encode.
    bool commit(bool writerOk);

    QString errorString() const;

private:
    QFileDevice& file();
    const QFileDevice& file() const;

    const bool m_direct;
    QString m_error;
    QSaveFile m_saveFile;
    QFile m_directFile;
};

} // namespace Velmora::Tarn::Kv

#endif
