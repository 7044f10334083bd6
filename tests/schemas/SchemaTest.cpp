/*
 * Checks that the XML schemas and the library agree on what a good file is. SchemaReading collects
 * the names that a schema declares, and the first tests compare them with the library's own
 * vocabulary. The other tests put files before both judges: formatOf() picks the schema and the
 * library's reader by the file's name, and checkWithSchema() asks xmllint. Programs run as child
 * processes through run(), which reports a failed start or a timeout as a test failure itself.
 */
#include "action/ActionFileFormat.h"
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

const QString SourceDir = QStringLiteral(TARNKV_SOURCE_DIR);
// Built from SourceDir, which has to stay defined above it: within one source file such constants
// are initialized in the order of their definition.
const QString SchemaDir = SourceDir + QStringLiteral("/schemas");

QString schemaFile(const QString& name)
{
    return SchemaDir + QLatin1Char('/') + name;
}

// The schemas by what they describe.
const QString TemplateSchema = QStringLiteral("tcmd.xsd");
// These bare names serve twice: schemaFile() makes paths of them, and the catalog test appends
// them to the urn prefix to get the identifiers.
const QString MapSchema = QStringLiteral("map.xsd");
const QString ActionSchema = QStringLiteral("tqrb.xsd");

struct ProgramRun
{
    // Stays -1 when the program did not start or did not end in time. No caller takes that for
    // success, and checkWithSchema() maps it to Failed.
    int exitCode = -1;
    // Standard output and error together.
    QByteArray output;
};

// Runs program to its end; one that does not end in time is killed and fails the test.
ProgramRun run(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    ProgramRun result;
    // CMake's find_program leaves a value that ends in NOTFOUND when it finds nothing. Catching it
    // here gives a message that names the package instead of a failed start.
    if (program.endsWith(QLatin1String("NOTFOUND"))) {
        ADD_FAILURE() << program.toStdString() << ": install libxml2-utils for xmllint and xmlcatalog";
        return result;
    }
    QProcess process;
    // With merged channels the one readAll() below returns the error messages as well, in the
    // order in which they came.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " did not start: " << process.errorString().toStdString();
        return result;
    }
    if (!process.waitForFinished(60000)) {
        process.kill();
        // kill() only asks for the end. Waiting once more lets the process be gone before the
        // QProcess is destroyed.
        process.waitForFinished(10000);
        ADD_FAILURE() << program.toStdString() << " did not finish: " << arguments.join(' ').toStdString();
        return result;
    }
    // A crash fails the test but does not return early, so the caller still gets the output. The
    // exit code means nothing in that case.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
    result.exitCode = process.exitCode();
    result.output = process.readAll();
    return result;
}

// What xmllint makes of a file: it validates, it breaks the schema, or it is
// no XML that xmllint reads (exit 1).
enum class SchemaVerdict {
    Valid,
    Invalid,
    NotXml,
    Failed
};

// GoogleTest finds this by argument-dependent lookup and prints the word instead of the enum's
// bytes. The words are picked by the enumerator's number, so they have to follow the order in
// SchemaVerdict.
void PrintTo(SchemaVerdict verdict, std::ostream* os)
{
    const char* const names[] = {"valid", "invalid", "no XML", "failed"};
    *os << names[static_cast<int>(verdict)];
}

struct SchemaCheck
{
    // Starts as Failed, so a check that never got an answer cannot pass for a verdict on the file.
    SchemaVerdict verdict = SchemaVerdict::Failed;
    QByteArray report;
};

// The schema is given by path, or by an identifier that the catalogs of environment resolve.
SchemaCheck checkWithSchema(const QString& schema, const QString& file,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    // With --noout xmllint does not print the document, which keeps the report to its messages.
    // With --nonet it fetches nothing from the network, so an identifier that no catalog resolves
    // fails instead of being looked up elsewhere.
    const ProgramRun lint = run(QStringLiteral(XMLLINT_PATH),
        {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), schema, file}, environment);
    SchemaCheck check;
    check.report = lint.output;
    // Only 0 and 3 are the schema's judgement of a document. Code 1 is kept apart from 3, so that
    // a row which expects a rejection is not satisfied by a file that is not even well-formed.
    switch (lint.exitCode) {
    case 0:
        check.verdict = SchemaVerdict::Valid;
        break;
    case 1:
        check.verdict = SchemaVerdict::NotXml;
        break;
    case 3:
        check.verdict = SchemaVerdict::Invalid;
        break;
    default:
        // 5: the schema itself does not compile.
        check.verdict = SchemaVerdict::Failed;
        break;
    }
    return check;
}

