#ifndef KVTOOL_TEMPLATECOMMAND_H
#define KVTOOL_TEMPLATECOMMAND_H

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "process/Progress.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool {

// What a command that judges template files (validate, check) says of itself.
struct TemplateCommand
{
    QString name;
    QString synopsis;
    QString description;
    // The help of --options TYPE=REGEX.
    QString optionsHelp;
    // The progress line's verb: "validating".
    QString progressVerb;
};

// The options of every command that reports findings, --no-recurse and
// --jobs, and --options TYPE=REGEX described by optionsHelp, added to
// commandLine; then the arguments, at least one of them a path, parsed into
// options, and the --options patterns defined. The status to exit with when
// the command is not to run, none when it is.
std::optional<ExitStatus> parseTemplateCommandLine(
    CommandLine& commandLine, ReportOptions& options, const QStringList& arguments, const QString& optionsHelp);

// "template file (*.tcmd)": what a path must hold for such a command.
QString templateFiles();

// The run of such a command: its command line; gather(paths, recurse,
// options), the inputs that the paths name but those the configuration excludes (with fileCount() and isEmpty(), when they name
// none at all: a usage error); judge(input, jobs, progress, options), the
// report of what was found in them, while a progress line counts the files;
// the report written in the format chosen. The exit status.
template<typename Gather, typename Judge>
ExitStatus runTemplateCommand(const TemplateCommand& command, const QStringList& arguments, Gather gather, Judge judge)
{
    CommandLine commandLine(command.name, command.synopsis, command.description);
    ReportOptions options;
    if (const std::optional<ExitStatus> status = parseTemplateCommandLine(
            commandLine, options, arguments, command.optionsHelp))
        return *status;
    const auto input = gather(commandLine.positionalArguments(), commandLine.recurse(), options);
    if (const std::optional<ExitStatus> failure = options.configurationFailure())
        return *failure;
    if (input.isEmpty())
        return commandLine.nothingToDo(templateFiles(), command.name);
    Report report;
    {
        Progress progress(command.progressVerb, options.isQuiet() ? 0 : input.fileCount());
        report = judge(input, commandLine.jobs(), progress, options);
    }
    return options.emit(report);
}

} // namespace Velmora::Tarn::KvTool

#endif
