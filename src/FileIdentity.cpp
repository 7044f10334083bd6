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

// The old mode, less the rights that would now go to another owner or group.
mode_t keptMode(const struct stat& old, const struct stat& now)
{
    mode_t mode = old.st_mode & 07777;
    if (now.st_uid != old.st_uid)
        mode &= ~S_ISUID;
    if (now.st_gid != old.st_gid)
        mode &= ~(S_ISGID | S_IRWXG);
    return mode;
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

bool FileIdentity::isOpenAs(int fd) const
{
    struct stat open;
    return m_exists && fstat(fd, &open) == 0 && open.st_dev == m_status.st_dev && open.st_ino == m_status.st_ino;
}

bool FileIdentity::giveTo(int fd, QString& error) const
{
    // Only root may give a file to another user; a member of the old group
    // may still give it that group. What the file got is read back below.
    if (fchown(fd, m_status.st_uid, m_status.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), m_status.st_gid) != 0) {
        // It stays the saver's, in the group that the system gave it.
    }
    struct stat now;
    if (fstat(fd, &now) != 0) {
        error = failure(QStringLiteral("Could not read the new file's owner"));
        return false;
    }
    // The mode comes last: a change of owner clears the set-id bits, and an
    // access control list sets the group's rights.
    if (!giveAttributesTo(fd, error))
        return false;
    if (fchmod(fd, keptMode(m_status, now)) != 0) {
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
