#ifndef KVTOOL_TEMPLATECOMMAND_H
#define KVTOOL_TEMPLATECOMMAND_H

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "fixes/FixOptions.h"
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
    // What standard input, the PATH "-", stands for, as the help of --stdin-filename says.
    QString standardInput;
};

// The options of every command that reports findings, --no-recurse and
// --jobs, --options TYPE=REGEX and --stdin-filename as command describes
// them, added to commandLine; then the arguments, at least one of them a
// path, parsed into options, the --options patterns defined, and standard
// input read when a path is "-". The status to exit with when the command is
// not to run, none when it is; then paths holds the paths given, "-" as the
// name of standard input.
std::optional<ExitStatus> parseTemplateCommandLine(CommandLine& commandLine, ReportOptions& options, FixOptions& fixes,
    const QStringList& arguments, const TemplateCommand& command, QStringList& paths);

// "template file (*.tcmd)": what a path must hold for such a command.
QString templateFiles();

// The run of such a command: its command line; gather(paths, recurse,
// options), the inputs that the paths name but those the configuration
// excludes (with fileCount() and isEmpty(), when they name none at all: a
// usage error); judge(input, jobs, progress, options), the
// report of what was found in them, while a progress line counts the files;
// the report written in the format chosen, or with --fix the fixes made and
// the inputs judged again. The exit status.
template<typename Gather, typename Judge>
ExitStatus runTemplateCommand(const TemplateCommand& command, const QStringList& arguments, Gather gather, Judge judge)
{
    CommandLine commandLine(command.name, command.synopsis, command.description);
    ReportOptions options;
    FixOptions fixes;
    QStringList paths;
    if (const std::optional<ExitStatus> status = parseTemplateCommandLine(
            commandLine, options, fixes, arguments, command, paths))
        return *status;
    const auto input = gather(paths, commandLine.recurse(), options);
    if (const std::optional<ExitStatus> failure = options.configurationFailure())
        return *failure;
    if (input.isEmpty())
        return commandLine.nothingToDo(templateFiles(), command.name);
    return fixes.run(options, [&] {
        Progress progress(command.progressVerb, options.isQuiet() ? 0 : input.fileCount());
        return judge(input, commandLine.jobs(), progress, options);
    });
}

} // namespace Velmora::Tarn::KvTool

#endif
