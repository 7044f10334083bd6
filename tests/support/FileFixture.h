#ifndef TARNKV_TESTS_FILEFIXTURE_H
#define TARNKV_TESTS_FILEFIXTURE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

// Writes content to path, making the directories on the way.
inline void writeFile(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A local socket bound at a path while it lives: a file that no open() takes.
class BoundSocket
{
public:
    explicit BoundSocket(const QString& path)
        : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_fd < 0 || name.size() >= static_cast<int>(sizeof address.sun_path))
            return;
        qstrcpy(address.sun_path, name.constData());
        m_bound = bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool isBound() const { return m_bound; }

private:
    const int m_fd;
    bool m_bound = false;
};

// Makes dir the working directory while it lives.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString& dir)
        : m_saved(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(dir));
    }
    ~CurrentDirectory() { QDir::setCurrent(m_saved); }

    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    const QString m_saved;
};

// While it lives, the calling thread is held to file permissions even when it
// runs as root, so that a file can be made unreadable or a directory
// unwritable. Tests check that it worked before they rely on it.
class FilePermissionsApply
{
public:
    FilePermissionsApply()
    {
        m_lowered = syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_lowered)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FilePermissionsApply()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }

    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

private:
    __user_cap_header_struct m_header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};

// The two ways an existing file is saved in place, whoever runs the test:
// it has a second name, or its directory takes no new file.
enum class InPlaceWay {
    SecondName,
    ClosedDirectory
};

// Runs call while file is one that a save writes in place, the given way.
// False, without the call, when file permissions do not apply to this
// process, so that no directory is closed to it.
inline bool whileSavedInPlace(InPlaceWay way, const QString& file, const std::function<void()>& call)
{
    if (way == InPlaceWay::SecondName) {
        const QString otherName = file + QStringLiteral(".other");
        EXPECT_EQ(link(QFile::encodeName(file).constData(), QFile::encodeName(otherName).constData()), 0)
            << file.toStdString();
        call();
        QFile::remove(otherName);
        return true;
    }
    const QString dir = QFileInfo(file).absolutePath();
    const QFileDevice::Permissions writable = QFile::permissions(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bool applied = false;
    {
        const FilePermissionsApply permissions;
        applied = !QFile(dir + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
        if (applied)
            call();
    }
    QFile::setPermissions(dir, writable);
    return applied;
}

#endif
