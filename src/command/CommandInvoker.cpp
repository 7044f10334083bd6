#include <tarnkv/CommandInvoker.h>

#include "LoggingCategories.h"
#include "ThreadSanitizerSync.h"

#include <tarnkv/CommandPipe.h>
#include <tarnkv/EscaperPipe.h>
#include <tarnkv/Impl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaMethod>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Velmora::Tarn::Kv {

namespace {

const int pipeCount = 5;

const char* const notQueuedMessage =
    "CommandInvoker::runOnMainThread: the call could not be queued to the invoker's thread; "
    "the work did not run";

// The loop of a waiting runOnWorkThread() is in the caller's list exactly while it waits,
// also when the wait is left by an exception.
class LoopListEntry
{
public:
    LoopListEntry(QList<QEventLoop*>* loops, QEventLoop* loop)
        : m_loops(loops)
    {
        if (m_loops)
            m_loops->append(loop);
    }
    ~LoopListEntry()
    {
        if (m_loops)
            m_loops->removeLast();
    }

    LoopListEntry(const LoopListEntry&) = delete;
    LoopListEntry& operator=(const LoopListEntry&) = delete;

private:
    QList<QEventLoop*>* const m_loops;
};

// Holds the lock of a record's mutex.
class RecordLock
{
public:
    explicit RecordLock(Runnable* runnable)
        : m_runnable(runnable)
    {
        m_runnable->mutex.lock();
        syncAcquire(&m_runnable->mutex);
    }
    ~RecordLock()
    {
        syncRelease(&m_runnable->mutex);
        m_runnable->mutex.unlock();
    }

    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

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

class CommandInvokerImpl : public Impl<CommandInvoker>
{
public:
    explicit CommandInvokerImpl(CommandInvoker* owner)
        : Impl(owner)
    {
        for (int id = 0; id < pipeCount; ++id)
            commandPipes.append(new CommandPipe(id));
        for (int index = 0; index < pipeCount; ++index)
            escaperPipes.append(new EscaperPipe);
    }
    ~CommandInvokerImpl() override
    {
        qDeleteAll(commandPipes);
        qDeleteAll(escaperPipes);
    }

    int waitForMainThread(Runnable* runnable);
    const QMetaMethod& runOnMainThreadSlot();

    QList<QEventLoop*>* eventLoops = nullptr;
    QList<CommandPipe*> commandPipes;
    QList<EscaperPipe*> escaperPipes;
    bool invokeEnabled = true;
    bool escapeEnabled = true;
    bool invokeSucceed = false;
    // Found on the first call from a worker; workers may call at the same time.
    std::once_flag slotFound;
    QMetaMethod slot;
};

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
    if (!runOnMainThreadSlot().invoke(q, Qt::QueuedConnection, Q_ARG(Runnable*, runnable))) {
        // Nobody would ever wake this thread.
        delete runnable;
        qCCritical(tarnkvCommand, "%s", notQueuedMessage);
        throw std::runtime_error(notQueuedMessage);
    }

    int value = 0;
    std::exception_ptr failure;
    {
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

CommandInvoker::CommandInvoker(QObject* parent)
    : QObject(parent)
    , d(new CommandInvokerImpl(this))
{
}

CommandInvoker::~CommandInvoker()
{
    delete d;
}

CommandPipe* CommandInvoker::commandPipe(int index) const
{
    return d->commandPipes.at(index);
}

EscaperPipe* CommandInvoker::escaperPipe(int index) const
{
    return d->escaperPipes.at(index);
}

void CommandInvoker::setEventLoops(QList<QEventLoop*>* loops)
{
    d->eventLoops = loops;
}

bool CommandInvoker::isInvokeEnabled() const
{
    return d->invokeEnabled;
}

void CommandInvoker::setInvokeEnabled(bool enabled)
{
    d->invokeEnabled = enabled;
}

bool CommandInvoker::isEscapeEnabled() const
{
    return d->escapeEnabled;
}

void CommandInvoker::setEscapeEnabled(bool enabled)
{
    d->escapeEnabled = enabled;
}

bool CommandInvoker::isInvokeSucceed() const
{
    return d->invokeSucceed;
}

bool CommandInvoker::invoke()
{
    d->invokeSucceed = false;
    if (!d->invokeEnabled)
        return false;
    for (int index = 0; index < d->commandPipes.size(); ++index) {
        // Asked again for every pipe: a command or escaper may have changed it. Escaper pipes
        // other than 0 are never consulted.
        Escaper* escaper = d->escapeEnabled ? d->escaperPipes.at(0)->escaper() : nullptr;
        d->invokeSucceed = d->commandPipes.at(index)->process(escaper);
        if (d->invokeSucceed)
            return true;
    }
    return false;
}

int CommandInvoker::runOnMainThread(Runnable* runnable)
{
    if (QThread::currentThread() == thread())
        return runHere(runnable);
    return d->waitForMainThread(runnable);
}

int CommandInvoker::runOnWorkThread(Runnable* runnable)
{
    syncRelease(runnable);
    QFuture<int> task = QtConcurrent::run([runnable]() {
        syncAcquire(runnable);
        const SyncReleaseOnExit releaseOnExit(runnable);
        runnable->result = runnable->function();
        return runnable->result;
    });

    // Qt refuses a parent in another thread, with a warning.
    QEventLoop loop(QThread::currentThread() == thread() ? this : nullptr);
    {
        const LoopListEntry entry(d->eventLoops, &loop);
        // Busy on purpose: the events of this thread, among them runOnMainThread() calls
        // queued by the task, must keep flowing until it ends.
        while (task.isRunning()) {
            loop.processEvents(QEventLoop::ExcludeUserInputEvents);
            QCoreApplication::sendPostedEvents();
            loop.processEvents(QEventLoop::ExcludeUserInputEvents);
        }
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
