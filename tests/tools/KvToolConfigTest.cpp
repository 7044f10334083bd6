/*
 * Checks how .kvtool files steer kvtool: which configuration applies to a file, which paths it
 * excludes, which script commands it makes known, and how a faulty one ends the run. Tests write
 * configurations beside the files to be judged, run a command from the fixture's directory and
 * compare the rule names taken from the output with the exit code. The same content judged under
 * different configurations shows the effect of the settings, since the files themselves stay as
 * they are.
 */
#include "KvToolRun.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// A template with an unknown property (an error) and two parameters sharing a luid (a warning).
const QByteArray TwoFindings = "<templates>\n    <template name=\"T\">\n        <property name=\"levl\">1</property>\n"
                               "        <parameters>\n            <parameter type=\"point\"/>\n"
                               "            <parameter type=\"point\"/>\n        </parameters>\n    </template>\n"
                               "</templates>\n";

const QByteArray Clean = "<templates>\n    <template name=\"C\"/>\n</templates>\n";

// The rule names of the findings printed, one for each.
QStringList rulesOf(const QByteArray& out)
{
    QStringList rules;
    // A finding ends with its rule in square brackets, so the last `[` is the one that counts; a
    // message may contain others. For `x [ab]` the size is 6 and the bracket is at 2, so two
    // characters from 3 on are taken: `ab`. Notes without a rule and the empty piece after the
    // last line break are passed over.
    for (const QByteArray& line : out.split('\n')) {
        const int open = line.lastIndexOf('[');
        if (open > 0 && line.endsWith(']'))
            rules.append(QString::fromUtf8(line.mid(open + 1, line.size() - open - 2)));
    }
    return rules;
}

class KvToolConfigTest : public KvToolFixture
{};

TEST_F(KvToolConfigTest, theNearestFileAboveEachFileSetsItsRulesAndTheCommandLineWins)
{
    write("a/t.tcmd", TwoFindings);
    write("a/b/t.tcmd", TwoFindings);
    write("a/.kvtool", "; the warning is an error here\n[rules]\ntcmd-duplicate-luid = error\n"
                       "tcmd-unknown-property = off\n");
    // The nearest file replaces the one above it and is not merged with it. It says nothing about
    // tcmd-duplicate-luid, so for a/b/t.tcmd that rule is a warning again, not the error set in
    // a/.kvtool, and the run ends with 0.
    write("a/b/.kvtool", "[rules]\ntcmd-unknown-property = warning\n");
    const struct
    {
        QStringList arguments;
        QStringList rules;
        int exitCode;
    } cases[] = {
        {{"a/t.tcmd"}, {"tcmd-duplicate-luid"}, 1},
        {{"a/b/t.tcmd"}, {"tcmd-unknown-property", "tcmd-duplicate-luid"}, 0},
        {{"a"}, {"tcmd-duplicate-luid", "tcmd-unknown-property", "tcmd-duplicate-luid"}, 1},
        {{"--enable", "tcmd-unknown-property", "a/t.tcmd"}, {"tcmd-unknown-property", "tcmd-duplicate-luid"}, 1},
        {{"--disable", "tcmd-duplicate-luid", "a/t.tcmd"}, {}, 0},
        {{"--no-config", "a/t.tcmd"}, {"tcmd-unknown-property", "tcmd-duplicate-luid"}, 1},
        {{"--config", "a/b/.kvtool", "a/t.tcmd"}, {"tcmd-unknown-property", "tcmd-duplicate-luid"}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        // `this->` is needed because the new variable has the same name as the method and hides it
        // within its own initializer.
        const KvToolRun run = this->run("validate", expected.arguments);
        EXPECT_EQ(rulesOf(run.out), expected.rules) << run.out.toStdString();
        EXPECT_EQ(run.exitCode, expected.exitCode) << run.err.toStdString();
    }
    // The severity given is the finding's in every format.
    const KvToolRun json = this->run("validate", {"--format=json", "a/b/t.tcmd"});
    EXPECT_EQ(json.json().value("violations").toArray().at(0).toObject().value("severity"), "warning");
}

TEST_F(KvToolConfigTest, excludedPathsAreNotReadBelowADirectoryGivenButANamedFileIs)
{
    for (const char* file : {"t/keep.tcmd", "t/vendor/x.tcmd", "t/deep/vendor/y.tcmd", "t/legacy/old.tcmd",
             "t/legacy/sub/older.tcmd", "t/gen/z.bak.tcmd"})
        write(file, TwoFindings);
    write("t/.kvtool", "[paths]\nexclude = vendor, legacy/*.tcmd, **/*.bak.tcmd\n[rules]\ntcmd-duplicate-luid = off\n");
    const KvToolRun run = this->run("validate", {"t"});
    EXPECT_EQ(run.out.count("[tcmd-unknown-property]"), 2) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("t/keep.tcmd:") && run.out.contains("t/legacy/sub/older.tcmd:"));
    EXPECT_EQ(run.err, "2 files checked: 2 errors, 0 warnings\n");
    // Excluding affects what a directory search picks up. A file named on the command line is
    // judged all the same, and its unknown property gives 1.
    EXPECT_EQ(this->run("validate", {"t/vendor/x.tcmd"}).exitCode, 1);
    // check leaves out the directories excluded.
    EXPECT_FALSE(this->run("check", {"t"}).out.contains("vendor"));
}

