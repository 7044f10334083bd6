#ifndef KVTOOL_FIXOPTIONS_H
#define KVTOOL_FIXOPTIONS_H

#include "reporting/ExitStatus.h"
#include "reporting/Report.h"

#include <functional>
#include <optional>

namespace Velmora::Tarn::KvTool {

class CommandLine;
class ReportOptions;

// --fix, which makes the fixes that are certain and writes the files through
// the library's writer, and --diff, with which it prints them as a unified
// diff and writes nothing.
class FixOptions
{
public:
    static void addTo(CommandLine& commandLine);
    // The status to exit with when the options do not go together (--diff
    // without --fix, --fix writing standard input), each reported; none when they do.
    std::optional<ExitStatus> readFrom(const CommandLine& commandLine, bool standardInput);

    bool isFixing() const { return m_fix; }

    // Judges the inputs and, without --fix, writes the report. With --diff,
    // prints the diff of every file that a fix changes instead. With --fix
    // alone, writes the fixed files, judges the inputs again and writes that
    // report, with what was fixed. The exit status: of the report written,
    // or of the judgement the diff comes from; 2 when a file cannot be written.
    ExitStatus run(const ReportOptions& options, const std::function<Report()>& judge) const;

private:
    bool m_fix = false;
    bool m_diff = false;
};

} // namespace Velmora::Tarn::KvTool

#endif
