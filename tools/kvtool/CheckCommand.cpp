/*
 * Implements the "check" command, which examines template directories and reports findings with a
 * summary. runCheck() first collects the files of all directories, then reads each directory once
 * and gives the result to the checks for definitions and for the saved map. All findings go into
 * one list, which is sorted before it is counted and printed. Missing directories and unreadable
 * files set the status to Failure, any other finding raises it to Found, and the work goes on in
 * either case.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "DefinitionChecks.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "Progress.h"
#include "RegexParseFunctions.h"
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
    "Findings go to the standard output as FILE:LINE:COLUMN: error|warning: TEXT\n"
    "(FILE: ... where there is no place), lines and columns counted from 1; a summary\n"
    "follows on the standard error (in the document with --format=json). Every\n"
    "finding, warnings included, makes the exit status 1.")
        .arg(Kv::MapFormat::MapFileName);

} // namespace

ExitStatus runCheck(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("check"), QStringLiteral("[options] DIR..."), Description);
    commandLine.addFormatOption();
    // The option must be added before parse(), and defineFrom() can read its values only
    // afterwards.
    RegexParseFunctions::addOption(commandLine,
        QStringLiteral("As for \"kvtool validate\": options and switch values of\n"
                       "parameters of TYPE must match REGEX as a whole. Repeatable."));
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    // A status here ends the command before any directory is read, since the parameter types could
    // not be set up.
    if (const std::optional<ExitStatus> status = RegexParseFunctions::defineFrom(commandLine))
        return *status;

    ExitStatus status = Clean;
    Findings findings;
    // Each directory with its template files. Listing them all before reading any gives the total
    // that the progress display needs at its start.
    QList<QPair<QString, QStringList>> directories;
    int fileCount = 0;
    for (const QString& dir : commandLine.positionalArguments()) {
        // A missing directory becomes a finding and is left out of the list. Given a with three
        // files and a missing b, the summary counts three files in one directory, b adds one
        // error, and the status is Failure.
        if (!QFileInfo(dir).isDir()) {
            findings.append({dir, 0, 0, Severity::Error, QStringLiteral("no such directory")});
            status = Failure;
            continue;
        }
        directories.append({dir, filesOf(dir, Kv::TemplateFormat::FilePattern)});
        fileCount += directories.last().second.size();
    }

    // One object serves all directories. The parse functions are installed before the first read,
    // because the validation of the templates depends on them.
    Kv::TemplateTools tools;
    RegexParseFunctions::install(tools);
    QJsonArray checked;
    {
        // The braces end the progress display before any finding or summary is printed.
        Progress progress(QStringLiteral("checking"), fileCount);
        for (const auto& entry : qAsConst(directories)) {
            const TemplateDirectory directory = readTemplateDirectory(entry.first, entry.second, tools, progress);
            int templateCount = 0;
            // The template count adds up definitions, so a name defined in two files counts twice.
            // A violation is optional and a file gives at most one here.
            for (const TemplateFile& file : directory.files) {
                templateCount += file.defined.size();
                if (file.validation.violation)
                    findings.append(*file.validation.violation);
                // Assigned directly, as Failure is the gravest status used here. The remaining
                // files are still examined.
                if (!file.validation.readable)
                    status = Failure;
            }
            // These two need the whole directory, since a repeated name or a stale map entry shows
            // only when its files are seen together.
            findings += checkDefinitions(directory);
            findings += checkSavedMap(directory);
            checked.append(QJsonObject{{QStringLiteral("directory"), directory.dir},
                {QStringLiteral("files"), directory.files.size()}, {QStringLiteral("templates"), templateCount},
                {QStringLiteral("savedMap"), Kv::TemplateTools::isMapExist(directory.dir)}});
        }
    }
    // Findings were gathered by directory and by kind of check, with missing directories first.
    // Sorting brings those of one file together for the reader.
    sortByPlace(findings);
    // worse() is used instead of an assignment so that a Failure set above is not lowered to
    // Found.
    if (!findings.isEmpty())
        status = worse(status, Found);

    const int errors = errorCount(findings);
    const int warnings = warningCount(findings);
    // Counts only the directories that exist, while the error count includes those that do not.
    const QString summary = QStringLiteral("%1 in %2 checked: %3, %4")
                                .arg(counted(fileCount, QStringLiteral("file"), QStringLiteral("files")),
                                    counted(directories.size(), QStringLiteral("directory"),
                                        QStringLiteral("directories")),
                                    counted(errors, QStringLiteral("error"), QStringLiteral("errors")),
                                    counted(warnings, QStringLiteral("warning"), QStringLiteral("warnings")));
    // The two forms carry the same findings and counts. In JSON the summary is part of the
    // document, and in text form it goes to the standard error so that the standard output holds
    // findings alone.
    if (commandLine.isJson()) {
        printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("check")},
            {QStringLiteral("version"), version()}, {QStringLiteral("directories"), checked},
            {QStringLiteral("findings"), toJson(findings)},
            {QStringLiteral("summary"),
                QJsonObject{{QStringLiteral("directories"), directories.size()}, {QStringLiteral("files"), fileCount},
                    {QStringLiteral("errors"), errors}, {QStringLiteral("warnings"), warnings},
                    {QStringLiteral("text"), summary}}}});
    } else {
        printCompilerForm(findings);
        printErrorLine(summary);
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
