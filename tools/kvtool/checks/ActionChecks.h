#ifndef KVTOOL_ACTIONCHECKS_H
#define KVTOOL_ACTIONCHECKS_H

#include "reporting/Finding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::Kv {
class Action;
struct ActionFileScan;
} // namespace Velmora::Tarn::Kv

namespace Velmora::Tarn::KvTool {

// The command that an action's script issues: its first word (a toggle's
// gets "On" or "Off" after it); empty for a blank script.
QString issuedCommand(const QString& script);

// What the action pool silently skips or loses in action definition files:
// names defined twice, elements and attributes outside the format, elements
// that the action's type ignores, types in the wrong case, "widget" actions
// without widget or mapper, toggles whose checked text reads as unchecked,
// empty scripts, icons that are not found, and types outside the format.
// With knownCommands, also scripts whose command is none of them.
// scans: in reading order; actions: the pool's actions by name, read from them.
Findings checkActions(const QList<Kv::ActionFileScan>& scans, const QHash<QString, const Kv::Action*>& actions,
    const std::optional<QStringList>& knownCommands);

// The rules that actions --check judges: of the inputs and the action files.
QList<RuleId> actionCheckRules();

} // namespace Velmora::Tarn::KvTool

#endif
