/*
 * Runs kvtool with --fix on small files and compares what is then on disk byte for byte, together
 * with the exit code and the summary on standard error. A test writes its inputs below the
 * fixture's directory, runs kvtool there and gets the files back through read(). The order of runs
 * counts: a run with --fix changes the input of the next, so output that describes the unmended
 * file is taken before it. Beside the files that must change stand those that must not: under
 * --diff, where a correction is doubtful, in another encoding, or where a map would lose an entry.
 */
#include "KvToolRun.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class KvToolFixTest : public KvToolFixture
{
protected:
    // The name is relative to the test's directory, as it is for write(). Tests compare the bytes
    // as they are, so a changed line end or a lost blank fails them too.
    QByteArray read(const QString& name) const { return contentOf(dir.filePath(name)); }
};

// A template with one mistake of each kind that has a certain fix, in a
// file whose line ends, comments, blanks and declaration must all stay.
const QByteArray Mistaken = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                            "<!-- tabs,\tCR LF and comments stay -->\r\n"
                            "<templates>\r\n"
                            "\t<template name=\"box\">\r\n"
                            "\t\t<property   name=\"levl\" >1</property>\r\n"
                            "\t\t<paramters>\r\n"
                            "\t\t\t<parameter luid=\"1\" tpye=\"point\" trigger=\"ture\">\r\n"
                            "\t\t\t\t<property name=\"disable_hi\">Flase</property>\r\n"
                            "\t\t\t</parameter>\r\n"
                            "\t\t</paramters>\r\n"
                            "\t</template>\r\n"
                            "</templates>";
// Derived from Mistaken, so the two can differ only where a replacement applies. The copy is
// needed because replace() edits in place. Five replacements stand for the five fixes the summary
// counts: "paramters>" matches both the start and the end tag, and the pair is one fix.
const QByteArray Mended = QByteArray(Mistaken)
                              .replace("\"levl\"", "\"level\"")
                              .replace("paramters>", "parameters>")
                              .replace("tpye=", "type=")
                              .replace("\"ture\"", "\"true\"")
                              .replace(">Flase<", ">false<");

} // namespace

TEST_F(KvToolFixTest, fixWritesTheCertainFixesAndLeavesEveryOtherByte)
{
    // Mistaken has no line end after its last tag, so this also shows that none is added.
    write("tpl/box.tcmd", Mistaken);
    const KvToolRun run = kvtool({"validate", "--fix", "tpl"}, dir.path());
    EXPECT_EQ(read("tpl/box.tcmd"), Mended);
    // What is left is judged again: nothing.
    EXPECT_EQ(run.exitCode, 0);
    // Both the list of findings and the summary below are about the mended file; the exit code
    // would be 1 if an error were left.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "5 fixes in 1 file, written\n1 file checked: 0 errors, 0 warnings\n");

    // The end tag of an element that holds one of its name is its own; the
    // one inside, in its place once the outer is mended, has its fix then.
    write("tpl/nested.tcmd",
        "<templates><template name=\"n\"><paramters><paramters/></paramters></template></templates>\n");
    // Asked for before --fix runs, while both elements are still misspelt. The first violation is
    // the outer element, whose name stands in two tags.
    const QJsonObject outer =
        kvtool({"validate", "--format=json", "tpl/nested.tcmd"}, dir.path()).json().value("violations")[0].toObject();
    const QJsonArray replacements = outer.value("fix").toObject().value("replacements").toArray();
    // An assertion that ends the test, since at(0) and at(1) below need both entries.
    ASSERT_EQ(replacements.size(), 2);
    // Columns count from 1: "<templates>" fills 1 to 11 and the template's tag 12 to 30, so the
    // outer "<" is at 31 and its name at 32.
    EXPECT_EQ(replacements.at(0).toObject().value("column").toInt(), 32);
    // The inner element fills columns 42 to 53, the outer "</" is at 54 and 55, and its name
    // starts at 56. A search for the next "paramters" would have hit the inner one at 43 instead.
    EXPECT_EQ(replacements.at(1).toObject().value("column").toInt(), 56);
    // One run mends both levels. The same misspelling gets two different names by its place:
    // "parameters" inside the template, then "parameter" inside the "parameters" just mended.
    kvtool({"validate", "--fix", "tpl/nested.tcmd"}, dir.path());
    EXPECT_EQ(read("tpl/nested.tcmd"),
        "<templates><template name=\"n\"><parameters><parameter/></parameters></template></templates>\n");
}

