/*
 * Checks that kvtool treats text from standard input, given as the path "-", like a file on disk.
 * The main test runs each command twice, once on a file and once with the same text piped in while
 * the file holds something else, and expects equal output, errors and exit status. The other tests
 * cover the name shown for the input, with and without --stdin-filename, and the messages for
 * wrong combinations.
 */
#include "KvToolRun.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A template 'T' with an unknown property at line 3 and two parameters of one luid.
const QByteArray Mistaken = "<templates>\n"
                            "    <template name=\"T\">\n"
                            "        <property name=\"levl\">1</property>\n"
                            "        <parameters><parameter/><parameter/></parameters>\n"
                            "    </template>\n"
                            "</templates>\n";
// What the disk holds during the piped run, so that reading the disk by mistake gives other
// output.
const QByteArray Clean = "<templates>\n    <template name=\"T\">\n    </template>\n</templates>\n";

// Two mistakes: the type "toogle" and the element Scirpt. Correcting the spelling would leave the
// actions cases with nothing to find.
const QByteArray MistakenActions = "<Actions name=\"Tarn\" version=\"1700\">\n"
                                   "    <Action name=\"ID_LINE\" type=\"toogle\">\n"
                                   "        <Scirpt>line</Scirpt>\n"
                                   "    </Action>\n"
                                   "</Actions>\n";
const QByteArray CleanActions = "<Actions name=\"Tarn\" version=\"1700\">\n"
                                "    <Action name=\"ID_LINE\"><Script>line</Script></Action>\n"
                                "</Actions>\n";

class KvToolStandardInputTest : public KvToolFixture
{
protected:
    // Passes the arguments on unchanged, so a test has to put "-" among them for the input to be
    // read.
    KvToolRun runWithInput(const QStringList& arguments, const QByteArray& input)
    {
        return kvtool(arguments, dir.path(), FilePermissions::AsInherited, input);
    }
};

// Standard input is judged as the file it names would be on disk, whatever
// the disk holds under that name: the same findings, places, caret lines and
// summary, in every format.
TEST_F(KvToolStandardInputTest, standardInputIsJudgedAsTheFileItNamesWouldBe)
{
    const struct
    {
        const char* title;
        QStringList arguments;
        // The path of the file on disk, and what "-" stands for there.
        QString file;
        QString input;
        // The text under test: on disk in the first run, on standard input in the second.
        QByteArray content;
        // Replaces content on disk before the second run.
        QByteArray onDisk;
    } cases[] = {
        {"validate", {"validate", "--caret=always"}, "tpl/T.tcmd", "-", Mistaken, Clean},
        {"validate, json", {"validate", "--format=json"}, "tpl/T.tcmd", "-", Mistaken, Clean},
        {"validate, sarif", {"validate", "--format=sarif"}, "tpl/T.tcmd", "-", Mistaken, Clean},
        {"check, the directory of the file", {"check", "--caret=always"}, "tpl/T.tcmd", "-", Mistaken, Clean},
        {"actions --check", {"actions", "--check", "--caret=always"}, "act/draw.tqrb", "-", MistakenActions,
            CleanActions},
        {"actions", {"actions"}, "act/draw.tqrb", "-", MistakenActions, CleanActions},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write(expected.file, expected.content);
        // check takes a directory, so "tpl/T.tcmd" becomes "tpl"; the other commands take the file
        // itself.
        const QString path = expected.arguments.first() == "check" ? QFileInfo(expected.file).path() : expected.file;
        const KvToolRun fromDisk = kvtool(expected.arguments + QStringList{path}, dir.path());
        write(expected.file, expected.onDisk);
        // The same name goes to --stdin-filename, as it appears in the findings that are compared.
        const KvToolRun fromInput = runWithInput(
            expected.arguments + QStringList{"-", "--stdin-filename", expected.file}, expected.content);
        EXPECT_EQ(fromInput.out, fromDisk.out);
        EXPECT_EQ(fromInput.err, fromDisk.err);
        EXPECT_EQ(fromInput.exitCode, fromDisk.exitCode);
        // Guards the comparisons above: the file now on disk gives different output, so equal
        // results can only come from the input.
        EXPECT_NE(fromInput.out, kvtool(expected.arguments + QStringList{path}, dir.path()).out);
    }
}

TEST_F(KvToolStandardInputTest, aFileNamedByStandardInputNeedNotExistAndWithoutANameItIsStdin)
{
    // The directory "new" is not made by this test; the name serves only for the report.
    const KvToolRun named = runWithInput({"validate", "-", "--stdin-filename", "new/T.tcmd"}, Mistaken);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.out.startsWith("new/T.tcmd:3:")) << named.out.toStdString();
    // The unknown property is the error and the repeated luid the warning.
    EXPECT_EQ(named.err, "1 file checked: 1 error, 1 warning\n");

    const KvToolRun unnamed = runWithInput({"validate", "-"}, Mistaken);
    EXPECT_TRUE(unnamed.out.startsWith("<stdin>:3:")) << unnamed.out.toStdString();
    const KvToolRun actions = runWithInput({"actions", "--check", "-"}, MistakenActions);
    EXPECT_TRUE(actions.out.startsWith("<stdin>:")) << actions.out.toStdString();
}

TEST_F(KvToolStandardInputTest, standardInputGivenAmissIsSaid)
{
    write("tpl/T.tcmd", Clean);
    const struct
    {
        QStringList arguments;
        int exitCode;
        // The start of the standard output followed by the error output, since a refused command
        // line and a finding may be said on different streams.
        QByteArray said;
    } cases[] = {
        {{"validate", "-", "-"}, 2, "kvtool: \"-\" given twice: standard input is read once\n"},
        {{"validate", "tpl", "--stdin-filename", "tpl/T.tcmd"}, 2,
            "kvtool: --stdin-filename names standard input, which is read for the PATH \"-\"\n"},
        {{"check", "-"}, 2,
            "<stdin>: error: no such file: check reads standard input as the text of a template file of a directory, "
            "with the other files there (\"kvtool validate -\" takes any name) [input-not-found]\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = runWithInput(expected.arguments, Clean);
        EXPECT_EQ(run.exitCode, expected.exitCode);
        EXPECT_TRUE((run.out + run.err).startsWith(expected.said)) << (run.out + run.err).toStdString();
    }
}

} // namespace
