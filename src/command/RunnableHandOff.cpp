#include <tarnkv/CommandInvoker.h>

#include "CommandInvokerImpl.h"
#include "ThreadSanitizerSync.h"
#include "common/LoggingCategories.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <stdexcept>

namespace Velmora::Tarn::Kv {

namespace {

const char* const notQueuedMessage =
    "CommandInvoker::runOnMainThread: the call could not be queued to the invoker's thread; "
    "the work did not run";

const char* const abandonedMessage =
    "CommandInvoker::runOnMainThread: the invoker was destroyed before the queued call ran; "
    "the work did not run";

// Whether the calling thread is one of the global pool's.
bool onGlobalPoolThread()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
#else
    // Qt 5 cannot say which pool a thread serves; every pool thread is of this class.
    return qstrcmp(QThread::currentThread()->metaObject()->className(), "QThreadPoolThread") == 0;
#endif
}

// A pool thread that waits for other work lends its slot to the pool meanwhile: when every
// thread of the pool waits so, the work that they wait for could otherwise never start.
class LentPoolSlot
{
public:
    LentPoolSlot()
        : m_lent(onGlobalPoolThread())
    {
        if (m_lent)
            QThreadPool::globalInstance()->releaseThread();
    }
    ~LentPoolSlot()
    {
        if (m_lent)
            QThreadPool::globalInstance()->reserveThread();
    }

    LentPoolSlot(const LentPoolSlot&) = delete;
    LentPoolSlot& operator=(const LentPoolSlot&) = delete;

private:
    const bool m_lent;
};

// The loop of a runOnWorkThread() call is in the caller's list while the call runs, also
// when it is left by an exception. The host may add loops of its own meanwhile and keep
// them, so the entry that goes is this loop's, not the last one.
class LoopListEntry
{
public:
    LoopListEntry(QList<QEventLoop*>* loops, QEventLoop* loop)
        : m_loops(loops)
        , m_loop(loop)
    {
        if (m_loops)
            m_loops->append(m_loop);
    }
    ~LoopListEntry()
    {
        if (!m_loops)
            return;
        const int at = m_loops->lastIndexOf(m_loop);
        if (at >= 0)
            m_loops->removeAt(at);
    }

    LoopListEntry(const LoopListEntry&) = delete;
    LoopListEntry& operator=(const LoopListEntry&) = delete;

    // The list is typically a member of the window that owns the invoker, and may be gone
    // with it: from now on it is left alone.
    void forgetList() { m_loops = nullptr; }

private:
    QList<QEventLoop*>* m_loops;
    QEventLoop* const m_loop;
};

// Holds the lock of a record's mutex.
class RecordLock
{
public:
    explicit RecordLock(Runnable* runnable)
        : m_lock(&runnable->mutex)
        , m_runnable(runnable)
    {
    }

    // A wake-up that came before the wait is not lost, and a spurious one does not end it.
    void waitUntilReleased()
    {
        while (!m_runnable->released) {
            syncRelease(&m_runnable->mutex);
            m_runnable->condition.wait(&m_runnable->mutex);
            syncAcquire(&m_runnable->mutex);
        }
    }

private:
    const SyncedLock m_lock;
    Runnable* const m_runnable;
};

// Runs the work on the calling thread and lets go of the record; the party that lets go last
// deletes it. An exception of the work leaves before the record is touched.
int runHere(Runnable* runnable)
{
    syncAcquire(runnable);
    const int value = runnable->function();
    bool wasReleased = false;
    {
        const RecordLock lock(runnable);
        runnable->result = value;
        wasReleased = runnable->released;
        runnable->released = true;
        runnable->condition.wakeOne();
    }
    if (wasReleased)
        delete runnable;
    return value;
}

// Work queued to the main thread for a waiting worker: what it raises there must neither escape
// into the main thread's event loop nor leave the worker waiting, so it is kept for the worker.
void keepExceptionForWorker(Runnable* runnable)
{
    // Shared, so that copies of the wrapper never copy the caller's function object.
    const auto work = std::make_shared<boost::function<int()>>();
    work->swap(runnable->function);
    runnable->function = [runnable, work]() {
        try {
            return (*work)();
        } catch (...) {
            runnable->exception = std::current_exception();
            return 0;
        }
    };
}

} // namespace