// What the library makes of a file: whether it takes all of it, and if not, why.
struct LibraryVerdict
{
    bool accepted = false;
    QString reason;
};

// The validator's answer, and the loader's, which reads what the validator passes.
LibraryVerdict templateReadersVerdict(const QString& file)
{
    // Both readers run in any case and inside one capture, so what they print ends up in the
    // reason instead of the test's output. Rejection by either one rejects the file.
    TemplateTools tools;
    bool valid = false;
    bool loaded = false;
    QList<Template*> templates;
    const QByteArray printed = printedBy([&] {
        valid = tools.validateTemplate(file);
        loaded = tools.loadTemplate(file, templates);
    });
    // The loader hands its templates to the caller, so they are deleted here, ahead of both
    // returns. That covers templates from a load that failed halfway too.
    qDeleteAll(templates);
    // A file that the validator passes and the loader refuses is a disagreement inside the
    // library. It gets its own reason, because the validator has no violation to tell then.
    if (valid && !loaded)
        return {false, QStringLiteral("the loader rejects it: ") + QString::fromLocal8Bit(printed)};
    return {valid, tools.lastViolation().text};
}

// Counts the start tags of that name at any depth. It gives -1 when the file cannot be opened,
// which equals no map's size, and on a syntax error it ends with the count so far, since atEnd()
// is then true.
int countElements(const QString& file, QLatin1String name)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader reader(&device);
    int count = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            ++count;
    }
    return count;
}

// The map reader's answer. It stops without an error at an entry without key
// or value, and a key given twice replaces the earlier entry: the map counts
// as taken only when every entry arrived.
LibraryVerdict mapReaderVerdict(const QString& file)
{
    TemplateTools tools;
    QHash<QString, QString> templateMap;
    bool read = false;
    // The reader tells its reason only through the log, so the messages are collected while it
    // runs and become the reason on failure.
    const QStringList logged = loggedBy([&] { read = tools.loadMap(file, templateMap); });
    if (!read)
        return {false, logged.join(QLatin1Char('\n'))};
    const int entries = countElements(file, MapFormat::MapElement);
    // Two entries with the key A leave one entry in the hash while the file holds two elements, so
    // the verdict is a rejection with "1 of 2 entries read".
    if (templateMap.size() != entries)
        return {false, QStringLiteral("%1 of %2 entries read").arg(templateMap.size()).arg(entries)};
    return {true, QString()};
}

// kvtool's answer: the pool reads the file and nothing in it is passed over or lost.
LibraryVerdict actionCheckVerdict(const QString& file)
{
    // Any finding counts, warnings too.
    QStringList arguments{
        QStringLiteral("actions"), QStringLiteral("--check"), QStringLiteral("--warnings-as-errors"), file};
    // An icons folder beside the file is passed on only if there is one. The cases written to a
    // temporary folder have none, so they are checked without the option.
    const QString icons = QFileInfo(file).absolutePath() + QStringLiteral("/icons");
    if (QFileInfo(icons).isDir())
        arguments << QStringLiteral("--icons") << icons;
    const ProgramRun check = run(QStringLiteral(KVTOOL_PATH), arguments);
    // The exit code alone decides. The output, findings and errors together, serves as the reason
    // in a failure message.
    return {check.exitCode == 0, QString::fromUtf8(check.output)};
}

// Ties a schema, by its bare file name, to the function that asks the library about a file of the
// same format. This lets the tests below treat the three formats alike.
struct Format
{
    QString schema;
    std::function<LibraryVerdict(const QString&)> libraryVerdict;
};

// The format of file by its name; none for other files.
const Format* formatOf(const QString& file)
{
    // The formats are static, so the returned pointers stay good after the call. Callers compare
    // nothing but what the pointer leads to.
    static const Format templates{TemplateSchema, templateReadersVerdict};
    static const Format maps{MapSchema, mapReaderVerdict};
    static const Format actions{ActionSchema, actionCheckVerdict};
    if (file.endsWith(TemplateFormat::FileExtension))
        return &templates;
    // Only the end of the name counts here, so both a file called just .map and the case1.map of
    // the tests below are maps.
    if (file.endsWith(MapFormat::MapFileName))
        return &maps;
    if (file.endsWith(ActionFileFormat::FileExtension))
        return &actions;
    return nullptr;
}

