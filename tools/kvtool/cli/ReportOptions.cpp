/*
 * Turns the reporting options of a command line into the state that a report is later filtered and
 * written with. addTo() declares the options, parse() fills the object through readFrom() and
 * readBaselineOptions(), and emit() applies the rules, suppressions and baseline before it hands
 * the report to the emitter. A std::optional<ExitStatus> that holds a value means stop and exit
 * with it; an empty one means go on. An object from formatOf() has m_filters unset, so its reports
 * skip the filtering altogether.
 */
#include "cli/ReportOptions.h"

#include "cli/CommandLine.h"
#include "cli/ProgramName.h"
#include "filters/Baseline.h"
#include "filters/SourceFilters.h"
#include "process/StandardStreams.h"
#include "reporting/Output.h"
#include "reporting/Suggestion.h"

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

namespace {

const QString DisableOption = QStringLiteral("disable");
const QString EnableOption = QStringLiteral("enable");
const QString WarningsAsErrorsOption = QStringLiteral("warnings-as-errors");
const QString QuietOption = QStringLiteral("quiet");
const QString ColorOption = QStringLiteral("color");
const QString CaretOption = QStringLiteral("caret");
const QString ConfigOption = QStringLiteral("config");
const QString NoConfigOption = QStringLiteral("no-config");
const QString BaselineOption = QStringLiteral("baseline");
const QString WriteBaselineOption = QStringLiteral("write-baseline");
const QStringList WhenValues{QStringLiteral("auto"), QStringLiteral("always"), QStringLiteral("never")};

// "auto", "always" or "never"; the last one given counts.
std::optional<bool> whenOption(const CommandLine& commandLine, const QString& option, bool automatic)
{
    // An option that was not given counts as "auto", which yields the caller's automatic value.
    // Any other unknown word gives no value, and readFrom() turns that into a usage error.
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
    const QString format = commandLine.format();
    if (format == QLatin1String("sarif"))
        return Format::Sarif;
    if (format == QLatin1String("github"))
        return Format::GitHub;
    if (format == QLatin1String("junit"))
        return Format::JUnit;
    // Text is also the fallback for a format name that none of the tests above knows, so a new
    // format needs a branch here as well as an entry in addTo().
    return commandLine.isJson() ? Format::Json : Format::Text;
}

} // namespace

void ReportOptions::addTo(CommandLine& commandLine)
{
    commandLine.addFormatOption({QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("sarif"),
                                    QStringLiteral("github"), QStringLiteral("junit")},
        QStringLiteral("\"text\" (the default), \"json\": one JSON document on the\n"
                       "standard output, \"sarif\": a SARIF 2.1.0 log for\n"
                       "code-scanning dashboards, \"github\": workflow commands that\n"
                       "annotate a pull request's lines, or \"junit\": a JUnit XML\n"
                       "report with a test case for each file."));
    // The rule names are passed along as the values that the option takes, so they follow the rule
    // table without a list of their own here.
    commandLine.addOption({DisableOption},
        QStringLiteral("Do not report findings of RULE (see \"kvtool rules\").\nRepeatable."), QStringLiteral("RULE"),
        ruleNames());
    commandLine.addOption({EnableOption},
        QStringLiteral("Report findings of RULE, also one that is off by default.\nRepeatable."),
        QStringLiteral("RULE"), ruleNames());
    commandLine.addOption({WarningsAsErrorsOption}, QStringLiteral("Exit with 1 also when only warnings are found."));
    commandLine.addOption({QuietOption}, QStringLiteral("Print only the findings: no summary, no progress."));
    commandLine.addOption({ColorOption},
        QStringLiteral("\"auto\" (the default: on a terminal, unless NO_COLOR is\nset), \"always\" or \"never\"."),
        QStringLiteral("WHEN"), WhenValues);
    commandLine.addOption({CaretOption},
        QStringLiteral("Show each finding's source line with a caret under its\nplace: \"auto\" (the default: on a "
                       "terminal), \"always\" or\n\"never\"."),
        QStringLiteral("WHEN"), WhenValues);
    commandLine.addOption({ConfigOption},
        QStringLiteral("Read the configuration from FILE, not from the nearest\n.kvtool above each file."),
        QStringLiteral("FILE"));
    commandLine.addOption({NoConfigOption}, QStringLiteral("Read no configuration file."));
    commandLine.addOption({BaselineOption},
        QStringLiteral("Report only the findings that the baseline FILE does not\nhold."), QStringLiteral("FILE"));
    commandLine.addOption({WriteBaselineOption},
        QStringLiteral("Record every finding in the baseline FILE, and report\nnone of them."), QStringLiteral("FILE"));
    commandLine.setExitStatusText(
        QStringLiteral("Exit status: 0 when nothing was found or only warnings, 1 when an error was\n"
                       "found (or a warning, with --warnings-as-errors), 2 for a usage error or input\n"
                       "that cannot be read."));
}

