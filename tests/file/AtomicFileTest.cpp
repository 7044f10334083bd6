/*
 * Tests how AtomicFile saves by writing real files in a temporary folder and then comparing
 * content, owner, mode, inode and folder entries. Most tests go through save(), which opens,
 * writes and commits once. System failures come from replacements of fsync, fdatasync, fchown and
 * fchmod, which ask one shared armed fault before they call the kernel; the sync ones also record
 * the directories they are given. InjectedFault arms that fault for a scope, which has to enclose
 * the save and end before the next setup. Saves that may block, need another user or get killed
 * run in a child process.
 */
#include "file/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/FileFixture.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

using Velmora::Tarn::Kv::AtomicFile;
using namespace std::chrono_literals;

namespace {

// The calls of the C library that a test makes fail. The definitions below
// stand in for the C library's in the whole program, the library and Qt
// included, and pass every call on to the kernel unless a fault is armed
// for it.
enum class Call {
    None,
    // Files and directories are synced through the same C calls, so syncCallOf tells them apart by
    // the descriptor. That lets a test fail the sync before the rename or the one after it.
    FileSync,
    DirectorySync,
    Chown,
    Chmod
};

struct Fault
{
    // The default matches no call, so an empty Fault in a table of cases means that nothing fails.
    Call call = Call::None;
    int error = 0;
};

Fault& armedFault()
{
    // Made at first use, so a sync during the start of the program, before this file's own objects
    // exist, still finds it.
    static Fault fault;
    return fault;
}

// The directories synced since the last clear, by path.
QStringList& syncedDirectories()
{
    static QStringList paths;
    return paths;
}

// Arms a fault while it lives.
class InjectedFault
{
public:
    explicit InjectedFault(Fault fault) { armedFault() = fault; }
    // Goes back to no fault, not to the one armed before, so two of these must not be nested.
    ~InjectedFault() { armedFault() = Fault(); }

    // A copy would disarm the fault when it ends, while the first object still lives.
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

bool failsNow(Call call)
{
    // The fault stays armed after it has struck: each matching call fails until the InjectedFault
    // ends.
    if (armedFault().call != call)
        return false;
    // Callers learn the reason from errno, as with the real call, which is not made in this case.
    errno = armedFault().error;
    return true;
}

Call syncCallOf(int fd)
{
    struct stat status;
    // A descriptor that fstat rejects counts as a file, and the kernel then reports the error of
    // the sync itself.
    if (fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode))
        return Call::FileSync;
    // The kernel shows each open descriptor as a link to its path: descriptor 7 is read through
    // /proc/self/fd/7. The path is noted before the fault is looked at, so a sync that is made to
    // fail is listed too.
    const QString link = QStringLiteral("/proc/self/fd/%1").arg(fd);
    syncedDirectories().append(QFileInfo(link).symLinkTarget());
    return Call::DirectorySync;
}

} // namespace

// Default visibility exports the name even from a program built with hidden symbols, so that
// shared libraries bind to it. The kernel is reached through syscall, because a call to fsync here
// would call this function again.
extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    return failsNow(syncCallOf(fd)) ? -1 : static_cast<int>(syscall(SYS_fsync, fd));
}

// Answers to the same faults as fsync, so a test need not know which of the two a save uses.
extern "C" __attribute__((visibility("default"))) int fdatasync(int fd)
{
    return failsNow(syncCallOf(fd)) ? -1 : static_cast<int>(syscall(SYS_fdatasync, fd));
}

// Only the call by descriptor is replaced. The tests prepare their files with chown and chmod by
// path, which no fault touches.
extern "C" __attribute__((visibility("default"))) int fchown(int fd, uid_t owner, gid_t group) noexcept
{
    return failsNow(Call::Chown) ? -1 : static_cast<int>(syscall(SYS_fchown, fd, owner, group));
}

extern "C" __attribute__((visibility("default"))) int fchmod(int fd, mode_t mode) noexcept
{
    return failsNow(Call::Chmod) ? -1 : static_cast<int>(syscall(SYS_fchmod, fd, mode));
}

