/*
 * Checks how a template name leads to a file and how a directory gets its map. The fixture lays
 * out two temporary directories that both hold line.tcmd, so that the precedence between map,
 * first directory and second directory shows in the path that comes back. findTemplateFile() gets
 * the map, the directories and optionally a set of missing names from its caller, and the tests
 * vary these one at a time.
 */
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "template/TemplateLookup.h"

#include <tarnkv/TemplateTools.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

class TemplateLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here also keeps the test body from running, so no test works on paths
        // without a directory behind them.
        ASSERT_TRUE(m_root.isValid());
        // Absolute paths are kept because the tests compare the results with them as plain
        // strings.
        m_first = QDir(m_root.filePath(QStringLiteral("first"))).absolutePath();
        m_second = QDir(m_root.filePath(QStringLiteral("second"))).absolutePath();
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
    const QHash<QString, QString> templateMap{{QStringLiteral("line"), QStringLiteral("/elsewhere/shapes.tcmd")}};
    const QStringList directories{m_first, m_second};
    struct Case
    {
        const char* name;
        TemplateSource::Route route;
        QString file;
    };
    // "line" is in the map and in both directories, so its row shows that the map wins; "arc" is
    // only in the second directory, so its row shows that the search goes on past the first.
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
    // With an empty map both directories could answer, and the earlier one in the list does.
    EXPECT_EQ(findTemplateFile(QStringLiteral("line"), {}, directories).file, m_first + QStringLiteral("/line.tcmd"));
}

TEST_F(TemplateLookupTest, aNameSearchedInVainIsRememberedAndNotSearchedAgain)
{
    std::set<QString> missing;
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}, &missing).route, TemplateSource::None);
    EXPECT_EQ(missing, std::set<QString>{QStringLiteral("circle")});

    writeFile(m_first + QStringLiteral("/circle.tcmd"), "<templates/>");
    // The file exists by now, but the name is in the set and the directories are not looked at.
    // The same call without the set finds the file.
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}, &missing).route, TemplateSource::None);
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), {}, {m_first}).route, TemplateSource::FileName);
    // The map answers also for a remembered name.
    const QHash<QString, QString> templateMap{{QStringLiteral("circle"), QStringLiteral("/x.tcmd")}};
    EXPECT_EQ(findTemplateFile(QStringLiteral("circle"), templateMap, {m_first}, &missing).route, TemplateSource::Map);
}

TEST_F(TemplateLookupTest, aDirectorysMapIsItsSavedMapWhenThereIsOneElseAFreshScan)
{
    writeFile(m_first + QStringLiteral("/shapes.tcmd"), "<templates>\n<template name=\"a\"/>\n<template name=\"b\"/>\n"
                                                        "</templates>\n");
    QHash<QString, QString> scanned;
    EXPECT_TRUE(loadDirectoryMap(m_first, scanned));
    // Both names come from the one file shapes.tcmd; line.tcmd and Box.tcmd define no template and
    // add nothing.
    EXPECT_EQ(scanned.keys().size(), 2);
    EXPECT_EQ(scanned.value(QStringLiteral("a")), m_first + QStringLiteral("/shapes.tcmd"));

    ASSERT_TRUE(TemplateTools().saveMap(TemplateTools::mapFile(m_first), {{QStringLiteral("z"), QStringLiteral("z.tcmd")}}));
    QHash<QString, QString> saved;
    EXPECT_TRUE(loadDirectoryMap(m_first, saved));
    // The saved map replaces the scan completely: "a" and "b" are no longer listed although
    // shapes.tcmd still defines them, and "z" is listed although z.tcmd was never written.
    EXPECT_EQ(saved.keys(), QStringList{QStringLiteral("z")});
}

} // namespace
