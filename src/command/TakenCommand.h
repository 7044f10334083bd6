#ifndef TARNKV_TAKENCOMMAND_H
#define TARNKV_TAKENCOMMAND_H

#include <tarnkv/Command.h>

namespace Velmora::Tarn::Kv {

// A command that has left its queue, or is run directly, belongs to the code
// that took it: a deletable one is deleted when that code is done with it,
// also when its execute() throws.
inline void dispose(Command* command)
{
    if (command->deletable())
        delete command;
}

class TakenCommand
{
public:
    explicit TakenCommand(Command* command)
        : m_command(command)
    {
    }
    ~TakenCommand() { dispose(m_command); }

    TakenCommand(const TakenCommand&) = delete;
    TakenCommand& operator=(const TakenCommand&) = delete;

    void executeIfInvokable()
    {
        if (m_command->invokable())
            m_command->execute();
    }

private:
    Command* const m_command;
};

} // namespace Velmora::Tarn::Kv

#endif
