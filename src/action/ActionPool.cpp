#include <tarnkv/ActionPool.h>

#include "ActionFileFormat.h"
#include "ActionPoolImpl.h"
#include "host/HostText.h"

#include <tarnkv/Action.h>

namespace Velmora::Tarn::Kv {

bool (*ActionPool::filter)(const QString& id) = nullptr;

ActionPool::ActionPool()
    : d(new ActionPoolImpl(this))
{
}

// The table goes first; the actions the pool made go with its children.
ActionPool::~ActionPool()
{
    delete d;
}

void ActionPool::setActionFilter(bool (*filter)(const QString& id))
{
    ActionPool::filter = filter;
}

Action* ActionPool::action(const QString& name) const
{
    if (name.startsWith(ActionFileFormat::NamePrefix))
        return d->table.value(name);
    for (Action* action : qAsConst(d->table)) {
        if (action->script() == name)
            return action;
    }
    return nullptr;
}

Action* ActionPool::action(const char* name) const
{
    return action(fromHostText(name));
}

const QList<Action*> ActionPool::actions() const
{
    return d->table.values();
}

QStringList ActionPool::scriptList() const
{
    QStringList scripts;
    scripts.reserve(d->table.size());
    for (const Action* action : qAsConst(d->table))
        scripts.append(action->script());
    return scripts;
}

// A replaced action stays connected: its triggers still reach the pool.
void ActionPool::insertAction(Action* action)
{
    if (!action)
        return;
    connect(action, &Action::triggered, this, &ActionPool::onTriggered);
    d->table.insert(action->name(), action);
}

Action* ActionPool::insertAction(const QString& name)
{
    auto* action = new Action(this);
    action->setName(name);
    insertAction(action);
    return action;
}

Action* ActionPool::insertAction(const char* name)
{
    return insertAction(fromHostText(name));
}

Action* ActionPool::removeAction(const QString& name)
{
    const auto entry = d->table.find(name);
    if (entry == d->table.end())
        return nullptr;
    Action* action = entry.value();
    action->disconnect(this);
    d->table.erase(entry);
    return action;
}

Action* ActionPool::removeAction(const char* name)
{
    return removeAction(fromHostText(name));
}

void ActionPool::removeAction(Action* action)
{
    if (action)
        removeAction(action->name());
}

void ActionPool::onTriggered(Action* action)
{
    QString command = action->script();
    if (action->type() == ActionFileFormat::ToggleType)
        command += action->isChecked() ? QLatin1String("On") : QLatin1String("Off");
    Q_EMIT commandIssued(command);
}

} // namespace Velmora::Tarn::Kv
