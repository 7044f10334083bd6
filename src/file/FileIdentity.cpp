#include "FileIdentity.h"

#include <QFile>

#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace Velmora::Tarn::Kv {

namespace {

// Fills into through a call that tells the size it needs when given none; the
// size asked for again when the data grew in between. False, with errno set,
// when the call fails.
template<typename SizedCall>
bool readSized(SizedCall call, QByteArray& into)
{
    for (;;) {
        const ssize_t needed = call(nullptr, 0);
        if (needed < 0)
            return false;
        into.resize(static_cast<int>(needed));
        const ssize_t got = call(into.data(), static_cast<size_t>(needed));
        if (got >= 0) {
            into.resize(static_cast<int>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// What failed and why, from errno.
QString failure(const QString& what)
{
    return what + QStringLiteral(": ") + qt_error_string(errno);
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity identity;
    identity.m_path = QFile::encodeName(path);
    identity.m_exists = stat(identity.m_path.constData(), &identity.m_status) == 0;
    return identity;
}

bool FileIdentity::mayBeReplacedIn(const FileIdentity& directory) const
{
    const uid_t saver = geteuid();
    return !(directory.m_status.st_mode & S_ISVTX) || m_status.st_uid == saver || directory.m_status.st_uid == saver;
}

bool FileIdentity::giveOwnerTo(int fd) const
{
    struct stat now;
    return fchown(fd, m_status.st_uid, m_status.st_gid) == 0 && fstat(fd, &now) == 0 && now.st_uid == m_status.st_uid
           && now.st_gid == m_status.st_gid;
}

bool FileIdentity::giveModeAndAttributesTo(int fd, QString& error) const
{
    // The mode comes last: an access control list sets the group's rights.
    if (!giveAttributesTo(fd, error))
        return false;
    if (fchmod(fd, m_status.st_mode & 07777) != 0) {
        error = failure(QStringLiteral("Could not give the new file the old file's mode"));
        return false;
    }
    return true;
}

bool FileIdentity::giveAttributesTo(int fd, QString& error) const
{
    const char* const path = m_path.constData();
    QByteArray names;
    if (!readSized([&](char* buffer, size_t size) { return listxattr(path, buffer, size); }, names)) {
        if (errno == ENOTSUP)
            return true;
        error = failure(QStringLiteral("Could not read the old file's extended attributes"));
        return false;
    }
    QByteArray value;
    for (const char* name = names.constData(); name < names.constData() + names.size(); name += qstrlen(name) + 1) {
        if (!readSized([&](char* buffer, size_t size) { return getxattr(path, name, buffer, size); }, value)) {
            if (errno == ENODATA)
                continue; // removed since it was listed
            error = failure(QStringLiteral("Could not read the old file's extended attributes"));
            return false;
        }
        if (fsetxattr(fd, name, value.constData(), static_cast<size_t>(value.size()), 0) != 0 && errno != ENOTSUP
            && errno != EPERM) {
            error = failure(QStringLiteral("Could not keep the extended attribute ") + QString::fromLocal8Bit(name));
            return false;
        }
    }
    return true;
}

} // namespace Velmora::Tarn::Kv
