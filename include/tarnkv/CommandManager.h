#ifndef TARNKV_COMMANDMANAGER_H
#define TARNKV_COMMANDMANAGER_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>
#include <QString>

namespace Velmora::Tarn::Kv {

class Command;
class CommandFactory;
class CommandManagerImpl;

/**
 * @brief The directory in which commands are found by name, with factories as
 * fallback.
 *
 * It owns neither commands nor factories.
 */
class TARNKV_EXPORT CommandManager : public QObject
{
    Q_OBJECT

public:
    CommandManager();
    ~CommandManager() override;

    /// The command registered under name, else the first factory's new command, else null.
    Command* command(const QString& name);

    /// Registers command under its object name; false if that name is taken.
    bool attachCommand(Command* command);
    /// Removes the entry under the command's current object name, whichever command it holds.
    bool detachCommand(Command* command);

    /// Appends factory to the fallbacks that command() asks in order; false if attached already.
    bool attachCommandFactory(CommandFactory* factory);
    /// Removes factory from the fallbacks; false if it was not attached.
    bool detachCommandFactory(CommandFactory* factory);

private:
    CommandManagerImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
