/*
 * Runnable records carry work between the test's own thread and other threads through an invoker,
 * and the tests check where the work runs, what comes back and when the record is deleted. A
 * worker's runOnMainThread is served while the test's thread processes events, either in
 * runOnThreads or inside the wait of runOnWorkThread, which hands work to a pool thread. Those two
 * directions nest, so a pool thread can call back into the caller that waits for it. Records
 * counts the live records, and Watchdog or a child process keeps a call that never returns from
 * hanging the whole program.
 */
#include "OwningWindow.h"
#include "support/ChildProcess.h"

#include <tarnkv/CommandInvoker.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QException>
#include <QMetaType>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <boost/function.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

// Generous: the thread tests also run under ThreadSanitizer on small machines.
const std::chrono::seconds limit(120);

// Ends the program when the calls in its scope have not returned in time: a call that never
// returns must fail the test, not hang it.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
            // The predicate is checked before the first sleep and after each wake-up, so a scope
            // that ends before this thread even starts still disarms it, and a spurious wake-up
            // does not.
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                std::fprintf(stderr, "%s: blocked for longer than %lld s\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    static_cast<long long>(limit.count()));
                // abort() rather than a test failure, because the blocked thread cannot be unwound
                // from here.
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            // The flag changes under the mutex so that the change cannot fall between the waiter's
            // check of the flag and its going to sleep, where the notification would be lost.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_one();
        // The thread uses the members through this, so it has to end before they are destroyed.
        m_thread.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    // Declared last: members are initialised in this order, and the thread uses the three above as
    // soon as it starts.
    std::thread m_thread;
};

// Records of one test. The work of each holds a reference to a token, so the count of references
// tells how many records are still alive: the library deletes a record with delete.
class Records
{
public:
    Runnable* make(std::function<int()> work)
    {
        auto* runnable = new Runnable;
        // The lambda owns a copy of the token, which goes away when the record and its function
        // are destroyed. Copies of the function would count too, so alive() is exact once a call
        // has dropped any it made.
        runnable->function = [work = std::move(work), token = m_token]() { return work(); };
        return runnable;
    }
    // The member itself is one reference: with two records alive the count is 3 and this gives 2.
    long alive() const { return m_token.use_count() - 1; }

private:
    const std::shared_ptr<int> m_token = std::make_shared<int>();
};

// A failure that the thread pool carries across as itself.
class WorkFailure : public QException
{
public:
    explicit WorkFailure(int code)
        : code(code)
    {
    }
    // Qt stores a clone() of a thrown QException and calls raise() on it in the thread that
    // fetches the result. Both have to be overridden with this type, or the catch there would see
    // the base class and lose the code.
    void raise() const override { throw *this; }
    WorkFailure* clone() const override { return new WorkFailure(*this); }

    int code;
};

// An invoker whose meta-object offers no slot, so that a call to it cannot be queued.
class UnreachableInvoker : public CommandInvoker
{
public:
    const QMetaObject* metaObject() const override { return &QObject::staticMetaObject; }
};

// Keeps the critical messages of its lifetime.
class CriticalMessages
{
public:
    // Qt's handler is a plain function pointer without a context argument, so what it collects has
    // to be static. The list is not emptied here: texts of an earlier instance in the same process
    // stay in it.
    CriticalMessages() { s_former = qInstallMessageHandler(&keep); }
    ~CriticalMessages() { qInstallMessageHandler(s_former); }

    static QStringList texts()
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        return s_texts;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtCriticalMsg)
            return;
        // A message handler runs on whichever thread logs, and here that can be a worker while the
        // test's thread reads.
        const std::lock_guard<std::mutex> lock(s_mutex);
        s_texts.append(text);
    }

    static std::mutex s_mutex;
    static QStringList s_texts;
    static QtMessageHandler s_former;
};

std::mutex CriticalMessages::s_mutex;
QStringList CriticalMessages::s_texts;
QtMessageHandler CriticalMessages::s_former = nullptr;

