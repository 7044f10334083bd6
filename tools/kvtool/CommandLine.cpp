/*
 * Declares the options of one kvtool command, parses its arguments and words its help and usage
 * errors. The constructor and the add functions hand each option to the Qt parser, to the list
 * that spelling suggestions draw on and to the help rows, so they have to run before parse().
 * parse() checks the values of --format and --jobs, which lets isJson(), isSarif() and jobs() read
 * them without checking again. A status from parse() tells the command to stop; without one it
 * goes on to the queries.
 */
#include "CommandLine.h"

#include "Output.h"
#include "ParallelJudging.h"
#include "Suggestion.h"
#include "Version.h"

namespace Velmora::Tarn::KvTool {

namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString FormatOption = QStringLiteral("format");
const QString NoRecurseOption = QStringLiteral("no-recurse");
const QString JobsOption = QStringLiteral("jobs");

// "-h" and "--help".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-h, --help" and "--format FORMAT".
QString optionNames(const QStringList& names, const QString& valueName)
{
    QStringList shown;
    for (const QString& name : names)
        shown.append(dashed(name));
    QString text = shown.join(QStringLiteral(", "));
    if (!valueName.isEmpty())
        text += QLatin1Char(' ') + valueName;
    return text;
}

// The first argument of a synopsis that is not optional: "PATH" of "[options] PATH...".
QString firstArgument(const QString& synopsis)
{
    // The text is cut at each space, so an optional part is skipped only when every word of it
    // opens with a bracket. A synopsis of nothing but optional words gives an empty string.
    const QStringList words = synopsis.split(QLatin1Char(' '));
    for (QString word : words) {
        if (!word.startsWith(QLatin1Char('[')))
            return word.remove(QLatin1String("..."));
    }
    return QString();
}

} // namespace

CommandLine::CommandLine(const QString& command, const QString& synopsis, const QString& description)
    : m_command(command)
    , m_synopsis(synopsis)
    , m_description(description)
{
    addOption({QStringLiteral("h"), HelpOption}, QStringLiteral("Show this help and exit."));
    addOption({VersionOption}, QStringLiteral("Show the version and exit."));
    setExitStatusText(QStringLiteral("Exit status: 0 when nothing was found, 1 when something was found, 2 for a\n"
                                     "usage error or input that cannot be read."));
}

// Replaces the default set by the constructor; it has to come before parse(), which may already
// print the help.
void CommandLine::setExitStatusText(const QString& text)
{
    m_exitStatusText = text;
}

void CommandLine::addOption(const QStringList& names, const QString& description, const QString& valueName)
{
    // Kept beside the parser's own copy because parse() walks these names to suggest a spelling
    // for an unknown option.
    m_options.append(QCommandLineOption(names, description, valueName));
    m_parser.addOption(m_options.last());
    m_help.append({optionNames(names, valueName), description});
}

void CommandLine::addFormatOption(bool withSarif)
{
    m_formats = QStringList{QStringLiteral("text"), QStringLiteral("json")};
    if (withSarif)
        m_formats.append(QStringLiteral("sarif"));
    addOption({FormatOption},
        withSarif ? QStringLiteral("\"text\" (the default), \"json\": one JSON document on the\n"
                                   "standard output, or \"sarif\": a SARIF 2.1.0 log for\n"
                                   "code-scanning dashboards.")
                  : QStringLiteral("\"text\" (the default) or \"json\": one JSON document on the\nstandard output."),
        QStringLiteral("FORMAT"));
    // Lets parse(), isJson() and isSarif() skip the lookup for a command without --format: Qt
    // prints a warning when asked about an option that was never added.
    m_hasFormat = true;
}

void CommandLine::addInputOptions(bool parallel)
{
    addOption({NoRecurseOption}, QStringLiteral("Read only the files of a directory given, not of those\nbelow it."));
    m_hasInput = true;
    if (!parallel)
        return;
    m_hasJobs = true;
    addOption({JobsOption},
        QStringLiteral("Judge files on N threads (default: one per core). The\noutput is the same for every N."),
        QStringLiteral("N"));
}

bool CommandLine::recurse() const
{
    // m_hasInput comes first so that the parser is not asked about an undeclared option; a command
    // without input options counts as recursing.
    return !(m_hasInput && isSet(NoRecurseOption));
}

