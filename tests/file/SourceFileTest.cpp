/*
 * Checks that a SourceFile holding its bytes in memory reads like one that goes to the disk. Small
 * adapter functions turn what each reader returns, keeps and logs into one string, and a table
 * pairs each adapter with a file name, a sound document and a broken one, so that a single loop
 * can compare them all. Two more tests cover the entity expansion limit for held bytes and a
 * directory scan in which a held file takes the place of the one on disk.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "action/ActionFileScan.h"
#include "action/ActionFileWalk.h"
#include "file/SourceFile.h"
#include "template/LoadingWithPlaces.h"
#include "template/TemplateLineScan.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

// Every reader that kvtool judges files with takes a file's bytes held in
// memory as it takes them from the disk: the same result, the same places
// and the same words, whatever the disk holds under that name.

namespace {

QString placed(const XmlPlace& place)
{
    return QStringLiteral("%1:%2").arg(place.line).arg(place.column);
}

// Violations come first, then parameters, one to a line. Both carry their position, so a place
// that is off by one column is enough to make two results differ.
QString violationsOf(const SourceFile& file)
{
    TemplateTools tools;
    QList<PlacedParameter> parameters;
    QStringList outcome;
    // The call is evaluated once, before the first pass, and takes the address of parameters, so
    // the loop over them has to come after this one.
    for (const TemplateTools::Violation& violation : templateViolations(tools, file, &parameters))
        outcome.append(QStringLiteral("%1 %2:%3 %4")
                           .arg(violation.file)
                           .arg(violation.tokenLine)
                           .arg(violation.tokenColumn)
                           .arg(violation.text));
    for (const PlacedParameter& parameter : parameters)
        outcome.append(QStringLiteral("parameter %1 luid %2 at %3")
                           .arg(parameter.number)
                           .arg(parameter.luid)
                           .arg(placed(parameter.place)));
    return outcome.join(QLatin1Char('\n'));
}

QString loadedTemplates(const SourceFile& file)
{
    QList<Template*> templates;
    QList<XmlPlace> places;
    QString outcome;
    // The lambda assigns outcome while loggedBy() gathers the messages, so names can be appended
    // only after this call; earlier ones would be overwritten.
    const QStringList messages = loggedBy(
        [&] { outcome = loadTemplateFile(file, templates, places) ? "ok" : "failed"; });
    // The two lists run in parallel: places must hold an entry for each template, at the same
    // index.
    for (int i = 0; i < templates.size(); ++i)
        outcome += QStringLiteral(" %1@%2").arg(QString::fromUtf8(templates.at(i)->name()), placed(places.at(i)));
    // The list holds plain pointers that are this function's to delete. The names were copied into
    // outcome above, so nothing refers to the templates any more.
    qDeleteAll(templates);
    return outcome + QLatin1Char('\n') + messages.join(QLatin1Char('\n'));
}

QString loadedMap(const SourceFile& file)
{
    QHash<QString, QString> templateMap;
    QHash<QString, XmlPlace> places;
    QString outcome;
    const QStringList messages = loggedBy([&] { outcome = loadMapFile(file, templateMap, places) ? "ok" : "failed"; });
    QStringList keys = templateMap.keys();
    // QHash gives its keys in no fixed order; unsorted, two equal maps could produce different
    // strings.
    keys.sort();
    for (const QString& key : keys)
        outcome += QStringLiteral(" %1=%2@%3").arg(key, templateMap.value(key), placed(places.value(key)));
    return outcome + QLatin1Char('\n') + messages.join(QLatin1Char('\n'));
}

QString scannedLines(const SourceFile& file)
{
    const LineScan scan = scanTemplateFile(file);
    // A scan that stops early still returns the names found before, so the line and reason of the
    // stop are needed to tell it from a complete one.
    return scan.names.join(QLatin1Char(' '))
           + QStringLiteral(" stop %1 %2").arg(scan.stopLine).arg(QString::fromLatin1(scan.stopReason));
}

QString scannedActions(const SourceFile& file)
{
    const ActionFileScan scan = scanActionFile(file);
    // The flag readable prints as 1 or 0. The error text and its place go in through one arg()
    // call, which does not search inserted text for markers, so a percent sign in the error does
    // no harm.
    QString outcome =
        QStringLiteral("%1 %2 %3 %4").arg(scan.file).arg(scan.readable).arg(scan.errorString, placed(scan.errorPlace));
    for (const ScannedAction& action : scan.actions)
        outcome += QStringLiteral(" %1@%2").arg(action.name, placed(action.place));
    return outcome;
}

// The filter's answer false lets an action through, so this one holds nothing back.
bool readEverything(const QString&)
{
    return false;
}

QString pooledActions(const SourceFile& file)
{
    // The filter is static and not tied to one pool, so it must be set before the load.
    ActionPool::setActionFilter(&readEverything);
    ActionPool pool;
    QString outcome;
    const QStringList messages = loggedBy([&] { outcome = loadActionFile(pool, file) ? "ok" : "failed"; });
    // Cleared at once, or the filter would stay in force for pools used later in the same process.
    ActionPool::setActionFilter(nullptr);
    for (const Action* action : pool.actions())
        outcome += QLatin1Char(' ') + action->name() + QLatin1Char('=') + action->script();
    return outcome + QLatin1Char('\n') + messages.join(QLatin1Char('\n'));
}

struct Reader
{
    const char* name;
    // All adapters share this signature, which lets the tests run every row of the table through
    // the same code.
    QString (*read)(const SourceFile& file);
    const char* fileName;
    // A sound document and one that the reader stops in.
    QByteArray content;
    QByteArray broken;
};

const QByteArray Templates = "<templates>\n"
                             "  <template name=\"a\">\n"
                             "    <parameters><parameter luid=\"4\"/><parameter/></parameters>\n"
                             "  </template>\n"
                             "  <template name=\"b\"><property name=\"levl\">1</property></template>\n"
                             "</templates>\n";
const QByteArray BrokenTemplates = "<templates>\n  <template name=\"a\">\n    <x/>\n</templates>\n";
const QByteArray Map = "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                       "    <map key=\"a\" value=\"a.tcmd\"/>\n"
                       "</maps>\n";
const QByteArray Actions = "<Actions name=\"Tarn\" version=\"1700\">\n"
                           "    <Action name=\"ID_LINE\"><Script>Line</Script></Action>\n"
                           "</Actions>\n";

// The documents have to be defined above this table, because its rows copy them during
// initialization, which follows the order of definition. The line scan has a broken document of
// its own: it does not take a name in single quotes.
const Reader readers[] = {
    {"the validator", &violationsOf, "shapes.tcmd", Templates, BrokenTemplates},
    {"the loader", &loadedTemplates, "shapes.tcmd", Templates, BrokenTemplates},
    {"the map file's reader", &loadedMap, ".map", Map, "<maps>\n  <tap/>\n</maps>\n"},
    {"the map builder's line scan", &scannedLines, "shapes.tcmd", Templates,
        "<templates>\n  <template name='a'>\n</templates>\n"},
    {"the action file's scan", &scannedActions, "draw.tqrb", Actions, "<Actions>\n  <Acton/>\n</Actions>\n"},
    {"the action pool", &pooledActions, "draw.tqrb", Actions, "<Actions>\n  <Action name=\"ID_A\">\n</Actions>\n"},
};

class SourceFileTest : public ::testing::Test
{
protected:
    QString path(const char* fileName) const { return m_dir.filePath(QString::fromLatin1(fileName)); }

    // Each test gets a fixture of its own and so an empty directory, which is removed with its
    // files when the fixture goes.
    QTemporaryDir m_dir;
};

TEST_F(SourceFileTest, eachReaderTakesHeldBytesAsItTakesTheDisksWhateverTheDiskHolds)
{
    for (const Reader& reader : readers) {
        for (const QByteArray& content : {reader.content, reader.broken}) {
            SCOPED_TRACE(std::string(reader.name) + ": " + content.toStdString());
            const QString file = path(reader.fileName);
            writeFile(file, content);
            // This result is the yardstick and must be taken before the file is overwritten below.
            const QString fromDisk = reader.read(SourceFile(file));
            // Not what the disk holds, and no file at all.
            writeFile(file, reader.content == content ? reader.broken : reader.content);
            // The disk now holds the other document of the pair, so a reader that opened the file
            // would give that one's outcome.
            EXPECT_EQ(reader.read(SourceFile(file, content)), fromDisk);
            ASSERT_TRUE(QFile::remove(file));
            EXPECT_EQ(reader.read(SourceFile(file, content)), fromDisk);
        }
    }
    // The outcomes differ where the bytes differ, so the comparison tells.
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        EXPECT_NE(reader.read(SourceFile(path(reader.fileName), reader.content)),
            reader.read(SourceFile(path(reader.fileName), reader.broken)));
    }
}

TEST_F(SourceFileTest, heldBytesPastTheExpansionBoundAreRefusedAsOnDisk)
{
    QByteArray bomb = "<!DOCTYPE templates [\n<!ENTITY e0 \"laugh\">\n";
    // Each level refers ten times to the one below: e0 has 5 characters, e1 stands for 50, and e9
    // for 5 * 10^9. The text itself stays tiny, so only a reader that bounds the expansion can
    // refuse it cheaply.
    for (int level = 1; level < 10; ++level)
        bomb += "<!ENTITY e" + QByteArray::number(level) + " \""
                + QByteArray("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "\">\n";
    bomb += "]>\n<templates><template name=\"&e9;\"/></templates>\n";
    TemplateTools tools;
    const QList<TemplateTools::Violation> found = templateViolations(
        tools, SourceFile(path("bomb.tcmd"), bomb), nullptr);
    // An assertion that ends the test, since first() must not be called on an empty list.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().text, "Entities expand to more characters than the document's expansion limit.");
}

TEST_F(SourceFileTest, theMapBuilderScansTheHeldFilesOfItsDirectoryInPlaceOfTheDisks)
{
    writeFile(path("lines.tcmd"), "<templates>\n<template name=\"line\">\n</template>\n</templates>\n");
    writeFile(path("shapes.tcmd"), "<templates>\n<template name=\"box\">\n</template>\n</templates>\n");
    const QByteArray edited = "<templates>\n<template name=\"circle\">\n</template>\n"
                              "<template name='arc'>\n</template>\n</templates>\n";
    // The key is the cleaned path of the file that the directory scan will come across; lines.tcmd
    // has no entry and is read from the disk.
    const HeldFiles held{{QDir::cleanPath(path("shapes.tcmd")), edited}};

    QHash<QString, QString> templateMap;
    QList<StoppedScan> stops;
    bool built = false;
    const QByteArray printed = printedBy([&] { built = buildTemplateMap(m_dir.path(), templateMap, held, &stops); });
    EXPECT_TRUE(built);
    const QHash<QString, QString> expected{{"line", path("lines.tcmd")}, {"circle", path("shapes.tcmd")}};
    EXPECT_EQ(templateMap, expected);
    ASSERT_EQ(stops.size(), 1);
    EXPECT_EQ(stops.first().file, path("shapes.tcmd"));
    EXPECT_EQ(stops.first().line, 4);
    EXPECT_EQ(stops.first().reason, "template name is not defined");
    // What buildMap prints, as it prints it.
    EXPECT_EQ(printed, "template name is not defined\n");
}

} // namespace
