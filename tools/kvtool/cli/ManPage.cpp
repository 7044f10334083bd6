/*
 * Builds the manual page as one roff string. manPage() puts the sections in order: the commands
 * come from the ToolHelp it is given, the keys from ConfigurationKeys, the rules from allRules(),
 * and the suppressions from fixed text. Help texts, keys and rule texts pass through escaped(), or
 * through paragraphs(), which escapes line by line. The string literals are roff already, so a
 * minus sign or backslash added to them has to be escaped by hand.
 */
#include "cli/ManPage.h"

#include "cli/ProgramName.h"
#include "config/ConfigurationKeys.h"
#include "reporting/Finding.h"
#include "reporting/Rules.h"
#include "reporting/Version.h"

namespace Velmora::Tarn::KvTool {

namespace {

// text as roff prints it: backslashes and minus signs escaped, no line
// taken for a request.
QString escaped(const QString& text)
{
    QString result = text;
    // Backslashes go first, since the steps below add backslashes of their own that must stay roff
    // escapes: a\b-c becomes a\eb\-c.
    result.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    result.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // roff reads a line that begins with a dot or an apostrophe as a request; \& prints nothing
    // and moves that character off the line's start. Only the start of the whole text is looked
    // at, so callers split or join several lines first.
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QLatin1String("\\&"));
    return result;
}

// A help text's paragraphs: lines that run on are filled, indented ones kept as they are.
QString paragraphs(const QString& text)
{
    QString roff;
    bool kept = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool indented = line.startsWith(QLatin1Char(' '));
        // A request is written only where the indentation changes: "a", " b", " c", "d" gives a,
        // .nf, b, c, .fi, d. An empty line counts as not indented, so it ends a kept block.
        if (indented != kept) {
            roff += indented ? QLatin1String(".nf\n") : QLatin1String(".fi\n");
            kept = indented;
        }
        if (line.trimmed().isEmpty())
            roff += QLatin1String(".PP\n");
        else
            roff += escaped(line) + QLatin1Char('\n');
    }
    // Text that ends on an indented line would otherwise leave filling off for the sections after
    // it.
    return roff + (kept ? QLatin1String(".fi\n") : QLatin1String(""));
}

QString optionItem(const CommandLine::OptionHelp& option)
{
    QStringList names;
    // A name of one letter gets one dash, a longer one two, so "o" and "output" print as -o,
    // --output.
    for (const QString& name : option.names)
        names.append(QLatin1String("\\fB")
                     + escaped((name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name)
                     + QLatin1String("\\fR"));
    QString item = QLatin1String(".TP\n") + names.join(QLatin1String(", "));
    if (!option.valueName.isEmpty())
        item += QLatin1String(" \\fI") + escaped(option.valueName) + QLatin1String("\\fR");
    // The help's line breaks become spaces so that roff fills the text. It also keeps a later line
    // such as ".kvtool above each file." from being read as a request, which escaped() would not
    // catch.
    return item + QLatin1Char('\n') + escaped(QString(option.description).replace(QLatin1Char('\n'), QLatin1Char(' ')))
           + QLatin1Char('\n');
}

QString commandSection(const CommandLine::Help& help)
{
    // Passing both strings to one arg() call fills the markers in a single pass, so a "%2" within
    // the command's name stays text.
    QString roff = QStringLiteral(".SS \"%1 %2\"\n").arg(escaped(help.command), escaped(help.synopsis));
    roff += paragraphs(help.description);
    for (const CommandLine::OptionHelp& option : help.options)
        roff += optionItem(option);
    return roff;
}

QString configurationSection()
{
    QString roff = QStringLiteral(
        ".SH CONFIGURATION\n"
        "validate, check and actions read the nearest file named \\fB%1\\fR in the directory of each file or in one "
        "above it (\\fB\\-\\-config\\fR \\fIFILE\\fR names one for every file, \\fB\\-\\-no\\-config\\fR reads "
        "none). It is in the INI format that QSettings reads; lists are separated by commas. The command line wins "
        "over the file. Its keys:\n")
                       .arg(escaped(ConfigurationFileName));
    for (const ConfigurationKey& key : ConfigurationKeys) {
        roff += QStringLiteral(".TP\n\\fB%1\\fR = \\fI%2\\fR\n%3\n")
                    .arg(escaped(key.key), escaped(key.value), escaped(key.description));
    }
    return roff;
}

QString suppressionSection()
{
    return QStringLiteral(
        ".SH SUPPRESSIONS\n"
        "A comment \\fB<!\\-\\- kvtool: disable=\\fR\\fIRULE\\fR[,\\fIRULE\\fR...]\\fB \\-\\->\\fR before an element "
        "silences those rules for the element and its content; \\fB<!\\-\\- kvtool: disable\\-file=\\fR\\fIRULE\\fR"
        "\\fB \\-\\->\\fR anywhere in a file silences them for the whole file. A suppression that silences nothing, "
        "or names no rule, is a warning of its own (suppression\\-unused, suppression\\-unknown).\n"
        ".SH BASELINE\n"
        "\\fB\\-\\-write\\-baseline\\fR \\fIFILE\\fR records every finding of a run by its rule, its file and a "
        "fingerprint that lines moving around it do not change; \\fB\\-\\-baseline\\fR \\fIFILE\\fR then reports only "
        "the findings it does not hold, so that a project adopts the checks with the findings it has today.\n");
}

QString rulesSection()
{
    QString roff = QStringLiteral(".SH RULES\n");
    for (const Rule* each : allRules()) {
        // The third marker is empty for a rule that is on by default, giving "(warning)" instead
        // of "(warning, off by default)".
        roff += QStringLiteral(".TP\n\\fB%1\\fR (%2%3)\n%4\n")
                    .arg(escaped(each->name), severityName(each->severity),
                        each->onByDefault ? QString() : QStringLiteral(", off by default"), escaped(each->summary));
    }
    return roff;
}

} // namespace

QString manPage(const ToolHelp& help)
{
    const QString name = programName();
    QString roff = QStringLiteral(".TH %1 1 \"\" \"%2 %3\" \"User Commands\"\n")
                       .arg(escaped(name.toUpper()), escaped(name), version());
    roff += QStringLiteral(".SH NAME\n%1 \\- check and inspect the template, map and action files of TarnKv\n")
                .arg(escaped(name));
    roff += QStringLiteral(".SH SYNOPSIS\n.B %1\n\\fICOMMAND\\fR [\\fIoptions\\fR] \\fIARGUMENTS\\fR...\n")
                .arg(escaped(name));
    roff += QStringLiteral(".SH DESCRIPTION\n") + paragraphs(help.overview);
    roff += QStringLiteral(".SH COMMANDS\n");
    for (const CommandLine::Help& command : help.commandHelp)
        roff += commandSection(command);
    roff += configurationSection() + suppressionSection() + rulesSection();
    // The first command's text stands for the whole tool. value(0) gives a default Help when the
    // list is empty, where at(0) would be out of range.
    roff += QStringLiteral(".SH EXIT STATUS\n") + paragraphs(help.commandHelp.value(0).exitStatusText);
    roff += QStringLiteral(
        ".SH FILES\n.TP\n\\fB%1\\fR\nThe configuration, found in the directory of each file or above it.\n")
                .arg(escaped(ConfigurationFileName));
    roff += QStringLiteral(
        ".SH SEE ALSO\n\"%1 rules NAME\" prints a rule's page: what it finds, a wrong and a right example, "
        "and how to fix it.\n")
                .arg(escaped(name));
    return roff;
}

} // namespace Velmora::Tarn::KvTool
