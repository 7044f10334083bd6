/*
 * Runs kvtool's show command over small template directories and compares exit status, text output
 * and error output with exact expectations. Each test first writes its .tcmd files into the
 * fixture's directory, since the tool reads them from disk, then calls show() and reads the result
 * as text or as parsed JSON. The text and JSON tests share one template, so both formats are held
 * to the same stored values; the others cover which file a name is taken from and what happens to
 * names that are not found.
 */
#include "KvToolRun.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The values are picked so that what is stored differs visibly from what is written: a renamed
// property, blanks around a number, a number in front of a comma and two strings in one property.
// The second parameter has no description, which the tests expect as an empty string.
const QByteArray LineTemplate =
    "<templates>\n"
    "    <template name=\"line\">\n"
    "        <property name=\"echo\">Line</property>\n"
    "        <property name=\"repeatable\">false</property>\n"
    "        <property name=\"auto_repeat\">on</property>\n"
    "        <property name=\"form_id\"> 12 </property>\n"
    "        <parameters>\n"
    "            <parameter luid=\"1\" type=\"point\" trigger=\"true\" description=\"First\">\n"
    "                <property name=\"prompt\">Pick</property>\n"
    "                <property name=\"list\">4</property>\n"
    "            </parameter>\n"
    "            <parameter luid=\"2\" type=\"option\" checker=\"true\">\n"
    "                <property name=\"switch\">3,fast</property>\n"
    "                <property name=\"dim\"><string>a</string><string>b</string></property>\n"
    "            </parameter>\n"
    "        </parameters>\n"
    "    </template>\n"
    "</templates>\n";

class KvToolShowTest : public KvToolFixture
{
protected:
    KvToolRun show(const QStringList& arguments) { return run("show", arguments); }
};

} // namespace

TEST_F(KvToolShowTest, eachPropertyShowsTheKindItWasStoredAs)
{
    write("tpl/line.tcmd", LineTemplate);

    // Only "line" is asked for. In the expected text "3,fast" is split, 3 going to the parameter's
    // switchid and "fast" staying as the property, and the strings a and b are joined to "a@b".
    // last_tpl comes first although its element is second in the file.
    const KvToolRun run = show({"tpl", "line"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // "repeatable" turns into "last_tpl", "on" into true, " 12 " into 12.
    EXPECT_EQ(run.out,
        "template \"line\"\n"
        "  file: tpl/line.tcmd\n"
        "  properties:\n"
        "    last_tpl     bool   false\n"
        "    echo         bytes  \"Line\"\n"
        "    auto_repeat  bool   true\n"
        "    form_id      int    12\n"
        "  parameters: 2\n"
        "    [1] luid 1, type point (5), trigger true, checker false, switchid 0, description \"First\"\n"
        "        prompt  bytes  \"Pick\"\n"
        "        list    int    4\n"
        "    [2] luid 2, type option (7), trigger false, checker true, switchid 3, description \"\"\n"
        "        switch  bytes  \"fast\"\n"
        "        dim     bytes  \"a@b\"\n");
}

TEST_F(KvToolShowTest, jsonGivesTheValuesTheirJsonTypes)
{
    write("tpl/line.tcmd", LineTemplate);

    const KvToolRun run = show({"--format=json", "tpl"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject document = run.json();
    EXPECT_EQ(document.value("command").toString(), "show");
    EXPECT_EQ(document.value("directory").toString(), "tpl");
    EXPECT_EQ(document.value("missing").toArray(), QJsonArray());
    const QJsonArray templates = document.value("templates").toArray();
    // A wrong count ends the test here, as at(0) of an empty array would only give an undefined
    // value and a row of misleading failures.
    ASSERT_EQ(templates.size(), 1);
    const QJsonObject line = templates.at(0).toObject();
    EXPECT_EQ(line.value("name").toString(), "line");
    EXPECT_EQ(line.value("file").toString(), "tpl/line.tcmd");
    EXPECT_EQ(line.value("properties").toArray(),
        (QJsonArray{QJsonObject{{"name", "last_tpl"}, {"kind", "bool"}, {"value", false}},
            QJsonObject{{"name", "echo"}, {"kind", "bytes"}, {"value", "Line"}},
            QJsonObject{{"name", "auto_repeat"}, {"kind", "bool"}, {"value", true}},
            QJsonObject{{"name", "form_id"}, {"kind", "int"}, {"value", 12}}}));
    const QJsonArray parameters = line.value("parameters").toArray();
    ASSERT_EQ(parameters.size(), 2);
    // The whole object is compared, so a key added to the output of a parameter fails here too.
    EXPECT_EQ(parameters.at(1).toObject(),
        (QJsonObject{{"luid", 2}, {"type", "option"}, {"typeNumber", 7}, {"trigger", false}, {"checker", true},
            {"switchid", 3}, {"description", ""},
            {"properties", QJsonArray{QJsonObject{{"name", "switch"}, {"kind", "bytes"}, {"value", "fast"}},
                               QJsonObject{{"name", "dim"}, {"kind", "bytes"}, {"value", "a@b"}}}}}));
}

TEST_F(KvToolShowTest, everyTemplateIsWhatAFirstRequestGets)
{
    // "b" of shapes.tcmd is read with "a", yet a request for "b" reads z.tcmd, the map's choice.
    write("tpl/shapes.tcmd",
        templateFile({"a", "b"})
            .replace("<template name=\"b\">", "<template name=\"b\"><property name=\"echo\">shapes</property>"));
    write("tpl/z.tcmd",
        templateFile({"b", "c"})
            .replace("<template name=\"b\">", "<template name=\"b\"><property name=\"echo\">z</property>"));

    const KvToolRun run = show({"--format=json", "tpl"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonArray templates = run.json().value("templates").toArray();
    ASSERT_EQ(templates.size(), 3);
    QStringList shown;
    for (const QJsonValue& tpl : templates)
        shown.append(tpl.toObject().value("name").toString() + '@' + tpl.toObject().value("file").toString());
    // The two files hold four templates, but "b" is shown once.
    EXPECT_EQ(shown, (QStringList{"a@tpl/shapes.tcmd", "b@tpl/z.tcmd", "c@tpl/z.tcmd"}));
    EXPECT_EQ(templates.at(1).toObject().value("properties").toArray().at(1).toObject().value("value").toString(), "z");
}

TEST_F(KvToolShowTest, aNameThePoolDoesNotFindIsReported)
{
    write("tpl/line.tcmd", templateFile({"line"}));
    // An unknown element and no closing tags: the name stands in the file, yet no template can be
    // loaded from it.
    write("tpl/broken.tcmd", "<templates>\n    <template name=\"broken\"><bogus/>\n");

    // Both names fail alike, in the order given, with exit status 1 and nothing on the standard
    // output.
    const KvToolRun run = show({"tpl", "nothing", "broken"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kvtool: tpl: no template \"nothing\" is found\n"
                       "kvtool: tpl: no template \"broken\" is found\n");
    EXPECT_EQ(show({"--format=json", "tpl", "nothing"}).json().value("missing").toArray(), QJsonArray{"nothing"});

    // A path that is no directory is a different failure from a missing name: 2 instead of 1.
    const KvToolRun notADirectory = show({"tpl/line.tcmd"});
    EXPECT_EQ(notADirectory.exitCode, 2);
    EXPECT_EQ(notADirectory.err, "kvtool: tpl/line.tcmd: no such directory\n");
}
