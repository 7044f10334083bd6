#ifndef TARNKV_ACTIONPOOLIMPL_H
#define TARNKV_ACTIONPOOLIMPL_H

#include "CommandTextIndex.h"

#include <tarnkv/ActionPool.h>
#include <tarnkv/Impl.h>

#include <QMap>
#include <QString>

namespace Velmora::Tarn::Kv {

class ActionPoolImpl : public Impl<ActionPool>
{
public:
    using Impl::Impl;
    ~ActionPoolImpl() override;

    // Puts action under name in place of the action held there, if another.
    void hold(const QString& name, Action* action);
    // Takes the entry of name out of the table; its action, or null.
    Action* release(const QString& name);

    // Told by the actions held: the script of the one held under name was
    // oldScript; the one held under name is being destroyed.
    void scriptChanged(const QString& name, Action* action, const QString& oldScript);
    void forget(const QString& name, const Action* action);

    // Keyed by each action's name at insertion; owns nothing.
    QMap<QString, Action*> table;
    CommandTextIndex index;
};

} // namespace Velmora::Tarn::Kv

#endif