// The files of the three formats below dir, at any depth, in name order.
QStringList filesOfTheFormats(const QString& dir)
{
    QStringList files;
    // The map's name begins with a dot, which makes it a hidden file on Unix, so without
    // QDir::Hidden the walk would pass over it. The star in front also matches nothing, so the
    // bare name is found as well as a longer one.
    QDirIterator it(dir,
        {TemplateFormat::FilePattern, QLatin1Char('*') + MapFormat::MapFileName, ActionFileFormat::FilePattern},
        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order. Sorting makes the tests go through the files in the same
    // order on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// A named simple type's enumerated values with their documentation, in order.
struct Enumerated
{
    QString value;
    QString documentation;
};

// The names a schema declares: its elements, its attributes, and the values of
// its named simple types, each with its documentation.
class SchemaReading
{
public:
    // Reads the schema in one pass and takes the bare file name, not a path. Names are compared
    // without their namespace prefix, so it does not matter which prefix the schema uses. Problems
    // are reported with EXPECT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    explicit SchemaReading(const QString& schema)
    {
        QFile file(schemaFile(schema));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << schema.toStdString();
        QXmlStreamReader reader(&file);
        // The two variables tell where the reader stands: the name of the simple type around it,
        // and whether it is inside one of its values. Values of a type without a name gather under
        // the empty key, where no test looks.
        QString simpleType;
        bool inEnumeration = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (reader.name() == QLatin1String("simpleType"))
                    simpleType.clear();
                else if (reader.name() == QLatin1String("enumeration"))
                    inEnumeration = false;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes tag = reader.attributes();
            if (reader.name() == QLatin1String("element")) {
                // A set, so an element that the schema declares in several places counts once.
                elements.insert(tag.value(QLatin1String("name")).toString());
            } else if (reader.name() == QLatin1String("attribute")) {
                attributes.insert(tag.value(QLatin1String("name")).toString());
            } else if (reader.name() == QLatin1String("simpleType")) {
                simpleType = tag.value(QLatin1String("name")).toString();
            } else if (reader.name() == QLatin1String("enumeration")) {
                // Appended in document order, which the tests rely on when they compare the values
                // by position.
                enumerations[simpleType].push_back({tag.value(QLatin1String("value")).toString(), {}});
                inEnumeration = true;
            } else if (reader.name() == QLatin1String("documentation") && inEnumeration) {
                // Documentation outside an enumeration, such as that of the type itself, is passed
                // over. Inside one, the list has at least the entry just appended, so back()
                // exists. readElementText() reads up to the end tag and raises an error at a child
                // element, which the check after the loop reports.
                enumerations[simpleType].back().documentation = reader.readElementText();
            }
        }
        EXPECT_FALSE(reader.hasError()) << schema.toStdString() << ": " << reader.errorString().toStdString();
    }

    QSet<QString> elements;
    QSet<QString> attributes;
    // By the name of the simple type. A name that the schema does not declare gives an empty list,
    // which the tests notice by its size or its content.
    QHash<QString, std::vector<Enumerated>> enumerations;
};

// The kind a property name's documentation begins with.
QString kindWord(TemplateFormat::ValueKind kind)
{
    using TemplateFormat::ValueKind;
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. Without a branch the kind gives an empty word.
    switch (kind) {
    case ValueKind::Text:
        return QStringLiteral("text");
    case ValueKind::Integer:
        return QStringLiteral("integer");
    case ValueKind::Boolean:
        return QStringLiteral("boolean");
    case ValueKind::Switch:
        return QStringLiteral("switch");
    case ValueKind::Parsed:
        return QStringLiteral("parsed");
    case ValueKind::TextOrItems:
        return QStringLiteral("text or items");
    }
    return QString();
}

// A QSet has no order of its own. Sorted lists can be compared directly, and a failure prints both
// in a form that can be read side by side.
QStringList sorted(const QSet<QString>& names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

// Takes the library's constants through a set as well, so a name listed twice counts once, as it
// does on the schema's side.
QStringList sorted(std::initializer_list<QLatin1String> names)
{
    QSet<QString> set;
    for (const QLatin1String& name : names)
        set.insert(name);
    return sorted(set);
}

// The names of the vocabulary and their kinds, as the schema lists and documents them.
void expectVocabulary(const std::vector<Enumerated>& listed, TemplateFormat::Vocabulary vocabulary)
{
    QStringList listedNames;
    QHash<QString, QString> documentedKinds;
    for (const Enumerated& name : listed) {
        listedNames.append(name.value);
        // The kind is what stands before the first colon: "integer: a number" gives "integer".
        // Documentation without a colon is taken whole and then has to be the bare kind.
        documentedKinds.insert(name.value, name.documentation.section(QLatin1Char(':'), 0, 0));
    }
    QStringList names;
    for (const TemplateFormat::PropertyFormat& format : vocabulary) {
        names.append(format.name);
        // A name that the schema lacks gives an empty string here, which differs from the word of
        // every kind, so the message names the missing property.
        EXPECT_EQ(documentedKinds.value(format.name), kindWord(format.kind)) << format.name.latin1();
    }
    // Both in byte order, which for these ASCII names is QString's.
    EXPECT_EQ(listedNames, names);
}

} // namespace

TEST(SchemaTest, templateSchemaNamesWhatTheValidatorKnows)
{
    using namespace TemplateFormat;
    const SchemaReading schema(TemplateSchema);
    // The comparison is exact in both directions: an element that only the schema declares fails
    // the test just like one that only the library knows.
    EXPECT_EQ(sorted(schema.elements), sorted({TemplatesElement, TemplateElement, PropertyElement, ParametersElement,
                                           ParameterElement, StringElement}));
    EXPECT_EQ(sorted(schema.attributes), sorted({NameAttribute, LuidAttribute, TypeAttribute, DescriptionAttribute,
                                             TriggerAttribute, CheckerAttribute}));
    {
        SCOPED_TRACE("template properties");
        expectVocabulary(schema.enumerations.value(QStringLiteral("templatePropertyName")), templateVocabulary());
    }
    {
        SCOPED_TRACE("parameter properties");
        expectVocabulary(schema.enumerations.value(QStringLiteral("parameterPropertyName")), parameterVocabulary());
    }
    // In the order of their numbers, each documented with its number.
    const std::vector<Enumerated> types = schema.enumerations.value(QStringLiteral("parameterTypeName"));
    // Types are numbered from 0 to OptGroupType without gaps, so their count is the last number
    // plus 1. The count has to hold before the loop indexes the list, hence ASSERT.
    ASSERT_EQ(types.size(), static_cast<size_t>(Parameter::OptGroupType + 1));
    for (int number = 0; number <= Parameter::OptGroupType; ++number) {
        EXPECT_EQ(types[number].value, typeName(static_cast<Parameter::Type>(number)));
        EXPECT_EQ(types[number].documentation.section(QLatin1Char(':'), 0, 0), QString::number(number));
    }
    const std::vector<Enumerated> booleans = schema.enumerations.value(QStringLiteral("boolean"));
    // Both spellings are needed below by index, and their order, true before false, is compared
    // too.
    ASSERT_EQ(booleans.size(), 2u);
    EXPECT_EQ(QStringList({booleans[0].value, booleans[1].value}), QStringList({TrueValue, FalseValue}));
}

TEST(SchemaTest, mapSchemaNamesWhatTheReaderReads)
{
    using namespace MapFormat;
    // The map schema has no lists of values to compare, so its elements and attributes are all
    // that this test looks at.
    const SchemaReading schema(MapSchema);
    EXPECT_EQ(sorted(schema.elements), sorted({MapsElement, MapElement}));
    EXPECT_EQ(sorted(schema.attributes), sorted({NameAttribute, VersionAttribute, KeyAttribute, ValueAttribute}));
}

TEST(SchemaTest, actionSchemaNamesWhatTheReaderReads)
{
    using namespace ActionFileFormat;
    const SchemaReading schema(ActionSchema);
    EXPECT_EQ(
        sorted(schema.elements), sorted({ActionsElement, ActionElement, FormElement, TextElement, RibbonElement,
                                     MenuElement, IconElement, HintElement, HelpElement, DescElement, ScriptElement,
                                     WidgetElement, MapperElement, CheckedElement, OptionsElement, ConditionElement}));
    EXPECT_EQ(sorted(schema.attributes), sorted({NameAttribute, TypeAttribute, VersionAttribute}));
    const std::vector<Enumerated> types = schema.enumerations.value(QStringLiteral("actionTypeKeyword"));
    // Guards the three indexed reads in the comparison below. The keywords have to come in the
    // order widget, toggle, check box.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(QStringList({types[0].value, types[1].value, types[2].value}),
        QStringList({WidgetType, ToggleType, CheckBoxType}));
}

