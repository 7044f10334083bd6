#include "reporting/Rules.h"

namespace Velmora::Tarn::KvTool {

const Rule* ruleNamed(const QString& name)
{
    for (const Rule& candidate : Rules) {
        if (name == candidate.name)
            return &candidate;
    }
    return nullptr;
}

QStringList ruleNames()
{
    QStringList names;
    for (const Rule& candidate : Rules)
        names.append(candidate.name);
    return names;
}

} // namespace Velmora::Tarn::KvTool
