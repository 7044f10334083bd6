#include <tarnkv/CommandManager.h>

#include <tarnkv/Command.h>
#include <tarnkv/CommandFactory.h>
#include <tarnkv/Impl.h>

#include <QList>
#include <QMap>

namespace Velmora::Tarn::Kv {

class CommandManagerImpl : public Impl<CommandManager>
{
public:
    using Impl::Impl;

    QMap<QString, Command*> commands;
    QList<CommandFactory*> factories;
};

CommandManager::CommandManager()
    : d(new CommandManagerImpl(this))
{
}

CommandManager::~CommandManager()
{
    delete d;
}

Command* CommandManager::command(const QString& name)
{
    if (Command* registered = d->commands.value(name))
        return registered;
    for (CommandFactory* factory : qAsConst(d->factories)) {
        if (Command* made = factory->createCommand(name))
            return made;
    }
    return nullptr;
}

bool CommandManager::attachCommand(Command* command)
{
    const QString name = command->objectName();
    if (d->commands.contains(name))
        return false;
    d->commands.insert(name, command);
    return true;
}

bool CommandManager::detachCommand(Command* command)
{
    return d->commands.remove(command->objectName()) > 0;
}

bool CommandManager::attachCommandFactory(CommandFactory* factory)
{
    if (d->factories.contains(factory))
        return false;
    d->factories.append(factory);
    return true;
}

bool CommandManager::detachCommandFactory(CommandFactory* factory)
{
    return d->factories.removeOne(factory);
}

} // namespace Velmora::Tarn::Kv
