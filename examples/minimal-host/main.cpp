// The smallest host: a command found by name, posted to a pipe and run.
#include <tarnkv/Command.h>
#include <tarnkv/CommandManager.h>
#include <tarnkv/CommandPipe.h>

#include <QCoreApplication>
#include <QTextStream>

using namespace Velmora::Tarn::Kv;

class LineCommand : public Command
{
public:
    LineCommand()
        : Command(QStringLiteral("Line"))
    {
    }
    void execute() override { QTextStream(stdout) << "Line: drawing a line\n"; }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    LineCommand line;
    CommandManager manager;
    manager.attachCommand(&line);

    CommandPipe pipe(0);
    pipe.postCommand(manager.command(QStringLiteral("Line")));
    return pipe.process(nullptr) ? 0 : 1;
}
