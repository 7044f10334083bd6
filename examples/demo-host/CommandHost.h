#ifndef DEMOHOST_COMMANDHOST_H
#define DEMOHOST_COMMANDHOST_H

#include "BusyEscaper.h"
#include "GateCommand.h"
#include "TemplateCommandFactory.h"

#include <tarnkv/CommandInvoker.h>
#include <tarnkv/CommandManager.h>
#include <tarnkv/TemplatePool.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Velmora::Tarn::Kv {
class ActionPool;
}

namespace Velmora::Tarn::DemoHost {

class RoadLog;

// The host's side of the library, without its window: the actions read
// from the action files, the template pool, the command registry, the
// invoker and its gate. Every command text that the actions issue becomes a
// command that is posted and invoked.
class CommandHost : public QObject
{
    Q_OBJECT

public:
    // samples holds the folders "actions" (with "icons") and "templates".
    CommandHost(const QString& samples, RoadLog& log);
    ~CommandHost() override;

    Kv::ActionPool& actions() const;
    BusyEscaper& escaper();

private:
    void loadActions(const QString& folder);
    void loadTemplates(const QString& folder);
    void onCommandIssued(const QString& text);
    QStringList heads() const;
    // Runs commands until the pipes hold nothing that the gate lets run.
    void invokeAll();

    RoadLog& m_log;
    std::unique_ptr<Kv::ActionPool> m_actions;
    Kv::TemplatePool m_templates;
    BusyEscaper m_escaper;
    GateCommand m_busySwitch;
    TemplateCommandFactory m_factory;
    Kv::CommandManager m_manager;
    Kv::CommandInvoker m_invoker;
};

} // namespace Velmora::Tarn::DemoHost

#endif
