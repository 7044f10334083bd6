#ifndef KVTOOL_TEMPLATEVALIDATION_H
#define KVTOOL_TEMPLATEVALIDATION_H

#include "reporting/Finding.h"

#include "SourceFile.h"

namespace Velmora::Tarn::Kv {
class TemplateTools;
}

namespace Velmora::Tarn::KvTool {

// The outcome of the library's strict validation of one template file.
struct Validation
{
    bool readable = true;
    // Every violation in document order, the first the one that
    // validateTemplate() reports; none for a valid file.
    Findings violations;
};

// Validates file, named as the user names it, with the parse functions of tools.
Validation validateTemplateFile(Kv::TemplateTools& tools, const Kv::SourceFile& file);

} // namespace Velmora::Tarn::KvTool

#endif
