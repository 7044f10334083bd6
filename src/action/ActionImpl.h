#ifndef TARNKV_ACTIONIMPL_H
#define TARNKV_ACTIONIMPL_H

#include <tarnkv/Action.h>
#include <tarnkv/Impl.h>
#include <tarnkv/WidgetMapper.h>

#include <QPointer>
#include <QString>
#include <QVector>

namespace Velmora::Tarn::Kv {

class ActionMapper;
class ActionPoolImpl;

// An entry of a pool's table that holds the action: the pool, and the name
// the action stands under there.
struct PoolEntry
{
    ActionPoolImpl* pool;
    QString name;
};

class ActionImpl : public Impl<Action>
{
public:
    using Impl::Impl;

    // The pools that hold the action hear of a new script, which may change
    // their answer to a command text.
    void setScript(const QString& text);
    // The pools that hold the action forget it.
    void leavePools();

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
    // Every entry of every pool that holds the action, kept by the pools.
    QVector<PoolEntry> poolEntries;
};

} // namespace Velmora::Tarn::Kv

#endif
