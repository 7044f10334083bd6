/*
 * Turns the reporting options into flags, then filters, rates and prints findings by them.
 * addOptions() registers the options before parsing and readFrom() reads them after it. A caller
 * passes findings through enabledOf() itself, since statusOf() and the print methods take what
 * they are given. printText() gets source text from sourceLine(), which keeps the files it has
 * read, and cuts it with shownLine().
 */
#include "Reporting.h"

#include "CommandLine.h"
#include "Output.h"
#include "Portability.h"
#include "Sarif.h"
#include "Suggestion.h"

#include <QFile>

namespace Velmora::Tarn::KvTool {

namespace {

// Shared by addOptions() and readFrom(), so that an option is read under the name it was
// registered with.
const QString DisableOption = QStringLiteral("disable");
const QString EnableOption = QStringLiteral("enable");
const QString WarningsAsErrorsOption = QStringLiteral("warnings-as-errors");
const QString QuietOption = QStringLiteral("quiet");
const QString ColorOption = QStringLiteral("color");
const QString CaretOption = QStringLiteral("caret");

const char* const Bold = "\x1b[1m";
const char* const Red = "\x1b[1;31m";
const char* const Magenta = "\x1b[1;35m";
const char* const Green = "\x1b[1;32m";
const char* const Reset = "\x1b[0m";

// "auto", "always" or "never"; the last one given counts.
std::optional<bool> whenOption(const CommandLine& commandLine, const QString& option, bool automatic)
{
    // Earlier values are not checked: of "x" and then "never", only "never" counts.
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

// A caret line shows a long source line only around the token, so that its
// length does not grow with the line's: this many code units before it, and
// this many in all.
constexpr int ContextBeforeToken = 60;
constexpr int ShownWidth = 160;
const QString Cut = QStringLiteral("...");
static_assert(ContextBeforeToken < ShownWidth, "the window holds the token");

// What a caret line shows of a source line, and the padding that puts the
// caret under column (from 1) in it, keeping the line's tabs.
struct ShownLine
{
    QString text;
    QString caretPadding;
};

ShownLine shownLine(const QString& line, qint64 column)
{
    // The token's index, kept within the line: column 1 gives 0, and a column past the end puts
    // the caret just behind the last character.
    const int token = static_cast<int>(qBound<qint64>(0, column - 1, line.size()));
    int start = 0;
    int end = line.size();
    if (line.size() > ShownWidth) {
        // For 500 units and column 301 the token is 300 and the window runs from 240 to 400.
        start = qMax(0, token - ContextBeforeToken);
        end = qMin(line.size(), start + ShownWidth);
        // Near the end the window moves left to stay full: for 500 units and column 491, start is
        // first 430 and end 500, and start then becomes 340. Without this only 70 units would
        // show.
        start = qMax(0, qMin(start, end - ShownWidth));
        // A cut never halves a character.
        if (start > 0 && line.at(start).isLowSurrogate())
            --start;
        // Both corrections widen the window, so it can hold 162 units, and the token stays inside.
        if (end < line.size() && line.at(end - 1).isHighSurrogate())
            ++end;
    }
    ShownLine shown;
    if (start > 0) {
        shown.text = Cut;
        // As wide as the mark in front of the text, so the caret still lines up.
        shown.caretPadding = QString(Cut.size(), QLatin1Char(' '));
    }
    shown.text += line.mid(start, end - start);
    if (end < line.size())
        shown.text += Cut;
    // Counts from the window's start, not the line's; a tab stays a tab, so that it expands as in
    // the line above.
    for (int i = start; i < token; ++i)
        shown.caretPadding += line.at(i) == QLatin1Char('\t') ? QLatin1Char('\t') : QLatin1Char(' ');
    return shown;
}

} // namespace

void Reporting::addOptions(CommandLine& commandLine)
{
    commandLine.addFormatOption(true);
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

std::optional<ExitStatus> Reporting::readFrom(const CommandLine& commandLine)
{
    m_enabled.assign(std::size(Rules), false);
    for (const Rule& each : Rules)
        m_enabled[static_cast<std::size_t>(each.id)] = each.onByDefault;
    // All --disable values are applied before the --enable values, so a rule named in both ends up
    // enabled, whatever the order on the command line.
    for (const QString& option : {DisableOption, EnableOption}) {
        for (const QString& name : commandLine.values(option)) {
            const Rule* named = ruleNamed(name);
            if (!named) {
                const QString suggestion = didYouMean(name, ruleNames());
                return commandLine.usageError(
                    QStringLiteral("--%1 %2: unknown rule").arg(option, name)
                    + (suggestion.isEmpty() ? QStringLiteral("; \"kvtool rules\" lists them") : suggestion));
            }
            m_enabled[static_cast<std::size_t>(named->id)] = option == EnableOption;
        }
    }
    m_warningsAsErrors = commandLine.isSet(WarningsAsErrorsOption);
    m_quiet = commandLine.isSet(QuietOption);
    m_json = commandLine.isJson();
    m_sarif = commandLine.isSarif();

    const bool terminal = Portability::standardOutputIsTerminal();
    // NO_COLOR matters only for "auto": set and not empty, it turns colour off on a terminal,
    // while "always" still colours.
    const std::optional<bool> colour = whenOption(
        commandLine, ColorOption, terminal && qEnvironmentVariableIsEmpty("NO_COLOR"));
    const std::optional<bool> caret = whenOption(commandLine, CaretOption, terminal);
    if (!colour)
        return commandLine.usageError(QStringLiteral("--color: use \"auto\", \"always\" or \"never\""));
    if (!caret)
        return commandLine.usageError(QStringLiteral("--caret: use \"auto\", \"always\" or \"never\""));
    m_colour = *colour;
    m_caret = *caret;
    return std::nullopt;
}

bool Reporting::isEnabled(RuleId rule) const
{
    const auto index = static_cast<std::size_t>(rule);
    // Before readFrom() has run, m_enabled is empty and the rule's own default answers. The
    // qualified name is needed because the parameter hides the function.
    return index < m_enabled.size() ? m_enabled[index] : KvTool::rule(rule).onByDefault;
}

Findings Reporting::enabledOf(const Findings& findings) const
{
    Findings enabled;
    for (const Finding& finding : findings) {
        if (isEnabled(finding.rule))
            enabled.append(finding);
    }
    return enabled;
}

ExitStatus Reporting::statusOf(const Findings& findings) const
{
    for (const Finding& finding : findings) {
        // One error is enough; with --warnings-as-errors any finding is, so only an empty list
        // then gives Clean.
        if (finding.severity() == Severity::Error || m_warningsAsErrors)
            return Found;
    }
    return Clean;
}

QString Reporting::coloured(const QString& text, const char* colour) const
{
    return m_colour ? QLatin1String(colour) + text + QLatin1String(Reset) : text;
}

void Reporting::printText(const Findings& findings) const
{
    for (const Finding& finding : findings) {
        if (!m_colour) {
            printLine(compilerForm(finding));
        } else {
            const QString place = placeOf(finding);
            const bool error = finding.severity() == Severity::Error;
            printLine(coloured(place + QLatin1Char(':'), Bold) + QLatin1Char(' ')
                      + coloured(severityName(finding.severity()) + QLatin1Char(':'), error ? Red : Magenta)
                      + QLatin1Char(' ') + coloured(visible(finding.message), Bold) + QStringLiteral(" [")
                      + rule(finding.rule).name + QLatin1Char(']'));
        }
        // Without a line and column there is nothing to point at. sourceLine() relies on this
        // check too, as it indexes at line - 1.
        if (!m_caret || finding.line <= 0 || finding.column <= 0)
            continue;
        const QString line = sourceLine(finding.file, finding.line);
        // Null when the file could not be read or has fewer lines; the finding then stands without
        // its source.
        if (line.isNull())
            continue;
        const QString number = QString::number(finding.line);
        const ShownLine shown = shownLine(line, finding.column);
        // Both values go into one arg() call, so a "%1" inside the source text is not taken for a
        // placeholder.
        printLine(QStringLiteral(" %1 | %2").arg(number.rightJustified(5), shown.text));
        printLine(QStringLiteral(" %1 | %2")
                      .arg(QString(qMax(5, number.size()), QLatin1Char(' ')),
                          shown.caretPadding + coloured(QStringLiteral("^"), Green)));
    }
}

void Reporting::printSarif(const Findings& findings) const
{
    printJson(sarifLog(findings));
}

void Reporting::printSummary(const QString& summary) const
{
    if (!m_quiet)
        printErrorLine(summary);
}

// The file's lines are read once, as UTF-8, like the reader's default.
QString Reporting::sourceLine(const QString& file, qint64 line) const
{
    auto lines = m_sources.find(file);
    if (lines == m_sources.end()) {
        QFile device(file);
        QStringList read;
        if (device.open(QIODevice::ReadOnly)) {
            read = QString::fromUtf8(device.readAll()).split(QLatin1Char('\n'));
            for (QString& each : read) {
                if (each.endsWith(QLatin1Char('\r')))
                    each.chop(1);
            }
        }
        // A file that cannot be opened is kept as an empty list, so it is not tried again and
        // gives null for each line asked for.
        lines = m_sources.insert(file, read);
    }
    return line <= lines->size() ? lines->at(int(line - 1)) : QString();
}

} // namespace Velmora::Tarn::KvTool
