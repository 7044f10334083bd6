#include "KvToolRun.h"
#include "support/CapturedOutput.h"
#include "support/QtReaderText.h"

#include <tarnkv/TemplateTools.h>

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

bool rejectAll(const char*)
{
    return false;
}

class KvToolValidateTest : public KvToolFixture
{
protected:
    KvToolRun validate(const QStringList& arguments) { return run("validate", arguments); }

    // The line kvtool gives for the file's violation, made of what the library
    // finds, with every options value rejected if asked: columns from 1.
    QByteArray violationLine(const QString& name, bool rejectOptions = false)
    {
        TemplateTools tools;
        for (int type = 0; rejectOptions && type <= 12; ++type)
            tools.setParseFunction(type, &rejectAll);
        printedBy([&] { tools.validateTemplate(dir.filePath(name)); });
        const TemplateTools::Violation violation = tools.lastViolation();
        EXPECT_FALSE(violation.isEmpty()) << name.toStdString();
        return QStringLiteral("%1:%2:%3: error: %4\n")
            .arg(name)
            .arg(violation.line)
            .arg(violation.column + 1)
            .arg(violation.text)
            .toUtf8();
    }
};

} // namespace

TEST_F(KvToolValidateTest, validFilesPassWithOnlyTheSummary)
{
    write("tpl/a.tcmd", templateFile({"a"}));
    write("tpl/b.tcmd", inTemplate("        <property name=\"no_ftr\"> 1 </property>"));
    write("single.tcmd", templateFile({"single"}));

    const KvToolRun run = validate({"tpl", "single.tcmd"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "3 files checked, 0 with errors\n");
}

TEST_F(KvToolValidateTest, eachViolationIsOneCompilerLineWithColumnsFromOne)
{
    write("tpl/b.tcmd", inTemplate("        <property name=\"level\">high</property>"));
    write("tpl/A.tcmd", inTemplate("        <property name=\"colour\">red</property>"));
    write("tpl/c.tcmd", templateFile({"c"}));
    write("tpl/d.tcmd", "");
    write("tpl/notes.txt", "not a template");

    const KvToolRun run = validate({"tpl/"});
    EXPECT_EQ(run.exitCode, 1);
    // In name order ignoring case, and nothing of the library's own messages.
    EXPECT_EQ(run.out, violationLine("tpl/A.tcmd") + violationLine("tpl/b.tcmd") + violationLine("tpl/d.tcmd"));
    EXPECT_EQ(run.out.split('\n').first(), "tpl/A.tcmd:3:47: error: Unknown template property: colour");
    EXPECT_TRUE(run.out.contains("tpl/d.tcmd:1:1: error: " + QtReaderText::prematureEnd().toUtf8()));
    EXPECT_EQ(run.err, "4 files checked, 3 with errors\n");
}

TEST_F(KvToolValidateTest, anInputThatCannotBeReadExitsWithTwo)
{
    write("good.tcmd", templateFile({"good"}));
    const KvToolRun missing = validate({"missing.tcmd", "good.tcmd"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "missing.tcmd: error: no such file or directory\n");
    EXPECT_EQ(missing.err, "1 file checked, 0 with errors, 1 not found\n");

    write("locked.tcmd", templateFile({"locked"}));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked.tcmd"), QFileDevice::Permissions()));
    const KvToolRun locked = kvtool({"validate", "locked.tcmd"}, dir.path(), FilePermissions::Applied);
    if (locked.exitCode == 0)
        GTEST_SKIP() << "file permissions do not apply here";
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_EQ(locked.out, "locked.tcmd: error: cannot be read: Permission denied\n");
}

TEST_F(KvToolValidateTest, optionsRegisterARegularExpressionThatMustMatchTheWholeValue)
{
    const struct {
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
        for (const QString& option : expected.options)
            arguments << "--options" << option;
        const KvToolRun run = validate(arguments + QStringList{"options.tcmd"});
        EXPECT_EQ(run.exitCode, expected.valid ? 0 : 1);
        EXPECT_EQ(run.out, expected.valid ? QByteArray() : violationLine("options.tcmd", true));
        if (!expected.valid) {
            EXPECT_TRUE(run.out.endsWith(": error: options parsing error\n")) << run.out.toStdString();
        }
    }
}

TEST_F(KvToolValidateTest, aBadOptionsArgumentIsAUsageError)
{
    write("options.tcmd", withOptions(" type=\"option\"", "a"));
    const struct {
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
        EXPECT_TRUE(run.err.startsWith(expected.said)) << run.err.toStdString();
    }
}

TEST_F(KvToolValidateTest, jsonHasTheFilesTheViolationsAndTheSummary)
{
    write("tpl/bad.tcmd", inTemplate("        <property name=\"auto_repeat\">true</property>"));
    write("tpl/good.tcmd", templateFile({"good"}));

    const KvToolRun run = validate({"--format=json", "tpl", "missing"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "");
    const QJsonObject document = run.json();
    EXPECT_EQ(document.value("command").toString(), "validate");
    EXPECT_EQ(document.value("version").toString(), KVTOOL_VERSION);
    const QJsonArray files = document.value("files").toArray();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).toObject(), (QJsonObject{{"file", "tpl/bad.tcmd"}, {"valid", false}}));
    EXPECT_EQ(files.at(1).toObject(), (QJsonObject{{"file", "tpl/good.tcmd"}, {"valid", true}}));
    const QJsonArray violations = document.value("violations").toArray();
    ASSERT_EQ(violations.size(), 2);
    EXPECT_EQ(violations.at(0).toObject(),
        (QJsonObject{{"file", "missing"}, {"severity", "error"}, {"message", "no such file or directory"}}));
    EXPECT_EQ(violations.at(1).toObject(),
        (QJsonObject{{"file", "tpl/bad.tcmd"}, {"line", 3}, {"column", 53}, {"severity", "error"},
            {"message", "property value error: true"}}));
    EXPECT_EQ(violationLine("tpl/bad.tcmd"), "tpl/bad.tcmd:3:53: error: property value error: true\n");
    const QJsonObject summary = document.value("summary").toObject();
    EXPECT_EQ(summary.value("files").toInt(), 2);
    EXPECT_EQ(summary.value("filesWithErrors").toInt(), 1);
    EXPECT_EQ(summary.value("notFound").toInt(), 1);
    EXPECT_EQ(summary.value("violations").toInt(), 2);
}

TEST_F(KvToolValidateTest, twoThousandFilesAreAllValidated)
{
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("t%1.tcmd").arg(i, 4, 10, QLatin1Char('0'));
        const bool bad = i % 700 == 3;
        write("many/" + name,
            inTemplate(bad ? "        <property name=\"level\">x</property>" : "        <property name=\"level\">1</property>"));
        if (bad)
            expected.append("many/" + name + ":3:44: error: property value error: x");
    }

    const KvToolRun run = validate({"many"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, expected.join('\n').toUtf8() + '\n');
    // Not a terminal: no progress line.
    EXPECT_EQ(run.err, "2000 files checked, 3 with errors\n");
}
