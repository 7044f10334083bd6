/*
 * Checks template directories and reports what would keep a template from being found as expected.
 * directoriesToCheck turns the given paths into directories with their template files and notes
 * the paths it cannot use as findings. runTemplateCommand receives that function together with a
 * judge, which reads the directories, has them judged and passes both results to checkReport.
 * These two lists are matched by index, so their order and length must stay the same from reading
 * to report.
 */
#include "commands/SubCommands.h"

#include "checks/DirectoryChecks.h"
#include "checks/TemplateDirectory.h"
#include "commands/TemplateCommand.h"
#include "input/FileKinds.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/Progress.h"
#include "reporting/Output.h"
#include "reporting/Report.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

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

const QString StandardInputHelp = QStringLiteral("Check the directory of the template file NAME with standard\n"
                                                 "input, given as the DIR \"-\", as the text of that file.");

const QString OptionsHelp = QStringLiteral("As for \"kvtool validate\": options and switch values of\n"
                                           "parameters of TYPE must match REGEX as a whole. Repeatable.");

// The template directories to check: each one given, and each below it that
// holds what a pool reads, with its template files.
struct CheckedDirectories
{
    // Each entry is a directory and its template file paths, in the order visited. Entries go in
    // through add, which keeps the file count in step.
    QList<QPair<QString, QStringList>> directories;
    // The paths that name no directory, and the names that cannot be read, in the order met.
    Findings unread;

    // Counts the files listed, whether or not they can be read later.
    int fileCount() const { return m_fileCount; }
    // No template file, no saved map, and every path read: nothing to check.
    bool isEmpty() const;
    void add(const QString& dir, const QStringList& files);

private:
    // The running sum over the entries: an entry appended to directories directly would be missing
    // from it.
    int m_fileCount = 0;
};

void CheckedDirectories::add(const QString& dir, const QStringList& files)
{
    // A directory may come with an empty list of files; it still counts as a directory in the
    // summary.
    directories.append({dir, files});
    m_fileCount += files.size();
}

bool CheckedDirectories::isEmpty() const
{
    // All three conditions must hold. A directory with only a saved map is worth checking, since
    // its entries may be stale, and an unread path must reach the report as a finding and not end
    // as nothing to check.
    return m_fileCount == 0 && unread.isEmpty()
           && std::none_of(directories.cbegin(), directories.cend(),
               [](const auto& directory) { return Kv::TemplateTools::isMapExist(directory.first); });
}

void addDirectoriesFrom(CheckedDirectories& checked, const QString& given, bool recurse, const ReportOptions& options)
{
    // Exclusion is tested first, so an excluded directory gives neither files nor complaints about
    // its unreadable names.
    for (const QString& dir : directoriesOf(given, recurse)) {
        if (options.rules().isExcluded(dir))
            continue;
        // Noted before the directory can be skipped for having no template files: names that
        // cannot be read may be the very reason why it seems empty.
        checked.unread += unlistedEntries(dir, {Kv::TemplateFormat::FilePattern}, recurse);
        const QStringList files = filesOf(dir, {Kv::TemplateFormat::FilePattern});
        // Below a directory given, only those that hold something a pool reads.
        if (dir != given && files.isEmpty() && !Kv::TemplateTools::isMapExist(dir))
            continue;
        // The given directory is kept even when it holds nothing. For a given t with t/a holding a
        // template and t/b holding neither template nor map, the entries are t and t/a. The test
        // compares path texts, so it relies on the given path coming back from directoriesOf
        // spelled as it went in.
        checked.add(dir, files);
    }
}

// A path given that names a file: what it is, and the command that takes it.
Finding notADirectory(const QString& path)
{
    // The kind is judged by name alone, and only shapes the advice: a file of another kind gets
    // the first clause and nothing more.
    const FileKind kind = kindByName(path);
    QString message = QStringLiteral("is no directory: check takes template directories");
    if (kind != FileKind::Other)
        message += QStringLiteral("; this is ") + kindAndCommand(kind);
    // The path of the containing directory: t/x leads to "kvtool check t", and a bare file name to
    // "kvtool check .", as QFileInfo gives "." for a name without a directory.
    const QString checkDirectory = QStringLiteral("\"kvtool check %1\"").arg(QFileInfo(path).path());
    if (kind == FileKind::Template)
        message += QStringLiteral(", and %1 checks its directory").arg(checkDirectory);
    else if (kind == FileKind::Map)
        message += QStringLiteral(": ") + checkDirectory;
    // Line and column 0 stand for no place, since real ones count from 1.
    return {path, 0, 0, RuleId::InputWrongKind, message, std::nullopt};
}