namespace {

struct stat statusOf(const QString& fileName)
{
    // Zeroed, so that after a failed stat the caller compares zeros and not random memory.
    struct stat status
    {};
    EXPECT_EQ(stat(QFile::encodeName(fileName).constData(), &status), 0) << fileName.toStdString();
    return status;
}

// Saves content to fileName; the result of the whole save, and its error.
bool save(const QString& fileName, const QByteArray& content, bool writerOk = true, QString* error = nullptr)
{
    AtomicFile file(fileName);
    bool saved = file.open();
    if (saved) {
        // The result of the write is not looked at here: a write that fails has to show in commit.
        file.device()->write(content);
        saved = file.commit(writerOk);
    }
    // Set after a success too, so that a test can expect an empty text.
    if (error)
        *error = file.errorString();
    return saved;
}

struct User
{
    uid_t id;
    gid_t group;
};

// The user "nobody" and its group, for a test running as root; none when
// the process is no root or the system has no such user.
std::optional<User> nobodyForRoot()
{
    const passwd* user = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!user)
        return std::nullopt;
    // Copies the two numbers, since getpwnam returns storage that a later call may overwrite.
    return User{user->pw_uid, user->pw_gid};
}

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The list belongs to the whole program and would still hold the directories of earlier
        // tests.
        syncedDirectories().clear();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries(const QString& name = QString()) const
    {
        // Hidden entries are listed so that a temporary file left behind under a dotted name is
        // seen. An empty name lists the temporary folder itself.
        return QDir(path(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(AtomicFileTest, writesAndReplacesWholeFilesAndSyncsTheirDirectory)
{
    EXPECT_TRUE(save(path("a.map"), "first\n"));
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("first\n"));
    EXPECT_TRUE(save(path("a.map"), "second\n"));
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("second\n"));
    EXPECT_EQ(entries(), QStringList{"a.map"});
    // One entry for each save: the directory is synced when the file is new as well as when it is
    // replaced.
    EXPECT_EQ(syncedDirectories(), QStringList({dir.path(), dir.path()}));
}

TEST_F(AtomicFileTest, symbolicLinksAreFollowedAndStayLinks)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    writeFile(path("real/a.map"), "previous\n");
    ASSERT_TRUE(QFile::link(path("real/a.map"), path("a.map")));
    // This link leads to a name that does not exist yet, so the save has to create the file in the
    // link's target folder.
    ASSERT_TRUE(QFile::link(path("real/new.map"), path("dangling.map")));

    EXPECT_TRUE(save(path("a.map"), "new\n"));
    EXPECT_TRUE(save(path("dangling.map"), "made\n"));

    // A rename onto the link's own name would have put a regular file in its place.
    EXPECT_TRUE(QFileInfo(path("a.map")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("dangling.map")).isSymLink());
    EXPECT_EQ(contentOf(path("real/a.map")), QByteArray("new\n"));
    EXPECT_EQ(contentOf(path("real/new.map")), QByteArray("made\n"));
    EXPECT_EQ(entries("real"), QStringList({"a.map", "new.map"}));
    // The directory that took the new file.
    EXPECT_EQ(syncedDirectories(), QStringList({path("real"), path("real")}));
}

TEST_F(AtomicFileTest, aFailedWriterLeavesThePreviousFileAsItWas)
{
    writeFile(path("a.map"), "previous\n");
    // The content reaches the device before commit hears that the writer failed, and still nothing
    // of it may show in the file.
    EXPECT_FALSE(save(path("a.map"), "partial", false));
    {
        AtomicFile file(path("a.map"));
        ASSERT_TRUE(file.open());
        EXPECT_FALSE(file.commit(false));
        // Not the device's "Unknown error".
        EXPECT_EQ(file.errorString().toStdString(), "The content has characters that cannot be encoded");
    }
    EXPECT_EQ(contentOf(path("a.map")), QByteArray("previous\n"));
    EXPECT_EQ(entries(), QStringList{"a.map"});
}

