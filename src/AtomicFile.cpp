#include "AtomicFile.h"

#include <QFileInfo>

namespace Velmora::Tarn::Kv {

namespace {

bool isSpecialFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

AtomicFile::AtomicFile(const QString& fileName)
    : m_direct(isSpecialFile(fileName))
    , m_saveFile(fileName)
    , m_directFile(fileName)
{
}

bool AtomicFile::open()
{
    return file().open(QIODevice::WriteOnly | QIODevice::Text);
}

QIODevice* AtomicFile::device()
{
    return &file();
}

bool AtomicFile::commit(bool writerOk)
{
    // A short write or a failed final flush can leave QSaveFile::commit()
    // reporting success over a truncated file, so both are checked first.
    const bool deviceOk = file().error() == QFileDevice::NoError;
    const bool written = writerOk && deviceOk && file().flush();
    if (!written) {
        // A writer that fails while its device is fine met text it cannot encode.
        m_error = !writerOk && deviceOk ? QStringLiteral("The content has characters that cannot be encoded")
                                        : file().errorString();
    }
    if (m_direct) {
        m_directFile.close();
        return written && m_directFile.error() == QFileDevice::NoError;
    }
    if (!written) {
        m_saveFile.cancelWriting();
        m_saveFile.commit(); // discards the temporary file
        return false;
    }
    return m_saveFile.commit();
}

QString AtomicFile::errorString() const
{
    return m_error.isEmpty() ? file().errorString() : m_error;
}

QFileDevice& AtomicFile::file()
{
    return m_direct ? static_cast<QFileDevice&>(m_directFile) : m_saveFile;
}

const QFileDevice& AtomicFile::file() const
{
    return m_direct ? static_cast<const QFileDevice&>(m_directFile) : m_saveFile;
}

} // namespace Velmora::Tarn::Kv
