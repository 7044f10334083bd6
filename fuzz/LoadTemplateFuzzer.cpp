// TemplateTools::loadTemplate on a template file, and kvtool's scan of the
// texts that loading translates.
#include "FuzzSupport.h"
#include "TemplateWalk.h"

#include "template/TemplateTextScan.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QList>

using namespace Velmora::Tarn::Kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = Fuzz::inputFile("input.tcmd", data, size);
    QList<Template*> templates;
    const bool loaded = TemplateTools().loadTemplate(file, templates);
    const TemplateTextScan scan = scanTemplateTexts(file);
    Fuzz::require((scan.hasError || !scan.readable) == !loaded, "the scan stops where the loader stops");
    // Also after a failure: what was read before the error belongs to the caller.
    for (const Template* tpl : qAsConst(templates)) {
        Fuzz::require(tpl->parent() == nullptr, "a loaded template belongs to the caller alone");
        Fuzz::walk(*tpl);
    }
    qDeleteAll(templates);
    return 0;
}
