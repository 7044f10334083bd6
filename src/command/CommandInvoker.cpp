/*
 * Offers queued commands to run, one pipe after another in index order, until a pipe reports
 * success. Each invoke() starts again at pipe 0, so a lower pipe goes before a higher one. Pipes,
 * switches and the last result live in the implementation object, which the invoker creates and
 * deletes.
 */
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
    Q_ASSERT_X(index >= 0 && index < d->commandPipes.size(), "CommandInvoker::commandPipe",
               "index out of range");
    return d->commandPipes.at(index);
}

EscaperPipe* CommandInvoker::escaperPipe(int index) const
{
    Q_ASSERT_X(index >= 0 && index < d->escaperPipes.size(), "CommandInvoker::escaperPipe",
               "index out of range");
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
    // Cleared first, so a disabled call also leaves isInvokeSucceed() false.
    d->invokeSucceed = false;
    if (!d->invokeEnabled)
        return false;
    for (int index = 0; index < d->commandPipes.size(); ++index) {
        // Asked again for every pipe: a command or escaper may have changed it. Escaper pipes
        // other than 0 are never consulted.
        Escaper* escaper = d->escapeEnabled ? d->escaperPipes.at(0)->escaper() : nullptr;
        // False also covers an empty pipe or a command dropped or set aside. If pipe 0 is empty
        // and pipe 1 succeeds, pipes 2 to 4 wait for another call.
        d->invokeSucceed = d->commandPipes.at(index)->process(escaper);
        if (d->invokeSucceed)
            return true;
    }
    return false;
}

} // namespace Velmora::Tarn::Kv
