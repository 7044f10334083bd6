/*
 * Holds the options of one command, parses its arguments and prints its help, version and usage
 * errors. The constructor and the add methods enter each option into the parser, into a list used
 * to suggest names, and into the help data. They have to run before parse(), and the values can be
 * read only after it. parse() returns a status when the command should stop, after reporting why,
 * and nothing when it should run. A help taker, shared by all commands, can receive the help data
 * in place of the printing.
 */
#include "cli/CommandLine.h"

#include "cli/ProgramName.h"
#include "process/OrderedParallelMap.h"
#include "reporting/Output.h"
#include "reporting/Suggestion.h"

namespace Velmora::Tarn::KvTool {

namespace {

// Each name is used both to add the option and to ask for it later. The parser warns when asked
// for a name it does not know, so the two must agree.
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

// One for the whole process and without a lock, so it should be set before other threads use a
// command line. It stays until replaced; setting an empty function brings the printing back.
CommandLine::HelpTaker helpTaker;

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
    // The split is at single spaces, so an optional part of a synopsis must be one word: of
    // "[--depth N] PATH" the result would be "N]".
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
    // Added first, so these two head the options in the help of every command.
    addOption({QStringLiteral("h"), HelpOption}, QStringLiteral("Show this help and exit."));
    addOption({VersionOption}, QStringLiteral("Show the version and exit."));
    // Only a default: a command with other statuses replaces it through setExitStatusText().
    setExitStatusText(QStringLiteral("Exit status: 0 when nothing was found, 1 when something was found, 2 for a\n"
                                     "usage error or input that cannot be read."));
}

void CommandLine::setExitStatusText(const QString& text)
{
    m_exitStatusText = text;
}

void CommandLine::addOption(
    const QStringList& names, const QString& description, const QString& valueName, const QStringList& choices)
{
    // An empty valueName makes the option a flag that takes no value.
    m_options.append(QCommandLineOption(names, description, valueName));
    m_parser.addOption(m_options.last());
    // The choices go into the help data alone. The parser does not enforce them, so a command has
    // to check the values itself, as parse() does for the format.
    m_help.append({names, valueName, description, choices});
}

void CommandLine::setArgumentChoices(const QStringList& choices)
{
    m_argumentChoices = choices;
}

void CommandLine::setHelpTaker(const HelpTaker& taker)
{
    helpTaker = taker;
}

// A copy of what has been added so far; options added later are not in it.
CommandLine::Help CommandLine::help() const
{
    return {m_command, m_synopsis, m_description, m_help, m_argumentChoices, m_exitStatusText};
}

void CommandLine::addFormatOption()
{
    addFormatOption({QStringLiteral("text"), QStringLiteral("json")},
        QStringLiteral("\"text\" (the default) or \"json\": one JSON document on the\nstandard output."));
}

void CommandLine::addFormatOption(const QStringList& formats, const QString& help)
{
    // The order matters: format() falls back on the first entry.
    m_formats = formats;
    addOption({FormatOption}, help, QStringLiteral("FORMAT"), formats);
    m_hasFormat = true;
}

void CommandLine::addInputOptions(bool parallel)
{
    addOption({NoRecurseOption}, QStringLiteral("Read only the files of a directory given, not of those\nbelow it."));
    // Remembered so that recurse() asks the parser for the option only where it exists; m_hasJobs
    // and m_hasFormat serve the same purpose for theirs.
    m_hasInput = true;
    if (!parallel)
        return;
    m_hasJobs = true;
    addOption({JobsOption},
        QStringLiteral(
            "Judge files on N threads (default: one per core that\nkvtool may use). The output is the same for every N."),
        QStringLiteral("N"));
}

bool CommandLine::recurse() const
{
    // A command without input options answers true, since nothing can have turned the recursion
    // off.
    return !(m_hasInput && isSet(NoRecurseOption));
}

int CommandLine::jobs() const
{
    // The local variable hides the method of the same name, hence "this->". With "--jobs 2 --jobs
    // 4" the last one counts and gives 4; parse() has already refused values that are not numbers
    // of 1 or more.
    const QStringList values = m_hasJobs ? this->values(JobsOption) : QStringList();
    return values.isEmpty() ? defaultJobs() : values.last().toInt();
}

std::optional<ExitStatus> CommandLine::parse(const QStringList& arguments, int minArguments)
{
    // The parser takes the first entry for the program's name.
    if (!m_parser.parse(QStringList(QStringLiteral("kvtool")) + arguments)) {
        // The parser also fails for other reasons, such as an option without its value. No unknown
        // name is listed then, and its own text is reported.
        const QStringList unknown = m_parser.unknownOptionNames();
        if (unknown.isEmpty())
            return usageError(m_parser.errorText());
        // The known names get their dashes before the comparison because the unknown one has them
        // too: "--formt" is held against "--format", like against like.
        QStringList known;
        for (const QCommandLineOption& option : qAsConst(m_options)) {
            for (const QString& name : option.names())
                known.append(dashed(name));
        }
        const QString name = dashed(unknown.first());
        return usageError(
            QStringLiteral("unknown option \"%1\"%2").arg(name, didYouMean(name, known, QLatin1Char('"'))));
    }
    // Comes after the unknown options but before the checks on values and arguments: "--help"
    // works without the required PATH, while "--help --nosuch" is still a usage error.
    if (m_parser.isSet(HelpOption) || m_parser.isSet(VersionOption)) {
        printAskedFor();
        return Clean;
    }
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    // Each format given is checked, even one that a later option overrides: "--format=xml
    // --format=json" is refused although json would be used.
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
        // Text such as "four" and numbers too large for an int convert to 0 and fail like "0" and
        // "-2" do.
        if (value.toInt(&isNumber) < 1 || !isNumber)
            return usageError(QStringLiteral("--jobs %1: expected a number of threads, 1 or more").arg(value));
    }
    // With the synopsis "[options] PATH..." and one argument required, an empty command line
    // reports "missing PATH".
    if (m_parser.positionalArguments().size() < minArguments)
        return usageError(QStringLiteral("missing ") + firstArgument(m_synopsis));
    return std::nullopt;
}

