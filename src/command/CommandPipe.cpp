#include <tarnkv/CommandPipe.h>

#include "Lifeline.h"
#include "TakenCommand.h"
#include "host/HostText.h"

#include <tarnkv/Command.h>
#include <tarnkv/Escaper.h>
#include <tarnkv/Impl.h>

#include <ErrorFlush.h>

#include <QList>

namespace Velmora::Tarn::Kv {

namespace {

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

class CandidateWatch;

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

    Command* takeFirst(QList<Command*>* queue)
    {
        ++departures;
        return queue->takeFirst();
    }

    bool runPostedInErrorScope(Command* candidate, const CandidateWatch& watch);

    QList<Command*> posted;
    QList<Command*> held;
    const int id;
    // Commands that have left either queue: an escaper or a host's error scope may run an
    // event loop, or call process() itself, and change the queues under the caller.
    quint64 departures = 0;
    // Commands of one kind bear one name: its host text is converted again only when
    // the name or the host's conversion changes.
    RememberedHostText commandName;
    Lifeline lifeline;
};

// What process() knows of its candidate while an escaper or the host's error scope has
// control. Either may change the queues, or destroy the pipe: a prompt's event loop may
// close the window that owns the pipe's invoker.
class CandidateWatch
{
public:
    explicit CandidateWatch(CommandPipeImpl* pipe)
        : m_alive(pipe->lifeline)
        , m_pipe(pipe)
        , m_departuresThen(pipe->departures)
    {
    }

    // Every command leaves from the head of the held or the posted queue; so as long as the
    // pipe exists and none has left, the candidate of a moment ago is still the candidate.
    bool stillCandidate() const { return !m_alive.ended() && m_pipe->departures == m_departuresThen; }

private:
    const Lifeline::Watch m_alive;
    const CommandPipeImpl* const m_pipe;
    const quint64 m_departuresThen;
};

bool CommandPipeImpl::runPostedInErrorScope(Command* candidate, const CandidateWatch& watch)
{
    // A copy: a command run in the scope may process this pipe again.
    const QByteArray name = commandName.of(candidate->objectName());
    const ErrorScopeNames names(name.constData());
    bool ran = false;
    int status = 0;
    {
        TqEs::ErrorFlush scope(TqEs::General, name.constData());
        status = scope.exec([this, &watch, &ran](bool) {
            // Only the command that the scope is named after runs in it.
            if (!watch.stillCandidate())
                return 0;
            ran = true;
            TakenCommand taken(takeFirst(&posted));
            taken.executeIfInvokable();
            return 0;
        });
    }
    return ran && status == 0;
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
    Command* command = d->takeFirst(queue);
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
    const CandidateWatch watch(d);
    const int answer = escaper ? escaper->escape(d->id, candidate) : Escaper::Run;
    // The escaper changed the queues (a modal prompt, a nested invoke): what it answered is
    // about a command that is no longer where it was, so the call leaves things for now.
    // Should the pipe be gone, the call touches nothing of it.
    if (!watch.stillCandidate())
        return false;

    switch (answer) {
    case Escaper::Drop:
        dispose(d->takeFirst(queue));
        return false;
    case Escaper::Run:
        if (!fromHeld)
            return d->runPostedInErrorScope(candidate, watch);
        {
            TakenCommand taken(d->takeFirst(queue));
            taken.executeIfInvokable();
        }
        return true;
    case Escaper::SetAside:
        if (!fromHeld)
            d->held.append(d->takeFirst(&d->posted));
        return false;
    default:
        return false;
    }
}

} // namespace Velmora::Tarn::Kv
