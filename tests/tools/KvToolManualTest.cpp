/*
 * Checks the manual page and the shell completions against what kvtool says of itself. The
 * commands, options and rules to look for are parsed from its help texts and its JSON list of
 * rules, so a new rule is looked for in the page with no edit here. The files in Generated are
 * compared with the output of a fresh run, loaded into bash and fish, and parsed by zsh, so the
 * build must have written them before the tests start.
 */
#include "KvToolRun.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString Generated = QStringLiteral(KVTOOL_GENERATED);

// The commands of "kvtool --help", and "map build" and "map show".
QStringList commands()
{
    QStringList names;
    // Two blanks, then a lower-case word: a line indented deeper or one that starts with "-" does
    // not match. MultilineOption lets ^ match at each line, not just at the start of the text.
    const QRegularExpression line(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(QString::fromUtf8(kvtool({"--help"}).out)); match.hasNext();)
        names.append(match.next().captured(1));
    // The pattern captures a single word, so the two-word commands are added by hand, and a
    // further one must be added here too.
    return names + QStringList{"map build", "map show"};
}

// The options of a command's help: "--format", "-h".
QStringList optionsOf(const QString& command)
{
    QStringList options;
    // "  -h, --help" gives both names, "  --format=X" gives "--format", as the name ends at the
    // "=".
    const QRegularExpression option(
        QStringLiteral("^  (-\\w|--[a-z-]+)(?:, (--[a-z-]+))?"), QRegularExpression::MultilineOption);
    // The split makes "map build" two arguments, as a shell would pass them.
    const KvToolRun help = kvtool(command.split(' ') + QStringList{"--help"});
    for (auto match = option.globalMatch(QString::fromUtf8(help.out)); match.hasNext();) {
        const QRegularExpressionMatch each = match.next();
        options.append(each.captured(1));
        if (!each.captured(2).isEmpty())
            options.append(each.captured(2));
    }
    return options;
}

// Output that is not a JSON object fails the test inside json() and gives an empty list here.
QStringList ruleNames()
{
    QStringList names;
    for (const QJsonValue& rule : kvtool({"rules", "--format=json"}).json().value("rules").toArray())
        names.append(rule.toObject().value("name").toString());
    return names;
}

// The generated files are what kvtool writes now, so they cannot be stale.
TEST(KvToolManualTest, theBuildWritesTheManualPageAndTheCompletionsThatKvtoolGives)
{
    const struct
    {
        QString file;
        QStringList arguments;
    } generated[] = {{KVTOOL_NAME ".1", {"--man"}}, {KVTOOL_NAME, {"--completion", "bash"}},
        {"_" KVTOOL_NAME, {"--completion", "zsh"}}, {KVTOOL_NAME ".fish", {"--completion", "fish"}}};
    for (const auto& each : generated) {
        SCOPED_TRACE(each.file.toStdString());
        const KvToolRun run = kvtool(each.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.out.isEmpty());
        // A mismatch reports just "false", not two whole files. The check for output before it
        // keeps an empty file from matching an empty run.
        EXPECT_TRUE(contentOf(Generated + '/' + each.file) == run.out);
    }
    EXPECT_EQ(kvtool({"--completion", "tcsh"}).exitCode, 2);
}

TEST(KvToolManualTest, theManualPageHasEveryCommandOptionAndRule)
{
    // The page writes its hyphens as "\-"; turned back, "\-\-format" can be found as "--format",
    // the way the help spells it.
    const QString page = QString::fromUtf8(kvtool({"--man"}).out).replace("\\-", "-");
    EXPECT_TRUE(page.startsWith(".TH "));
    for (const QString& command : commands()) {
        SCOPED_TRACE(command.toStdString());
        EXPECT_TRUE(page.contains(".SS \"" + command + " ")) << page.toStdString();
        // The option may stand anywhere in the page, not just under its command. The closing \fR
        // keeps a longer option from passing for a shorter one that it starts with.
        for (const QString& option : optionsOf(command))
            EXPECT_TRUE(page.contains(QRegularExpression("\\\\fB" + QRegularExpression::escape(option) + "\\\\fR")))
                << option.toStdString();
    }
    for (const QString& rule : ruleNames())
        EXPECT_TRUE(page.contains(".TP\n\\fB" + rule + "\\fR")) << rule.toStdString();
    for (const char* key : {"rules/RULE", "actions/templates", "actions/commands", "paths/exclude"})
        EXPECT_TRUE(page.contains(key)) << key;
}