TEST_F(AtomicFileTest, unwritableTargetsFailToOpen)
{
    writeFile(path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A parent that is missing, a parent that is a file, and a target that is a directory: each
    // has to fail in open, before a caller writes anything.
    for (const QString& target : {path("missing/a.map"), path("plain/a.map"), path("folder")}) {
        SCOPED_TRACE(target.toStdString());
        AtomicFile file(target);
        EXPECT_FALSE(file.open());
        EXPECT_FALSE(file.errorString().isEmpty());
    }
    EXPECT_EQ(contentOf(path("plain")), QByteArray("x"));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

// What is no regular file is written as it is and never replaced. A pipe is
// opened without waiting for a reader, which never comes for these.
TEST_F(AtomicFileTest, targetsThatAreNoRegularFilesAreWrittenAsTheyAre)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0666), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const BoundSocket socket(path("socket"));
    ASSERT_TRUE(socket.isBound());
    struct Case
    {
        QString target;
        bool saved;
        const char* error;
    };
    std::vector<Case> cases = {
        {QStringLiteral("/dev/null"), true, ""},
        {QStringLiteral("/dev/full"), false, "No space left on device"},
        {path("fifo"), false, "No process reads from the pipe"},
        {path("folder"), false, "Is a directory"},
        {path("socket"), false, "No such device or address"},
    };
    // Device 1, 7 is /dev/full on Linux. The node stands in the test's own folder, where a new
    // file could be renamed over it.
    if (mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        cases.push_back({path("full"), false, "No space left on device"});
    else
        std::cout << "(making a device node needs privileges: only the system's devices are tried)\n";

    for (const Case& test : cases) {
        SCOPED_TRACE(test.target.toStdString());
        // Taken before the save and compared after it: a target replaced by a rename would have
        // become a regular file.
        const mode_t type = statusOf(test.target).st_mode & S_IFMT;
        // In a child, so that a save that waits for a reader of the pipe cannot hang the whole
        // run.
        expectPassInChild(
            [&] {
                QString error;
                EXPECT_EQ(save(test.target, "new\n", true, &error), test.saved);
                EXPECT_EQ(error.toStdString(), test.error);
            },
            10);
        EXPECT_EQ(statusOf(test.target).st_mode & S_IFMT, type);
    }
}

// More than a pipe holds at once, so the reader must take it in parts.
TEST_F(AtomicFileTest, aPipeWithAReaderGetsTheWholeContent)
{
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0666), 0);
    QByteArray content;
    // The numbers make each line different, so a part that is lost, doubled or out of order
    // changes the content. One mebibyte is 16 times the 64 KiB that a Linux pipe holds by default.
    for (int i = 0; content.size() < 1024 * 1024; ++i)
        content += "line " + QByteArray::number(i) + '\n';

    expectPassInChild(
        [&] {
            // The reading end is open before the save starts, so the writer finds a reader however
            // the threads are scheduled. O_NONBLOCK lets this open return although nobody writes
            // yet.
            const int reading = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reading, 0);
            QByteArray received;
            // Reads until the writer closes the pipe, or until nothing came for a while.
            std::thread reader([&] {
                char buffer[4096];
                pollfd ready = {reading, POLLIN, 0};
                while (poll(&ready, 1, 10000) > 0) {
                    const ssize_t got = read(reading, buffer, sizeof buffer);
                    // Zero bytes mean that the writer has closed the pipe. EAGAIN only means that
                    // it is empty for now, so the loop polls again; after 10000 milliseconds
                    // without data poll returns 0 and the loop ends.
                    if (got > 0)
                        received.append(buffer, static_cast<int>(got));
                    else if (got == 0 || errno != EAGAIN)
                        return;
                }
            });
            QString error;
            EXPECT_TRUE(save(path("fifo"), content, true, &error)) << error.toStdString();
            // The thread fills received, which may be read only after the join; the descriptor
            // also has to stay open until then.
            reader.join();
            close(reading);
            EXPECT_EQ(received.size(), content.size());
            // Compared inside EXPECT_TRUE, so that a failure does not print a mebibyte twice.
            EXPECT_TRUE(received == content);
        },
        30);
    EXPECT_TRUE(S_ISFIFO(statusOf(path("fifo")).st_mode));
}

