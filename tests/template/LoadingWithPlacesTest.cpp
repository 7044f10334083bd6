#include "support/FileFixture.h"
#include "support/QtPrinters.h"

#include "template/LoadingWithPlaces.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;

namespace {

class LoadingWithPlacesTest : public ::testing::Test
{
protected:
    QString write(const char* fileName, const QByteArray& content)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(fileName));
        writeFile(path, content);
        return path;
    }

    QTemporaryDir m_dir;
};

struct Placed
{
    const char* name;
    qint64 line;
    qint64 column;
};

TEST_F(LoadingWithPlacesTest, eachTemplateTakenComesWithThePlaceOfItsStartTag)
{
    const QString file = write("shapes.tcmd", "<templates>\n"
                                              "  <template name=\"a\"/><template name=\"b\">\n"
                                              "  </template>\n"
                                              "<!-- c --><template\n"
                                              "    name=\"a\"/>\n"
                                              "</templates>\n");
    QList<Template*> templates;
    QList<XmlPlace> places;
    ASSERT_TRUE(loadTemplateFile(file, templates, places));
    const Placed expected[] = {{"a", 2, 3}, {"b", 2, 23}, {"a", 4, 11}};
    ASSERT_EQ(templates.size(), int(std::size(expected)));
    ASSERT_EQ(places.size(), templates.size());
    for (int i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(templates.at(i)->name(), expected[i].name);
        EXPECT_EQ(places.at(i).line, expected[i].line);
        EXPECT_EQ(places.at(i).column, expected[i].column);
    }
    qDeleteAll(templates);
}

TEST_F(LoadingWithPlacesTest, aTemplateThatFailsHasNoPlaceAndTheOnesBeforeItKeepTheirs)
{
    const QString file = write("broken.tcmd",
        "<templates>\n<template name=\"a\"/>\n<template name=\"b\"><x/></template>\n"
        "</templates>\n");
    QList<Template*> templates;
    QList<XmlPlace> places;
    EXPECT_FALSE(loadTemplateFile(file, templates, places));
    ASSERT_EQ(templates.size(), 1);
    ASSERT_EQ(places.size(), 1);
    EXPECT_EQ(places.first().line, 2);
    qDeleteAll(templates);
}

TEST_F(LoadingWithPlacesTest, eachMapEntryTakenComesWithItsPlaceTheLaterOneForAKeyGivenTwice)
{
    const QString file = write(".map", "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n"
                                       "    <map key=\"a\" value=\"a.tcmd\"/>\n"
                                       "    <map key=\"b\" value=\"b.tcmd\"/> <map key=\"a\" value=\"c.tcmd\"/>\n"
                                       "    <map key=\"d\"/>\n"
                                       "    <map key=\"e\" value=\"e.tcmd\"/>\n"
                                       "</maps>\n");
    QHash<QString, QString> templateMap;
    QHash<QString, XmlPlace> places;
    ASSERT_TRUE(loadMapFile(file, templateMap, places));
    QHash<QString, QString> loaded;
    ASSERT_TRUE(TemplateTools().loadMap(file, loaded));
    EXPECT_EQ(templateMap, loaded);

    // The entry without value ends the reading, as it does for loadMap.
    const Placed expected[] = {{"a", 3, 35}, {"b", 3, 5}};
    ASSERT_EQ(places.size(), int(std::size(expected)));
    for (const Placed& entry : expected) {
        SCOPED_TRACE(entry.name);
        const XmlPlace place = places.value(QString::fromUtf8(entry.name));
        EXPECT_EQ(place.line, entry.line);
        EXPECT_EQ(place.column, entry.column);
    }
}

} // namespace
