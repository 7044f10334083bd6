#ifndef TARNKV_ACTIONPOOLIMPL_H
#define TARNKV_ACTIONPOOLIMPL_H

#include <tarnkv/ActionPool.h>
#include <tarnkv/Impl.h>

#include <QHash>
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
    // The first action in table order whose script is script, or null.
    Action* firstIssuing(const QString& script);

    // Told by the actions held: a script changed; the action held under name
    // is being destroyed.
    void scriptChanged() { indexCurrent = false; }
    void forget(const QString& name, const Action* action);

    // Keyed by each action's name at insertion; owns nothing.
    QMap<QString, Action*> table;

private:
    // The answer of firstIssuing() for every script in the table, rebuilt at
    // the first lookup after a change of the table or of a script in it.
    QHash<QString, Action*> firstByScript;
    bool indexCurrent = false;
};

} // namespace Velmora::Tarn::Kv

#endif
