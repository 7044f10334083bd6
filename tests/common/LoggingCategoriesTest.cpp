/*
 * Makes the template loader, the map loader and the action pool each fail one read, captures what
 * they log, and checks the category and text of every message. The fixture writes two files that
 * do not parse and leaves a third path without a file. failedReadings() runs the three loads in a
 * fixed order, and both tests compare by position in that order. The action filter and the logging
 * rules hold for the whole process, so TearDown() resets both.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include <tarnkv/ActionPool.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

bool readEverything(const QString&)
{
    return false;
}

class LoggingCategoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_brokenActions = m_dir.filePath(QStringLiteral("broken.tqrb"));
        m_brokenMap = m_dir.filePath(QStringLiteral(".map"));
        // The tag is opened but not closed, so both files can be opened and then fail in parsing.
        for (const QString& file : {m_brokenActions, m_brokenMap})
            writeFile(file, "<open>\n");
        ActionPool::setActionFilter(&readEverything);
    }
    void TearDown() override
    {
        ActionPool::setActionFilter(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }

    // The failed readings of each part of the library, by category.
    QList<LoggedMessage> failedReadings()
    {
        return messagesLoggedBy([this] {
            QList<Template*> templates;
            // Nothing writes this file, so the load fails at opening, before any parsing.
            TemplateTools().loadTemplate(m_dir.filePath(QStringLiteral("missing.tcmd")), templates);
            QHash<QString, QString> map;
            TemplateTools().loadMap(m_brokenMap, map);
            ActionPool().load(m_brokenActions);
        });
    }

    QTemporaryDir m_dir;
    QString m_brokenActions;
    QString m_brokenMap;
};

TEST_F(LoggingCategoriesTest, EachMessageCarriesTheCategoryOfItsPartAndKeepsItsText)
{
    const QList<LoggedMessage> messages = failedReadings();
    // The indexes below need three messages, so another count ends the test here.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].category, QStringLiteral("tarnkv.template"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Can not read file missing.tcmd: No such file or directory"));
    EXPECT_EQ(messages[1].category, QStringLiteral("tarnkv.template"));
    // Only the start is compared: the line number and the parser's own words follow it.
    EXPECT_TRUE(messages[1].text.startsWith(QStringLiteral("An error has occurred while loading .map at line ")))
        << messages[1].text.toStdString();
    EXPECT_EQ(messages[2].category, QStringLiteral("tarnkv.action"));
    EXPECT_TRUE(messages[2].text.startsWith(QStringLiteral("An error has occurred while loading  \"broken.tqrb\"")))
        << messages[2].text.toStdString();
}

TEST_F(LoggingCategoriesTest, FilterRulesSilenceOneCategoryAndLeaveTheOthers)
{
    struct Case
    {
        QString rules;
        QStringList heard; // the categories still heard, in order
    };
    // In the last case both rules match tarnkv.template, and the later one wins, so all three
    // messages are heard.
    const Case cases[] = {
        {QStringLiteral("tarnkv.template.debug=false"), {QStringLiteral("tarnkv.action")}},
        {QStringLiteral("tarnkv.action=false"), {QStringLiteral("tarnkv.template"), QStringLiteral("tarnkv.template")}},
        {QStringLiteral("tarnkv.*=false"), {}},
        {QStringLiteral("*.debug=false\ntarnkv.*.debug=true"),
            {QStringLiteral("tarnkv.template"), QStringLiteral("tarnkv.template"), QStringLiteral("tarnkv.action")}},
    };
    for (const Case& c : cases) {
        // This replaces the rules of the case before, so the cases do not add up.
        QLoggingCategory::setFilterRules(c.rules);
        QStringList heard;
        for (const LoggedMessage& message : failedReadings())
            heard.append(message.category);
        EXPECT_EQ(heard, c.heard) << c.rules.toStdString();
    }
}

} // namespace
