#include "StoredProperty.h"
#include "TestTranslator.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <StandInControl.h>

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

using namespace Velmora::Tarn;
using Kv::Parameter;
using Kv::Template;

namespace {

// Loads the parameter element of xml; returns the reader's error text.
QString load(Parameter& parameter, const char* xml)
{
    // An empty result means that no error was raised. Errors the parameter raises for unexpected
    // elements or attributes and the reader's own syntax errors come back through this same text.
    QXmlStreamReader reader{QByteArray(xml)};
    reader.readNextStartElement();
    parameter.load(reader);
    return reader.errorString();
}

// Converts as a host function would, with a prefix that shows in the stored value. As "host:[Line]
// %.2f" has the prefix outermost, a text is translated first and converted afterwards.
QByteArray hostToText(const QString& text)
{
    return "host:" + text.toUtf8();
}

class ParameterTest : public ::testing::Test
{
protected:
    // A function set through setFunction outlives the test body, so without the reset the next
    // test would find its prompts prefixed with "host:".
    void TearDown() override { StandIn::Control::reset(); }
};

} // namespace

TEST_F(ParameterTest, anElementWithoutAttributesKeepsTheDefaults)
{
    Parameter parameter;
    EXPECT_EQ(load(parameter, "<parameter/>"), QString());
    EXPECT_EQ(parameter.luid(), 1);
    EXPECT_EQ(parameter.switchid(), 0);
    EXPECT_EQ(parameter.type(), Parameter::NullType);
    EXPECT_FALSE(parameter.isTrigger());
    EXPECT_FALSE(parameter.isChecker());
    EXPECT_STREQ(parameter.description(), "");
    EXPECT_TRUE(parameter.dynamicPropertyNames().isEmpty());
    EXPECT_EQ(parameter.parent(), nullptr);
}

TEST_F(ParameterTest, attributesSetTheFields)
{
    const struct
    {
        const char* xml;
        int luid;
        Parameter::Type type;
        bool trigger;
        bool checker;
    } cases[] = {
        {"<parameter checker=\"true\" luid=\"7\" type=\"point\" trigger=\"true\"/>", 7, Parameter::PointType, true,
            true},
        {"<parameter luid=\"-2\" type=\"optgroup\" trigger=\"false\" checker=\"false\"/>", -2, Parameter::OptGroupType,
            false, false},
        {"<parameter luid=\"12abc\"/>", 0, Parameter::NullType, false, false},
        {"<parameter luid=\" 42 \" type=\"Point\"/>", 42, Parameter::NullType, false, false},
        {"<parameter type=\"\" trigger=\"TRUE\" checker=\"yes\"/>", 1, Parameter::NullType, false, false},
        {"<parameter trigger=\"true \"/>", 1, Parameter::NullType, false, false},
    };
    for (const auto& expected : cases) {
        Parameter parameter;
        EXPECT_EQ(load(parameter, expected.xml), QString()) << expected.xml;
        EXPECT_EQ(parameter.luid(), expected.luid) << expected.xml;
        EXPECT_EQ(parameter.type(), expected.type) << expected.xml;
        EXPECT_EQ(parameter.isTrigger(), expected.trigger) << expected.xml;
        EXPECT_EQ(parameter.isChecker(), expected.checker) << expected.xml;
    }
}

TEST_F(ParameterTest, theConstructorReadsLuidAsAtoiDoes)
{
    // The same "12abc" that gives 0 as an attribute gives 12 here, because the leading digits
    // count. The arguments are luid, type, description and trigger; checker has none and stays
    // false.
    const Parameter parameter("12abc", "pin", "Pick a point", "true");
    EXPECT_EQ(parameter.luid(), 12);
    EXPECT_EQ(parameter.type(), Parameter::PinType);
    EXPECT_STREQ(parameter.description(), "Pick a point");
    EXPECT_TRUE(parameter.isTrigger());
    EXPECT_FALSE(parameter.isChecker());
    EXPECT_EQ(parameter.switchid(), 0);
    EXPECT_TRUE(parameter.dynamicPropertyNames().isEmpty());

    const Parameter other("  -3", "Point", "", "TRUE");
    EXPECT_EQ(other.luid(), -3);
    EXPECT_EQ(other.type(), Parameter::NullType);
    EXPECT_FALSE(other.isTrigger());

    EXPECT_EQ(Parameter("x", "", "", "").luid(), 0);
    // Numbers beyond the range of int end at its limits instead of wrapping around.
    EXPECT_EQ(Parameter("99999999999", "", "", "").luid(), INT_MAX);
    EXPECT_EQ(Parameter("-99999999999", "", "", "").luid(), INT_MIN);
}

