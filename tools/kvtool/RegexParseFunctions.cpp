#include "RegexParseFunctions.h"

#include "CommandLine.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/TemplateTools.h>

#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

namespace Velmora::Tarn::KvTool {

namespace RegexParseFunctions {

namespace {

using Kv::Parameter;

const QString OptionName = QStringLiteral("options");

// One entry for each type up to "pin"; "optgroup" has no parse function.
constexpr int TypeCount = Parameter::OptGroupType;

std::array<std::optional<QRegularExpression>, TypeCount>& expressions()
{
    static std::array<std::optional<QRegularExpression>, TypeCount> table;
    return table;
}

// The patterns as given, for findings to quote.
std::array<QString, TypeCount>& givenPatterns()
{
    static std::array<QString, TypeCount> table;
    return table;
}

// Files are judged on several threads, and a QRegularExpression is only
// reentrant: each thread matches with its own, made from the defined one's
// pattern (a copy would share its data); the patterns are defined before
// any file is judged.
template<int Type>
bool matches(const char* value)
{
    thread_local const QRegularExpression expression(expressions()[Type]->pattern());
    return expression.match(QString::fromUtf8(value)).hasMatch();
}

template<int... Types>
constexpr std::array<Kv::ParseFunction, TypeCount> parseFunctions(std::integer_sequence<int, Types...>)
{
    return {&matches<Types>...};
}

constexpr std::array<Kv::ParseFunction, TypeCount> ParseFunctions = parseFunctions(
    std::make_integer_sequence<int, TypeCount>());

// A type's number, from its number or its name; none for any other text.
std::optional<int> typeNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number <= Parameter::OptGroupType ? std::optional<int>(number) : std::nullopt;
    for (int type = 0; type <= Parameter::OptGroupType; ++type) {
        if (text == QLatin1String(Parameter::typ2Str(static_cast<Parameter::Type>(type))))
            return type;
    }
    return std::nullopt;
}

// Takes each "TYPE=REGEX"; a later one for a type replaces an earlier. The
// usage error, or empty.
QString define(const QStringList& options)
{
    for (const QString& option : options) {
        const int equals = option.indexOf(QLatin1Char('='));
        if (equals < 0)
            return QStringLiteral("--options %1: expected TYPE=REGEX").arg(option);
        const QString typeText = option.left(equals);
        const std::optional<int> type = typeNumber(typeText);
        if (!type)
            return QStringLiteral("--options %1: unknown parameter type \"%2\"").arg(option, typeText);
        if (*type >= TypeCount)
            return QStringLiteral("--options %1: the type \"optgroup\" takes no parse function").arg(option);
        // Checked on its own first: wrapped, an unbalanced ")" could close the anchoring group.
        const QString pattern = option.mid(equals + 1);
        const QRegularExpression asGiven(pattern);
        if (!asGiven.isValid())
            return QStringLiteral("--options %1: %2").arg(option, asGiven.errorString());
        expressions()[*type] = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
        givenPatterns()[*type] = pattern;
    }
    return QString();
}

} // namespace

QString expression(int type)
{
    return type >= 0 && type < TypeCount && expressions()[type] ? givenPatterns()[type] : QString();
}

void install(Kv::TemplateTools& tools)
{
    for (int type = 0; type < TypeCount; ++type) {
        if (expressions()[type])
            tools.setParseFunction(type, ParseFunctions[type]);
    }
}

void addOption(CommandLine& commandLine, const QString& help)
{
    commandLine.addOption({OptionName}, help, QStringLiteral("TYPE=REGEX"));
}

std::optional<ExitStatus> defineFrom(const CommandLine& commandLine)
{
    const QString error = define(commandLine.values(OptionName));
    if (error.isEmpty())
        return std::nullopt;
    return commandLine.usageError(error);
}

} // namespace RegexParseFunctions

} // namespace Velmora::Tarn::KvTool
