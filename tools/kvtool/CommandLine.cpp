#include "CommandLine.h"

#include "Output.h"

#include "Version.h"

namespace Velmora::Tarn::KvTool {

namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString FormatOption = QStringLiteral("format");

// "-h, --help" and "--format FORMAT".
QString optionNames(const QStringList& names, const QString& valueName)
{
    QStringList shown;
    for (const QString& name : names)
        shown.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = shown.join(QStringLiteral(", "));
    if (!valueName.isEmpty())
        text += QLatin1Char(' ') + valueName;
    return text;
}

// The first argument of a synopsis that is not optional: "PATH" of "[options] PATH...".
QString firstArgument(const QString& synopsis)
{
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
}

void CommandLine::addOption(const QStringList& names, const QString& description, const QString& valueName)
{
    m_parser.addOption(QCommandLineOption(names, description, valueName));
    m_help.append({optionNames(names, valueName), description});
}

void CommandLine::addFormatOption()
{
    addOption({FormatOption},
        QStringLiteral("\"text\" (the default) or \"json\": one JSON document on the\nstandard output."),
        QStringLiteral("FORMAT"));
    m_hasFormat = true;
}

std::optional<ExitStatus> CommandLine::parse(const QStringList& arguments, int minArguments)
{
    // The parser takes the first entry for the program's name.
    if (!m_parser.parse(QStringList(QStringLiteral("kvtool")) + arguments))
        return usageError(m_parser.errorText());
    if (m_parser.isSet(HelpOption)) {
        printLine(helpText());
        return Clean;
    }
    if (m_parser.isSet(VersionOption)) {
        printLine(QStringLiteral("kvtool ") + version());
        return Clean;
    }
    const QStringList formats = m_hasFormat ? values(FormatOption) : QStringList();
    for (const QString& format : formats) {
        if (format != QLatin1String("text") && format != QLatin1String("json"))
            return usageError(QStringLiteral("unknown format \"%1\": use \"text\" or \"json\"").arg(format));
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
    return !formats.isEmpty() && formats.last() == QLatin1String("json");
}

ExitStatus CommandLine::usageError(const QString& message) const
{
    printErrorLine(QStringLiteral("kvtool: ") + message);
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
    const QString indent(width + 4, QLatin1Char(' '));
    for (const Help& help : m_help) {
        QString description = help.description;
        description.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        text += QStringLiteral("  ") + help.names.leftJustified(width + 2) + description + QLatin1Char('\n');
    }
    text += QStringLiteral("\nExit status: 0 when nothing was found, 1 when something was found, 2 for a\n"
                           "usage error or input that cannot be read.");
    return text;
}

} // namespace Velmora::Tarn::KvTool
