#ifndef TARNKV_COMMAND_H
#define TARNKV_COMMAND_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>
#include <QString>

namespace Velmora::Tarn::Kv {

/**
 * @brief A named unit of work, defined by the host.
 *
 * The object name is the command's identity: the key of the CommandManager,
 * the name reported by a CommandPipe and the name of the host's error scope
 * in which a queued command runs.
 */
class TARNKV_EXPORT Command : public QObject
{
    Q_OBJECT

public:
    /// A command whose object name is name.
    explicit Command(const QString& name);
    ~Command() override;

    /// Whether the command is executed when its turn comes. Default true.
    virtual bool invokable() const;

    /// Whether the code that takes the command off a pipe deletes it. Default false.
    virtual bool deletable() const;

    /// The command's work.
    virtual void execute() = 0;
};

} // namespace Velmora::Tarn::Kv

#endif
