#include <tarnkv/CommandPipe.h>

#include "TakenCommand.h"
#include "host/HostText.h"

#include <tarnkv/Command.h>
#include <tarnkv/Escaper.h>
#include <tarnkv/Impl.h>

#include <ErrorFlush.h>

#include <QList>

namespace Velmora::Tarn::Kv {

namespace {

enum Answer {
    Drop = 0,
    Run = 1,
    SetAside = 2
};

// Detaches the host's error label and name when the scope is left, also by an exception.
class ErrorScopeNames
{
public:
    explicit ErrorScopeNames(const char* name)
        : m_name(name)
    {
        TqEs::EsGeneralAttachName(m_name);
        TqEs::EsGeneralAttachLabel(0);
    }
    ~ErrorScopeNames()
    {
        TqEs::EsGeneralDetachLabel(0);
        TqEs::EsGeneralDetachName(m_name);
    }

    ErrorScopeNames(const ErrorScopeNames&) = delete;
    ErrorScopeNames& operator=(const ErrorScopeNames&) = delete;

private:
    const char* const m_name;
};

} // namespace

class CommandPipeImpl : public Impl<CommandPipe>
{
public:
    CommandPipeImpl(CommandPipe* owner, int id)
        : Impl(owner)
        , id(id)
    {
    }

    // The held queue, when not empty, else the posted queue.
    QList<Command*>* candidateQueue()
    {
        if (!held.isEmpty())
            return &held;
        if (!posted.isEmpty())
            return &posted;
        return nullptr;
    }

    bool runPostedInErrorScope(Command* candidate);

    QList<Command*> posted;
    QList<Command*> held;
    const int id;
};

bool CommandPipeImpl::runPostedInErrorScope(Command* candidate)
{
    const QByteArray name = toHostText(candidate->objectName());
    const ErrorScopeNames names(name.constData());
    int status = 0;
    {
        TqEs::ErrorFlush scope(TqEs::General, name.constData());
        status = scope.exec([this](bool) {
            TakenCommand taken(posted.takeFirst());
            taken.executeIfInvokable();
            return 0;
        });
    }
    return status == 0;
}

CommandPipe::CommandPipe(int id)
    : d(new CommandPipeImpl(this, id))
{
}

CommandPipe::~CommandPipe()
{
    delete d;
}

bool CommandPipe::sendCommand(Command* command)
{
    if (!command || !command->invokable())
        return false;
    TakenCommand taken(command);
    command->execute();
    return true;
}

bool CommandPipe::postCommand(Command* command)
{
    if (!command)
        return false;
    d->posted.append(command);
    return true;
}

bool CommandPipe::topCommand(QString& name)
{
    const QList<Command*>* queue = d->candidateQueue();
    if (!queue)
        return false;
    name = queue->first()->objectName();
    return true;
}

bool CommandPipe::popCommand(QString& name)
{
    QList<Command*>* queue = d->candidateQueue();
    if (!queue)
        return false;
    Command* command = queue->takeFirst();
    name = command->objectName();
    dispose(command);
    return true;
}

bool CommandPipe::process(Escaper* escaper)
{
    QList<Command*>* queue = d->candidateQueue();
    if (!queue)
        return false;
    Command* candidate = queue->first();
    const bool fromHeld = queue == &d->held;
    const int answer = escaper ? escaper->escape(d->id, candidate) : Run;

    switch (answer) {
    case Drop:
        queue->removeFirst();
        dispose(candidate);
        return false;
    case Run:
        if (!fromHeld)
            return d->runPostedInErrorScope(candidate);
        {
            queue->removeFirst();
            TakenCommand taken(candidate);
            taken.executeIfInvokable();
        }
        return true;
    case SetAside:
        if (!fromHeld)
            d->held.append(d->posted.takeFirst());
        return false;
    default:
        return false;
    }
}

} // namespace Velmora::Tarn::Kv
