/*
 * Runs kvtool's map commands in a temporary folder and checks their output, exit codes and the
 * .map file they leave. A test writes template files or a broken map, runs build or show, and
 * compares the text or JSON that comes back; the library's TemplateTools, called directly, gives
 * the reference for the saved file. show needs a saved map, so build has to run with --write
 * before it. The tests that change folder permissions or QT_LOGGING_RULES put them back
 * themselves.
 */
#include "KvToolRun.h"

#include "support/CapturedOutput.h"

#include <tarnkv/TemplateTools.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Velmora::Tarn::Kv::TemplateTools;

namespace {

// Its runs start in dir, so the tests pass relative folders such as "tpl" and expect relative
// paths back.
class KvToolMapTest : public KvToolFixture
{
protected:
    KvToolRun map(const QStringList& arguments) { return run("map", arguments); }
};

} // namespace

TEST_F(KvToolMapTest, buildWriteAndShowGiveOneMap)
{
    write("tpl/shapes.tcmd", templateFile({"circle", "Arc"}));
    write("tpl/line.tcmd", templateFile({"line"}));
    // Both files define "dup": the library prints that, which stays off the standard output.
    write("tpl/a.tcmd", templateFile({"dup", "a"}));
    write("tpl/b.tcmd", templateFile({"dup", "b"}));
    // Seven templates give five entries. "dup" is listed once, with b.tcmd, and "line", alone in a
    // file of its own name, has no entry, while "a" has one, as a.tcmd holds "dup" too. "Arc"
    // comes before "a" because capitals sort first by character code.
    const QByteArray expected = "Arc\ttpl/shapes.tcmd\n"
                                "a\ttpl/a.tcmd\n"
                                "b\ttpl/b.tcmd\n"
                                "circle\ttpl/shapes.tcmd\n"
                                "dup\ttpl/b.tcmd\n";

    const KvToolRun built = map({"build", "tpl"});
    EXPECT_EQ(built.exitCode, 0);
    EXPECT_EQ(built.out, expected);
    EXPECT_EQ(built.err, "");
    // Without --write, build just prints. This has to be checked before the next run creates the
    // file.
    EXPECT_FALSE(TemplateTools::isMapExist(dir.filePath("tpl")));

    const KvToolRun written = map({"build", "--write", "tpl"});
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.out, expected);
    // The count goes to standard error, so standard output stays the same map with or without
    // --write.
    EXPECT_EQ(written.err, "5 entries written to tpl/.map\n");

    // The file the library itself writes for that directory.
    QTemporaryDir reference;
    QHash<QString, QString> templateMap;
    printedBy([&] {
        TemplateTools tools;
        // Scans the folder that kvtool scanned but saves elsewhere, so kvtool's own .map is left
        // as it was for the comparison.
        tools.buildMap(dir.filePath("tpl"), templateMap);
        tools.saveMap(reference.filePath(".map"), templateMap);
    });
    EXPECT_EQ(contentOf(dir.filePath("tpl/.map")), contentOf(reference.filePath(".map")));

    const KvToolRun shown = map({"show", "tpl"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.out, expected);
    // Only the duplicate is left to report: the saved map is up to date.
    const KvToolRun checked = kvtool({"check", "tpl"}, dir.path());
    EXPECT_FALSE(checked.out.contains(".map")) << checked.out.toStdString();
}

TEST_F(KvToolMapTest, aScanThatStopsInAFileIsSaidWithItsPlace)
{
    write("tpl/shapes.tcmd", "<templates>\n    <template name=\"circle\">\n    </template>\n    <template name=''>\n"
                             "    </template>\n    <template name=\"arc\">\n    </template>\n</templates>\n");
    const KvToolRun built = map({"build", "tpl"});
    // A scan that stops early is no failure: what came before the stop is still printed and the
    // exit code stays 0.
    EXPECT_EQ(built.exitCode, 0);
    EXPECT_EQ(built.out, "circle\ttpl/shapes.tcmd\n");
    EXPECT_EQ(built.err, "kvtool: tpl/shapes.tcmd:4: the scan of this file stops at this template line (\"template "
                         "name is not defined\"): the templates after it are not mapped; \"kvtool check tpl\" names "
                         "them\n");
    const QJsonArray stops = map({"build", "--format=json", "tpl"}).json().value("scanStops").toArray();
    // An assertion that ends the test, because the first element is read next.
    ASSERT_EQ(stops.size(), 1);
    EXPECT_EQ(stops.at(0).toObject(),
        (QJsonObject{{"file", "tpl/shapes.tcmd"}, {"line", 4}, {"reason", "template name is not defined"}}));
}

