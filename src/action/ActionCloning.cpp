#include <tarnkv/Action.h>

#include "ActionFileFormat.h"
#include "ActionImpl.h"
#include "CloneAction.h"
#include "CloneProperties.h"

#include <tarnkv/ActionMapper.h>
#include <tarnkv/Builder.h>
#include <tarnkv/WidgetMapper.h>

#include <QIcon>
#include <QVariant>
#include <QWidget>
#include <QWidgetAction>

namespace Velmora::Tarn::Kv {

QAction* Action::clone(QObject* parent, int type)
{
    return clone(parent, QIcon(), QString(), type);
}

QAction* Action::clone(QObject* parent, const QIcon& icon, const QString& text, int type)
{
    if (d->type == ActionFileFormat::WidgetType) {
        // Made once; a factory that gives no widget mapper is asked again next time.
        if (!d->widgetMapper)
            d->widgetMapper = qobject_cast<WidgetMapper*>(Builder::createMapper(d->mapper, this));
        if (!d->widgetMapper)
            return nullptr;
        QWidget* widgetParent = parent && parent->isWidgetType() ? static_cast<QWidget*>(parent) : nullptr;
        QWidget* widget = Builder::createWidget(d->widget, widgetParent);
        if (!widget)
            return nullptr;
        widget->setProperty(CloneProperty::widgetAction, name());
        widget->setToolTip(d->menuText);
        d->widgetMapper->map(widget);
        // The widget action owns the widget and does not follow the action.
        auto* widgetAction = new QWidgetAction(parent);
        widgetAction->setObjectName(objectName());
        widgetAction->setText(d->menuText);
        widgetAction->setDefaultWidget(widget);
        return widgetAction;
    }

    auto* clone = new CloneAction(
        icon.isNull() ? QAction::icon() : icon, text.isEmpty() ? this->text() : text, parent ? parent : this);
    if (!icon.isNull())
        clone->setProperty(CloneProperty::customizedIcon, true);
    if (!text.isEmpty())
        clone->setProperty(CloneProperty::customizedText, true);
    clone->setProperty(CloneProperty::actionType, type);
    if (text.isEmpty())
        clone->setText(type == MenuClone ? d->menuText : d->ribbonText);
    clone->setObjectName(objectName());
    clone->setProperty(CloneProperty::command, d->script);
    // The visible state and the shortcut reach a clone only when they change.
    clone->setCheckable(isCheckable());
    clone->setChecked(isChecked());
    clone->setEnabled(isEnabled());

    wireClone(clone);
    return clone;
}

// Every connection between the action and one plain clone, both ways.
//
// Out, from the action to the clone:
//   checkedChanged, enabledChanged, visibleChanged  --> the clone's own setters
//   ribbonTextChanged, menuTextChanged,
//   iconChanged, shortcutChanged                    --> the clone's ActionMapper --> the clone
//   destroyed                                       --> the clone's deleteLater
// Back, from the clone to the action:
//   changed    --> onChanged: the clone's checked and enabled states become the action's,
//                  which sends them out again; that echo is not copied back
//   triggered  --> onTriggered: a clone marked "Dynamic" makes its command the action's
//                  script, then the action reports the trigger
//
// The mapper is the clone's child: it finds the clone it serves as its parent and dies with
// it. The marks that the mapper reads and the command that onTriggered takes travel as the
// clone's dynamic properties (CloneProperties.h).
void Action::wireClone(QAction* clone)
{
    connect(this, &QObject::destroyed, clone, &QObject::deleteLater);
    connect(this, &Action::checkedChanged, clone, &QAction::setChecked);
    connect(this, &Action::enabledChanged, clone, &QAction::setEnabled);
    connect(this, &Action::visibleChanged, clone, &QAction::setVisible);

    auto* mapper = new ActionMapper(clone);
    connect(this, &Action::ribbonTextChanged, mapper, &ActionMapper::onRibbonTextChanged);
    connect(this, &Action::menuTextChanged, mapper, &ActionMapper::onMenuTextChanged);
    connect(this, &Action::iconChanged, mapper, &ActionMapper::onIconChanged);
    connect(this, &Action::shortcutChanged, mapper, &ActionMapper::onShortcutChanged);

    connect(clone, &QAction::triggered, this, &Action::onTriggered);
    connect(clone, &QAction::changed, this, &Action::onChanged);
}

} // namespace Velmora::Tarn::Kv
