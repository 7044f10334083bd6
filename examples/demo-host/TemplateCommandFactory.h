#ifndef DEMOHOST_TEMPLATECOMMANDFACTORY_H
#define DEMOHOST_TEMPLATECOMMANDFACTORY_H

#include <tarnkv/CommandFactory.h>

namespace Velmora::Tarn::Kv {
class TemplatePool;
}

namespace Velmora::Tarn::DemoHost {

class RoadLog;

// Makes a command for every name that has a template in the pool.
class TemplateCommandFactory : public Kv::CommandFactory
{
    Q_OBJECT

public:
    TemplateCommandFactory(Kv::TemplatePool& templates, RoadLog& log);

    Kv::Command* createCommand(const QString& name) override;

private:
    Kv::TemplatePool& m_templates;
    RoadLog& m_log;
};

} // namespace Velmora::Tarn::DemoHost

#endif
