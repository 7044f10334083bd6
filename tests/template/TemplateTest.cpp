/*
 * Tests one template on its own: reading it from XML, storing its properties by type, and owning
 * its parameters. Most tests pass a short document through the load helper, which returns the
 * reader's error text, and then look at the name, the stored values and the parameter list. The
 * stored helper shows a value with its type, as in "int:12" or "bytes:e", and "none" for a
 * property that is not set. Two further tests append and remove parameters by hand to pin down who
 * destroys them.
 */
#include "StoredProperty.h"
#include "TestTranslator.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <QPointer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

// Loads the template element of xml; returns the reader's error text.
QString load(Template& tpl, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    // Template::load is called with the reader on the template's start tag, so the helper first
    // steps onto the root element.
    reader.readNextStartElement();
    tpl.load(reader);
    // The text is empty when nothing went wrong, which is why the tests compare it with QString()
    // for success.
    return reader.errorString();
}

std::vector<int> luids(const Template& tpl)
{
    std::vector<int> result;
    for (const Parameter* parameter : tpl.parameters())
        result.push_back(parameter->luid());
    return result;
}

// Holds for an empty list as well, so a test that needs parameters must check the list itself, as
// the luids comparison does.
bool allChildrenOf(const Template& tpl)
{
    for (const Parameter* parameter : tpl.parameters()) {
        if (parameter->parent() != &tpl)
            return false;
    }
    return true;
}

} // namespace

TEST(TemplateTest, aNewTemplateIsTheLastTemplate)
{
    // last_tpl is set from the start and reads as 1 or as "true", while a property that was not
    // set reads as an empty text or as 0, not as an error.
    const Template unnamed;
    EXPECT_STREQ(unnamed.name(), "");
    EXPECT_EQ(unnamed.objectName(), QString());
    EXPECT_EQ(unnamed.inteProperty("last_tpl"), 1);
    EXPECT_STREQ(unnamed.textProperty("last_tpl"), "true");
    EXPECT_STREQ(unnamed.textProperty("echo"), "");
    EXPECT_EQ(unnamed.inteProperty("echo"), 0);
    EXPECT_TRUE(unnamed.parameters().empty());
    EXPECT_EQ(unnamed.parent(), nullptr);

    // The name is kept as UTF-8 bytes and the object name as text: the bytes c3 a4 are the one
    // letter "ä".
    const Template named("L\xc3\xa4nge");
    EXPECT_STREQ(named.name(), "L\xc3\xa4nge");
    EXPECT_EQ(named.objectName(), QStringLiteral("Länge"));
    EXPECT_EQ(named.inteProperty("last_tpl"), 1);
}

TEST(TemplateTest, theNameAttributeNamesTemplateAndObject)
{
    Template tpl("Old");
    // The character reference is resolved by the reader, so the name comes out as the same UTF-8
    // bytes as a name written directly.
    EXPECT_EQ(load(tpl, "<template name=\"L&#xe4;nge\"/>"), QString());
    EXPECT_STREQ(tpl.name(), "L\xc3\xa4nge");
    EXPECT_EQ(tpl.objectName(), QStringLiteral("Länge"));

    // Without a name attribute the name given to the constructor stays; it is not cleared.
    Template unnamed("Kept");
    EXPECT_EQ(load(unnamed, "<template><property name=\"echo\">e</property></template>"), QString());
    EXPECT_STREQ(unnamed.name(), "Kept");
    EXPECT_EQ(stored(unnamed, "echo"), "bytes:e");
}