// Every sample must be taken by the library and pass its schema. Any other
// file of the examples and the tests passes its schema when the library takes
// it; the ones it rejects on purpose (the demo host's faulty files) are left out.
TEST(SchemaTest, everyFileTheLibraryTakesValidates)
{
    const QString examples = SourceDir + QStringLiteral("/examples");
    const QStringList samples = filesOfTheFormats(examples + QStringLiteral("/templates"))
                                + filesOfTheFormats(examples + QStringLiteral("/actions"));
    // The walk over the examples meets the samples again. Their paths start from the same string
    // here, so they are equal as text and removeAll() takes them out, which keeps each file from
    // being checked twice.
    QStringList others = filesOfTheFormats(examples) + filesOfTheFormats(SourceDir + QStringLiteral("/tests"));
    for (const QString& sample : samples)
        others.removeAll(sample);
    const auto expectValidWhenTaken = [](const QString& file, bool isSample) {
        SCOPED_TRACE(file.toStdString());
        // The result is used without a null check, so the patterns in filesOfTheFormats() may
        // match only names whose ending formatOf() knows.
        const Format* format = formatOf(file);
        const LibraryVerdict library = format->libraryVerdict(file);
        if (isSample) {
            EXPECT_TRUE(library.accepted)
                << "a sample that the library does not take: " << library.reason.toStdString();
        }
        // A rejected file gets no schema check. For a sample the test has failed above already;
        // for any other file the rejection is allowed.
        if (!library.accepted)
            return;
        const SchemaCheck check = checkWithSchema(schemaFile(format->schema), file);
        EXPECT_EQ(check.verdict, SchemaVerdict::Valid) << check.report.toStdString();
    };
    for (const QString& file : samples)
        expectValidWhenTaken(file, true);
    for (const QString& file : others)
        expectValidWhenTaken(file, false);
    // Shows that the walk reaches hidden files. Without it, a walk that found no map, or nothing
    // at all, would pass unnoticed.
    EXPECT_TRUE(samples.contains(examples + QStringLiteral("/templates/.map")));
}

