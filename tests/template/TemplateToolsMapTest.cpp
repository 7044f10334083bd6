/*
 * Tests the map that leads from a template name to the file holding it, from building it out of a
 * directory to saving it as ".map" and loading it back. The fixture holds one map that its build,
 * load and save helpers share; build and load add to it, so a test that starts over has to clear
 * it first. Each helper checks the return value and gives back what was printed or logged. The
 * later tests make saving fail in many ways and check that the previous map file stays as it was
 * and no other file is left behind.
 */
#include "support/AwkwardTexts.h"
#include "support/CapturedOutput.h"
#include "support/ChildProcess.h"
#include "support/FileFixture.h"
#include "support/FileSizeLimit.h"
#include "support/QtPrinters.h"
#include "support/QtReaderText.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

using Map = QHash<QString, QString>;

// The entries as "name=path", sorted, so that a failed comparison shows them.
QStringList entries(const Map& map)
{
    QStringList result;
    // A QHash gives its entries in no fixed order; without the sort below, equal maps could
    // compare as different.
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        result.append(entry.key() + QLatin1Char('=') + entry.value());
    result.sort();
    return result;
}

// Each start tag stands on a line of its own, as the builder finds templates by lines and not by
// parsing XML.
QByteArray templateFile(std::initializer_list<const char*> names)
{
    QByteArray content("<templates>\n");
    for (const char* name : names)
        content += QByteArray("    <template name=\"") + name + "\">\n    </template>\n";
    return content + "</templates>\n";
}

// Enough template lines for several read blocks.
constexpr int ManyLines = 10000;

QStringList manyNames()
{
    // T0 to T9999, in the order in which manyTemplateLines writes them.
    QStringList names;
    for (int n = 0; n < ManyLines; ++n)
        names.append(QStringLiteral("T%1").arg(n));
    return names;
}

// A line has 24 characters besides its digits and its end. With one-byte line ends that makes
// 288890 bytes, more than four blocks of 65536.
QByteArray manyTemplateLines(const char* lineEnd)
{
    QByteArray content;
    for (const QString& name : manyNames())
        content += "    <template name=\"" + name.toUtf8() + "\"/>" + lineEnd;
    return content;
}

class TemplateToolsMapTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Builds the map of dir into map; what it printed.
    QByteArray build(const QString& dir, bool expected = true)
    {
        // Starts as the opposite of the expected result, so a call that does not set it fails the
        // check. The parameter dir hides the member of the same name here.
        bool built = !expected;
        const QByteArray printed = printedBy([&] { built = TemplateTools().buildMap(dir, map); });
        EXPECT_EQ(built, expected) << dir.toStdString();
        return printed;
    }

    // Loads file into map; what it logged.
    QStringList load(const QString& file, bool expected)
    {
        bool loaded = !expected;
        const QStringList logged = loggedBy([&] { loaded = TemplateTools().loadMap(file, map); });
        EXPECT_EQ(loaded, expected) << file.toStdString();
        return logged;
    }

    // Saves map to file; what it printed.
    QByteArray save(const QString& file, bool expected)
    {
        bool saved = !expected;
        const QByteArray printed = printedBy([&] { saved = TemplateTools().saveMap(file, map); });
        EXPECT_EQ(saved, expected) << file.toStdString();
        return printed;
    }

    QTemporaryDir dir;
    // Kept between the helper calls of one test. Entries from an earlier build or load stay until
    // the test clears them.
    Map map;
};

// What saving an empty map writes: the root as a single empty element and a line end.
const QByteArray emptyMapFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<maps name=\"Tarn\" version=\"Tarn 23.00\"/>\n";

} // namespace

