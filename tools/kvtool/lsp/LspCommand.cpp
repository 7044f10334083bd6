/*
 * Sets up the command line of the lsp subcommand and hands over to the server loop. runLsp
 * describes the usage, the option and the exit statuses, lets CommandLine parse the arguments, and
 * starts the loop only when parsing gives no status of its own. The loop's result is then returned
 * as the exit status.
 */
#include "commands/SubCommands.h"

#include "cli/CommandLine.h"
#include "lsp/StandardStreamLoop.h"

namespace Velmora::Tarn::KvTool {

namespace {

const QString Description = QStringLiteral(
    "Runs a language server (the Language Server Protocol, 3.17) over the standard\n"
    "input and output, for editors: the findings of validate, check and actions\n"
    "--check on the template, action and map files an editor has open, as it types,\n"
    "with their quick fixes; completion of the formats' names and of the workspace's\n"
    "templates, hover, go to definition, find references and document symbols.\n"
    "\n"
    "The workspace folders stand for template directories and action folders, each\n"
    "directory below them read as \"kvtool check\" reads one. The client's settings\n"
    "(initializationOptions, workspace/didChangeConfiguration) take \"enable\" and\n"
    "\"disable\" (rule names), \"templates\", \"commands\" and \"icons\" as the options of\n"
    "\"kvtool actions\" do, and \"debounce\" (milliseconds). The server writes no file.");

} // namespace

ExitStatus runLsp(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("lsp"), QStringLiteral("[--stdio]"), Description);
    // Whether the option was given is not asked afterwards, since the loop below runs on the
    // standard streams either way.
    commandLine.addOption({QStringLiteral("stdio")},
        QStringLiteral(
            "Speak over the standard streams, as the server always does\n(taken for clients that pass it)."));
    commandLine.setExitStatusText(QStringLiteral("Exit status: 0 after shutdown and exit, 1 when exit comes without "
                                                 "shutdown\nor the input ends first, 2 for a usage error."));
    // A status here ends the run before the server has started.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 0))
        return *status;
    return static_cast<ExitStatus>(Lsp::runOnStandardStreams());
}

} // namespace Velmora::Tarn::KvTool
