#ifndef KVTOOL_TEMPLATEVALIDATION_H
#define KVTOOL_TEMPLATEVALIDATION_H

#include "reporting/Finding.h"

#include "file/SourceFile.h"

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
    // The parameters of one template that share a luid, wherever the
    // document can be read: the host tells a template's parameters apart by
    // their luid. Each at the first parameter that repeats a luid.
    Findings sharedLuids;

    // Its violations in document order, the first the one that
    // validateTemplate() reports, then the luids its templates share.
    Findings findings() const;
};

// Validates file, named as the user names it, with the parse functions of
// tools, and finds the luids its templates share.
Validation validateTemplateFile(Kv::TemplateTools& tools, const Kv::SourceFile& file);

} // namespace Velmora::Tarn::KvTool

#endif