TEST_F(KvToolFixTest, fixDiffPrintsTheFixesAsAUnifiedDiffAndWritesNothing)
{
    write("box.tcmd", "<templates>\n"
                      "    <template name=\"box\">\n"
                      "        <property name=\"levl\">1</property>\n"
                      "        <property name=\"echo\">E</property>\n"
                      "        <property name=\"form_id\">1</property>\n"
                      "        <property name=\"icon_id\">1</property>\n"
                      "        <property name=\"scope\">1</property>\n"
                      "        <property name=\"term\">T</property>\n"
                      "        <property name=\"init\">I</property>\n"
                      "        <property name=\"custom\">C</property>\n"
                      "        <property name=\"repeatable\">ture</property>\n"
                      "    </template>\n"
                      "</templates>");
    // Kept for two uses: to show that the file is untouched, and as the standard input of the
    // second run.
    const QByteArray before = read("box.tcmd");
    const KvToolRun run = kvtool({"validate", "--fix", "--diff", "box.tcmd"}, dir.path());
    EXPECT_EQ(read("box.tcmd"), before);
    // Each hunk has one line replaced and five of context, hence 6 lines on both sides. The second
    // ends at the file's last line, which has no line end, so the marker for that must follow it.
    EXPECT_EQ(run.out, "--- box.tcmd\n"
                       "+++ box.tcmd\n"
                       "@@ -1,6 +1,6 @@\n"
                       " <templates>\n"
                       "     <template name=\"box\">\n"
                       "-        <property name=\"levl\">1</property>\n"
                       "+        <property name=\"level\">1</property>\n"
                       "         <property name=\"echo\">E</property>\n"
                       "         <property name=\"form_id\">1</property>\n"
                       "         <property name=\"icon_id\">1</property>\n"
                       "@@ -8,6 +8,6 @@\n"
                       "         <property name=\"term\">T</property>\n"
                       "         <property name=\"init\">I</property>\n"
                       "         <property name=\"custom\">C</property>\n"
                       "-        <property name=\"repeatable\">ture</property>\n"
                       "+        <property name=\"repeatable\">true</property>\n"
                       "     </template>\n"
                       " </templates>\n"
                       "\\ No newline at end of file\n");
    EXPECT_EQ(run.err, "2 fixes in 1 file, nothing written\n");
    // The status of the findings the diff mends.
    EXPECT_EQ(run.exitCode, 1);

    // What an editor pipes in is fixed as the file it names.
    const KvToolRun piped = kvtool({"validate", "--fix", "--diff", "-", "--stdin-filename", "box.tcmd"}, dir.path(),
        FilePermissions::AsInherited, before);
    // Equal to the last byte, so the "---" and "+++" lines name box.tcmd here too, and not the "-"
    // that was given.
    EXPECT_EQ(piped.out, run.out);
}

