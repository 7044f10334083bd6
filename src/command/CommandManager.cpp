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

    // A registered command carries the connection that takes its entry away when it is
    // destroyed (a pipe deletes a deletable one after running it), so that command() never
    // hands out a freed command.
    struct Entry
    {
        Command* command = nullptr;
        QMetaObject::Connection onDestroyed;
    };

    QMap<QString, Entry> commands;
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
    if (Command* registered = d->commands.value(name).command)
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
    // Only its own entry: by then another command may be registered under the name.
    const QMetaObject::Connection onDestroyed = connect(command, &QObject::destroyed, this, [this, name, command] {
        const auto entry = d->commands.find(name);
        if (entry != d->commands.end() && entry->command == command)
            d->commands.erase(entry);
    });
    d->commands.insert(name, {command, onDestroyed});
    return true;
}

bool CommandManager::detachCommand(Command* command)
{
    const auto entry = d->commands.find(command->objectName());
    if (entry == d->commands.end())
        return false;
    disconnect(entry->onDestroyed);
    d->commands.erase(entry);
    return true;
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

// The interface of the factories that the manager asks, out of line so that
// its vtable is the library's.
CommandFactory::CommandFactory() = default;

CommandFactory::~CommandFactory() = default;

} // namespace Velmora::Tarn::Kv
