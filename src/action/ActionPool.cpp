#include <tarnkv/ActionPool.h>

#include "ActionFileFormat.h"
#include "ActionImpl.h"
#include "ActionPoolImpl.h"
#include "host/HostText.h"

#include <tarnkv/Action.h>

#include <algorithm>

namespace Velmora::Tarn::Kv {

bool (*ActionPool::filter)(const QString& id) = nullptr;

namespace {

void removeEntry(QVector<PoolEntry>& entries, const ActionPoolImpl* pool, const QString& name)
{
    const auto entry = std::find_if(
        entries.begin(), entries.end(), [&](const PoolEntry& held) { return held.pool == pool && held.name == name; });
    if (entry != entries.end())
        entries.erase(entry);
}

} // namespace

// The actions outlive the table, and must not reach it when they go.
ActionPoolImpl::~ActionPoolImpl()
{
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry)
        removeEntry(entry.value()->d->poolEntries, this, entry.key());
}

void ActionPoolImpl::hold(const QString& name, Action* action)
{
    // A new name gets a null slot here, which is filled below.
    Action*& held = table[name];
    // Going on would give the action a second entry for the same name.
    if (held == action)
        return;
    if (held) {
        removeEntry(held->d->poolEntries, this, name);
        index.taken(held, held->d->script);
    }
    held = action;
    action->d->poolEntries.append({this, name});
    index.added(name, action, action->d->script);
}

Action* ActionPoolImpl::release(const QString& name)
{
    const auto entry = table.find(name);
    if (entry == table.end())
        return nullptr;
    Action* const action = entry.value();
    removeEntry(action->d->poolEntries, this, name);
    index.taken(action, action->d->script);
    table.erase(entry);
    return action;
}

void ActionPoolImpl::scriptChanged(const QString& name, Action* action, const QString& oldScript)
{
    // The index still files the action under its old script, while the action already carries the
    // new one.
    index.taken(action, oldScript);
    index.added(name, action, action->d->script);
}

// The action's entries are its own business: it clears them itself.
void ActionPoolImpl::forget(const QString& name, const Action* action)
{
    // Another action may stand under the name by now, and that one must stay.
    const auto entry = table.find(name);
    if (entry == table.end() || entry.value() != action)
        return;
    index.taken(action, action->d->script);
    table.erase(entry);
}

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
    // "ID_OPEN" is looked up in the table and gives null when it is not there; any other text,
    // "id_open" included, is taken as a script. An action named without the prefix is thus not
    // found by its name.
    if (name.startsWith(ActionFileFormat::NamePrefix))
        return d->table.value(name);
    return d->index.first(name, d->table);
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
    // The name is read now, so it must be set before the action is inserted.
    d->hold(action->name(), action);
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
    // The action is only taken out of the records; it is not deleted and keeps its parent.
    Action* const action = d->release(name);
    if (action)
        action->disconnect(this);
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
    // A toggle with the script "Grid" issues "GridOn" when checked and "GridOff" when not.
    if (action->type() == ActionFileFormat::ToggleType)
        command += action->isChecked() ? QLatin1String("On") : QLatin1String("Off");
    Q_EMIT commandIssued(command);
}

} // namespace Velmora::Tarn::Kv
