#ifndef KVTOOL_ACTIONCHECKS_H
#define KVTOOL_ACTIONCHECKS_H

#include "Finding.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Velmora::Tarn::Kv {
class Action;
struct ActionFileScan;
}

namespace Velmora::Tarn::KvTool {

// What the action pool silently skips or loses in action definition files:
// names defined twice, elements and attributes outside the format, elements
// that the action's type ignores, types in the wrong case, "widget" actions
// without widget or mapper, toggles whose checked text reads as unchecked,
// empty scripts, and icons that are not found.
// scans: in reading order; actions: the pool's actions by name, read from them.
Findings checkActions(const QList<Kv::ActionFileScan>& scans, const QHash<QString, const Kv::Action*>& actions);

} // namespace Velmora::Tarn::KvTool

#endif
