/*
 * Keeps the data of one command in an ActionImpl beside the QAction base and reports its changes
 * to clones and pools. The setters that take host strings convert them and end in the QString
 * setters. Changes of ribbon text, menu text, icon and shortcut go out as signals, a change of
 * script goes to the pools through ActionImpl, and the checked, enabled and visible setters signal
 * on each call. In the other direction, onChanged() takes over the checked and enabled states of a
 * clone, and onTriggered() may take its command as the script.
 */
#include <tarnkv/Action.h>

#include "ActionImpl.h"
#include "ActionPoolImpl.h"
#include "CloneProperties.h"
#include "IconLookup.h"
#include "host/HostText.h"

#include <QIcon>
#include <QScopedValueRollback>
#include <QVariant>

#include <utility>

namespace Velmora::Tarn::Kv {

namespace {

// One list shared by every action, built on first use, so that code running during static
// initialization can already call it.
QStringList& iconDirectories()
{
    static QStringList dirs;
    return dirs;
}

} // namespace

void ActionImpl::setScript(const QString& text)
{
    // The new text is stored before the pools are told: a pool that asks the action from
    // scriptChanged() finds the new script there and gets the old one as the argument.
    const QString old = std::exchange(script, text);
    if (old == text)
        return;
    for (const PoolEntry& entry : qAsConst(poolEntries))
        entry.pool->scriptChanged(entry.name, q, old);
}

// Holding an action a caller destroys is no fault of the pools: they let it go.
void ActionImpl::leavePools()
{
    for (const PoolEntry& entry : qAsConst(poolEntries))
        entry.pool->forget(entry.name, q);
    poolEntries.clear();
}

Action::Action(QObject* parent)
    : QAction(parent)
    , d(new ActionImpl(this))
{
}

Action::~Action()
{
    // Has to come before the delete, because the list of pools lives in d; a pool not told here
    // would keep a pointer to a destroyed action.
    d->leavePools();
    delete d;
}

QString Action::name() const
{
    // The name is the QObject object name, so a plain setObjectName() renames the action too.
    return objectName();
}

QString Action::type() const
{
    return d->type;
}

QString Action::form() const
{
    return d->form;
}

QString Action::ribbonText() const
{
    return d->ribbonText;
}

QString Action::menuText() const
{
    return d->menuText;
}

QString Action::iconName() const
{
    return d->iconName;
}

QString Action::hint() const
{
    return d->hint;
}

QString Action::help() const
{
    return d->help;
}

QString Action::desc() const
{
    return d->desc;
}

QString Action::script() const
{
    return d->script;
}

QString Action::widget() const
{
    return d->widget;
}

QString Action::mapper() const
{
    return d->mapper;
}

QString Action::options() const
{
    return d->options;
}

QString Action::condition() const
{
    return d->condition;
}

ActionMapper* Action::actionMapper() const
{
    return d->actionMapper;
}

WidgetMapper* Action::widgetMapper() const
{
    return d->widgetMapper;
}

void Action::setName(const QString& name)
{
    setObjectName(name);
}

void Action::setName(const char* name)
{
    setName(fromHostText(name));
}

void Action::setType(const QString& type)
{
    d->type = type;
}

void Action::setType(const char* type)
{
    setType(fromHostText(type));
}

void Action::setForm(const QString& form)
{
    d->form = form;
}

void Action::setForm(const char* form)
{
    setForm(fromHostText(form));
}

void Action::setRibbonText(const QString& text)
{
    // An equal text is neither stored nor signalled: setting "Line" twice sends one signal.
    if (text == d->ribbonText)
        return;
    d->ribbonText = text;
    Q_EMIT ribbonTextChanged(text);
}

void Action::setRibbonText(const char* text)
{
    setRibbonText(fromHostText(text));
}

void Action::setMenuText(const QString& text)
{
    if (text == d->menuText)
        return;
    d->menuText = text;
    Q_EMIT menuTextChanged(text);
}

void Action::setMenuText(const char* text)
{
    setMenuText(fromHostText(text));
}

// Stores the name only; setIcon() is what loads a picture and tells the clones.
void Action::setIconName(const QString& name)
{
    d->iconName = name;
}

void Action::setIconName(const char* name)
{
    setIconName(fromHostText(name));
}

void Action::setHint(const QString& hint)
{
    d->hint = hint;
}

void Action::setHint(const char* hint)
{
    setHint(fromHostText(hint));
}

void Action::setHelp(const QString& help)
{
    d->help = help;
}

void Action::setHelp(const char* help)
{
    setHelp(fromHostText(help));
}

void Action::setDesc(const QString& desc)
{
    d->desc = desc;
}

void Action::setDesc(const char* desc)
{
    setDesc(fromHostText(desc));
}

void Action::setScript(const QString& script)
{
    d->setScript(script);
}

void Action::setScript(const char* script)
{
    setScript(fromHostText(script));
}

void Action::setWidget(const QString& widget)
{
    d->widget = widget;
}

void Action::setWidget(const char* widget)
{
    setWidget(fromHostText(widget));
}

void Action::setMapper(const QString& mapper)
{
    d->mapper = mapper;
}

void Action::setMapper(const char* mapper)
{
    setMapper(fromHostText(mapper));
}

void Action::setOptions(const QString& options)
{
    d->options = options;
}

void Action::setOptions(const char* options)
{
    setOptions(fromHostText(options));
}

void Action::setCondition(const QString& condition)
{
    d->condition = condition;
}

void Action::setCondition(const char* condition)
{
    setCondition(fromHostText(condition));
}

void Action::setIcon(const QString& name)
{
    // An empty name, or one whose path is no icon candidate, does not clear anything: the action
    // keeps its icon and its icon name.
    if (name.isEmpty())
        return;
    const QString path = iconPath(name, iconDirectories());
    if (!isIconCandidate(path))
        return;
    // Every QIcon built from a path has a cache key of its own, so finding the
    // same file again applies and reports it again. A directory gives an icon
    // without pixmaps.
    const QIcon icon(path);
    if (icon.cacheKey() == QAction::icon().cacheKey())
        return;
    // The name is kept as given, while the signal carries the path that iconPath() made of it.
    d->iconName = name;
    QAction::setIcon(icon);
    Q_EMIT iconChanged(path);
}

void Action::setShortcut(const QKeySequence& shortcut)
{
    // An empty sequence always passes: setting Ctrl+S twice signals once, clearing twice signals
    // twice.
    if (shortcut == QAction::shortcut() && !shortcut.isEmpty())
        return;
    QAction::setShortcut(shortcut);
    Q_EMIT shortcutChanged(shortcut);
}

void Action::trigger()
{
    // Only the signal is sent. QAction::trigger() is not called, so the checked state does not
    // toggle and the enabled state is not consulted.
    Q_EMIT triggered(this);
}

void Action::setIconDirList(const QStringList& dirs)
{
    // Counts for later setIcon() calls; icons already loaded stay as they are.
    iconDirectories() = dirs;
}

QStringList Action::iconDirList()
{
    return iconDirectories();
}

// The clones listen to these signals, so they are sent also when nothing
// changed: a clone set apart from its action is brought back in step.
void Action::setChecked(bool checked)
{
    // QAction's setter is not virtual, so a call through a QAction pointer ends in the base class
    // and sends no checkedChanged().
    QAction::setChecked(checked);
    Q_EMIT checkedChanged(checked);
}

void Action::setEnabled(bool enabled)
{
    QAction::setEnabled(enabled);
    Q_EMIT enabledChanged(enabled);
}

void Action::setVisible(bool visible)
{
    QAction::setVisible(visible);
    Q_EMIT visibleChanged(visible);
}

void Action::onChanged()
{
    const auto* clone = qobject_cast<const QAction*>(sender());
    if (!clone)
        return;
    // changed() does not tell which property changed, so both states are compared with the
    // action's.
    const bool checked = clone->isChecked();
    if (checked != isChecked() && !d->copyingCloneState) {
        // Checking clone A makes the signal below check clone B, whose own changed() comes back
        // here while the flag is set. Should B differ in its enabled state, that state is then not
        // copied to the action.
        const QScopedValueRollback<bool> guard(d->copyingCloneState, true);
        QAction::setChecked(checked);
        Q_EMIT checkedChanged(checked);
    }
    const bool enabled = clone->isEnabled();
    // The rollback has cleared the flag again at the end of the block above, so one call can copy
    // both states.
    if (enabled != isEnabled() && !d->copyingCloneState) {
        const QScopedValueRollback<bool> guard(d->copyingCloneState, true);
        QAction::setEnabled(enabled);
        Q_EMIT enabledChanged(enabled);
    }
}

void Action::onTriggered()
{
    // The host may turn a clone into the issuer of a command of its own.
    const QObject* clone = sender();
    // The script is replaced before the signal, so a slot that reads script() gets the clone's
    // command. It stays the action's script afterwards.
    if (clone && clone->property(CloneProperty::dynamic).toBool())
        d->setScript(clone->property(CloneProperty::command).toString());
    Q_EMIT triggered(this);
}

QString Action::text() const
{
    return QAction::text();
}

void Action::setText(const QString& text)
{
    QAction::setText(text);
}

} // namespace Velmora::Tarn::Kv
