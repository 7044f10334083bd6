#ifndef TARNKV_TEMPLATEFORMAT_H
#define TARNKV_TEMPLATEFORMAT_H

#include "common/AutotestExport.h"
#include "xml/FormatLiteral.h"

#include <tarnkv/Parameter.h>

#include <QByteArray>
#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

// The names of the template file format (".tcmd"), shared by everything that
// reads those files: element and attribute names, the property vocabularies
// with the value kind of each name, and the parameter type names. Names are
// compared case-sensitively; all of them are ASCII, so comparing UTF-16 text
// with them gives the same answer as comparing its UTF-8 bytes.
namespace Velmora::Tarn::Kv::TemplateFormat {

using Kv::literal;

// The extension of template files, and the name filter of a directory's listing.
inline constexpr QLatin1String FileExtension = literal(".tcmd");
inline constexpr QLatin1String FilePattern = literal("*.tcmd");

// Elements.
inline constexpr QLatin1String TemplatesElement = literal("templates");
inline constexpr QLatin1String TemplateElement = literal("template");
inline constexpr QLatin1String PropertyElement = literal("property");
inline constexpr QLatin1String ParametersElement = literal("parameters");
inline constexpr QLatin1String ParameterElement = literal("parameter");
inline constexpr QLatin1String StringElement = literal("string");

// Attributes: name of template and property; the rest of parameter.
inline constexpr QLatin1String NameAttribute = literal("name");
inline constexpr QLatin1String LuidAttribute = literal("luid");
inline constexpr QLatin1String TypeAttribute = literal("type");
inline constexpr QLatin1String DescriptionAttribute = literal("description");
inline constexpr QLatin1String TriggerAttribute = literal("trigger");
inline constexpr QLatin1String CheckerAttribute = literal("checker");

// Where each element may stand: in parent, or as the root where parent is
// empty. Beyond these, a parameter property whose value takes items
// (ValueKind::TextOrItems) holds StringElement items.
struct ElementPlacement
{
    QLatin1String element;
    QLatin1String parent;
};
inline constexpr ElementPlacement ElementPlacements[] = {
    {TemplatesElement, {}},
    {TemplateElement, TemplatesElement},
    {PropertyElement, TemplateElement},
    {ParametersElement, TemplateElement},
    {ParameterElement, ParametersElement},
    {PropertyElement, ParameterElement},
};

// The attributes of parameter, each optional, in any order. A template and a
// property take exactly one attribute, NameAttribute.
inline constexpr QLatin1String ParameterAttributes[] = {
    LuidAttribute, TypeAttribute, DescriptionAttribute, TriggerAttribute, CheckerAttribute};

// The luid of a parameter without the attribute.
inline constexpr int DefaultLuid = 1;

// Keywords of boolean and switch values.
inline constexpr QLatin1String TrueValue = literal("true");
inline constexpr QLatin1String FalseValue = literal("false");
inline constexpr QLatin1String OnValue = literal("on");
inline constexpr QLatin1String OffValue = literal("off");

// Joins the string items of a property that takes them.
inline constexpr char ItemSeparator = '@';
// Splits a switch value into its number and its text.
inline constexpr char SwitchSeparator = ',';

// Compares text with a name of the format code unit by code unit, as QString
// compares. In line: the readers compare the name of every element, attribute
// and property they meet, and Qt's comparison costs more than the rest of it.
template<typename Text>
int compareWithName(const Text& text, QLatin1String name)
{
    const int common = std::min<int>(text.size(), name.size());
    for (int i = 0; i < common; ++i) {
        const char16_t a = QChar(text[i]).unicode();
        const char16_t b = QLatin1Char(name.latin1()[i]).unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    return text.size() == name.size() ? 0 : (text.size() < name.size() ? -1 : 1);
}

// Whether text is exactly name.
template<typename Text>
bool isNamed(const Text& text, QLatin1String name)
{
    return text.size() == name.size() && compareWithName(text, name) == 0;
}

// The template property that every template carries.
inline constexpr QLatin1String LastTplProperty = literal("last_tpl");

// What a property's value must look like in a valid file.
enum class ValueKind {
    Text,       // any non-empty text
    Integer,    // isInteger()
    Boolean,    // isBoolean()
    Switch,     // isSwitch()
    Parsed,     // judged by the parse function of the parameter's type
    TextOrItems // text, or string elements joined with ItemSeparator
};

// How the loader stores a property's value. By the general rule a value that
// is exactly a boolean keyword is stored as a bool (for template properties
// "on" and "off" count as well) and any other value as its UTF-8 bytes.
// Translated and SwitchParts serve parameter properties, LastTpl a template's.
enum class Storage {
    Value,       // the general rule
    Integer,     // a base-10 int, 0 when the value is no number, whatever the value
    Translated,  // the general rule for keywords, else translated and in host text
    SwitchParts, // the general rule for keywords, else "number,text": the number
                 // becomes the switchid and the text is stored; less stores nothing
    LastTpl      // nothing under its own name: LastTplProperty becomes false for
                 // "false" and true for any other value
};

struct PropertyFormat
{
    // Made from a literal, so it ends with a NUL.
    QLatin1String name;
    ValueKind kind;
    Storage storage;
};

// A vocabulary as a whole, in name order, for what lists its names (the
// schemas' tests compare their lists with it, kvtool names the translated ones).
struct Vocabulary
{
    const PropertyFormat* first = nullptr;
    std::size_t size = 0;

    const PropertyFormat* begin() const { return first; }
    const PropertyFormat* end() const { return first + size; }
};
TARNKV_INTERNAL_EXPORT Vocabulary templateVocabulary();
TARNKV_INTERNAL_EXPORT Vocabulary parameterVocabulary();

// The entry of a template property or parameter property; null for a name
// outside the vocabulary.
TARNKV_INTERNAL_EXPORT const PropertyFormat* templateProperty(QStringView name);
TARNKV_INTERNAL_EXPORT const PropertyFormat* parameterProperty(QStringView name);

// The type named exactly name; none for any other text, the empty one included.
TARNKV_INTERNAL_EXPORT std::optional<Parameter::Type> parameterType(QStringView name);
TARNKV_INTERNAL_EXPORT std::optional<Parameter::Type> parameterType(std::string_view utf8);
// The name of type; "null" for a number outside the types.
TARNKV_INTERNAL_EXPORT QLatin1String typeName(Parameter::Type type);

// The luid that the loader reads from the attribute's text: the integer that
// QStringView::toInt reads, 0 when it reads none.
int luidOf(QStringView text);

// The value checks of the kinds Integer, Boolean and Switch.
// A base-10 int as QByteArray::toInt reads the value's UTF-8 bytes, white
// space around it allowed.
TARNKV_AUTOTEST_EXPORT bool isInteger(const QByteArray& utf8);
// Exactly "true" or "false". The keywords are ASCII, so comparing the text
// gives the answer that comparing its UTF-8 bytes would.
TARNKV_AUTOTEST_EXPORT bool isBoolean(QStringView value);
// Exactly "on" or "off".
TARNKV_AUTOTEST_EXPORT bool isSwitch(QStringView value);

// Whether name names a file inside a directory and nothing beyond it: not
// empty, not absolute, no path separator of this platform, not "." or "..",
// no NUL. Template names that the pool joins to its directories and the file
// names that saveMap writes pass this.
TARNKV_INTERNAL_EXPORT bool isPlainFileName(const QString& name);

} // namespace Velmora::Tarn::Kv::TemplateFormat

#endif