std::optional<ExitStatus> ReportOptions::parse(CommandLine& commandLine, const QStringList& arguments, int minArguments)
{
    // The order matters: readFrom() needs the parsed command line, and configurationFailure()
    // looks at the m_rules that readFrom() has just set. The first step that yields a status ends
    // the run.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, minArguments))
        return status;
    if (const std::optional<ExitStatus> status = readFrom(commandLine))
        return status;
    return configurationFailure();
}

ReportOptions ReportOptions::formatOf(const CommandLine& commandLine)
{
    // The other members keep their defaults. With m_filters false, emit() leaves the findings as
    // the command made them and only summarizes, rates and writes them.
    ReportOptions options;
    options.m_format = formatChosen(commandLine);
    return options;
}

std::optional<ExitStatus> ReportOptions::readFrom(const CommandLine& commandLine)
{
    // One entry for each rule named on the command line: true for enabled, false for disabled. A
    // rule that is not named has no entry.
    std::map<RuleId, bool> rules;
    // Disabled names are entered first and enabled ones overwrite them, so a rule given to both
    // options ends up enabled, in whichever order they were typed. Repeating a name changes
    // nothing.
    for (const QString& option : {DisableOption, EnableOption}) {
        for (const QString& name : commandLine.values(option)) {
            const Rule* named = ruleNamed(name);
            if (!named) {
                const QString suggestion = didYouMean(name, ruleNames());
                return commandLine.usageError(
                    QStringLiteral("--%1 %2: unknown rule").arg(option, name)
                    + (suggestion.isEmpty() ? QStringLiteral("; \"%1 rules\" lists them").arg(programName())
                                            : suggestion));
            }
            rules[named->id] = option == EnableOption;
        }
    }
    m_warningsAsErrors = commandLine.isSet(WarningsAsErrorsOption);
    m_quiet = commandLine.isSet(QuietOption);
    m_format = formatChosen(commandLine);
    m_jobs = commandLine.jobs();
    m_filters = true;

    const bool terminal = StandardStreams::outputIsTerminal();
    // NO_COLOR and the terminal test feed only the automatic value, so "--color always" colours
    // even redirected output. The caret below depends on the terminal alone.
    const std::optional<bool> colour = whenOption(
        commandLine, ColorOption, terminal && qEnvironmentVariableIsEmpty("NO_COLOR"));
    const std::optional<bool> caret = whenOption(commandLine, CaretOption, terminal);
    if (!colour)
        return commandLine.usageError(QStringLiteral("--color: use \"auto\", \"always\" or \"never\""));
    if (!caret)
        return commandLine.usageError(QStringLiteral("--caret: use \"auto\", \"always\" or \"never\""));
    // The third value is the summary, which writesBaseline() also consults before it reports a
    // success.
    m_style = {*colour, *caret, !m_quiet};

    if (commandLine.isSet(ConfigOption) && commandLine.isSet(NoConfigOption))
        return commandLine.usageError(QStringLiteral("--config and --no-config: give one of them"));
    // Three cases share this value: no value for --no-config, the file's name for --config, and a
    // null string when neither was given. The first must stay distinct from the last, which leaves
    // the configuration to be looked up. If --config is repeated, the last one counts.
    std::optional<QString> given = QString();
    if (commandLine.isSet(NoConfigOption))
        given = std::nullopt;
    else if (commandLine.isSet(ConfigOption))
        given = commandLine.values(ConfigOption).last();
    m_rules = FileRules(given, std::move(rules), commandLine.positionalArguments());
    return readBaselineOptions(commandLine);
}

