/*
 * Looks a command text up in the pool, first whole and then without its suffix, to find the
 * action, name and toggle state.
 */
#include "IssuedText.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

namespace Velmora::Tarn::DemoHost {

IssuedText readIssuedText(const Kv::ActionPool& pool, const QString& text)
{
    if (Kv::Action* action = pool.action(text))
        return {action, text, QString()};
    for (const QString& suffix : {QStringLiteral("On"), QStringLiteral("Off")}) {
        if (!text.endsWith(suffix))
            continue;
        const QString script = text.chopped(suffix.size());
        Kv::Action* action = pool.action(script);
        if (action && action->type() == QLatin1String("toggle"))
            return {action, script, suffix};
    }
    // The full text stays as the name, so a command without an action can still be found by it.
    return {nullptr, text, QString()};
}

} // namespace Velmora::Tarn::DemoHost
