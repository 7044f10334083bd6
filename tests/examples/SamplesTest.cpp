/*
 * Runs the sample templates and actions through the library's own loaders, so that a sample that
 * no longer parses, resolves or translates fails a test. The template tests start from the *.tcmd
 * files and either load them one by one or ask a TemplatePool for them by name. The action tests
 * share a fixture that sets static icon folders and a filter before it builds an ActionPool, and
 * resets both afterwards. The two sides meet where an action's script is looked up as a template
 * name.
 */
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "action/ActionFileFormat.h"
#include "template/TemplateTextScan.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace Velmora::Tarn::Kv;

namespace {

const QString examples = QStringLiteral(TARNKV_EXAMPLES);
const QString templateDir = examples + QStringLiteral("/templates");
const QString actionDir = examples + QStringLiteral("/actions");

QFileInfoList templateFiles()
{
    // A missing folder gives an empty list and no error, so a test that only loops over the result
    // would pass without checking a thing.
    return QDir(templateDir).entryInfoList({QStringLiteral("*.tcmd")}, QDir::Files, QDir::Name);
}

// Every template of the sample files, owned by the caller.
QList<Template*> loadAllTemplates()
{
    QList<Template*> templates;
    // One list goes through all the calls, and a file may add several templates to it. A file that
    // fails is reported without ending the loop, so the caller still gets a list to delete.
    for (const QFileInfo& file : templateFiles())
        EXPECT_TRUE(TemplateTools().loadTemplate(file.absoluteFilePath(), templates)) << file.fileName().toStdString();
    return templates;
}

bool readEverything(const QString&)
{
    return false;
}

// The sample actions, with their icons looked up in the sample icon folder.
class SampleActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Folders and filter are in place before the pool is built, since the samples are read in
        // fromFolder.
        Action::setIconDirList({actionDir + QStringLiteral("/icons")});
        ActionPool::setActionFilter(&readEverything);
        pool.reset(ActionPool::fromFolder(actionDir));
    }
    void TearDown() override
    {
        // The pool goes first, while the settings it was built under still hold. These are static
        // and would otherwise carry over into the next test.
        pool.reset();
        ActionPool::setActionFilter(nullptr);
        Action::setIconDirList({});
    }

    std::unique_ptr<ActionPool> pool;
};

} // namespace

TEST(SampleTemplatesTest, EveryFileIsValid)
{
    const QFileInfoList files = templateFiles();
    ASSERT_FALSE(files.isEmpty());
    TemplateTools tools;
    for (const QFileInfo& file : files) {
        EXPECT_TRUE(tools.validateTemplate(file.absoluteFilePath()))
            << file.fileName().toStdString() << ": " << tools.lastViolation().text.toStdString();
    }
}

TEST(SampleTemplatesTest, TheCommittedMapIsWhatSaveMapWritesForAFreshBuild)
{
    TemplateTools tools;
    QHash<QString, QString> map;
    ASSERT_TRUE(tools.buildMap(templateDir, map));
    ASSERT_FALSE(map.isEmpty());
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral(".map"));
    ASSERT_TRUE(tools.saveMap(fresh, map));
    // Compares bytes, so the order and layout of the map count as well as its entries. After a
    // change to the samples' names or files the committed map may have to be written again.
    EXPECT_EQ(contentOf(TemplateTools::mapFile(templateDir)), contentOf(fresh));
}

TEST(SampleTemplatesTest, UseEveryParameterTypeAndFilesOfSeveralTemplates)
{
    const QList<Template*> templates = loadAllTemplates();
    QSet<int> types;
    QSet<QString> names;
    for (const Template* tpl : templates) {
        names.insert(QString::fromUtf8(tpl->name()));
        for (const Parameter* parameter : tpl->parameters())
            types.insert(parameter->type());
    }
    // Names and types were copied out before this. The list keeps its dangling pointers, and only
    // its size is used from here on.
    qDeleteAll(templates);
    // Takes OptGroupType as the last of the types, numbered from 0 without gaps, so that its value
    // plus one is their number.
    EXPECT_EQ(types.size(), Parameter::OptGroupType + 1);
    // More templates than files proves that at least one file holds several.
    EXPECT_GT(templates.size(), templateFiles().size());
    EXPECT_EQ(names.size(), templates.size()) << "a template name given twice";
}