TEST_F(KvToolMapTest, jsonListsTheEntriesInNameOrder)
{
    write("tpl/shapes.tcmd", templateFile({"circle", "arc"}));
    for (const char* command : {"build", "show"}) {
        SCOPED_TRACE(command);
        if (QByteArray(command) == "show") {
            // The "build" round saved nothing, so the map that "show" reads is written here.
            ASSERT_EQ(map({"build", "--write", "tpl"}).exitCode, 0);
        }
        const KvToolRun run = map({command, "--format=json", "tpl"});
        EXPECT_EQ(run.exitCode, 0);
        const QJsonObject document = run.json();
        EXPECT_EQ(document.value("command").toString(), QStringLiteral("map ") + command);
        EXPECT_EQ(document.value("directory").toString(), "tpl");
        EXPECT_EQ(
            document.value("entries").toArray(), (QJsonArray{QJsonObject{{"name", "arc"}, {"file", "tpl/shapes.tcmd"}},
                                                     QJsonObject{{"name", "circle"}, {"file", "tpl/shapes.tcmd"}}}));
    }
}

TEST_F(KvToolMapTest, whatCannotBeReadOrWrittenExitsWithTwo)
{
    // A plain file given as the folder gets the same message as a missing one.
    write("plain", "x");
    write("tpl/shapes.tcmd", templateFile({"circle", "arc"}));
    // The third line is four blanks and the seven characters of <oops/>, so the error is reported
    // at column 11, the end of that element. No a.tcmd is written: show lists the entry without
    // it.
    write("bad/.map", "<maps>\n    <map key=\"a\" value=\"a.tcmd\"/>\n    <oops/>\n</maps>\n");
    const struct
    {
        QStringList arguments;
        QByteArray out;
        QByteArray said;
    } cases[] = {
        {{"build", "plain"}, "", "kvtool: plain: no such directory\n"},
        {{"show", "missing"}, "", "kvtool: missing: no such directory\n"},
        {{"show", "tpl"}, "", "kvtool: tpl: no saved map (.map)\n"},
        // What was read before the error counts for a pool, so it is shown.
        {{"show", "bad"}, "a\tbad/a.tcmd\n",
            "kvtool: An error has occurred while loading .map at line 3, column 11: Unexpected element oops\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = map(expected.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, expected.out);
        EXPECT_EQ(run.err, expected.said);
    }

    // Creating .map needs write permission on the folder itself; read and execute stay, so the
    // templates can still be scanned.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("tpl"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Called directly because run() takes no permissions. Applied makes the child drop the
    // capabilities by which root would write here in spite of the mode.
    const KvToolRun unwritable = kvtool({"map", "build", "--write", "tpl"}, dir.path(), FilePermissions::Applied);
    // Put back before any check can leave the test, so that the temporary folder can be emptied
    // and removed.
    QFile::setPermissions(
        dir.filePath("tpl"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (unwritable.exitCode == 0)
        GTEST_SKIP() << "file permissions do not apply here";
    EXPECT_EQ(unwritable.exitCode, 2);
    // The map is printed even though saving it fails.
    EXPECT_EQ(unwritable.out, "arc\ttpl/shapes.tcmd\ncircle\ttpl/shapes.tcmd\n");
    EXPECT_TRUE(unwritable.err.startsWith("kvtool: tpl/.map: Can not write to file .map: "))
        << unwritable.err.toStdString();
    EXPECT_FALSE(TemplateTools::isMapExist(dir.filePath("tpl")));
}

// kvtool quotes the library's messages, so rules that switch the library's
// logging categories off must not take the reason out of its report.
TEST_F(KvToolMapTest, theLibrarysReasonStaysInTheReportWhateverTheLoggingRules)
{
    write("bad/.map", "<maps>\n    <map key=\"a\" value=\"a.tcmd\"/>\n    <oops/>\n</maps>\n");
    // A null value means the variable was unset, which differs from set but empty; the end of the
    // test restores either state.
    const QByteArray saved = qgetenv("QT_LOGGING_RULES");
    for (const char* rules : {"tarnkv.*=false", "tarnkv.template.debug=false", "*.debug=false"}) {
        SCOPED_TRACE(rules);
        // Set in this process, the variable is inherited by the kvtool child. The checks in this
        // loop are EXPECTs, so a failed one still reaches the restore below.
        qputenv("QT_LOGGING_RULES", rules);
        const KvToolRun run = map({"show", "bad"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err,
            "kvtool: An error has occurred while loading .map at line 3, column 11: Unexpected element oops\n");
    }
    if (saved.isNull())
        qunsetenv("QT_LOGGING_RULES");
    else
        qputenv("QT_LOGGING_RULES", saved);
}
