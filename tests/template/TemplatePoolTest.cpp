/*
 * Checks a pool that answers a template name with an object, reading template files on demand. A
 * request is answered from the templates held or else leads, through a directory's map or a file
 * named like the template, to a file that is read whole; what it defines enters under names that
 * are still free. The pool is the QObject parent of what it takes in, so tests follow lifetimes
 * with QPointer and count its children. A name that leads to no file is remembered as missing
 * until the directories change, which is why the order of writing, requesting and appending
 * matters in these tests.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"
#include "support/QtReaderText.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>

#include <StandInControl.h>

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Velmora::Tarn;
using Kv::Template;
using Kv::TemplatePool;

namespace {

using Definitions = std::initializer_list<std::pair<const char*, const char*>>;

// A template file with templates of these names, each marked with its text,
// so that a test can tell which reading of the file a template comes from.
QByteArray templateFile(Definitions definitions)
{
    // Names and marks go in unescaped, so they must be plain text without XML special characters.
    // Definitions keep their order, and a repeated name is written twice, as the test of a name
    // defined twice needs.
    QByteArray content("<templates>\n");
    for (const auto& [name, mark] : definitions) {
        content += QByteArray("    <template name=\"") + name + "\">\n" + "        <property name=\"mark\">" + mark
                   + "</property>\n" + "    </template>\n";
    }
    return content + "</templates>\n";
}

// A null template gives the text "null", so a missing template shows as a failed comparison
// instead of a crash. No test should use "null" as a mark.
std::string markOf(const Template* tpl)
{
    return tpl ? tpl->textProperty("mark") : "null";
}

// Loads tpl again under another name.
void rename(Template& tpl, const char* name)
{
    // The reader has to stand on the template element before load() is called. The pool is not
    // told of the new name: its table keeps the old one until the template is inserted again.
    QXmlStreamReader reader(QByteArray("<template name=\"") + name + "\"/>");
    reader.readNextStartElement();
    tpl.load(reader);
}

// Its signature must be the one the pool's call expects, because the cast that installs it
// switches off the compiler's check.
QString hostNameOfCommand(const char* text)
{
    return QStringLiteral("Cmd_") + QString::fromLatin1(text);
}

class TemplatePoolTest : public ::testing::Test
{
protected:
    // Undoes a host function that a test replaced, so that it does not reach the next test.
    void TearDown() override { StandIn::Control::reset(); }

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, Definitions definitions) { writeFile(path(name), templateFile(definitions)); }

    Template* get(const QString& name) { return pool.getTemplate(name); }
    std::string mark(const QString& name) { return markOf(get(name)); }
    // Counts the objects the pool owns, not the names it answers. A removed template is still a
    // child and counts; one that stands under two names counts once.
    int templateCount() const { return pool.findChildren<Template*>().size(); }

    // Members are destroyed in reverse order, so the pool goes before the directory it reads from.
    QTemporaryDir dir;
    TemplatePool pool;
};

} // namespace

TEST_F(TemplatePoolTest, aDirectoryIsListedOnceInItsAbsoluteCleanForm)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("never"));
    // The relative paths below, such as "sub" and "./sub", are resolved against this directory.
    const CurrentDirectory current(dir.path());

    // Appending a listed directory again succeeds but adds no second entry: after three spellings
    // of sub, one removal is enough and the next one fails.
    EXPECT_TRUE(pool.appendDirectory("sub"));
    EXPECT_TRUE(pool.appendDirectory(path("sub")));
    EXPECT_TRUE(pool.appendDirectory(path("never/../sub/")));
    EXPECT_TRUE(pool.removeDirectory("./sub"));
    EXPECT_FALSE(pool.removeDirectory(path("sub")));

    EXPECT_FALSE(pool.appendDirectory("missing"));
    EXPECT_FALSE(pool.removeDirectory("missing"));
    // This directory exists but was not listed, which fails just like a missing one.
    EXPECT_FALSE(pool.removeDirectory("never"));

    // Loaded once, whatever the spelling, until it is removed.
    EXPECT_TRUE(pool.load("sub"));
    EXPECT_FALSE(pool.load(path("sub")));
    // Loading also listed the directory, which had been removed above, so this removal succeeds.
    // It drops the loaded state too, and the next load() counts as a first one.
    EXPECT_TRUE(pool.removeDirectory(path("sub")));
    EXPECT_TRUE(pool.load(path("sub/.")));

    // A listed directory that is gone stays listed.
    ASSERT_TRUE(QDir(path("sub")).removeRecursively());
    EXPECT_TRUE(pool.appendDirectory("sub"));
    EXPECT_FALSE(pool.load(path("missing")));
}

TEST_F(TemplatePoolTest, directoryListsAppendAndRemoveEachEntry)
{
    writeFile(path("a/A.tcmd"), templateFile({{"A", "a"}}));
    writeFile(path("b/B.tcmd"), templateFile({{"B", "b"}}));
    writeFile(path("c/C.tcmd"), templateFile({{"C", "c"}}));

    // The missing directory in the middle does not stop the list: b after it is still appended.
    pool.appendDirectoryList({path("a"), path("missing"), path("b")});
    EXPECT_EQ(mark("A"), "a");
    EXPECT_EQ(mark("B"), "b");
    pool.removeDirectoryList({path("a"), path("b")});
    EXPECT_EQ(mark("C"), "null");
    // False shows that the list call has already taken both entries.
    EXPECT_FALSE(pool.removeDirectory(path("a")));
    EXPECT_FALSE(pool.removeDirectory(path("b")));
}

TEST_F(TemplatePoolTest, aTemplateNamedLikeItsFileIsFoundWithoutLoadingTheDirectory)
{
    write("Line.tcmd", {{"Line", "1"}});
    // This miss is remembered, but appending the directory below forgets it, so the later request
    // does search.
    EXPECT_EQ(get("Line"), nullptr);
    EXPECT_TRUE(pool.appendDirectory(dir.path()));

    Template* const line = get("Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(markOf(line), "1");
    // A template read from a file becomes a child of the pool, and callers get a pointer they do
    // not own.
    EXPECT_EQ(line->parent(), &pool);
    EXPECT_EQ(get("Line"), line);
    EXPECT_EQ(pool.getTemplate("Line"), line);
}

TEST_F(TemplatePoolTest, aFileIsReadOnceWhileItsTemplatesStayInThePool)
{
    write("Pair.tcmd", {{"Pair", "1"}, {"Other", "1"}});
    pool.appendDirectory(dir.path());
    Template* const pair = get("Pair");
    ASSERT_NE(pair, nullptr);
    // There is no Other.tcmd. Other is found because reading Pair.tcmd for Pair brought in
    // everything that file defines.
    const QPointer<Template> firstOther = get("Other");
    EXPECT_EQ(markOf(firstOther), "1");

    // Both names are held, so neither the new content nor the loss of the file changes the
    // answers.
    write("Pair.tcmd", {{"Pair", "2"}, {"Other", "2"}});
    EXPECT_EQ(get("Pair"), pair);
    EXPECT_EQ(get("Other"), firstOther);
    ASSERT_TRUE(QFile::remove(path("Pair.tcmd")));
    EXPECT_EQ(mark("Pair"), "1");
    EXPECT_EQ(mark("Other"), "1");

    // Without its template, the file is read again; what it defines enters
    // where nothing is held, and a template that is held stays, with the
    // pointers to it.
    write("Pair.tcmd", {{"Pair", "2"}, {"Other", "2"}});
    const QPointer<Template> removed = pair;
    // Removing frees the name Pair, and the next request has to go back to the file.
    EXPECT_TRUE(pool.removeTemplate(pair));
    EXPECT_EQ(mark("Pair"), "2");
    EXPECT_EQ(mark("Other"), "1");
    ASSERT_FALSE(removed.isNull());
    EXPECT_EQ(removed->parent(), &pool);
    EXPECT_EQ(get("Other"), firstOther);
    // The three are the removed Pair, which the pool still owns, the Pair of the second reading,
    // and the first Other. The second reading's copy of Other was not kept.
    EXPECT_EQ(templateCount(), 3);
}

TEST_F(TemplatePoolTest, aMissingNameIsNotSearchedAgainUntilTheDirectoriesChange)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("later"));
    pool.appendDirectory(dir.path());

    // Forgotten by appending a directory, even a known one.
    EXPECT_EQ(get("First"), nullptr);
    write("First.tcmd", {{"First", "1"}});
    // The file exists now, but the remembered miss answers before any directory is searched.
    EXPECT_EQ(get("First"), nullptr);
    // An empty list and the removal of a directory that is not listed change nothing, so the miss
    // stays remembered.
    pool.appendDirectoryList({});
    EXPECT_FALSE(pool.removeDirectory(path("later")));
    EXPECT_EQ(get("First"), nullptr);
    // The directory is already listed, yet appending it clears the remembered misses.
    EXPECT_TRUE(pool.appendDirectory(dir.path()));
    EXPECT_EQ(mark("First"), "1");

    // Forgotten by appending a directory that does not exist.
    EXPECT_EQ(get("Second"), nullptr);
    write("Second.tcmd", {{"Second", "2"}});
    EXPECT_EQ(get("Second"), nullptr);
    EXPECT_FALSE(pool.appendDirectory(path("missing")));
    EXPECT_EQ(mark("Second"), "2");

    // Forgotten by loading a directory for the first time, not again.
    EXPECT_EQ(get("Third"), nullptr);
    write("Third.tcmd", {{"Third", "3"}});
    EXPECT_TRUE(pool.load(dir.path()));
    EXPECT_EQ(mark("Third"), "3");
    EXPECT_EQ(get("Fourth"), nullptr);
    write("Fourth.tcmd", {{"Fourth", "4"}});
    // Neither call finds a directory that is still to be loaded, so both return false and leave
    // the miss in place.
    EXPECT_FALSE(pool.load(dir.path()));
    EXPECT_FALSE(pool.load());
    EXPECT_EQ(get("Fourth"), nullptr);

    // Forgotten when load() finds a directory not loaded before.
    pool.appendDirectory(path("later"));
    // Asked after the append on purpose: the append clears misses, so a miss recorded before it
    // would not show what load() does.
    EXPECT_EQ(get("Fifth"), nullptr);
    write("Fifth.tcmd", {{"Fifth", "5"}});
    EXPECT_TRUE(pool.load());
    EXPECT_EQ(mark("Fifth"), "5");
    // All listed directories are loaded by now, so nothing is left to do.
    EXPECT_FALSE(pool.load());
}

TEST_F(TemplatePoolTest, theMapFindsTheTemplatesThatTheirFileNamesCannot)
{
    write("shapes.tcmd", {{"Circle", "c"}, {"Square", "s"}});
    write("misc.tcmd", {{"Arc", "a"}});
    write("Line.tcmd", {{"Line", "l"}, {"Ray", "r"}});
    // The extension in capitals hides this file from the search by file name, which is exact in
    // case, while the scan for the map does take it.
    write("Box.TCMD", {{"Box", "b"}});
    pool.appendDirectory(dir.path());
    // The search by name looks for Circle.tcmd and the like and does not open other files. These
    // misses are remembered, and the load() below has to forget them as well as bring in the map.
    EXPECT_EQ(get("Circle"), nullptr);
    EXPECT_EQ(get("Arc"), nullptr);
    EXPECT_EQ(get("Box"), nullptr);

    EXPECT_TRUE(pool.load(dir.path()));
    EXPECT_EQ(mark("Circle"), "c");
    EXPECT_EQ(mark("Square"), "s");
    EXPECT_EQ(mark("Arc"), "a");
    EXPECT_EQ(mark("Ray"), "r");
    EXPECT_EQ(mark("Line"), "l");
    EXPECT_EQ(mark("Box"), "b");
}

TEST_F(TemplatePoolTest, aMapFileIsTrustedAsItIs)
{
    write("Hidden.tcmd", {{"Hidden", "h"}, {"Unmapped", "u"}});
    write("real.tcmd", {{"Real", "r"}});
    writeFile(path(".map"), "<maps>\n"
                            "    <map key=\"Alias\" value=\"real.tcmd\"/>\n"
                            "    <map key=\"Gone\" value=\"gone.tcmd\"/>\n"
                            "</maps>\n");
    EXPECT_TRUE(pool.load(dir.path()));

    // The saved map takes the place of a scan, so a name it omits is not found even though
    // Hidden.tcmd defines it.
    EXPECT_EQ(get("Unmapped"), nullptr);
    EXPECT_EQ(mark("Hidden"), "h");
    // Reading Hidden.tcmd brought this one in. Held templates are looked at before the remembered
    // misses, or the failed request above would still hide it.
    EXPECT_EQ(mark("Unmapped"), "u");

    // A mapped file that lacks the name still gives its templates, and it is
    // read again at the next request.
    EXPECT_EQ(get("Alias"), nullptr);
    // Real is neither in the map nor the name of a file in this case, so it can only have come
    // from the reading done for Alias.
    EXPECT_EQ(mark("Real"), "r");
    write("real.tcmd", {{"Alias", "a"}});
    EXPECT_EQ(mark("Alias"), "a");

    EXPECT_EQ(loggedBy([&] { EXPECT_EQ(get("Gone"), nullptr); }),
        QStringList{"Can not read file gone.tcmd: No such file or directory"});

    // A malformed map counts as loaded.
    writeFile(path("bad/.map"), "<maps><entry/></maps>");
    // The column is the end of the unexpected element: six characters of the maps tag and eight of
    // the entry tag make 14.
    EXPECT_EQ(loggedBy([&] { EXPECT_FALSE(pool.load(path("bad"))); }),
        QStringList{"An error has occurred while loading .map at line 1, column 14: Unexpected element entry"});
    // The second call returns false without a message, because the directory is not read again.
    EXPECT_EQ(loggedBy([&] { EXPECT_FALSE(pool.load(path("bad"))); }), QStringList());
}

// A map is written by the owner of its directory: its values may point to
// template files kept elsewhere, such as a folder shared by several.
TEST_F(TemplatePoolTest, aMapValueLeadsWhereverItsOwnerPointsIt)
{
    writeFile(path("common/Up.tcmd"), templateFile({{"Up", "shared"}, {"Down", "shared"}}));
    writeFile(path("site/templates/Abs.tcmd"), templateFile({{"Abs", "absolute"}, {"Other", "absolute"}}));
    const struct
    {
        const char* what;
        QByteArray value;
        const char* name;
        const char* mark;
    } cases[] = {
        {"relative, climbing to a sibling folder", "../common/Up.tcmd", "Up", "shared"},
        {"absolute", path("site/templates/Abs.tcmd").toUtf8(), "Abs", "absolute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("templates/.map"),
            "<maps>\n    <map key=\"" + QByteArray(c.name) + "\" value=\"" + c.value + "\"/>\n</maps>\n");
        // A fresh pool for each case, so that no map or template of the case before can answer.
        // Only templates is loaded; the folder with the target file is not listed, and nothing but
        // the map leads there.
        TemplatePool own;
        EXPECT_TRUE(own.load(path("templates")));
        EXPECT_EQ(markOf(own.getTemplate(QString::fromUtf8(c.name))), c.mark);
    }
}

TEST_F(TemplatePoolTest, aNameDefinedTwiceInAFileKeepsTheLaterDefinition)
{
    write("Twice.tcmd", {{"Twice", "1"}, {"Twice", "2"}});
    pool.appendDirectory(dir.path());
    EXPECT_EQ(mark("Twice"), "2");
    // The earlier definition does not linger as an unreachable child of the pool.
    EXPECT_EQ(templateCount(), 1);
}

TEST_F(TemplatePoolTest, aFileThatFailsLeavesThePoolAsItWas)
{
    pool.appendDirectory(dir.path());
    write("Kept.tcmd", {{"Kept", "k"}});
    // Held before the failures begin, so that the cases that define Kept again could disturb it.
    Template* const kept = get("Kept");

    // The first two cases fail after a complete template has been read: Broken before the bad
    // attribute, Kept before the early end. Templates may therefore enter the pool only once the
    // whole file has been read without error.
    const struct
    {
        QByteArray content;
        QString ending;
    } cases[] = {
        {"<templates>\n<template name=\"Broken\"/>\n<template name=\"Kept\" id=\"2\"/>\n</templates>",
            ": Unexpected attribute: id"},
        {"<templates>\n<template name=\"Kept\"/>\n<template name=\"Broken\">\n", ": " + QtReaderText::prematureEnd()},
        {"<commands/>", ": Unexpected element commands"},
        {"", ": " + QtReaderText::prematureEnd()},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.content.toStdString());
        writeFile(path("Broken.tcmd"), failing.content);
        // Each round asks for the same name and gets a new message, so a file that fails is not
        // remembered as a miss but read again.
        const QStringList logged = loggedBy([&] { EXPECT_EQ(get("Broken"), nullptr); });
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().startsWith("An error has occurred while loading Broken.tcmd at line "));
        EXPECT_TRUE(logged.first().endsWith(failing.ending)) << logged.first().toStdString();
        EXPECT_EQ(templateCount(), 1);
        EXPECT_EQ(get("Kept"), kept);
    }

    // No directory is appended or loaded in between: repairing the file is enough.
    write("Broken.tcmd", {{"Broken", "fixed"}});
    EXPECT_EQ(mark("Broken"), "fixed");
}

// The shortcut of a repeated request compares the object name as it is now,
// while the table keeps the name a template had when it came in.
TEST_F(TemplatePoolTest, theLastTemplateReadIsAnsweredUnderItsCurrentObjectName)
{
    write("Line.tcmd", {{"Line", "1"}});
    write("Arc.tcmd", {{"Arc", "1"}});
    pool.appendDirectory(dir.path());
    Template* const line = get("Line");
    ASSERT_NE(line, nullptr);

    line->setObjectName(QStringLiteral("Renamed"));
    // The table knows this object as Line; Renamed is answered by comparing the object's present
    // name.
    EXPECT_EQ(get("Renamed"), line);
    EXPECT_EQ(get("Line"), line);
    line->setObjectName(QStringLiteral("Again"));
    // Renamed is neither the present name nor a name in the table, since the rename was followed
    // but not recorded.
    EXPECT_EQ(get("Renamed"), nullptr);
    EXPECT_EQ(get("Again"), line);

    // Once another template is the last one read, a rename of the first is not followed.
    Template* const arc = get("Arc");
    ASSERT_NE(arc, nullptr);
    line->setObjectName(QStringLiteral("Later"));
    EXPECT_EQ(get("Later"), nullptr);
    EXPECT_EQ(get("Line"), line);
    // The request for Line just above was answered from the table and did not make line the last
    // one read, so arc is still followed under its new name.
    arc->setObjectName(QStringLiteral("Curve"));
    EXPECT_EQ(get("Curve"), arc);
}

TEST_F(TemplatePoolTest, insertingReplacesTheTemplateOfTheSameName)
{
    EXPECT_FALSE(pool.insertTemplate(nullptr));

    // Allocated on the heap because the pool takes ownership and may delete it.
    auto* const first = new Template("A");
    EXPECT_TRUE(pool.insertTemplate(first));
    EXPECT_EQ(first->parent(), &pool);
    // The same object again must not be treated as its own predecessor, or it would be deleted
    // here.
    EXPECT_TRUE(pool.insertTemplate(first));
    EXPECT_EQ(get("A"), first);
    EXPECT_EQ(templateCount(), 1);

    const QPointer<Template> replaced = first;
    auto* const second = new Template("A");
    EXPECT_TRUE(pool.insertTemplate(second));
    // The replaced template is deleted at once, so pointers that callers still hold to it are
    // dangling from here on.
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(get("A"), second);
    EXPECT_EQ(templateCount(), 1);

    // The last template answered is replaced as well.
    write("Line.tcmd", {{"Line", "read"}});
    pool.appendDirectory(dir.path());
    EXPECT_EQ(mark("Line"), "read");
    auto* const line = new Template("Line");
    line->setProperty("mark", QVariant(QByteArray("inserted")));
    // Line is held as the last one read, outside the plain table lookup as well. That shortcut has
    // to let go of the old object, or the request below would return a deleted template.
    EXPECT_TRUE(pool.insertTemplate(line));
    EXPECT_EQ(get("Line"), line);
}

TEST_F(TemplatePoolTest, removingTakesTheEntryOfTheNameWithoutDestroyingIt)
{
    EXPECT_FALSE(pool.removeTemplate(nullptr));
    Template stranger("Nobody");
    // The pool has no entry of this name, so nothing is removed and the object stays its caller's.
    EXPECT_FALSE(pool.removeTemplate(&stranger));

    auto* const held = new Template("A");
    pool.insertTemplate(held);
    const QPointer<Template> alive = held;
    Template namesake("A");
    // Removal goes by object name, not by address: a namesake the pool has never seen takes away
    // the entry of held. That is why removing held itself then fails.
    EXPECT_TRUE(pool.removeTemplate(&namesake));
    EXPECT_FALSE(pool.removeTemplate(held));
    EXPECT_EQ(get("A"), nullptr);
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(held->parent(), &pool);

    // Also when the entry is the last template answered.
    write("Line.tcmd", {{"Line", "1"}});
    pool.appendDirectory(dir.path());
    Template* const line = get("Line");
    write("Line.tcmd", {{"Line", "2"}});
    Template lineNamesake("Line");
    // The shortcut for the last one read must be cleared along with the entry; otherwise the next
    // request would return the old object with mark 1 instead of reading the file again.
    EXPECT_TRUE(pool.removeTemplate(&lineNamesake));
    EXPECT_EQ(mark("Line"), "2");
    EXPECT_NE(get("Line"), line);

    // The removed ones go with the pool.
    QPointer<Template> removed;
    {
        TemplatePool doomed;
        removed = new Template("C");
        doomed.insertTemplate(removed);
        doomed.removeTemplate(removed);
    }
    EXPECT_TRUE(removed.isNull());
}

TEST_F(TemplatePoolTest, aTemplateThatACallerDestroysIsForgotten)
{
    write("Pair.tcmd", {{"Pair", "1"}, {"Other", "1"}});
    pool.appendDirectory(dir.path());
    // Callers may delete what they were given. The pool has to drop its entry then, or the next
    // request would return a dangling pointer.
    delete get("Pair");
    write("Pair.tcmd", {{"Pair", "2"}, {"Other", "2"}});
    EXPECT_EQ(mark("Pair"), "2");

    // One held, but not the last answered; the file read again left it as it was.
    Template* const other = get("Other");
    // Mark 1 shows that this is the object of the first reading, held through the second.
    EXPECT_EQ(markOf(other), "1");
    delete other;
    // Nothing leads to Pair.tcmd for this name: there is no Other.tcmd, and the directory was
    // appended but its map not loaded.
    EXPECT_EQ(get("Other"), nullptr);

    auto* const inserted = new Template("Inserted");
    pool.insertTemplate(inserted);
    delete inserted;
    EXPECT_EQ(get("Inserted"), nullptr);

    // One removed first, then destroyed, then a namesake inserted.
    Template* const pair = get("Pair");
    // A removed template is still a child of the pool, so its deletion must leave no trace that
    // could affect a later template of the same name.
    pool.removeTemplate(pair);
    delete pair;
    auto* const namesake = new Template("Pair");
    pool.insertTemplate(namesake);
    EXPECT_EQ(get("Pair"), namesake);
    // Just the namesake is left: the others were deleted above, and copies read for names already
    // held were not kept.
    EXPECT_EQ(templateCount(), 1);
}

TEST_F(TemplatePoolTest, aTemplateStandingUnderTwoNamesIsForgottenUnderBoth)
{
    auto* const renamed = new Template("Old");
    pool.insertTemplate(renamed);
    rename(*renamed, "New");
    // The table still has the object under Old, and this second insertion adds New, so two entries
    // lead to one object.
    pool.insertTemplate(renamed);
    ASSERT_EQ(get("Old"), renamed);
    ASSERT_EQ(get("New"), renamed);

    // Replaced under one name, it is destroyed and leaves the other.
    const QPointer<Template> replaced = renamed;
    auto* const namesake = new Template("Old");
    // Replacing the entry Old deletes the object, and the entry New has to go with it or it would
    // dangle.
    pool.insertTemplate(namesake);
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(get("Old"), namesake);
    EXPECT_EQ(get("New"), nullptr);

    // Destroyed after one name was removed and taken by another template, it leaves only its own.

    auto* const twice = new Template("One");
    pool.insertTemplate(twice);
    rename(*twice, "Two");
    pool.insertTemplate(twice);
    // The object is called Two by now, so removing it directly would take that entry. A namesake
    // is needed to free One.
    Template removedName("One");
    pool.removeTemplate(&removedName);
    auto* const later = new Template("One");
    pool.insertTemplate(later);
    // The pool must drop the entries that point to this object, not those of the names it once
    // had: One belongs to later.
    delete twice;
    EXPECT_EQ(get("One"), later);
    EXPECT_EQ(get("Two"), nullptr);
    // The two are the template inserted as Old and the later One.
    EXPECT_EQ(templateCount(), 2);
}

TEST_F(TemplatePoolTest, destroyingThePoolDestroysItsTemplates)
{
    write("Pair.tcmd", {{"Pair", "1"}, {"Other", "1"}});
    QPointer<Template> pair;
    QPointer<Template> other;
    {
        TemplatePool doomed;
        doomed.appendDirectory(dir.path());
        pair = doomed.getTemplate(QStringLiteral("Pair"));
        other = doomed.getTemplate(QStringLiteral("Other"));
        ASSERT_FALSE(pair.isNull());
        ASSERT_FALSE(other.isNull());
    }
    EXPECT_TRUE(pair.isNull());
    EXPECT_TRUE(other.isNull());
}

TEST_F(TemplatePoolTest, aHostTextNameIsConvertedByTheHost)
{
    write("Cmd_Line.tcmd", {{"Cmd_Line", "host"}});
    pool.appendDirectory(dir.path());
    // From here on a name passed as host text is converted before it is looked up, so "Line"
    // becomes "Cmd_Line" and leads to the file written above.
    StandIn::Control::setFunction(
        Ap::Function::FromHostText, reinterpret_cast<Ap::Function::Pointer>(&hostNameOfCommand));
    EXPECT_EQ(markOf(pool.getTemplate("Line")), "host");
}

TEST_F(TemplatePoolTest, loadingAFileLeavesThePoolAsItIs)
{
    write("Pair.tcmd", {{"Pair", "1"}, {"Other", "1"}});
    pool.appendDirectory(dir.path());
    QList<Template*> templates;
    // This overload hands the templates to the caller, without a parent and without entries in the
    // pool.
    EXPECT_TRUE(pool.load(path("Pair.tcmd"), templates));
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates.first()->parent(), nullptr);
    EXPECT_EQ(templateCount(), 0);
    // The request reads the file for itself and makes its own objects, although the same file was
    // loaded a moment ago.
    EXPECT_NE(get("Pair"), templates.first());
    // Without a parent nobody else deletes them.
    qDeleteAll(templates);
}

TEST_F(TemplatePoolTest, aNameThatLeadsOutOfTheDirectoriesFindsNoFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("templates"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    writeFile(path("templates/Line.tcmd"), templateFile({{"Line", "real"}}));
    // A planted file outside the directories, defining a Line of its own.
    writeFile(path("outside/Planted.tcmd"), templateFile({{"Planted", "planted"}, {"Line", "planted"}}));
    pool.appendDirectory(path("templates"));
    Template* const line = get("Line");
    ASSERT_EQ(markOf(line), "real");
    // With the map loaded too, the names below are tried against both routes, the map and the file
    // names.
    EXPECT_TRUE(pool.load(path("templates")));

    // The names climb out directly or through a folder that does not exist, give a full path, or
    // consist of dots alone. The last has a null character, QChar(), after Line, where a C string
    // would end.
    const QString names[] = {
        QString(),
        QStringLiteral("../outside/Planted"),
        QStringLiteral("sub/../../outside/Planted"),
        path("outside/Planted"),
        QStringLiteral(".."),
        QStringLiteral("Line") + QChar() + QStringLiteral("/../../outside/Planted"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(get(name), nullptr);
        // The second request may be answered from what the first one left behind and has to give
        // the same result.
        EXPECT_EQ(get(name), nullptr);
    }
    // Had any request read the outside file, its templates would have entered the pool and Planted
    // would be answered here.
    EXPECT_EQ(get("Planted"), nullptr);
    EXPECT_EQ(get("Line"), line);
    EXPECT_EQ(markOf(line), "real");
    EXPECT_EQ(templateCount(), 1);
}

TEST_F(TemplatePoolTest, aRequestNeverDestroysAHeldTemplate)
{
    // A file named like a command it does not define, and a stale map entry.
    write("Foo.tcmd", {{"Bar", "1"}, {"Baz", "1"}});
    write("other.tcmd", {{"Other", "1"}});
    writeFile(path(".map"), "<maps><map key=\"Stale\" value=\"other.tcmd\"/></maps>\n");
    // The saved map lists Stale alone, so Bar, Baz and Other can only come in through readings
    // made for other names.
    ASSERT_TRUE(pool.load(dir.path()));

    // The reading succeeds without giving Foo: the request returns null, but Bar and Baz enter the
    // pool.
    EXPECT_EQ(get("Foo"), nullptr);
    const QPointer<Template> bar = get("Bar");
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(get("Stale"), nullptr);
    const QPointer<Template> other = get("Other");
    ASSERT_FALSE(other.isNull());

    // Each request reads the file again: a new copy of a held template is
    // dropped, and a file that now fails says so every time.
    writeFile(path("Foo.tcmd"), "<templates><template name=\"Bar\">");
    write("other.tcmd", {{"Other", "2"}});
    for (int request = 0; request < 3; ++request) {
        SCOPED_TRACE(request);
        const QStringList logged = loggedBy([&] {
            EXPECT_EQ(get("Foo"), nullptr);
            EXPECT_EQ(get("Stale"), nullptr);
        });
        // One message per round, for Foo.tcmd. The other file reads well and merely lacks Stale,
        // which is not reported.
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.first().startsWith("An error has occurred while loading Foo.tcmd at line "))
            << logged.first().toStdString();
    }
    EXPECT_EQ(get("Bar"), bar);
    EXPECT_EQ(markOf(bar), "1");
    EXPECT_EQ(get("Other"), other);
    EXPECT_EQ(markOf(other), "1");
    // Bar, Baz and Other. Six more readings in the loop have added no object and removed none.
    EXPECT_EQ(templateCount(), 3);

    // An explicit insertion still replaces.
    auto* const replacement = new Template("Bar");
    EXPECT_TRUE(pool.insertTemplate(replacement));
    EXPECT_TRUE(bar.isNull());
    EXPECT_EQ(get("Bar"), replacement);
}

// A file that lacks the name asked for is read again at the next request, so
// that the template is found as soon as its author adds it.
TEST_F(TemplatePoolTest, aNameIsFoundOnceItsFileDefinesIt)
{
    const struct
    {
        const char* what;
        const char* file;
        QByteArray map;
    } cases[] = {
        {"a file named like the name", "Foo.tcmd", ""},
        {"a file that the map names", "shapes.tcmd", "<maps><map key=\"Foo\" value=\"shapes.tcmd\"/></maps>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir own;
        const QString file = own.filePath(QString::fromLatin1(c.file));
        writeFile(file, templateFile({{"Bar", "1"}}));
        // Without a saved map, load() scans the directory and maps Bar to its file. In the second
        // case the map holds Foo alone, and Bar arrives through the reading done for Foo.
        if (!c.map.isEmpty())
            writeFile(own.filePath(".map"), c.map);
        TemplatePool fresh;
        ASSERT_TRUE(fresh.load(own.path()));
        // A file was found but lacks the name. Such a miss is not remembered, unlike one where no
        // file was found, so the last request for Foo needs no change of directories.
        EXPECT_EQ(fresh.getTemplate(QStringLiteral("Foo")), nullptr);
        Template* const bar = fresh.getTemplate(QStringLiteral("Bar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(fresh.getTemplate(QStringLiteral("Foo")), nullptr);

        writeFile(file, templateFile({{"Bar", "2"}, {"Foo", "2"}}));
        EXPECT_EQ(markOf(fresh.getTemplate(QStringLiteral("Foo"))), "2");
        // The template held before is the same object, still as it was read.
        EXPECT_EQ(fresh.getTemplate(QStringLiteral("Bar")), bar);
        EXPECT_EQ(markOf(bar), "1");
    }
}

TEST_F(TemplatePoolTest, aPropertyNamedObjectNameRenamesNothing)
{
    // objectName is a property that QObject itself has, so setting it like any other property
    // would rename the template or the parameter.
    writeFile(path("Line.tcmd"),
        "<templates><template name=\"Line\">\n"
        "    <property name=\"objectName\">Arc</property>\n"
        "    <parameters><parameter><property name=\"objectName\">P</property></parameter></parameters>\n"
        "</template></templates>\n");
    pool.appendDirectory(dir.path());
    Template* const line = get("Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->objectName(), "Line");
    ASSERT_EQ(line->parameters().size(), 1u);
    EXPECT_EQ(line->parameters().front()->objectName(), QString());
    // Had the property taken effect, the shortcut for the last template read would answer Arc with
    // this object.
    EXPECT_EQ(get("Arc"), nullptr);
    EXPECT_EQ(get("Line"), line);
}
