#ifndef TARNKV_TEMPLATEFILEPREFETCH_H
#define TARNKV_TEMPLATEFILEPREFETCH_H

#include "template/TemplateRecord.h"

#include <QFuture>
#include <QHash>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace Velmora::Tarn::Kv {

// Reads template files into records ahead of the calling thread, on threads
// of its own, in the order in which they are expected to be asked for; the
// calling thread takes each when it needs it and makes the objects. A few
// files per thread are read ahead, so that the records waiting to be taken
// stay few.
class TemplateFilePrefetch
{
public:
    // threads: those that read besides the calling thread; with none, every
    // file is read when it is taken.
    TemplateFilePrefetch(const QStringList& files, int threads);
    // Waits for the readings under way; those not begun are dropped.
    ~TemplateFilePrefetch();

    TemplateFilePrefetch(const TemplateFilePrefetch&) = delete;
    TemplateFilePrefetch& operator=(const TemplateFilePrefetch&) = delete;

    // The reading of file, waited for. A file that was not expected, or was
    // taken before, is read here.
    std::shared_ptr<const TemplateFileRecord> take(const QString& file);
    // Lets go of a record taken, on a reading thread, a few at a time: the
    // memory it holds is theirs, and freeing it here would make the calling
    // thread wait for them.
    void dispose(std::shared_ptr<const TemplateFileRecord> record);

private:
    using Reading = QFuture<std::shared_ptr<const TemplateFileRecord>>;

    // Starts the readings up to the one at index and a window beyond it.
    void startThrough(int index);

    const QStringList m_files;
    QHash<QString, int> m_indexOf;
    // Started in the order of the files; a taken one is let go.
    std::vector<Reading> m_readings;
    std::vector<bool> m_taken;
    std::vector<std::shared_ptr<const TemplateFileRecord>> m_disposed;
    int m_window;
    QThreadPool m_pool;
};

} // namespace Velmora::Tarn::Kv

#endif