namespace {

// A document, what the library makes of it and whether its schema takes it.
struct Case
{
    // The tables below use three of the four combinations: both accept, both reject, or only the
    // library accepts. None has a file that the schema takes and the library refuses, so the
    // schema is the stricter judge.
    const char* what;
    QByteArray content;
    bool libraryAccepts;
    bool schemaAccepts;
};

// Writes each row to a file of its own and puts it before the library and the schema. The suffix
// decides the format, so it must be one that formatOf() knows.
void expectCases(const QString& suffix, const std::vector<Case>& cases)
{
    QTemporaryDir dir;
    // ASSERT leaves only this function, which has to return void for it. The calling test ends as
    // well, since the call is its last statement.
    ASSERT_TRUE(dir.isValid());
    int number = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The counter is raised before use, so the first row becomes case1 with the suffix. The
        // rows count on in table order, which helps to match a path in a report to its row.
        const QString file = dir.filePath(QStringLiteral("case%1").arg(++number) + suffix);
        writeFile(file, row.content);
        const Format* format = formatOf(file);
        const LibraryVerdict library = format->libraryVerdict(file);
        EXPECT_EQ(library.accepted, row.libraryAccepts) << library.reason.toStdString();
        // A rejection has to be exactly Invalid. A schema that does not compile gives Failed and
        // therefore cannot pass as one that rejects the document.
        const SchemaCheck check = checkWithSchema(schemaFile(format->schema), file);
        // Each document is well-formed: the schema, not the XML parser, judges it.
        EXPECT_EQ(check.verdict, row.schemaAccepts ? SchemaVerdict::Valid : SchemaVerdict::Invalid)
            << check.report.toStdString();
    }
}

// Ends at the equals sign, so each use adds the quoted identifier itself. A schema need not
// declare these attributes, because XML Schema allows them on any element.
const QByteArray SchemaHint = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xsi:noNamespaceSchemaLocation=";

QByteArray inTemplates(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<templates>\n" + body + "\n</templates>\n";
}

// The helpers nest: a property goes into a template, and the template into the root element with
// the XML declaration. A row then shows only the part that it is about.
QByteArray inTemplate(const QByteArray& body)
{
    return inTemplates("<template name=\"T\">\n" + body + "\n</template>");
}

// The attributes follow the tag's name directly, so a text that is not empty has to begin with a
// blank, as in " type=\"Point\"".
QByteArray inParameter(const QByteArray& attributes, const QByteArray& body = QByteArray())
{
    return inTemplate("<parameters><parameter" + attributes + ">" + body + "</parameter></parameters>");
}

// Name and value go in as they are, without escaping. This lets a row pass entities, CDATA or
// string elements as the value, and it obliges a caller to escape plain text.
QByteArray property(const QByteArray& name, const QByteArray& value)
{
    return "<property name=\"" + name + "\">" + value + "</property>";
}

} // namespace