int CommandLine::jobs() const
{
    // this-> is needed because the list being declared hides the member function of the same name.
    const QStringList values = m_hasJobs ? this->values(JobsOption) : QStringList();
    // The last --jobs wins: "--jobs 2 --jobs 8" gives 8. parse() has already refused values that
    // are not numbers from 1 up.
    return values.isEmpty() ? defaultJobs() : values.last().toInt();
}

std::optional<ExitStatus> CommandLine::parse(const QStringList& arguments, int minArguments)
{
    // The parser takes the first entry for the program's name.
    if (!m_parser.parse(QStringList(QStringLiteral("kvtool")) + arguments)) {
        // No unknown names means that parsing failed for another reason, such as an option without
        // its value, which Qt words itself.
        const QStringList unknown = m_parser.unknownOptionNames();
        if (unknown.isEmpty())
            return usageError(m_parser.errorText());
        QStringList known;
        for (const QCommandLineOption& option : qAsConst(m_options)) {
            for (const QString& name : option.names())
                known.append(dashed(name));
        }
        const QString name = dashed(unknown.first());
        return usageError(
            QStringLiteral("unknown option \"%1\"%2").arg(name, didYouMean(name, known, QLatin1Char('"'))));
    }
    // Help and version come before the checks of values and arguments, so "--help --format bad"
    // still prints the help; an unknown option has already failed above.
    if (m_parser.isSet(HelpOption)) {
        printLine(helpText());
        return Clean;
    }
    if (m_parser.isSet(VersionOption)) {
        printLine(QStringLiteral("kvtool ") + version());
        return Clean;
    }
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    // Each value is checked although only the last takes effect, so "--format bad --format json"
    // is an error.
    for (const QString& format : formats) {
        if (!m_formats.contains(format)) {
            const QString suggestion = didYouMean(format, m_formats, QLatin1Char('"'));
            return usageError(
                QStringLiteral("unknown format \"%1\"").arg(format)
                + (suggestion.isEmpty() ? QStringLiteral(": use \"%1\"").arg(m_formats.join(QStringLiteral("\", \"")))
                                        : suggestion));
        }
    }
    const QStringList jobs = m_hasJobs ? values(JobsOption) : QStringList();
    for (const QString& value : jobs) {
        bool isNumber = false;
        // The conversion runs before isNumber is read, as || goes left to right. It gives 0 for
        // text and for numbers too large for an int, so "abc" fails here just as "0" does.
        if (value.toInt(&isNumber) < 1 || !isNumber)
            return usageError(QStringLiteral("--jobs %1: expected a number of threads, 1 or more").arg(value));
    }
    if (m_parser.positionalArguments().size() < minArguments)
        return usageError(QStringLiteral("missing ") + firstArgument(m_synopsis));
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const
{
    return m_parser.isSet(name);
}

QStringList CommandLine::values(const QString& name) const
{
    return m_parser.values(name);
}

QStringList CommandLine::positionalArguments() const
{
    return m_parser.positionalArguments();
}

bool CommandLine::isJson() const
{
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    // The last --format wins; none at all means text, for which both this and isSarif() are false.
    return !formats.isEmpty() && formats.last() == QLatin1String("json");
}

bool CommandLine::isSarif() const
{
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    return !formats.isEmpty() && formats.last() == QLatin1String("sarif");
}

ExitStatus CommandLine::usageError(const QString& message) const
{
    // The message may name what was given, a file name among them.
    printErrorLine(QStringLiteral("kvtool: ") + visible(message));
    printErrorLine(QStringLiteral("Usage: kvtool %1 %2").arg(m_command, m_synopsis));
    printErrorLine(QStringLiteral("Try \"kvtool %1 --help\".").arg(m_command));
    return Failure;
}

QString CommandLine::helpText() const
{
    int width = 0;
    for (const Help& help : m_help)
        width = qMax(width, help.names.size());
    QString text = QStringLiteral("Usage: kvtool %1 %2\n\n").arg(m_command, m_synopsis) + m_description
                   + QStringLiteral("\n\nOptions:\n");
    // Two leading spaces and names padded to width + 2 put the descriptions in one column. With
    // "--format FORMAT" as the longest entry, width is 15 and continuation lines are indented by
    // 19.
    const QString indent(width + 4, QLatin1Char(' '));
    for (const Help& help : m_help) {
        QString description = help.description;
        description.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        text += QStringLiteral("  ") + help.names.leftJustified(width + 2) + description + QLatin1Char('\n');
    }
    text += QStringLiteral("\n") + m_exitStatusText;
    return text;
}

} // namespace Velmora::Tarn::KvTool