// The number names come before the boolean rule: form_id "true" is stored as int 0, not as a
// boolean, and " 7 " for icon_id gives 7. The boolean words must match in case, so "On" stays
// bytes. For repeatable, "false" makes last_tpl false, while "no" and "true" make it true, even
// over an earlier last_tpl.
TEST(TemplateTest, propertiesAreStoredByTheirRules)
{
    const struct
    {
        const char* content;
        // The property to look up afterwards. It differs from the one in the document where
        // repeatable is turned into last_tpl.
        const char* name;
        const char* expected;
    } cases[] = {
        // Four names are read as numbers, the other integer names are not.
        {"<property name=\"form_id\">12</property>", "form_id", "int:12"},
        {"<property name=\"form_id\">x</property>", "form_id", "int:0"},
        {"<property name=\"form_id\">true</property>", "form_id", "int:0"},
        {"<property name=\"icon_id\"> 7 </property>", "icon_id", "int:7"},
        {"<property name=\"parent_echo\">-1</property>", "parent_echo", "int:-1"},
        {"<property name=\"scope\">3</property>", "scope", "int:3"},
        {"<property name=\"level\">5</property>", "level", "bytes:5"},
        {"<property name=\"no_ftr\">1</property>", "no_ftr", "bytes:1"},
        // "true"/"on" and "false"/"off" are booleans, whatever the name.
        {"<property name=\"child\">true</property>", "child", "bool:true"},
        {"<property name=\"shade_echo\">false</property>", "shade_echo", "bool:false"},
        {"<property name=\"echo\">on</property>", "echo", "bool:true"},
        {"<property name=\"echo\">off</property>", "echo", "bool:false"},
        {"<property name=\"auto_repeat\">on</property>", "auto_repeat", "bool:true"},
        {"<property name=\"last_tpl\">false</property>", "last_tpl", "bool:false"},
        {"<property name=\"echo\">On</property>", "echo", "bytes:On"},
        {"<property name=\"function\">draw_line</property>", "function", "bytes:draw_line"},
        {"<property name=\"Colour\">red</property>", "Colour", "bytes:red"},
        // repeatable only sets last_tpl.
        {"<property name=\"repeatable\">false</property>", "last_tpl", "bool:false"},
        {"<property name=\"repeatable\">false</property>", "repeatable", "none"},
        {"<property name=\"last_tpl\">false</property><property name=\"repeatable\">no</property>", "last_tpl",
            "bool:true"},
        {"<property name=\"last_tpl\">off</property><property name=\"repeatable\">true</property>", "last_tpl",
            "bool:true"},
        // Text as written, nothing without a value.
        {"<property name=\"echo\"> a&lt;b </property>", "echo", "bytes: a<b "},
        {"<property name=\"echo\"></property>", "echo", "none"},
    };
    for (const auto& expected : cases) {
        // Loads add up, so each case needs a template of its own; a leftover last_tpl would spoil
        // the next case.
        Template tpl;
        EXPECT_EQ(load(tpl, QByteArray("<template name=\"T\">") + expected.content + "</template>"), QString())
            << expected.content;
        EXPECT_EQ(stored(tpl, expected.name), expected.expected) << expected.content;
    }
}

TEST(TemplateTest, integerAndBooleanPropertiesReadBackAsText)
{
    Template tpl;
    load(tpl, "<template><property name=\"scope\">-3</property><property name=\"echo\">off</property></template>");
    EXPECT_STREQ(tpl.textProperty("scope"), "-3");
    EXPECT_STREQ(tpl.textProperty("echo"), "false");
    EXPECT_EQ(tpl.inteProperty("scope"), -3);

    // The text "-3" has been asked for already, so this shows that a new value is not answered
    // with the text of the old one.
    tpl.setProperty("scope", 8);
    EXPECT_STREQ(tpl.textProperty("scope"), "8");
}