TEST(SchemaTest, templateSchemaJudgesTypicalFilesAsTheValidator)
{
    // Puts one value of each sort into a single template, among them an integer with blanks around
    // it and a text made of CDATA and a comment. The last parameter is empty, which shows that
    // none of its attributes is required.
    const QByteArray everyKind =
        property("echo", "Line from &lt;p1&gt;") + property("icon_id", " -3 ") + property("no_nest", "1")
        + property("rt_echo", "true") + property("auto_repeat", "off")
        + property("function", "<![CDATA[draw]]><!-- the entry point -->")
        + "<parameters><parameter luid=\"1\" type=\"point\" description=\"\" trigger=\"true\" checker=\"false\">"
        + property("prompt", "Pick a point") + property("dim", "<string>a</string><string>b</string>")
        + property("switch", "1,Keep") + "</parameter><parameter/></parameters>";
    // Three groups: both accept, both reject, only the schema objects. The limits of luid are
    // tested on each side: 2147483647 passes and 2147483648 does not, -2147483648 passes and
    // -2147483649 does not. The tab and the line feed are written as character references, because
    // an XML parser turns literal ones in an attribute into blanks.
    const std::vector<Case> cases = {
        {"every kind of value, items, CDATA and comments", inTemplate(everyKind), true, true},
        {"an empty file list", inTemplates(""), true, true},
        {"the schema location hint",
            "<templates " + SchemaHint + "\"urn:tarnkv:schemas:tcmd.xsd\">\n<template name=\"T\"/>\n</templates>\n",
            true, true},
        {"luid signed, padded, with leading zeros, at the limits",
            inTemplate("<parameters><parameter luid=\"+5\"/><parameter luid=\" 7 \"/><parameter luid=\"007\"/>"
                       "<parameter luid=\"-2147483648\"/><parameter luid=\"2147483647\"/>"
                       "<parameter luid=\"&#9;+0002147483647&#10;\"/><parameter luid=\"-0\"/></parameters>"),
            true, true},
        {"every parameter type",
            inTemplate("<parameters><parameter type=\"null\"/><parameter type=\"string\"/><parameter type=\"number\"/>"
                       "<parameter type=\"distance\"/><parameter type=\"angle\"/><parameter type=\"point\"/>"
                       "<parameter type=\"entity\"/><parameter type=\"option\"/><parameter type=\"continue\"/>"
                       "<parameter type=\"form\"/><parameter type=\"window\"/><parameter type=\"command\"/>"
                       "<parameter type=\"pin\"/><parameter type=\"optgroup\"/></parameters>"),
            true, true},

        {"another root element", "<template name=\"T\"/>\n", false, false},
        {"an unknown element in a template", inTemplate("<propety name=\"echo\">x</propety>"), false, false},
        {"an unknown element in a parameter", inParameter("", "<parameters/>"), false, false},
        {"a string item in a template property", inTemplate(property("echo", "<string>x</string>")), false, false},
        {"a misspelt template attribute", inTemplates("<template nmae=\"T\"/>"), false, false},
        {"a template without attributes", inTemplates("<template/>"), false, false},
        {"a misspelt property attribute", inTemplate("<property nam=\"echo\">x</property>"), false, false},
        {"a misspelt parameter attribute", inParameter(" tpye=\"point\""), false, false},
        {"an unknown template property", inTemplate(property("echoo", "x")), false, false},
        {"a template property in the wrong case", inTemplate(property("Echo", "x")), false, false},
        {"an unknown parameter property", inParameter("", property("promt", "x")), false, false},
        {"a template property of the parameter", inParameter("", property("echo", "x")), false, false},
        {"an empty template property", inTemplate(property("echo", "")), false, false},
        {"a template property of white space only", inTemplate(property("echo", " \n ")), false, false},
        {"an empty string item", inParameter("", property("dim", "<string>a</string><string> </string>")), false,
            false},
        {"luid not a number", inParameter(" luid=\"one\""), false, false},
        {"luid beyond 32 bits", inParameter(" luid=\"2147483648\""), false, false},
        {"luid below 32 bits", inParameter(" luid=\" -2147483649 \""), false, false},
        {"luid far beyond 32 bits", inParameter(" luid=\"99999999999\""), false, false},
        {"luid of two numbers", inParameter(" luid=\"5 6\""), false, false},
        {"luid with a blank after its sign", inParameter(" luid=\"- 5\""), false, false},
        {"luid in hexadecimal", inParameter(" luid=\"0x10\""), false, false},
        {"an empty luid", inParameter(" luid=\"\""), false, false},
        {"luid with a fraction", inParameter(" luid=\"1.5\""), false, false},
        {"a type in the wrong case", inParameter(" type=\"Point\""), false, false},
        {"an empty type", inParameter(" type=\"\""), false, false},
        {"trigger in the wrong case", inParameter(" trigger=\"True\""), false, false},
        {"trigger with a blank", inParameter(" trigger=\" true\""), false, false},
        {"checker as a number", inParameter(" checker=\"1\""), false, false},

        // What the library passes over or the map builder reports, marked by the schema.
        {"text directly inside a template", inTemplate("echo"), true, false},
        {"text directly inside a parameter", inParameter("", "Pick a point"), true, false},
        {"an attribute on parameters", inTemplate("<parameters luid=\"1\"/>"), true, false},
        {"an empty template name", inTemplates("<template name=\"\"/>"), true, false},
        {"a template name twice in a file", inTemplates("<template name=\"T\"/>\n<template name=\"T\"/>"), true, false},
    };
    expectCases(QStringLiteral(".tcmd"), cases);
}

