// TemplateTools::validateTemplate on a template file, checked against the loader.
#include "FuzzSupport.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QList>

#include <cstring>

using namespace Velmora::Tarn::Kv;

namespace {

// Registered for "option", so that the verdict of a parse function is taken too.
bool rejectsExclamation(const char* value)
{
    return std::strchr(value, '!') == nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = Fuzz::inputFile("input.tcmd", data, size);
    TemplateTools tools;
    tools.setParseFunction(Parameter::OptionType, &rejectsExclamation);
    const bool valid = tools.validateTemplate(file);

    const TemplateTools::Violation violation = tools.lastViolation();
    Fuzz::require(valid == violation.isEmpty(), "a failed validation, and only one, names its violation");
    if (!valid) {
        Fuzz::require(violation.file == file, "the violation names the file");
        Fuzz::require(violation.line >= 1 && violation.column >= 0, "the violation has a place in the file");
    }

    // The validator is the strict one: what it accepts, the loader reads.
    if (valid) {
        QList<Template*> templates;
        const bool loaded = tools.loadTemplate(file, templates);
        qDeleteAll(templates);
        Fuzz::require(loaded, "a valid template file loads");
    }
    return 0;
}
