#include "checks/TemplateValidation.h"

#include "checks/ViolationFinding.h"

#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::KvTool {

Validation validateTemplateFile(Kv::TemplateTools& tools, const QString& file)
{
    Validation validation;
    // Prints nothing, so nothing of the library's output needs capturing.
    const QList<Kv::TemplateTools::Violation> violations = tools.violations(file);
    for (const Kv::TemplateTools::Violation& violation : violations) {
        if (violation.kind == Kv::TemplateTools::Violation::Kind::Unreadable)
            validation.readable = false;
        validation.violations.append(violationFinding(violation, file));
    }
    return validation;
}

} // namespace Velmora::Tarn::KvTool