TEST_F(AtomicFileTest, aDirectoryReplacedByAFileWhileWritingFailsTheCommit)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("maps"));
    writeFile(path("maps/a.map"), "previous\n");

    AtomicFile file(path("maps/a.map"));
    ASSERT_TRUE(file.open());
    file.device()->write("new\n");
    // The directory moves away between open and commit and a file takes its name, so the path
    // maps/a.map leads nowhere any more.
    ASSERT_TRUE(QDir(dir.path()).rename("maps", "moved"));
    writeFile(path("maps"), "a file now");
    EXPECT_FALSE(file.commit(true));
    EXPECT_FALSE(file.errorString().isEmpty());

    EXPECT_EQ(contentOf(path("maps")), QByteArray("a file now"));
    EXPECT_EQ(contentOf(path("moved/a.map")), QByteArray("previous\n"));
    // The folder has moved, but no temporary file may stay behind in it.
    EXPECT_EQ(entries("moved"), QStringList{"a.map"});
}

// A file system that cannot sync at all answers EINVAL; the save then relies
// on it. A sync that fails before the rename keeps the previous file; after
// it, the new content is in place but can still be lost, so the save fails.
TEST_F(AtomicFileTest, aSaveSucceedsOnlyOnceItsFileAndDirectoryAreOnDisk)
{
    const struct
    {
        const char* what;
        Fault fault;
        bool saved;
        QByteArray content;
        const char* error;
    } cases[] = {
        {"the file's sync fails", {Call::FileSync, EIO}, false, "previous\n",
            "Could not sync the file to disk: Input/output error"},
        {"the file's sync finds no space", {Call::FileSync, ENOSPC}, false, "previous\n",
            "Could not sync the file to disk: No space left on device"},
        {"the old mode cannot be given", {Call::Chmod, EPERM}, false, "previous\n",
            "Could not give the new file the old file's mode: Operation not permitted"},
        {"the directory's sync fails", {Call::DirectorySync, EIO}, false, "new\n",
            "The file was replaced, but its directory could not be synced to disk: Input/output error"},
        {"the file cannot be synced here", {Call::FileSync, EINVAL}, true, "new\n", ""},
        {"the directory cannot be synced here", {Call::DirectorySync, EINVAL}, true, "new\n", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Written anew for each case, because some of them leave the new content behind.
        writeFile(path("a.map"), "previous\n");
        QString error;
        // Starts as the opposite of what is expected, so the check can only pass on the result of
        // the save.
        bool saved = !test.saved;
        {
            // With DirectorySync and EIO, the sync of the file passes, the rename happens, and the
            // sync of the directory returns -1: save is false although the file holds the new
            // content. With FileSync and EIO, the first sync already fails and the previous
            // content stays.
            const InjectedFault fault(test.fault);
            saved = save(path("a.map"), "new\n", true, &error);
        }
        EXPECT_EQ(saved, test.saved);
        if (!test.saved) {
            EXPECT_EQ(error.toStdString(), test.error);
        }
        EXPECT_EQ(contentOf(path("a.map")), test.content);
        EXPECT_EQ(entries(), QStringList{"a.map"});
    }
}

// Run as root, against files of another user. Where the owner cannot be
// given, the file is written in place instead, and so stays what it was.
TEST_F(AtomicFileTest, theNewFileKeepsTheOwnerGroupModeAndAttributesOfTheOld)
{
    const std::optional<User> nobody = nobodyForRoot();
    if (!nobody)
        GTEST_SKIP() << "giving files to another user needs root and the user nobody";
    const struct
    {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        Fault fault;
        // Whether the inode has to stay the same. A file that is renamed into place exists beside
        // the old one and so has another inode.
        bool inPlace;
    } cases[] = {
        {"another user's file", nobody->id, nobody->group, 0640, {}, false},
        {"a file that only its owner may write", nobody->id, nobody->group, 0600, {}, false},
        {"a read-only file", 0, 0, 0444, {}, false},
        {"set-id and sticky bits", nobody->id, nobody->group, 07754, {}, false},
        {"an owner that may not be given", nobody->id, nobody->group, 06775, {Call::Chown, EPERM}, true},
    };
    const QByteArray file = QFile::encodeName(path("a.map"));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        writeFile(path("a.map"), "previous\n");
        // Owner before mode, since chown may clear the set-id bits: 06775 could otherwise end as
        // 0775.
        ASSERT_EQ(chown(file.constData(), test.owner, test.group), 0);
        ASSERT_EQ(chmod(file.constData(), test.mode), 0);
        // Stored without the closing zero. A file system that has no user attributes makes this
        // fail, and then only the attribute check is left out.
        const bool hasAttributes = setxattr(file.constData(), "user.origin", test.what, qstrlen(test.what), 0) == 0;
        const ino_t inode = statusOf(path("a.map")).st_ino;
        bool saved = false;
        {
            const InjectedFault fault(test.fault);
            // In the last case the replaced fchown answers EPERM, yet the save has to succeed, by
            // writing into the old file.
            saved = save(path("a.map"), "new\n");
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(contentOf(path("a.map")), QByteArray("new\n"));
        const struct stat status = statusOf(path("a.map"));
        EXPECT_EQ(status.st_uid, test.owner);
        EXPECT_EQ(status.st_gid, test.group);
        // The mask drops the file type: a regular file of mode 0640 has st_mode 0100640.
        EXPECT_EQ(status.st_mode & 07777, test.mode) << std::oct << (status.st_mode & 07777);
        EXPECT_EQ(status.st_ino == inode, test.inPlace);
        EXPECT_EQ(entries(), QStringList{"a.map"});
        if (hasAttributes) {
            char origin[64] = {};
            // One byte less than the zeroed buffer is offered, so the text always ends in a zero
            // for EXPECT_STREQ.
            EXPECT_EQ(getxattr(file.constData(), "user.origin", origin, sizeof origin - 1),
                static_cast<ssize_t>(qstrlen(test.what)));
            EXPECT_STREQ(origin, test.what);
        } else {
            std::cout << "(this file system keeps no user attributes: they are not checked)\n";
        }
    }
}

// Run as root, saving as the user nobody, who may create no file in a
// directory of root's, give no file to root, and replace no file of root's
// in a sticky directory. Each file is written in place and stays what it
// was; a write that fails puts the old content back.
TEST_F(AtomicFileTest, filesThatARenameWouldNotKeepAreWrittenInPlace)
{
    const std::optional<User> nobody = nobodyForRoot();
    if (!nobody)
        GTEST_SKIP() << "running as another user needs root and the user nobody";
    // QTemporaryDir makes its folder for the owner alone; the user nobody has to pass through it
    // to reach the file.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const struct
    {
        const char* what;
        mode_t directoryMode;
        uid_t owner;
        gid_t group;
        mode_t mode;
        Fault fault;
        bool saved;
        QByteArray content;
        // A default for the cases that name no old content; just one gives its own, to have a
        // longer file cut down.
        QByteArray previous = "previous\n";
    } cases[] = {
        {"the user's file, in a directory that takes no new file", 0755, nobody->id, nobody->group, 0644, {}, true,
            "new\n"},
        {"the same, whose sync fails", 0755, nobody->id, nobody->group, 0644, {Call::FileSync, EIO}, false,
            "previous\n"},
        {"a file the user may not write", 0755, 0, 0, 0644, {}, false, "previous\n"},
        {"another user's file that the user may write but not read", 0755, 0, 0, 0622, {}, true, "new\n"},
        {"another user's longer file that the user may write but not read", 0755, 0, 0, 0622, {}, true, "new\n",
            "a much longer previous content\n"},
        {"another user's file, in a directory open to all", 0777, 0, 0, 0666, {}, true, "new\n"},
        {"another user's file, in a sticky directory", 01777, 0, 0, 0666, {}, true, "new\n"},
    };
    const QByteArray directory = QFile::encodeName(path("d"));
    const QByteArray file = QFile::encodeName(path("d/a.map"));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts without the folder, so neither its mode nor a file of the last case
        // carries over. In the first round there is nothing to remove, which counts as success.
        ASSERT_TRUE(QDir(path("d")).removeRecursively());
        writeFile(path("d/a.map"), test.previous);
        ASSERT_EQ(chmod(directory.constData(), test.directoryMode), 0);
        ASSERT_EQ(chown(file.constData(), test.owner, test.group), 0);
        ASSERT_EQ(chmod(file.constData(), test.mode), 0);
        const ino_t inode = statusOf(path("d/a.map")).st_ino;
        // Differs from the 0 and 1 that tell the result of the save, so a child that could not
        // change its user is not taken for a failed save.
        constexpr int cannotChangeUser = 77;
        ChildProcess child([&] {
            // Groups first and the user last, since a process that is no longer root may not
            // change its groups. Real, effective and saved ids are all set, which leaves no way
            // back to root, and no group of root's stays to widen the access.
            if (setgroups(0, nullptr) != 0 || setresgid(nobody->group, nobody->group, nobody->group) != 0
                || setresuid(nobody->id, nobody->id, nobody->id) != 0)
                return cannotChangeUser;
            // Armed in the child, where the save runs; the parent's own fault stays empty.
            const InjectedFault fault(test.fault);
            return save(path("d/a.map"), "new\n") ? 0 : 1;
        });
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.waitFor(10s)) << "the save blocked";
        if (child.exitCode() == cannotChangeUser)
            GTEST_SKIP() << "this process cannot become the user nobody";
        EXPECT_EQ(child.exitCode(), test.saved ? 0 : 1);
        // The parent still runs as root and can read the file of mode 0622, which gives other
        // users only the 2 for writing.
        EXPECT_EQ(contentOf(path("d/a.map")), test.content);
        const struct stat status = statusOf(path("d/a.map"));
        EXPECT_EQ(status.st_ino, inode);
        EXPECT_EQ(status.st_uid, test.owner);
        EXPECT_EQ(status.st_gid, test.group);
        EXPECT_EQ(status.st_mode & 07777, test.mode) << std::oct << (status.st_mode & 07777);
        EXPECT_EQ(entries("d"), QStringList{"a.map"});
    }
}

