/*
 * Checks the validation half of TemplateTools against small XML documents written to a temporary
 * directory. Most tests pair a document with its expected verdict, build it from nested text
 * helpers, and pass it through validate(), which gathers the return value, the printed message and
 * the stored violation of one run. Other tests call violations() for the complete list of errors,
 * or validateTemplates() for a whole directory. Callbacks given to the library note their calls in
 * function-local static lists, which the fixture empties after each test along with the settings
 * of StandIn::Control.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtReaderText.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/TemplateTools.h>

#include <StandInControl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace Velmora::Tarn;
using Kv::TemplateTools;

namespace {

// What one call of validateTemplate() left behind. The members are values, so an Outcome can still
// be compared after the same TemplateTools object has gone on to other files.
struct Outcome
{
    bool valid = false;
    TemplateTools::Violation violation;
    QByteArray printed;
};

// Runs a single validation and takes down its three results. The printed text is what came out
// while the lambda ran, and the lambda passes the verdict out by reference.
Outcome validate(TemplateTools& tools, const QString& file)
{
    Outcome outcome;
    outcome.printed = printedBy([&] { outcome.valid = tools.validateTemplate(file); });
    // Has to be read after the validation and before the next one on the same object, because
    // lastViolation() speaks for the latest run.
    outcome.violation = tools.lastViolation();
    return outcome;
}

QByteArray loadingError(const char* fileName, qint64 line, qint64 column, const QString& text)
{
    // Each arg() replaces the lowest numbered place marker still present, so the order of the
    // calls must follow the numbering. The violation text goes in last, so a percent sign in it
    // cannot be taken for a marker.
    return QStringLiteral("An error has occurred while loading %1 at line %2, column %3: %4\n")
        .arg(QString::fromUtf8(fileName))
        .arg(line)
        .arg(column)
        .arg(text)
        .toLocal8Bit();
}

// A template whose body starts on line 3.
QByteArray inTemplate(const QByteArray& body)
{
    return "<templates>\n<template name=\"T\">\n" + body + "\n</template>\n</templates>\n";
}

// A parameter whose start tag, with these attributes, stands on line 4 and whose body starts on line 5.
QByteArray inParameter(const QByteArray& attributes, const QByteArray& body = QByteArray())
{
    return inTemplate("<parameters>\n<parameter" + attributes + ">\n" + body + "\n</parameter>\n</parameters>");
}

// Neither argument is escaped. The tests use this to put child elements, comments, CDATA sections
// and character references into a value, but a literal "<" or "&" would have to be escaped by the
// caller.
QByteArray property(const QByteArray& name, const QByteArray& value)
{
    return "<property name=\"" + name + "\">" + value + "</property>";
}

// The parameter types in the order of their numbers.
const char* const typeNames[] = {"null", "string", "number", "distance", "angle", "point", "entity", "option",
    "continue", "form", "window", "command", "pin", "optgroup"};

// A parse function that refuses whatever it is given. When a validation fails with it installed on
// an otherwise correct document, the entry it was set for must have been consulted.
bool rejectAll(const char*)
{
    return false;
}

// Holds what recordValue() was given. A parse function receives the value and nothing else, so it
// has no object to write to and needs storage reachable from a plain function. The list outlives a
// test and is emptied in TearDown().
std::vector<std::string>& judgedValues()
{
    static std::vector<std::string> values;
    return values;
}

bool recordValue(const char* value)
{
    // The text is copied into a std::string, so the record doesn't depend on how long the caller
    // keeps the buffer. Returning true afterwards lets the validation go on to the next property.
    judgedValues().push_back(value);
    return true;
}

// A common log for both conversion directions. One list instead of two also preserves the order in
// which the directions were used.
QStringList& conversions()
{
    static QStringList list;
    return list;
}

// Logs the call and still converts, since the validation needs a usable path back. The "from:" and
// "to:" prefixes keep the two directions apart in the common log.
QString recordFromHostText(const char* text)
{
    conversions().append(QStringLiteral("from:") + QString::fromLocal8Bit(text));
    return QString::fromLocal8Bit(text);
}

QByteArray recordToHostText(const QString& text)
{
    conversions().append(QStringLiteral("to:") + text);
    return text.toLocal8Bit();
}

class TemplateToolsValidateTest : public ::testing::Test
{
protected:
    // Clears what is shared by the whole process. Without it, a recording flag, a replaced
    // function or a logged value would carry over into the next test and make its result depend on
    // the order of execution.
    void TearDown() override
    {
        StandIn::Control::reset();
        judgedValues().clear();
        conversions().clear();
    }

    // Puts a file below the temporary directory and returns its full path. The name may contain a
    // subdirectory, as in "rows/row1.tcmd". Several loops reuse one name for all their rows and
    // rely on the new content replacing the old.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        writeFile(path, content);
        return path;
    }

    // The framework builds a new fixture for each test, so every test starts with an empty
    // directory and a TemplateTools object without parse functions from an earlier test.
    // QTemporaryDir removes its files when it is destroyed.
    QTemporaryDir dir;
    TemplateTools tools;
};

} // namespace

// Runs a table of documents, each with the first violation expected or none. Each row goes through
// both validateTemplate() and violations(), so the two ways of reading are held to the same first
// finding.
TEST_F(TemplateToolsValidateTest, everyRuleOfTheFormatIsChecked)
{
    const struct
    {
        QByteArray content;
        QString error; // null: valid
        qint64 line;
    } rows[] = {
        // The document and its structure.
        {"", QtReaderText::prematureEnd(), 1},
        {"<templates/>", nullptr, 0},
        {"<?xml version=\"1.0\"?>\n<!-- none yet -->\n<templates version=\"2\">\n</templates>\n", nullptr, 0},
        {"<template name=\"T\"/>", "Unexpected element template", 1},
        {"<Templates/>", "Unexpected element Templates", 1},
        {"<templates>\n<Template name=\"T\"/>\n</templates>", "Unexpected element Template", 2},
        {"<templates>\n<property name=\"echo\">e</property>\n</templates>", "Unexpected element property", 2},
        {inTemplate("<parameter/>"), "Unexpected element: parameter", 3},
        {inTemplate("<parameters>\n<property name=\"prompt\">p</property>\n</parameters>"),
            "Unexpected element: property", 4},
        {inParameter("", "<parameter/>"), "Unexpected element: parameter", 5},
        {inTemplate(property("echo", "a<b/>")), "Unexpected element: b", 3},
        {inTemplate(property("echo", "<string>a</string>")), "Unexpected element: string", 3},
        {inParameter("", property("prompt", "<string>a</string>")), "Unexpected element: string", 5},
        {inParameter("", property("dim", "<string>a<b/></string>")), "Unexpected element: b", 5},
        {"<templates>\n<template name=\"T\">\n</templates>", QtReaderText::tagMismatch(), 3},
        {"<templates/>\n<templates/>", QtReaderText::extraContent(), 2},
        // Text, comments and processing instructions between elements pass, and
        // the attributes of templates and parameters are not examined.
        {"<templates>\nloose\n<template name=\"T\">stray<?pi x?><parameters x=\"1\">text<parameter>more<!-- c -->"
         "<property name=\"prompt\">p</property>tail</parameter></parameters></template>\n</templates>",
            nullptr, 0},
        // Neither the template's name nor the presence of anything is tested.
        {"<templates><template name=\"\"/><template name=\"T\"><parameters><parameter/></parameters>"
         "<parameters/></template></templates>",
            nullptr, 0},

        // The single name attribute of template and property.
        {"<templates>\n<template>\n</template>\n</templates>", "Attributes size error", 2},
        {"<templates>\n<template name=\"T\" id=\"1\">\n</template>\n</templates>", "Attributes size error", 2},
        {"<templates>\n<template id=\"T\">\n</template>\n</templates>", "Unexpected attribute: id", 2},
        {"<templates>\n<template Name=\"T\">\n</template>\n</templates>", "Unexpected attribute: Name", 2},
        {inTemplate("<property>e</property>"), "Attributes size error", 3},
        {inTemplate("<property name=\"echo\" lang=\"en\">e</property>"), "Attributes size error", 3},
        {inParameter("", "<property key=\"prompt\">p</property>"), "Unexpected attribute: key", 5},

        // Parameter attributes, in document order.
        {inParameter(" luid=\"-3\" type=\"point\" description=\"\" trigger=\"true\" checker=\"false\""), nullptr, 0},
        {inParameter(" luid=\" 7 \" type=\"optgroup\" trigger=\"false\" checker=\"true\""), nullptr, 0},
        {inParameter(" luid=\"12abc\""), "property value error: parameter", 4},
        {inParameter(" luid=\"2147483648\""), "property value error: parameter", 4},
        {inParameter(" type=\"Point\""), "property value error: parameter", 4},
        {inParameter(" type=\"\""), "property value error: parameter", 4},
        {inParameter(" trigger=\"yes\""), "property value error: parameter", 4},
        {inParameter(" trigger=\"TRUE\""), "property value error: parameter", 4},
        {inParameter(" checker=\" false\""), "property value error: parameter", 4},
        {inParameter(" name=\"p\""), "Unexpected attribute: name", 4},
        {inParameter(" luid=\"x\" colour=\"red\""), "property value error: parameter", 4},
        {inParameter(" colour=\"red\" luid=\"x\""), "Unexpected attribute: colour", 4},

        // Names and values: the value is tested before the name.
        {inTemplate("<property name=\"\">e</property>"), "empty property", 3},
        {inTemplate("<property name=\"\"></property>"), "empty property", 3},
        {inTemplate(property("echo", "")), "empty value for property: echo", 3},
        {inTemplate(property("echo", "  \n  ")), "empty value for property: echo", 4},
        {inTemplate(property("colour", "")), "empty value for property: colour", 3},
        {inTemplate(property("colour", "red")), "Unknown template property: colour", 3},
        {inTemplate(property("Echo", "e")), "Unknown template property: Echo", 3},
        {inTemplate(property("prompt", "p")), "Unknown template property: prompt", 3},
        {inParameter("", property("colour", "red")), "Unknown parameter property: colour", 5},
        {inParameter("", property("repeatable", "true")), "Unknown parameter property: repeatable", 5},
        {inParameter("", property("colour", "")), "empty value for property: colour", 5},
        // Only the first of two violations counts.
        {inTemplate(property("colour", "red") + "\n" + property("form_id", "x")), "Unknown template property: colour",
            3},

        // Template property values by kind.
        {inTemplate(property("echo", "anything at all") + property("form_id", "12") + property("icon_id", " 12 ")
                    + property("level", "-2147483648") + property("scope", "2147483647") + property("no_ftr", "1")
                    + property("no_nest", "0") + property("child", "true") + property("last_tpl", "false")
                    + property("auto_repeat", "on") + property("auto_repeat", "off")),
            nullptr, 0},
        {inTemplate(property("form_id", "2147483648")), "property value error: 2147483648", 3},
        {inTemplate(property("ref_id", "-2147483649")), "property value error: -2147483649", 3},
        {inTemplate(property("level", "12a")), "property value error: 12a", 3},
        {inTemplate(property("no_nest", "true")), "property value error: true", 3},
        {inTemplate(property("no_ftr", "true")), "property value error: true", 3},
        {inTemplate(property("child", " true")), "property value error:  true", 3},
        {inTemplate(property("lookup", "True")), "property value error: True", 3},
        {inTemplate(property("repeatable", "on")), "property value error: on", 3},
        {inTemplate(property("auto_repeat", "true")), "property value error: true", 3},
        {inTemplate(property("auto_repeat", "ON")), "property value error: ON", 3},
        // The reader stands behind the end tag; the value is given as written.
        {inTemplate("<property name=\"form_id\">\n12a\n</property>"), "property value error: \n12a\n", 5},
        // The last text piece that is not pure white space is the value.
        {inTemplate(property("form_id", "x<!-- c -->12<!-- d -->  ")), nullptr, 0},
        {inTemplate(property("form_id", "x<![CDATA[12]]>")), nullptr, 0},
        {inTemplate(property("form_id", "12<!-- c -->x")), "property value error: x", 3},

        // Parameter property values by kind.
        {inParameter("", property("list", "3") + property("disable_hi", "false") + property("prompt", "true")
                             + property("dim", "a") + property("dim", "<string>a</string>\n<string>b</string>")
                             + property("options", "x") + property("switch", "3,Yes")),
            nullptr, 0},
        {inParameter("", property("list", "x")), "property value error: x", 5},
        {inParameter("", property("disable_hi", "1")), "property value error: 1", 5},
        {inParameter("", property("mod_entity", "yes")), "property value error: yes", 5},
        // A dim item without text is a missing value.
        {inParameter("", property("dim", "<string>a</string><string/>")), "empty value for property: dim", 5},
        {inParameter("", property("dim", "<string>  </string>")), "empty value for property: dim", 5},
        {inParameter("", property("dim", "<string>\n</string>\n<string>b</string>")), "empty value for property: dim",
            6},
    };

    // One object for all: a failed validation leaves it usable.
    int number = 0;
    for (const auto& row : rows) {
        // Each row has a file name of its own, so the name in the printed message also shows that
        // the message belongs to this row and not to the one before.
        const QByteArray fileName = "row" + QByteArray::number(++number) + ".tcmd";
        const QString file = write(QStringLiteral("rows/") + QString::fromLatin1(fileName), row.content);
        const Outcome outcome = validate(tools, file);
        // Adds the document to the report of a failed check, as the line of the check is the same
        // for all rows.
        SCOPED_TRACE(row.content.constData());

        // A null error stands for a valid document. An empty but non-null string would count as an
        // expected violation.
        EXPECT_EQ(outcome.valid, row.error.isNull());
        if (!row.error.isNull()) {
            EXPECT_EQ(outcome.violation.text, row.error);
            EXPECT_EQ(outcome.violation.file, file);
            EXPECT_EQ(outcome.violation.line, row.line);
            // The table has no column, so line, column and text are taken from the violation
            // itself. This shows that the printed message and the stored violation agree; the
            // columns themselves are pinned by the test that follows.
            EXPECT_EQ(outcome.printed, loadingError(fileName.constData(), outcome.violation.line,
                                           outcome.violation.column, outcome.violation.text));
            // Going on after a violation starts with the same one.
            const QList<TemplateTools::Violation> all = tools.violations(file);
            // Must stop the test here on an empty list, because first() may not be called on one.
            ASSERT_FALSE(all.isEmpty());
            EXPECT_EQ(all.first().text, outcome.violation.text);
            EXPECT_EQ(all.first().line, outcome.violation.line);
            EXPECT_EQ(all.first().column, outcome.violation.column);
            EXPECT_EQ(all.first().tokenLine, outcome.violation.tokenLine);
            EXPECT_EQ(all.first().tokenColumn, outcome.violation.tokenColumn);
            EXPECT_EQ(all.first().kind, outcome.violation.kind);
        } else {
            // As one object serves all rows, this also shows that a valid document wipes out the
            // violation left by an earlier row. The file is checked separately because it has to
            // be reset too.
            EXPECT_TRUE(outcome.violation.isEmpty());
            EXPECT_EQ(outcome.violation.file, QString());
            EXPECT_EQ(outcome.printed, QByteArray());
            EXPECT_TRUE(tools.violations(file).isEmpty());
        }
    }
}

// Pins the exact column as well as the line. A column counts the characters read on the line so
// far: two spaces and the 17 characters of the start tag in the first row give 19.
TEST_F(TemplateToolsValidateTest, theViolationIsPlacedWhereTheReaderStoodWhenItWasFound)
{
    const struct
    {
        QByteArray content;
        qint64 line;
        // The last row has 21 characters for the property's start tag and 9 for the empty string
        // item, hence 30. The property's end tag has not been read at that point, which separates
        // this case from the two before it.
        qint64 column;
    } rows[] = {
        // Behind the start tag for an element or attribute.
        {"<templates>\n  <template id=\"T\">\n</template>\n</templates>", 2, 19},
        // Behind the end tag for a property's name or value.
        {inTemplate("  " + property("colour", "red")), 3, 40},
        {inTemplate("<property name=\"echo\">\n\n</property>"), 5, 11},
        // Behind the string item without text.
        {inParameter("", property("dim", "<string/>")), 5, 30},
    };
    for (const auto& row : rows) {
        const Outcome outcome = validate(tools, write(QStringLiteral("placed.tcmd"), row.content));
        SCOPED_TRACE(row.content.constData());
        EXPECT_FALSE(outcome.valid);
        EXPECT_EQ(outcome.violation.line, row.line);
        EXPECT_EQ(outcome.violation.column, row.column);
        // Here the message is built from the numbers of the table, so the printed position is
        // checked independently of the stored one.
        EXPECT_EQ(outcome.printed, loadingError("placed.tcmd", row.line, row.column, outcome.violation.text));
    }
}

// One document with twelve mistakes at different depths shows that violations() continues past
// each of them and reports them in document order. It also checks what each entry tells about its
// surroundings: the template, the parameter and the name at fault.
TEST_F(TemplateToolsValidateTest, violationsGoOnWhereTheDocumentCanStillBeRead)
{
    using Kind = TemplateTools::Violation::Kind;
    // The numbers at the right are line numbers in the finished document, and the expected table
    // refers to them. An inserted line shifts every later entry.
    const QByteArray content = "<templates>\n"
                               "<template name=\"T\" id=\"x\">\n"                                     // 2
                               "  <property name=\"level\">high</property>\n"                         // 3
                               "  <propery name=\"echo\">E</propery>\n"                               // 4
                               "  <parameters>\n"                                                     // 5
                               "    <parameter luid=\"x\" tpye=\"point\" trigger=\"yes\">\n"          // 6
                               "      <property name=\"promtp\">Pick</property>\n"                    // 7
                               "      <property name=\"dim\"><string>a</string><strin/></property>\n" // 8
                               "    </parameter>\n"
                               "    <parameter type=\"option\" description=\"Mode\">\n" // 10
                               "      <property name=\"options\">a|b</property>\n"      // 11
                               "    </parameter>\n"
                               "  </parameters>\n"
                               "  <paramters/>\n"                         // 14
                               "  <parameters><paramter/></parameters>\n" // 15
                               "</template>\n"
                               "<template name=\"U\"><property name=\"echo\"></property></template>\n" // 17
                               "</templates>\n";
    const QString file = write(QStringLiteral("several.tcmd"), content);
    // Without this function "a|b" would pass and the OptionsRejected entry would be missing. It
    // concerns the second parameter, the one that declares type option.
    tools.setParseFunction(Kv::Parameter::OptionType, &rejectAll);
    const struct
    {
        Kind kind;
        const char* text;
        // Where the faulty piece begins, counted from 1, unlike line and column, which tell how
        // far the reader had come. The value "high" follows 2 spaces and a 23-character tag, so it
        // begins in column 26. An empty value has no text to point to, so the last row gives
        // column 20, where its property tag begins.
        qint64 tokenLine;
        qint64 tokenColumn;
        // The name at fault, as written: an element, attribute or property, depending on the kind.
        // For the wrong attribute values it tells luid from trigger, which the text, being the
        // same for both, does not.
        const char* subject;
        const char* templateName;
        // Counts the parameters from 1, with 0 for a place outside of them. The misspelt element
        // after the second parameter has to give 0 again, not 2.
        int parameter;
    } expected[] = {
        {Kind::AttributeCount, "Attributes size error", 2, 1, "template", "T", 0},
        {Kind::WrongValue, "property value error: high", 3, 26, "level", "T", 0},
        {Kind::UnexpectedElement, "Unexpected element: propery", 4, 3, "propery", "T", 0},
        {Kind::WrongAttributeValue, "property value error: parameter", 6, 5, "luid", "T", 1},
        {Kind::UnexpectedAttribute, "Unexpected attribute: tpye", 6, 5, "tpye", "T", 1},
        {Kind::WrongAttributeValue, "property value error: parameter", 6, 5, "trigger", "T", 1},
        {Kind::UnknownProperty, "Unknown parameter property: promtp", 7, 7, "promtp", "T", 1},
        {Kind::UnexpectedElement, "Unexpected element: strin", 8, 46, "strin", "T", 1},
        {Kind::OptionsRejected, "options parsing error", 11, 32, "options", "T", 2},
        // After a parameter, outside every one.
        {Kind::UnexpectedElement, "Unexpected element: paramters", 14, 3, "paramters", "T", 0},
        {Kind::UnexpectedElement, "Unexpected element: paramter", 15, 15, "paramter", "T", 0},
        {Kind::EmptyValue, "empty value for property: echo", 17, 20, "echo", "U", 0},
    };
    const QList<TemplateTools::Violation> found = tools.violations(file);
    // The loop below indexes both lists with the same number, so a difference in length has to end
    // the test first.
    ASSERT_EQ(found.size(), int(std::size(expected)));
    for (int i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(found.at(i).kind, expected[i].kind);
        EXPECT_EQ(found.at(i).text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(found.at(i).file, file);
        EXPECT_EQ(found.at(i).tokenLine, expected[i].tokenLine);
        EXPECT_EQ(found.at(i).tokenColumn, expected[i].tokenColumn);
        EXPECT_EQ(found.at(i).subject, QString::fromUtf8(expected[i].subject));
        EXPECT_EQ(found.at(i).templateName, QString::fromUtf8(expected[i].templateName));
        EXPECT_EQ(found.at(i).parameter, expected[i].parameter);
    }
    // Entry 8 is the rejected options value. It must carry the value and what the enclosing
    // parameter declared about itself, here the description "Mode" and the type option.
    EXPECT_EQ(found.at(8).value, QStringLiteral("a|b"));
    EXPECT_EQ(found.at(8).parameterDescription, QStringLiteral("Mode"));
    EXPECT_EQ(found.at(8).parameterType, int(Kv::Parameter::OptionType));

    // The first is the one validateTemplate() reports, which violations() leaves alone.
    const Outcome first = validate(tools, file);
    // Both calls read the same file, so the single violation of the one must match the head of the
    // other's list.
    EXPECT_EQ(first.violation.text, found.first().text);
    EXPECT_EQ(first.violation.line, found.first().line);
    EXPECT_EQ(first.violation.column, found.first().column);
    // This document has a violation of its own, "Unexpected element x". If violations() stored its
    // findings, that text would now replace "Attributes size error".
    tools.violations(write(QStringLiteral("other.tcmd"), "<x/>"));
    EXPECT_EQ(tools.lastViolation().text, first.violation.text);
}

// Covers the cases in which violations() cannot read on: XML that is not well formed, a wrong root
// element and a file that cannot be opened.
TEST_F(TemplateToolsValidateTest, violationsEndAtAnErrorOfTheReaderAndNameAnUnreadableFile)
{
    using Kind = TemplateTools::Violation::Kind;
    const QList<TemplateTools::Violation> malformed = tools.violations(
        write(QStringLiteral("malformed.tcmd"), "<templates>\n<oops/>\n<template name=\"a\">\n</templates>\n<x/>"));
    ASSERT_EQ(malformed.size(), 2);
    EXPECT_EQ(malformed.at(0).kind, Kind::UnexpectedElement);
    EXPECT_EQ(malformed.at(0).text, QStringLiteral("Unexpected element oops"));
    EXPECT_EQ(malformed.at(1).kind, Kind::Malformed);
    EXPECT_EQ(malformed.at(1).line, 4);

    // Where the root's tag begins the reader does not tell: its line, and no column.
    for (const QByteArray& content : {QByteArray("<x/>"), QByteArray("<?xml version=\"1.0\"?>\n\n  <x/>")}) {
        const QList<TemplateTools::Violation> root = tools.violations(write(QStringLiteral("root.tcmd"), content));
        ASSERT_EQ(root.size(), 1);
        EXPECT_EQ(root.first().text, QStringLiteral("Unexpected element x"));
        EXPECT_EQ(root.first().tokenLine, content.count('\n') + 1);
        EXPECT_EQ(root.first().tokenColumn, 0);
    }

    const QList<TemplateTools::Violation> missing = tools.violations(dir.filePath(QStringLiteral("missing.tcmd")));
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.first().kind, Kind::Unreadable);
    EXPECT_EQ(missing.first().line, 0);
    EXPECT_EQ(missing.first().text, QStringLiteral("No such file or directory"));
}

TEST_F(TemplateToolsValidateTest, anUnreadableFileIsNamedAsPassed)
{
    // The detour through "sub/.." keeps the path from being in its simplest form. Had the path
    // been normalised or shortened to a file name, the comparisons below would fail.
    const QString missing = dir.path() + QStringLiteral("/sub/../missing.tcmd");
    const Outcome outcome = validate(tools, missing);

    EXPECT_FALSE(outcome.valid);
    // This message differs from the loading error: it gives the whole path as passed and has no
    // line or column.
    EXPECT_EQ(outcome.printed, "Can not read file " + missing.toLocal8Bit() + ": No such file or directory\n");
    EXPECT_EQ(outcome.violation.file, missing);
    EXPECT_EQ(outcome.violation.line, 0);
    EXPECT_EQ(outcome.violation.column, 0);
    EXPECT_EQ(outcome.violation.text, QStringLiteral("No such file or directory"));

    // The next validation answers for itself.
    EXPECT_TRUE(validate(tools, write(QStringLiteral("good.tcmd"), "<templates/>")).violation.isEmpty());
}

// Shows when a parse function is asked at all: for options and switch, and with the entry that
// matches the type of the enclosing parameter.
TEST_F(TemplateToolsValidateTest, theParseFunctionOfTheParameterTypeJudgesOptionsAndSwitch)
{
    // 7 is the position of "option" in typeNames. The other entries keep their default, which
    // accepts the values used here.
    tools.setParseFunction(7, &rejectAll);

    const struct
    {
        QByteArray content;
        bool valid;
    } rows[] = {
        {inParameter(" type=\"option\"", property("options", "a|b")), false},
        {inParameter(" type=\"option\"", property("switch", "3,Yes")), false},
        {inParameter("", property("options", "a|b")), true},
        {inParameter(" type=\"point\"", property("options", "a|b")), true},
        // A parameter without a type is of type "null" again.
        {inTemplate("<parameters>\n<parameter type=\"option\"/>\n<parameter>" + property("options", "a|b")
                    + "</parameter>\n</parameters>"),
            true},
        // Other properties of such a parameter are not given to it.
        {inParameter(" type=\"option\"", property("prompt", "p") + property("dim", "d")), true},
    };
    for (const auto& row : rows) {
        const Outcome outcome = validate(tools, write(QStringLiteral("parsed.tcmd"), row.content));
        SCOPED_TRACE(row.content.constData());
        EXPECT_EQ(outcome.valid, row.valid);
        if (!row.valid) {
            EXPECT_EQ(outcome.violation.text, QStringLiteral("options parsing error"));
            EXPECT_EQ(outcome.violation.line, 5);
        }
    }
}

// Tries every entry against every type, 13 by 14 combinations, so that an entry shifted by one or
// shared by two types would show up.
TEST_F(TemplateToolsValidateTest, eachTypeUpToPinHasItsOwnEntry)
{
    // Filled in the order of typeNames, so the index of a file is also the number of its parameter
    // type. The comparison of type and entry below depends on that.
    QStringList files;
    for (const char* type : typeNames)
        files.append(write(QString::fromLatin1(type) + QStringLiteral(".tcmd"),
            inParameter(QByteArray(" type=\"") + type + "\"", property("options", "x"))));

    // Stops before 13, the number of optgroup, which has no entry. Its file is still validated in
    // the inner loop and has to pass each time.
    for (int entry = 0; entry < 13; ++entry) {
        // A new object for each entry. With a shared one the functions set in earlier rounds would
        // still reject, and more than one type would fail.
        TemplateTools judged;
        judged.setParseFunction(entry, &rejectAll);
        for (int type = 0; type < files.size(); ++type) {
            bool valid = false;
            // The returned text is dropped; capturing it just keeps the expected error messages
            // out of the test's own output.
            printedBy([&] { valid = judged.validateTemplate(files.at(type)); });
            EXPECT_EQ(valid, type != entry)
                << "only the entry of " << typeNames[entry] << " rejects, a file of type " << typeNames[type];
        }
    }
}

TEST_F(TemplateToolsValidateTest, theParseFunctionGetsTheValueAsUtf8)
{
    // Entry 0 belongs to type "null", which applies because the parameter below has no type
    // attribute.
    tools.setParseFunction(0, &recordValue);
    const QString file = write(
        QStringLiteral("utf8.tcmd"), inParameter("", property("options", "L&#xe4;nge") + property("switch", "3,Yes")));

    EXPECT_TRUE(validate(tools, file).valid);
    // The reference &#xe4; must have been resolved and encoded as the two bytes c3 a4, independent
    // of the local encoding. The list also shows one call for each property, in document order.
    EXPECT_EQ(judgedValues(), (std::vector<std::string>{"L\xc3\xa4nge", "3,Yes"}));
}

TEST_F(TemplateToolsValidateTest, onlyEntriesUpToPinCanBeSetAndNullRestoresTheDefault)
{
    // These three numbers lie just outside the range 0 to 12 at either end, and beyond it. Setting
    // them must have no effect, neither on another entry nor on optgroup, whose number is 13.
    tools.setParseFunction(-1, &rejectAll);
    tools.setParseFunction(13, &rejectAll);
    tools.setParseFunction(14, &rejectAll);
    for (const char* type : typeNames) {
        const QString file = write(
            QStringLiteral("range.tcmd"), inParameter(QByteArray(" type=\"") + type + "\"", property("options", "x")));
        EXPECT_TRUE(validate(tools, file).valid) << type;
    }

    const QString option = write(
        QStringLiteral("option.tcmd"), inParameter(" type=\"option\"", property("options", "x")));
    tools.setParseFunction(7, &rejectAll);
    EXPECT_FALSE(validate(tools, option).valid);
    // The rejection just before proves that the entry was in force, so the success that follows is
    // due to the null pointer and not to a function that was never set.
    tools.setParseFunction(7, nullptr);
    EXPECT_TRUE(validate(tools, option).valid);
}

TEST_F(TemplateToolsValidateTest, optgroupHasNoEntryAndItsValuesPass)
{
    // Sets every entry that exists, so a value of type optgroup could not pass if it were sent to
    // any of them.
    for (int entry = 0; entry < 13; ++entry)
        tools.setParseFunction(entry, &rejectAll);
    const QString file = write(QStringLiteral("optgroup.tcmd"),
        inParameter(" type=\"optgroup\"", property("options", "x") + property("switch", "1,a")));

    EXPECT_TRUE(validate(tools, file).valid);
}

TEST_F(TemplateToolsValidateTest, parseFunctionsBelongToTheirObject)
{
    tools.setParseFunction(7, &rejectAll);
    const QString file = write(QStringLiteral("own.tcmd"), inParameter(" type=\"option\"", property("options", "x")));

    // Created after the function was set on tools, so a table shared between objects would already
    // hold rejectAll and make this validation fail. The check on tools comes second and shows that
    // using the other object did not undo its setting.
    TemplateTools other;
    EXPECT_TRUE(validate(other, file).valid);
    EXPECT_FALSE(validate(tools, file).valid);
}

// Follows validateTemplates() through a directory: one listing, conversion of the path on the way
// out and of each result on the way back, then a validation and, where needed, a message per file.
TEST_F(TemplateToolsValidateTest, aDirectoryIsValidatedFileByFileInListingOrder)
{
    // Written before A.tcmd on purpose of the expected order: the messages below start with
    // A.tcmd, so they follow the listing and not the order of creation.
    write(QStringLiteral("set/b.tcmd"), "<template name=\"b\"/>");
    write(QStringLiteral("set/A.tcmd"), "");
    write(QStringLiteral("set/c.tcmd"), "<templates/>");
    // The document also breaks off without its closing tags, but the unknown property comes first,
    // and a validation ends with its first violation. No message about the missing end is
    // expected.
    write(QStringLiteral("set/d.tcmd"), "<templates>\n<template name=\"d\">\n<property name=\"x\">1</property>");
    // Would give a message of its own if it were read; the pattern *.tcmd keeps it out of the
    // listing.
    write(QStringLiteral("set/notes.txt"), "not a template");
    const QString set = dir.filePath(QStringLiteral("set"));
    StandIn::Control::setRecording(true);
    // The cast gives up the type of the function, so the compiler no longer checks it. The
    // signatures of both recorders must therefore match what the caller turns the pointer back
    // into.
    StandIn::Control::setFunction(
        Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&recordFromHostText));
    StandIn::Control::setFunction(Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(&recordToHostText));

    bool result = false;
    const QByteArray printed = printedBy([&] { result = tools.validateTemplates(set); });

    // True although three of the four files have violations: the result does not tell whether the
    // templates are valid, so a caller who needs to know has to look elsewhere.
    EXPECT_TRUE(result);
    // The messages follow one another without a summary or a line for the valid c.tcmd. The column
    // for b.tcmd is 20, the length of its only tag; for d.tcmd it is 31, from a 19-character start
    // tag, one character of text and an 11-character end tag.
    EXPECT_EQ(printed, loadingError("A.tcmd", 1, 0, QtReaderText::prematureEnd())
                           + loadingError("b.tcmd", 1, 20, QStringLiteral("Unexpected element template"))
                           + loadingError("d.tcmd", 3, 31, QStringLiteral("Unknown template property: x")));
    // Exactly one recorded call is allowed, with the directory and the pattern as its arguments.
    EXPECT_EQ(StandIn::Control::calls(), std::vector<std::string>{"ls(" + set.toStdString() + ",*.tcmd)"});
    const QStringList listed = {set + QStringLiteral("/A.tcmd"), set + QStringLiteral("/b.tcmd"),
        set + QStringLiteral("/c.tcmd"), set + QStringLiteral("/d.tcmd")};
    // The directory is converted once for the call, and then each listed path once, in listing
    // order. A repeated or skipped conversion would change the log.
    QStringList expectedConversions = {QStringLiteral("to:") + set};
    for (const QString& file : listed)
        expectedConversions.append(QStringLiteral("from:") + file);
    EXPECT_EQ(conversions(), expectedConversions);
    // After a directory run the stored violation is that of the last file with one, which here is
    // also the last file listed.
    EXPECT_EQ(tools.lastViolation().file, listed.last());
}
