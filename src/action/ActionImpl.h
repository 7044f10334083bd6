#ifndef TARNKV_ACTIONIMPL_H
#define TARNKV_ACTIONIMPL_H

#include <tarnkv/Action.h>
#include <tarnkv/Impl.h>
#include <tarnkv/WidgetMapper.h>

#include <QPointer>
#include <QString>

namespace Velmora::Tarn::Kv {

class ActionMapper;

class ActionImpl : public Impl<Action>
{
public:
    using Impl::Impl;

    // True only while onChanged() copies a clone's state to the action: the
    // clones' echo of that copy is then not copied back.
    bool copyingCloneState = false;
    QString type;
    QString help;
    QString desc;
    QString hint;
    QString form;
    QString script;
    QString widget;
    QString mapper;
    QString options;
    QString iconName;
    QString ribbonText;
    QString menuText;
    QString condition;
    // Neither mapper is owned through these pointers: a widget mapper is made
    // with the action as its parent. Host code may delete the widget mapper: it
    // then reads as none, and the next clone asks the factories again.
    ActionMapper* actionMapper = nullptr;
    QPointer<WidgetMapper> widgetMapper;
};

} // namespace Velmora::Tarn::Kv

#endif
