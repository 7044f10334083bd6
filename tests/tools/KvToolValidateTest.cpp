/*
 * Runs the validate command of kvtool on small template files and compares its exit code, standard
 * output and standard error with fixed expectations. A test writes its files below the fixture's
 * directory, passes their relative names, and reads the result from a KvToolRun. Two helpers build
 * the XML so that the line and column of a mistake can be worked out by counting characters. Two
 * more ask the library itself where its first violation lies, which ties the tool's places to the
 * library's. Exit code 0 goes with files that pass, 1 with findings that fail them, and 2 with
 * unusable arguments or inputs that cannot be read.
 */
#include "KvToolRun.h"
#include "support/CapturedOutput.h"
#include "support/QtReaderText.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Velmora::Tarn::Kv::TemplateTools;

namespace {

// A template whose body starts on line 3.
QByteArray inTemplate(const QByteArray& body)
{
    return "<templates>\n    <template name=\"T\">\n" + body + "\n    </template>\n</templates>\n";
}

// A parameter of these attributes, with this options value.
QByteArray withOptions(const QByteArray& attributes, const QByteArray& options)
{
    return inTemplate("        <parameters>\n            <parameter" + attributes
                      + ">\n                <property name=\"options\">" + options
                      + "</property>\n            </parameter>\n        </parameters>");
}

// A parse function that turns down whatever it is given. With it the library reports a violation
// at the options value, which shows where kvtool should place its own finding for a value that a
// regular expression rejects.
bool rejectAll(const char*)
{
    return false;
}

// Adds to the fixture a second opinion on places: the same file is validated by the library in
// this process, and the start of its token is compared with what the separate kvtool run printed.
class KvToolValidateTest : public KvToolFixture
{
protected:
    KvToolRun validate(const QStringList& arguments) { return run("validate", arguments); }

    // The violation that the library's validateTemplate() reports for the
    // file, with every options value rejected if asked.
    TemplateTools::Violation firstViolation(const QString& name, bool rejectOptions = false)
    {
        // A new object for each call, so that the rejecting functions set below are set on this
        // object and not on one that a later call uses.
        TemplateTools tools;
        // The flag is part of the loop condition, so without it the body does not run and no
        // function is set. The numbers stop at 12 because type 13, optgroup, takes no parse
        // function; the usage error test below shows the same limit for kvtool.
        for (int type = 0; rejectOptions && type <= 12; ++type)
            tools.setParseFunction(type, &rejectAll);
        // The result of printedBy() is dropped: what counts here is the violation that the library
        // keeps, not the text it prints.
        printedBy([&] { tools.validateTemplate(dir.filePath(name)); });
        const TemplateTools::Violation violation = tools.lastViolation();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method must return one. An empty violation is therefore still handed back, and the
        // failure names the file.
        EXPECT_FALSE(violation.isEmpty()) << name.toStdString();
        return violation;
    }

    // How kvtool's first finding for the file begins: at the start of the
    // library's token, columns from 1.
    QByteArray firstPlace(const QString& name, bool rejectOptions = false)
    {
        // The severity is part of the result, so it fits findings that are errors and not
        // warnings. The name is filled in first and must hold no marker such as %2, which the next
        // arg() would replace.
        const TemplateTools::Violation violation = firstViolation(name, rejectOptions);
        return QStringLiteral("%1:%2:%3: error: ")
            .arg(name)
            .arg(violation.tokenLine)
            .arg(violation.tokenColumn)
            .toUtf8();
    }
};

} // namespace

// A file without findings leaves standard output empty; the summary goes to standard error, so the
// two can be checked apart.
TEST_F(KvToolValidateTest, validFilesPassWithOnlyTheSummary)
{
    write("tpl/a.tcmd", templateFile({"a"}));
    // The spaces around the number are part of the property's text, and the value must be accepted
    // with them.
    write("tpl/b.tcmd", inTemplate("        <property name=\"no_ftr\"> 1 </property>"));
    write("single.tcmd", templateFile({"single"}));

    // A directory and a single file in one call: two templates from tpl and one named directly
    // make the 3 of the summary.
    const KvToolRun run = validate({"tpl", "single.tcmd"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "3 files checked: 0 errors, 0 warnings\n");
}

TEST_F(KvToolValidateTest, eachViolationIsACompilerLineWithItsRuleAtTheStartOfItsToken)
{
    // Written out of order on purpose of the check below: b comes before A here, but A must be
    // printed first. A comparison by character code would also put A first, so the ignoring of
    // case rests on how the two names differ only in part.
    write("tpl/b.tcmd", inTemplate("        <property name=\"level\">high</property>"));
    write("tpl/A.tcmd", inTemplate("        <property name=\"colour\">red</property>"));
    write("tpl/c.tcmd", templateFile({"c"}));
    // An empty file is still a template by its name, and XML needs a root element, so it is
    // reported as malformed at 1:1 and not skipped.
    write("tpl/d.tcmd", "");
    // Does not end in .tcmd, so reading the directory must pass over it; that is why the summary
    // counts 4 files and not 5.
    write("tpl/notes.txt", "not a template");

    const KvToolRun run = validate({"tpl/"});
    EXPECT_EQ(run.exitCode, 1);
    // In name order ignoring case, and nothing of the library's own messages.
    // At the library's token, but for a property's name, which is placed at itself.
    const QList<QByteArray> lines = run.out.split('\n');
    // Three findings that each end in a line feed split into four pieces, the last one empty. The
    // assertion is fatal because the lines are indexed next.
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    // The lines for b and d are compared with the library's place. The one for A is written out
    // instead, since 8 spaces and the 16 characters of <property name=" put the property's name at
    // column 25, which is not where the library's token starts.
    EXPECT_TRUE(lines.at(1).startsWith(firstPlace("tpl/b.tcmd")));
    EXPECT_TRUE(lines.at(2).startsWith(firstPlace("tpl/d.tcmd")));
    EXPECT_TRUE(lines.at(0).startsWith("tpl/A.tcmd:3:25: error: unknown template property 'colour' of template 'T': "
                                       "the template properties are "))
        << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(0).endsWith(" [tcmd-unknown-property]"));
    EXPECT_EQ(lines.at(1),
        "tpl/b.tcmd:3:32: error: property 'level' of template 'T' expects an integer, got 'high' [tcmd-wrong-value]");
    // The reason comes from QtReaderText, so the wording of Qt's XML reader is not repeated here
    // as a fixed string.
    EXPECT_EQ(lines.at(2), "tpl/d.tcmd:1:1: error: the file is not well-formed XML: "
                               + QtReaderText::prematureEnd().toUtf8() + " [tcmd-malformed]");
    EXPECT_EQ(run.err, "4 files checked: 3 errors, 0 warnings\n");
}