TEST_F(ParameterTest, propertiesAreStoredByTheirRules)
{
    const struct
    {
        const char* content;
        const char* name;
        const char* expected;
    } cases[] = {
        // Only list and next are read as numbers, before the booleans.
        {"<property name=\"list\">12</property>", "list", "int:12"},
        {"<property name=\"next\"> -3 </property>", "next", "int:-3"},
        {"<property name=\"next\">x</property>", "next", "int:0"},
        {"<property name=\"list\">true</property>", "list", "int:0"},
        {"<property name=\"cif\">5</property>", "cif", "bytes:5"},
        // Exactly "true" or "false" is a boolean, whatever the name.
        {"<property name=\"mod_entity\">true</property>", "mod_entity", "bool:true"},
        {"<property name=\"disable_hi\">false</property>", "disable_hi", "bool:false"},
        {"<property name=\"disable_hi\">1</property>", "disable_hi", "bytes:1"},
        {"<property name=\"prompt\">true</property>", "prompt", "bool:true"},
        {"<property name=\"switch\">false</property>", "switch", "bool:false"},
        {"<property name=\"callback\">TRUE</property>", "callback", "bytes:TRUE"},
        {"<property name=\"callback\">on</property>", "callback", "bytes:on"},
        // Without a translation prompt and format come back unchanged.
        {"<property name=\"prompt\">Pick a point</property>", "prompt", "bytes:Pick a point"},
        {"<property name=\"format\">%.2f</property>", "format", "bytes:%.2f"},
        // A switch keeps the text of its second part, and needs two parts.
        {"<property name=\"switch\">3,Yes,No</property>", "switch", "bytes:Yes"},
        {"<property name=\"switch\">3</property>", "switch", "none"},
        {"<property name=\"switch\">,</property>", "switch", "bytes:"},
        // dim items are joined with "@".
        {"<property name=\"dim\"><string>a</string><string>b</string><string>c</string></property>", "dim",
            "bytes:a@b@c"},
        {"<property name=\"dim\"><string></string><string>b</string></property>", "dim", "bytes:b"},
        {"<property name=\"dim\"><string>a</string><string/></property>", "dim", "bytes:a@"},
        {"<property name=\"dim\">\n  <string>a</string> <!-- b --> <string unit=\"mm\">b</string>\n</property>", "dim",
            "bytes:a@b"},
        {"<property name=\"dim\">10,20</property>", "dim", "bytes:10,20"},
        // The value is the text as written, its last piece that is not blank.
        {"<property name=\"callback\">  on_pick </property>", "callback", "bytes:  on_pick "},
        {"<property name=\"callback\">a&amp;b&#x41;</property>", "callback", "bytes:a&bA"},
        {"<property name=\"callback\">a<!-- note -->b</property>", "callback", "bytes:b"},
        {"<property name=\"callback\">a<!-- note -->  </property>", "callback", "bytes:a"},
        {"<property name=\"callback\"><![CDATA[<x>]]></property>", "callback", "bytes:<x>"},
        {"<property name=\"Colour\">red</property>", "Colour", "bytes:red"},
        {"<property name=\"list\">1</property><property name=\"list\">2</property>", "list", "int:2"},
        // Nothing without a value.
        {"<property name=\"callback\"></property>", "callback", "none"},
        {"<property name=\"callback\">  \n </property>", "callback", "none"},
        {"<property name=\"dim\"><string/></property>", "dim", "none"},
    };
    for (const auto& expected : cases) {
        const QByteArray xml = QByteArray("<parameter>") + expected.content + "</parameter>";
        Parameter parameter;
        EXPECT_EQ(load(parameter, xml.constData()), QString()) << expected.content;
        EXPECT_EQ(stored(parameter, expected.name), expected.expected) << expected.content;
    }
}

