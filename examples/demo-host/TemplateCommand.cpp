/*
 * Runs a template as a command: execute calls writeRoad first, then hands the template and the
 * road's state to the interaction. The template's name goes to the base class.
 */
#include "TemplateCommand.h"

#include "Interaction.h"

#include <tarnkv/Template.h>

namespace Velmora::Tarn::DemoHost {

TemplateCommand::TemplateCommand(const Kv::Template& tpl, Interaction& interaction, RoadLog& log)
    : RoadCommand(QString::fromUtf8(tpl.name()), log)
    , m_template(tpl)
    , m_interaction(interaction)
{
}

bool TemplateCommand::deletable() const
{
    return true;
}

void TemplateCommand::execute()
{
    writeRoad();
    m_interaction.run(m_template, road().state);
}

QString TemplateCommand::origin() const
{
    return QStringLiteral("template ") + objectName();
}

} // namespace Velmora::Tarn::DemoHost
