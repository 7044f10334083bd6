/*
 * Checks what AtomicFile leaves at its target after saves that succeed, are refused by the writer,
 * cannot open or break down midway. Each save calls open(), may write to device(), and ends with
 * commit(), whose argument tells whether the writer succeeded. Apart from /dev/full, the targets
 * lie in a temporary directory.
 */
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using Velmora::Tarn::Kv::AtomicFile;

namespace {

// The marker text keeps a missing file from passing for an empty one in a comparison.
QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
void writeFile(const QString& fileName, const QByteArray& content)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Saves content to fileName; the result of the whole save.
bool save(const QString& fileName, const QByteArray& content, bool writerOk = true)
{
    AtomicFile file(fileName);
    if (!file.open())
        return false;
    // The result of the write is ignored, so a failed write has to show in what commit() returns.
    file.device()->write(content);
    return file.commit(writerOk);
}

class AtomicFileTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Each test gets a new directory, removed with its content when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(AtomicFileTest, writesAndReplacesWholeFiles)
{
    EXPECT_TRUE(save(path("a.map"), "first\n"));
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("first\n"));
    EXPECT_TRUE(save(path("a.map"), "second\n"));
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("second\n"));
    // Hidden files are listed too, so a temporary file left beside the target would fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.map"});
}

TEST_F(AtomicFileTest, aFailedWriterLeavesThePreviousFileAsItWas)
{
    writeFile(path("a.map"), "previous\n");
    EXPECT_FALSE(save(path("a.map"), "partial", false));
    {
        // Nothing is written here, so the false argument alone has to make commit() fail and
        // supply the error text.
        AtomicFile file(path("a.map"));
        ASSERT_TRUE(file.open());
        EXPECT_FALSE(file.commit(false));
        // Not the device's "Unknown error".
        EXPECT_EQ(file.errorString().toStdString(), "The content has characters that cannot be encoded");
    }
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("previous\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.map"});
}

TEST_F(AtomicFileTest, unwritableTargetsFailToOpen)
{
    writeFile(path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The targets have a missing parent, a plain file as parent, and a directory in the target's
    // own place.
    for (const QString& target : {path("missing/a.map"), path("plain/a.map"), path("folder")}) {
        SCOPED_TRACE(target.toStdString());
        AtomicFile file(target);
        EXPECT_FALSE(file.open());
        EXPECT_FALSE(file.errorString().isEmpty());
    }
    EXPECT_EQ(contentOf(path("plain")), QByteArray("x"));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

TEST_F(AtomicFileTest, aFullDeviceFailsAndIsNotReplaced)
{
    AtomicFile file(QStringLiteral("/dev/full"));
    ASSERT_TRUE(file.open());
    // The device opens for writing but refuses the data for lack of space; with buffering, that
    // may not show before commit().
    file.device()->write(QByteArray(1 << 16, 'x'));
    EXPECT_FALSE(file.commit(true));
    EXPECT_FALSE(file.errorString().isEmpty());

    struct stat status;
    ASSERT_EQ(stat("/dev/full", &status), 0);
    // A rename over the target would have left a regular file here.
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(AtomicFileTest, aDeviceNodeIsWrittenInPlace)
{
    const QByteArray node = QFile::encodeName(path("full"));
    if (mknod(node.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device node needs privileges";
    // This node stands in a directory the test can write to, where a new file could be renamed
    // over it, so the type check below shows that it was not.
    EXPECT_FALSE(save(path("full"), QByteArray(1 << 16, 'x')));
    struct stat status;
    ASSERT_EQ(stat(node.constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(AtomicFileTest, aDirectoryReplacedByAFileWhileWritingFailsTheCommit)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("maps"));
    writeFile(path("maps/a.map"), "previous\n");

    AtomicFile file(path("maps/a.map"));
    ASSERT_TRUE(file.open());
    file.device()->write("new\n");
    // The rename takes the directory away between open() and commit(), and a plain file then gets
    // its name, so the target's path leads nowhere.
    ASSERT_TRUE(QDir(dir.path()).rename("maps", "moved"));
    writeFile(path("maps"), "a file now");
    EXPECT_FALSE(file.commit(true));
    EXPECT_FALSE(file.errorString().isEmpty());

    EXPECT_EQ(contentOf(path("maps")), QByteArray("a file now"));
    EXPECT_EQ(contentOf(path("moved/a.map")), QByteArray("previous\n"));
    // Anything AtomicFile made beside the target has moved along with the directory, so a cleanup
    // that relied on the old path would leave it in this listing.
    EXPECT_EQ(QDir(path("moved")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.map"});
}
