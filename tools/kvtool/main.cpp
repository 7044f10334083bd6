#include "Commands.h"
#include "FileNames.h"
#include "Output.h"
#include "Suggestion.h"
#include "Version.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

#ifdef __SANITIZE_ADDRESS__
// Asked by LeakSanitizer. Qt 5's offscreen platform plugin never deletes its
// screen; saying so at every exit would stand in the tool's standard error.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" Q_DECL_EXPORT const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace {

using namespace Velmora::Tarn::KvTool;

struct Command
{
    const char* name;
    ExitStatus (*run)(const QStringList& arguments);
    const char* summary;
};

const Command Commands[] = {
    {"validate", &runValidate, "validate template files strictly, one line per violation"},
    {"check", &runCheck, "find what makes templates of a directory unfindable or surprising"},
    {"map", &runMap, "build, save and show a directory's template map"},
    {"show", &runShow, "show how the library reads templates: properties, kinds, parameters"},
    {"actions", &runActions, "list action definition files, or --check what the pool skips"},
    {"rules", &runRules, "list the rules of the checks, with what each finds"},
    {"ts", &runTs, "write the texts the library translates to a Qt Linguist file"},
};

QString overview()
{
    QString text = QStringLiteral("Usage: kvtool COMMAND [options] ARGUMENTS...\n"
                                  "\n"
                                  "Checks and inspects the template files (%1), template maps (%2) and action\n"
                                  "definition files (%3) of the TarnKv command library.\n"
                                  "\n"
                                  "Commands:\n")
                       .arg(Velmora::Tarn::Kv::TemplateFormat::FileExtension, Velmora::Tarn::Kv::MapFormat::MapFileName,
                           Velmora::Tarn::Kv::ActionFileFormat::FileExtension);
    for (const Command& command : Commands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(10), QString::fromLatin1(command.summary));
    return text
           + QStringLiteral("\n"
                            "Run \"kvtool COMMAND --help\" for a command's options. Exit status: 0 when nothing\n"
                            "was found (or only warnings, unless --warnings-as-errors), 1 when something was\n"
                            "found, 2 for a usage error or input that cannot be read.");
}

const Command* commandNamed(const QString& name)
{
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

QtMessageHandler defaultHandler = nullptr;

// At its start the GUI application notes an unset XDG_RUNTIME_DIR, which
// says nothing about the files checked and would stand in every CI log.
void dropRuntimeDirectoryNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

// Action derives from QAction, whose icons need a GUI application; the
// template commands do with less. Without a display, the offscreen platform.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool gui)
{
    if (!gui)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(&dropRuntimeDirectoryNote);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(defaultHandler);
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    keepArguments(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const Command* command = commandNamed(name);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv, command && command->run == &runActions);
    QCoreApplication::setApplicationName(QStringLiteral("kvtool"));
    QCoreApplication::setApplicationVersion(version());
    const QStringList arguments = QCoreApplication::arguments().mid(2);

    if (command)
        return command->run(arguments);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        if (const Command* asked = commandNamed(arguments.value(0)))
            return asked->run({QStringLiteral("--help")});
        printLine(overview());
        return Clean;
    }
    if (name == QLatin1String("--version")) {
        printLine(QStringLiteral("kvtool ") + version());
        return Clean;
    }
    QStringList names;
    for (const Command& known : Commands)
        names.append(QLatin1String(known.name));
    printErrorLine(
        name.isEmpty()
            ? QStringLiteral("kvtool: missing command")
            : QStringLiteral("kvtool: unknown command \"%1\"%2").arg(name, didYouMean(name, names, QLatin1Char('"'))));
    printErrorLine(QStringLiteral("Try \"kvtool --help\"."));
    return Failure;
}
