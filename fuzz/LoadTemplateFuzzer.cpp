// TemplateTools::loadTemplate on a template file.
#include "FuzzSupport.h"
#include "TemplateWalk.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QList>

using namespace Velmora::Tarn::Kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = Fuzz::inputFile("input.tcmd", data, size);
    QList<Template*> templates;
    TemplateTools().loadTemplate(file, templates);
    // Also after a failure: what was read before the error belongs to the caller.
    for (const Template* tpl : qAsConst(templates)) {
        Fuzz::require(tpl->parent() == nullptr, "a loaded template belongs to the caller alone");
        Fuzz::walk(*tpl);
    }
    qDeleteAll(templates);
    return 0;
}
