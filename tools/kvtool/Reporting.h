#ifndef KVTOOL_REPORTING_H
#define KVTOOL_REPORTING_H

#include "ExitStatus.h"
#include "Finding.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Velmora::Tarn::KvTool {

class CommandLine;

// What every command that reports findings shares: which rules run
// (--disable, --enable), what exit status the findings give
// (--warnings-as-errors), and how they are shown (--format=sarif, --quiet,
// --color, --caret).
class Reporting
{
public:
    // Adds the options, the format option with sarif among them, and the help's paragraph on the exit status.
    static void addOptions(CommandLine& commandLine);
    // After parsing: the status to exit with after a usage error, none when the options are sound.
    std::optional<ExitStatus> readFrom(const CommandLine& commandLine);

    bool isEnabled(RuleId rule) const;
    // The findings of the rules that run, in their order.
    Findings enabledOf(const Findings& findings) const;
    // Found for an error, or for a warning with --warnings-as-errors; Clean otherwise.
    ExitStatus statusOf(const Findings& findings) const;

    bool isQuiet() const { return m_quiet; }
    bool isJson() const { return m_json; }
    bool isSarif() const { return m_sarif; }

    // Each finding in compiler form; on a terminal (or with --caret=always)
    // its source line (of a long one, the part around the token, the cuts
    // marked "...") with a caret under the token's start, and colour.
    void printText(const Findings& findings) const;
    // A SARIF 2.1.0 log of the findings with the metadata of every rule.
    void printSarif(const Findings& findings) const;
    // The summary on the standard error, unless --quiet.
    void printSummary(const QString& summary) const;

private:
    QString sourceLine(const QString& file, qint64 line) const;
    QString coloured(const QString& text, const char* colour) const;

    // By RuleId.
    std::vector<bool> m_enabled;
    bool m_warningsAsErrors = false;
    bool m_quiet = false;
    bool m_json = false;
    bool m_sarif = false;
    bool m_colour = false;
    bool m_caret = false;
    mutable QHash<QString, QStringList> m_sources;
};

} // namespace Velmora::Tarn::KvTool

#endif
