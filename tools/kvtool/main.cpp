/*
 * Looks up the first argument in a table of commands, builds the kind of Qt application that the
 * command needs and runs it with the remaining arguments. Without a matching command it tries the
 * help and version options, then those that generate the manual page and completions, and at last
 * reports a usage error. The usage text, generated help and suggestions come from the same table.
 * Its function pointers also tell which commands need special handling.
 */
#include "cli/Completions.h"
#include "cli/ManPage.h"
#include "cli/ProgramName.h"
#include "commands/SubCommands.h"
#include "input/FileNames.h"
#include "reporting/Output.h"
#include "reporting/Suggestion.h"
#include "reporting/Version.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>
#include <optional>

#ifdef __SANITIZE_ADDRESS__
// Asked by LeakSanitizer. Qt 5's offscreen platform plugin never deletes its
// screen; saying so at every exit would stand in the tool's standard error.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" Q_DECL_EXPORT const char* __lsan_default_options()
{
    // Otherwise LeakSanitizer lists the suppressions it matched, and the line above would bring
    // output of its own.
    return "print_suppressions=0";
}
#endif

namespace {

using namespace Velmora::Tarn::KvTool;

struct SubCommand
{
    const char* name;
    // Gets the arguments after the command's name; its result becomes the exit status of the
    // process.
    ExitStatus (*run)(const QStringList& arguments);
    const char* summary;
};

// The order here is the order in the usage text and the generated help. A new row is found by name
// at once, but a command that needs a GUI application must also be named in main().
const SubCommand SubCommands[] = {
    {"validate", &runValidate, "validate template files strictly, one line per violation"},
    {"check", &runCheck, "find what makes templates of a directory unfindable or surprising"},
    {"map", &runMap, "build, save and show a directory's template map"},
    {"show", &runShow, "show how the library reads templates: properties, kinds, parameters"},
    {"actions", &runActions, "list action definition files, or --check what the pool skips"},
    {"rules", &runRules, "list the rules of the checks; with a NAME, print that rule's page"},
    {"ts", &runTs, "write the texts the library translates to a Qt Linguist file"},
    {"lsp", &runLsp, "run a language server for editors over the standard streams"},
};

QString description()
{
    return QStringLiteral("Checks and inspects the template files (%1), template maps (%2) and action\n"
                          "definition files (%3) of the TarnKv command library.")
        .arg(Velmora::Tarn::Kv::TemplateFormat::FileExtension, Velmora::Tarn::Kv::MapFormat::MapFileName,
            Velmora::Tarn::Kv::ActionFileFormat::FileExtension);
}

QString commandsHint()
{
    return QStringLiteral("Run \"%1 COMMAND --help\" for a command's options.").arg(programName());
}

QString overview()
{
    QString text = QStringLiteral("Usage: %1 COMMAND [options] ARGUMENTS...\n\n").arg(programName()) + description()
                   + QStringLiteral("\n\nCommands:\n");
    // Names are padded to ten columns: "validate" gets two spaces and "map" seven. A longer name
    // is not cut, so one of ten or more would touch its summary.
    for (const SubCommand& command : SubCommands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(10), QString::fromLatin1(command.summary));
    return text + QStringLiteral("\n") + commandsHint()
           + QStringLiteral(" Exit status: 0 when nothing\n"
                            "was found (or only warnings, unless --warnings-as-errors), 1 when something was\n"
                            "found, 2 for a usage error or input that cannot be read.");
}

// The help of every command, and of each command of map, as --help gives it.
ToolHelp toolHelp()
{
    ToolHelp help;
    help.overview = description() + QStringLiteral("\n\n") + commandsHint();
    // The taker holds a reference to the local help, so it must be removed before this function
    // returns.
    CommandLine::setHelpTaker([&](const CommandLine::Help& taken) { help.commandHelp.append(taken); });
    for (const SubCommand& command : SubCommands) {
        help.commands.append({QString::fromLatin1(command.name), QString::fromLatin1(command.summary)});
        // Runs the command itself with --help, so that its help reaches the taker; the status
        // returned is ignored.
        command.run({QStringLiteral("--help")});
        // The commands of map have help of their own, reached by putting the part's name before
        // --help.
        if (command.run == &runMap) {
            for (const QString& part : mapCommandNames())
                command.run({part, QStringLiteral("--help")});
        }
    }
    CommandLine::setHelpTaker(nullptr);
    return help;
}

// The hidden options that write the manual page and the completions at build time.
std::optional<ExitStatus> writeGenerated(const QString& name, const QStringList& arguments)
{
    if (name == QLatin1String("--man")) {
        printLine(manPage(toolHelp()).chopped(1));
        return Clean;
    }
    if (name != QLatin1String("--completion"))
        return std::nullopt;
    // A missing shell reads as an empty string and goes through the same test as an unknown one.
    const QString shell = arguments.value(0);
    if (!completionShells().contains(shell)) {
        printErrorLine(
            QStringLiteral("kvtool: --completion: use \"%1\"").arg(completionShells().join(QStringLiteral("\", \""))));
        return Failure;
    }
    printLine(completionScript(shell, toolHelp()).chopped(1));
    return Clean;
}

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid for the whole run; null means no such command.
const SubCommand* subCommandNamed(const QString& name)
{
    for (const SubCommand& command : SubCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The handler in place before the filter. dropRuntimeDirectoryNote calls it without a null test,
// so it must be set by the time a message arrives.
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
    // Must come before the QGuiApplication, which picks its platform while it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(&dropRuntimeDirectoryNote);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The filter covers the constructor alone; later messages go to the earlier handler directly.
    qInstallMessageHandler(defaultHandler);
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application is built, as Qt's constructor may take options it knows out of
    // argc and argv.
    keepArguments(argc, argv);
    // Read from argv directly, since the name decides which application to build and
    // QCoreApplication::arguments() needs one to exist.
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const SubCommand* command = subCommandNamed(name);
    const bool readsActions = command && (command->run == &runActions || command->run == &runLsp);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv, readsActions);
    QCoreApplication::setApplicationName(QStringLiteral("kvtool"));
    QCoreApplication::setApplicationVersion(version());
    // Drops the program's name and the command; the list is empty when nothing follows.
    const QStringList arguments = QCoreApplication::arguments().mid(2);

    if (command)
        return command->run(arguments);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        // "help check" runs check with --help. With no name or an unknown one, the general usage
        // text is printed instead.
        if (const SubCommand* asked = subCommandNamed(arguments.value(0)))
            return asked->run({QStringLiteral("--help")});
        printLine(overview());
        return Clean;
    }
    if (name == QLatin1String("--version")) {
        printLine(versionLine());
        return Clean;
    }
    if (const std::optional<ExitStatus> status = writeGenerated(name, arguments))
        return *status;
    // Collected only now, as the candidates for the suggestion after an unknown command.
    QStringList names;
    for (const SubCommand& known : SubCommands)
        names.append(QLatin1String(known.name));
    printErrorLine(
        name.isEmpty()
            ? QStringLiteral("kvtool: missing command")
            : QStringLiteral("kvtool: unknown command \"%1\"%2").arg(name, didYouMean(name, names, QLatin1Char('"'))));
    printErrorLine(QStringLiteral("Try \"%1 --help\".").arg(programName()));
    return Failure;
}
