/*
 * Renders a rule's descriptor as a page in two forms, wrapped plain text and Markdown, and gathers
 * the Markdown pages into one document. Both forms start from the same opening sentence and the
 * same parsed example, and differ in how they break lines, escape and frame them. The Markdown
 * grows from the inside out: a page's body, a heading over it, then the table and sections of the
 * whole catalog.
 */
#include "reporting/RulePage.h"

#include "reporting/Finding.h"
#include "reporting/RuleExample.h"
#include "reporting/Rules.h"

#include <QStringList>

namespace Velmora::Tarn::KvTool {

namespace {

constexpr int PageWidth = 80;
const QString Indent = QStringLiteral("    ");
// After the name of an example's file whose content does not matter.
const QString EmptyFile = QStringLiteral(" (empty)");

// "Error, on by default: SUMMARY."
QString standing(const Rule& rule)
{
    QString text = severityName(rule.severity);
    text[0] = text[0].toUpper();
    text += rule.onByDefault ? QStringLiteral(", on by default")
                             : QStringLiteral(", off by default (--enable ") + rule.name + QLatin1Char(')');
    return text + QStringLiteral(": ") + rule.summary + QLatin1Char('.');
}

// text in lines of at most PageWidth columns, broken between words.
QString wrapped(const QString& text)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: a line of 74 columns takes a word of 5 (80) but not
        // one of 6 (81). A word longer than PageWidth gets a line of its own, unbroken.
        if (!line.isEmpty() && line.size() + 1 + word.size() > PageWidth) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is still pending here. No line feed follows it, so callers add their own.
    lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// Each line of text, each ending with a line feed, behind indent; a blank line stays blank.
QString indented(const QString& text, const QString& indent)
{
    QString result;
    if (text.isEmpty())
        return result;
    // The final line feed goes first, or split would give an empty last line: "a\n\nb\n" is cut
    // into "a", "" and "b", hence three lines.
    for (const QString& line : text.chopped(1).split(QLatin1Char('\n')))
        result += (line.isEmpty() ? QString() : indent + line) + QLatin1Char('\n');
    return result;
}

// The line that names a file of an example.
QString fileHeading(const ExampleFile& file)
{
    return file.path + (file.text.isEmpty() ? EmptyFile : QStringLiteral(":"));
}

QString exampleText(const QString& title, QLatin1String example)
{
    const RuleExample parsed = parseExample(example);
    QString text = title + QStringLiteral(":\n");
    for (const QString& command : parsed.commands)
        text += Indent + ExampleCommand + command + QLatin1Char('\n');
    // Contents stand one Indent deeper than their heading. An empty file adds nothing below its
    // heading, since indented returns an empty text for it.
    for (const ExampleFile& file : parsed.files)
        text += Indent + fileHeading(file) + QLatin1Char('\n') + indented(file.text, Indent + Indent);
    return text;
}

// Prose in Markdown: what it quotes ("<template ") as code, which Markdown
// and Doxygen show as it stands; elsewhere the characters of markup escaped.
QString markdownText(const QString& text)
{
    QString markdown;
    bool quoted = false;
    for (const QChar c : text) {
        // Tested first, so that a double quote always turns into a backtick and flips the state:
        // in "a&b" & c the first ampersand stays as it is and the second is escaped.
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            markdown += QLatin1Char('`');
        } else if (!quoted && c == QLatin1Char('&')) {
            markdown += QLatin1String("&amp;");
        } else if (!quoted && c == QLatin1Char('<')) {
            markdown += QLatin1String("&lt;");
        } else if (!quoted && QStringLiteral("\\`*[]>").contains(c)) {
            markdown += QLatin1Char('\\') + c;
        } else {
            markdown += c;
        }
    }
    return markdown;
}

// text must end with a line feed, or the closing fence would not begin a line of its own; the
// commands and file texts passed here are built line by line, each with its line feed.
QString fence(const QString& language, const QString& text)
{
    return QStringLiteral("```") + language + QLatin1Char('\n') + text + QStringLiteral("```\n");
}

// Template, action, map and Linguist files are XML.
QString languageOf(const QString& path)
{
    // Suffixes are compared case-sensitively; a path with none of them is marked as plain text.
    for (const char* extension : {".tcmd", ".tqrb", ".map", ".ts"}) {
        if (path.endsWith(QLatin1String(extension)))
            return QStringLiteral("xml");
    }
    return QStringLiteral("text");
}

// Commands share one console block, which is never empty because isExample demands a command. Each
// file then starts with a line feed, which leaves a blank line after the block or file before it.
QString exampleMarkdown(const QString& title, QLatin1String example)
{
    const RuleExample parsed = parseExample(example);
    QString commands;
    for (const QString& command : parsed.commands)
        commands += ExampleCommand + command + QLatin1Char('\n');
    QString text = title + QStringLiteral(":\n\n") + fence(QStringLiteral("console"), commands);
    for (const ExampleFile& file : parsed.files) {
        text += QStringLiteral("\n`") + file.path + QLatin1Char('`');
        text += file.text.isEmpty() ? EmptyFile + QLatin1Char('\n')
                                    : QStringLiteral(":\n\n") + fence(languageOf(file.path), file.text);
    }
    return text;
}

} // namespace

