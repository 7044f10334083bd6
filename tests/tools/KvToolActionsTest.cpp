/*
 * Runs the tool's actions command on small files written into a temporary directory and compares
 * exit status and printed text exactly with literals. Expected positions such as 2:43 are counted
 * from the string literals, so changing a space or a line there moves them. One test also loads
 * the same files through ActionPool, to tie the tool's messages to what the pool itself logs.
 * Across the tests, warnings alone leave status 0, an error in a file's content gives 1, and a
 * missing or unreadable input gives 2.
 */
#include "KvToolRun.h"
#include "support/CapturedOutput.h"
#include "support/IconFiles.h"

#include <tarnkv/ActionPool.h>

#include <QRegularExpression>

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using Velmora::Tarn::Kv::ActionPool;

namespace {

const QByteArray DrawActions = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Actions name=\"Tarn\" version=\"1700\">\n"
                               "    <Action name=\"ID_LINE\" type=\"command\">\n"
                               "        <Text>\n"
                               "            <Ribbon>Line</Ribbon>\n"
                               "            <Menu>Line...</Menu>\n"
                               "        </Text>\n"
                               "        <Icon>line</Icon>\n"
                               "        <Script>line</Script>\n"
                               "    </Action>\n"
                               "    <Action name=\"ID_GRID\" type=\"toggle\">\n"
                               "        <Icon>grid</Icon>\n"
                               "        <Script>grid</Script>\n"
                               "        <Checked>true</Checked>\n"
                               "        <Options>a,b</Options>\n"
                               "    </Action>\n"
                               "</Actions>\n";

// Action filter for ActionPool that gives the same answer whatever the name, so what a test sees
// of the pool depends on the file alone.
bool readEveryAction(const QString&)
{
    // False means the action is not filtered out.
    return false;
}

// Adds two helpers to the tool fixture: one asks the pool directly, the other runs the command
// under test. Paths given to both are relative to the fixture's directory, so their messages can
// be compared as text.
class KvToolActionsTest : public KvToolFixture
{
protected:
    // The filter is set on the class, not on one pool, so it would outlive the test that installed
    // it and reach later tests in the same process.
    void TearDown() override { ActionPool::setActionFilter(nullptr); }

    // The error line for file made of where the pool itself stops reading it: columns from 1.
    QByteArray poolError(const QString& file)
    {
        // Has to be in place before load() reads the file. It stays installed after this method
        // returns, until TearDown clears it.
        ActionPool::setActionFilter(&readEveryAction);
        ActionPool pool;
        // The pool reports a broken file through the log, so the message is caught there while
        // load() runs.
        const QStringList logged = loggedBy([&] { pool.load(dir.filePath(file)); });
        // Exactly one message is expected: a second one would mean that the pool went on after the
        // error. With none, value(0) below yields an empty string instead of reading past the end,
        // and the match fails cleanly.
        EXPECT_EQ(logged.size(), 1) << file.toStdString();
        // Captures line, column and the quoted message. The greedy group together with the end
        // anchor takes everything up to the last quote, so quotes inside the message are kept.
        const QRegularExpressionMatch place =
            QRegularExpression(R"re(at line\s+(\d+)\s*,\s*column\s+(\d+)\s*:\s*"(.*)"$)re").match(logged.value(0));
        // The logged column counts from 0, hence the + 1 below. For "    <Thing/>" the reader has
        // consumed 12 characters when it stops, which gives column 13.
        EXPECT_TRUE(place.hasMatch()) << logged.value(0).toStdString();
        return QStringLiteral("%1:%2:%3: error: %4\n")
            .arg(file, place.captured(1))
            .arg(place.captured(2).toInt() + 1)
            .arg(place.captured(3))
            .toUtf8();
    }

    // The exit status, standard output and standard error come back together in the result, so a
    // test can check which stream a message went to.
    KvToolRun actions(const QStringList& arguments) { return run("actions", arguments); }
};

} // namespace

