/*
 * Runs the validate command: parses the arguments, expands the paths to files, validates them one
 * after another and reports the result. Violations, JSON entries, the error count and the exit
 * status are gathered in a single pass, and nothing is printed until it is over. The regular
 * expressions from the command line have to be defined and installed in the template tools before
 * the first file is validated.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "Progress.h"
#include "RegexParseFunctions.h"
#include "TemplateValidation.h"
#include "Version.h"

#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

const QString Description = QStringLiteral(
    "Validates template files strictly: structure, attributes, property names and the\n"
    "kind of every value. A PATH is a template file or a directory, which stands for\n"
    "its \"%1\" files, in name order ignoring case.\n"
    "\n"
    "Each file reports its first violation on the standard output, in the form that\n"
    "compilers use, FILE:LINE:COLUMN: error: TEXT, with lines and columns counted from 1\n"
    "(the library's own message counts columns from 0). A summary follows on the\n"
    "standard error. With --format=json, one document holds the files, the\n"
    "violations and the summary.")
        .arg(Kv::TemplateFormat::FileExtension);

} // namespace

ExitStatus runValidate(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("validate"), QStringLiteral("[options] PATH..."), Description);
    commandLine.addFormatOption();
    RegexParseFunctions::addOption(commandLine,
        QStringLiteral("Options and switch values of parameters of TYPE (a type name\n"
                       "such as \"option\", or a number from 0 to 12) must match REGEX\n"
                       "as a whole. Repeatable; a later one for a type replaces an\n"
                       "earlier one."));
    // A status from parse ends the command here; without one, the run goes on.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    // Needs the parsed command line, and has to come before install, which hands the functions to
    // the tools.
    if (const std::optional<ExitStatus> status = RegexParseFunctions::defineFrom(commandLine))
        return *status;

    const InputFiles input = inputFiles(commandLine.positionalArguments(), Kv::TemplateFormat::FilePattern);
    Kv::TemplateTools tools;
    RegexParseFunctions::install(tools);

    // A path that was not found makes the run a Failure from the start, but the files that do
    // exist are still validated.
    ExitStatus status = input.missing.isEmpty() ? Clean : Failure;
    // The missing paths come first in the report, ahead of the violations inside files.
    Findings violations = input.missing;
    QJsonArray files;
    int filesWithErrors = 0;
    {
        // Lives in a block of its own, so that it is destroyed before the results are printed.
        Progress progress(QStringLiteral("validating"), input.files.size());
        for (const QString& file : input.files) {
            const Validation validation = validateTemplateFile(tools, file);
            files.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("valid"), !validation.violation}});
            if (validation.violation) {
                violations.append(*validation.violation);
                ++filesWithErrors;
                // An unreadable file counts as Failure, a violation in a readable one as Found.
                // The result is combined with the status so far, not assigned, so that later files
                // don't hide what earlier ones or missing paths have set.
                status = worse(status, validation.readable ? Found : Failure);
            }
            progress.step();
        }
    }

    QString summary = QStringLiteral("%1 checked, %2 with errors")
                          .arg(counted(input.files.size(), QStringLiteral("file"), QStringLiteral("files")))
                          .arg(filesWithErrors);
    // Missing paths are not among the files checked. With three files, one of them faulty, and one
    // missing path, the summary has 1 with errors and 1 not found, while the violations number 2.
    if (!input.missing.isEmpty())
        summary += QStringLiteral(", %1 not found").arg(input.missing.size());
    // The JSON document carries the summary as numbers and as the same text, so no separate
    // summary line is printed in this branch. The exit status does not depend on the format.
    if (commandLine.isJson()) {
        printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("validate")},
            {QStringLiteral("version"), version()}, {QStringLiteral("files"), files},
            {QStringLiteral("violations"), toJson(violations)},
            {QStringLiteral("summary"),
                QJsonObject{{QStringLiteral("files"), input.files.size()},
                    {QStringLiteral("filesWithErrors"), filesWithErrors},
                    {QStringLiteral("notFound"), input.missing.size()},
                    {QStringLiteral("violations"), violations.size()}, {QStringLiteral("text"), summary}}}});
    } else {
        printCompilerForm(violations);
        printErrorLine(summary);
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
