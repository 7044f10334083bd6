#ifndef DEMOHOST_TEMPLATECOMMAND_H
#define DEMOHOST_TEMPLATECOMMAND_H

#include "RoadCommand.h"

namespace Velmora::Tarn::Kv {
class Template;
}

namespace Velmora::Tarn::DemoHost {

// A command made from its template for one use: the pipe that takes it off
// deletes it. Executing it shows the parameters the command would ask for.
class TemplateCommand : public RoadCommand
{
    Q_OBJECT

public:
    // The template belongs to the template pool, which outlives the command.
    TemplateCommand(const Kv::Template& tpl, RoadLog& log);

    bool deletable() const override;
    void execute() override;

protected:
    QString origin() const override;

private:
    const Kv::Template& m_template;
};

} // namespace Velmora::Tarn::DemoHost

#endif
