/*
 * Tests loading a whole template file into a list that the caller owns. The fixture keeps that
 * list, and its load helper checks the return value and hands back the logged messages, so a test
 * compares messages and template names. A file without errors adds its templates behind those
 * already there; one with an error logs a single message and leaves the templates completed before
 * it.
 */
#include "support/CapturedOutput.h"
#include "support/FileFixture.h"
#include "support/QtPrinters.h"
#include "support/QtReaderText.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

class TemplateToolsLoadTest : public ::testing::Test
{
protected:
    // The loader gives the templates no parent, so the fixture destroys what is left in the list,
    // also when a test fails.
    ~TemplateToolsLoadTest() override { qDeleteAll(templates); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads file into templates; the messages it logged.
    QStringList load(const QString& file, bool expected)
    {
        // Starts as the opposite of what is expected, so the check below fails if the call does
        // not set it.
        bool loaded = !expected;
        const QStringList messages = loggedBy([&] { loaded = TemplateTools().loadTemplate(file, templates); });
        EXPECT_EQ(loaded, expected) << file.toStdString();
        return messages;
    }

    QStringList names() const
    {
        QStringList result;
        for (const Template* tpl : templates)
            result.append(QString::fromUtf8(tpl->name()));
        return result;
    }

    QTemporaryDir dir;
    QList<Template*> templates;
};

} // namespace

TEST_F(TemplateToolsLoadTest, everyTemplateIsAppendedToTheCallersList)
{
    writeFile(path("pair.tcmd"), "<?xml version=\"1.0\"?>\n"
                                 "<!-- two commands -->\n"
                                 "<templates>\n"
                                 "    <template name=\"Line\">\n"
                                 "        <property name=\"echo\">line</property>\n"
                                 "        <parameters><parameter luid=\"2\" type=\"point\"/></parameters>\n"
                                 "    </template>\n"
                                 "    <template name=\"Arc\"/>\n"
                                 "</templates>\n");
    // A template in the list beforehand shows that loading appends and does not clear.
    templates.append(new Template("Kept"));

    EXPECT_EQ(load(path("pair.tcmd"), true), QStringList());
    EXPECT_EQ(names(), (QStringList{"Kept", "Line", "Arc"}));
    EXPECT_STREQ(templates.at(1)->textProperty("echo"), "line");
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(templates.at(1)->parameters().size(), 1u);
    EXPECT_EQ(templates.at(1)->parameters().front()->type(), Parameter::PointType);
    for (const Template* tpl : templates)
        EXPECT_EQ(tpl->parent(), nullptr);
}

// The column is where the reader stands when it meets the error, just behind the tag: "<group/>"
// has 8 characters and gives column 8. A template with an error inside it, or cut off before its
// end tag, is not kept, unlike those completed before it. The message names the file without its
// directory.
TEST_F(TemplateToolsLoadTest, aReadingErrorIsLoggedOnceAndKeepsTheTemplatesBeforeIt)
{
    const struct
    {
        const char* content;
        // The part that follows "at line ". Texts made by Qt's own reader come from QtReaderText.
        QString message;
        QStringList kept;
    } cases[] = {
        {"<commands/>", "1, column 11: Unexpected element commands", {}},
        {"<templates>\n<template name=\"A\"/>\n<group/>\n</templates>", "3, column 8: Unexpected element group", {"A"}},
        {"<templates>\n<template name=\"A\"/>\n<template name=\"B\" id=\"2\"/>\n</templates>",
            "3, column 27: Unexpected attribute: id", {"A"}},
        {"<templates>\n<template name=\"A\"><parameters><string/></parameters></template>\n</templates>",
            "2, column 40: Unexpected element: string", {}},
        {"", "1, column 0: " + QtReaderText::prematureEnd(), {}},
        {"<templates/>\n<templates/>", "2, column 12: " + QtReaderText::extraContent(), {}},
        {"<templates>\n<template name=\"A\"/>\n<template name=\"B\">", "3, column 19: " + QtReaderText::prematureEnd(),
            {"A"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.content);
        // The templates must be destroyed before the list is cleared, and cleared before the next
        // load, which would append to them.
        qDeleteAll(templates);
        templates.clear();
        writeFile(path("bad.tcmd"), expected.content);
        EXPECT_EQ(load(path("bad.tcmd"), false),
            QStringList{QStringLiteral("An error has occurred while loading bad.tcmd at line ") + expected.message});
        EXPECT_EQ(names(), expected.kept);
    }
}

// Nothing is added to the list; the reason is the system's text for the failed open.
TEST_F(TemplateToolsLoadTest, anUnreadableFileIsLogged)
{
    EXPECT_EQ(load(path("missing.tcmd"), false),
        QStringList{QStringLiteral("Can not read file missing.tcmd: No such file or directory")});
    EXPECT_TRUE(templates.isEmpty());
}
