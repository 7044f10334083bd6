#include "CommandHost.h"

#include "ProblemText.h"
#include "RoadLog.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/CommandPipe.h>
#include <tarnkv/EscaperPipe.h>
#include <tarnkv/TemplateTools.h>
#include <tarnkv/WidgetMapper.h>

#include <QComboBox>
#include <QDir>

namespace Velmora::Tarn::DemoHost {

namespace {

const int pipeCount = 5;

// The filter gets the name without "ID_" and answers true to leave an action out.
bool leavesOutDebugActions(const QString& id)
{
    return id.startsWith(QLatin1String("DEBUG_"));
}

// The issuing action for the road, with the state the host reads from it: a
// check box's checked state (a toggle's is in its command text), what the
// widget of a widget action shows.
QString describe(const Kv::Action* action)
{
    if (!action)
        return QStringLiteral("no action");
    if (action->type() == QLatin1String("check_box"))
        return action->name() + (action->isChecked() ? QStringLiteral(" [checked]") : QStringLiteral(" [unchecked]"));
    const Kv::WidgetMapper* mapper = action->widgetMapper();
    const auto* box = mapper && !mapper->widgets().isEmpty() ? qobject_cast<QComboBox*>(mapper->widgets().first())
                                                             : nullptr;
    return box ? QStringLiteral("%1 [%2]").arg(action->name(), box->currentText()) : action->name();
}

} // namespace

CommandHost::CommandHost(const QString& samples, Drawing& drawing, RoadLog& log)
    : m_log(log)
    , m_escaper(log)
    , m_interaction(drawing, log)
    , m_busySwitch(QStringLiteral("Busy"), m_escaper, log)
    , m_factory(m_templates, m_interaction, log)
{
    const QDir folder(samples);
    loadActions(folder.filePath(QStringLiteral("actions")));
    loadTemplates(folder.filePath(QStringLiteral("templates")));

    m_manager.attachCommand(&m_busySwitch);
    m_manager.attachCommandFactory(&m_factory);
    m_invoker.escaperPipe(0)->postEscaper(&m_escaper);
    connect(m_actions.get(), &Kv::ActionPool::commandIssued, this, &CommandHost::onCommandIssued);
}

// Queued commands are neither run nor deleted by their pipes: the ones made
// for one use are deleted here, unrun.
CommandHost::~CommandHost()
{
    QString name;
    for (int pipe = 0; pipe < pipeCount; ++pipe) {
        while (m_invoker.commandPipe(pipe)->popCommand(name)) {
        }
    }
}

Kv::ActionPool& CommandHost::actions() const
{
    return *m_actions;
}

BusyEscaper& CommandHost::escaper()
{
    return m_escaper;
}

Interaction& CommandHost::interaction()
{
    return m_interaction;
}

QStringList CommandHost::held() const
{
    QStringList names;
    for (const QPointer<RoadCommand>& command : m_held) {
        if (command)
            names.append(command->objectName());
    }
    return names;
}

void CommandHost::loadActions(const QString& folder)
{
    Kv::Action::setIconDirList({QDir(folder).filePath(QStringLiteral("icons"))});
    // Without a filter the pool reads no action at all.
    Kv::ActionPool::setActionFilter(&leavesOutDebugActions);
    // File by file, in the order ActionPool::fromFolder takes, to tell what
    // a file that fails leaves loaded.
    m_actions = std::make_unique<Kv::ActionPool>();
    const QStringList files = QDir(folder).entryList(
        {QStringLiteral("*.tqrb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QList<Kv::Action*> before = m_actions->actions();
        if (m_actions->load(QDir(folder).absoluteFilePath(file)))
            continue;
        QStringList kept;
        for (Kv::Action* action : m_actions->actions()) {
            if (!before.contains(action))
                kept.append(action->name());
        }
        m_log.writeProblem(
            kept.isEmpty() ? QStringLiteral("%1: no action of it is loaded").arg(file)
                           : QStringLiteral("%1: still loaded from it: %2").arg(file, kept.join(QStringLiteral(", "))));
    }
    m_log.write(QStringLiteral("actions: %1 from %2 action files, debug actions left out by the filter")
                    .arg(m_actions->actions().size())
                    .arg(files.size()));
}

void CommandHost::loadTemplates(const QString& folder)
{
    m_templates.appendDirectory(folder);
    const bool mapRead = m_templates.load(folder);
    Kv::TemplateTools tools;
    // The loader is not as strict as the validation: it may take the templates all the same.
    const auto loadedAllTheSame = [this](const QStringList& names) {
        QStringList loaded;
        for (const QString& name : names) {
            if (m_templates.getTemplate(name))
                loaded.append(name);
        }
        return loaded.isEmpty() ? QStringLiteral(" (not loaded)")
                                : QStringLiteral(" (still loaded: %1)").arg(loaded.join(QStringLiteral(", ")));
    };
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.tcmd")}, QDir::Files);
    int valid = 0;
    for (const QString& file : files) {
        const QString path = QDir(folder).filePath(file);
        const QStringList names = Kv::TemplateTools::scanTemplateNames(path);
        m_templateNames += names;
        if (tools.validateTemplate(path)) {
            ++valid;
            continue;
        }
        const Kv::TemplateTools::Violation violation = tools.lastViolation();
        m_log.writeProblem(
            fileProblem(file, violation.line, violation.column, violation.text) + loadedAllTheSame(names));
    }
    m_log.write(QStringLiteral("templates: %1 files, %2 valid; map %3")
                    .arg(files.size())
                    .arg(valid)
                    .arg(mapRead ? QStringLiteral("read from .map") : QStringLiteral("not read")));
}

QStringList CommandHost::commandNames() const
{
    QStringList names = m_templateNames;
    names.append(m_busySwitch.objectName());
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return names;
}

// Names are matched as the completion offers them, ignoring case; a toggle's
// texts ("BusyOn") are read as the pool's own.
bool CommandHost::issueTyped(const QString& name)
{
    QString text = name;
    for (const QString& offered : commandNames()) {
        if (offered.compare(name, Qt::CaseInsensitive) == 0)
            text = offered;
    }
    return post(
        readIssuedText(*m_actions, text), text, QStringLiteral("command line"), QStringLiteral("the command line"));
}

void CommandHost::onCommandIssued(const QString& text)
{
    const IssuedText issued = readIssuedText(*m_actions, text);
    post(issued, text, describe(issued.action),
        issued.action ? issued.action->name() : QStringLiteral("an unknown action"));
}

bool CommandHost::post(const IssuedText& issued, const QString& text, const QString& issuer, const QString& from)
{
    auto* command = qobject_cast<RoadCommand*>(m_manager.command(issued.name));
    if (!command) {
        m_log.write(
            QStringLiteral("%1 issued \"%2\": no command and no template named %3").arg(from, text, issued.name));
        return false;
    }
    Road& road = command->road();
    road = Road();
    road.action = issuer;
    road.text = text;
    road.state = issued.state;
    road.pipe = command->pipe();
    m_log.write(QStringLiteral("%1 issued \"%2\": command %3, posted to pipe %4")
                    .arg(from, text, command->objectName())
                    .arg(road.pipe));
    m_held.append(command);
    connect(command, &RoadCommand::executed, this, &CommandHost::onExecuted, Qt::UniqueConnection);
    m_invoker.commandPipe(road.pipe)->postCommand(command);
    invokeAll();
    if (!m_held.isEmpty())
        Q_EMIT heldChanged();
    return true;
}

void CommandHost::onExecuted()
{
    m_held.removeAll(qobject_cast<RoadCommand*>(sender()));
    m_held.removeAll(nullptr);
    Q_EMIT heldChanged();
}

// What each pipe would offer next, by name; empty for an empty pipe.
QStringList CommandHost::heads() const
{
    QStringList names;
    for (int pipe = 0; pipe < pipeCount; ++pipe) {
        QString name;
        m_invoker.commandPipe(pipe)->topCommand(name);
        names.append(name);
    }
    return names;
}

// A pass of invoke() that runs nothing may still have dropped a head or set it aside, with
// runnable commands behind it: go on until a pass runs nothing and leaves the heads as they
// were. Then nothing changes before the next post or the next switch of the gate.
void CommandHost::invokeAll()
{
    for (;;) {
        const QStringList before = heads();
        if (!m_invoker.invoke() && heads() == before)
            return;
    }
}

} // namespace Velmora::Tarn::DemoHost
