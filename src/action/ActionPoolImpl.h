#ifndef TARNKV_ACTIONPOOLIMPL_H
#define TARNKV_ACTIONPOOLIMPL_H

#include <tarnkv/ActionPool.h>
#include <tarnkv/Impl.h>

#include <QMap>
#include <QString>

namespace Velmora::Tarn::Kv {

class ActionPoolImpl : public Impl<ActionPool>
{
public:
    using Impl::Impl;

    // Keyed by each action's name at insertion; owns nothing.
    QMap<QString, Action*> table;
};

} // namespace Velmora::Tarn::Kv

#endif