// Sets the thread count of the global pool for one test.
class PoolThreads
{
public:
    // The former count is read in the initialiser, before the body overwrites it.
    explicit PoolThreads(int count)
        : m_former(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(count);
    }
    ~PoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(m_former); }

    PoolThreads(const PoolThreads&) = delete;
    PoolThreads& operator=(const PoolThreads&) = delete;

private:
    const int m_former;
};

// The framework builds a new fixture for each test, so the count of records starts at 0 and the
// invoker belongs to the thread that runs the test.
class RunnableHandOffTest : public ::testing::Test
{
protected:
    // Runs body(index) on count threads while this, the invoker's thread, serves their calls.
    void runOnThreads(int count, const std::function<void(int)>& body)
    {
        // Declared first and so destroyed last: it also covers the joins at the end.
        const Watchdog watchdog;
        std::atomic<int> finished{0};
        std::vector<std::thread> threads;
        for (int index = 0; index < count; ++index) {
            // The index is copied because the loop goes on changing it; the references stay valid
            // since the threads are joined before this method returns.
            threads.emplace_back([&body, &finished, index] {
                body(index);
                ++finished;
            });
        }
        // Joining straight away would deadlock: the workers wait for calls that run on this thread
        // when it processes events. The loop spins without sleeping until the last body has
        // returned.
        while (finished < count)
            QCoreApplication::processEvents();
        for (std::thread& thread : threads)
            thread.join();
    }

    Records records;
    CommandInvoker invoker;
};

// The meta-type id registered under name.
int typeIdNamed(const char* name)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::type(name);
#else
    return QMetaType::fromName(name).id();
#endif
}

} // namespace

TEST_F(RunnableHandOffTest, theRecordTypeIsRegisteredWhenTheLibraryLoads)
{
    // The look-up by name has to come first. The qMetaTypeId call below registers the type itself,
    // and after it the name would be found even if the library had not registered it.
    EXPECT_NE(typeIdNamed("Runnable*"), QMetaType::UnknownType);
    EXPECT_EQ(typeIdNamed("Runnable*"), qMetaTypeId<Runnable*>());
}

TEST_F(RunnableHandOffTest, onTheMainThreadTheSecondCallToLetGoDeletesTheRecord)
{
    int runs = 0;
    // The result tells the runs apart: the first gives 41, the second 42.
    Runnable* runnable = records.make([&runs] { return 40 + ++runs; });

    EXPECT_EQ(invoker.runOnMainThread(runnable), 41);
    // The first call finds released false, so it sets the flag and leaves the record to the other
    // party. That is why the record may still be read here, but not after the second call.
    EXPECT_TRUE(runnable->released);
    EXPECT_EQ(runnable->result, 41);
    EXPECT_EQ(records.alive(), 1);

    EXPECT_EQ(invoker.runOnMainThread(runnable), 42);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(records.alive(), 0);
}

TEST_F(RunnableHandOffTest, anExceptionOnTheMainThreadLeavesTheRecordUntouched)
{
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released on entry" : "not released on entry");
        Runnable* runnable = records.make([]() -> int { throw std::runtime_error("work failed"); });
        runnable->released = released;
        // A value the work never returns, so that a write to result on the failing path would
        // show.
        runnable->result = 7;

        EXPECT_THROW(invoker.runOnMainThread(runnable), std::runtime_error);
        EXPECT_EQ(runnable->released, released);
        EXPECT_EQ(runnable->result, 7);
        EXPECT_EQ(records.alive(), 1);
        // After a throw the record still belongs to the caller, whichever state released was in.
        delete runnable;
    }

    // This record may live on the stack because the call throws before it could delete it; calling
    // an empty boost::function throws bad_function_call.
    Runnable empty;
    EXPECT_THROW(invoker.runOnMainThread(&empty), boost::bad_function_call);
}