// Found by its signature in the invoker's own meta-object, as
// QMetaObject::invokeMethod() finds it by name, but once: the search costs
// more than the rest of queueing the call.
const QMetaMethod& CommandInvokerImpl::runOnMainThreadSlot()
{
    std::call_once(slotFound, [this] {
        const QMetaObject* const meta = q->metaObject();
        slot = meta->method(meta->indexOfMethod("runOnMainThread(Runnable*)"));
    });
    return slot;
}

int CommandInvokerImpl::waitForMainThread(Runnable* runnable)
{
    {
        const RecordLock lock(runnable);
        runnable->released = false;
        keepExceptionForWorker(runnable);
    }
    // The queued call orders all that before the main thread takes the record.
    syncRelease(runnable);
    {
        // Before the call is queued: the main thread may take it up at once.
        const SyncedLock listLock(&undispatchedMutex);
        undispatched.insert(runnable);
    }
    if (!runOnMainThreadSlot().invoke(q, Qt::QueuedConnection, Q_ARG(Runnable*, runnable))) {
        // Nobody would ever wake this thread.
        {
            const SyncedLock listLock(&undispatchedMutex);
            undispatched.remove(runnable);
        }
        delete runnable;
        qCCritical(tarnkvCommand, "%s", notQueuedMessage);
        throw std::runtime_error(notQueuedMessage);
    }

    // From here on the invoker may be gone: only the record is used.
    int value = 0;
    std::exception_ptr failure;
    {
        const LentPoolSlot lent;
        RecordLock lock(runnable);
        lock.waitUntilReleased();
        value = runnable->result;
        failure = runnable->exception;
    }
    delete runnable;
    if (failure)
        std::rethrow_exception(failure);
    return value;
}

// Wakes every worker whose call can no longer be dispatched, with the failure of a call that
// could not be queued; the worker deletes the record.
void CommandInvokerImpl::releaseUndispatched()
{
    const SyncedLock listLock(&undispatchedMutex);
    for (Runnable* runnable : qAsConst(undispatched)) {
        qCCritical(tarnkvCommand, "%s", abandonedMessage);
        const RecordLock lock(runnable);
        runnable->exception = std::make_exception_ptr(std::runtime_error(abandonedMessage));
        runnable->released = true;
        runnable->condition.wakeOne();
    }
    undispatched.clear();
}

void CommandInvoker::setEventLoops(QList<QEventLoop*>* loops)
{
    d->eventLoops = loops;
}

int CommandInvoker::runOnMainThread(Runnable* runnable)
{
    if (QThread::currentThread() == thread()) {
        {
            const SyncedLock listLock(&d->undispatchedMutex);
            d->undispatched.remove(runnable);
        }
        return runHere(runnable);
    }
    return d->waitForMainThread(runnable);
}

int CommandInvoker::runOnWorkThread(Runnable* runnable)
{
    const LentPoolSlot lent;
    syncRelease(runnable);
    QFuture<int> task = QtConcurrent::run([runnable]() {
        syncAcquire(runnable);
        const SyncReleaseOnExit releaseOnExit(runnable);
        runnable->result = runnable->function();
        return runnable->result;
    });

    // Qt refuses a parent in another thread, with a warning.
    const bool onOwnThread = QThread::currentThread() == thread();
    QEventLoop loop(onOwnThread ? this : nullptr);
    LoopListEntry entry(d->eventLoops, &loop);
    // The wait delivers deferred deletes and close requests: should they destroy the invoker
    // (or the window that owns it), it must not delete this loop on the stack as its child.
    // From then on the call uses neither the invoker, nor its data, nor the list.
    if (onOwnThread) {
        connect(this, &QObject::destroyed, &loop, [&loop, &entry] {
            loop.setParent(nullptr);
            entry.forgetList();
        });
    }
    // Busy on purpose: the events of this thread, among them runOnMainThread() calls queued
    // by the task, must keep flowing until it ends.
    while (task.isRunning()) {
        loop.processEvents(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::sendPostedEvents();
        loop.processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The result is fetched before the record may go: fetching it is what orders the task's
    // last use of the record before this thread's.
    int value = 0;
    std::exception_ptr failure;
    try {
        value = task.result();
    } catch (...) {
        failure = std::current_exception();
    }
    syncAcquire(runnable);
    if (runnable->released)
        delete runnable;
    if (failure)
        std::rethrow_exception(failure);
    return value;
}

} // namespace Velmora::Tarn::Kv
