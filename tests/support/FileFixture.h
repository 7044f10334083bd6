#ifndef TARNKV_TESTS_FILEFIXTURE_H
#define TARNKV_TESTS_FILEFIXTURE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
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

#endif