TEST_F(TemplateToolsMapTest, theMapFileIsNamedOnlyForAnExistingDirectory)
{
    writeFile(path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The relative names below are taken against this directory.
    const CurrentDirectory current(dir.path());

    EXPECT_EQ(TemplateTools::mapFile(path("sub")), path("sub/.map"));
    EXPECT_EQ(TemplateTools::mapFile("sub"), path("sub/.map"));
    // The path is cleaned: the detour and the slash at the end do not appear in the result.
    EXPECT_EQ(TemplateTools::mapFile("sub/../sub/"), path("sub/.map"));
    for (const QString& noDirectory : {path("plain"), path("missing"), QString()}) {
        EXPECT_EQ(TemplateTools::mapFile(noDirectory), QString()) << noDirectory.toStdString();
        EXPECT_FALSE(TemplateTools::isMapExist(noDirectory)) << noDirectory.toStdString();
    }

    // The directory alone is not enough; the answer changes once the map file is there.
    EXPECT_FALSE(TemplateTools::isMapExist("sub"));
    writeFile(path("sub/.map"), emptyMapFile);
    EXPECT_TRUE(TemplateTools::isMapExist("sub"));
}

// An entry is needed only where the name does not lead to the file. A file with a single template
// named like its base name gets none, and the base name ends at the last dot: "a.b.tcmd" with
// "a.b" needs no entry, with "a" it does. With two templates in a file both are entered, even the
// one named like it. Case counts in the name and in the extension, although a file is found with
// its extension in any case.
TEST_F(TemplateToolsMapTest, buildingTakesTheTemplatesThatTheFileNameCannotFind)
{
    const struct
    {
        const char* title;
        std::vector<std::pair<const char*, QByteArray>> files;
        // Must be listed in sorted order, since entries() sorts the map's side and this side is
        // compared as it stands.
        QStringList expected; // name=file
        // A bad line ends the scan of its file with a message, but the build still succeeds.
        QByteArray printed;
    } cases[] = {
        {"one template named like each file",
            {{"Line.tcmd", templateFile({"Line"})}, {"a.b.tcmd", templateFile({"a.b"})}}, {}, ""},
        {"two templates, one named like the file", {{"Line.tcmd", templateFile({"Line", "Arc"})}},
            {"Arc=Line.tcmd", "Line=Line.tcmd"}, ""},
        {"a single template named otherwise", {{"shapes.tcmd", templateFile({"Circle"})}}, {"Circle=shapes.tcmd"}, ""},
        {"a name differing from the file in case", {{"line.tcmd", templateFile({"Line"})}}, {"Line=line.tcmd"}, ""},
        {"only the last extension goes", {{"a.b.tcmd", templateFile({"a"})}}, {"a=a.b.tcmd"}, ""},
        {"a file named like its template with the extension in another case", {{"Y.TCMD", templateFile({"Y"})}},
            {"Y=Y.TCMD"}, ""},
        {"the extension in any case, no hidden files, no directories",
            {{"x.TCMD", templateFile({"X"})}, {".h.tcmd", templateFile({"H"})}, {"d.tcmd/e.tcmd", templateFile({"E"})},
                {"x.xml", templateFile({"Y"})}},
            {"X=x.TCMD"}, ""},
        {"the first double-quoted text, whatever its attribute",
            {{"f.tcmd", "<templates>\n\t <template id=\"7\" name=\"N\">  \n</templates>\n"}}, {"7=f.tcmd"}, ""},
        {"a template line longer than a read",
            {{"f.tcmd",
                "<templates>\n <template" + QByteArray(3000, ' ') + "name=\"Long\"/>\n<template name=\"B\"/>\n"}},
            {"B=f.tcmd", "Long=f.tcmd"}, ""},
        {"a template line ending in its blank is no template line",
            {{"f.tcmd", "<template \n<template name=\"B\"/>\n"}}, {"B=f.tcmd"}, ""},
        {"a start tag over two lines is not seen",
            {{"f.tcmd", "<templates>\n<template\n name=\"S\"/>\n<template name=\"T\"/>\n</templates>\n"}}, {"T=f.tcmd"},
            ""},
        {"single quotes end the file's scan",
            {{"f.tcmd", "<templates>\n<template name=\"A\"/>\n<template name='Q'/>\n<template name=\"B\"/>\n"}},
            {"A=f.tcmd"}, "template name is not defined\n"},
        {"a missing closing quote ends the scan",
            {{"f.tcmd", "<template name=\"A\"/>\n<template name=\"B/>\n<template name=\"C\"/>\n"}}, {"A=f.tcmd"},
            "template name is not defined\n"},
        {"an empty name ends the scan",
            {{"f.tcmd", "<template name=\"A\"/>\n<template name=\"\"/>\n<template name=\"C\"/>\n"}}, {"A=f.tcmd"},
            "template name is empty\n"},
        {"the names before a bad line count as the file's",
            {{"A.tcmd", "<template name=\"A\"/>\n<template name=\"\"/>\n<template name=\"C\"/>\n"}}, {},
            "template name is empty\n"},
        {"a name is UTF-8, references stay as written",
            {{"f.tcmd", "<template name=\"L\xc3\xa4nge\"/>\n<template name=\"a&amp;b\"/>\n"}},
            {"L\u00e4nge=f.tcmd", "a&amp;b=f.tcmd"}, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        // A directory for each case, so the files of one case are not scanned again in the next.
        QTemporaryDir scanned;
        for (const auto& file : expected.files)
            writeFile(scanned.filePath(file.first), file.second);
        map.clear();
        EXPECT_EQ(build(scanned.path()), expected.printed);
        QStringList wanted;
        // The part before the first "=" is the name, the rest is the file, which is completed to a
        // path in the scanned directory.
        for (const QString& entry : expected.expected)
            wanted.append(entry.section('=', 0, 0) + '=' + scanned.filePath(entry.section('=', 1)));
        EXPECT_EQ(entries(map), wanted);
    }
}

TEST_F(TemplateToolsMapTest, aNameFoundAgainIsReportedAndTheLaterFileWins)
{
    // Name order ignoring case: a.tcmd, then B.tcmd, though "B" < "a".
    writeFile(path("B.tcmd"), templateFile({"Dup", "Other"}));
    // Scanned first, this file already reports its second Twice. Then B.tcmd reports Dup, which
    // a.tcmd holds, and Other, which the map had before the build. The message names the file that
    // the map held, not the one that takes its place.
    writeFile(path("a.tcmd"), templateFile({"Dup", "Twice", "Twice"}));
    map.insert("Other", "/elsewhere/o.tcmd");
    // No scanned file has this name, so the entry must come through the build unchanged.
    map.insert("Kept", "/elsewhere/k.tcmd");

    EXPECT_EQ(build(dir.path()), "There is a same template name in " + path("a.tcmd").toLocal8Bit()
                                     + "\n"
                                       "There is a same template name in "
                                     + path("a.tcmd").toLocal8Bit()
                                     + "\n"
                                       "There is a same template name in /elsewhere/o.tcmd\n");
    EXPECT_EQ(entries(map), (QStringList{"Dup=" + path("B.tcmd"), "Kept=/elsewhere/k.tcmd", "Other=" + path("B.tcmd"),
                                "Twice=" + path("a.tcmd")}));
}

// Unlike the builder, the scan also gives a single template named like its file, keeps repeated
// names, and ends at a bad line without a message.
TEST_F(TemplateToolsMapTest, theLineScanGivesEveryNameTheBuilderReadsAndPrintsNothing)
{
    const struct
    {
        const char* title;
        QByteArray content;
        // In file order and with repeats; this list is compared without sorting.
        QStringList names;
    } cases[] = {
        {"a single template named like its file", templateFile({"scanned"}), {"scanned"}},
        {"in file order, twice stays twice", templateFile({"B", "A", "B"}), {"B", "A", "B"}},
        {"a start tag over two lines is not seen", "<templates>\n<template\n name=\"S\"/>\n<template name=\"T\"/>\n",
            {"T"}},
        {"the first double-quoted text, whatever its attribute", "<template id=\"7\" name=\"N\">\n", {"7"}},
        {"a bad line ends the scan", "<template name=\"A\"/>\n<template name='Q'/>\n<template name=\"B\"/>\n", {"A"}},
        {"an empty name ends the scan", "<template name=\"A\"/>\n<template name=\"\"/>\n<template name=\"C\"/>\n",
            {"A"}},
        // The file is read in blocks of 64 KiB.
        {"a template line across the end of a block", QByteArray(65530, 'x') + "\n<template name=\"Across\"/>\n",
            {"Across"}},
        {"a line longer than a block, then a last line without its end",
            QByteArray(200000, 'x') + "\r\n  <template name=\"L\"/>", {"L"}},
        {"CR-only lines over several blocks", manyTemplateLines("\r"), manyNames()},
        {"CR LF lines over several blocks", manyTemplateLines("\r\n"), manyNames()},
    };
    // In the block case 65530 characters and a line end come first, so the 65536 bytes of the
    // first block end after "<temp". The 200000 characters of the next case fill more than three
    // blocks before a line ends.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.title);
        writeFile(path("scanned.tcmd"), expected.content);
        QStringList names;
        EXPECT_EQ(printedBy([&] { names = TemplateTools::scanTemplateNames(path("scanned.tcmd")); }), "");
        EXPECT_EQ(names, expected.names);
    }
    // A file that cannot be read gives an empty list, just like one without templates.
    EXPECT_EQ(TemplateTools::scanTemplateNames(path("missing.tcmd")), QStringList());
}

TEST_F(TemplateToolsMapTest, nothingToScanBuildsNothing)
{
    writeFile(path("plain"), "x");
    // An empty result is not a failure: the helper expects the build to return true for a
    // directory without templates, for a plain file and for a missing path.
    for (const QString& noTemplates : {dir.path(), path("plain"), path("missing")}) {
        EXPECT_EQ(build(noTemplates), "") << noTemplates.toStdString();
        EXPECT_TRUE(map.isEmpty()) << noTemplates.toStdString();
    }
    // Not the working directory.
    const CurrentDirectory current(dir.path());
    // Qt takes an empty directory name as the working directory, so without a check of its own the
    // builder would find this template.
    writeFile(path("elsewhere.tcmd"), templateFile({"Here"}));
    EXPECT_EQ(build(QString()), "");
    EXPECT_TRUE(map.isEmpty());
}

TEST_F(TemplateToolsMapTest, anUnreadableFileStopsTheScanAtOnce)
{
    writeFile(path("a.tcmd"), templateFile({"A1", "A2"}));
    writeFile(path("b.tcmd"), templateFile({"B1", "B2"}));
    writeFile(path("c.tcmd"), templateFile({"C1", "C2"}));
    // With no permissions left, the file is still listed in the directory but can't be opened.
    ASSERT_TRUE(QFile::setPermissions(path("b.tcmd"), QFileDevice::Permissions()));
    const FilePermissionsApply permissions;
    // For a user whom permission bits do not bind, such as root, the file opens anyway and the
    // test could not show anything.
    if (QFile(path("b.tcmd")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "file permissions do not apply here";

    EXPECT_EQ(build(dir.path(), false), "Can not read file b.tcmd: Permission denied\n");
    // The names from a.tcmd stay in the map although the build failed; c.tcmd comes after the
    // unreadable file and is not scanned.
    EXPECT_EQ(entries(map), (QStringList{"A1=" + path("a.tcmd"), "A2=" + path("a.tcmd")}));
}

// The keys are written in character order, capitals before small letters, so equal maps give equal
// files. A value is the file name alone: "/other/dir/shapes.tcmd" becomes "shapes.tcmd".
TEST_F(TemplateToolsMapTest, aSavedMapIsExactlyThisDocument)
{
    map.insert("line", path("line2.tcmd"));
    map.insert("Arc", "/other/dir/shapes.tcmd");
    map.insert("arc", path("shapes.tcmd"));
    map.insert("L\u00e4nge", path("a&b.tcmd"));
    writeFile(path(".map"), "old content that is longer than the new one, to show that it is replaced entirely, "
                            "not overwritten in part\n");

    EXPECT_EQ(save(path(".map"), true), "");
    EXPECT_EQ(contentOf(path(".map")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                                       "    <map key=\"Arc\" value=\"shapes.tcmd\"/>\n"
                                       "    <map key=\"L\xc3\xa4nge\" value=\"a&amp;b.tcmd\"/>\n"
                                       "    <map key=\"arc\" value=\"shapes.tcmd\"/>\n"
                                       "    <map key=\"line\" value=\"line2.tcmd\"/>\n"
                                       "</maps>\n");

    // An empty map is still written as a document and replaces the former entries.
    map.clear();
    EXPECT_EQ(save(path(".map"), true), "");
    EXPECT_EQ(contentOf(path(".map")), emptyMapFile);
}

TEST_F(TemplateToolsMapTest, aSavedMapLoadsBackIntoItsOwnDirectory)
{
    writeFile(path("Pair.tcmd"), templateFile({"Pair", "Two"}));
    writeFile(path("shapes.tcmd"), templateFile({"Circle"}));
    build(dir.path());
    // This file lies outside the directory. Only its name is saved, so it loads back as a file in
    // the map's own directory.
    map.insert("Far", "/other/dir/far.tcmd");
    const QStringList built = entries(map);
    save(path(".map"), true);

    map.clear();
    EXPECT_EQ(load(path(".map"), true), QStringList());
    EXPECT_EQ(entries(map), (QStringList{"Circle=" + path("shapes.tcmd"), "Far=" + path("far.tcmd"),
                                "Pair=" + path("Pair.tcmd"), "Two=" + path("Pair.tcmd")}));
    // Because of Far the round trip is not exact: what comes back differs from what was built.
    EXPECT_NE(entries(map), built);

    // A moved directory keeps a valid map.
    const QString moved = dir.path() + "-moved";
    // The file holds no directory, so its values are completed with the place it is loaded from.
    ASSERT_TRUE(QDir().rename(dir.path(), moved));
    map.clear();
    EXPECT_EQ(load(moved + "/.map", true), QStringList());
    // Back to the old name, under which QTemporaryDir removes the directory at the end.
    QDir().rename(moved, dir.path());
    EXPECT_EQ(map.value("Two"), moved + "/Pair.tcmd");
}

// Each text as a name and in a file name.
TEST_F(TemplateToolsMapTest, awkwardNamesReadBackAsTheyWereSaved)
{
    // The text is used in the key and in the value, so both attributes have to carry it unchanged.
    for (const QString& text : awkwardTexts())
        map.insert(text, path(QStringLiteral("file ") + text + QStringLiteral(".tcmd")));
    const QStringList saved = entries(map);
    ASSERT_EQ(save(path(".map"), true), "");
    // An XML reader turns a raw carriage return into a line feed, so a name with one would come
    // back changed; it has to be written in another form.
    EXPECT_FALSE(contentOf(path(".map")).contains('\r'));

    map.clear();
    EXPECT_EQ(load(path(".map"), true), QStringList());
    EXPECT_EQ(entries(map), saved);
}

TEST_F(TemplateToolsMapTest, loadingAddsEntriesAndTakesValuesAgainstTheMapsDirectory)
{
    // The map lies one level below the test directory, so a value taken against any other
    // directory would give a different path.
    writeFile(path("maps/.map"), "<?xml version=\"1.0\"?>\n"
                                 "<!-- by hand -->\n"
                                 "<maps whatever=\"ignored\">\n"
                                 "    <map value=\"sub/../b.tcmd\" key=\"B\"/>\n"
                                 "    <map key=\"Abs\" value=\"/abs/a.tcmd\"></map>\n"
                                 "    <map key=\"Up\" value=\"../common/Up.tcmd\"/>\n"
                                 "    <map key=\"Old\" value=\"new.tcmd\">ignored text</map>\n"
                                 "</maps>\n");
    // Old is also in the file and takes the file's value; Kept is not and stays.
    map.insert("Old", "/old.tcmd");
    map.insert("Kept", "/kept.tcmd");

    EXPECT_EQ(load(path("maps/.map"), true), QStringList());
    // An absolute value stays as it is; a relative one may climb out of the directory.
    EXPECT_EQ(entries(map), (QStringList{"Abs=/abs/a.tcmd", "B=" + path("maps/sub/../b.tcmd"), "Kept=/kept.tcmd",
                                "Old=" + path("maps/new.tcmd"), "Up=" + path("maps/../common/Up.tcmd")}));
}

// An entry needs a key and a value that are both present and not empty. The first one that fails
// this ends the reading, yet the load returns true and logs nothing.
TEST_F(TemplateToolsMapTest, anEntryWithoutKeyOrValueEndsTheMapQuietly)
{
    for (const char* incomplete : {"<map key=\"Cut\"/>", "<map value=\"cut.tcmd\"/>",
             "<map key=\"\" value=\"c.tcmd\"/>", "<map key=\"Cut\" value=\"\"/>"}) {
        SCOPED_TRACE(incomplete);
        // The unknown element at the end would be an error if it were reached, so the quiet
        // success shows that nothing after the incomplete entry is read.
        writeFile(path(".map"), QByteArray("<maps>\n<map key=\"A\" value=\"a.tcmd\"/>\n") + incomplete
                                    + "\n<map key=\"C\" value=\"c.tcmd\"/>\n<bad/>\n</maps>\n");
        map.clear();
        EXPECT_EQ(load(path(".map"), true), QStringList());
        EXPECT_EQ(entries(map), QStringList{"A=" + path("a.tcmd")});
    }
}

// The column counts up to the end of the tag at fault: "<entry/>" has 8 characters and gives
// column 8. An entry with an unknown attribute is not taken, while those before it stay.
TEST_F(TemplateToolsMapTest, aMalformedMapIsLoggedOnceAndKeepsTheEntriesBeforeTheError)
{
    const struct
    {
        const char* content;
        QString message;
        QStringList kept;
    } cases[] = {
        {"<templates/>", "1, column 12: Unexpected element: templates", {}},
        {"<maps>\n<map key=\"A\" value=\"a.tcmd\"/>\n<entry/>\n</maps>", "3, column 8: Unexpected element entry",
            {"A"}},
        {"<maps>\n<map key=\"A\" value=\"a.tcmd\"/>\n<map key=\"B\" file=\"b.tcmd\"/>\n</maps>",
            "3, column 28: Unexpected attribute: file", {"A"}},
        {"", "1, column 0: " + QtReaderText::prematureEnd(), {}},
        {"<maps>\n<map key=\"A\" value=\"a.tcmd\"/>\n", "3, column 0: " + QtReaderText::prematureEnd(), {"A"}},
        {"<maps/>\n<maps/>", "2, column 7: " + QtReaderText::extraContent(), {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.content);
        writeFile(path(".map"), expected.content);
        map.clear();
        EXPECT_EQ(load(path(".map"), false),
            QStringList{QStringLiteral("An error has occurred while loading .map at line ") + expected.message});
        // The keys come in no fixed order, which does not matter here as no case keeps more than
        // one.
        EXPECT_EQ(map.keys(), expected.kept);
    }
}

// The reason is the system's text for the failed open, and the map stays as it was, here empty.
TEST_F(TemplateToolsMapTest, anUnreadableMapIsLogged)
{
    EXPECT_EQ(load(path(".map"), false), QStringList{"Can not read file .map: No such file or directory"});
    EXPECT_TRUE(map.isEmpty());
}

// Each with the reason that opening the file gives.
TEST_F(TemplateToolsMapTest, anUnwritableTargetIsReportedAndLeftAsItWas)
{
    writeFile(path("plain"), "x");
    // A directory as the target itself; the other two cases have a plain file or nothing where the
    // directory should be. A missing directory is not made by the save.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    map.insert("A", path("a.tcmd"));
    const struct
    {
        QString target;
        QByteArray printed;
    } cases[] = {
        {path("plain/.map"), "Can not write to file .map: Not a directory\n"},
        {path("missing/.map"), "Can not write to file .map: No such file or directory\n"},
        {path("folder"), "Can not write to file folder: Is a directory\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target.toStdString());
        EXPECT_EQ(save(test.target, false), test.printed);
    }
    // Neither the file used as a directory nor the directory used as a file may have been
    // replaced.
    EXPECT_EQ(contentOf(path("plain")), "x");
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

TEST_F(TemplateToolsMapTest, aFailedSaveKeepsThePreviousMap)
{
    map.insert("A", path("a.tcmd"));
    ASSERT_EQ(save(path(".map"), true), "");
    const QByteArray previous = contentOf(path(".map"));
    // Each entry takes at least 45 bytes in the file, so 200 of them need over 9000, more than the
    // limit of 4096 below.
    for (int i = 0; i < 200; ++i)
        map.insert(QStringLiteral("Template%1").arg(i), path("many.tcmd"));

    // The new map does not fit.
    QByteArray printed;
    {
        // The limit ends with this block, before the file is read again and the permissions are
        // changed.
        const FileSizeLimit limit(4096);
        printed = save(path(".map"), false);
    }
    EXPECT_TRUE(printed.startsWith("Can not write to file .map: ")) << printed.toStdString();
    EXPECT_TRUE(printed.endsWith("\n"));
    EXPECT_EQ(contentOf(path(".map")), previous);
    // The map is a hidden file, so the filter has to ask for those. A temporary file left by the
    // failed save would show up here as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".map"});

    // The directory takes no new file: the map is written in place, unless
    // it may not be written either.
    const QFileDevice::Permissions writable = QFile::permissions(dir.path());
    // Without write permission the directory takes no new file, but files in it can still be
    // opened and changed.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool applied = false;
    QByteArray printedInPlace;
    {
        const FilePermissionsApply permissions;
        // Whether the permission bits bind this user is found out by trying to create a file. If
        // that works, the saves below would not take the way under test.
        applied = !QFile(path("probe")).open(QIODevice::WriteOnly);
        if (applied) {
            printedInPlace = save(path(".map"), true);
            // Now neither a new file nor the old one may be written, so the next save has no way
            // left and must fail.
            QFile::setPermissions(path(".map"), QFileDevice::ReadOwner);
            printed = save(path(".map"), false);
        }
    }
    // Given back before the checks and the skip, as a directory that is closed to writing could
    // not be emptied at the end of the test.
    QFile::setPermissions(dir.path(), writable);
    if (!applied)
        GTEST_SKIP() << "file permissions do not apply here";
    EXPECT_EQ(printedInPlace, "");
    const QByteArray inPlace = contentOf(path(".map"));
    EXPECT_TRUE(inPlace.contains("<map key=\"Template199\" value=\"many.tcmd\"/>")) << inPlace.toStdString();
    EXPECT_EQ(printed, "Can not write to file .map: Permission denied\n");
    // The save that was refused must leave the content written in place by the one before it.
    EXPECT_EQ(contentOf(path(".map")), inPlace);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".map"});
}

TEST_F(TemplateToolsMapTest, aDirectoryReplacedByAFileTakesNoMapAndTheOldMapStays)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("templates"));
    map.insert("A", path("templates/a.tcmd"));
    ASSERT_EQ(save(path("templates/.map"), true), "");
    const QByteArray previous = contentOf(path("templates/.map"));
    // The old map moves away with its directory, and a plain file takes over the directory's name.
    ASSERT_TRUE(QDir(dir.path()).rename("templates", "moved"));
    writeFile(path("templates"), "a file now");

    map.insert("B", path("templates/b.tcmd"));
    const QByteArray printed = save(path("templates/.map"), false);

    // The path now leads through a file, so the save fails; it must change neither that file nor
    // the map in the moved directory.
    EXPECT_EQ(printed, "Can not write to file .map: Not a directory\n");
    EXPECT_EQ(contentOf(path("templates")), "a file now");
    EXPECT_EQ(contentOf(path("moved/.map")), previous);
    EXPECT_EQ(QDir(path("moved")).entryList(QDir::Files | QDir::Hidden), QStringList{".map"});
}

// Found by the map fuzzer: a map file declared as UTF-7 gives a name that is
// no valid text (a lone surrogate), which no map file can hold. The save says
// why it fails and keeps the previous map.
TEST_F(TemplateToolsMapTest, aNameThatIsNoValidTextIsNotSavedAndThePreviousMapStays)
{
    map.insert("A", path("a.tcmd"));
    ASSERT_EQ(save(path(".map"), true), "");
    const QByteArray previous = contentOf(path(".map"));
    // The file also ends early; the entries before the end stay. Its name that
    // is no valid text maps to a path without a file name, which the save
    // would leave out: it is given a file here, and such a name is put in by
    // hand as well.
    load(QStringLiteral(TARNKV_TEST_DATA "/utf7-lone-surrogate.map"), false);
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (!entry.key().isValidUtf16())
            *entry = path("a.tcmd");
    }
    // 0xDC00 is the second half of a surrogate pair. With no first half before it, the name cannot
    // be encoded as UTF-8.
    map.insert(QString(QChar(0xDC00)) + QStringLiteral("Circle"), path("a.tcmd"));
    const QStringList names = map.keys();
    // Makes sure that the map really holds such a name; otherwise the save below would be expected
    // to fail for no reason.
    ASSERT_TRUE(std::any_of(names.cbegin(), names.cend(), [](const QString& name) { return !name.isValidUtf16(); }))
        << entries(map).join(' ').toStdString();

    EXPECT_EQ(
        save(path(".map"), false), "Can not write to file .map: The content has characters that cannot be encoded\n");
    EXPECT_EQ(contentOf(path(".map")), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".map"});
}

// Where the map is written in place, a failed save leaves it byte for byte
// as it was: the whole document is made before the file is touched, and a
// write that fails half way is undone.
TEST_F(TemplateToolsMapTest, aFailedSaveInPlaceLeavesTheMapAsItWas)
{
    map.insert("A", path("a.tcmd"));
    ASSERT_EQ(save(path(".map"), true), "");
    const QByteArray previous = contentOf(path(".map"));
    // At 45 bytes or more each, 4000 entries make at least 180000 bytes, far above the limit of
    // 10240, so that write breaks off after part of the document.
    for (int i = 0; i < 4000; ++i)
        map.insert(QStringLiteral("Template%1").arg(i), path("many.tcmd"));
    const QByteArray unencodable = "Can not write to file .map: The content has characters that cannot be encoded\n";
    const struct
    {
        const char* what;
        // Null for no extra entry. In key order Template2000 stands amid the others, so the
        // character that cannot be written turns up after many good entries.
        QString key;
        rlim_t sizeLimit; // none when 0
        QByteArray printed;
    } cases[] = {
        {"a key holding a control character", QStringLiteral("Template2000") + QChar(1), 0, unencodable},
        {"a key that is no valid text", QStringLiteral("Template2000") + QChar(0xDC00), 0, unencodable},
        {"a file-size limit", QString(), 10240, "Can not write to file .map: File too large\n"},
    };
    // Each way brings about a save that writes into the existing file, and every case runs under
    // both where the permissions apply.
    for (const InPlaceWay way : {InPlaceWay::SecondName, InPlaceWay::ClosedDirectory}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.what);
            // A copy, so the bad key of one case does not stay in the map for the next.
            Map toSave = map;
            if (!test.key.isNull())
                toSave.insert(test.key, path("bad.tcmd"));
            // Starts as true, so the check below also fails if the save is not run.
            bool saved = true;
            QByteArray printed;
            const bool applied = whileSavedInPlace(way, path(".map"), [&] {
                // Holds the limit only where a case asks for one, and lifts it when the lambda
                // returns, before the result is checked.
                std::optional<FileSizeLimit> limit;
                if (test.sizeLimit)
                    limit.emplace(test.sizeLimit);
                printed = printedBy([&] { saved = TemplateTools().saveMap(path(".map"), toSave); });
            });
            if (!applied) {
                std::cout << "(file permissions do not apply here: no closed directory is tried)\n";
                // Leaves the remaining cases of this way only, as they would meet the same
                // obstacle.
                break;
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(printed, test.printed);
            // Compared as a plain condition, so a failure prints the size and not the whole
            // document.
            EXPECT_TRUE(contentOf(path(".map")) == previous) << contentOf(path(".map")).size() << " bytes";
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".map"});
        }
    }
}

