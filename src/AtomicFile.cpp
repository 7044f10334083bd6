#include "AtomicFile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Velmora::Tarn::Kv {

namespace {

// Where QSaveFile puts the new file: at the end of the symbolic links, also
// of one that leads nowhere yet.
QString finalPath(const QString& fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// A file system that cannot sync this file says so with these; the sync is
// then left to it.
bool isUnsupported(int error)
{
    return error == EINVAL || error == EROFS;
}

bool sync(int fd)
{
    return fsync(fd) == 0 || isUnsupported(errno);
}

// A rename is on disk only once its directory is. A directory that the
// process cannot open leaves that to the file system.
bool syncDirectory(const QString& dir, QString& error)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool synced = sync(fd);
    if (!synced)
        error = QStringLiteral("The file was replaced, but its directory could not be synced to disk: ")
            + qt_error_string(errno);
    close(fd);
    return synced;
}

} // namespace

AtomicFile::AtomicFile(const QString& fileName)
    : m_saveFile(fileName)
{
    m_saveFile.setDirectWriteFallback(true);
}

bool AtomicFile::open()
{
    const QString path = finalPath(m_saveFile.fileName());
    m_target = FileIdentity::of(path);
    m_directory = QFileInfo(path).absolutePath();
    if (m_target.exists() && !m_target.isRegularFile()) {
        m_error = QStringLiteral("Not a regular file");
        return false;
    }
    if (!m_saveFile.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    m_inPlace = m_target.isOpenAs(m_saveFile.handle());
    return true;
}

QIODevice* AtomicFile::device()
{
    return &m_saveFile;
}

bool AtomicFile::commit(bool writerOk)
{
    // A short write or a failed final flush can leave QSaveFile::commit()
    // reporting success over a truncated file, and it ignores a failed sync,
    // so all three are checked first.
    const bool deviceOk = m_saveFile.error() == QFileDevice::NoError;
    bool written = writerOk && deviceOk && m_saveFile.flush();
    if (!written) {
        // A writer that fails while its device is fine met text it cannot encode.
        m_error = !writerOk && deviceOk ? QStringLiteral("The content has characters that cannot be encoded")
                                        : m_saveFile.errorString();
    } else {
        written = keepIdentityAndSync();
    }
    if (!written) {
        m_saveFile.cancelWriting();
        m_saveFile.commit(); // discards the temporary file
        return false;
    }
    if (!m_saveFile.commit())
        return false;
    return m_inPlace || syncDirectory(m_directory, m_error);
}

bool AtomicFile::keepIdentityAndSync()
{
    const int fd = m_saveFile.handle();
    if (!m_inPlace && m_target.exists() && !m_target.giveTo(fd, m_error))
        return false;
    if (!sync(fd)) {
        m_error = QStringLiteral("Could not sync the file to disk: ") + qt_error_string(errno);
        return false;
    }
    return true;
}

QString AtomicFile::errorString() const
{
    return m_error.isEmpty() ? m_saveFile.errorString() : m_error;
}

} // namespace Velmora::Tarn::Kv
