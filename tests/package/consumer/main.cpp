/*
 * Builds against the library's public headers and runs a command and an action through them. A
 * posted Hello is executed by the pipe, then a HostAction is triggered and passes its script on
 * through its own signal to a lambda that prints it. The exit code is 0 only when the pipe
 * processed and the cast to HostAction succeeded.
 */
#include <tarnkv/Action.h>
#include <tarnkv/Command.h>
#include <tarnkv/CommandPipe.h>
#include <tarnkv/tarnkv_version.h>

#include <QGuiApplication>

#include <cstdio>

static_assert(TARNKV_VERSION >= TARNKV_VERSION_CHECK(0, 1, 0), "the version header gives the version");
// The bound is the next minor version with patch 0, so a version 0.1.5 would have to lie below
// 0.2.0.
static_assert(TARNKV_VERSION < TARNKV_VERSION_CHECK(TARNKV_VERSION_MAJOR, TARNKV_VERSION_MINOR + 1, 0),
    "TARNKV_VERSION_CHECK orders versions");

class Hello : public Velmora::Tarn::Kv::Command
{
public:
    Hello()
        : Command(QStringLiteral("Hello"))
    {
    }
    bool deletable() const override { return true; }
    void execute() override { std::printf("ran %s with TarnKv %s\n", qPrintable(objectName()), TARNKV_VERSION_STRING); }
};

// A host's own action with the meta-object macro: moc's output for it has to
// compile against the library's allocation of actions.
class HostAction : public Velmora::Tarn::Kv::Action
{
    Q_OBJECT

public:
    using Action::Action;

Q_SIGNALS:
    void picked(const QString& script);
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Velmora::Tarn::Kv::CommandPipe pipe(0);
    pipe.postCommand(new Hello);
    if (!pipe.process(nullptr))
        return 1;

    Velmora::Tarn::Kv::Action* action = new HostAction;
    // The cast asks the meta-object at run time, so it succeeds only with what moc generated for
    // HostAction.
    auto* host = qobject_cast<HostAction*>(action);
    if (!host)
        return 1;
    QObject::connect(
        host, &Velmora::Tarn::Kv::Action::triggered, host, [host] { Q_EMIT host->picked(host->script()); });
    QObject::connect(
        host, &HostAction::picked, [](const QString& script) { std::printf("picked %s\n", qPrintable(script)); });
    // The script is set before the trigger because the first lambda reads it only when the signal
    // arrives.
    action->setScript(QStringLiteral("Line"));
    action->trigger();
    delete action;
    return 0;
}

#include "main.moc"