QString rulePageText(const Rule& rule)
{
    return rule.name + QLatin1Char('\n') + wrapped(standing(rule)) + QStringLiteral("\n\n") + wrapped(rule.description)
           + QStringLiteral("\n\n") + exampleText(QStringLiteral("Wrong"), rule.wrong) + QLatin1Char('\n')
           + exampleText(QStringLiteral("Right"), rule.right) + QLatin1Char('\n')
           + wrapped(QStringLiteral("How to fix it: ") + rule.fix);
}

QString rulePageMarkdown(const Rule& rule)
{
    return markdownText(standing(rule)) + QStringLiteral("\n\n") + markdownText(rule.description)
           + QStringLiteral("\n\n") + exampleMarkdown(QStringLiteral("Wrong"), rule.wrong) + QLatin1Char('\n')
           + exampleMarkdown(QStringLiteral("Right"), rule.right) + QLatin1Char('\n')
           + QStringLiteral("How to fix it: ") + markdownText(rule.fix) + QLatin1Char('\n');
}

QString ruleSectionMarkdown(const Rule& rule)
{
    return QStringLiteral("## ") + rule.name + QStringLiteral("\n\n") + rulePageMarkdown(rule);
}

QString rulesPageMarkdown()
{
    QString page = QStringLiteral(
        "# kvtool rules\n"
        "\n"
        "<!-- Written by \"kvtool rules --format=markdown\" from the rules' descriptors in\n"
        "tools/kvtool; edit those, then \"cmake --build build --target kvtool-rules-page\". -->\n"
        "\n"
        "Every finding of `kvtool validate`, `check`, `actions --check` and `ts` comes\n"
        "from one of these rules ([kvtool](kvtool.md) tells the commands). `kvtool rules`\n"
        "lists them, `kvtool rules NAME` prints a rule's section below, and the SARIF log\n"
        "carries it as the rule's help. `--disable NAME` switches a rule off, `--enable\n"
        "NAME` switches one on.\n"
        "\n"
        "| Rule | Severity | Default | What it finds |\n"
        "|---|---|---|---|\n");
    for (const Rule* each : allRules()) {
        // Named with the page's file: Doxygen reads a bare "#NAME" as a reference of its own.
        page += QStringLiteral("| [") + each->name + QStringLiteral("](kvtool-rules.md#") + each->name
                + QStringLiteral(") | ") + severityName(each->severity) + QStringLiteral(" | ")
                + (each->onByDefault ? QStringLiteral("on") : QStringLiteral("off")) + QStringLiteral(" | ")
                + markdownText(each->summary) + QStringLiteral(" |\n");
    }
    // Each section ends with a line feed, so the one added here leaves a blank line before the
    // next heading. Those headings are the targets that the table's links name.
    for (const Rule* each : allRules())
        page += QLatin1Char('\n') + ruleSectionMarkdown(*each);
    return page;
}

} // namespace Velmora::Tarn::KvTool