// A second name of the file sees what a save writes through the first. The
// write in place is undone when it fails: the old bytes come back, also those
// after where the write stopped and those cut off by a shorter content.
TEST_F(AtomicFileTest, aFileWithASecondNameIsWrittenInPlaceAndPutBackWhenThatFails)
{
    const QByteArray shorter = "new\n";
    // The limit of 8192 lies between the 42 bytes of small and the 12000 of large. The 20000 bytes
    // written can therefore be stopped past the end of the old content in one case and inside it
    // in the other.
    const QByteArray longer(20000, 'n');
    const QByteArray small = "previous content, longer than the new one\n";
    const QByteArray large(12000, 'p');
    const struct
    {
        const char* what;
        QByteArray previous;
        QByteArray content;
        bool writerOk;
        Fault fault;
        rlim_t sizeLimit; // none when 0
        bool saved;
    } cases[] = {
        {"a shorter content", small, shorter, true, {}, 0, true},
        {"a longer content", small, longer, true, {}, 0, true},
        {"the writer fails", small, shorter, false, {}, 0, false},
        {"the file-size limit stops the write", small, longer, true, {}, 8192, false},
        {"the file-size limit stops the write in the old content", large, longer, true, {}, 8192, false},
        {"the sync fails after the file was cut short", small, shorter, true, {Call::FileSync, EIO}, 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The second name goes before the setup, because link fails when its new name already
        // exists.
        QFile::remove(path("b.map"));
        writeFile(path("a.map"), test.previous);
        // A hard link, two names for one inode, unlike the symbolic links that QFile::link makes.
        ASSERT_EQ(link(QFile::encodeName(path("a.map")).constData(), QFile::encodeName(path("b.map")).constData()), 0);
        const ino_t inode = statusOf(path("a.map")).st_ino;
        bool saved = !test.saved;
        QString error;
        {
            // Made only for a case with a limit, and gone before the next case writes its files.
            std::optional<FileSizeLimit> limit;
            if (test.sizeLimit)
                limit.emplace(test.sizeLimit);
            const InjectedFault fault(test.fault);
            saved = save(path("a.map"), test.content, test.writerOk, &error);
        }
        EXPECT_EQ(saved, test.saved) << error.toStdString();
        const QByteArray expected = test.saved ? test.content : test.previous;
        EXPECT_TRUE(contentOf(path("a.map")) == expected) << contentOf(path("a.map")).size() << " bytes";
        // A rename onto a.map would have left b.map with the old inode and content, so a
        // successful save has to show here too.
        EXPECT_TRUE(contentOf(path("b.map")) == expected);
        EXPECT_EQ(statusOf(path("a.map")).st_ino, inode);
        EXPECT_EQ(entries(), QStringList({"a.map", "b.map"}));
    }
}

// A child saves two large contents in turn, without end, and is killed at a
// random point of a save: the file holds one of them whole, every time.
TEST_F(AtomicFileTest, aSaveKilledAtAnyPointLeavesTheOldOrTheNewContent)
{
    const auto content = [](const char* line, int lines) {
        QByteArray bytes;
        for (int i = 0; i < lines; ++i)
            bytes += line + QByteArray::number(i) + '\n';
        return bytes;
    };
    // This one has 1188890 bytes and the second 1428890, with other text in each line. A file cut
    // short, or mixed from both, therefore equals neither.
    const QByteArray first = content("the first content, line ", 40000);
    const QByteArray second = content("and the second one, which is longer, line ", 30000);
    const QString target = path("large.map");
    // A whole file has to be in place before the first kill, which may come before the child has
    // saved anything.
    ASSERT_TRUE(save(target, first));
    // The kills fall into the first two saves; the quickest of three sets the pace.
    auto saveTime = std::chrono::microseconds::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(save(target, first));
        saveTime = std::min(
            saveTime, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    // The fixed seed repeats the same random numbers in each run, while the delays still depend on
    // how fast the machine saves.
    std::mt19937 random(20261224);
    // With a quickest save of 5000 microseconds, the delays run from 0 to 10000, both included.
    std::uniform_int_distribution<long long> delay(0, 2 * saveTime.count());
    int changes = 0;
    QByteArray seen = first;
    for (int kill = 0; kill < 200; ++kill) {
        ChildProcess child([&] {
            // Begins with the second content, so that already the first finished save changes a
            // file that holds the first. The loop only ends by the kill or by a save that fails.
            for (bool even = true;; even = !even) {
                if (!save(target, even ? second : first))
                    return 1;
            }
        });
        ASSERT_TRUE(child.started());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        child.kill();
        ASSERT_TRUE(child.waitFor(10s)) << "the killed child did not end";
        // Tells the kill from a child that ended by itself with exit code 1 because a save failed.
        ASSERT_TRUE(child.wasKilled()) << "a save failed, exit code " << child.exitCode();
        const QByteArray now = contentOf(target);
        // Only the target is checked, not the folder's entries, since a killed child gets no
        // chance to remove a temporary file.
        ASSERT_TRUE(now == first || now == second) << "kill " << kill << " left " << now.size() << " bytes";
        // Adds 1 when the content differs from that of the round before. If it never did, the
        // kills would have tested only saves that left the file untouched.
        changes += now != seen;
        seen = now;
    }
    // The kills fell also after finished saves.
    EXPECT_GT(changes, 0);
}
