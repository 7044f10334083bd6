#ifndef DEMOHOST_TEMPLATECOMMAND_H
#define DEMOHOST_TEMPLATECOMMAND_H

#include "RoadCommand.h"

namespace Velmora::Tarn::Kv {
class Template;
}

namespace Velmora::Tarn::DemoHost {

class Interaction;

// A command made from its template for one use: the pipe that takes it off
// deletes it. Executing it starts the walk through the template's
// parameters, which asks for them on the command line.
class TemplateCommand : public RoadCommand
{
    Q_OBJECT

public:
    // The template belongs to the template pool, which outlives the command.
    TemplateCommand(const Kv::Template& tpl, Interaction& interaction, RoadLog& log);

    bool deletable() const override;
    void execute() override;

protected:
    QString origin() const override;

private:
    const Kv::Template& m_template;
    Interaction& m_interaction;
};

} // namespace Velmora::Tarn::DemoHost

#endif