TEST_F(KvToolConfigTest, theConfigurationNamesTheCommandsThatScriptsMayNameAndTheCommandLineWins)
{
    write("actions/a.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n"
                            "    <Action name=\"ID_A\" type=\"command\"><Script>line</Script></Action>\n"
                            "    <Action name=\"ID_B\" type=\"command\"><Script>undo</Script></Action>\n</Actions>\n");
    write("templates/line.tcmd", "<templates>\n    <template name=\"line\"/>\n</templates>\n");
    // `line` is known through the templates directory and `undo` through the list, so both scripts
    // pass.
    write(".kvtool", "[rules]\ntqrb-unknown-command = on\n[actions]\ntemplates = templates\ncommands = undo, redo\n");
    EXPECT_EQ(rulesOf(this->run("actions", {"--check", "actions"}).out), QStringList());
    // --command takes the place of the configured list, so `undo` is no longer known.
    EXPECT_EQ(rulesOf(this->run("actions", {"--check", "--command", "line", "actions"}).out),
        QStringList{"tqrb-unknown-command"});
    // The directory given instead holds no templates, so now `line` is the unknown one.
    EXPECT_EQ(rulesOf(this->run("actions", {"--check", "--templates", "actions", "actions"}).out),
        QStringList{"tqrb-unknown-command"});
}

TEST_F(KvToolConfigTest, aConfigurationThatCannotBeReadStopsTheRun)
{
    // The template has no findings, so an exit code of 2 can come from the configuration alone.
    write("t.tcmd", Clean);
    const struct
    {
        QByteArray config;
        QByteArray said;
    } cases[] = {
        {"[rules]\ntcmd-unknown-propety = off\n",
            "unknown key 'rules/tcmd-unknown-propety', did you mean 'rules/tcmd-unknown-property'?"},
        {"[rules]\ntcmd-unknown-property = of\n", "rules/tcmd-unknown-property is 'of': use on, off, error or warning"},
        {"[paths]\nexcludes = x\n", "unknown key 'paths/excludes', did you mean 'paths/exclude'?"},
        {"[actions]\ntemplates = nowhere\n", "actions/templates nowhere: no such directory"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.config.toStdString());
        write(".kvtool", expected.config);
        const KvToolRun run = this->run("validate", {"t.tcmd"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // A configuration that the tool finds by itself is named with its full path; one given
        // with --config, as below, is named as it was typed.
        EXPECT_EQ(run.err, "kvtool: " + dir.filePath(".kvtool").toUtf8() + ": " + expected.said + "\n");
    }
    const KvToolRun missing = this->run("validate", {"--config", "none.ini", "t.tcmd"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kvtool: none.ini: no such file\n");
    EXPECT_EQ(this->run("validate", {"--config", "x", "--no-config", "t.tcmd"}).exitCode, 2);
}

} // namespace