TEST_F(KvToolValidateTest, anInputThatCannotBeReadExitsWithTwo)
{
    write("good.tcmd", templateFile({"good"}));
    // The missing input comes first and must not stop the run: good.tcmd is still validated and is
    // the one file counted, while the one error is that of the missing input.
    const KvToolRun missing = validate({"missing.tcmd", "good.tcmd"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "missing.tcmd: error: no such file or directory [input-not-found]\n");
    EXPECT_EQ(missing.err, "1 file checked: 1 error, 0 warnings\n");

    write("locked.tcmd", templateFile({"locked"}));
    // An empty set of permissions takes away every read bit. The assertion is fatal because the
    // rest of the test means nothing if the file stays as it was.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked.tcmd"), QFileDevice::Permissions()));
    // Calls kvtool() directly instead of validate(), because that is where the FilePermissions
    // argument can be given.
    const KvToolRun locked = kvtool({"validate", "locked.tcmd"}, dir.path(), FilePermissions::Applied);
    // The file's content is valid, so exit code 0 means that it was read in spite of its
    // permissions, as happens for a superuser. The macro returns from the test, so the
    // expectations below are not reached.
    if (locked.exitCode == 0)
        GTEST_SKIP() << "file permissions do not apply here";
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_EQ(locked.out, "locked.tcmd: error: cannot be read: Permission denied [input-unreadable]\n");
}

TEST_F(KvToolValidateTest, optionsRegisterARegularExpressionThatMustMatchTheWholeValue)
{
    // Each case pairs --options arguments with one parameter. Type 7 and option are the same type,
    // and a parameter without a type counts as null, so option=x leaves it alone while null=x
    // rejects it. The expression b is found inside ab but does not cover it, so that value is
    // rejected. With option=x followed by option=.* the second replaces the first, and a|b passes.
    const struct
    {
        const char* title;
        QStringList options;
        QByteArray attributes;
        QByteArray value;
        bool valid;
    } cases[] = {
        {"no expression: any value", {}, " type=\"option\"", "a|b", true},
        {"matched by name", {"option=[a-z](\\|[a-z])*"}, " type=\"option\"", "a|b", true},
        {"rejected by name", {"option=[a-z]+"}, " type=\"option\"", "a|b", false},
        {"rejected by number", {"7=[a-z]+"}, " type=\"option\"", "a|b", false},
        {"a part is not enough", {"option=b"}, " type=\"option\"", "ab", false},
        {"another type keeps the default", {"option=x"}, " type=\"point\"", "a|b", true},
        {"a parameter without type has type null", {"option=x"}, "", "a|b", true},
        {"null by its name", {"null=x"}, "", "a|b", false},
        {"the later one for a type counts", {"option=x", "option=.*"}, " type=\"option\"", "a|b", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write("options.tcmd", withOptions(expected.attributes, expected.value));
        QStringList arguments;
        // Each expression gets a switch of its own and keeps its order, which the case of two
        // expressions for one type depends on.
        for (const QString& option : expected.options)
            arguments << "--options" << option;
        const KvToolRun run = validate(arguments + QStringList{"options.tcmd"});
        EXPECT_EQ(run.exitCode, expected.valid ? 0 : 1);
        if (expected.valid) {
            EXPECT_EQ(run.out, "");
        } else {
            // The library has no expression here: it is made to reject every options value, which
            // yields the same token. The tool's line must begin at that token, although its
            // message speaks of the expression.
            EXPECT_TRUE(run.out.startsWith(firstPlace("options.tcmd", true))) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("which the type's parse function rejects: it must match "))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.endsWith(" [tcmd-options-rejected]\n")) << run.out.toStdString();
        }
    }
}

