#ifndef TARNKV_COMMANDINVOKER_H
#define TARNKV_COMMANDINVOKER_H

#include <tarnkv/tarnkv_export.h>

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <boost/function.hpp>

#include <exception>

class QEventLoop;

namespace Velmora::Tarn::Kv {

class CommandPipe;
class EscaperPipe;
class CommandInvokerImpl;

/**
 * The record of a unit of work handed between threads.
 *
 * The caller creates it with new; CommandInvoker::runOnMainThread() and
 * runOnWorkThread() delete it as their documentation says. While a call runs,
 * the record belongs to the library.
 */
struct Runnable
{
    /// The work; it must hold a target.
    boost::function<int()> function;
    /// Guards result, released and exception during a hand-off between threads.
    QMutex mutex;
    /// The thread waiting in runOnMainThread() sleeps on it.
    QWaitCondition condition;
    /// The value that function returned.
    int result = 0;
    /// Set by a party that has let go of the record.
    bool released = false;
    /// What function raised on the main thread for a waiting worker, rethrown there.
    std::exception_ptr exception;
};

/**
 * The pump of the command runtime.
 *
 * It owns five command pipes and five escaper pipes; invoke() walks the
 * command pipes in id order under the escaper in force on escaper pipe 0
 * until one of them runs a command. It also hands units of work to the main
 * thread (its own thread) or to a pool thread and waits for their result.
 */
class TARNKV_EXPORT CommandInvoker : public QObject
{
    Q_OBJECT

public:
    /// An invoker with its five command pipes (ids 0 to 4) and five empty escaper pipes.
    explicit CommandInvoker(QObject* parent = nullptr);
    ~CommandInvoker() override;

    /// The command pipe with id index, 0 to 4; any other index is asserted in builds with assertions.
    CommandPipe* commandPipe(int index) const;
    /// The escaper pipe at index, 0 to 4, asserted as in commandPipe(). Only escaper pipe 0 is consulted.
    EscaperPipe* escaperPipe(int index) const;

    /**
     * A list, owned by the caller, to which runOnWorkThread() adds its local loop while it
     * waits, and from which it then takes that entry off, wherever it stands. Once the invoker
     * is destroyed during the call, the call leaves the list alone: it may have gone too.
     */
    void setEventLoops(QList<QEventLoop*>* loops);

    /// Whether invoke() processes the pipes. Default true.
    bool isInvokeEnabled() const;
    /// While false, invoke() runs nothing and returns false.
    void setInvokeEnabled(bool enabled);
    /// Whether invoke() asks the escaper in force on escaper pipe 0. Default true.
    bool isEscapeEnabled() const;
    /// While false, invoke() passes no escaper to the pipes, so their commands run.
    void setEscapeEnabled(bool enabled);
    /// The result of the last invoke().
    bool isInvokeSucceed() const;

    /**
     * Processes the pipes in id order until one reports success. When an escaper, the host's
     * error scope or a command destroys the invoker meanwhile, the call returns false at once
     * and touches nothing of it.
     */
    virtual bool invoke();

public Q_SLOTS:
    /// Runs the work on the invoker's thread; from another thread, waits for it there.
    int runOnMainThread(Runnable* runnable);
    /// Runs the work on a pool thread while the calling thread keeps processing events.
    int runOnWorkThread(Runnable* runnable);

private:
    CommandInvokerImpl* const d;
};

} // namespace Velmora::Tarn::Kv

Q_DECLARE_METATYPE(Velmora::Tarn::Kv::Runnable*)

#endif