namespace {

// Gives the root element both of its known attributes, so a row that uses this helper is judged by
// its entries alone. Rows about the root write it out themselves.
QByteArray inMaps(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<maps name=\"Tarn\" version=\"Tarn 23.00\">\n" + body
           + "\n</maps>\n";
}

} // namespace

TEST(SchemaTest, mapSchemaJudgesTypicalFilesAsTheReader)
{
    // In the row with the missing value a complete entry follows the faulty one. The reader stops
    // before it without an error, and only the count of elements in mapReaderVerdict() shows that
    // entries were lost. Text in an entry and a further attribute on the root lose no entry, so
    // the reader accepts them and the schema alone objects.
    const std::vector<Case> cases = {
        {"entries as the writer writes them",
            inMaps("    <map key=\"Copy\" value=\"transform.tcmd\"/>\n"
                   "    <map key=\"Move\" value=\"transform.tcmd\"/>"),
            true, true},
        {"an empty map", "<maps name=\"Tarn\" version=\"Tarn 23.00\"/>\n", true, true},
        {"a root without attributes", "<maps><map key=\"A\" value=\"sub/a.tcmd\"/></maps>\n", true, true},
        {"an absolute path", "<maps><map key=\"A\" value=\"/opt/templates/a.tcmd\"/></maps>\n", true, true},
        {"a path to a sibling folder", "<maps><map key=\"A\" value=\"../common/a.tcmd\"/></maps>\n", true, true},
        {"the schema location hint",
            "<maps " + SchemaHint + "\"urn:tarnkv:schemas:map.xsd\"><map key=\"A\" value=\"a.tcmd\"/></maps>\n", true,
            true},

        {"another root element", "<map key=\"A\" value=\"a.tcmd\"/>\n", false, false},
        {"an unknown element", inMaps("<entry key=\"A\" value=\"a.tcmd\"/>"), false, false},
        {"a misspelt attribute", inMaps("<map kye=\"A\" value=\"a.tcmd\"/>"), false, false},
        {"an attribute too many", inMaps("<map key=\"A\" value=\"a.tcmd\" file=\"a\"/>"), false, false},
        {"an entry without value, which ends the reading",
            inMaps("<map key=\"A\"/>\n<map key=\"B\" value=\"b.tcmd\"/>"), false, false},
        {"an empty key", inMaps("<map key=\"\" value=\"a.tcmd\"/>"), false, false},
        {"a key twice", inMaps("<map key=\"A\" value=\"a.tcmd\"/>\n<map key=\"A\" value=\"b.tcmd\"/>"), false, false},

        {"text inside an entry", inMaps("<map key=\"A\" value=\"a.tcmd\">a.tcmd</map>"), true, false},
        {"an attribute of maps that the writer does not write",
            "<maps name=\"Tarn\" version=\"Tarn 23.00\" dir=\"templates\"/>\n", true, false},
    };
    expectCases(QStringLiteral(".map"), cases);
}

namespace {

// The root carries a name and a version as in a written file. The row with a bare Actions element
// shows that neither is required.
QByteArray inActions(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions name=\"Tarn\" version=\"1700\">\n" + body
           + "\n</Actions>\n";
}

// The action is complete without the body, so when a row is rejected the body is the reason.
QByteArray plainAction(const QByteArray& body)
{
    return inActions("<Action name=\"ID_LINE\" type=\"\"><Script>Line</Script>" + body + "</Action>");
}

} // namespace

