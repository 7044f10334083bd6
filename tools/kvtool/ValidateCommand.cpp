/*
 * Runs the validate command: it parses the options, collects the template files, reads and
 * validates them, and reports the findings as text, JSON or SARIF. Setup steps can end the command
 * early by returning a status. After that, problems with the inputs and violations in the files
 * are gathered into one list, from which the report and, together with read failures, the exit
 * status are made.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "Progress.h"
#include "RegexParseFunctions.h"
#include "Reporting.h"
#include "TemplateDirectory.h"
#include "Version.h"

#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

// The %1 is replaced by the template files' extension through the arg() at the end; a further
// marker would need an argument of its own.
const QString Description = QStringLiteral(
    "Validates template files strictly: structure, attributes, property names and the\n"
    "kind of every value; and that no two parameters of a template share a luid. A\n"
    "PATH is a template file or a directory, which stands for its \"%1\" files in name\n"
    "order ignoring case, then for those of the directories below it (--no-recurse\n"
    "to stop).\n"
    "\n"
    "Every violation of a file is reported, the first one being the violation that\n"
    "the library's validateTemplate() reports, in the form that compilers use:\n"
    "FILE:LINE:COLUMN: error|warning: TEXT [RULE], with lines and columns counted\n"
    "from 1 at the start of the token (the library's own message counts columns from\n"
    "0, just past it). A summary follows on the standard error. With --format=json,\n"
    "one document holds the files, the violations and the summary; with\n"
    "--format=sarif, a SARIF 2.1.0 log. \"kvtool rules\" lists the rules.")
                                .arg(Kv::TemplateFormat::FileExtension);

} // namespace

ExitStatus runValidate(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("validate"), QStringLiteral("[options] PATH..."), Description);
    // All options have to be registered before parse() sees the arguments.
    Reporting::addOptions(commandLine);
    commandLine.addInputOptions();
    RegexParseFunctions::addOption(
        commandLine, QStringLiteral("Options and switch values of parameters of TYPE (a type name\n"
                                    "such as \"option\", or a number from 0 to 12) must match REGEX\n"
                                    "as a whole. Repeatable; a later one for a type replaces an\n"
                                    "earlier one."));
    // A status that is set ends the command with it, and an empty one means to go on; the two
    // steps below follow the same convention.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    Reporting reporting;
    if (const std::optional<ExitStatus> status = reporting.readFrom(commandLine))
        return *status;
    // Done before any file is read, so that the expressions are in place when the values are
    // validated.
    if (const std::optional<ExitStatus> status = RegexParseFunctions::defineFrom(commandLine))
        return *status;

    const InputFiles input = inputFiles(
        commandLine.positionalArguments(), {Kv::TemplateFormat::FilePattern}, commandLine.recurse());
    // Reached, for example, with a directory that holds no template. A path that does not exist is
    // no usage error: it sits in input.missing and is reported as a finding.
    if (input.files.isEmpty() && input.missing.isEmpty() && input.unreadable.isEmpty()) {
        return commandLine.usageError(
            QStringLiteral("no template file (%1) in %2: nothing to validate")
                .arg(Kv::TemplateFormat::FilePattern, commandLine.positionalArguments().join(QStringLiteral(", "))));
    }

    // Declared outside the block so that the results outlive the Progress object, which is gone
    // before anything is reported.
    QList<TemplateFile> read;
    {
        Progress progress(QStringLiteral("validating"), reporting.isQuiet() ? 0 : input.files.size());
        read = readTemplateFiles(input.files, commandLine.jobs(), progress);
    }

    // A missing or unreadable input makes the run a failure from the start, yet the remaining
    // files are still validated and reported.
    ExitStatus status = input.missing.isEmpty() && input.unreadable.isEmpty() ? Clean : Failure;
    Findings findings = reporting.enabledOf(input.missing + input.unreadable);
    QJsonArray files;
    int filesWithErrors = 0;
    for (const TemplateFile& file : qAsConst(read)) {
        // The violations first, in document order, so that the first is validateTemplate()'s.
        const Findings found = reporting.enabledOf(file.validation.violations + file.duplicateLuids);
        // "valid" looks at the template's violations alone, before enabledOf() is applied. A file
        // whose one finding is a shared luid is thus listed as valid, even if that finding counts
        // as an error below.
        files.append(QJsonObject{
            {QStringLiteral("file"), file.path}, {QStringLiteral("valid"), file.validation.violations.isEmpty()}});
        // Counts files, not errors: a file with five errors adds one, and a file with nothing but
        // warnings adds none.
        if (errorCount(found) > 0)
            ++filesWithErrors;
        // Up to here status is either Clean or Failure, so the plain assignment cannot lower it;
        // the findings are weighed in after the loop.
        if (!file.validation.readable)
            status = Failure;
        findings += found;
    }
    status = worse(status, reporting.statusOf(findings));

    QString summary = QStringLiteral("%1 checked, %2 with errors")
                          .arg(counted(input.files.size(), QStringLiteral("file"), QStringLiteral("files")))
                          .arg(filesWithErrors);
    // Warnings and missing paths are mentioned only when there are some.
    if (warningCount(findings) > 0)
        summary += QStringLiteral(", ")
                   + counted(warningCount(findings), QStringLiteral("warning"), QStringLiteral("warnings"));
    if (!input.missing.isEmpty())
        summary += QStringLiteral(", %1 not found").arg(input.missing.size());
    // The SARIF log is made from the findings alone, without the summary. JSON carries the summary
    // both as numbers and as text, and the text form prints it after the findings.
    if (reporting.isSarif()) {
        reporting.printSarif(findings);
    } else if (reporting.isJson()) {
        printJson(
            QJsonObject{{QStringLiteral("command"), QStringLiteral("validate")}, {QStringLiteral("version"), version()},
                {QStringLiteral("files"), files}, {QStringLiteral("violations"), toJson(findings)},
                {QStringLiteral("summary"),
                    QJsonObject{{QStringLiteral("files"), input.files.size()},
                        {QStringLiteral("filesWithErrors"), filesWithErrors},
                        {QStringLiteral("notFound"), input.missing.size()},
                        {QStringLiteral("violations"), findings.size()}, {QStringLiteral("text"), summary}}}});
    } else {
        reporting.printText(findings);
        reporting.printSummary(summary);
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