TEST_F(RunnableHandOffTest, aWorkerGetsTheMainThreadsResultAndDeletesTheRecord)
{
    QThread* const mainThread = QThread::currentThread();
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released on entry" : "not released on entry");
        QThread* ranOn = nullptr;
        int result = 0;
        long aliveOnReturn = -1;
        runOnThreads(1, [&](int) {
            Runnable* runnable = records.make([&ranOn] {
                ranOn = QThread::currentThread();
                return 5;
            });
            // Both states lead to deletion here, unlike a call made on the main thread, where a
            // record that enters unreleased outlives the first call.
            runnable->released = released;
            result = invoker.runOnMainThread(runnable);
            // Read on the worker directly after the call, so it shows that the record was gone by
            // the time the call returned and not merely by the end of the test.
            aliveOnReturn = records.alive();
        });
        EXPECT_EQ(result, 5);
        EXPECT_EQ(ranOn, mainThread);
        EXPECT_EQ(aliveOnReturn, 0);
    }
}

TEST_F(RunnableHandOffTest, anExceptionOfQueuedWorkIsRaisedInTheWaitingWorker)
{
    std::string failure;
    bool emptyFunction = false;
    int afterwards = 0;
    runOnThreads(1, [&](int) {
        try {
            invoker.runOnMainThread(records.make([]() -> int { throw std::runtime_error("work failed"); }));
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        try {
            // Records cannot make a record without a function, so this one is created directly and
            // does not show in alive(). The queued call takes ownership, hence new and not a
            // local.
            invoker.runOnMainThread(new Runnable);
        } catch (const boost::bad_function_call&) {
            emptyFunction = true;
        }
        // A third call on the same thread shows that two failures have not left the invoker unable
        // to serve it.
        afterwards = invoker.runOnMainThread(records.make([] { return 3; }));
    });
    EXPECT_EQ(failure, "work failed");
    EXPECT_TRUE(emptyFunction);
    EXPECT_EQ(afterwards, 3);
    EXPECT_EQ(records.alive(), 0);
}

TEST_F(RunnableHandOffTest, aCallThatCannotBeQueuedFailsInsteadOfWaiting)
{
    const CriticalMessages messages;
    UnreachableInvoker unreachable;
    bool ran = false;
    std::string failure;
    runOnThreads(1, [&](int) {
        try {
            // The record is deleted although its work never runs: the caller gave it away and has
            // no pointer left to delete it with.
            unreachable.runOnMainThread(records.make([&ran] {
                ran = true;
                return 1;
            }));
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(records.alive(), 0);
    EXPECT_NE(failure.find("could not be queued"), std::string::npos) << failure;
    // One critical message, with the same text as the exception.
    EXPECT_EQ(CriticalMessages::texts(), QStringList{QString::fromStdString(failure)});
}

TEST_F(RunnableHandOffTest, aPoolThreadRunsTheWorkAndOnlyAReleasedRecordIsDeleted)
{
    QThread* const mainThread = QThread::currentThread();
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released on entry" : "not released on entry");
        QThread* ranOn = nullptr;
        Runnable* runnable = records.make([&ranOn] {
            ranOn = QThread::currentThread();
            return 9;
        });
        runnable->released = released;
        {
            // runOnWorkThread is called from the test's own thread, so there is no runOnThreads
            // here to supply the watchdog.
            const Watchdog watchdog;
            EXPECT_EQ(invoker.runOnWorkThread(runnable), 9);
        }
        EXPECT_NE(ranOn, mainThread);
        // For a released record the pointer dangles after the call and just the count may be
        // looked at. An unreleased one comes back with its result filled in and its flag still
        // false, and the test has to delete it.
        if (released) {
            EXPECT_EQ(records.alive(), 0);
        } else {
            EXPECT_EQ(records.alive(), 1);
            EXPECT_FALSE(runnable->released);
            EXPECT_EQ(runnable->result, 9);
            delete runnable;
        }
    }
}

TEST_F(RunnableHandOffTest, thePoolThreadCallsBackIntoTheWaitingCaller)
{
    QThread* const mainThread = QThread::currentThread();
    QEventLoop hostLoop;
    QList<QEventLoop*> loops{&hostLoop};
    invoker.setEventLoops(&loops);
    QList<QEventLoop*> loopsDuring;
    QThread* calledBackOn = nullptr;
    // Three steps: the pool thread runs this work, asks the main thread for the inner work, and
    // the main thread runs that inside its own wait. The inner 4 comes back as 40. The inner
    // record needs no flag because a call from a worker deletes it anyway.
    Runnable* runnable = records.make([&] {
        return 10 * invoker.runOnMainThread(records.make([&] {
            calledBackOn = QThread::currentThread();
            // Copied while the outer call still waits, since its loop leaves the list before that
            // call returns.
            loopsDuring = loops;
            // The wait appends a loop of its own, a child of the invoker, behind the host's.
            EXPECT_EQ(loops.last()->parent(), &invoker);
            return 4;
        }));
    });
    runnable->released = true;

    {
        const Watchdog watchdog;
        EXPECT_EQ(invoker.runOnWorkThread(runnable), 40);
    }
    EXPECT_EQ(calledBackOn, mainThread);
    ASSERT_EQ(loopsDuring.size(), 2);
    EXPECT_EQ(loopsDuring.first(), &hostLoop);
    EXPECT_EQ(loops, QList<QEventLoop*>{&hostLoop});
    EXPECT_EQ(records.alive(), 0);
}

TEST_F(RunnableHandOffTest, anExceptionOnThePoolThreadComesOutAfterTheCleanUp)
{
    QList<QEventLoop*> loops;
    invoker.setEventLoops(&loops);

    Runnable* failing = records.make([]() -> int { throw WorkFailure(17); });
    failing->released = true;
    int code = 0;
    try {
        // Inside the try block, so that unwinding disarms it before the handler runs.
        const Watchdog watchdog;
        invoker.runOnWorkThread(failing);
    } catch (const WorkFailure& failure) {
        code = failure.code;
    }
    EXPECT_EQ(code, 17);
    EXPECT_EQ(records.alive(), 0);
    // The loop of the wait has to leave the list on the failing path as well.
    EXPECT_TRUE(loops.isEmpty());

    // An exception that does not derive from QException arrives as QUnhandledException. This
    // record is not released, so it survives the failure and its result stays 7.
    Runnable* foreign = records.make([]() -> int { throw std::runtime_error("work failed"); });
    foreign->result = 7;
    {
        const Watchdog watchdog;
        EXPECT_THROW(invoker.runOnWorkThread(foreign), QUnhandledException);
    }
    EXPECT_EQ(records.alive(), 1);
    EXPECT_EQ(foreign->result, 7);
    EXPECT_TRUE(loops.isEmpty());
    delete foreign;
}

TEST_F(RunnableHandOffTest, manyWorkersGetEveryAnswerFromTheMainThread)
{
    const int threads = 16;
    const int calls = 10000;
    QThread* const mainThread = QThread::currentThread();
    std::atomic<int> wrong{0};
    std::atomic<int> offMain{0};
    runOnThreads(threads, [&](int index) {
        for (int call = 0; call < calls; ++call) {
            // Different for each call of each thread, so an answer delivered to the wrong caller
            // shows up: thread 3, call 25 expects 30025.
            const int expected = index * calls + call;
            Runnable* runnable = records.make([&, expected] {
                if (QThread::currentThread() != mainThread)
                    ++offMain;
                return expected;
            });
            // Even calls enter released and odd ones unreleased; the count of 0 at the end covers
            // both.
            runnable->released = call % 2 == 0;
            if (invoker.runOnMainThread(runnable) != expected)
                ++wrong;
        }
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(records.alive(), 0);
}

TEST_F(RunnableHandOffTest, nestedCallsBackIntoTheCallerStackTheirLoops)
{
    // Each level keeps its pool thread blocked until the levels inside it are done.
    const int depth = 8;
    const int rounds = 50;
    const int formerThreads = QThreadPool::globalInstance()->maxThreadCount();
    QEventLoop hostLoop;
    QList<QEventLoop*> loops{&hostLoop};
    invoker.setEventLoops(&loops);
    // One entry for each level, with entry 0 the list before any call; the entries are rewritten
    // in each round.
    std::vector<QList<QEventLoop*>> seen(depth + 1);
    seen[0] = loops;

    // Each level goes to a pool thread and back to the main thread, where it starts the next one
    // on top of its own unfinished frame. The levels add up on the way out: 8 + 0, then 7 + 8, and
    // so on to 36.
    std::function<int(int)> nest = [&](int level) {
        Runnable* onPool = records.make([&, level] {
            return invoker.runOnMainThread(records.make([&, level] {
                seen[level] = loops;
                EXPECT_EQ(loops.last()->parent(), &invoker);
                const int inner = level < depth ? nest(level + 1) : 0;
                // When the inner level has returned, its loop must be gone and this level's must
                // be last again.
                EXPECT_EQ(loops, seen[level]);
                return level + inner;
            }));
        });
        onPool->released = true;
        return invoker.runOnWorkThread(onPool);
    };

    {
        // At least nine threads for the eight that are blocked at once, so this test does not
        // depend on waiting threads giving up their slots. A larger pool is left as it is.
        const PoolThreads pool(qMax(depth + 1, formerThreads));
        const Watchdog watchdog;
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            ASSERT_EQ(nest(1), depth * (depth + 1) / 2);
            ASSERT_EQ(records.alive(), 0);
        }
    }
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), formerThreads);
    for (int level = 1; level <= depth; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_EQ(seen[level].size(), level + 1);
        // Each level sees the list of the level outside it, unchanged, with one more loop at the
        // end.
        EXPECT_EQ(seen[level].mid(0, level), seen[level - 1]);
    }
    EXPECT_EQ(loops, QList<QEventLoop*>{&hostLoop});
}

TEST_F(RunnableHandOffTest, theWaitingCallSurvivesTheInvokersDestruction)
{
    // What a host does while the wait delivers timers and deferred deletes.
    enum Ending {
        DeletedByATimer,
        ItsWindowClosed,
        ItsWindowClosedWithTheList
    };
    for (Ending ending : {DeletedByATimer, ItsWindowClosed, ItsWindowClosedWithTheList}) {
        SCOPED_TRACE(ending == DeletedByATimer   ? "deleted by a timer"
                     : ending == ItsWindowClosed ? "its window closed"
                                                 : "its window closed with the list");
        expectPassInChild([&] {
            QEventLoop hostLoop;
            QList<QEventLoop*> loops{&hostLoop};
            CommandInvoker* doomed = nullptr;
            if (ending == DeletedByATimer) {
                doomed = new CommandInvoker;
                doomed->setEventLoops(&loops);
                // The timer cannot fire until events are processed, which first happens inside the
                // wait of runOnWorkThread below.
                QTimer::singleShot(0, doomed, [doomed] { delete doomed; });
            } else {
                auto* window = new OwningWindow;
                doomed = window->invoker;
                if (ending == ItsWindowClosed)
                    doomed->setEventLoops(&loops);
                else
                    window->loops.append(&hostLoop);
                QTimer::singleShot(0, window, &QWidget::close);
            }
            std::atomic<bool> gone{false};
            // The signal is sent from the invoker's destructor, so the flag turns true while the
            // call is still waiting.
            QObject::connect(doomed, &QObject::destroyed, [&gone] { gone = true; });

            Runnable* runnable = records.make([&gone] {
                // Holds the work back until the invoker is gone, which makes sure that the result
                // arrives after the destruction in each run.
                while (!gone)
                    std::this_thread::yield();
                return 7;
            });
            runnable->released = true;
            EXPECT_EQ(doomed->runOnWorkThread(runnable), 7);
            EXPECT_TRUE(gone);
            EXPECT_EQ(records.alive(), 0);
            // Once the invoker is gone the call leaves the list alone: it may have gone too.
            if (ending != ItsWindowClosedWithTheList) {
                // The host's loop and the one the call appended: nobody took the latter off, as
                // the list is not touched after the invoker's end.
                ASSERT_EQ(loops.size(), 2);
                EXPECT_EQ(loops.first(), &hostLoop);
            }
        });
    }
}

TEST_F(RunnableHandOffTest, theCallTakesItsOwnLoopOffTheList)
{
    expectPassInChild([&] {
        QEventLoop hostLoop;
        QEventLoop promptLoop;
        QList<QEventLoop*> loops{&hostLoop};
        invoker.setEventLoops(&loops);
        // The work calls back into the main thread, which opens a prompt of the host's that
        // stays open after the call.
        Runnable* runnable = records.make([&] {
            return invoker.runOnMainThread(records.make([&] {
                // The list is now the host's loop, the call's own and the prompt's. Taking off the
                // last entry would remove the prompt's, so the call has to find its own by value.
                loops.append(&promptLoop);
                return 3;
            }));
        });
        runnable->released = true;

        EXPECT_EQ(invoker.runOnWorkThread(runnable), 3);
        EXPECT_EQ(loops, (QList<QEventLoop*>{&hostLoop, &promptLoop}));
        EXPECT_EQ(records.alive(), 0);
    });
}

namespace {

// Holds back the calls queued to its object, as a main thread busy elsewhere would.
class HoldBackQueuedCalls : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MetaCall)
            return false;
        // Returning true stops the event before it reaches the object, so the queued work does not
        // run, and the flag tells the test that the call has arrived.
        held = true;
        return true;
    }

    bool held = false;
};

} // namespace