// What bash offers for the words typed so far, as a user's Tab asks it.
QStringList bashOffers(const QStringList& words)
{
    // For the words NAME, map, b this sets COMP_CWORD to 2, the index of the word being completed.
    // The words go into the script unquoted, so they must hold no blanks or characters special to
    // the shell.
    const QString script = QStringLiteral(
        "source \"$1\"; COMP_WORDS=(%1); COMP_CWORD=%2; _%3; printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(words.join(' '))
                               .arg(words.size() - 1)
                               .arg(QString(KVTOOL_NAME).replace('-', '_'));
    // After -c and the script, "bash" becomes $0 and the completion file $1.
    const KvToolRun run = runUntilDeadline(
        "/bin/bash", {"-c", script, "bash", Generated + "/" KVTOOL_NAME}, QString(), FilePermissions::AsInherited);
    // With no offers printf still prints one newline; skipping empty parts turns that into an
    // empty list.
    return QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
}

TEST(KvToolManualTest, bashCompletesCommandsOptionsAndTheirValues)
{
    // The words stand as bash splits them: "=" is a word break by default, so "--format=j" arrives
    // as three words. The order of the offers counts too.
    const struct
    {
        QStringList words;
        QStringList offered;
    } cases[] = {
        {{KVTOOL_NAME, "val"}, {"validate"}},
        {{KVTOOL_NAME, "map", "b"}, {"build"}},
        {{KVTOOL_NAME, "validate", "--dis"}, {"--disable"}},
        {{KVTOOL_NAME, "validate", "--disable", "tcmd-unknown-p"}, {"tcmd-unknown-property"}},
        {{KVTOOL_NAME, "check", "--format", "="}, {"text", "json", "sarif", "github", "junit"}},
        {{KVTOOL_NAME, "check", "--format", "=", "j"}, {"json", "junit"}},
        {{KVTOOL_NAME, "actions", "--color", "al"}, {"always"}},
        {{KVTOOL_NAME, "rules", "suppression-u"}, {"suppression-unknown", "suppression-unused"}},
        {{KVTOOL_NAME, "map", "build", "--w"}, {"--write"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.words.join(' ').toStdString());
        EXPECT_EQ(bashOffers(expected.words), expected.offered);
    }
}

TEST(KvToolManualTest, zshAndFishReadTheirCompletions)
{
    const QString zsh = QStandardPaths::findExecutable("zsh");
    const QString fish = QStandardPaths::findExecutable("fish");
    if (zsh.isEmpty() || fish.isEmpty())
        GTEST_SKIP() << "zsh or fish is not installed (./build.sh test installs them)";
    // With -n zsh parses the file without running it, so this finds syntax errors but not wrong
    // offers.
    EXPECT_EQ(
        runUntilDeadline(zsh, {"-n", Generated + "/_" KVTOOL_NAME}, QString(), FilePermissions::AsInherited).exitCode,
        0);
    // fish puts what follows the script into $argv. "complete -C" prints one candidate per line,
    // with a tab before its description, which the checks below rely on.
    const KvToolRun offered = runUntilDeadline(fish,
        {"-c",
            "source $argv[1]; complete -C '" KVTOOL_NAME
            " validate --disable tcmd-unknown-p'; complete -C '" KVTOOL_NAME " ch'",
            Generated + "/" KVTOOL_NAME ".fish"},
        QString(), FilePermissions::AsInherited);
    EXPECT_TRUE(offered.out.startsWith("tcmd-unknown-property\t")) << offered.out.toStdString();
    EXPECT_TRUE(offered.out.contains("\ncheck\t")) << offered.out.toStdString();
}

} // namespace
