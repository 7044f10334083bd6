#include <tarnkv/CommandInvoker.h>

#include "CommandInvokerImpl.h"

#include <tarnkv/CommandPipe.h>
#include <tarnkv/EscaperPipe.h>

namespace Velmora::Tarn::Kv {

CommandInvokerImpl::CommandInvokerImpl(CommandInvoker* owner)
    : Impl(owner)
{
    // Each pipe's id equals its list index; the pipe passes it to the escaper.
    for (int id = 0; id < pipeCount; ++id)
        commandPipes.append(new CommandPipe(id));
    for (int index = 0; index < pipeCount; ++index)
        escaperPipes.append(new EscaperPipe);
}

CommandInvokerImpl::~CommandInvokerImpl()
{
    releaseUndispatched();
    qDeleteAll(commandPipes);
    qDeleteAll(escaperPipes);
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
    Q_ASSERT_X(index >= 0 && index < d->commandPipes.size(), "CommandInvoker::commandPipe", "index out of range");
    return d->commandPipes.at(index);
}

EscaperPipe* CommandInvoker::escaperPipe(int index) const
{
    Q_ASSERT_X(index >= 0 && index < d->escaperPipes.size(), "CommandInvoker::escaperPipe", "index out of range");
    return d->escaperPipes.at(index);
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
    // An escaper's prompt, the host's error scope or a command that quits the host may destroy
    // the invoker, closing the window that owns it; from then on the call touches nothing of it.
    const Lifeline::Watch alive(d->lifeline);
    for (int index = 0; index < d->commandPipes.size(); ++index) {
        // Asked again for every pipe: a command or escaper may have changed it. Escaper pipes
        // other than 0 are never consulted.
        Escaper* escaper = d->escapeEnabled ? d->escaperPipes.at(0)->escaper() : nullptr;
        const bool succeeded = d->commandPipes.at(index)->process(escaper);
        if (alive.ended())
            return false;
        d->invokeSucceed = succeeded;
        if (succeeded)
            return true;
    }
    return false;
}

} // namespace Velmora::Tarn::Kv
