#ifndef TARNKV_COMMANDINVOKERIMPL_H
#define TARNKV_COMMANDINVOKERIMPL_H

#include "Lifeline.h"

#include <tarnkv/CommandInvoker.h>
#include <tarnkv/Impl.h>

#include <QList>
#include <QMetaMethod>
#include <QMutex>
#include <QSet>

#include <mutex>

namespace Velmora::Tarn::Kv {

class CommandPipe;
class EscaperPipe;

// The invoker's two jobs share this object: the pump over the pipes (CommandInvoker.cpp) and
// the hand-off of work between threads (RunnableHandOff.cpp).
class CommandInvokerImpl : public Impl<CommandInvoker>
{
public:
    static constexpr int pipeCount = 5;

    explicit CommandInvokerImpl(CommandInvoker* owner);
    ~CommandInvokerImpl() override;

    // The pump.
    QList<CommandPipe*> commandPipes;
    QList<EscaperPipe*> escaperPipes;
    bool invokeEnabled = true;
    bool escapeEnabled = true;
    bool invokeSucceed = false;
    // Ends with the invoker, for the pump to see when a command or escaper destroyed it.
    Lifeline lifeline;

    // The hand-off.
    int waitForMainThread(Runnable* runnable);
    const QMetaMethod& runOnMainThreadSlot();
    void releaseUndispatched();

    QList<QEventLoop*>* eventLoops = nullptr;
    // Found on the first call from a worker; workers may call at the same time.
    std::once_flag slotFound;
    QMetaMethod slot;
    // Records queued by waiting workers and not yet taken up by this thread. Qt drops the
    // calls still queued to a destroyed object, so the invoker's end must release them.
    QMutex undispatchedMutex;
    QSet<Runnable*> undispatched;
};

} // namespace Velmora::Tarn::Kv

#endif
