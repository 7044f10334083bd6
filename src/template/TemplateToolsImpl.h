#ifndef TARNKV_TEMPLATETOOLSIMPL_H
#define TARNKV_TEMPLATETOOLSIMPL_H

#include <tarnkv/Impl.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::Kv {

// The state of a TemplateTools object serves validation only; the map
// operations and the loader use none of it.
class TemplateToolsImpl : public Impl<TemplateTools>
{
public:
    // One parse function for each parameter type up to "pin"; "optgroup" has none.
    static constexpr int ParseTableSize = 13;

    explicit TemplateToolsImpl(TemplateTools* owner);

    // Accepts every value; the entry of each type until the host registers its own.
    static bool acceptAnyValue(const char* value);

    // The implementation of tools, for the internal readers beside its members.
    static TemplateToolsImpl& of(TemplateTools& tools) { return *tools.d; }

    // The type of the parameter element being validated.
    int currentType = Parameter::NullType;
    ParseFunction parseTable[ParseTableSize];
    TemplateTools::Violation lastViolation;
};

} // namespace Velmora::Tarn::Kv

#endif
