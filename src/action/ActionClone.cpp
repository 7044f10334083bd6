/*
 * Makes further QActions out of one action. For the widget type, clone() builds a widget, has the
 * widget mapper map it and wraps it in a QWidgetAction without connections. For other types it
 * copies the present state into a CloneAction and then connects the two: checked, enabled and
 * visible states go straight to the clone's setters, while texts, icon and shortcut pass through
 * an ActionMapper made for that clone.
 */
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
        // A parent that is no widget cannot hold one, so the new widget then starts without a
        // parent.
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

    // Without a parent given, the clone becomes a child of the action.
    auto* clone = new CloneAction(icon.isNull() ? QAction::icon() : icon, text.isEmpty() ? this->text() : text,
                                  parent ? parent : this);
    if (!icon.isNull())
        clone->setProperty(CloneProperty::customizedIcon, true);
    if (!text.isEmpty())
        clone->setProperty(CloneProperty::customizedText, true);
    clone->setProperty(CloneProperty::actionType, type);
    // Replaces the action's text passed to the constructor: type 0 shows the menu text, any other
    // type the ribbon text.
    if (text.isEmpty())
        clone->setText(type == 0 ? d->menuText : d->ribbonText);
    clone->setObjectName(objectName());
    clone->setProperty(CloneProperty::command, d->script);
    // The visible state and the shortcut reach a clone only when they change.
    clone->setCheckable(isCheckable());
    // Follows setCheckable(), since only a checkable action can be checked.
    clone->setChecked(isChecked());
    clone->setEnabled(isEnabled());

    // A clone under another parent would otherwise outlive its action.
    connect(this, &QObject::destroyed, clone, &QObject::deleteLater);
    connect(this, &Action::checkedChanged, clone, &QAction::setChecked);
    connect(this, &Action::enabledChanged, clone, &QAction::setEnabled);
    connect(this, &Action::visibleChanged, clone, &QAction::setVisible);
    connect(clone, &QAction::triggered, this, &Action::onTriggered);
    // Connected only after the state is copied. With a checked action, the clone is still
    // unchecked when setCheckable() sends changed(); onChanged() would take that for the clone's
    // wish and uncheck the action.
    connect(clone, &QAction::changed, this, &Action::onChanged);

    auto* mapper = new ActionMapper(clone);
    connect(this, &Action::ribbonTextChanged, mapper, &ActionMapper::onRibbonTextChanged);
    connect(this, &Action::menuTextChanged, mapper, &ActionMapper::onMenuTextChanged);
    connect(this, &Action::iconChanged, mapper, &ActionMapper::onIconChanged);
    connect(this, &Action::shortcutChanged, mapper, &ActionMapper::onShortcutChanged);
    return clone;
}

} // namespace Velmora::Tarn::Kv
