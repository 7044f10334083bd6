#include "cli/ReportOptions.h"

#include "cli/CommandLine.h"
#include "process/StandardStreams.h"
#include "reporting/Suggestion.h"

namespace Velmora::Tarn::KvTool {

namespace {

const QString DisableOption = QStringLiteral("disable");
const QString EnableOption = QStringLiteral("enable");
const QString WarningsAsErrorsOption = QStringLiteral("warnings-as-errors");
const QString QuietOption = QStringLiteral("quiet");
const QString ColorOption = QStringLiteral("color");
const QString CaretOption = QStringLiteral("caret");

// "auto", "always" or "never"; the last one given counts.
std::optional<bool> whenOption(const CommandLine& commandLine, const QString& option, bool automatic)
{
    const QStringList values = commandLine.values(option);
    const QString value = values.isEmpty() ? QStringLiteral("auto") : values.last();
    if (value == QLatin1String("always"))
        return true;
    if (value == QLatin1String("never"))
        return false;
    if (value == QLatin1String("auto"))
        return automatic;
    return std::nullopt;
}

Format formatChosen(const CommandLine& commandLine)
{
    if (commandLine.format() == QLatin1String("sarif"))
        return Format::Sarif;
    return commandLine.isJson() ? Format::Json : Format::Text;
}

} // namespace

void ReportOptions::addTo(CommandLine& commandLine)
{
    commandLine.addFormatOption({QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("sarif")},
        QStringLiteral("\"text\" (the default), \"json\": one JSON document on the\n"
                       "standard output, or \"sarif\": a SARIF 2.1.0 log for\n"
                       "code-scanning dashboards."));
    commandLine.addOption({DisableOption},
        QStringLiteral("Do not report findings of RULE (see \"kvtool rules\").\nRepeatable."), QStringLiteral("RULE"));
    commandLine.addOption({EnableOption},
        QStringLiteral("Report findings of RULE, also one that is off by default.\nRepeatable."),
        QStringLiteral("RULE"));
    commandLine.addOption({WarningsAsErrorsOption}, QStringLiteral("Exit with 1 also when only warnings are found."));
    commandLine.addOption({QuietOption}, QStringLiteral("Print only the findings: no summary, no progress."));
    commandLine.addOption({ColorOption},
        QStringLiteral("\"auto\" (the default: on a terminal, unless NO_COLOR is\nset), \"always\" or \"never\"."),
        QStringLiteral("WHEN"));
    commandLine.addOption({CaretOption},
        QStringLiteral("Show each finding's source line with a caret under its\nplace: \"auto\" (the default: on a "
                       "terminal), \"always\" or\n\"never\"."),
        QStringLiteral("WHEN"));
    commandLine.setExitStatusText(
        QStringLiteral("Exit status: 0 when nothing was found or only warnings, 1 when an error was\n"
                       "found (or a warning, with --warnings-as-errors), 2 for a usage error or input\n"
                       "that cannot be read."));
}

std::optional<ExitStatus> ReportOptions::parse(CommandLine& commandLine, const QStringList& arguments, int minArguments)
{
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, minArguments))
        return status;
    return readFrom(commandLine);
}

ReportOptions ReportOptions::formatOf(const CommandLine& commandLine)
{
    ReportOptions options;
    options.m_format = formatChosen(commandLine);
    return options;
}

std::optional<ExitStatus> ReportOptions::readFrom(const CommandLine& commandLine)
{
    m_enabled.assign(RuleCount, false);
    for (const Rule* each : allRules())
        m_enabled[ruleIndex(each->id)] = each->onByDefault;
    for (const QString& option : {DisableOption, EnableOption}) {
        for (const QString& name : commandLine.values(option)) {
            const Rule* named = ruleNamed(name);
            if (!named) {
                const QString suggestion = didYouMean(name, ruleNames());
                return commandLine.usageError(
                    QStringLiteral("--%1 %2: unknown rule").arg(option, name)
                    + (suggestion.isEmpty() ? QStringLiteral("; \"kvtool rules\" lists them") : suggestion));
            }
            m_enabled[ruleIndex(named->id)] = option == EnableOption;
        }
    }
    m_warningsAsErrors = commandLine.isSet(WarningsAsErrorsOption);
    m_quiet = commandLine.isSet(QuietOption);
    m_format = formatChosen(commandLine);

    const bool terminal = StandardStreams::outputIsTerminal();
    const std::optional<bool> colour = whenOption(
        commandLine, ColorOption, terminal && qEnvironmentVariableIsEmpty("NO_COLOR"));
    const std::optional<bool> caret = whenOption(commandLine, CaretOption, terminal);
    if (!colour)
        return commandLine.usageError(QStringLiteral("--color: use \"auto\", \"always\" or \"never\""));
    if (!caret)
        return commandLine.usageError(QStringLiteral("--caret: use \"auto\", \"always\" or \"never\""));
    m_style = {*colour, *caret, !m_quiet};
    return std::nullopt;
}

bool ReportOptions::isEnabled(RuleId rule) const
{
    const std::size_t index = ruleIndex(rule);
    return index < m_enabled.size() ? m_enabled[index] : KvTool::rule(rule).onByDefault;
}

Findings ReportOptions::enabledOf(const Findings& findings) const
{
    Findings enabled;
    for (const Finding& finding : findings) {
        if (isEnabled(finding.rule))
            enabled.append(finding);
    }
    return enabled;
}

ExitStatus ReportOptions::statusOf(const Findings& findings) const
{
    for (const Finding& finding : findings) {
        if (finding.severity() == Severity::Error || m_warningsAsErrors)
            return Found;
    }
    return Clean;
}

ExitStatus ReportOptions::emit(const Report& report) const
{
    emitterFor(m_format, m_style)->emit(report);
    return worse(report.readStatus, statusOf(report.findings));
}

} // namespace Velmora::Tarn::KvTool