TEST_F(KvToolValidateTest, aBadOptionsArgumentIsAUsageError)
{
    // The file passes without --options, so the exit code 2 and the empty output below come from
    // the argument alone.
    write("options.tcmd", withOptions(" type=\"option\"", "a"));
    // An argument can fail at each stage: no equals sign, an unknown name (Option differs from
    // option by its case), a number beyond the last type, a type that takes no function, and an
    // expression that does not compile. Type 13 is named optgroup in the message even when given
    // as a number.
    const struct
    {
        QString option;
        QByteArray said;
    } cases[] = {
        {"option", "kvtool: --options option: expected TYPE=REGEX\n"},
        {"Option=x", "kvtool: --options Option=x: unknown parameter type \"Option\"\n"},
        {"13=x", "kvtool: --options 13=x: the type \"optgroup\" takes no parse function\n"},
        {"optgroup=x", "kvtool: --options optgroup=x: the type \"optgroup\" takes no parse function\n"},
        {"14=x", "kvtool: --options 14=x: unknown parameter type \"14\"\n"},
        {"option=(", "kvtool: --options option=(: missing closing parenthesis\n"},
        // Wrapped in the anchors, this would become a valid expression.
        {"option=a)|(b", "kvtool: --options option=a)|(b: unmatched closing parenthesis\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.option.toStdString());
        const KvToolRun run = validate({"--options", expected.option, "options.tcmd"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // Compares the beginning alone, so whatever may follow the first message on standard error
        // is left open.
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}

TEST_F(KvToolValidateTest, jsonHasTheFilesTheViolationsAndTheSummary)
{
    // The property takes on or off, so true is a wrong value. It starts after 8 spaces and the 29
    // characters of <property name="auto_repeat">, at column 38, and its 4 characters end just
    // before column 42.
    write("tpl/bad.tcmd", inTemplate("        <property name=\"auto_repeat\">true</property>"));
    write("tpl/good.tcmd", templateFile({"good"}));

    const KvToolRun run = validate({"--format=json", "tpl", "missing"});
    // The file with a wrong value alone would give 1; the input that was not found raises the exit
    // code to 2.
    EXPECT_EQ(run.exitCode, 2);
    // With JSON the summary is part of the document, so nothing may be left on standard error.
    EXPECT_EQ(run.err, "");
    const QJsonObject document = run.json();
    EXPECT_EQ(document.value("command").toString(), "validate");
    EXPECT_EQ(document.value("version").toString(), KVTOOL_VERSION);
    const QJsonArray files = document.value("files").toArray();
    // The missing input has no entry here, as it was not checked; it appears among the violations
    // instead.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).toObject(), (QJsonObject{{"file", "tpl/bad.tcmd"}, {"valid", false}}));
    EXPECT_EQ(files.at(1).toObject(), (QJsonObject{{"file", "tpl/good.tcmd"}, {"valid", true}}));
    const QJsonArray violations = document.value("violations").toArray();
    ASSERT_EQ(violations.size(), 2);
    // First although it was given last, and without line or column, since there is no text to
    // point into.
    EXPECT_EQ(violations.at(0).toObject(), (QJsonObject{{"file", "missing"}, {"severity", "error"},
                                               {"rule", "input-not-found"}, {"message", "no such file or directory"}}));
    // The library's own words and place go along, its column from 0 just past the token.
    const TemplateTools::Violation library = firstViolation("tpl/bad.tcmd");
    // The two columns measure different things. The tool gives the value's start, counted from 1,
    // which is 38. The library counts 37 characters before the value, 4 in it and 11 in
    // </property>, which makes 52.
    EXPECT_EQ(violations.at(1).toObject(),
        (QJsonObject{{"file", "tpl/bad.tcmd"}, {"line", 3}, {"column", 38}, {"endLine", 3}, {"endColumn", 42},
            {"severity", "error"}, {"rule", "tcmd-wrong-value"},
            {"message", "property 'auto_repeat' of template 'T' expects on or off, got 'true'"},
            {"library", QJsonObject{{"text", "property value error: true"}, {"line", 3}, {"column", 52}}}}));
    EXPECT_EQ(library.text, "property value error: true");
    EXPECT_EQ(library.column, 52);
    EXPECT_EQ(library.tokenColumn, 38);
    // The counts keep the two kinds apart: one file with errors, one input not found, and both
    // together in the number of violations.
    const QJsonObject summary = document.value("summary").toObject();
    EXPECT_EQ(summary.value("files").toInt(), 2);
    EXPECT_EQ(summary.value("filesWithErrors").toInt(), 1);
    EXPECT_EQ(summary.value("notFound").toInt(), 1);
    EXPECT_EQ(summary.value("violations").toInt(), 2);
}

TEST_F(KvToolValidateTest, twoThousandFilesAreAllValidatedAndInParallelAsSerially)
{
    // Filled in the order of i, which has to be the order of the output. That works because the
    // names are padded to four digits and the directories d0 to d6 have one digit each, so name
    // order and number order agree.
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("t%1.tcmd").arg(i, 4, 10, QLatin1Char('0'));
        // True for 3, 703 and 1403, which gives the 3 errors of the summary. The next line is true
        // for 7, 507, 1007 and 1507, the 4 warnings; no number is in both sets.
        const bool bad = i % 700 == 3;
        const bool warned = i % 500 == 7;
        const QByteArray body = bad ? "        <property name=\"level\">x</property>"
                                    : "        <property name=\"level\">1</property>";
        // Spread over directories below the one given, which are read too.
        write(QStringLiteral("many/d%1/").arg(i / 300) + name,
            warned ? inTemplate(body + "\n<parameters><parameter/><parameter/></parameters>") : inTemplate(body));
        if (bad)
            expected.append(
                QStringLiteral("many/d%1/").arg(i / 300) + name
                + ":3:32: error: property 'level' of template 'T' expects an integer, got 'x' [tcmd-wrong-value]");
        if (warned)
            expected.append(
                QStringLiteral("many/d%1/").arg(i / 300) + name
                + ":4:25: warning: parameters 1 and 2 of template 'T' share luid 1, so the host cannot tell them "
                  "apart: give each parameter its own luid (a parameter without one has luid 1) "
                  "[tcmd-duplicate-luid]\n"
                + QStringLiteral("many/d%1/").arg(i / 300) + name + ":4:13: note: parameter 1 has luid 1 too");
    }

    // One job gives the reference. It is checked in full against the expected lines first, so that
    // the comparisons with more jobs compare with a result known to be right.
    const KvToolRun serial = validate({"--jobs", "1", "many"});
    EXPECT_EQ(serial.exitCode, 1);
    EXPECT_EQ(serial.out, expected.join('\n').toUtf8() + '\n');
    // Not a terminal: no progress line.
    EXPECT_EQ(serial.err, "2000 files checked: 3 errors, 4 warnings\n");
    // Files may be finished in another order with several jobs, so equal bytes show that the
    // output does not depend on it. The summary and the exit code must not change either.
    for (const char* jobs : {"3", "8"}) {
        const KvToolRun parallel = validate({"--jobs", jobs, "many"});
        EXPECT_EQ(parallel.out, serial.out) << jobs;
        EXPECT_EQ(parallel.err, serial.err) << jobs;
        EXPECT_EQ(parallel.exitCode, serial.exitCode) << jobs;
    }
    // The same for SARIF, whose results form one document; here the two runs are compared with
    // each other alone.
    EXPECT_EQ(validate({"--format=sarif", "--jobs", "8", "many"}).out,
        validate({"--format=sarif", "--jobs", "1", "many"}).out);
}

TEST_F(KvToolValidateTest, aFileWithSeveralMistakesIsFixedFromOneRun)
{
    // Seven mistakes of different kinds, on purpose inside one another: a wrong property in a
    // parameter with a wrong attribute, and two wrong attributes on one tag. The misspelt paramter
    // is not counted as a parameter, so the element of luid 2 is parameter 1 in the messages and
    // that of luid 3 is parameter 2.
    write("box.tcmd", "<templates>\n"
                      "  <template name=\"box\">\n"
                      "    <property name=\"levl\">1</property>\n"
                      "    <parameters>\n"
                      "      <paramter luid=\"1\"/>\n"
                      "      <parameter luid=\"2\" tpye=\"point\" description=\"Radius\">\n"
                      "        <property name=\"promtp\">Pick</property>\n"
                      "        <property name=\"disable_hi\">ture</property>\n"
                      "      </parameter>\n"
                      "      <parameter luid=\"3\" type=\"pint\" trigger=\"True\"/>\n"
                      "    </parameters>\n"
                      "  </template>\n"
                      "</templates>\n");
    // The output is read by the test and is not a terminal, so the source lines have to be asked
    // for.
    const KvToolRun run = validate({"--caret=always", "box.tcmd"});
    EXPECT_EQ(run.exitCode, 1);
    // The caret at the start of the token, "~" under the rest of it: the
    // attribute, the property's name, the value.
    const QByteArray expected =
        "box.tcmd:3:21: error: unknown template property 'levl' of template 'box', did you mean 'level'? "
        "[tcmd-unknown-property]\n"
        "     3 |     <property name=\"levl\">1</property>\n"
        "       |                     ^~~~\n"
        "box.tcmd:5:7: error: element 'paramter' is not allowed in 'parameters' of template 'box': it takes "
        "'parameter', did you mean 'parameter'? [tcmd-unexpected-element]\n"
        "     5 |       <paramter luid=\"1\"/>\n"
        "       |       ^~~~~~~~~\n"
        "box.tcmd:6:27: error: unknown attribute 'tpye' of parameter 1 ('Radius'): a parameter takes 'luid', 'type', "
        "'description', 'trigger' and 'checker', did you mean 'type'? [tcmd-unexpected-attribute]\n"
        "     6 |       <parameter luid=\"2\" tpye=\"point\" description=\"Radius\">\n"
        "       |                           ^~~~~~~~~~~~\n"
        "box.tcmd:7:25: error: unknown parameter property 'promtp' of parameter 1 ('Radius'), did you mean 'prompt'? "
        "[tcmd-unknown-property]\n"
        "     7 |         <property name=\"promtp\">Pick</property>\n"
        "       |                         ^~~~~~\n"
        "box.tcmd:8:37: error: property 'disable_hi' of parameter 1 ('Radius') expects true or false, got 'ture', "
        "did you mean 'true'? [tcmd-wrong-value]\n"
        "     8 |         <property name=\"disable_hi\">ture</property>\n"
        "       |                                     ^~~~\n"
        "box.tcmd:10:27: error: attribute 'type' of parameter 2 expects a parameter type (null, string, number, "
        "distance, angle, point, entity, option, continue, form, window, command, pin, optgroup), got 'pint', did "
        "you mean 'point'? [tcmd-wrong-attribute-value]\n"
        "    10 |       <parameter luid=\"3\" type=\"pint\" trigger=\"True\"/>\n"
        "       |                           ^~~~~~~~~~~\n"
        "box.tcmd:10:39: error: attribute 'trigger' of parameter 2 expects true or false, got 'True', did you mean "
        "'true'? [tcmd-wrong-attribute-value]\n"
        "    10 |       <parameter luid=\"3\" type=\"pint\" trigger=\"True\"/>\n"
        "       |                                       ^~~~~~~~~~~~~~\n";
    EXPECT_EQ(run.out, expected);
    // The first is the library's.
    EXPECT_EQ(firstViolation("box.tcmd").text, "Unknown template property: levl");
    EXPECT_EQ(run.err, "1 file checked: 7 errors, 0 warnings\n");

    // Without a terminal and without --caret, the compiler lines alone; colour only when asked.
    const KvToolRun plain = validate({"box.tcmd"});
    // One line feed for each of the 7 findings, so no source line and no caret line has slipped
    // in.
    EXPECT_EQ(plain.out.count('\n'), 7);
    EXPECT_FALSE(plain.out.contains("\x1b["));
    const KvToolRun coloured = validate({"--color=always", "box.tcmd"});
    // Bold for the place, bold red for the severity, each reset before the next begins.
    EXPECT_TRUE(coloured.out.startsWith("\x1b[1mbox.tcmd:3:21:\x1b[0m \x1b[1;31merror:\x1b[0m"))
        << coloured.out.toStdString();
}

TEST_F(KvToolValidateTest, theCaretLineOfALongLineShowsTheTokenAndWhatIsAroundIt)
{
    // Characters beyond the BMP: two UTF-16 code units each.
    const auto smiles = [](int count) {
        // In the last case 50 of these and an x are 101 code units. The name begins 16 after them,
        // so a window starting 60 before the name would reach back over the x and 43 units, which
        // is 21 characters and a half. It starts one unit earlier instead and shows 22 whole ones.
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "\xf0\x9f\x98\x80";
        return text;
    };
    // The finding's token is the property's name, 16 code units into the element.
    const QByteArray property = "<property name=\"levl\">1</property>";
    // The length of <property name=", used both for the column and for the space before the caret.
    const int nameAt = 16;
    const QByteArray start = "<templates><template name=\"T\">";
    const QByteArray end = "</template></templates>\n";
    // The window is 160 code units wide, 60 before the token and 100 from its start. Far in, that
    // is 44 spaces and 16 characters of the tag, then 18 of the tag and 82 spaces. Near an end of
    // the line the window shifts to stay 160 wide: 103 before the property, its 34 and the 23 of
    // the closing tags. Dots stand where text was cut off.
    const struct
    {
        const char* title;
        QByteArray before;
        QByteArray after;
        // What the line shows, and what stands before the caret.
        QByteArray shown;
        // Starts with 3 spaces for the dots where the line was cut in front, so 63 is 3 and 60.
        // Tabs are repeated as tabs, which keeps the caret under the token whatever the width of a
        // tab.
        QByteArray caret;
    } cases[] = {
        {"far in", QByteArray(5000, ' '), QByteArray(5000, ' '),
            "..." + QByteArray(60 - nameAt, ' ') + property + QByteArray(66 + nameAt, ' ') + "...",
            QByteArray(63, ' ')},
        {"near the end", QByteArray(5000, ' '), "", "..." + QByteArray(103, ' ') + property + end.chopped(1),
            QByteArray(106 + nameAt, ' ')},
        {"near the start", "", QByteArray(5000, ' '), start + property + QByteArray(96, ' ') + "...",
            QByteArray(start.size() + nameAt, ' ')},
        {"tabs kept", QByteArray(300, '\t'), "", "..." + QByteArray(103, '\t') + property + end.chopped(1),
            "   " + QByteArray(103, '\t') + QByteArray(nameAt, ' ')},
        // The window would start in the second half of a surrogate pair.
        {"characters whole", smiles(50) + "x", QByteArray(5000, ' '),
            "..." + smiles(30 - nameAt / 2) + "x" + property + QByteArray(66 + nameAt, ' ') + "...",
            QByteArray(64, ' ')},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write("long.tcmd", start + expected.before + property + expected.after + end);
        const KvToolRun run = validate({"--caret=always", "long.tcmd"});
        // In UTF-16 code units.
        const QByteArray column = QByteArray::number(
            start.size() + QString::fromUtf8(expected.before).size() + nameAt + 1);
        EXPECT_EQ(run.out, "long.tcmd:1:" + column
                               + ": error: unknown template property 'levl' of template 'T', "
                                 "did you mean 'level'? [tcmd-unknown-property]\n"
                                 "     1 | "
                               + expected.shown
                               + "\n"
                                 "       | "
                               + expected.caret + "^~~~\n");
    }
}

TEST_F(KvToolValidateTest, rulesAreSwitchedByNameAndWarningsFailOnlyWhenAsked)
{
    // Gives a warning, and the next file an error. The level file is printed first by name, so the
    // expected rules below begin with tcmd-wrong-value.
    write("tpl/luids.tcmd", inTemplate("<parameters><parameter luid=\"2\"/><parameter luid=\"2\"/></parameters>"));
    write("tpl/level.tcmd", inTemplate("        <property name=\"level\">high</property>"));
    // With the error's rule disabled the warning remains and the exit code is 0, until
    // --warnings-as-errors makes it 1. With both rules disabled nothing is left to fail. An
    // --enable after a --disable of the same rule brings it back.
    const struct
    {
        QStringList options;
        int exitCode;
        QList<QByteArray> rules;
    } cases[] = {
        {{}, 1, {"tcmd-wrong-value", "tcmd-duplicate-luid"}},
        {{"--disable", "tcmd-wrong-value"}, 0, {"tcmd-duplicate-luid"}},
        {{"--disable", "tcmd-wrong-value", "--warnings-as-errors"}, 1, {"tcmd-duplicate-luid"}},
        {{"--disable", "tcmd-wrong-value", "--disable", "tcmd-duplicate-luid", "--warnings-as-errors"}, 0, {}},
        {{"--disable", "tcmd-wrong-value", "--enable", "tcmd-wrong-value"}, 1,
            {"tcmd-wrong-value", "tcmd-duplicate-luid"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.options.join(' ').toStdString());
        const KvToolRun run = validate(expected.options + QStringList{"tpl"});
        EXPECT_EQ(run.exitCode, expected.exitCode);
        QList<QByteArray> rules;
        for (const QByteArray& line : run.out.split('\n')) {
            // A finding's line ends in its rule in brackets, so the text after the last opening
            // bracket, less the closing one, is the rule's name. Notes belong to a finding and are
            // left out, as is the empty piece after the last line feed.
            if (!line.isEmpty() && !line.contains(": note: "))
                rules.append(line.mid(line.lastIndexOf('[') + 1).chopped(1));
        }
        EXPECT_EQ(rules, expected.rules) << run.out.toStdString();
    }

    // Quiet takes away the summary and nothing of the findings, so standard output has to equal
    // that of a plain run.
    const KvToolRun quiet = validate({"--quiet", "tpl"});
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, validate({"tpl"}).out);
}

TEST_F(KvToolValidateTest, directoriesAreReadRecursivelyAndNoInputIsAUsageError)
{
    // The one template lies two directories below top, with none in top itself, so it is found by
    // recursion alone.
    write("top/sub/deeper/a.tcmd", inTemplate("        <property name=\"level\">x</property>"));
    QDir(dir.path()).mkpath("top/empty");

    const KvToolRun deep = validate({"top"});
    EXPECT_EQ(deep.exitCode, 1);
    EXPECT_TRUE(deep.out.startsWith("top/sub/deeper/a.tcmd:3:32: error: ")) << deep.out.toStdString();

    // Two ways to end up with no file: recursion switched off above the only template, and a
    // directory that is empty. Neither may pass as a successful check of 0 files.
    for (const QStringList& arguments : {QStringList{"--no-recurse", "top"}, QStringList{"top/empty"}}) {
        const KvToolRun none = validate(arguments);
        EXPECT_EQ(none.exitCode, 2);
        EXPECT_EQ(none.out, "");
        EXPECT_TRUE(none.err.startsWith("kvtool: no template file (*.tcmd) in ")) << none.err.toStdString();
    }
}

TEST_F(KvToolValidateTest, sarifHasTheRulesAndTheResultsWithTheirPlaces)
{
    // The space in the name has to appear as %20 in the result's URI.
    write("tpl/my box.tcmd", inTemplate("        <property name=\"level\">high</property>"));
    write("tpl/luids.tcmd", inTemplate("<parameters><parameter/><parameter/></parameters>"));
    const KvToolRun run = validate({"--format=sarif", "tpl", "missing.tcmd"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "");
    const QJsonObject log = run.json();

    // What the SARIF 2.1.0 schema requires, and what code-scanning dashboards read.
    EXPECT_EQ(log.value("version").toString(), "2.1.0");
    EXPECT_TRUE(log.value("$schema").toString().contains("sarif-2.1.0"));
    const QJsonArray runs = log.value("runs").toArray();
    ASSERT_EQ(runs.size(), 1);
    const QJsonObject driver = runs.at(0).toObject().value("tool").toObject().value("driver").toObject();
    EXPECT_EQ(driver.value("name").toString(), "kvtool");
    EXPECT_EQ(driver.value("version").toString(), KVTOOL_VERSION);
    // The list describes rules beyond those that this run reports: map-stale-entry and
    // tqrb-unknown-type are expected in it although no result here has them.
    const QJsonArray rules = driver.value("rules").toArray();
    QStringList ruleIds;
    for (const QJsonValue& rule : rules) {
        const QJsonObject object = rule.toObject();
        ruleIds.append(object.value("id").toString());
        EXPECT_FALSE(object.value("shortDescription").toObject().value("text").toString().isEmpty());
        const QString level = object.value("defaultConfiguration").toObject().value("level").toString();
        EXPECT_TRUE(level == "error" || level == "warning") << level.toStdString();
    }
    EXPECT_TRUE(ruleIds.contains("tcmd-wrong-value"));
    EXPECT_TRUE(ruleIds.contains("map-stale-entry"));
    EXPECT_TRUE(ruleIds.contains("tqrb-unknown-type"));

    const QJsonArray results = runs.at(0).toObject().value("results").toArray();
    // Fatal, because the loop below uses the index of a result for the expected array, which has
    // three entries.
    ASSERT_EQ(results.size(), 3);
    // From the start to just past the end: the token's range, else one
    // character; a finding about a whole file at its start.
    const struct
    {
        const char* ruleId;
        const char* level;
        const char* uri;
        int line;
        int column;
        int endLine;
        int endColumn;
    } expected[] = {
        {"input-not-found", "error", "missing.tcmd", 1, 1, 1, 1},
        {"tcmd-duplicate-luid", "warning", "tpl/luids.tcmd", 3, 25, 3, 26},
        {"tcmd-wrong-value", "error", "tpl/my%20box.tcmd", 3, 32, 3, 36},
    };
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(expected[i].ruleId);
        const QJsonObject result = results.at(i).toObject();
        EXPECT_EQ(result.value("ruleId").toString(), expected[i].ruleId);
        // The index must lead to the same rule in the driver's list as the id, since a reader of
        // SARIF may use either.
        EXPECT_EQ(rules.at(result.value("ruleIndex").toInt()).toObject().value("id").toString(), expected[i].ruleId);
        EXPECT_EQ(result.value("level").toString(), expected[i].level);
        EXPECT_FALSE(result.value("message").toObject().value("text").toString().isEmpty());
        const QJsonObject location =
            result.value("locations").toArray().at(0).toObject().value("physicalLocation").toObject();
        EXPECT_EQ(location.value("artifactLocation").toObject().value("uri").toString(), expected[i].uri);
        const QJsonObject region = location.value("region").toObject();
        EXPECT_EQ(region.value("startLine").toInt(), expected[i].line);
        EXPECT_EQ(region.value("startColumn").toInt(), expected[i].column);
        EXPECT_EQ(region.value("endLine").toInt(), expected[i].endLine);
        EXPECT_EQ(region.value("endColumn").toInt(), expected[i].endColumn);
    }
}

TEST_F(KvToolValidateTest, aMisplacedElementIsSaidToStandInTheElementThatHoldsIt)
{
    // In the first two cases a parameter has already been closed when the wrong element comes. The
    // message must name the element that is still open, not the one that was read last.
    const struct
    {
        const char* title;
        QByteArray body;
        QByteArray said;
    } cases[] = {
        {"in the template, after a parameter",
            "        <parameters><parameter luid=\"1\"/></parameters>\n        <paramters/>",
            "element 'paramters' is not allowed in template 'T': it takes 'property' and 'parameters', did you "
            "mean 'parameters'?"},
        {"in parameters, after a parameter", "        <parameters><parameter luid=\"1\"/><paramter/></parameters>",
            "element 'paramter' is not allowed in 'parameters' of template 'T': it takes 'parameter', did you "
            "mean 'parameter'?"},
        {"in a parameter", "        <parameters><parameter luid=\"1\"><proprety/></parameter></parameters>",
            "element 'proprety' is not allowed in 'parameter' of parameter 1: it takes 'property', did you mean "
            "'property'?"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write("ctx.tcmd", inTemplate(expected.body));
        const KvToolRun text = validate({"ctx.tcmd"});
        // The text before and after the message is included, so the message must match from its
        // first word to its last and not just in part.
        EXPECT_TRUE(text.out.contains(": error: " + expected.said + " [tcmd-unexpected-element]\n"))
            << text.out.toStdString();
        const QJsonArray violations = validate({"--format=json", "ctx.tcmd"}).json().value("violations").toArray();
        // One finding for one mistake; the JSON message then has the same words, without the
        // rule's name.
        ASSERT_EQ(violations.size(), 1);
        EXPECT_EQ(violations.at(0).toObject().value("message").toString(), QString::fromUtf8(expected.said));
    }
}

TEST_F(KvToolValidateTest, aSharedLuidIsFoundWhateverElseIsWrongInTheFile)
{
    // The luid of the second parameter of luid 1 stands at line 5, column 24.
    const auto luids = [](const QByteArray& attributes) {
        return inTemplate("        <parameters>\n"
                          "            <parameter luid=\"1\" description=\"First\"/>\n"
                          "            <parameter luid=\"1\""
                          + attributes
                          + "/>\n"
                            "        </parameters>");
    };
    const struct
    {
        const char* title;
        QByteArray content;
        QByteArray place;
    } cases[] = {
        {"a clean file", luids(""), "5:24"},
        {"an unknown attribute in the same parameter", luids(" tpye=\"point\""), "5:24"},
        {"an element that the loader rejects, after it",
            luids("").replace("</parameters>", "</parameters><paramters/>"), "5:24"},
        {"a template that the loader rejects, before it",
            luids("").replace("<templates>\n", "<templates>\n<template name=\"A\"><x/></template>\n"), "6:24"},
        {"not well-formed XML after it", luids("").replace("</templates>", "</templatess>"), "5:24"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write("tpl/luids.tcmd", expected.content);
        // The check command has to give the same warning, so both are run on the same file.
        for (const char* command : {"validate", "check"}) {
            SCOPED_TRACE(command);
            // Calls the fixture's run(). A local variable named run, as in the other tests, would
            // hide that method here.
            const KvToolRun found = run(command, {"tpl"});
            // Looks for the warning anywhere in the output, because most of these files bring
            // errors of their own as well.
            EXPECT_TRUE(found.out.contains("tpl/luids.tcmd:" + expected.place
                                           + ": warning: parameters 1 and 2 of template 'T' share luid 1, so the host "
                                             "cannot tell them apart: "))
                << found.out.toStdString();
        }
    }
}

TEST_F(KvToolValidateTest, theRangeIsFoundWhereverTheTagStandsAndHoweverLinesEnd)
{
    // An attribute on the tag's second line, after a character beyond the BMP.
    const QByteArray body = "        <parameters><parameter description=\"\xf0\x9f\x98\x80\"\n"
                            "            tpye=\"point\"/></parameters>";
    const struct
    {
        const char* title;
        QByteArray content;
    } cases[] = {
        {"line feeds", inTemplate(body)},
        {"carriage returns and line feeds", inTemplate(body).replace("\n", "\r\n")},
        {"carriage returns alone", inTemplate(body).replace("\n", "\r")},
        {"a byte order mark", "\xef\xbb\xbf" + inTemplate(body)},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        write("range.tcmd", expected.content);
        const KvToolRun run = validate({"--caret=always", "range.tcmd"});
        EXPECT_TRUE(run.out.startsWith("range.tcmd:4:13: error: unknown attribute 'tpye' of parameter 1 ("))
            << run.out.toStdString();
        // The shown line comes without its original line end, so the expected text has plain line
        // feeds whatever the file uses.
        EXPECT_TRUE(run.out.endsWith("     4 |             tpye=\"point\"/></parameters>\n"
                                     "       |             ^~~~~~~~~~~~\n"))
            << run.out.toStdString();
        const QJsonObject violation =
            validate({"--format=json", "range.tcmd"}).json().value("violations")[0].toObject();
        EXPECT_EQ(violation.value("endLine").toInt(), 4);
        // Just past the token: column 13 and the 12 characters of the attribute.
        EXPECT_EQ(violation.value("endColumn").toInt(), 25);
    }
}

TEST_F(KvToolValidateTest, relatedPlacesAreNotesAndRelatedLocations)
{
    write("luids.tcmd", inTemplate("        <parameters>\n"
                                   "            <parameter luid=\"3\"/>\n"
                                   "            <parameter luid=\"3\"/>\n"
                                   "        </parameters>"));
    const KvToolRun text = validate({"--caret=always", "luids.tcmd"});
    EXPECT_EQ(text.out, "luids.tcmd:5:24: warning: parameters 1 and 2 of template 'T' share luid 3, so the host "
                        "cannot tell them apart: give each parameter its own luid (a parameter without one has luid "
                        "1) [tcmd-duplicate-luid]\n"
                        "     5 |             <parameter luid=\"3\"/>\n"
                        "       |                        ^~~~~~~~\n"
                        "luids.tcmd:4:13: note: parameter 1 has luid 3 too\n"
                        "     4 |             <parameter luid=\"3\"/>\n"
                        "       |             ^\n");
    // Colour does not bring the source lines with it: the output ends with the note, here in bold
    // cyan.
    const KvToolRun coloured = validate({"--color=always", "luids.tcmd"});
    EXPECT_TRUE(coloured.out.endsWith("\x1b[1mluids.tcmd:4:13:\x1b[0m \x1b[1;36mnote:\x1b[0m parameter 1 has luid 3 "
                                      "too\n"))
        << coloured.out.toStdString();

    const QJsonObject json = validate({"--format=json", "luids.tcmd"}).json().value("violations")[0].toObject();
    // The related place has its own file, so it can be read without the finding around it, and a
    // start without an end.
    EXPECT_EQ(json.value("related").toArray(), (QJsonArray{QJsonObject{{"file", "luids.tcmd"}, {"line", 4},
                                                   {"column", 13}, {"message", "parameter 1 has luid 3 too"}}}));

    const QJsonObject result =
        validate({"--format=sarif", "luids.tcmd"}).json().value("runs")[0].toObject().value("results")[0].toObject();
    // In SARIF the related place has a full region; its end is one character past the start, 13 to
    // 14, like the single caret in the text output.
    EXPECT_EQ(result.value("relatedLocations").toArray(),
        (QJsonArray{QJsonObject{{"id", 0}, {"message", QJsonObject{{"text", "parameter 1 has luid 3 too"}}},
            {"physicalLocation", QJsonObject{{"artifactLocation", QJsonObject{{"uri", "luids.tcmd"}}},
                                     {"region", QJsonObject{{"startLine", 4}, {"startColumn", 13}, {"endLine", 4},
                                                    {"endColumn", 14}}}}}}}));
}
