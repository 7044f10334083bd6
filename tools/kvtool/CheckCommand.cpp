/*
 * Checks template directories and reports findings as text, JSON or SARIF. runCheck() first
 * collects the directories with their files, then reads them all, then judges the definitions and
 * saved map of each directory in parallel, and at last merges the results in directory order.
 * Findings from all these steps end in one list that is filtered and sorted before status and
 * counts are taken from it. Input that cannot be read sets the status to Failure on the spot,
 * apart from that list.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "DefinitionChecks.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "ParallelJudging.h"
#include "Progress.h"
#include "QuietLibrary.h"
#include "RegexParseFunctions.h"
#include "Reporting.h"
#include "SavedMapCheck.h"
#include "TemplateDirectory.h"
#include "Version.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

const QString Description = QStringLiteral(
    "Checks template directories for everything that makes a template silently\n"
    "unfindable or surprising, as a template pool over the directory would meet it:\n"
    "  - violations of the strict validation, and files that the loader rejects;\n"
    "  - names defined more than once, and which definition a request gets;\n"
    "  - templates whose start tag the map builder cannot see, reported as errors when\n"
    "    nothing finds them and as warnings when only their file name does;\n"
    "  - template lines from which the map builder reads a wrong name;\n"
    "  - files named after a template that they do not define;\n"
    "  - a saved \"%1\" that differs from a fresh scan: missing, moved and stale entries.\n"
    "\n"
    "A DIR stands also for the directories below it, each checked as a template\n"
    "directory of its own (--no-recurse to stop).\n"
    "\n"
    "Findings go to the standard output as FILE:LINE:COLUMN: error|warning: TEXT [RULE]\n"
    "(FILE: ... where there is no place), lines and columns counted from 1; a summary\n"
    "follows on the standard error (in the document with --format=json; --format=sarif\n"
    "writes a SARIF 2.1.0 log). Errors make the exit status 1, warnings only with\n"
    "--warnings-as-errors. \"kvtool rules\" lists the rules.")
                                .arg(Kv::MapFormat::MapFileName);

} // namespace

ExitStatus runCheck(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("check"), QStringLiteral("[options] DIR..."), Description);
    Reporting::addOptions(commandLine);
    commandLine.addInputOptions();
    RegexParseFunctions::addOption(
        commandLine, QStringLiteral("As for \"kvtool validate\": options and switch values of\n"
                                    "parameters of TYPE must match REGEX as a whole. Repeatable."));
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    Reporting reporting;
    if (const std::optional<ExitStatus> status = reporting.readFrom(commandLine))
        return *status;
    // Comes before the first template is read, since validation is to apply these patterns.
    if (const std::optional<ExitStatus> status = RegexParseFunctions::defineFrom(commandLine))
        return *status;

    ExitStatus status = Clean;
    Findings findings;
    QList<QPair<QString, QStringList>> directories;
    QStringList allFiles;
    for (const QString& given : commandLine.positionalArguments()) {
        // Asked before isDir(), so that such a name gets its own finding and not "no such
        // directory". Either way the remaining arguments are still checked.
        if (const std::optional<Finding> unreadable = unreadableName(given)) {
            findings.append(*unreadable);
            status = Failure;
            continue;
        }
        if (!QFileInfo(given).isDir()) {
            findings.append({given, 0, 0, RuleId::InputNotFound, QStringLiteral("no such directory"), std::nullopt});
            status = Failure;
            continue;
        }
        for (const QString& dir : directoriesOf(given, commandLine.recurse())) {
            // What could not be listed is recorded before the test that may skip this directory,
            // so the finding stays even if nothing else is found there.
            const Findings unlisted = unlistedEntries(dir, {Kv::TemplateFormat::FilePattern}, commandLine.recurse());
            if (!unlisted.isEmpty())
                status = Failure;
            findings += unlisted;
            const QStringList files = filesOf(dir, {Kv::TemplateFormat::FilePattern});
            // Below a directory given, only those that hold something a pool reads.
            if (dir != given && files.isEmpty() && !Kv::TemplateTools::isMapExist(dir))
                continue;
            // A directory given by the user is kept even when empty; one below it needs a template
            // file or a saved map.
            directories.append({dir, files});
            allFiles += files;
        }
    }
    // A usage error needs all three: no template file, no failure so far and no saved map. A
    // directory holding just a map is still checked, as its entries may all be stale.
    if (allFiles.isEmpty() && status == Clean) {
        bool anyMap = false;
        // qAsConst() keeps the range loop from detaching the list.
        for (const auto& entry : qAsConst(directories))
            anyMap = anyMap || Kv::TemplateTools::isMapExist(entry.first);
        if (!anyMap) {
            return commandLine.usageError(QStringLiteral("no template file (%1) in %2: nothing to check")
                                              .arg(Kv::TemplateFormat::FilePattern,
                                                  commandLine.positionalArguments().join(QStringLiteral(", "))));
        }
    }

    QList<TemplateDirectory> read;
    {
        // The total is 0 when quiet, as for the silent progress below. The block ends this
        // progress before the judging starts.
        Progress progress(QStringLiteral("checking"), reporting.isQuiet() ? 0 : allFiles.size());
        read = templateDirectories(directories, commandLine.jobs(), progress);
    }

    // Each directory's definitions and saved map judged on a thread of its own.
    QList<Findings> judged;
    {
        Progress silent(QString(), 0);
        // One object shared by all jobs through the reference capture, so it has to live until
        // judgeInParallel() returns.
        const QuietLibrary quiet;
        // The int made by the first function is a mere filler for the state a job receives, which
        // the job ignores. The jobs just read their own entry of read, which must not change
        // meanwhile. Results come back by index, so judged matches read whichever job ends first.
        judged = judgeInParallel(
            read.size(), commandLine.jobs(), silent, [] { return 0; },
            [&](int&, int index) { return checkDefinitions(read.at(index)) + checkSavedMap(read.at(index), quiet); },
            [](int) { return false; });
    }

    QJsonArray checked;
    int fileCount = 0;
    for (int index = 0; index < read.size(); ++index) {
        const TemplateDirectory& directory = read.at(index);
        fileCount += directory.files.size();
        int templateCount = 0;
        // Violations and duplicate LUIDs were found while the files were read; the judged findings
        // of the directory follow below.
        for (const TemplateFile& file : directory.files) {
            templateCount += file.defined.size();
            findings += file.validation.violations;
            findings += file.duplicateLuids;
            // Set directly, so an unreadable file means Failure even when the rule that reports it
            // is disabled.
            if (!file.validation.readable)
                status = Failure;
        }
        findings += judged.at(index);
        checked.append(QJsonObject{{QStringLiteral("directory"), directory.dir},
            {QStringLiteral("files"), directory.files.size()}, {QStringLiteral("templates"), templateCount},
            {QStringLiteral("savedMap"), Kv::TemplateTools::isMapExist(directory.dir)}});
    }
    // Filtering comes first: a finding of a disabled rule reaches neither the output nor the
    // counts nor the exit status.
    findings = reporting.enabledOf(findings);
    sortByPlace(findings);
    // Merged with the status so far, as a clean list of findings must not hide an input that
    // failed earlier.
    status = worse(status, reporting.statusOf(findings));

    const int errors = errorCount(findings);
    const int warnings = warningCount(findings);
    // The directories counted are those kept above: one given directory with two subdirectories,
    // one of them without templates and map, makes two.
    const QString summary = QStringLiteral("%1 in %2 checked: %3, %4")
                                .arg(counted(fileCount, QStringLiteral("file"), QStringLiteral("files")),
                                    counted(
                                        directories.size(), QStringLiteral("directory"), QStringLiteral("directories")),
                                    counted(errors, QStringLiteral("error"), QStringLiteral("errors")),
                                    counted(warnings, QStringLiteral("warning"), QStringLiteral("warnings")));
    // One format is written. The summary goes into the JSON document or follows the text, while
    // the SARIF branch leaves it out.
    if (reporting.isSarif()) {
        reporting.printSarif(findings);
    } else if (reporting.isJson()) {
        printJson(
            QJsonObject{{QStringLiteral("command"), QStringLiteral("check")}, {QStringLiteral("version"), version()},
                {QStringLiteral("directories"), checked}, {QStringLiteral("findings"), toJson(findings)},
                {QStringLiteral("summary"),
                    QJsonObject{{QStringLiteral("directories"), directories.size()},
                        {QStringLiteral("files"), fileCount}, {QStringLiteral("errors"), errors},
                        {QStringLiteral("warnings"), warnings}, {QStringLiteral("text"), summary}}}});
    } else {
        reporting.printText(findings);
        reporting.printSummary(summary);
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
