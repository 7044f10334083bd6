#ifndef KVTOOL_REPORTOPTIONS_H
#define KVTOOL_REPORTOPTIONS_H

#include "reporting/Emitter.h"
#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Velmora::Tarn::KvTool {

class CommandLine;

// The options of every command that reports findings: which rules run
// (--disable, --enable), what exit status the findings give
// (--warnings-as-errors), and how the report is written (--format, --quiet,
// --color, --caret).
class ReportOptions
{
public:
    // Adds the options, the format option with sarif among them, and the help's paragraph on the exit status.
    static void addTo(CommandLine& commandLine);
    // Parses arguments, then reads the options: the status to exit with when
    // the command is not to run (help, version, a usage error), none when it is.
    std::optional<ExitStatus> parse(CommandLine& commandLine, const QStringList& arguments, int minArguments);
    // For a command that takes none of these options: the format that its
    // --format chooses, every rule as by default, text without colour or caret.
    static ReportOptions formatOf(const CommandLine& commandLine);

    bool isEnabled(RuleId rule) const;
    // The findings of the rules that run, in their order.
    Findings enabledOf(const Findings& findings) const;
    // Found for an error, or for a warning with --warnings-as-errors; Clean otherwise.
    ExitStatus statusOf(const Findings& findings) const;

    // No summary, no progress.
    bool isQuiet() const { return m_quiet; }
    Format format() const { return m_format; }

    // Writes the report in the format chosen, with its summary unless quiet;
    // the exit status: the worse of the report's reading and its findings.
    ExitStatus emit(const Report& report) const;

private:
    std::optional<ExitStatus> readFrom(const CommandLine& commandLine);

    // By RuleId; empty for the rules' defaults.
    std::vector<bool> m_enabled;
    bool m_warningsAsErrors = false;
    bool m_quiet = false;
    Format m_format = Format::Text;
    TextStyle m_style;
};

} // namespace Velmora::Tarn::KvTool

#endif
