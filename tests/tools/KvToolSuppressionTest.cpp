/*
 * Checks the comments in template and action files that switch rules off, for the element after
 * them or for the whole file. The tests write a file with known mistakes, run validate, actions or
 * check on it, and for the most part reduce the output with findingsOf() to line and rule pairs,
 * so that the wording of messages does not matter there. Suppressions that silence nothing or name
 * something unknown are themselves findings, with rules of their own that can be switched off as
 * well.
 */
#include "KvToolRun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Two unknown properties of one template, on lines 4 and 6, each after the line a comment may take.
QByteArray twoUnknown(const QByteArray& beforeFirst, const QByteArray& beforeSecond, const QByteArray& prolog = "")
{
    return prolog + "<templates>\n    <template name=\"T\">\n" + beforeFirst
           + "\n        <property name=\"levl\">1</property>\n" + beforeSecond
           + "\n        <property name=\"lvel\">1</property>\n    </template>\n</templates>\n";
}

// "LINE:RULE" of each finding that kvtool prints.
QStringList findingsOf(const QByteArray& out)
{
    QStringList found;
    // The greedy part runs to the last bracket on the line, and the end anchor wants the rule
    // there: "t.tcmd:4:25: error: ... [tcmd-unknown-property]" gives "4:tcmd-unknown-property".
    // Lines of another shape are passed over, a finding without line and column among them.
    const QRegularExpression finding(
        QStringLiteral("^[^:]+:(\\d+):\\d+: \\w+: .* \\[([a-z0-9-]+)\\]$"), QRegularExpression::MultilineOption);
    for (auto match = finding.globalMatch(QString::fromUtf8(out)); match.hasNext();) {
        const QRegularExpressionMatch each = match.next();
        found.append(each.captured(1) + QLatin1Char(':') + each.captured(2));
    }
    return found;
}

class KvToolSuppressionTest : public KvToolFixture
{};

