/*
 * Checks what kvtool says about itself and how it refuses a wrong command line. The tests start
 * kvtool with arguments alone and compare output and exit status: help and version go to the
 * standard output with 0, usage errors to the error output with 2. Names that come close to a
 * known command, option, format or rule are answered with a suggestion.
 */
#include "KvToolRun.h"

#include <gtest/gtest.h>

TEST(KvToolTest, everyCommandExplainsItselfOnTheStandardOutput)
{
    // map appears alone and with each of its subcommands, as each level has its own help.
    const QStringList commands[] = {
        {"validate"}, {"check"}, {"map"}, {"map", "build"}, {"map", "show"}, {"show"}, {"actions"}, {"rules"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        for (const char* help : {"--help", "-h"}) {
            const KvToolRun run = kvtool(command + QStringList{help});
            EXPECT_EQ(run.exitCode, 0);
            // The blank at the end keeps a longer word that starts with the same letters from
            // passing.
            EXPECT_TRUE(run.out.startsWith("Usage: " KVTOOL_NAME " " + command.join(' ').toUtf8() + " "))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("Exit status: 0 when nothing was found"));
            EXPECT_EQ(run.err, "");
        }
    }
    const KvToolRun overview = kvtool({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    // The line break and indent ask for an entry in the list of commands; a mention inside a
    // sentence would not match.
    for (const char* command : {"validate", "check", "map", "show", "actions", "rules"})
        EXPECT_TRUE(overview.out.contains(QByteArray("\n  ") + command)) << command;
    // The two ways to ask for help have to give the same text.
    EXPECT_EQ(kvtool({"help", "check"}).out, kvtool({"check", "--help"}).out);
}

TEST(KvToolTest, theVersionIsTheProjects)
{
    for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"validate", "--version"}}) {
        const KvToolRun run = kvtool(arguments);
        EXPECT_EQ(run.exitCode, 0);
        // The Qt it runs on named, as a kvtool of each Qt may be installed.
        EXPECT_EQ(run.out, KVTOOL_NAME " " KVTOOL_VERSION " (Qt " + QByteArray(qVersion()) + ")\n");
    }
}

TEST(KvToolTest, usageErrorsExitWithTwoAndLeaveTheStandardOutputEmpty)
{
    // Suggestions ignore case, as "Check" shows, and are left out when nothing is near: "frob",
    // "write", "everything". The formats depend on the command, so "sarif" is right for check but
    // unknown to show and rules.
    const struct
    {
        QStringList arguments;
        // Only the start of the error output is compared, so more text may follow it.
        QByteArray said;
    } cases[] = {
        {{}, "kvtool: missing command\n"},
        {{"frob"}, "kvtool: unknown command \"frob\"\n"},
        {{"validate"}, "kvtool: missing PATH\n"},
        {{"show"}, "kvtool: missing DIR\n"},
        {{"valdate", "x"}, "kvtool: unknown command \"valdate\", did you mean \"validate\"?\n"},
        {{"Check", "x"}, "kvtool: unknown command \"Check\", did you mean \"check\"?\n"},
        {{"validate", "--frob", "x"}, "kvtool: unknown option \"--frob\"\n"},
        {{"validate", "--fromat=json", "x"}, "kvtool: unknown option \"--fromat\", did you mean \"--format\"?\n"},
        {{"check", "--format=xml", "x"},
            "kvtool: unknown format \"xml\": use \"text\", \"json\", \"sarif\", \"github\", \"junit\"\n"},
        {{"check", "--format=sarf", "x"}, "kvtool: unknown format \"sarf\", did you mean \"sarif\"?\n"},
        {{"show", "--format=sarif", "x"}, "kvtool: unknown format \"sarif\": use \"text\", \"json\"\n"},
        {{"validate", "--disable", "tcmd-unknown-propety", "x"},
            "kvtool: --disable tcmd-unknown-propety: unknown rule, did you mean 'tcmd-unknown-property'?\n"},
        {{"check", "--enable", "everything", "x"},
            "kvtool: --enable everything: unknown rule; \"" KVTOOL_NAME " rules\" lists them\n"},
        {{"validate", "--jobs", "0", "x"}, "kvtool: --jobs 0: expected a number of threads, 1 or more\n"},
        {{"validate", "--color=sometimes", "x"}, "kvtool: --color: use \"auto\", \"always\" or \"never\"\n"},
        {{"map"}, "kvtool: missing command: build or show\n"},
        {{"map", "rebuild", "x"}, "kvtool: unknown command \"rebuild\", did you mean \"build\"?\n"},
        {{"map", "write", "x"}, "kvtool: unknown command \"write\"\n"},
        {{"map", "bild", "x"}, "kvtool: unknown command \"bild\", did you mean \"build\"?\n"},
        {{"map", "build", "a", "b"}, "kvtool: one directory only\n"},
        {{"actions", "--icons", "/no/such/dir", "x"}, "kvtool: --icons /no/such/dir: no such directory\n"},
        {{"rules", "tcmd-unknown-propety"},
            "kvtool: unknown rule \"tcmd-unknown-propety\", did you mean \"tcmd-unknown-property\"?\n"},
        {{"rules", "everything"}, "kvtool: unknown rule \"everything\"; \"" KVTOOL_NAME " rules\" lists them\n"},
        {{"rules", "--format=sarif"}, "kvtool: unknown format \"sarif\": use \"text\", \"json\", \"markdown\"\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = kvtool(expected.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // A program that reads kvtool's output gets nothing to misread when the command line is
        // wrong.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}
