/*
 * Creates and frees the state that validation works on.
 */
#include <tarnkv/TemplateTools.h>

#include "TemplateToolsImpl.h"

#include <algorithm>

namespace Velmora::Tarn::Kv {

TemplateToolsImpl::TemplateToolsImpl(TemplateTools* owner)
    : Impl(owner)
{
    // Filled at once, so that isParsed() can call an entry without testing it for null.
    std::fill(std::begin(parseTable), std::end(parseTable), &acceptAnyValue);
}

bool TemplateToolsImpl::acceptAnyValue(const char*)
{
    return true;
}

TemplateTools::TemplateTools()
    : d(new TemplateToolsImpl(this))
{
}

TemplateTools::~TemplateTools()
{
    delete d;
}

} // namespace Velmora::Tarn::Kv
