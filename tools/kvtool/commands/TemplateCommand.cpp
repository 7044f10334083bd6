/*
 * Does the command-line work shared by the commands that judge template files. Options are
 * registered first, then parsed, then acted on, and the first step that yields a status stops the
 * rest.
 */
#include "commands/TemplateCommand.h"

#include "checks/OptionsPatterns.h"
#include "input/StandardInput.h"

#include "template/TemplateFormat.h"

namespace Velmora::Tarn::KvTool {

std::optional<ExitStatus> parseTemplateCommandLine(CommandLine& commandLine, ReportOptions& options, FixOptions& fixes,
    const QStringList& arguments, const TemplateCommand& command, QStringList& paths)
{
    ReportOptions::addTo(commandLine);
    commandLine.addInputOptions();
    OptionsPatterns::addOption(commandLine, command.optionsHelp);
    StandardInput::addTo(commandLine, command.standardInput);
    FixOptions::addTo(commandLine);
    if (const std::optional<ExitStatus> status = options.parse(commandLine, arguments, 1))
        return status;
    if (const std::optional<ExitStatus> status = OptionsPatterns::defineFrom(commandLine))
        return status;
    // The fix options need to know whether standard input is among the paths, so the paths are
    // taken first. Standard input itself is consumed last, once the other options have been
    // accepted.
    paths = commandLine.positionalArguments();
    if (const std::optional<ExitStatus> status = fixes.readFrom(commandLine, StandardInput::isGiven(paths)))
        return status;
    return StandardInput::take(commandLine, paths);
}

QString templateFiles()
{
    return QStringLiteral("template file (%1)").arg(Kv::TemplateFormat::FilePattern);
}

} // namespace Velmora::Tarn::KvTool