TEST_F(RunnableHandOffTest, aQueuedCallLeftByTheInvokerFailsInsteadOfWaiting)
{
    expectPassInChild([&] {
        const CriticalMessages messages;
        auto* doomed = new CommandInvoker;
        HoldBackQueuedCalls holdBack;
        doomed->installEventFilter(&holdBack);
        bool ran = false;
        // A pool thread asks the main thread for work while the host shuts down.
        std::promise<std::string> asked;
        QThreadPool::globalInstance()->start([&] {
            try {
                doomed->runOnMainThread(records.make([&ran] {
                    ran = true;
                    return 1;
                }));
                asked.set_value(std::string());
            } catch (const std::runtime_error& error) {
                asked.set_value(error.what());
            }
        });
        // Deleting the invoker before the call has been queued could leave the pool thread calling
        // into a destroyed object.
        while (!holdBack.held)
            QCoreApplication::processEvents();
        delete doomed;

        // Blocks this thread without processing events, so the destruction alone has to wake the
        // waiting pool thread.
        const std::string failure = asked.get_future().get();
        EXPECT_FALSE(ran);
        EXPECT_EQ(records.alive(), 0);
        EXPECT_NE(failure.find("destroyed before the queued call ran"), std::string::npos) << failure;
        EXPECT_EQ(CriticalMessages::texts(), QStringList{QString::fromStdString(failure)});
    });
}

