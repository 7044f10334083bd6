#include "checks/TemplateValidation.h"

#include "checks/ViolationFinding.h"

#include "template/PlacedLoading.h"

#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::KvTool {

Validation validateTemplateFile(Kv::TemplateTools& tools, const Kv::SourceFile& file)
{
    Validation validation;
    // Prints nothing, so nothing of the library's output needs capturing.
    const QList<Kv::TemplateTools::Violation> violations = Kv::templateViolations(tools, file, nullptr);
    for (const Kv::TemplateTools::Violation& violation : violations) {
        if (violation.kind == Kv::TemplateTools::Violation::Kind::Unreadable)
            validation.readable = false;
        validation.violations.append(violationFinding(violation, file.name));
    }
    return validation;
}

} // namespace Velmora::Tarn::KvTool
