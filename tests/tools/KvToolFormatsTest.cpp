/*
 * Checks the output formats meant for other programs: workflow commands, JUnit XML and SARIF. The
 * tests feed "validate" a document with one error and one warning, or only the warning, often
 * beside a file that does not exist, and compare how each format tells the three apart. The exit
 * code is part of it: 0 with warnings alone, 1 with errors, 2 when an input is missing. JUnit and
 * SARIF output is parsed rather than compared as text.
 */
#include "KvToolRun.h"

#include <QJsonArray>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// An error on line 3 and a warning at the second parameter, line 6.
const QByteArray ErrorAndWarning =
    "<templates>\n    <template name=\"T\">\n        <property name=\"levl\">1</property>\n        <parameters>\n"
    "            <parameter type=\"point\"/>\n            <parameter type=\"point\"/>\n        </parameters>\n"
    "    </template>\n</templates>\n";

class KvToolFormatsTest : public KvToolFixture
{};

// The runner takes a workflow command per line; a file name with the
// separators of its properties must not end them.
TEST_F(KvToolFormatsTest, githubWritesAWorkflowCommandForEachFinding)
{
    // The comma and the colon would end a property of the command, so they must come out as %2C
    // and %3A; the percent sign of the second name becomes %25, or it would be read as an escape
    // itself.
    write("a,b:c.tcmd", ErrorAndWarning);
    // Needs "this->": the variable being declared is already in scope here and hides the fixture's
    // run().
    const KvToolRun run = this->run("validate", {"--format=github", "a,b:c.tcmd", "gone%.tcmd"});
    EXPECT_EQ(run.exitCode, 2);
    // The missing file comes first although it is given last. The message after "::" keeps its
    // commas and colons, as only the properties end at them.
    EXPECT_EQ(run.out, "::error file=gone%25.tcmd,title=input-not-found::no such file or directory\n"
                       "::error file=a%2Cb%3Ac.tcmd,line=3,col=25,title=tcmd-unknown-property::unknown template "
                       "property 'levl' of template 'T', did you mean 'level'?\n"
                       "::warning file=a%2Cb%3Ac.tcmd,line=6,col=13,title=tcmd-duplicate-luid::parameters 1 and 2 of "
                       "template 'T' share luid 1, so the host cannot tell them apart: give each parameter its own "
                       "luid (a parameter without one has luid 1)\n");
    // The missing file counts as an error but not as a file checked.
    EXPECT_EQ(run.err, "1 file checked: 2 errors, 1 warning\n");
}

TEST_F(KvToolFormatsTest, junitHasATestCaseForEachFileFailingOnItsErrors)
{
    write("tpl/bad.tcmd", ErrorAndWarning);
    write("tpl/good.tcmd", "<templates>\n    <template name=\"G\"/>\n</templates>\n");
    // The same three files twice, to show that the option moves the warning and changes none of
    // the totals.
    for (const bool warningsAsErrors : {false, true}) {
        SCOPED_TRACE(warningsAsErrors);
        QStringList arguments{"--format=junit", "tpl", "gone.tcmd"};
        if (warningsAsErrors)
            arguments.prepend("--warnings-as-errors");
        const KvToolRun run = this->run("validate", arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Unlike the github format, this one prints no summary.
        EXPECT_EQ(run.err, "");
        QXmlStreamReader reader(run.out);
        QStringList seen;
        QString testCase;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = reader.name().toString();
            // The three cases are the bad, the good and the missing file. A file counts as one
            // failure however many findings it has, and the missing one counts as an error.
            if (name == "testsuite") {
                EXPECT_EQ(reader.attributes().value("tests").toString(), "3");
                EXPECT_EQ(reader.attributes().value("failures").toString(), "1");
                EXPECT_EQ(reader.attributes().value("errors").toString(), "1");
            } else if (name == "testcase") {
                // Remembered for the elements inside this test case, which come next in the
                // stream.
                testCase = reader.attributes().value("name").toString();
            } else if (name != "testsuites") {
                // With the findings it lists, one a line.
                const int lines = reader.readElementText().count('\n') + 1;
                // Two findings are split by one line end, so "failure 2" is a count of 1 plus 1.
                // The good file adds nothing, so a failure in it would show up here.
                seen.append(QStringLiteral("%1 %2 %3").arg(testCase, name).arg(lines));
            }
        }
        // The loop also ends where the XML is broken, so this is what tells a whole document from
        // a cut one.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        // The warning beside the error, or among the failures.
        EXPECT_EQ(seen, warningsAsErrors ? QStringList({"tpl/bad.tcmd failure 2", "gone.tcmd error 1"})
                                         : QStringList({"tpl/bad.tcmd failure 1", "tpl/bad.tcmd system-out 1",
                                             "gone.tcmd error 1"}));
    }
}

TEST_F(KvToolFormatsTest, theSarifRunTellsItsExitStatusAndWhereTheRulesPageIs)
{
    // With the name spelt right only the warning about the shared luid is left.
    write("warning.tcmd", QByteArray(ErrorAndWarning).replace("levl", "level"));
    const struct
    {
        QStringList arguments;
        int exitCode;
    } cases[] = {{{"warning.tcmd"}, 0}, {{"--warnings-as-errors", "warning.tcmd"}, 1}, {{"gone.tcmd"}, 2}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = this->run("validate", QStringList{"--format=sarif"} + expected.arguments);
        EXPECT_EQ(run.exitCode, expected.exitCode);
        const QJsonObject log = run.json().value("runs").toArray().at(0).toObject();
        // Errors in the files still make a successful execution with exit code 1; only code 2 says
        // that the run could not do its work.
        EXPECT_EQ(log.value("invocations").toArray(),
            QJsonArray(
                {QJsonObject{{"executionSuccessful", expected.exitCode != 2}, {"exitCode", expected.exitCode}}}));
        // mid(6) drops the length of "kvtool" from KVTOOL_NAME, so that whatever follows it in the
        // tool's name follows "tarnkv" in the directory's name.
        const QUrl page(log.value("tool").toObject().value("driver").toObject().value("informationUri").toString());
        EXPECT_TRUE(page.isLocalFile()
                    && page.path().endsWith("/doc/tarnkv" + QString(KVTOOL_NAME).mid(6) + "/kvtool-rules.md"))
            << page.toString().toStdString();
    }
}

} // namespace
