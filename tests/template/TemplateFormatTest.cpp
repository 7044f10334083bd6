#include "template/TemplateFormat.h"

#include <gtest/gtest.h>

using namespace Velmora::Tarn::Kv;
using namespace Velmora::Tarn::Kv::TemplateFormat;

namespace {

// One row of an expected vocabulary: a property name and the kind of value the lookup has to
// report for it.
struct NamedKind
{
    const char* name;
    ValueKind kind;
};

// Turns each byte into one character, which is enough for the plain ASCII names in the tables but
// not for UTF-8 text.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

TEST(TemplateFormatTest, everyTemplatePropertyHasItsKind)
{
    const NamedKind vocabulary[] = {
        {"echo", ValueKind::Text},
        {"echo_obj", ValueKind::Text},
        {"function", ValueKind::Text},
        {"validate", ValueKind::Text},
        {"init_after", ValueKind::Text},
        {"term", ValueKind::Text},
        {"custom", ValueKind::Text},
        {"init", ValueKind::Text},
        {"multi_cmd", ValueKind::Text},
        {"partial_echo_obj", ValueKind::Text},
        {"form_id", ValueKind::Integer},
        {"icon_id", ValueKind::Integer},
        {"parent_echo", ValueKind::Integer},
        {"parent_form", ValueKind::Integer},
        {"ref_id", ValueKind::Integer},
        {"level", ValueKind::Integer},
        {"scope", ValueKind::Integer},
        {"no_ftr", ValueKind::Integer},
        {"no_nest", ValueKind::Integer},
        {"repeatable", ValueKind::Boolean},
        {"last_tpl", ValueKind::Boolean},
        {"child", ValueKind::Boolean},
        {"shade_echo", ValueKind::Boolean},
        {"show_tol", ValueKind::Boolean},
        {"mod_entity", ValueKind::Boolean},
        {"lookup", ValueKind::Boolean},
        {"rt_echo", ValueKind::Boolean},
        {"auto_reduce", ValueKind::Boolean},
        {"auto_repeat", ValueKind::Switch},
    };
    for (const NamedKind& expected : vocabulary) {
        const PropertyFormat* format = templateProperty(text(expected.name));
        ASSERT_NE(format, nullptr) << expected.name;
        EXPECT_EQ(format->name, QLatin1String(expected.name));
        EXPECT_EQ(format->kind, expected.kind) << expected.name;
    }
}

TEST(TemplateFormatTest, everyParameterPropertyHasItsKind)
{
    const NamedKind vocabulary[] = {
        {"list", ValueKind::Integer},
        {"next", ValueKind::Integer},
        {"cif", ValueKind::Integer},
        {"comp", ValueKind::Integer},
        {"page_fld", ValueKind::Integer},
        {"mod_entity", ValueKind::Boolean},
        {"disable_hi", ValueKind::Boolean},
        {"dim", ValueKind::TextOrItems},
        {"prompt", ValueKind::Text},
        {"format", ValueKind::Text},
        {"callback", ValueKind::Text},
        {"template", ValueKind::Text},
        {"append", ValueKind::Text},
        {"modify", ValueKind::Text},
        {"unpick", ValueKind::Text},
        {"selected", ValueKind::Text},
        {"info_id", ValueKind::Text},
        {"options", ValueKind::Parsed},
        {"switch", ValueKind::Parsed},
    };
    for (const NamedKind& expected : vocabulary) {
        const PropertyFormat* format = parameterProperty(text(expected.name));
        ASSERT_NE(format, nullptr) << expected.name;
        EXPECT_EQ(format->name, QLatin1String(expected.name));
        EXPECT_EQ(format->kind, expected.kind) << expected.name;
    }
}

TEST(TemplateFormatTest, namesOutsideAVocabularyAreNotFound)
{
    // Before the first and after the last entry, near misses, other case, and
    // the other vocabulary's names.
    for (const char* name : {"", "a", "auto", "auto_reduce ", "Echo", "echo_", "zzz", "validates", "prompt"})
        EXPECT_EQ(templateProperty(text(name)), nullptr) << name;
    for (const char* name : {"", "a", "Dim", "di", "dims", "zzz", "unpicked", "echo", "last_tpl"})
        EXPECT_EQ(parameterProperty(text(name)), nullptr) << name;
    // Written as a QString literal because text() would split the UTF-8 bytes of the accented
    // letter into separate characters.
    EXPECT_EQ(templateProperty(QStringLiteral("échο")), nullptr);
}

TEST(TemplateFormatTest, typeNumbersAndNamesMatch)
{
    const char* const names[] = {"null", "string", "number", "distance", "angle", "point", "entity", "option",
        "continue", "form", "window", "command", "pin", "optgroup"};
    for (int number = 0; number <= Parameter::OptGroupType; ++number) {
        const auto type = static_cast<Parameter::Type>(number);
        EXPECT_EQ(typeName(type), QLatin1String(names[number]));
        EXPECT_EQ(parameterType(text(names[number])), type) << names[number];
        EXPECT_EQ(parameterType(std::string_view(names[number])), type) << names[number];
    }
}

TEST(TemplateFormatTest, onlyExactTypeNamesAreTypes)
{
    for (const char* name : {"", "Point", "point ", " point", "optgroups", "nul"}) {
        EXPECT_EQ(parameterType(text(name)), std::nullopt) << name;
        EXPECT_EQ(parameterType(std::string_view(name)), std::nullopt) << name;
    }
    // The length of 4 keeps the null character in the view. Without it the view would end after
    // "pin", which is a type name.
    EXPECT_EQ(parameterType(std::string_view("pin\0", 4)), std::nullopt);
    EXPECT_EQ(parameterType(std::string_view("p\xc3\xafn")), std::nullopt);
}

TEST(TemplateFormatTest, aNumberOutsideTheTypesIsNamedNull)
{
    // 14 is the first number after the last type, 13, so this checks the edge of the range.
    EXPECT_EQ(typeName(static_cast<Parameter::Type>(14)), QLatin1String("null"));
    EXPECT_EQ(typeName(static_cast<Parameter::Type>(15)), QLatin1String("null"));
}

TEST(TemplateFormatTest, valueChecks)
{
    for (const char* value : {"0", "-5", "+7", " 12 ", "\t3\n", "2147483647", "-2147483648"})
        EXPECT_TRUE(isInteger(value)) << value;
    for (const char* value : {"", " ", "2147483648", "-2147483649", "12abc", "1.5", "0x10", "true", "1 2"})
        EXPECT_FALSE(isInteger(value)) << value;

    for (const char* value : {"true", "false"})
        EXPECT_TRUE(isBoolean(QString::fromUtf8(value))) << value;
    for (const char* value : {"", "True", "FALSE", " true", "true ", "1", "on", "yes", "tru\xc3\xa9"})
        EXPECT_FALSE(isBoolean(QString::fromUtf8(value))) << value;
    EXPECT_FALSE(isBoolean(QString::fromUtf8("true\0", 5)));

    for (const char* value : {"on", "off"})
        EXPECT_TRUE(isSwitch(QString::fromUtf8(value))) << value;
    for (const char* value : {"", "On", "OFF", " on", "true", "1"})
        EXPECT_FALSE(isSwitch(QString::fromUtf8(value))) << value;
}