TEST_F(ParameterTest, aPropertyWithoutNameStoresNothing)
{
    Parameter parameter;
    EXPECT_EQ(
        load(parameter, "<parameter><property>x</property><property name=\"\">y</property></parameter>"), QString());
    EXPECT_TRUE(parameter.dynamicPropertyNames().isEmpty());
}

TEST_F(ParameterTest, theSwitchGivesTheSwitchid)
{
    // One parameter takes all three loads, because what a load leaves alone matters here.
    // "3,Yes,No" gives the id 3 and the text "Yes". "7" has a single part and changes neither.
    // "x,No" has two parts, so both are replaced, and the id becomes 0 because x is no number.
    Parameter parameter;
    load(parameter, "<parameter><property name=\"switch\">3,Yes,No</property></parameter>");
    EXPECT_EQ(parameter.switchid(), 3);
    load(parameter, "<parameter><property name=\"switch\">7</property></parameter>");
    EXPECT_EQ(parameter.switchid(), 3);
    EXPECT_STREQ(parameter.textProperty("switch"), "Yes");
    load(parameter, "<parameter><property name=\"switch\">x,No</property></parameter>");
    EXPECT_EQ(parameter.switchid(), 0);
    EXPECT_STREQ(parameter.textProperty("switch"), "No");
}

TEST_F(ParameterTest, aSecondLoadMergesWithTheFirst)
{
    Parameter parameter;
    load(parameter, "<parameter luid=\"3\" type=\"point\"><property name=\"prompt\">A</property>"
                    "<property name=\"list\">1</property></parameter>");
    load(parameter, "<parameter trigger=\"true\"><property name=\"format\">F</property>"
                    "<property name=\"list\">2</property></parameter>");
    // Attributes missing from the second element do not fall back to their defaults, which would
    // be 1 and NullType. Of the properties, only list is named again and replaced.
    EXPECT_EQ(parameter.luid(), 3);
    EXPECT_EQ(parameter.type(), Parameter::PointType);
    EXPECT_TRUE(parameter.isTrigger());
    EXPECT_EQ(stored(parameter, "prompt"), "bytes:A");
    EXPECT_EQ(stored(parameter, "format"), "bytes:F");
    EXPECT_EQ(stored(parameter, "list"), "int:2");
}

TEST_F(ParameterTest, theFirstErrorEndsTheReadingAndKeepsWhatWasApplied)
{
    using Expectations = std::vector<std::pair<const char*, const char*>>;
    const struct
    {
        const char* xml;
        const char* error;
        int luid;
        Expectations properties;
    } cases[] = {
        {"<parameter foo=\"1\" luid=\"5\"><property name=\"list\">3</property></parameter>",
            "Unexpected attribute: foo", 5, {{"list", "none"}}},
        {"<parameter foo=\"1\" luid=\"5\" bar=\"2\"/>", "Unexpected attribute: foo", 5, {}},
        {"<parameter><property name=\"list\">3</property><point/><property name=\"next\">4</property></parameter>",
            "Unexpected element: point", 1, {{"list", "int:3"}, {"next", "none"}}},
        {"<parameter><property name=\"list\">3</property><property name=\"prompt\"><string>a</string></property>"
         "<property name=\"next\">4</property></parameter>",
            "Unexpected element: string", 1, {{"list", "int:3"}, {"prompt", "none"}, {"next", "none"}}},
        {"<parameter><property name=\"dim\"><string>a<b/></string></property></parameter>", "Unexpected element: b", 1,
            {{"dim", "none"}}},
        {"<parameter><property name=\"list\">3<x/></property></parameter>", "Unexpected element: x", 1,
            {{"list", "none"}}},
        {"<parameter><property name=\"list\" unit=\"mm\">3</property><property name=\"next\">4</property></parameter>",
            "Unexpected attribute: unit", 1, {{"list", "none"}, {"next", "none"}}},
        {"<parameter><property unit=\"mm\" name=\"list\">3</property></parameter>", "Unexpected attribute: unit", 1,
            {{"list", "none"}}},
    };
    for (const auto& expected : cases) {
        Parameter parameter;
        EXPECT_EQ(load(parameter, expected.xml), QString::fromLatin1(expected.error)) << expected.xml;
        EXPECT_EQ(parameter.luid(), expected.luid) << expected.xml;
        for (const auto& [name, value] : expected.properties)
            EXPECT_EQ(stored(parameter, name), value) << expected.xml << " " << name;
    }
}