std::optional<ExitStatus> ReportOptions::readBaselineOptions(const CommandLine& commandLine)
{
    if (commandLine.isSet(BaselineOption) && commandLine.isSet(WriteBaselineOption))
        return commandLine.usageError(QStringLiteral("--baseline and --write-baseline: give one of them"));
    if (commandLine.isSet(WriteBaselineOption)) {
        m_writeBaseline = commandLine.values(WriteBaselineOption).last();
        // Checked before the command runs, so that a mistyped path is a usage error at once and
        // not a failure after all the work. Only the directory has to exist, not the file; a bare
        // file name resolves to the current directory.
        if (!QFileInfo(m_writeBaseline).absoluteDir().exists()) {
            return commandLine.usageError(
                QStringLiteral("--write-baseline %1: the directory does not exist").arg(m_writeBaseline));
        }
    }
    if (!commandLine.isSet(BaselineOption))
        return std::nullopt;
    const QString file = commandLine.values(BaselineOption).last();
    QString error;
    // The baseline is read while parsing, so an unreadable one stops the command before it has
    // looked for findings.
    std::optional<Baseline> read = Baseline::read(file, error);
    if (!read)
        return commandLine.usageError(QStringLiteral("--baseline %1: %2").arg(file, error));
    // Copies of this object share the one baseline, which is const and so cannot change under
    // them. A shared_ptr also lets the header do with a forward declaration of Baseline.
    m_baseline = std::make_shared<const Baseline>(std::move(*read));
    return std::nullopt;
}

std::optional<ExitStatus> ReportOptions::configurationFailure() const
{
    // Called after parsing and again from emit(), since m_rules may have met further
    // configurations by then. It prints the error itself, so callers only pass the status on.
    if (m_rules.error().isEmpty())
        return std::nullopt;
    printErrorLine(QStringLiteral("kvtool: ") + visible(m_rules.error()));
    return Failure;
}

ExitStatus ReportOptions::statusOf(const Findings& findings) const
{
    for (const Finding& finding : findings) {
        // With --warnings-as-errors the first finding decides, whatever its severity; without it,
        // the loop goes on until it meets an error. No findings at all give Clean.
        if (finding.severity() == Severity::Error || m_warningsAsErrors)
            return Found;
    }
    return Clean;
}

bool ReportOptions::writesBaseline(const Findings& findings) const
{
    QString error;
    if (Baseline::write(m_writeBaseline, findings, error)) {
        if (m_style.summary) {
            // The number comes from Baseline::keptCount() and not from the size of the list,
            // because emit() still reports the findings that unkeptOf() returns.
            printErrorLine(
                QStringLiteral("%1 written to the baseline %2")
                    .arg(counted(Baseline::keptCount(findings), QStringLiteral("finding"), QStringLiteral("findings")),
                        visible(m_writeBaseline)));
        }
        return true;
    }
    printErrorLine(QStringLiteral("kvtool: --write-baseline %1: %2").arg(visible(m_writeBaseline), visible(error)));
    return false;
}

ExitStatus ReportOptions::emit(Report report) const
{
    if (m_filters) {
        // Asks the rules about one file and rule at a time. It refers to the local report, so it
        // must not outlive this call.
        const RuleRuns runs = [&](const QString& file, RuleId rule) {
            return m_rules.runsOn(file, rule, report.judged);
        };
        // Fingerprints are asked for only where something uses them: comparing with a baseline,
        // writing one, or the SARIF format.
        const bool fingerprints = m_baseline || !m_writeBaseline.isEmpty() || m_format == Format::Sarif;
        report.findings = m_rules.enabledOf(findingsOfSources(report, runs, fingerprints, m_jobs));
        // Filtering can bring up a configuration that cannot be read. Stopping here keeps findings
        // judged without it from being written to a baseline or reported.
        if (const std::optional<ExitStatus> failure = configurationFailure())
            return *failure;
        if (!m_writeBaseline.isEmpty()) {
            // When the baseline cannot be written, no report follows, and the failure is the exit
            // status.
            if (!writesBaseline(report.findings))
                return Failure;
            // What was recorded is dropped before the status is worked out, so recorded errors
            // alone do not make the run exit with Found.
            report.findings = Baseline::unkeptOf(report.findings);
        } else if (m_baseline) {
            report.findings = m_baseline->newOf(report.findings);
        }
        if (report.byPlace)
            sortByPlace(report.findings);
    }
    // The summary and the status come after the filters, so both speak of the findings that are
    // actually reported.
    if (report.summarize)
        report.summary = report.summarize(report.findings);
    // The worse of the two statuses wins, so input that could not be read still shows in the exit
    // status when there are no findings.
    report.outcome = {worse(report.readStatus, statusOf(report.findings)), m_warningsAsErrors};
    emitterFor(m_format, m_style)->emit(report);
    return report.outcome.status;
}

} // namespace Velmora::Tarn::KvTool
