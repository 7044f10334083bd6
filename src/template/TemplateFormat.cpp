/*
 * Holds the tables behind the template file format and answers questions about names and values
 * from them. A property name is searched by halves in its sorted table, and the entry found tells
 * the caller how the value must look and how it is stored. Parameter types use a plain list
 * instead, in which a name's position is the type's number, so one table serves both directions.
 * The remaining functions are stateless checks of single values. The tables are constants and
 * nothing here changes after compilation, so the lookups can run on several threads at once.
 */
#include "TemplateFormat.h"

#include <QDir>

#include <algorithm>
#include <iterator>

namespace Velmora::Tarn::Kv::TemplateFormat {

namespace {

// Each vocabulary is sorted by name (byte order, so "_" before letters): the
// lookups search it by halves, and a misplaced line fails to compile.
constexpr PropertyFormat templateProperties[] = {
    {literal("auto_reduce"), ValueKind::Boolean, Storage::Value},
    {literal("auto_repeat"), ValueKind::Switch, Storage::Value},
    {literal("child"), ValueKind::Boolean, Storage::Value},
    {literal("custom"), ValueKind::Text, Storage::Value},
    {literal("echo"), ValueKind::Text, Storage::Value},
    {literal("echo_obj"), ValueKind::Text, Storage::Value},
    {literal("form_id"), ValueKind::Integer, Storage::Integer},
    {literal("function"), ValueKind::Text, Storage::Value},
    {literal("icon_id"), ValueKind::Integer, Storage::Integer},
    {literal("init"), ValueKind::Text, Storage::Value},
    {literal("init_after"), ValueKind::Text, Storage::Value},
    {LastTplProperty, ValueKind::Boolean, Storage::Value},
    {literal("level"), ValueKind::Integer, Storage::Value},
    {literal("lookup"), ValueKind::Boolean, Storage::Value},
    {literal("mod_entity"), ValueKind::Boolean, Storage::Value},
    {literal("multi_cmd"), ValueKind::Text, Storage::Value},
    {literal("no_ftr"), ValueKind::Integer, Storage::Value},
    {literal("no_nest"), ValueKind::Integer, Storage::Value},
    {literal("parent_echo"), ValueKind::Integer, Storage::Integer},
    {literal("parent_form"), ValueKind::Integer, Storage::Value},
    {literal("partial_echo_obj"), ValueKind::Text, Storage::Value},
    {literal("ref_id"), ValueKind::Integer, Storage::Value},
    {literal("repeatable"), ValueKind::Boolean, Storage::LastTpl},
    {literal("rt_echo"), ValueKind::Boolean, Storage::Value},
    {literal("scope"), ValueKind::Integer, Storage::Integer},
    {literal("shade_echo"), ValueKind::Boolean, Storage::Value},
    {literal("show_tol"), ValueKind::Boolean, Storage::Value},
    {literal("term"), ValueKind::Text, Storage::Value},
    {literal("validate"), ValueKind::Text, Storage::Value},
};

// Only "dim" takes string items, only "format" and "prompt" are translated, and only "switch" is
// split into parts. A new row goes where byte order puts it, not where a dictionary would:
// "mod_entity" stands before "modify" because "_" is less than "i".
constexpr PropertyFormat parameterProperties[] = {
    {literal("append"), ValueKind::Text, Storage::Value},
    {literal("callback"), ValueKind::Text, Storage::Value},
    {literal("cif"), ValueKind::Integer, Storage::Value},
    {literal("comp"), ValueKind::Integer, Storage::Value},
    {literal("dim"), ValueKind::TextOrItems, Storage::Value},
    {literal("disable_hi"), ValueKind::Boolean, Storage::Value},
    {literal("format"), ValueKind::Text, Storage::Translated},
    {literal("info_id"), ValueKind::Text, Storage::Value},
    {literal("list"), ValueKind::Integer, Storage::Integer},
    {literal("mod_entity"), ValueKind::Boolean, Storage::Value},
    {literal("modify"), ValueKind::Text, Storage::Value},
    {literal("next"), ValueKind::Integer, Storage::Integer},
    {literal("options"), ValueKind::Parsed, Storage::Value},
    {literal("page_fld"), ValueKind::Integer, Storage::Value},
    {literal("prompt"), ValueKind::Text, Storage::Translated},
    {literal("selected"), ValueKind::Text, Storage::Value},
    {literal("switch"), ValueKind::Parsed, Storage::SwitchParts},
    {literal("template"), ValueKind::Text, Storage::Value},
    {literal("unpick"), ValueKind::Text, Storage::Value},
};

// Indexed by the type's number.
constexpr QLatin1String typeNames[] = {
    literal("null"),
    literal("string"),
    literal("number"),
    literal("distance"),
    literal("angle"),
    literal("point"),
    literal("entity"),
    literal("option"),
    literal("continue"),
    literal("form"),
    literal("window"),
    literal("command"),
    literal("pin"),
    literal("optgroup"),
};
// Checks the count, not the order: two names swapped in the list would still compile and give each
// other's type. A type added after OptGroupType must be brought into this condition too.
static_assert(std::size(typeNames) == Parameter::OptGroupType + 1, "one name for each parameter type");

// Must order names as compareWithName() does, or the search would turn the wrong way in a table
// that passed the check. The bytes are compared unsigned, since a signed char would put those
// above 127 first. When one name begins the other, the shorter comes first, as "echo" before
// "echo_obj".
constexpr bool precedes(QLatin1String a, QLatin1String b)
{
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(a.latin1()[i]);
        const auto y = static_cast<unsigned char>(b.latin1()[i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// Comparing neighbours is enough, as the order is transitive. Equal names do not precede each
// other, so a duplicate fails as well.
template<std::size_t Size>
constexpr bool isSortedWithoutTwins(const PropertyFormat (&table)[Size])
{
    for (std::size_t i = 1; i < Size; ++i) {
        if (!precedes(table[i - 1].name, table[i].name))
            return false;
    }
    return true;
}
static_assert(isSortedWithoutTwins(templateProperties), "template properties out of order or twice");
static_assert(isSortedWithoutTwins(parameterProperties), "parameter properties out of order or twice");

// Searches the half-open range from first to last, which shrinks at every step until it is empty.
// Among the 19 parameter properties, "dim" is first compared with row 9, "mod_entity", which cuts
// the range to rows 0 to 8, and then found at its middle, row 4. An empty name sorts before every
// row and ends with null.
template<std::size_t Size>
const PropertyFormat* find(const PropertyFormat (&table)[Size], QStringView name)
{
    const PropertyFormat* first = std::begin(table);
    const PropertyFormat* last = std::end(table);
    while (first < last) {
        const PropertyFormat* const middle = first + (last - first) / 2;
        const int order = compareWithName(name, middle->name);
        if (order == 0)
            return middle;
        if (order < 0)
            last = middle;
        else
            first = middle + 1;
    }
    return nullptr;
}

// The position found is the type itself: "angle" is at index 4 and becomes type 4. isNamed()
// compares the lengths first, so most rows cost no look at the characters.
template<typename Text>
std::optional<Parameter::Type> typeNamed(const Text& name)
{
    for (std::size_t number = 0; number < std::size(typeNames); ++number) {
        if (isNamed(name, typeNames[number]))
            return static_cast<Parameter::Type>(number);
    }
    return std::nullopt;
}

} // namespace

// The range points into a constant table, so it and the entries in it stay valid for the whole run
// and callers may keep pointers to them.
Vocabulary templateVocabulary()
{
    return {std::begin(templateProperties), std::size(templateProperties)};
}

Vocabulary parameterVocabulary()
{
    return {std::begin(parameterProperties), std::size(parameterProperties)};
}

const PropertyFormat* templateProperty(QStringView name)
{
    return find(templateProperties, name);
}

const PropertyFormat* parameterProperty(QStringView name)
{
    return find(parameterProperties, name);
}

std::optional<Parameter::Type> parameterType(QStringView name)
{
    return typeNamed(name);
}

std::optional<Parameter::Type> parameterType(std::string_view utf8)
{
    // Bytes outside ASCII never match a type name, so reading them as Latin-1 is exact.
    return typeNamed(QLatin1String(utf8.data(), static_cast<int>(utf8.size())));
}

QLatin1String typeName(Parameter::Type type)
{
    // A negative number turns into a very large one here, so the single comparison below catches
    // both ends of the range.
    const auto number = static_cast<std::size_t>(type);
    if (number >= std::size(typeNames))
        return typeNames[Parameter::NullType];
    return typeNames[number];
}

// Text that is no integer gives 0 and not DefaultLuid, which is for a parameter without the
// attribute.
int luidOf(QStringView text)
{
    return text.toInt();
}

// The base is fixed at 10, so "010" passes as ten and "0x10" fails. Empty text, "1.5" and a number
// beyond the range of int, such as "2147483648", fail too.
bool isInteger(const QByteArray& utf8)
{
    bool ok = false;
    utf8.toInt(&ok, 10);
    return ok;
}

// Case and white space count, so "True" and "true " both fail, whereas isInteger() lets space
// stand around a number.
bool isBoolean(QStringView value)
{
    return isNamed(value, TrueValue) || isNamed(value, FalseValue);
}

bool isSwitch(QStringView value)
{
    return isNamed(value, OnValue) || isNamed(value, OffValue);
}

bool isPlainFileName(const QString& name)
{
    // The dots are refused only as the whole name; "..a" is an ordinary file name and passes.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || QDir::isAbsolutePath(name))
        return false;
#ifdef Q_OS_WIN
    // A drive ("C:name") leads out of the directory as well.
    if (name.contains(QLatin1Char(':')))
        return false;
#endif
    // The slash is tested besides the platform's own separator because Qt accepts it in paths on
    // every platform, also where the separator is a backslash. QChar() is the NUL character, at
    // which a C string interface would cut the name short.
    return !name.contains(QLatin1Char('/')) && !name.contains(QDir::separator()) && !name.contains(QChar());
}

} // namespace Velmora::Tarn::Kv::TemplateFormat
