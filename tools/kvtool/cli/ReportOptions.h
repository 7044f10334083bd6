#ifndef KVTOOL_REPORTOPTIONS_H
#define KVTOOL_REPORTOPTIONS_H

#include "reporting/Emitter.h"
#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Tarn::KvTool {

class Baseline;
class CommandLine;
class Configurations;
struct Configuration;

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

    // Whether the rule runs on any file met so far.
    bool isEnabled(RuleId rule) const;
    // Whether the rule runs on file.
    bool isEnabledFor(const QString& file, RuleId rule) const;
    // The findings of the rules that run on their files, in their order, each
    // with the severity its configuration gives; none of the excluded files.
    Findings enabledOf(const Findings& findings) const;
    // Found for an error, or for a warning with --warnings-as-errors; Clean otherwise.
    ExitStatus statusOf(const Findings& findings) const;

    // Whether the configuration of path excludes it: never a path given on the command line.
    bool isExcluded(const QString& path) const;
    // files without the excluded ones.
    QStringList withoutExcluded(const QStringList& files) const;
    // What the configurations met so far give, for tqrb-unknown-command:
    // the template directories (absolute) and the commands.
    QStringList configuredTemplateDirectories() const;
    QStringList configuredCommands() const;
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
    const Configuration* configurationOf(const QString& path) const;
    // The lists of every configuration met so far, one after the other.
    QStringList configuredLists(QStringList Configuration::*list) const;
    // What a finding's rule is set to on the command line: -1 for nothing, else whether it runs.
    int commandLineSetting(RuleId rule) const;
    bool writesBaseline(const Findings& findings) const;

    // By RuleId: -1 where the command line says nothing, else whether the rule runs.
    std::vector<int> m_commandLine;
    bool m_warningsAsErrors = false;
    bool m_quiet = false;
    bool m_filters = false;
    int m_jobs = 1;
    Format m_format = Format::Text;
    TextStyle m_style;
    // The paths given, absolute and clean.
    QStringList m_named;
    std::shared_ptr<Configurations> m_configurations;
    std::shared_ptr<const Baseline> m_baseline;
    QString m_writeBaseline;
};

} // namespace Velmora::Tarn::KvTool

#endif