TEST(SchemaTest, actionSchemaJudgesTypicalFilesAsTheChecks)
{
    // The library's side here is kvtool with warnings as errors, so a misspelt or repeated element
    // counts as a rejection. The two Text elements of the last row hold different children, Ribbon
    // and Menu, so merging them loses nothing and the tool has no finding. Names are
    // case-sensitive: condition passes in the first row, Condition is rejected later.
    const std::vector<Case> cases = {
        {"every element, in another order than the writer's",
            inActions("<Action name=\"ID_GRID\" type=\"toggle\"><Script>Grid</Script><Options>10</Options>"
                      "<Text><Menu>&amp;Grid</Menu><Ribbon>Grid</Ribbon></Text><Checked>true</Checked>"
                      "<Form>View</Form><Hint>Grid</Hint><Help>grid.html</Help><Desc>Shows the grid</Desc>"
                      "<condition>hasDocument</condition><Icon/></Action>\n"
                      "<Action name=\"ID_LAYER\" type=\"widget\"><Widget>LayerBox</Widget>"
                      "<Mapper>LayerMapper</Mapper></Action>\n"
                      "<Action name=\"ID_SNAP\" type=\"check_box\"><Script>Snap</Script></Action>"),
            true, true},
        {"no actions, no attributes", "<Actions/>\n", true, true},
        {"the schema location hint",
            "<Actions " + SchemaHint
                + "\"urn:tarnkv:schemas:tqrb.xsd\"><Action name=\"ID_LINE\">"
                  "<Script>Line</Script></Action></Actions>\n",
            true, true},

        {"another root element", "<Action name=\"ID_LINE\"><Script>Line</Script></Action>\n", false, false},
        {"an unknown element in Actions", inActions("<Acton name=\"ID_LINE\"/>"), false, false},
        {"an element in the wrong case", plainAction("<Condition>hasDocument</Condition>"), false, false},
        {"a misspelt element", plainAction("<Hnt>Draw lines</Hnt>"), false, false},
        {"an unknown element in Text", plainAction("<Text><Tooltip>Line</Tooltip></Text>"), false, false},
        {"a misspelt attribute", inActions("<Action name=\"ID_GRID\" tpye=\"toggle\"><Script>Grid</Script></Action>"),
            false, false},
        {"an element twice", plainAction("<Hint>Lines</Hint><Hint>Draw lines</Hint>"), false, false},
        {"an element inside a text", plainAction("<Hint>Draw <b>lines</b></Hint>"), false, false},
        {"a toggle checked with a capital letter",
            inActions("<Action name=\"ID_GRID\" type=\"toggle\"><Script>Grid</Script><Checked>True</Checked>"
                      "</Action>"),
            false, false},
        {"an action without a name", inActions("<Action type=\"\"><Script>Line</Script></Action>"), false, false},
        {"an action name twice in a file",
            inActions("<Action name=\"ID_LINE\"><Script>Line</Script></Action>\n"
                      "<Action name=\"ID_LINE\"><Script>Line2</Script></Action>"),
            false, false},

        {"text directly inside an action", plainAction("Line"), true, false},
        {"a second Text, which the reader merges",
            plainAction("<Text><Ribbon>Line</Ribbon></Text><Text><Menu>&amp;Line</Menu></Text>"), true, false},
    };
    expectCases(QStringLiteral(".tqrb"), cases);
}

// The catalog beside the schemas resolves the identifiers that files name in
// their schema location hint, for every tool that reads OASIS catalogs.
TEST(SchemaTest, catalogResolvesTheIdentifiers)
{
    const QString catalog = schemaFile(QStringLiteral("catalog.xml"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set only in the copy that goes to xmllint, whose libxml2 reads its catalogs from this
    // variable. The environment of the test program itself stays as it is.
    environment.insert(QStringLiteral("XML_CATALOG_FILES"), catalog);
    // Each schema is paired with a sample of its format, which shows that the identifier leads to
    // a schema that fits and not merely to some file.
    const struct
    {
        QString schema;
        QString sample;
    } bindings[] = {
        {TemplateSchema, QStringLiteral("/examples/templates/Line.tcmd")},
        {MapSchema, QStringLiteral("/examples/templates/.map")},
        {ActionSchema, QStringLiteral("/examples/actions/draw.tqrb")},
    };
    for (const auto& binding : bindings) {
        const QString identifier = QStringLiteral("urn:tarnkv:schemas:") + binding.schema;
        SCOPED_TRACE(identifier.toStdString());
        // Asks the catalog directly, which is given as an argument, so this step does not need the
        // environment variable. A wrong entry shows up here, apart from any fault in the
        // validation below.
        const ProgramRun resolved = run(QStringLiteral(XMLCATALOG_PATH), {catalog, identifier});
        EXPECT_EQ(resolved.exitCode, 0) << resolved.output.toStdString();
        // A path or a file URL, as the catalog is named.
        const QString target = QString::fromUtf8(resolved.output.trimmed());
        const QString path = target.startsWith(QLatin1String("file:")) ? QUrl(target).toLocalFile() : target;
        // Canonical paths are free of symbolic links and dot segments, so two spellings of one
        // file compare equal. A target that does not exist gives an empty path and fails against
        // the existing schema.
        EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(schemaFile(binding.schema)).canonicalFilePath());
        // Here xmllint gets the identifier in place of a path, so it can find the schema only
        // through the catalog.
        const SchemaCheck check = checkWithSchema(identifier, SourceDir + binding.sample, environment);
        EXPECT_EQ(check.verdict, SchemaVerdict::Valid) << check.report.toStdString();
    }
}