TEST_F(KvToolActionsTest, theActionsAreListedAsThePoolReadsThem)
{
    // Both files define ID_GRID with different type, script and checked state, so the listing
    // reveals which definition was used.
    write("act/draw.tqrb", DrawActions);
    // Read after draw.tqrb, so its ID_GRID wins.
    write("act/more.tqrb", "<Actions>\n    <Action name=\"ID_GRID\" type=\"check_box\">\n"
                           "        <Script>grid2</Script>\n        <Desc>Grid</Desc>\n    </Action>\n</Actions>\n");
    // Only this icon exists, which is what makes ID_LINE's icon "(found)" below.
    writeIcon(dir.filePath("icons/line.png"), Qt::red);

    const KvToolRun run = actions({"--icons", "icons", "act"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The later ID_GRID replaces the earlier one whole rather than merging with it: the icon
    // "grid", the options and the checked state of draw.tqrb are all gone. Ribbon and menu are
    // printed even when empty, while ID_LINE shows no desc line at all.
    EXPECT_EQ(run.out, "\"ID_GRID\"  type \"check_box\", unchecked  act/more.tqrb:2:5\n"
                       "    ribbon    \"\"\n"
                       "    menu      \"\"\n"
                       "    desc      \"Grid\"\n"
                       "    script    \"grid2\"\n"
                       "    icon      none\n"
                       "\"ID_LINE\"  type \"command\"  act/draw.tqrb:3:5\n"
                       "    ribbon    \"Line\"\n"
                       "    menu      \"Line...\"\n"
                       "    script    \"line\"\n"
                       "    icon      \"line\" (found)\n");

    // Without more.tqrb the toggle of draw.tqrb is the one listed, checked and with its options.
    // Without --icons no icon can be found, so "line" turns to found = false.
    const KvToolRun withoutIcons = actions({"--format=json", "act/draw.tqrb"});
    EXPECT_EQ(withoutIcons.exitCode, 0);
    const QJsonObject document = withoutIcons.json();
    EXPECT_EQ(document.value("command").toString(), "actions");
    EXPECT_EQ(
        document.value("files").toArray(), (QJsonArray{QJsonObject{{"file", "act/draw.tqrb"}, {"loaded", true}}}));
    const QJsonArray listed = document.value("actions").toArray();
    // Stops the test here on a wrong size, since the lines below index into the array.
    ASSERT_EQ(listed.size(), 2);
    const QJsonObject grid = listed.at(0).toObject();
    EXPECT_EQ(grid.value("name").toString(), "ID_GRID");
    EXPECT_EQ(grid.value("checkable").toBool(), true);
    EXPECT_EQ(grid.value("checked").toBool(), true);
    EXPECT_EQ(grid.value("options").toString(), "a,b");
    EXPECT_EQ(grid.value("line").toInt(), 11);
    EXPECT_EQ(listed.at(1).toObject().value("icon").toObject(), (QJsonObject{{"name", "line"}, {"found", false}}));
}

TEST_F(KvToolActionsTest, checkReportsWhatThePoolSkipsOrLoses)
{
    write("act/draw.tqrb", "<Actions>\n"
                           "    <Action name=\"ID_LINE\" type=\"command\" id=\"7\">\n"
                           "        <Text><Ribbon>Line</Ribbon><Tooltip>x</Tooltip></Text>\n"
                           "        <Icon>nowhere</Icon>\n"
                           "        <Script>line</Script>\n"
                           "        <Condition>has_part</Condition>\n"
                           "        <Checked>true</Checked>\n"
                           "    </Action>\n"
                           "    <Action name=\"ID_GRID\" type=\"toggle\">\n"
                           "        <Script>grid</Script>\n"
                           "        <Checked>True</Checked>\n"
                           "    </Action>\n"
                           "    <Action name=\"ID_SNAP\" type=\"check_box\">\n"
                           "        <Script>snap</Script>\n"
                           "        <Options>a,b</Options>\n"
                           "    </Action>\n"
                           "    <Action name=\"ID_COLOR\" type=\"widget\">\n"
                           "        <Widget>ColorPicker</Widget>\n"
                           "    </Action>\n"
                           "    <Action name=\"PLAIN\" type=\"Toggle\">\n"
                           "        <Script></Script>\n"
                           "        <Script> </Script>\n"
                           "    </Action>\n"
                           "</Actions>\n");
    // The second ID_LINE has no icon. As it is the definition that counts, the missing icon
    // "nowhere" of the first one goes unreported below.
    write("act/more.tqrb", "<Actions>\n    <Action name=\"ID_LINE\">\n        <Script>line2</Script>\n"
                           "    </Action>\n    <Action type=\"command\"><Script>x</Script></Action>\n</Actions>\n");
    // The directory exists but stays empty, so a lookup in it finds nothing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("icons"));

    const KvToolRun run = actions({"--check", "act", "--icons", "icons"});
    EXPECT_EQ(run.exitCode, 1);
    // Findings are ordered by file, line and column, except that a note directly follows the
    // warning it explains, even when it points into another file. For PLAIN the second script
    // wins, and as it is a single space it still counts as empty.
    EXPECT_EQ(run.out,
        "act/draw.tqrb:2:5: warning: action 'ID_LINE' is defined again at act/more.tqrb:2, and the definition read "
        "last wins [tqrb-redefined]\n"
        "act/more.tqrb:2:5: note: the definition of 'ID_LINE' read last\n"
        "act/draw.tqrb:2:43: warning: attribute 'id' is not part of the format and is ignored: an action takes 'name' "
        "and 'type' [tqrb-unknown-attribute]\n"
        "act/draw.tqrb:3:36: warning: element 'Tooltip' is not part of the format and is ignored [tqrb-unknown-element]\n"
        "act/draw.tqrb:6:9: warning: element 'Condition' is not part of the format and is ignored: names are "
        "case-sensitive, did you mean 'condition'? [tqrb-unknown-element]\n"
        "act/draw.tqrb:7:9: warning: 'Checked' is ignored for type \"command\": only type \"toggle\" reads it "
        "[tqrb-ignored-element]\n"
        "act/draw.tqrb:11:9: warning: 'Checked' is \"True\", which reads as unchecked: only \"true\" checks "
        "[tqrb-checked-text]\n"
        "act/draw.tqrb:15:9: warning: 'Options' is ignored for type \"check_box\": only type \"toggle\" reads it "
        "[tqrb-ignored-element]\n"
        "act/draw.tqrb:17:5: error: \"widget\" action without 'Mapper': clone() makes no widget for it "
        "[tqrb-widget-incomplete]\n"
        "act/draw.tqrb:20:5: warning: action 'PLAIN' does not start with \"ID_\": ActionPool::action() looks such "
        "a name up as a script, not as a name [tqrb-name-prefix]\n"
        "act/draw.tqrb:20:5: warning: empty script: triggering the action issues an empty command [tqrb-empty-script]\n"
        "act/draw.tqrb:20:26: warning: type \"Toggle\" makes a plain action: types are case-sensitive, did you mean "
        "\"toggle\"? [tqrb-unknown-type]\n"
        "act/draw.tqrb:21:9: warning: 'Script' is given again at line 22, which replaces this one "
        "[tqrb-repeated-element]\n"
        "act/draw.tqrb:22:9: note: the 'Script' that counts\n"
        "act/more.tqrb:5:5: warning: action without a name: give it name=\"ID_...\" [tqrb-unnamed]\n");
    // Notes are left out of the totals: the output above has 15 findings, of which 1 is an error,
    // 12 are warnings and 2 are notes. The summary goes to standard error, which keeps standard
    // output to findings.
    EXPECT_EQ(run.err, "6 actions in 2 files checked: 1 error, 12 warnings\n");

    // The icon of the definition that the pool keeps.
    write("act/more.tqrb", "<Actions>\n    <Action name=\"ID_MORE\">\n        <Icon>nowhere</Icon>\n"
                           "        <Script>more</Script>\n    </Action>\n</Actions>\n");
    // Names the file rather than its directory, so draw.tqrb and its own findings stay out of this
    // run.
    const KvToolRun icons = actions({"--check", "act/more.tqrb", "--icons", "icons"});
    // A warning alone leaves the exit status 0.
    EXPECT_EQ(icons.exitCode, 0);
    EXPECT_EQ(icons.out, "act/more.tqrb:3:9: warning: icon \"nowhere\" is not found in icons [tqrb-icon-not-found]\n");
}

TEST_F(KvToolActionsTest, aFileThePoolCannotReadIsAnErrorWhereThePoolStops)
{
    // Three ways to fail: an unknown element after a good action, an element inside text, and a
    // wrong root. ID_A comes before the failure so that the listing below can show it was still
    // read.
    write("act/a.tqrb", "<Actions>\n    <Action name=\"ID_A\"><Script>a</Script></Action>\n    <Thing/>\n</Actions>\n");
    write("act/b.tqrb", "<Actions>\n    <Action name=\"ID_B\"><Script>b<b/></Script></Action>\n</Actions>\n");
    write("act/c.tqrb", "<Action name=\"ID_C\"/>\n");
    // These lines come from the pool, not the tool. They pin down the wording that the tool
    // repeats and show where its positions differ: for <Thing/> the pool stops after the tag at
    // column 13, the tool points to its start at column 5.
    const QByteArray errors = poolError("act/a.tqrb") + poolError("act/b.tqrb") + poolError("act/c.tqrb");
    EXPECT_EQ(errors, "act/a.tqrb:3:13: error: Unexpected element: Thing\n"
                      "act/b.tqrb:2:38: error: Expected character data.\n"
                      "act/c.tqrb:1:22: error: Unexpected element: Action\n");
    // The pool's words, with the rule and a suggestion where a name is close.
    // A misplaced element at its start tag; the root's column is not known.
    const QByteArray found = "act/a.tqrb:3:5: error: Unexpected element: Thing [tqrb-malformed]\n"
                             "act/b.tqrb:2:38: error: Expected character data. [tqrb-malformed]\n"
                             "act/c.tqrb:1: error: the root element must be 'Actions', not 'Action', did you mean "
                             "'Actions'? [tqrb-malformed]\n";

    const KvToolRun run = actions({"--check", "act"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, found);

    // A listing names them on the standard error.
    const KvToolRun listed = actions({"act", "missing.tqrb"});
    // The missing input decides the status: 2, although the malformed files alone give 1 in the
    // check above.
    EXPECT_EQ(listed.exitCode, 2);
    // Only the start is compared. ID_A is listed although its file fails on the next line, and its
    // type is empty because the attribute is absent.
    EXPECT_TRUE(listed.out.startsWith("\"ID_A\"  type \"\"  act/a.tqrb:2:5\n")) << listed.out.toStdString();
    EXPECT_EQ(listed.err, "missing.tqrb: error: no such file or directory [input-not-found]\n" + found);
}

TEST_F(KvToolActionsTest, aFileOfAnotherFormatIsToldWhatItIsAndWhichCommandJudgesIt)
{
    write("tpl/line.tcmd", templateFile({"line"}));
    write("tpl/.map", "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n</maps>\n");
    write("act/draw.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n</Actions>\n");
    // Each row holds a full command line and its output. The rows cover both directions: other
    // formats given to the actions command, and other formats given to validate.
    const struct
    {
        QStringList arguments;
        QByteArray found;
    } cases[] = {
        {{"actions", "--check", "tpl/line.tcmd"},
            "tpl/line.tcmd:1: error: the root element must be 'Actions', not 'templates': 'templates' is the root of a "
            "template file, which \"kvtool validate\" judges [tqrb-malformed]\n"},
        {{"actions", "--check", "tpl/.map"},
            "tpl/.map:1: error: the root element must be 'Actions', not 'maps': 'maps' is the root of a template map, "
            "which \"kvtool check\" judges with the templates of its directory [tqrb-malformed]\n"},
        {{"validate", "act/draw.tqrb"},
            "act/draw.tqrb:1: error: the root element must be 'templates', not 'Actions': 'Actions' is the root of an "
            "action definition file, which \"kvtool actions --check\" judges [tcmd-unexpected-element]\n"},
        {{"validate", "tpl/.map"},
            "tpl/.map:1: error: the root element must be 'templates', not 'maps': 'maps' is the root of a template map, "
            "which \"kvtool check\" judges with the templates of its directory [tcmd-unexpected-element]\n"},
    };
    for (const auto& expected : cases) {
        // The expectations below are shared by all rows, so a failure needs the command line to
        // tell which row it belongs to.
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        // The subcommand differs from row to row, so this calls the tool directly instead of going
        // through actions().
        const KvToolRun run = kvtool(expected.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, expected.found);
    }
}

TEST_F(KvToolActionsTest, typosOfTypesElementsAndCommandsGetASuggestion)
{
    // The misspelt Scirpt is ignored, which leaves ID_GRID without a script, so one typo yields
    // two warnings: the empty script at the action and the unknown element at its tag.
    write("act/typos.tqrb", "<Actions>\n"
                            "    <Action name=\"ID_GRID\" type=\"toogle\"><Scirpt>grid</Scirpt></Action>\n"
                            "    <Action name=\"ID_SNAP\" type=\"normal\" nmae=\"x\"><Script>snp</Script></Action>\n"
                            "    <Action name=\"ID_LINE\"><Script>line 2</Script></Action>\n"
                            "</Actions>\n");
    write("tpl/line.tcmd", templateFile({"line"}));
    write("tpl/shapes.tcmd", templateFile({"arc", "snap"}));
    const QByteArray typos =
        "act/typos.tqrb:2:5: warning: empty script: triggering the action issues an empty command [tqrb-empty-script]\n"
        "act/typos.tqrb:2:28: warning: type \"toogle\" makes a plain action: did you mean \"toggle\"? [tqrb-unknown-type]\n"
        "act/typos.tqrb:2:42: warning: element 'Scirpt' is not part of the format and is ignored: did you mean "
        "'Script'? [tqrb-unknown-element]\n"
        "act/typos.tqrb:3:42: warning: attribute 'nmae' is not part of the format and is ignored: an action takes "
        "'name' and 'type', did you mean 'name'? [tqrb-unknown-attribute]\n";
    // A type far from every type of the format names a plain action on purpose.
    const KvToolRun run = actions({"--check", "act"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, typos);

    // Off by default, since a host registers commands in code: the scripts'
    // commands against the templates of a directory and the commands named.
    const KvToolRun commands = actions(
        {"--check", "--enable", "tqrb-unknown-command", "--templates", "tpl", "--command", "grid", "act"});
    // Kept in a directory of its own, so that checking it does not bring in the findings of act.
    write("other/acton.tqrb", "<Actions>\n    <Acton name=\"ID_X\"/>\n</Actions>\n");
    EXPECT_EQ(actions({"--check", "other"}).out,
        "other/acton.tqrb:2:5: error: Unexpected element: Acton, did you mean 'Action'? [tqrb-malformed]\n");

    // Enabling the rule adds one warning and leaves the others as they were. It comes last because
    // column 51 follows column 42 on the same line.
    EXPECT_EQ(
        commands.out, typos
                          + "act/typos.tqrb:3:51: warning: script \"snp\" names no template of --templates and no "
                            "--command \"snp\", did you mean \"snap\"? [tqrb-unknown-command]\n");
}

// The tool's own scan of an action file opens and bounds it as the pool does.
TEST_F(KvToolActionsTest, aFifoOrAnEntityBombIsAnErrorNotAHangOrACrash)
{
    // The file is small, but its 25000 references to a 4000-character entity would expand to 100
    // million characters.
    write("act/bomb.tqrb", "<!DOCTYPE Actions [<!ENTITY big \"" + QByteArray(4000, 'x')
                               + "\">]>\n<Actions>\n"
                                 "    <Action name=\"ID_A\"><Script>"
                               + QByteArray("&big;").repeated(25000) + "</Script></Action>\n</Actions>\n");
    // Opening a pipe for reading blocks until a writer appears, and here there is none, so a tool
    // that simply opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    // The pipe lies outside act and is reached through a symbolic link with the right suffix, so
    // the check has to look at the link's target and not at the link.
    ASSERT_TRUE(QFile::link(dir.filePath("pipe"), dir.filePath("act/pipe.tqrb")));

    const KvToolRun run = actions({"--check", "act"});
    // The entity error alone would be a malformed file with status 1; the unreadable pipe raises
    // it to 2. Both are reported, so the first failure does not end the run.
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_EQ(run.out, "act/bomb.tqrb:1:1: error: Entities expand to more characters than the document's expansion "
                       "limit. [tqrb-malformed]\n"
                       "act/pipe.tqrb: error: cannot be read: file to open is not a regular file [input-unreadable]\n");
}
