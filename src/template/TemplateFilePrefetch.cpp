/*
 * Hands one calling thread the records of an ordered list of files, parsed ahead on a private
 * pool. A file's index in that list ties the state together: m_indexOf finds it, m_readings and
 * m_taken are addressed by it, and taking a file moves the window of started readings forward. No
 * lock guards these members, so take() and dispose() belong on one thread; the pool's tasks touch
 * none of them.
 */
#include "TemplateFilePrefetch.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace Velmora::Tarn::Kv {

namespace {

// Readings started ahead of the one taken, for each reading thread.
constexpr int FilesAheadPerThread = 4;
// Records let go of in one task of a reading thread.
constexpr std::size_t RecordsDisposedTogether = 16;

std::shared_ptr<const TemplateFileRecord> readRecord(const QString& file)
{
    return std::make_shared<const TemplateFileRecord>(readTemplateFileRecord(file));
}

} // namespace

TemplateFilePrefetch::TemplateFilePrefetch(const QStringList& files, int threads)
    : m_files(files)
    , m_window(std::max(0, threads) * FilesAheadPerThread)
{
    m_indexOf.reserve(m_files.size());
    m_taken.resize(std::size_t(m_files.size()), false);
    for (int i = 0; i < m_files.size(); ++i)
        m_indexOf.insert(m_files.at(i), i);
    m_pool.setMaxThreadCount(std::max(1, threads));
    // Index -1 stands before the first file: 2 threads make a window of 8, so files 0 to 7 start
    // here.
    if (threads > 0)
        startThrough(-1);
}

TemplateFilePrefetch::~TemplateFilePrefetch()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void TemplateFilePrefetch::startThrough(int index)
{
    const int last = std::min(int(m_files.size()) - 1, index + m_window);
    // The number of readings is also the next index to start, so no index is started twice.
    while (int(m_readings.size()) <= last) {
        const QString& file = m_files.at(int(m_readings.size()));
        m_readings.push_back(QtConcurrent::run(&m_pool, &readRecord, file));
    }
}

void TemplateFilePrefetch::dispose(std::shared_ptr<const TemplateFileRecord> record)
{
    if (m_window == 0)
        return;
    m_disposed.push_back(std::move(record));
    if (m_disposed.size() < RecordsDisposedTogether)
        return;
    auto records = std::make_shared<std::vector<std::shared_ptr<const TemplateFileRecord>>>(std::move(m_disposed));
    // A moved-from vector is in an unspecified state; this makes it surely empty for the next
    // batch.
    m_disposed.clear();
    m_pool.start([records]() { records->clear(); });
}

std::shared_ptr<const TemplateFileRecord> TemplateFilePrefetch::take(const QString& file)
{
    const auto expected = m_indexOf.constFind(file);
    if (m_window == 0 || expected == m_indexOf.cend() || m_taken[std::size_t(*expected)])
        return readRecord(file);
    startThrough(*expected);
    // Marked because the exchange below leaves an empty future in the slot, which a second take
    // must not ask for a result.
    m_taken[std::size_t(*expected)] = true;
    // Waits for the reading, or runs it here should no thread have begun it.
    const Reading reading = std::exchange(m_readings[std::size_t(*expected)], Reading());
    return reading.result();
}

} // namespace Velmora::Tarn::Kv
