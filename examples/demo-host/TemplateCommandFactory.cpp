/*
 * Looks a name up in the template pool and wraps the template found in a new command, or returns
 * null without one. Its commands share one interaction and log.
 */
#include "TemplateCommandFactory.h"

#include "TemplateCommand.h"

#include <tarnkv/TemplatePool.h>

namespace Velmora::Tarn::DemoHost {

TemplateCommandFactory::TemplateCommandFactory(Kv::TemplatePool& templates, Interaction& interaction, RoadLog& log)
    : m_templates(templates)
    , m_interaction(interaction)
    , m_log(log)
{
}

Kv::Command* TemplateCommandFactory::createCommand(const QString& name)
{
    const Kv::Template* tpl = m_templates.getTemplate(name);
    return tpl ? new TemplateCommand(*tpl, m_interaction, m_log) : nullptr;
}

} // namespace Velmora::Tarn::DemoHost
