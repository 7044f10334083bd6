#include "AtomicFile.h"

#include "DiskSync.h"
#include "InPlaceWrite.h"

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

// A rename is on disk only once its directory is. A directory that the
// process cannot open leaves that to the file system.
bool syncDirectory(const QString& dir, QString& error)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool synced = syncToDisk(fd);
    if (!synced)
        error = QStringLiteral("The file was replaced, but its directory could not be synced to disk: ")
                + qt_error_string(errno);
    close(fd);
    return synced;
}

} // namespace

AtomicFile::AtomicFile(const QString& fileName)
    : m_fileName(fileName)
    , m_saveFile(fileName)
{
}

bool AtomicFile::open()
{
    m_content.open(QIODevice::WriteOnly | QIODevice::Text);
    m_target = FileIdentity::of(m_fileName);
    if (m_target.exists() && !m_target.isRegularFile())
        return openStream();
    m_directory = QFileInfo(finalPath(m_fileName)).absolutePath();
    const bool replaceable = !m_target.exists()
                             || (!m_target.hasOtherNames() && m_target.mayBeReplacedIn(FileIdentity::of(m_directory)));
    if (!replaceable)
        return openInPlace();
    // The content is made in text mode already.
    if (!m_saveFile.open(QIODevice::WriteOnly)) {
        // The directory takes no new file; or the file may not be written,
        // which the opening in place then tells.
        if (m_target.exists())
            return openInPlace();
        m_error = m_saveFile.errorString();
        return false;
    }
    if (m_target.exists() && !m_target.giveOwnerTo(m_saveFile.handle())) {
        discardTemporaryFile();
        return openInPlace();
    }
    m_way = Way::Replace;
    return true;
}

bool AtomicFile::openInPlace()
{
    m_way = Way::InPlace;
    m_file.setFileName(m_fileName);
    // Read too: the old content is kept to be put back should the write fail.
    if (m_file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return true;
    m_error = m_file.errorString();
    // A file the saver may write but not read is still written, as it always
    // was; only its old content cannot be put back. Opened without O_TRUNC,
    // which QFile would add to a write-only open.
    const int fd = ::open(QFile::encodeName(m_fileName).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        m_error.clear();
        return true;
    }
    close(fd);
    return false;
}

bool AtomicFile::openStream()
{
    m_way = Way::Stream;
    if (!m_target.isPipe()) {
        m_file.setFileName(m_fileName);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return true;
        m_error = m_file.errorString();
        return false;
    }
    // Opening a pipe waits for a reader, for ever if none comes; so it is
    // opened without waiting, and then written whole however slowly its
    // reader takes the content.
    const int fd = ::open(QFile::encodeName(m_fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno == ENXIO ? QStringLiteral("No process reads from the pipe") : qt_error_string(errno);
        return false;
    }
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0
        && m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    m_error = qt_error_string(errno);
    close(fd);
    return false;
}

QIODevice* AtomicFile::device()
{
    return &m_content;
}

bool AtomicFile::commit(bool writerOk)
{
    const QByteArray& content = m_content.data();
    if (!writerOk) {
        // The content is made in memory, so a writer that fails met text it cannot encode.
        m_error = QStringLiteral("The content has characters that cannot be encoded");
        if (m_way == Way::Replace)
            discardTemporaryFile();
        return false;
    }
    switch (m_way) {
    case Way::Replace:
        return replace(content);
    case Way::InPlace:
        return writeInPlace(m_file, content, m_error);
    case Way::Stream:
        return writeStream(content);
    }
    return false;
}

bool AtomicFile::writeStream(const QByteArray& content)
{
    qint64 written = 0;
    if (writeWhole(m_file, content, written))
        return true;
    m_error = m_file.errorString();
    return false;
}

bool AtomicFile::replace(const QByteArray& content)
{
    // A short write or a failed final flush can leave QSaveFile::commit()
    // reporting success over a truncated file, and it ignores a failed sync,
    // so all three are checked first.
    qint64 written = 0;
    const int fd = m_saveFile.handle();
    bool ready = writeWhole(m_saveFile, content, written) && m_saveFile.flush()
                 && m_saveFile.error() == QFileDevice::NoError;
    if (!ready)
        m_error = m_saveFile.errorString();
    else
        ready = (!m_target.exists() || m_target.giveModeAndAttributesTo(fd, m_error))
                && syncSavedFileToDisk(fd, m_error);
    if (!ready) {
        discardTemporaryFile();
        return false;
    }
    if (!m_saveFile.commit()) {
        m_error = m_saveFile.errorString();
        return false;
    }
    return syncDirectory(m_directory, m_error);
}

void AtomicFile::discardTemporaryFile()
{
    m_saveFile.cancelWriting();
    m_saveFile.commit();
}

QString AtomicFile::errorString() const
{
    return m_error;
}

} // namespace Velmora::Tarn::Kv
