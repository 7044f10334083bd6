#ifndef TARNKV_COMMANDPIPE_H
#define TARNKV_COMMANDPIPE_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>
#include <QString>

namespace Velmora::Tarn::Kv {

class Command;
class Escaper;
class CommandPipeImpl;

/**
 * One numbered channel of queued commands.
 *
 * Commands are posted and later taken off one at a time by process(), which
 * asks an escaper what to do with the command at the head. Commands set aside
 * wait in a held queue that is served first. The pipe deletes a command that
 * it takes off exactly when the command is deletable().
 */
class TARNKV_EXPORT CommandPipe : public QObject
{
    Q_OBJECT

public:
    /// A pipe with the number id, which it passes to escapers.
    explicit CommandPipe(int id);
    ~CommandPipe() override;

    /// Runs an invokable command at once, without queue, escaper or error scope.
    bool sendCommand(Command* command);
    /// Appends command to the posted queue.
    bool postCommand(Command* command);
    /// The name of the next candidate: the head of the held queue, else of the posted queue.
    bool topCommand(QString& name);
    /// Takes the next candidate off without executing it.
    bool popCommand(QString& name);
    /// Handles at most one command under escaper (null: run it). True when a command ran; false
    /// when the escaper or the host's error scope destroyed the pipe, which is then left alone.
    bool process(Escaper* escaper);

private:
    CommandPipeImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