TEST_F(ParameterTest, aMalformedDocumentEndsTheReading)
{
    Parameter parameter;
    // Only the presence of an error is checked, since its wording is Qt's own. The text breaks off
    // inside the second property tag, after luid and list were complete, so both are kept.
    EXPECT_FALSE(load(parameter, "<parameter luid=\"4\"><property name=\"list\">3</property><property").isEmpty());
    EXPECT_EQ(parameter.luid(), 4);
    EXPECT_EQ(stored(parameter, "list"), "int:3");
}

TEST_F(ParameterTest, propertiesReadBackAsTextAndAsIntegers)
{
    // The five properties cover the three stored kinds: list is an integer, mod_entity and
    // disable_hi are booleans, cif and callback are bytes. Both readers have to convert from each
    // kind.
    Parameter parameter;
    load(parameter, "<parameter><property name=\"list\">-12</property><property name=\"mod_entity\">true</property>"
                    "<property name=\"disable_hi\">false</property><property name=\"cif\">42</property>"
                    "<property name=\"callback\">x</property></parameter>");

    EXPECT_STREQ(parameter.textProperty("list"), "-12");
    EXPECT_STREQ(parameter.textProperty("mod_entity"), "true");
    EXPECT_STREQ(parameter.textProperty("disable_hi"), "false");
    EXPECT_STREQ(parameter.textProperty("cif"), "42");
    EXPECT_STREQ(parameter.textProperty("callback"), "x");
    const char* missing = parameter.textProperty("missing");
    // A property that is not set reads as an empty text and not as a null pointer, so the result
    // can be used without a check.
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing, "");

    EXPECT_EQ(parameter.inteProperty("list"), -12);
    EXPECT_EQ(parameter.inteProperty("mod_entity"), 1);
    EXPECT_EQ(parameter.inteProperty("disable_hi"), 0);
    // Bytes are parsed on reading, so "42" gives 42. A result of 0 is ambiguous: it stands for
    // false, for a text that is no number and for a missing property alike.
    EXPECT_EQ(parameter.inteProperty("cif"), 42);
    EXPECT_EQ(parameter.inteProperty("callback"), 0);
    EXPECT_EQ(parameter.inteProperty("missing"), 0);
}

TEST_F(ParameterTest, aTextStaysValidUntilItsPropertyIsReplaced)
{
    Parameter parameter;
    load(parameter,
        "<parameter><property name=\"list\">12</property><property name=\"callback\">pick</property></parameter>");
    const char* list = parameter.textProperty("list");
    const char* callback = parameter.textProperty("callback");

    // Other properties come and go; these two are not replaced.
    for (int i = 0; i < 100; ++i)
        parameter.setProperty(QByteArray::number(i).prepend("p").constData(), i);
    for (int i = 0; i < 100; ++i)
        parameter.textProperty(QByteArray::number(i).prepend("p").constData());
    load(parameter, "<parameter><property name=\"next\">3</property></parameter>");
    EXPECT_EQ(parameter.textProperty("list"), list);
    EXPECT_STREQ(list, "12");
    EXPECT_EQ(parameter.textProperty("callback"), callback);
    EXPECT_STREQ(callback, "pick");

    // Replaced directly, past the loader, the text follows.
    parameter.setProperty("list", 99);
    EXPECT_STREQ(parameter.textProperty("list"), "99");
    parameter.setProperty("list", true);
    EXPECT_STREQ(parameter.textProperty("list"), "true");
    parameter.setProperty("list", 1);
    EXPECT_STREQ(parameter.textProperty("list"), "1");
    parameter.setProperty("list", QByteArray("bytes"));
    EXPECT_STREQ(parameter.textProperty("list"), "bytes");
    parameter.setProperty("list", 1);
    EXPECT_STREQ(parameter.textProperty("list"), "1");
    parameter.setProperty("list", QVariant());
    EXPECT_STREQ(parameter.textProperty("list"), "");
}