TEST_F(RunnableHandOffTest, waitingPoolThreadsLeaveTheirSlotsToTheWorkTheyWaitFor)
{
    // More levels than the pool has threads, each level's thread waiting for the next.
    enum Waiter {
        InRunOnWorkThread,
        InRunOnMainThread
    };
    for (int threads : {1, 2}) {
        for (Waiter waiter : {InRunOnWorkThread, InRunOnMainThread}) {
            SCOPED_TRACE(testing::Message() << threads << " pool threads, waiting " << waiter);
            expectPassInChild([&] {
                const int formerThreads = QThreadPool::globalInstance()->maxThreadCount();
                // With one thread the depth is 3: levels 0, 1 and 2 each occupy a pool thread and
                // level 3 returns at once, giving 0 + 1 + 2 + 3 = 6. Without slots given up by the
                // waiting threads, level 1 would never start.
                const int depth = threads + 2;
                std::function<int(int)> level = [&](int at) -> int {
                    if (at == depth)
                        return at;
                    Runnable* onPool = records.make([&, at] {
                        // The two ways for a pool thread to wait: for another pool thread, which
                        // then starts the next level, or for the main thread, which starts it from
                        // within its own wait.
                        if (waiter == InRunOnWorkThread) {
                            Runnable* next = records.make([&, at] { return level(at + 1); });
                            next->released = true;
                            return at + invoker.runOnWorkThread(next);
                        }
                        return at + invoker.runOnMainThread(records.make([&, at] { return level(at + 1); }));
                    });
                    onPool->released = true;
                    return invoker.runOnWorkThread(onPool);
                };
                {
                    const PoolThreads pool(threads);
                    EXPECT_EQ(level(0), depth * (depth + 1) / 2);
                }
                EXPECT_EQ(records.alive(), 0);
                EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), formerThreads);
            });
        }
    }
}
