/*
 * Points the template, map, action and icon readers at a FIFO with no writer, directly, through
 * symbolic links and by a map entry, and checks what they return and report. The fixture makes a
 * fresh directory tree for each test, and the reads run inside finishesInTime, which turns a
 * reader stuck on opening the pipe into a failed expectation. Results travel as string lists
 * filled by lambdas on the test's own thread. The icon directory list and the action filter are
 * static settings of the library, so tests that change them put them back before their final
 * checks.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/IconFiles.h"
#include "support/QtPrinters.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionMapper.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>
#include <tarnkv/TemplateTools.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Velmora::Tarn::Kv;

// A FIFO where a template, map, action or icon file is expected: every reader
// fails as it fails for a file that cannot be opened, and none blocks.

namespace {

const QString notRegular = QStringLiteral("file to open is not a regular file");

// Calls call on this thread while a watchdog waits up to a deadline. A call
// still blocked then on one of the FIFOs is set free by opening and closing
// their writing ends, so that a hang fails the test instead of blocking it.
bool finishesInTime(const std::function<void()>& call, const QStringList& fifos)
{
    // Guards done and hung, which the two threads share.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool hung = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before waiting as well, so a call that ends before the watchdog
        // gets here is not missed; wait_for releases the mutex while it sleeps, which lets the
        // caller set done.
        if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; }))
            return;
        hung = true;
        // Repeats because one release may not be enough: a reader may open the same FIFO again, or
        // go on to another one, and block anew.
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            for (const QString& fifo : fifos) {
                // Without O_NONBLOCK the watchdog would itself block when nobody is reading. With
                // it, open fails at once if the FIFO has no reader; if one is waiting, the open
                // succeeds and wakes it, and the close then gives it end of file.
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    });
    call();
    {
        // The inner scope drops the lock before the notification, so the woken watchdog need not
        // wait for it.
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    // Read without the lock, which is fine only after join: the watchdog has ended and its writes
    // are visible here.
    return !hung;
}

// Gives each test a temporary directory with two subdirectories: "fifo" holds the pipe, so that it
// can serve as an icon directory or a map's folder, and "links" takes symbolic links to the pipe
// and ordinary files. The member dir must stay declared before fifo, whose initializer uses it.
class NonRegularFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"fifo", "links"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }

    // QFile::link takes the target first and the new link's name second.
    void link(const QString& name) { ASSERT_TRUE(QFile::link(fifo, path("links/" + name))); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo/pipe.tcmd"));
};

// The action filter that leaves no action out.
bool excludesNothing(const QString&)
{
    return false;
}

} // namespace

TEST_F(NonRegularFileTest, everyReaderRefusesAFifoAtOnce)
{
    link(QStringLiteral("Link.tcmd"));
    link(QStringLiteral("link.tqrb"));
    const QString links = path(QStringLiteral("links"));
    // A regular file beside the pipe that maps the name Piped to it, for the getTemplate case
    // below.
    writeFile(path(QStringLiteral("fifo/.map")), "<maps><map key=\"Piped\" value=\"pipe.tcmd\"/></maps>\n");

    struct Case
    {
        const char* what;
        // What the reader gave and reported, in a form to compare.
        std::function<QStringList()> read;
        QStringList expected;
    };
    const Case cases[] = {
        {"loadTemplate",
            [&] {
                QList<Template*> templates;
                // Starts as the opposite of the expected result, so that "false" can only come
                // from the reader.
                bool ok = true;
                QStringList seen = loggedBy([&] { ok = TemplateTools().loadTemplate(fifo, templates); });
                // The result goes in front of the logged messages, matching the order of the
                // expected list.
                seen.prepend(ok ? QStringLiteral("true") : QStringLiteral("false"));
                return seen;
            },
            {QStringLiteral("false"), QStringLiteral("Can not read file pipe.tcmd: ") + notRegular}},
        {"validateTemplate",
            [&] {
                bool ok = true;
                const QByteArray printed = printedBy([&] { ok = TemplateTools().validateTemplate(fifo); });
                return QStringList{
                    ok ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLocal8Bit(printed)};
            },
            {QStringLiteral("false"), QStringLiteral("Can not read file %1: %2\n").arg(fifo, notRegular)}},
        {"loadMap",
            [&] {
                QHash<QString, QString> entries;
                bool ok = true;
                QStringList seen = loggedBy([&] { ok = TemplateTools().loadMap(fifo, entries); });
                seen.prepend(ok ? QStringLiteral("true") : QStringLiteral("false"));
                return seen;
            },
            {QStringLiteral("false"), QStringLiteral("Can not read file pipe.tcmd: ") + notRegular}},
        {"scanTemplateNames", [&] { return TemplateTools::scanTemplateNames(fifo); }, {}},
        {"buildMap through a link",
            [&] {
                QHash<QString, QString> entries;
                bool ok = true;
                const QByteArray printed = printedBy([&] { ok = TemplateTools().buildMap(links, entries); });
                return QStringList{
                    ok ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLocal8Bit(printed)};
            },
            {QStringLiteral("false"), QStringLiteral("Can not read file Link.tcmd: %1\n").arg(notRegular)}},
        {"validateTemplates through a link",
            [&] {
                const QByteArray printed = printedBy([&] { TemplateTools().validateTemplates(links); });
                return QStringList{QString::fromLocal8Bit(printed)};
            },
            {QStringLiteral("Can not read file %1/Link.tcmd: %2\n").arg(links, notRegular)}},
        {"getTemplate through a map entry",
            [&] {
                TemplatePool pool;
                pool.load(path(QStringLiteral("fifo")));
                QStringList seen = loggedBy([&] { pool.getTemplate(QStringLiteral("Piped")); });
                // A count of 0 shows that the failed read left no template behind as a child of
                // the pool.
                seen.append(QString::number(pool.children().size()));
                return seen;
            },
            {QStringLiteral("Can not read file pipe.tcmd: ") + notRegular, QStringLiteral("0")}},
        {"ActionPool::load",
            [&] {
                ActionPool pool;
                QStringList seen = loggedBy(
                    [&] { seen.append(pool.load(fifo) ? QStringLiteral("true") : QStringLiteral("false")); });
                return seen;
            },
            {QStringLiteral("false")}},
        {"ActionPool::fromFolder through a link",
            [&] {
                std::unique_ptr<ActionPool> pool(ActionPool::fromFolder(links));
                return QStringList{QString::number(pool->children().size())};
            },
            {QStringLiteral("0")}},
        {"an icon that names a FIFO, directly or in an icon directory",
            [&] {
                // Saved because the list is static and would otherwise carry over into later cases
                // and tests.
                const QStringList before = Action::iconDirList();
                Action::setIconDirList({path(QStringLiteral("fifo"))});
                Action direct;
                // The full path names the pipe itself, while the bare name below has to be looked
                // up in the directory list.
                direct.setIcon(fifo);
                Action searched;
                searched.setIcon(QStringLiteral("pipe.tcmd"));
                Action::setIconDirList(before);
                return QStringList{direct.iconName(), searched.iconName()};
            },
            {QString(), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList seen;
        // The lambda runs on this thread, so seen needs no lock. If the watchdog had to step in,
        // this expectation fails and the comparison below still shows what the reader gave.
        EXPECT_TRUE(finishesInTime([&] { seen = c.read(); }, {fifo}));
        EXPECT_EQ(seen, c.expected);
    }
}

// Here the action file is regular and only its icon is a pipe: loading must succeed and keep the
// action, with an empty icon name.
TEST_F(NonRegularFileTest, anIconNamingAFifoInAnActionFileLeavesTheActionWithoutIcon)
{
    const QString file = path(QStringLiteral("links/icons.tqrb"));
    writeFile(file, "<Actions><Action name=\"ID_A\"><Icon>" + QFile::encodeName(fifo) + "</Icon></Action></Actions>\n");
    ActionPool::setActionFilter(&excludesNothing);
    ActionPool pool;
    bool ok = false;
    EXPECT_TRUE(finishesInTime([&] { ok = pool.load(file); }, {fifo}));
    // Reset before the checks, since a failing ASSERT leaves the test at once and would skip it.
    ActionPool::setActionFilter(nullptr);
    EXPECT_TRUE(ok);
    // Must be an ASSERT, as constFirst needs a list that is not empty.
    ASSERT_EQ(pool.actions().size(), 1);
    EXPECT_EQ(pool.actions().constFirst()->iconName(), QString());
}

// Only a file or a directory ends the icon search: a FIFO named like the icon
// is passed over, by the action and by its clones' mappers alike.
TEST_F(NonRegularFileTest, theIconSearchPassesOverAFifoToTheNextDirectory)
{
    const QString later = writeIcon(path(QStringLiteral("later/pipe.tcmd")), Qt::blue);
    const QStringList before = Action::iconDirList();
    // The pipe's directory comes first, so the blue icon is found only if the search goes on after
    // meeting the pipe.
    Action::setIconDirList({path(QStringLiteral("fifo")), path(QStringLiteral("later"))});
    Action action;
    QSignalSpy changed(&action, &Action::iconChanged);
    QAction clone;
    auto* const mapper = new ActionMapper(&clone);

    EXPECT_TRUE(finishesInTime(
        [&] {
            action.setIcon(QStringLiteral("pipe.tcmd"));
            // Called directly with the bare name, not the resolved path, so the mapper has to do
            // its own search.
            mapper->onIconChanged(QStringLiteral("pipe.tcmd"));
        },
        {fifo}));
    Action::setIconDirList(before);

    ASSERT_EQ(changed.count(), 1);
    // The signal carries the full path of the file found, not the name passed to setIcon.
    EXPECT_EQ(changed.at(0).at(0).toString(), later);
    EXPECT_EQ(colourOf(clone.icon()), QColor(Qt::blue));
}
