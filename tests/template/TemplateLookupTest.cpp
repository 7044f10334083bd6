/*
 * Checks how a template name leads to a file and how a directory's name map is obtained, without
 * building any template. A lookup consults the map first, then the caller's set of names already
 * missed, if one is passed, and last the directories in their order. The set belongs to the
 * caller, and the lookup adds to it, so one test keeps a set across several calls to see what a
 * later call makes of it.
 */
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "template/TemplateFormat.h"
#include "template/TemplateLookup.h"

#include <tarnkv/TemplateTools.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Velmora::Tarn::Kv;

namespace {

class TemplateLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // invalid root.
        ASSERT_TRUE(m_root.isValid());
        m_first = QDir(m_root.filePath(QStringLiteral("first"))).absolutePath();
        m_second = QDir(m_root.filePath(QStringLiteral("second"))).absolutePath();
        // line.tcmd stands in both directories to show which one wins, arc.tcmd is in the second
        // alone, and Box.tcmd has a capital for the check of case.
        writeFile(m_first + QStringLiteral("/line.tcmd"), "<templates/>");
        writeFile(m_first + QStringLiteral("/Box.tcmd"), "<templates/>");
        writeFile(m_second + QStringLiteral("/line.tcmd"), "<templates/>");
        writeFile(m_second + QStringLiteral("/arc.tcmd"), "<templates/>");
    }

    QTemporaryDir m_root;
    QString m_first;
    QString m_second;
};

TEST_F(TemplateLookupTest, theMapGoesFirstThenTheFirstDirectoryWithTheExactFileName)
{
    // Nothing here creates the mapped file: the map's value is returned as it stands, without a
    // look at the disk.
    const QHash<QString, QString> templateMap{{QStringLiteral("line"), QStringLiteral("/elsewhere/shapes.tcmd")}};
    const QStringList directories{m_first, m_second};
    struct Case
    {
        const char* name;
        TemplateSource::Route route;
        QString file;
    };
    const Case cases[] = {
        {"line", TemplateSource::Map, QStringLiteral("/elsewhere/shapes.tcmd")},
        {"arc", TemplateSource::FileName, m_second + QStringLiteral("/arc.tcmd")},
        {"Box", TemplateSource::FileName, m_first + QStringLiteral("/Box.tcmd")},
        // Exact in case, whatever the file system would say.
        {"box", TemplateSource::None, QString()},
        {"circle", TemplateSource::None, QString()},
        {"", TemplateSource::None, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateSource source = findTemplateFile(QString::fromUtf8(c.name), templateMap, directories);
        EXPECT_EQ(source.route, c.route);
        EXPECT_EQ(source.file, c.file);
    }
    // Without the map, both directories offer line.tcmd and the one listed first wins.
    EXPECT_EQ(findTemplateFile(QStringLiteral("line"), {}, directories).file, m_first + QStringLiteral("/line.tcmd"));
}

TEST_F(TemplateLookupTest, aNameSearchedInVainIsRememberedAndNotSearchedAgain)
{
    std::set<QString> missing;
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}, &missing).route, TemplateSource::None);
    EXPECT_EQ(missing, std::set<QString>{QStringLiteral("circle")});

    // The file appears after the miss was recorded. With the set the answer stays None, and
    // without it the same call finds the file, so a caller that keeps a set has to clear it when
    // files may have changed.
    writeFile(m_first + QStringLiteral("/circle.tcmd"), "<templates/>");
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}, &missing).route, TemplateSource::None);
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}).route, TemplateSource::FileName);
    // The map answers also for a remembered name.
    const QHash<QString, QString> templateMap{{QStringLiteral("circle"), QStringLiteral("/x.tcmd")}};
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), templateMap, {m_first}, &missing).route, TemplateSource::Map);
}

// No file system holds a file whose name is longer than it takes: such a name
// is answered without being remembered, so that asking for many costs no memory.
TEST_F(TemplateLookupTest, aNameTooLongForAFileNameIsNotRemembered)
{
    // The limit is asked of the file system that holds m_first. A result of -1, for no limit or an
    // error, fails the next assertion, which also keeps longest from being empty. With a limit of
    // 255 and an extension of five characters, longest would have 250.
    const long longestFileName = ::pathconf(QFile::encodeName(m_first).constData(), _PC_NAME_MAX);
    ASSERT_GT(longestFileName, TemplateFormat::FileExtension.size());
    // Its file name is as long as a file name can be.
    const QString longest(int(longestFileName) - TemplateFormat::FileExtension.size(), QLatin1Char('n'));
    // In the last case the parts between the separators are one character long, but the whole name
    // has 32 Ki times 2 characters, and it is not remembered either.
    const struct
    {
        const char* what;
        QString name;
        bool remembered;
    } cases[] = {
        {"a short name", QStringLiteral("circle"), true},
        {"a name whose file name is as long as one can be", longest, true},
        {"one character longer", longest + QLatin1Char('n'), false},
        {"64 Ki characters", QString(64 * 1024, QLatin1Char('x')), false},
        {"64 Ki characters with separators", QStringLiteral("a/").repeated(32 * 1024), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<QString> missing;
        EXPECT_EQ(findTemplateFile(c.name, {}, {m_first, m_second}, &missing).route, TemplateSource::None);
        EXPECT_EQ(missing.size(), c.remembered ? 1u : 0u);
        // The map still finds it.
        const QHash<QString, QString> templateMap{{c.name, QStringLiteral("/mapped.tcmd")}};
        EXPECT_EQ(findTemplateFile(c.name, templateMap, {m_first}, &missing).route, TemplateSource::Map);
    }
}

TEST_F(TemplateLookupTest, aDirectorysMapIsItsSavedMapWhenThereIsOneElseAFreshScan)
{
    // Neither name matches a file name, so the scan has to find them in the content. The fixture's
    // own files hold empty roots and add no key, which leaves two.
    writeFile(m_first + QStringLiteral("/shapes.tcmd"), "<templates>\n<template name=\"a\"/>\n<template name=\"b\"/>\n"
                                                        "</templates>\n");
    QHash<QString, QString> scanned;
    EXPECT_TRUE(loadDirectoryMap(m_first, scanned));
    EXPECT_EQ(scanned.keys().size(), 2);
    EXPECT_EQ(scanned.value(QStringLiteral("a")), m_first + QStringLiteral("/shapes.tcmd"));

    ASSERT_TRUE(
        TemplateTools().saveMap(TemplateTools::mapFile(m_first), {{QStringLiteral("z"), QStringLiteral("z.tcmd")}}));
    // The saved map replaces the scan and is not merged with it: a and b are still in shapes.tcmd
    // but no longer among the keys.
    QHash<QString, QString> saved;
    EXPECT_TRUE(loadDirectoryMap(m_first, saved));
    EXPECT_EQ(saved.keys(), QStringList{QStringLiteral("z")});
}

} // namespace
