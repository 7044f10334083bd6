/*
 * Implements the validate command as two callbacks for runTemplateCommand(): one gathers the
 * template files, the other validates them and turns the results into a Report. Rule settings come
 * in at both ends: excluded files are dropped before they are read, and findings of rules that are
 * switched off are dropped from the report. The report also carries a function that computes its
 * summary from whatever findings it is handed.
 */
#include "commands/SubCommands.h"

#include "checks/TemplateDirectory.h"
#include "checks/TemplateFileRules.h"
#include "commands/TemplateCommand.h"
#include "input/InputFiles.h"
#include "input/InputRules.h"
#include "reporting/Output.h"
#include "reporting/Report.h"

#include "template/TemplateFormat.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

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

const QString StandardInputHelp = QStringLiteral("Validate standard input, given as the PATH \"-\", as the\n"
                                                 "text of the file NAME (which need not exist), named so\n"
                                                 "in the findings; without it, \"<stdin>\".");

const QString OptionsHelp = QStringLiteral("Options and switch values of parameters of TYPE (a type name\n"
                                           "such as \"option\", or a number from 0 to 12) must match REGEX\n"
                                           "as a whole. Repeatable; a later one for a type replaces an\n"
                                           "earlier one.");

// Every violation of the files read, and of the paths that name none, in the
// order of the paths; each file's violations in document order, so that the
// first is validateTemplate()'s.
Report validationReport(const InputFiles& input, const QList<ValidatedFile>& validated, const ReportOptions& options)
{
    Report report;
    report.command = QStringLiteral("validate");
    report.findingsName = QStringLiteral("violations");
    // Starts from whether all the input could be gathered; the loop below can turn it into Failure
    // but never back into Clean.
    report.readStatus = input.isComplete() ? Clean : Failure;
    // Paths that led to no readable file have no entry in validated, so their findings are added
    // here, ahead of those of the files. They pass through the same rule settings.
    report.findings = options.rules().enabledOf(input.missing + input.unreadable);
    report.files = input.files;
    // The ids of the rules this command can judge: those about the input paths and those about the
    // content of a template file.
    report.judged = idsOf(InputRules, TemplateFileRules);
    QJsonArray files;
    // validated and input.files run in parallel: result i belongs to file i. Sorting or filtering
    // one without the other would attach violations to the wrong name.
    for (int i = 0; i < validated.size(); ++i) {
        const Validation& validation = validated.at(i).validation;
        // "valid" looks at the violations as found, before the rule settings filter them, so a
        // file can be false here while its only violation belongs to a rule that is off and is not
        // reported.
        files.append(QJsonObject{
            {QStringLiteral("file"), input.files.at(i)}, {QStringLiteral("valid"), validation.violations.isEmpty()}});
        // A single file that could not be read marks the whole report, while the remaining files
        // are still validated and reported.
        if (!validation.readable)
            report.readStatus = Failure;
        if (!validated.at(i).mayHoldKvToolComments)
            report.withoutKvToolComments.insert(input.files.at(i));
        report.findings += options.rules().enabledOf(validation.findings());
    }
    report.document = {{QStringLiteral("files"), files}};
    // The function is stored in the report and can be called after input is gone, so it captures
    // its own copies of the file list and the number of missing paths. It counts the findings
    // passed to it, not report.findings.
    report.summarize = [files = input.files, notFound = input.missing.size()](const Findings& findings) {
        QSet<QString> withErrors;
        for (const Finding& finding : findings) {
            if (finding.severity() == Severity::Error)
                withErrors.insert(finding.file);
        }
        // Counts the files rather than taking the size of the set, because the set can also hold
        // names that are not in files, such as a missing path. With files a and b, and errors on a
        // and on a missing path c, the set has 2 names but the count is 1.
        const int filesWithErrors = static_cast<int>(std::count_if(
            files.cbegin(), files.cend(), [&](const QString& file) { return withErrors.contains(file); }));
        return Summary{checkedSummary(counted(files.size(), QStringLiteral("file"), QStringLiteral("files")), findings),
            {{QStringLiteral("files"), files.size()}, {QStringLiteral("filesWithErrors"), filesWithErrors},
                {QStringLiteral("notFound"), notFound}, {QStringLiteral("violations"), findings.size()}}};
    };
    return report;
}

} // namespace

ExitStatus runValidate(const QStringList& arguments)
{
    // Excluded files go before validation, so they are neither opened nor counted in the progress
    // line. Findings about missing or unreadable paths stay in input and are filtered later by
    // validationReport().
    const auto gather = [](const QStringList& paths, bool recurse, const ReportOptions& options) {
        InputFiles input = inputFiles(paths, {Kv::TemplateFormat::FilePattern}, recurse);
        input.files = options.rules().withoutExcluded(input.files);
        return input;
    };
    const auto judge = [](const InputFiles& input, int jobs, Progress& progress, const ReportOptions& options) {
        return validationReport(input, validateTemplateFiles(input.files, jobs, progress), options);
    };
    // The braces fill TemplateCommand by position: name, synopsis, description, options help,
    // progress verb, standard input help. All six are strings, so swapping two would compile and
    // show the wrong text.
    return runTemplateCommand({QStringLiteral("validate"), QStringLiteral("[options] PATH..."), Description,
                                  OptionsHelp, QStringLiteral("validating"), StandardInputHelp},
        arguments, gather, judge);
}

} // namespace Velmora::Tarn::KvTool