TEST_F(ParameterTest, promptAndFormatAreTranslatedInTheContextOfTheTemplate)
{
    // The cast drops the signature, so the compiler cannot check it: hostToText must have exactly
    // the type through which the function is called.
    StandIn::Control::setFunction(Ap::Function::ToHostText, reinterpret_cast<Ap::Function::Pointer>(&hostToText));
    const TestTranslator translator;
    Template line("Line");
    // On the heap because a QObject parent deletes its children. After the later setParent, arc is
    // the one that does so.
    auto* parameter = new Parameter;
    parameter->setParent(&line);

    EXPECT_EQ(load(*parameter, "<parameter description=\"Start\">"
                               "<property name=\"prompt\">Länge</property>"
                               "<property name=\"format\">%.2f</property>"
                               "<property name=\"callback\">pick</property>"
                               "<property name=\"prompt2\">raw</property></parameter>"),
        QString());

    // The description is translated but not passed through the host conversion, unlike prompt and
    // format.
    EXPECT_STREQ(parameter->description(), "[Line] Start");
    EXPECT_EQ(stored(*parameter, "prompt"), "bytes:host:[Line] Länge");
    EXPECT_EQ(stored(*parameter, "format"), "bytes:host:[Line] %.2f");
    EXPECT_EQ(stored(*parameter, "callback"), "bytes:pick");
    EXPECT_EQ(stored(*parameter, "prompt2"), "bytes:raw");
    // The translator is asked in document order, the attribute first. Neither callback nor prompt2
    // is looked up, so a name that merely begins with prompt is not enough.
    EXPECT_EQ(translator.asked, (std::vector<std::string>{"Line|Start", "Line|Länge", "Line|%.2f"}));

    // Each load takes the context of the template it belongs to then.
    Template arc("Arc");
    parameter->setParent(&arc);
    load(*parameter, "<parameter><property name=\"prompt\">Radius</property></parameter>");
    EXPECT_EQ(stored(*parameter, "prompt"), "bytes:host:[Arc] Radius");
    EXPECT_EQ(translator.asked.back(), "Arc|Radius");
}

TEST_F(ParameterTest, withoutAParentTheTranslationContextIsEmpty)
{
    const TestTranslator translator;
    Parameter parameter;
    load(parameter, "<parameter description=\"Start\"><property name=\"prompt\">true</property>"
                    "<property name=\"format\">F</property></parameter>");
    EXPECT_STREQ(parameter.description(), "[] Start");
    // The boolean rule comes before the translation, so "true" is stored as it is and the
    // translator is asked only for the description and the format.
    EXPECT_EQ(stored(parameter, "prompt"), "bool:true");
    EXPECT_EQ(stored(parameter, "format"), "bytes:[] F");
    EXPECT_EQ(translator.asked, (std::vector<std::string>{"|Start", "|F"}));
}

TEST_F(ParameterTest, typeNamesAndNumbers)
{
    EXPECT_EQ(Parameter::str2Typ(""), Parameter::NullType);
    EXPECT_EQ(Parameter::str2Typ("optgroup"), Parameter::OptGroupType);
    EXPECT_EQ(Parameter::str2Typ("Point"), Parameter::NullType);
    // The string has four characters, the last one a NUL. It must not match "pin", which a
    // comparison that stops at the NUL would allow.
    EXPECT_EQ(Parameter::str2Typ(std::string("pin\0", 4)), Parameter::NullType);
    EXPECT_STREQ(Parameter::typ2Str(Parameter::PinType), "pin");
    EXPECT_STREQ(Parameter::typ2Str(static_cast<Parameter::Type>(14)), "null");
}