// Through the map or the file name, the pool finds every template of the samples.
TEST(SampleTemplatesTest, ThePoolFindsEveryTemplateByName)
{
    const QList<Template*> templates = loadAllTemplates();
    TemplatePool pool;
    ASSERT_TRUE(pool.appendDirectory(templateDir));
    ASSERT_TRUE(pool.load(templateDir));
    for (const Template* tpl : templates)
        EXPECT_NE(pool.getTemplate(QString::fromUtf8(tpl->name())), nullptr) << tpl->name();
    qDeleteAll(templates);
}

TEST_F(SampleActionsTest, CoverEveryActionType)
{
    QSet<QString> types;
    for (const Action* action : pool->actions())
        types.insert(action->type());
    using namespace Velmora::Tarn::Kv::ActionFileFormat;
    for (const QLatin1String type : {QLatin1String(""), ToggleType, CheckBoxType, WidgetType})
        EXPECT_TRUE(types.contains(type)) << type.latin1();
}

TEST_F(SampleActionsTest, EveryActionHasItsIconAndTheTemplateOfItsScript)
{
    // The demo host registers the busy switch itself and leaves the debug actions out.
    const QStringList withoutTemplate = {QStringLiteral("Busy"), QStringLiteral("DebugDump")};
    TemplatePool templates;
    templates.appendDirectory(templateDir);
    templates.load(templateDir);
    ASSERT_FALSE(pool->actions().isEmpty());
    for (const Action* action : pool->actions()) {
        const std::string name = action->name().toStdString();
        EXPECT_FALSE(action->iconName().isEmpty()) << name;
        EXPECT_FALSE(action->icon().isNull()) << name;
        // The exception covers the template only; these actions still need an icon.
        if (!withoutTemplate.contains(action->script())) {
            EXPECT_NE(templates.getTemplate(action->script()), nullptr) << name;
        }
    }
}

TEST(SampleTemplatesTest, TheGermanTranslationCoversEveryTemplateText)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(TARNKV_DEMO_TRANSLATION)));
    int texts = 0;
    for (const QFileInfo& file : templateFiles()) {
        for (const TranslatedText& text : scanTemplateTexts(file.absoluteFilePath()).texts) {
            // Asks the translator itself, which returns an empty string for an unknown text.
            // QCoreApplication::translate would fall back to the source text and hide the gap.
            EXPECT_FALSE(german.translate(text.context.constData(), text.source.constData()).isEmpty())
                << text.context.constData() << ": " << text.source.constData();
            ++texts;
        }
    }
    // Keeps the test from passing when the scan finds no text at all.
    EXPECT_GT(texts, 0);
}

TEST_F(SampleActionsTest, TheGermanTranslationCoversEveryActionText)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(TARNKV_DEMO_TRANSLATION)));
    // The ribbon's tabs are the window's texts, in its own catalogue.
    QTranslator window;
    ASSERT_TRUE(window.load(QStringLiteral(TARNKV_DEMO_WINDOW_TRANSLATION)));
    for (const Action* action : pool->actions()) {
        const QByteArray context = action->name().toLocal8Bit();
        for (const QString& text : {action->ribbonText(), action->menuText(), action->hint(), action->desc()}) {
            EXPECT_FALSE(german.translate(context.constData(), text.toUtf8().constData()).isEmpty())
                << context.constData() << ": " << text.toStdString();
        }
        EXPECT_FALSE(window.translate("DemoHost", action->form().toUtf8().constData()).isEmpty())
            << action->form().toStdString();
    }
}