TEST_F(KvToolSuppressionTest, aCommentSilencesItsRulesForTheElementAfterItAndForAWholeFile)
{
    const struct
    {
        const char* name;
        QByteArray file;
        QStringList found;
    } cases[] = {
        {"nothing", twoUnknown("", ""), {"4:tcmd-unknown-property", "6:tcmd-unknown-property"}},
        {"the element after it only", twoUnknown("        <!-- kvtool: disable=tcmd-unknown-property -->", ""),
            {"6:tcmd-unknown-property"}},
        {"its content too",
            "<templates>\n    <!-- kvtool: disable=tcmd-unknown-property -->\n    <template name=\"T\">\n"
            "        <property name=\"levl\">1</property>\n    </template>\n</templates>\n",
            {}},
        {"a list of rules, with blanks",
            twoUnknown("", "<!-- kvtool: disable = tcmd-wrong-value , tcmd-unknown-property -->"),
            {"4:tcmd-unknown-property", "5:suppression-unused"}},
        {"the whole file, wherever the comment is", twoUnknown("", "<!--kvtool:disable-file=tcmd-unknown-property-->"),
            {}},
        {"before the root", twoUnknown("", "", "<!-- kvtool: disable=tcmd-unknown-property -->\n"), {}},
        {"another rule", twoUnknown("        <!-- kvtool: disable=tcmd-wrong-value -->", ""),
            // After the file's own findings.
            {"4:tcmd-unknown-property", "6:tcmd-unknown-property", "3:suppression-unused"}},
        {"no element after it",
            "<templates>\n    <template name=\"T\">\n        <property name=\"levl\">1</property>\n"
            "        <!-- kvtool: disable=tcmd-unknown-property -->\n    </template>\n</templates>\n",
            {"3:tcmd-unknown-property", "4:suppression-unused"}},
        {"an ordinary comment", twoUnknown("        <!-- disable=tcmd-unknown-property -->", ""),
            {"4:tcmd-unknown-property", "6:tcmd-unknown-property"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        write("t.tcmd", expected.file);
        // this-> is needed because the new variable already hides the fixture's run() in its own
        // initializer.
        const KvToolRun run = this->run("validate", {"t.tcmd"});
        EXPECT_EQ(findingsOf(run.out), expected.found) << run.out.toStdString();
        // Only findings of the unknown property rule count towards exit status 1; a
        // suppression-unused in the list does not change the expectation.
        EXPECT_EQ(run.exitCode, expected.found.filter("tcmd-unknown-property").isEmpty() ? 0 : 1);
    }
}

TEST_F(KvToolSuppressionTest, anUnusedOrUnknownSuppressionIsAWarningWithItsPlace)
{
    // One misspelt rule and one misspelt directive: neither silences anything, so both properties
    // are still reported.
    write("t.tcmd", twoUnknown("        <!-- kvtool: disable=tcmd-unknown-propety -->",
                        "        <!-- kvtool: disabel=tcmd-unknown-property -->"));
    write("clean.tcmd", "<templates>\n    <!-- kvtool: disable-file=tcmd-duplicate-luid -->\n"
                        "    <template name=\"C\"/>\n</templates>\n");
    const KvToolRun run = this->run("validate", {"clean.tcmd", "t.tcmd"});
    EXPECT_EQ(run.out,
        "clean.tcmd:2:5: warning: suppression of 'tcmd-duplicate-luid' silences nothing: the file has no "
        "such finding [suppression-unused]\n"
        "t.tcmd:4:25: error: unknown template property 'levl' of template 'T', did you mean 'level'? "
        "[tcmd-unknown-property]\n"
        "t.tcmd:6:25: error: unknown template property 'lvel' of template 'T', did you mean 'level'? "
        "[tcmd-unknown-property]\n"
        "t.tcmd:3:9: warning: unknown rule 'tcmd-unknown-propety' in a suppression, did you mean "
        "'tcmd-unknown-property'? [suppression-unknown]\n"
        "t.tcmd:5:9: warning: unknown directive 'disabel' in a kvtool comment: write "
        "disable=RULE[,RULE] or disable-file=RULE[,RULE], did you mean 'disable'? [suppression-unknown]\n");
    // The unused suppression and the two unknown names make the three warnings.
    EXPECT_EQ(run.err, "2 files checked: 2 errors, 3 warnings\n");
    // Their own rules switch them off, on the command line and in a comment.
    EXPECT_EQ(findingsOf(this->run("validate", {"--disable", "suppression-unknown", "--disable", "suppression-unused",
                                                   "clean.tcmd", "t.tcmd"})
                             .out),
        QStringList({"4:tcmd-unknown-property", "6:tcmd-unknown-property"}));
    // Naming suppression-unused in the same comment silences the report about the first rule, and
    // is not itself called unused.
    write("clean.tcmd", "<templates>\n    <!-- kvtool: disable-file=tcmd-duplicate-luid,suppression-unused -->\n"
                        "    <template name=\"C\"/>\n</templates>\n");
    EXPECT_EQ(this->run("validate", {"clean.tcmd"}).out, "");
}

// A rule that does not run cannot show whether its suppression is needed.
TEST_F(KvToolSuppressionTest, aSuppressionOfARuleThatDoesNotRunIsNotJudged)
{
    write("t.tcmd", "<templates>\n    <!-- kvtool: disable=tcmd-unfindable,tcmd-unknown-property -->\n"
                    "    <template name=\"T\"/>\n</templates>\n");
    // validate has no tcmd-unfindable; the other rule is off.
    EXPECT_EQ(this->run("validate", {"--disable", "tcmd-unknown-property", "t.tcmd"}).out, "");
    // The rule is off unless enabled. The first run therefore has nothing to judge; in the second
    // it runs, finds the command frob and is silenced, so the output is empty for another reason.
    write("a.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n    <!-- kvtool: disable=tqrb-unknown-command -->\n"
                    "    <Action name=\"ID_A\" type=\"command\"><Script>frob</Script></Action>\n</Actions>\n");
    EXPECT_EQ(this->run("actions", {"--check", "a.tqrb"}).out, "");
    EXPECT_EQ(this->run("actions", {"--check", "--enable", "tqrb-unknown-command", "a.tqrb"}).out, "");
    write("a.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n    <!-- kvtool: disable=tqrb-unknown-command -->\n"
                    "    <Action name=\"ID_A\" type=\"command\"><Script>frob</Script></Action>\n"
                    "    <Action name=\"ID_B\" type=\"command\"><Script>frob</Script></Action>\n</Actions>\n");
    EXPECT_EQ(findingsOf(this->run("actions", {"--check", "--enable", "tqrb-unknown-command", "a.tqrb"}).out),
        QStringList{"4:tqrb-unknown-command"});
}

// check reports on the directory's map as on its templates; a finding
// without a place is silenced by the file's suppression only.
TEST_F(KvToolSuppressionTest, checkAndTheFilesOfADirectoryHonourThemToo)
{
    // Box has its name on the line after the tag, Arc has single quotes. Both forms draw the
    // finding, for were Box without one, its comment would be reported as unused.
    write("tpl/shapes.tcmd", "<templates>\n    <!-- kvtool: disable=tcmd-unfindable -->\n    <template\n"
                             "        name=\"Box\"/>\n    <template name='Arc'/>\n</templates>\n");
    const KvToolRun run = this->run("check", {"tpl"});
    EXPECT_EQ(findingsOf(run.out), QStringList{"5:tcmd-unfindable"}) << run.out.toStdString();
    write("tpl/shapes.tcmd", "<templates>\n    <!-- kvtool: disable-file=tcmd-loader-rejects -->\n"
                             "    <template name=\"Box\" x=\"1\"/>\n</templates>\n");
    EXPECT_EQ(findingsOf(this->run("check", {"tpl"}).out), QStringList{"3:tcmd-attribute-count"});
}

} // namespace
