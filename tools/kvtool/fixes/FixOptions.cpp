#include "fixes/FixOptions.h"

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "fixes/FixedFiles.h"
#include "fixes/UnifiedDiff.h"
#include "input/SourceText.h"
#include "reporting/Output.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace Velmora::Tarn::KvTool {

namespace {

const QString FixOption = QStringLiteral("fix");
const QString DiffOption = QStringLiteral("diff");

// A file's text is fixed again while its fixes let the reading find more, up to this many times.
constexpr int MostRounds = 8;

// The fixes of every round made in memory: each file's text as it was judged
// first, and whether SourceText held it then (standard input), while
// SourceText holds the texts as fixed.
class FixedTexts
{
public:
    // Makes the fixes of report; what they were.
    QList<FixedFile> fix(const Report& report);
    // Each file's first text and its text as fixed, in the order of their names.
    QList<FixedFile> files() const;
    // SourceText holds what it held before the fixes.
    void restore() const;

private:
    struct Original
    {
        QByteArray bytes;
        bool held = false;
    };

    QHash<QString, Original> m_originals;
};

QList<FixedFile> FixedTexts::fix(const Report& report)
{
    const QList<FixedFile> fixed = fixedFiles(report.findings);
    for (const FixedFile& file : fixed) {
        if (!m_originals.contains(file.file))
            m_originals.insert(file.file, {file.before, SourceText::isHeld(file.file)});
        SourceText::hold(file.file, file.after);
    }
    return fixed;
}

QList<FixedFile> FixedTexts::files() const
{
    QList<FixedFile> files;
    for (auto original = m_originals.cbegin(); original != m_originals.cend(); ++original) {
        files.append(
            {original.key(), original->bytes, SourceText::bytesOf(original.key()).value_or(QByteArray()), 0, false});
    }
    std::sort(files.begin(), files.end(), [](const FixedFile& a, const FixedFile& b) { return a.file < b.file; });
    return files;
}

void FixedTexts::restore() const
{
    for (auto original = m_originals.cbegin(); original != m_originals.cend(); ++original) {
        if (original->held)
            SourceText::hold(original.key(), original->bytes);
        else
            SourceText::release(original.key());
    }
}

} // namespace

void FixOptions::addTo(CommandLine& commandLine)
{
    commandLine.addOption({FixOption},
        QStringLiteral("Make the fixes that are certain (a did-you-mean with one\ncandidate, a stale map rebuilt), "
                       "changing the bytes of\nthe token alone, and report what remains."));
    commandLine.addOption(
        {DiffOption}, QStringLiteral("With --fix, print the fixes as a unified diff and write\nnothing."));
}

std::optional<ExitStatus> FixOptions::readFrom(const CommandLine& commandLine, bool standardInput)
{
    m_fix = commandLine.isSet(FixOption);
    m_diff = commandLine.isSet(DiffOption);
    if (m_diff && !m_fix)
        return commandLine.usageError(QStringLiteral("--diff shows the fixes of --fix: give both"));
    if (m_fix && !m_diff && standardInput)
        return commandLine.usageError(
            QStringLiteral("--fix cannot write standard input: --fix --diff prints the fixes"));
    return std::nullopt;
}

ExitStatus FixOptions::run(const ReportOptions& options, const std::function<Report()>& judge) const
{
    Report report = judge();
    if (!m_fix)
        return options.emit(report);
    const ExitStatus judged = worse(report.readStatus, options.statusOf(report.findings));
    // Round by round, in memory: a name made known has its content judged,
    // which may hold fixes of its own; a keyword put in place settles its value.
    FixedTexts texts;
    int fixCount = 0;
    bool reportIsOfFixedTexts = false;
    for (int round = 0; round < MostRounds; ++round) {
        const QList<FixedFile> fixed = texts.fix(report);
        reportIsOfFixedTexts = fixed.isEmpty();
        if (reportIsOfFixedTexts)
            break;
        for (const FixedFile& file : fixed)
            fixCount += file.fixes;
        if (std::none_of(fixed.cbegin(), fixed.cend(), [](const FixedFile& file) { return file.revealsMore; }))
            break;
        report = judge();
    }
    const QList<FixedFile> changed = texts.files();
    const QString made = QStringLiteral("%1 in %2")
                             .arg(counted(fixCount, QStringLiteral("fix"), QStringLiteral("fixes")),
                                 counted(changed.size(), QStringLiteral("file"), QStringLiteral("files")));
    if (m_diff) {
        for (const FixedFile& file : changed)
            printBytes(unifiedDiff(file.file, file.before, file.after));
        texts.restore();
        if (!options.isQuiet())
            printErrorLine(made + QStringLiteral(", nothing written"));
        return judged;
    }
    const QStringList failed = writeFixedFiles(changed);
    texts.restore();
    for (const QString& failure : failed)
        printErrorLine(QStringLiteral("kvtool: ") + visible(failure));
    // The report is of the files as they now are.
    if (!reportIsOfFixedTexts || !failed.isEmpty())
        report = judge();
    QJsonArray written;
    for (const FixedFile& file : changed)
        written.append(file.file);
    report.document.insert(QStringLiteral("fixed"), written);
    // The summary, made once the filters have taken their findings, counts the fixes too.
    report.summarize = [summarize = std::move(report.summarize), fixCount](const Findings& reported) {
        Summary summary = summarize(reported);
        summary.counts.insert(QStringLiteral("fixes"), fixCount);
        return summary;
    };
    if (options.format() == Format::Text && !options.isQuiet())
        printErrorLine(made + QStringLiteral(", written"));
    return worse(failed.isEmpty() ? Clean : Failure, options.emit(report));
}

} // namespace Velmora::Tarn::KvTool
