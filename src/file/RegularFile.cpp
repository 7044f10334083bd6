#include "RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Velmora::Tarn::Kv {

namespace {

QString notRegularFile()
{
    return QCoreApplication::translate("QIODevice", "file to open is not a regular file");
}

} // namespace

QString openRegularFile(QFile& file)
{
#ifdef Q_OS_UNIX
    // Opened without blocking and then looked at, so that nothing can swap a
    // FIFO in between a check and the opening.
    const QByteArray path = QFile::encodeName(file.fileName());
    constexpr int accessFlags = O_RDONLY;
    const int fd = ::open(path.constData(), accessFlags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat status;
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        const bool directory = known && S_ISDIR(status.st_mode);
        ::close(fd);
        // QFile refuses a directory at once and words it its own way.
        if (directory && !file.open(QIODevice::ReadOnly))
            return file.errorString();
        file.close();
        return notRegularFile();
    }
    // Back to blocking reads: of the flags that F_SETFL sets, the file was opened with O_NONBLOCK alone.
    ::fcntl(fd, F_SETFL, accessFlags);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return QString();
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir())
        return notRegularFile();
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
#endif
}

} // namespace Velmora::Tarn::Kv
