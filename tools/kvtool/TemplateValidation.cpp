#include "TemplateValidation.h"

#include "QuietLibrary.h"

#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::KvTool {

Validation validateTemplateFile(Kv::TemplateTools& tools, const QString& file)
{
    bool valid = false;
    {
        // The library prints its own message, which the finding replaces.
        const QuietLibrary quiet;
        valid = tools.validateTemplate(file);
    }
    Validation validation;
    if (valid)
        return validation;
    const Kv::TemplateTools::Violation violation = tools.lastViolation();
    // The reader counts lines from 1, so line 0 means the file was never read.
    if (violation.line == 0) {
        validation.readable = false;
        validation.violation = Finding{file, 0, 0, Severity::Error, QStringLiteral("cannot be read: ") + violation.text};
        return validation;
    }
    // The reader counts columns from 0; editors, like compilers, from 1.
    validation.violation = Finding{file, violation.line, violation.column + 1, Severity::Error, violation.text};
    return validation;
}

} // namespace Velmora::Tarn::KvTool
