#ifndef KVTOOL_RULES_H
#define KVTOOL_RULES_H

#include "reporting/Rule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Velmora::Tarn::KvTool {

// Every rule, gathered from the descriptors beside the checks, in RuleId's order.
using RuleCatalog = std::array<const Rule*, RuleCount>;
const RuleCatalog& allRules();

const Rule& rule(RuleId id);

// The ids of the rules of the descriptor arrays of checks: what a command judges.
template<std::size_t... Sizes>
QList<RuleId> idsOf(const Rule (&... groups)[Sizes])
{
    QList<RuleId> ids;
    const auto add = [&](const Rule* first, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            ids.append(first[i].id);
    };
    (add(groups, Sizes), ...);
    return ids;
}

// The rule of that name; null when there is none.
const Rule* ruleNamed(const QString& name);
QStringList ruleNames();

} // namespace Velmora::Tarn::KvTool

#endif
