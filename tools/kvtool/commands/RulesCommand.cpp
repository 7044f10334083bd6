/*
 * Prints the rule catalogue in one of two shapes: a short listing of every rule, or whole pages
 * for the rules named on the command line. runRules() parses the arguments, turns each name into a
 * Rule pointer and only then picks a printer, so an unknown name ends the run before a page is
 * printed. The JSON of a page is built on top of the JSON of a listing entry, and both kinds of
 * document keep their entries under the same "rules" key.
 */
#include "commands/SubCommands.h"

#include "cli/CommandLine.h"
#include "cli/ProgramName.h"
#include "reporting/Finding.h"
#include "reporting/JsonEmitter.h"
#include "reporting/Output.h"
#include "reporting/RuleExample.h"
#include "reporting/RulePage.h"
#include "reporting/Rules.h"
#include "reporting/Suggestion.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace Velmora::Tarn::KvTool {

namespace {

const QString Description = QStringLiteral(
    "Lists every rule of validate, check, actions --check and ts: its name, the\n"
    "severity of its findings, and what it finds. Rules marked \"off\" run only with\n"
    "--enable RULE; validate, check and actions switch any rule off with --disable\n"
    "RULE. With NAME, prints each rule's page instead: what it finds and why that\n"
    "matters, a wrong and a right example, and how to fix what it finds.\n"
    "--format=markdown writes the pages in Markdown: without NAME, the whole page\n"
    "of docs/kvtool-rules.md.");

QJsonObject listedJson(const Rule& rule)
{
    return {{QStringLiteral("name"), QString(rule.name)}, {QStringLiteral("severity"), severityName(rule.severity)},
        {QStringLiteral("enabled"), rule.onByDefault}, {QStringLiteral("summary"), QString(rule.summary)}};
}

QJsonObject exampleJson(QLatin1String example)
{
    // The example is kept as one text in the rule; parseExample() splits it into the commands and
    // the files that they work on, and the JSON keeps the order of both.
    const RuleExample parsed = parseExample(example);
    QJsonArray files;
    for (const ExampleFile& file : parsed.files)
        files.append(QJsonObject{{QStringLiteral("path"), file.path}, {QStringLiteral("text"), file.text}});
    return {
        {QStringLiteral("commands"), QJsonArray::fromStringList(parsed.commands)}, {QStringLiteral("files"), files}};
}

QJsonObject pageJson(const Rule& rule)
{
    // Starting from the listing's object gives a page the same name, severity, enabled and
    // summary, so a key added to listedJson() shows up in both documents.
    QJsonObject object = listedJson(rule);
    object.insert(QStringLiteral("description"), QString(rule.description));
    object.insert(QStringLiteral("wrong"), exampleJson(rule.wrong));
    object.insert(QStringLiteral("right"), exampleJson(rule.right));
    object.insert(QStringLiteral("fix"), QString(rule.fix));
    return object;
}

void listRules(const CommandLine& commandLine)
{
    if (commandLine.isJson()) {
        QJsonArray rules;
        for (const Rule* each : allRules())
            rules.append(listedJson(*each));
        printJsonDocument(QStringLiteral("rules"), {{QStringLiteral("rules"), rules}});
        return;
    }
    // A first pass finds the longest name, since the column must be known before the first line is
    // written. With names of 8 and 20 characters, width is 20 and every severity starts after 22
    // characters.
    int width = 0;
    for (const Rule* each : allRules())
        width = qMax(width, int(each->name.size()));
    for (const Rule* each : allRules()) {
        // The on/off column is four characters wide in both cases, blanks or "off ", so that the
        // summaries line up. leftJustified() pads but does not cut, so a severity name longer than
        // 9 would push its summary to the right.
        printLine(QString(each->name).leftJustified(width + 2) + severityName(each->severity).leftJustified(9)
                  + (each->onByDefault ? QStringLiteral("    ") : QStringLiteral("off ")) + QString(each->summary));
    }
}

void printPages(const CommandLine& commandLine, const QList<const Rule*>& rules)
{
    if (commandLine.isJson()) {
        QJsonArray pages;
        for (const Rule* each : rules)
            pages.append(pageJson(*each));
        printJsonDocument(QStringLiteral("rules"), {{QStringLiteral("rules"), pages}});
        return;
    }
    const bool markdown = commandLine.format() == QLatin1String("markdown");
    QStringList pages;
    // The last character of the joined text is chopped below, whatever it is, so each page has to
    // end in a newline. Text pages get theirs here: pages A and B join to "A\n\nB\n" and are
    // chopped to "A\n\nB", with a blank line between them. A Markdown section must bring its own.
    for (const Rule* each : rules)
        pages.append(markdown ? ruleSectionMarkdown(*each) : rulePageText(*each) + QLatin1Char('\n'));
    // printLine() ends the last page.
    printLine(pages.join(QLatin1Char('\n')).chopped(1));
}

} // namespace

ExitStatus runRules(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("rules"), QStringLiteral("[options] [NAME...]"), Description);
    commandLine.setArgumentChoices(ruleNames());
    commandLine.addFormatOption({QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("markdown")},
        QStringLiteral("\"text\" (the default), \"json\": one JSON document on the\n"
                       "standard output, or \"markdown\"."));
    // A status means that the run is over, and it becomes the exit status. Without one the command
    // goes on, possibly with no NAME at all, which is a valid call here.
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 0))
        return *status;

    // Keeps the order of the arguments, and a name that is repeated in them is added again, so its
    // page is printed again.
    QList<const Rule*> named;
    for (const QString& name : commandLine.positionalArguments()) {
        const Rule* rule = ruleNamed(name);
        if (!rule) {
            // When no known name is close enough to suggest, the message points to the command
            // that lists them all.
            const QString suggestion = didYouMean(name, ruleNames(), QLatin1Char('"'));
            return commandLine.usageError(
                QStringLiteral("unknown rule \"") + name + QLatin1Char('"')
                + (suggestion.isEmpty() ? QStringLiteral("; \"%1 rules\" lists them").arg(programName()) : suggestion));
        }
        named.append(rule);
    }
    // Names take precedence over the format: with them, Markdown gives just their sections, and
    // the whole documentation page is written only without any. JSON without names gives the short
    // entries, not the pages.
    if (!named.isEmpty())
        printPages(commandLine, named);
    else if (commandLine.format() == QLatin1String("markdown"))
        printLine(rulesPageMarkdown().chopped(1));
    else
        listRules(commandLine);
    return Clean;
}

} // namespace Velmora::Tarn::KvTool