CheckedDirectories directoriesToCheck(const QStringList& paths, bool recurse, const ReportOptions& options)
{
    // One bad path does not stop the others: it becomes a finding, and the loop goes on.
    CheckedDirectories checked;
    for (const QString& given : paths) {
        const QFileInfo info(given);
        // The order of the branches matters. An unreadable name is settled before anything else is
        // asked about it, and held text comes before the plain file test, which would otherwise
        // refuse standard input as a path that is no directory.
        if (const std::optional<Finding> unreadable = unreadableName(given)) {
            checked.unread.append(*unreadable);
        } else if (SourceText::isHeld(given) && info.isFile()) {
            // Standard input, as the text of a file of the directory.
            addDirectoriesFrom(checked, info.path(), false, options);
        } else if (SourceText::isHeld(given)) {
            // A held text whose name is no existing file has no directory entry to stand in for,
            // so it is refused here.
            checked.unread.append({given, 0, 0, RuleId::InputNotFound,
                QStringLiteral("no such file: check reads standard input as the text of a template file of a "
                               "directory, with the other files there (\"kvtool validate -\" takes any name)"),
                std::nullopt});
        } else if (info.isFile()) {
            checked.unread.append(notADirectory(given));
        } else if (!info.isDir()) {
            checked.unread.append(
                {given, 0, 0, RuleId::InputNotFound, QStringLiteral("no such directory"), std::nullopt});
        } else {
            addDirectoriesFrom(checked, given, recurse, options);
        }
    }
    return checked;
}

// Everything found in the directories, by file and place.
Report checkReport(const CheckedDirectories& checked, const QList<TemplateDirectory>& read,
    const QList<Findings>& judged, const ReportOptions& options)
{
    Report report;
    report.command = QStringLiteral("check");
    // Starts from the paths that could not be used; an unreadable file below can only worsen it to
    // Failure, and nothing sets it back.
    report.readStatus = checked.unread.isEmpty() ? Clean : Failure;
    Findings findings = checked.unread;
    QJsonArray directories;
    // read and judged run in parallel: judged.at(index) holds the findings for read.at(index), so
    // judged must have at least as many entries.
    for (int index = 0; index < read.size(); ++index) {
        const TemplateDirectory& directory = read.at(index);
        int templateCount = 0;
        // A saved map is a checked file too and is listed before the templates of its directory.
        if (Kv::TemplateTools::isMapExist(directory.dir))
            report.files.append(joinPath(directory.dir, Kv::MapFormat::MapFileName));
        for (const TemplateFile& file : directory.files) {
            report.files.append(file.path);
            // Counts definitions, not files: two files that define three and one templates make 4.
            templateCount += file.defined.size();
            findings += file.validation.findings();
            if (!file.validation.readable)
                report.readStatus = Failure;
        }
        // Findings about the directory as a whole join those of the single files; sorting by place
        // below mixes them into one order.
        findings += judged.at(index);
        directories.append(QJsonObject{{QStringLiteral("directory"), directory.dir},
            {QStringLiteral("files"), directory.files.size()}, {QStringLiteral("templates"), templateCount},
            {QStringLiteral("savedMap"), Kv::TemplateTools::isMapExist(directory.dir)}});
    }
    // Unread paths and validation findings are filtered by rule as well, while readStatus, already
    // set, keeps the failure even if its finding is dropped.
    report.findings = options.rules().enabledOf(findings);
    sortByPlace(report.findings);
    report.byPlace = true;
    report.judged = directoryCheckRules();
    report.document = {{QStringLiteral("directories"), directories}};
    // The counts are copied into the lambda because it is stored in the report and called after
    // this function has returned. They describe what was collected for checking, not what the
    // rules let through.
    report.summarize = [fileCount = checked.fileCount(), directoryCount = checked.directories.size()](
                           const Findings& reported) {
        QJsonObject counts = severityCounts(reported);
        counts.insert(QStringLiteral("directories"), directoryCount);
        counts.insert(QStringLiteral("files"), fileCount);
        return Summary{
            checkedSummary(counted(fileCount, QStringLiteral("file"), QStringLiteral("files")) + QStringLiteral(" in ")
                               + counted(directoryCount, QStringLiteral("directory"), QStringLiteral("directories")),
                reported),
            counts};
    };
    return report;
}

} // namespace

ExitStatus runCheck(const QStringList& arguments)
{
    // The judging needs every directory read first, so the two steps run one after the other, each
    // with the given number of jobs. Progress is handed only to the reading.
    const auto judge = [](const CheckedDirectories& checked, int jobs, Progress& progress,
                           const ReportOptions& options) {
        const QList<TemplateDirectory> read = templateDirectories(checked.directories, jobs, progress);
        return checkReport(checked, read, judgedDirectories(read, jobs), options);
    };
    // The texts are matched to their fields by position. The collecting function and the judge are
    // passed on and not called here, so this command holds only what is particular to it.
    return runTemplateCommand({QStringLiteral("check"), QStringLiteral("[options] DIR..."), Description, OptionsHelp,
                                  QStringLiteral("checking"), StandardInputHelp},
        arguments, &directoriesToCheck, judge);
}

} // namespace Velmora::Tarn::KvTool
