#ifndef KVTOOL_RULES_H
#define KVTOOL_RULES_H

#include "reporting/Rule.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Velmora::Tarn::KvTool {

// Every rule, gathered from the descriptors beside the checks, in RuleId's order.
using RuleCatalog = std::array<const Rule*, RuleCount>;
const RuleCatalog& allRules();

const Rule& rule(RuleId id);

// The rule of that name; null when there is none.
const Rule* ruleNamed(const QString& name);
QStringList ruleNames();

} // namespace Velmora::Tarn::KvTool

#endif
