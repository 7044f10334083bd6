#ifndef DEMOHOST_COMMANDHOST_H
#define DEMOHOST_COMMANDHOST_H

#include "BusyEscaper.h"
#include "GateCommand.h"
#include "Interaction.h"
#include "IssuedText.h"
#include "TemplateCommandFactory.h"

#include <tarnkv/CommandInvoker.h>
#include <tarnkv/CommandManager.h>
#include <tarnkv/TemplatePool.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace Velmora::Tarn::Kv {
class ActionPool;
}

namespace Velmora::Tarn::DemoHost {

class Drawing;
class RoadLog;

// The host's side of the library, without its window: the actions read
// from the action files, the template pool, the command registry, the
// invoker and its gate, and the interaction that asks for the parameters
// of the commands run. Every command text that the actions issue becomes a
// command that is posted and invoked.
class CommandHost : public QObject
{
    Q_OBJECT

public:
    // samples holds the folders "actions" (with "icons") and "templates".
    CommandHost(const QString& samples, Drawing& drawing, RoadLog& log);
    ~CommandHost() override;

    Kv::ActionPool& actions() const;
    BusyEscaper& escaper();
    Interaction& interaction();
    // The commands posted and not yet run, held by the gate, in order.
    QStringList held() const;

    // The names a user may type: the registered commands and the templates
    // of the template folder, in name order.
    QStringList commandNames() const;
    // A name typed on the command line takes the road of an issued command
    // text; false when no command has that name.
    bool issueTyped(const QString& name);

Q_SIGNALS:
    void heldChanged();

private:
    void loadActions(const QString& folder);
    void loadTemplates(const QString& folder);
    void onCommandIssued(const QString& text);
    // Posts the command that issued names and invokes; false when there is none.
    bool post(const IssuedText& issued, const QString& text, const QString& issuer, const QString& from);
    QStringList heads() const;
    // Runs commands until the pipes hold nothing that the gate lets run.
    void invokeAll();
    void onExecuted();

    RoadLog& m_log;
    std::unique_ptr<Kv::ActionPool> m_actions;
    Kv::TemplatePool m_templates;
    QStringList m_templateNames;
    BusyEscaper m_escaper;
    Interaction m_interaction;
    QList<QPointer<RoadCommand>> m_held;
    GateCommand m_busySwitch;
    TemplateCommandFactory m_factory;
    Kv::CommandManager m_manager;
    Kv::CommandInvoker m_invoker;
};

} // namespace Velmora::Tarn::DemoHost

#endif
