#ifndef KVTOOL_REPORTOPTIONS_H
#define KVTOOL_REPORTOPTIONS_H

#include "config/FileRules.h"
#include "reporting/Emitter.h"
#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Velmora::Tarn::KvTool {

class Baseline;
class CommandLine;

// The options of every command that reports findings: which rules run
// (--disable, --enable, and the configuration files: --config, --no-config),
// what exit status the findings give (--warnings-as-errors), which findings
// are new (--baseline, --write-baseline), and how the report is written
// (--format, --quiet, --color, --caret). The command line wins over a
// configuration file.
class ReportOptions
{
public:
    // Adds the options, the format option with sarif among them, and the help's paragraph on the exit status.
    static void addTo(CommandLine& commandLine);
    // Parses arguments, then reads the options and the configurations of
    // the paths given: the status to exit with when the command is not to
    // run (help, version, a usage error, a configuration that cannot be
    // read), none when it is.
    std::optional<ExitStatus> parse(CommandLine& commandLine, const QStringList& arguments, int minArguments);
    // For a command that takes none of these options: the format that its
    // --format chooses, every rule as by default, text without colour or caret.
    static ReportOptions formatOf(const CommandLine& commandLine);

    // Which rules run on each file, at what severity, and which files are left out.
    const FileRules& rules() const { return m_rules; }
    // Found for an error, or for a warning with --warnings-as-errors; Clean otherwise.
    ExitStatus statusOf(const Findings& findings) const;

    // The status to exit with when a configuration met so far cannot be read, reported; none when each one can.
    std::optional<ExitStatus> configurationFailure() const;

    // No summary, no progress.
    bool isQuiet() const { return m_quiet; }
    Format format() const { return m_format; }

    // Writes the report in the format chosen, with its summary unless quiet,
    // once the suppressions of its files and the baseline have taken theirs
    // (and --write-baseline has recorded them); the exit status: the worse of
    // the report's reading and its findings.
    ExitStatus emit(Report report) const;

private:
    std::optional<ExitStatus> readFrom(const CommandLine& commandLine);
    std::optional<ExitStatus> readBaselineOptions(const CommandLine& commandLine);
    bool writesBaseline(const Findings& findings) const;

    bool m_warningsAsErrors = false;
    bool m_quiet = false;
    bool m_filters = false;
    int m_jobs = 1;
    Format m_format = Format::Text;
    TextStyle m_style;
    FileRules m_rules;
    std::shared_ptr<const Baseline> m_baseline;
    QString m_writeBaseline;
};

} // namespace Velmora::Tarn::KvTool

#endif