TEST_F(KvToolFixTest, aFixIsMadeOnlyWhereItIsCertain)
{
    // Each content is put inside a template and has one finding that --fix must leave alone.
    const struct
    {
        // Shown by SCOPED_TRACE when a case fails.
        const char* title;
        // The second case would get two "type" attributes in one tag, which is not well-formed
        // XML. In the third, &#117; is the letter u, so the value reads "ture" while the file
        // holds other bytes; in the last, the value stands inside the CDATA markup.
        QByteArray content;
    } cases[] = {
        {"two types as close as each other", "<parameters><parameter type=\"pint\"/></parameters>"},
        {"a name the tag has already", "<parameters><parameter tpye=\"point\" type=\"point\"/></parameters>"},
        {"a value written with a reference", "<property name=\"repeatable\">t&#117;re</property>"},
        {"no name close enough", "<property name=\"colour\">red</property>"},
        {"a value in a CDATA section", "<property name=\"repeatable\"><![CDATA[ture]]></property>"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        const QByteArray content = "<templates><template name=\"T\">" + expected.content + "</template></templates>\n";
        write("t.tcmd", content);
        const KvToolRun run = kvtool({"validate", "--fix", "t.tcmd"}, dir.path());
        // Compared with the whole content, so a file written back with even a different line end
        // would fail.
        EXPECT_EQ(read("t.tcmd"), content);
        // The finding is still reported as an error, although nothing could be done about it.
        EXPECT_EQ(run.exitCode, 1);
        // Only the start is compared, as the findings that are left are summed up after it.
        EXPECT_TRUE(run.err.startsWith("0 fixes in 0 files, written\n")) << run.err.toStdString();
    }

    // A file in another encoding than UTF-8 keeps its bytes.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                              "<templates><template name=\"T\"><property name=\"echo\">\xe9</property>"
                              "<property name=\"levl\">1</property></template></templates>\n";
    // The name "levl" is mended in the UTF-8 files of the other tests. Here the byte E9 is a
    // letter in ISO-8859-1 but no valid UTF-8 before "<", and the file is left whole, the certain
    // correction included.
    write("latin1.tcmd", latin1);
    kvtool({"validate", "--fix", "latin1.tcmd"}, dir.path());
    EXPECT_EQ(read("latin1.tcmd"), latin1);
}

TEST_F(KvToolFixTest, findingsCarryTheirFixInJsonAndSarif)
{
    // The line break after the template's tag makes line and column differ from the byte offset,
    // so the two ways of giving the place are checked apart.
    write("t.tcmd", "<templates><template name=\"T\">\n<property name=\"levl\">1</property></template></templates>\n");
    const QJsonObject violation = kvtool({"validate", "--format=json", "t.tcmd"}, dir.path())
                                      .json()
                                      .value("violations")
                                      .toArray()
                                      .at(0)
                                      .toObject();
    EXPECT_EQ(violation.value("fix").toObject(),
        (QJsonObject{{"description", "replace 'levl' with 'level'"},
            {"replacements", QJsonArray{QJsonObject{{"line", 2}, {"column", 17}, {"endLine", 2}, {"endColumn", 21},
                                 {"byteOffset", 47}, {"byteLength", 4}, {"text", "level"}}}}}));

    // Neither this run nor the one before has --fix, so both describe the same unmended file.
    const QJsonObject result = kvtool({"validate", "--format=sarif", "t.tcmd"}, dir.path())
                                   .json()
                                   .value("runs")[0]
                                   .toObject()
                                   .value("results")[0]
                                   .toObject();
    // The same region as in the JSON output, with the end column again one past the text. SARIF
    // puts the replacements under the file they belong to, so the path is given once for them.
    EXPECT_EQ(result.value("fixes").toArray(),
        (QJsonArray{QJsonObject{{"description", QJsonObject{{"text", "replace 'levl' with 'level'"}}},
            {"artifactChanges",
                QJsonArray{QJsonObject{{"artifactLocation", QJsonObject{{"uri", "t.tcmd"}}},
                    {"replacements",
                        QJsonArray{QJsonObject{{"deletedRegion", QJsonObject{{"startLine", 2}, {"startColumn", 17},
                                                                     {"endLine", 2}, {"endColumn", 21}}},
                            {"insertedContent", QJsonObject{{"text", "level"}}}}}}}}}}}));

    // With --fix, the document says what was fixed.
    const QJsonObject fixed = kvtool({"validate", "--fix", "--format=json", "t.tcmd"}, dir.path()).json();
    // The violations below are those left after mending, so what was mended is told only by
    // "fixed" and the count in the summary.
    EXPECT_EQ(fixed.value("fixed").toArray(), QJsonArray{"t.tcmd"});
    EXPECT_EQ(fixed.value("summary").toObject().value("fixes").toInt(), 1);
    EXPECT_EQ(fixed.value("violations").toArray(), QJsonArray());
}

TEST_F(KvToolFixTest, checkFixRebuildsAStaleMapAsMapBuildWritesIt)
{
    // The map below is stale in two ways: it lacks "arc", which this file defines, and it has
    // "gone", whose file does not exist.
    write("tpl/shapes.tcmd", templateFile({"circle", "arc"}));
    write("tpl/.map", "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                      "    <map key=\"circle\" value=\"shapes.tcmd\"/>\n"
                      "    <map key=\"gone\" value=\"gone.tcmd\"/>\n"
                      "</maps>\n");
    // However many entries are wrong, rebuilding the map counts as one fix, and the check that
    // follows finds nothing.
    const KvToolRun fixed = kvtool({"check", "--fix", "tpl"}, dir.path());
    EXPECT_EQ(fixed.exitCode, 0);
    EXPECT_EQ(fixed.out, "");
    EXPECT_EQ(fixed.err, "1 fix in 1 file, written\n1 file in 1 directory checked: 0 errors, 0 warnings\n");
    // Read before the next command, which writes the same map again; the comparison would
    // otherwise be of the file with itself.
    const QByteArray rebuilt = read("tpl/.map");
    kvtool({"map", "build", "--write", "tpl"}, dir.path());
    EXPECT_EQ(rebuilt, read("tpl/.map"));

    // Not where a rebuilt map would lose an entry: one to a file elsewhere that defines it.
    write("common/Up.tcmd", templateFile({"up"}));
    // The "gone" entry is as stale as in the first half, and "circle" and "arc" are missing. A map
    // built from the files in tpl would have no "up", so the map is left as it is, stale entries
    // included.
    const QByteArray kept = "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                            "    <map key=\"gone\" value=\"gone.tcmd\"/>\n"
                            "    <map key=\"up\" value=\"../common/Up.tcmd\"/>\n"
                            "</maps>\n";
    write("tpl/.map", kept);
    kvtool({"check", "--fix", "tpl"}, dir.path());
    EXPECT_EQ(read("tpl/.map"), kept);
}

TEST_F(KvToolFixTest, actionsFixRenamesTheElementsAndAttributesOfTheFormat)
{
    // One misspelt attribute and one misspelt element. The two tags of the element are mended
    // together, which makes 2 fixes and not 3.
    write("act/draw.tqrb", "<Actions name=\"Tarn\" version=\"1700\">\n"
                           "    <Action nmae=\"ID_LINE\"><Scirpt>line</Scirpt></Action>\n"
                           "</Actions>\n");
    const KvToolRun run = kvtool({"actions", "--check", "--fix", "act"}, dir.path());
    EXPECT_EQ(read("act/draw.tqrb"), "<Actions name=\"Tarn\" version=\"1700\">\n"
                                     "    <Action name=\"ID_LINE\"><Script>line</Script></Action>\n"
                                     "</Actions>\n");
    EXPECT_EQ(run.exitCode, 0);
    // The check is of the mended file, where the action is found under its proper name.
    EXPECT_EQ(run.err, "2 fixes in 1 file, written\n1 action in 1 file checked: 0 errors, 0 warnings\n");
}

TEST_F(KvToolFixTest, fixOptionsGivenAmissAreUsageErrors)
{
    // The files named below exist, so a refusal comes from the options: a missing input also gives
    // exit code 2.
    write("t.tcmd", templateFile({"t"}));
    write("a.tqrb", "<Actions/>\n");
    const struct
    {
        QStringList arguments;
        // What standard error starts with; more may follow it.
        QByteArray said;
    } cases[] = {
        {{"validate", "--diff", "t.tcmd"}, "kvtool: --diff shows the fixes of --fix: give both\n"},
        {{"validate", "--fix", "-"}, "kvtool: --fix cannot write standard input: --fix --diff prints the fixes\n"},
        {{"actions", "--fix", "a.tqrb"}, "kvtool: --fix mends what --check finds: give both\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        const KvToolRun run = kvtool(expected.arguments, dir.path());
        // Code 2 alone would not tell a usage error from an unreadable input, so the message is
        // compared as well.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}