void CommandLine::printAskedFor() const
{
    // With both options given, the help wins over the version.
    if (!m_parser.isSet(HelpOption))
        printLine(versionLine());
    else if (helpTaker)
        helpTaker(help());
    else
        printLine(helpText());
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

QString CommandLine::format() const
{
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    // Without a format option the list is empty and value(0) gives an empty string instead of
    // failing, so isJson() is false for such a command.
    return formats.isEmpty() ? m_formats.value(0) : formats.last();
}

bool CommandLine::isJson() const
{
    return format() == QLatin1String("json");
}

// Returns the status so that a command can report and leave in one statement.
ExitStatus CommandLine::usageError(const QString& message) const
{
    // The message may name what was given, a file name among them.
    printErrorLine(QStringLiteral("kvtool: ") + visible(message));
    printErrorLine(QStringLiteral("Usage: %1 %2 %3").arg(programName(), m_command, m_synopsis));
    printErrorLine(QStringLiteral("Try \"%1 %2 --help\".").arg(programName(), m_command));
    return Failure;
}

ExitStatus CommandLine::nothingToDo(const QString& inputs, const QString& verb) const
{
    return usageError(QStringLiteral("no %1 in %2: nothing to %3")
                          .arg(inputs, positionalArguments().join(QStringLiteral(", ")), verb));
}

QString CommandLine::helpText() const
{
    // The widest option decides the column of the descriptions, so the names are measured before
    // any line is written.
    int width = 0;
    for (const OptionHelp& option : m_help)
        width = qMax(width, optionNames(option.names, option.valueName).size());
    QString text = QStringLiteral("Usage: %1 %2 %3\n\n").arg(programName(), m_command, m_synopsis) + m_description
                   + QStringLiteral("\n\nOptions:\n");
    // Two spaces before the names, the width, and two after them. If "--format FORMAT" is the
    // widest with 15 characters, the descriptions start after 19, and continued lines get the same
    // 19 spaces.
    const QString indent(width + 4, QLatin1Char(' '));
    for (const OptionHelp& option : m_help) {
        QString description = option.description;
        description.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        text += QStringLiteral("  ") + optionNames(option.names, option.valueName).leftJustified(width + 2)
                + description + QLatin1Char('\n');
    }
    // The last option ended its own line, so this newline makes an empty one before the closing
    // paragraph.
    text += QStringLiteral("\n") + m_exitStatusText;
    return text;
}

} // namespace Velmora::Tarn::KvTool