TEST(TemplateTest, parametersAreReadInDocumentOrder)
{
    // The parameters stand in two groups with a property and a comment between them. Both groups
    // go into one list, so the luids run on from 2 to 3 and the property in between is stored as
    // usual.
    Template tpl;
    EXPECT_EQ(
        load(tpl,
            "<template name=\"Line\">\n"
            "  <parameters><parameter luid=\"1\"/><parameter luid=\"2\"><property name=\"list\">5</property></parameter></parameters>\n"
            "  <property name=\"echo\">e</property>\n"
            "  <!-- more -->\n"
            "  <parameters>\n    <parameter luid=\"3\"/>\n    <parameter luid=\"4\" type=\"point\"/>\n  </parameters>\n"
            "</template>"),
        QString());
    EXPECT_EQ(luids(tpl), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(allChildrenOf(tpl));
    EXPECT_EQ(tpl.parameters().at(1)->inteProperty("list"), 5);
    EXPECT_EQ(tpl.parameters().at(3)->type(), Parameter::PointType);
    EXPECT_EQ(stored(tpl, "echo"), "bytes:e");
}

TEST(TemplateTest, theReaderStandsAfterTheTemplateOnReturn)
{
    QXmlStreamReader reader(
        QByteArray("<templates><template name=\"A\"><parameters><parameter luid=\"2\"/></parameters>"
                   "</template><template name=\"B\"/></templates>"));
    // The first step reaches the root, the second template A.
    reader.readNextStartElement();
    reader.readNextStartElement();
    Template a;
    a.load(reader);
    // This finds B only if the load ended exactly on A's end tag. Had it stopped earlier, the next
    // tag would be an end tag and the call would return false; had it read further, B would be
    // missed.
    ASSERT_TRUE(reader.readNextStartElement());
    Template b;
    b.load(reader);
    EXPECT_FALSE(reader.hasError());
    EXPECT_STREQ(a.name(), "A");
    EXPECT_EQ(luids(a), std::vector<int>{2});
    EXPECT_STREQ(b.name(), "B");
}

// What counts as read depends on where the error lies. An unknown attribute does not lose the name
// beside it, even when it comes first, but nothing inside the element is read. A property with a
// bad attribute or child is not stored at all. A parameter with an error in it is still in the
// list: with luid 2 broken, the result is {2}, and parameter 3 is not reached.
TEST(TemplateTest, theFirstErrorEndsTheReadingAndKeepsWhatWasRead)
{
    using Expectations = std::vector<std::pair<const char*, const char*>>;
    const struct
    {
        const char* xml;
        const char* error;
        const char* name;
        std::vector<int> luids;
        // Pairs of a property name and its stored form; "none" shows that the reading stopped
        // before it or gave it up.
        Expectations properties;
    } cases[] = {
        {"<template foo=\"x\" name=\"A\"><property name=\"echo\">e</property></template>", "Unexpected attribute: foo",
            "A", {}, {{"echo", "none"}}},
        {"<template name=\"A\"><property name=\"echo\">e</property><foo/><property name=\"term\">t</property></template>",
            "Unexpected element: foo", "A", {}, {{"echo", "bytes:e"}, {"term", "none"}}},
        {"<template name=\"A\"><property name=\"echo\"><string>a</string></property></template>",
            "Unexpected element: string", "A", {}, {{"echo", "none"}}},
        {"<template name=\"A\"><property name=\"echo\" kind=\"x\">e</property></template>",
            "Unexpected attribute: kind", "A", {}, {{"echo", "none"}}},
        {"<template name=\"A\"><parameters><parameter luid=\"2\"/><param/><parameter luid=\"3\"/></parameters></template>",
            "Unexpected element: param", "A", {2}, {}},
        {"<template name=\"A\"><parameters><parameter luid=\"2\" foo=\"1\"/><parameter luid=\"3\"/></parameters>"
         "<property name=\"echo\">e</property></template>",
            "Unexpected attribute: foo", "A", {2}, {{"echo", "none"}}},
        {"<template name=\"A\"><parameters><parameter luid=\"2\"><property name=\"list\">1<x/></property></parameter>"
         "</parameters></template>",
            "Unexpected element: x", "A", {2}, {}},
    };
    for (const auto& expected : cases) {
        Template tpl;
        EXPECT_EQ(load(tpl, expected.xml), QString::fromLatin1(expected.error)) << expected.xml;
        EXPECT_STREQ(tpl.name(), expected.name) << expected.xml;
        EXPECT_EQ(luids(tpl), expected.luids) << expected.xml;
        // A parameter that was read only in part must have the template as its parent too, or
        // nothing would destroy it.
        EXPECT_TRUE(allChildrenOf(tpl)) << expected.xml;
        for (const auto& [name, value] : expected.properties)
            EXPECT_EQ(stored(tpl, name), value) << expected.xml << " " << name;
    }
}

// A load does not reset the template: the name is replaced, properties with other names stay, and
// new parameters go behind the old ones.
TEST(TemplateTest, aSecondLoadAddsToTheFirst)
{
    Template tpl;
    load(tpl, "<template name=\"A\"><property name=\"echo\">e</property>"
              "<parameters><parameter luid=\"1\"/></parameters></template>");
    load(tpl, "<template name=\"B\"><property name=\"term\">t</property>"
              "<parameters><parameter luid=\"2\"/></parameters></template>");
    EXPECT_STREQ(tpl.name(), "B");
    EXPECT_EQ(tpl.objectName(), QStringLiteral("B"));
    EXPECT_EQ(stored(tpl, "echo"), "bytes:e");
    EXPECT_EQ(stored(tpl, "term"), "bytes:t");
    EXPECT_EQ(luids(tpl), (std::vector<int>{1, 2}));
}

TEST(TemplateTest, parametersAreTranslatedInTheTemplatesContext)
{
    // The translator must exist before the load, because the texts are translated while they are
    // read. The template's name is the context, so it has to be known before its parameters are.
    const TestTranslator translator;
    Template tpl;
    load(tpl, "<template name=\"Line\"><parameters><parameter description=\"Start\">"
              "<property name=\"prompt\">First point</property></parameter></parameters></template>");
    // front() on an empty vector is undefined, so the test must stop here if the parameter is
    // missing.
    ASSERT_EQ(tpl.parameters().size(), 1u);
    EXPECT_STREQ(tpl.parameters().front()->description(), "[Line] Start");
    EXPECT_STREQ(tpl.parameters().front()->textProperty("prompt"), "[Line] First point");
    EXPECT_EQ(translator.asked, (std::vector<std::string>{"Line|Start", "Line|First point"}));
}

TEST(TemplateTest, appendingTakesEachParameterOnce)
{
    Template tpl;
    // Appending makes the template the parent, which then destroys the parameters; the test
    // deletes neither of them.
    auto* first = new Parameter;
    auto* second = new Parameter;
    EXPECT_FALSE(tpl.appendParameter(nullptr));
    EXPECT_TRUE(tpl.appendParameter(first));
    EXPECT_TRUE(tpl.appendParameter(second));
    // A refused second append must leave one entry in the list, as the comparison below shows.
    EXPECT_FALSE(tpl.appendParameter(first));
    EXPECT_EQ(tpl.parameters(), (std::vector<Parameter*>{first, second}));
    EXPECT_EQ(first->parent(), &tpl);
    EXPECT_EQ(second->parent(), &tpl);
}

TEST(TemplateTest, aRemovedParameterStaysAChildAndIsDestroyedWithTheTemplate)
{
    // Declared before the template, so it outlives it and can take over the parameter that is
    // moved away.
    QObject elsewhere;
    auto tpl = std::make_unique<Template>("Line");
    auto* a = new Parameter;
    auto* b = new Parameter;
    auto* c = new Parameter;
    auto* moved = new Parameter;
    for (Parameter* parameter : {a, b, c, moved})
        tpl->appendParameter(parameter);
    Parameter stranger;

    EXPECT_FALSE(tpl->removeParameter(nullptr));
    EXPECT_FALSE(tpl->removeParameter(&stranger));
    EXPECT_TRUE(tpl->removeParameter(b));
    EXPECT_FALSE(tpl->removeParameter(b));
    EXPECT_TRUE(tpl->removeParameter(moved));
    EXPECT_EQ(tpl->parameters(), (std::vector<Parameter*>{a, c}));
    // Removal takes a parameter off the list but not out of the object tree, so the caller does
    // not have to delete it.
    EXPECT_EQ(b->parent(), tpl.get());
    // With a new parent set in time, the parameter survives the template and is destroyed with its
    // new parent at the end of the test.
    moved->setParent(&elsewhere);

    // A QPointer turns null when its object is destroyed, so the three can be asked after the
    // template is gone.
    const QPointer<Parameter> listed(a);
    const QPointer<Parameter> removed(b);
    const QPointer<Parameter> kept(moved);
    tpl.reset();
    EXPECT_TRUE(listed.isNull());
    EXPECT_TRUE(removed.isNull());
    EXPECT_FALSE(kept.isNull());
}