// What is no regular file is written as it is, never replaced; a pipe that
// nobody reads fails at once instead of waiting for a reader.
TEST_F(TemplateToolsMapTest, targetsThatAreNoRegularFilesAreWrittenAsTheyAre)
{
    // Opening a pipe for writing normally waits for a reader, and none comes in this test.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0666), 0);
    const BoundSocket socket(path("socket"));
    ASSERT_TRUE(socket.isBound());
    for (int i = 0; i < 2000; ++i)
        map.insert(QStringLiteral("Template%1").arg(i), path("many.tcmd"));
    const struct
    {
        QString target;
        // Only the null device takes the map. The full device can be opened but refuses the data,
        // while the pipe and the socket already fail at opening.
        bool saved;
        QByteArray printed;
    } cases[] = {
        {"/dev/null", true, ""},
        {"/dev/full", false, "Can not write to file full: No space left on device\n"},
        {path("fifo"), false, "Can not write to file fifo: No process reads from the pipe\n"},
        {path("socket"), false, "Can not write to file socket: No such device or address\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target.toStdString());
        struct stat before;
        ASSERT_EQ(stat(QFile::encodeName(test.target).constData(), &before), 0);
        // In a child process a save that waits on the pipe does not hold up the test program
        // itself.
        expectPassInChild([&] { EXPECT_EQ(save(test.target, test.saved), test.printed); }, 10);
        struct stat after;
        ASSERT_EQ(stat(QFile::encodeName(test.target).constData(), &after), 0);
        // The S_IFMT bits hold the kind of file. If the save had put a new file in the target's
        // place, they would now say regular file.
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
}

// The reader stops at an entry with an empty key or value, so the writer
// leaves out every entry it cannot write as a key and a file name.
TEST_F(TemplateToolsMapTest, anEntryThatNamesNoFileIsLeftOutAndTheMapReadsBackWhole)
{
    map.insert("A", path("a.tcmd"));
    // The file name is what follows the last slash: nothing for "/some/dir/", and ".." for
    // "/some/..", which is no name of a file.
    map.insert("Dir", "/some/dir/");
    map.insert("Up", "/some/..");
    map.insert("", path("e.tcmd"));
    map.insert("Z", path("z.tcmd"));
    // The save still succeeds and prints one line for each entry left out, in key order, so the
    // empty key comes first.
    EXPECT_EQ(save(path(".map"), true),
        "Leaving out the map entry \"\" of \"" + path("e.tcmd").toUtf8()
            + "\": an entry needs a key and a file name\n"
              "Leaving out the map entry \"Dir\" of \"/some/dir/\": an entry needs a key and a file name\n"
              "Leaving out the map entry \"Up\" of \"/some/..\": an entry needs a key and a file name\n");
    map.clear();
    EXPECT_EQ(load(path(".map"), true), QStringList());
    // Z comes after the three bad entries in key order. Had one of them been written with an empty
    // key or value, the reading would have ended there and lost it.
    EXPECT_EQ(entries(map), (QStringList{"A=" + path("a.tcmd"), "Z=" + path("z.tcmd")}));
}
