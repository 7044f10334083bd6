#ifndef DEMOHOST_TEMPLATECOMMANDFACTORY_H
#define DEMOHOST_TEMPLATECOMMANDFACTORY_H

#include <tarnkv/CommandFactory.h>

namespace Velmora::Tarn::Kv {
class TemplatePool;
}

namespace Velmora::Tarn::DemoHost {

class Interaction;
class RoadLog;

// Makes a command for every name that has a template in the pool.
class TemplateCommandFactory : public Kv::CommandFactory
{
    Q_OBJECT

public:
    TemplateCommandFactory(Kv::TemplatePool& templates, Interaction& interaction, RoadLog& log);

    Kv::Command* createCommand(const QString& name) override;

private:
    Kv::TemplatePool& m_templates;
    Interaction& m_interaction;
    RoadLog& m_log;
};

} // namespace Velmora::Tarn::DemoHost

#endif
