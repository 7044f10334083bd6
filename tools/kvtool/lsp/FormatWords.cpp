/*
 * Puts names of the template, action and map formats into short Markdown sentences. The functions
 * keep no state: a name is compared with the formats' constants, or looked up in their tables, and
 * a name that matches nothing gives an empty string, which hover takes as nothing to say. Words
 * for a property are put together from its table entry, through its kind and its storage; words
 * for a parameter type come from a table indexed by the type's number. What a text calls read,
 * stored or translated is said for the user to read; nothing here loads or checks a value.
 */
#include "lsp/FormatWords.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"

#include <iterator>

namespace Velmora::Tarn::KvTool::Lsp::FormatWords {

namespace {

using namespace Kv::TemplateFormat;
using Kv::TemplateFormat::ValueKind;
namespace ActionFormat = Kv::ActionFileFormat;
namespace MapFormat = Kv::MapFormat;

// Wraps the name in backticks, which Markdown shows as code. Nothing in it is escaped, so a name
// passed here should be one that was already matched against the formats' names, as the callers in
// this namespace do.
QString code(const QString& name)
{
    return QLatin1Char('`') + name + QLatin1Char('`');
}

// Gives a full sentence with its period, since propertyWords() sets it as the start of its own
// paragraph. inParameter changes only the list of keywords that count as booleans.
QString storageWords(Storage storage, bool inParameter)
{
    // The two vocabularies differ here: `on` and `off` are named as booleans for a template's
    // property, but not for a parameter's, where they fall under "any other value".
    const QString keywords = inParameter ? QStringLiteral("exactly `true` or `false`")
                                         : QStringLiteral("exactly `true`/`on` or `false`/`off`");
    // There is no default, so that a compiler that warns of unhandled enumerators can point out a
    // new Storage. Value leaves the switch for the return below it, which also gives the function
    // a result on every path.
    switch (storage) {
    case Storage::Integer:
        return QStringLiteral("The loader stores it as an integer (0 when the value is no number).");
    case Storage::LastTpl:
        return QStringLiteral("The loader stores nothing under its own name: `%1` becomes false for `false` and "
                              "true for any other value.")
            .arg(LastTplProperty);
    case Storage::Translated:
        return QStringLiteral("The loader stores a value that is %1 as a boolean; any other value is translated, "
                              "with the template's name as the context, and stored in host text.")
            .arg(keywords);
    // By this sentence `2,Yes` gives a `switchid()` of 2 and stores `Yes`, while `Yes` alone
    // stores nothing.
    case Storage::SwitchParts:
        return QStringLiteral("The loader reads it as comma-separated parts: the first, a number, becomes the "
                              "parameter's `switchid()`, the second is stored; a value without a comma stores "
                              "nothing.");
    case Storage::Value:
        break;
    }
    return QStringLiteral("The loader stores a value that is %1 as a boolean, any other value as its UTF-8 bytes.")
        .arg(keywords);
}

struct TypeMeaning
{
    // Not read when the words are made: it is there for meaningsInOrder(), which checks at compile
    // time that the row stands at its type's number.
    Kv::Parameter::Type type;
    const char* meaning;
};

// What each type asks the user for; what the host does with it is its own.
constexpr TypeMeaning TypeMeanings[] = {
    {Kv::Parameter::NullType, "no input of its own: the type of a parameter without `type`"},
    {Kv::Parameter::StringType, "a text the user types, such as a name"},
    {Kv::Parameter::NumberType, "a number the user types"},
    {Kv::Parameter::DistanceType, "a length, typed or picked"},
    {Kv::Parameter::AngleType, "an angle, typed or picked"},
    {Kv::Parameter::PointType, "a point the user picks"},
    {Kv::Parameter::EntityType, "an object of the model the user selects"},
    {Kv::Parameter::OptionType, "a choice among the options that `options` lists"},
    {Kv::Parameter::ContinueType, "the next step of a repeated input, or Enter to finish"},
    {Kv::Parameter::FormType, "the fields of a form the host shows"},
    {Kv::Parameter::WindowType, "an area of the view the user spans"},
    {Kv::Parameter::CommandType, "another command the user runs first"},
    {Kv::Parameter::PinType, "a place the user pins a result or an axis to"},
    {Kv::Parameter::OptGroupType, "a choice among groups of options (no parse function judges its values)"},
};
// typeWords() takes a row by the type's number without searching, so row i must hold the type
// numbered i. A row put in the wrong place or left out in the middle stops the build through the
// static_assert below, instead of giving a type the meaning of another.
constexpr bool meaningsInOrder()
{
    for (std::size_t i = 0; i < std::size(TypeMeanings); ++i) {
        if (TypeMeanings[i].type != static_cast<int>(i))
            return false;
    }
    // The loop alone would accept a table cut short at its end, as the rows left would still be in
    // place. With OptGroupType as number 13 the table must have 14 rows; a type numbered after it
    // needs its row here and its name in this line.
    return std::size(TypeMeanings) == Kv::Parameter::OptGroupType + 1;
}
static_assert(meaningsInOrder(), "a meaning for every type, by its number");

// Both arguments go into one arg() call, which fills the places in a single pass: a percent sign
// within words is not taken for a place to fill.
QString elementNamed(const QString& element, const QString& words)
{
    return QStringLiteral("%1 element: %2").arg(code(element), words);
}

} // namespace

// The phrases have no closing period, because propertyWords() sets them in the middle of a
// sentence and adds its own.
QString kindWords(ValueKind kind)
{
    // As in storageWords(), the plain case, Text, leaves the switch and gets the return after it.
    switch (kind) {
    case ValueKind::Integer:
        return QStringLiteral("integer: a decimal integer that fits a signed 32-bit int, optionally signed, white "
                              "space around the digits allowed");
    case ValueKind::Boolean:
        return QStringLiteral("boolean: exactly `true` or `false`");
    case ValueKind::Switch:
        return QStringLiteral("switch: exactly `on` or `off`");
    case ValueKind::Parsed:
        return QStringLiteral("parsed: whatever the parse function that the host registers for the parameter's type "
                              "accepts");
    case ValueKind::TextOrItems:
        return QStringLiteral("text, or `string` items that the loader joins with \"@\"");
    case ValueKind::Text:
        break;
    }
    return QStringLiteral("text: any non-empty text");
}

// Looks the name up in one vocabulary only, the one that inParameter chooses, so the same name can
// have words in one place and none in the other. A parameter's property `x` of kind Switch would
// read "Parameter property `x`, switch: exactly `on` or `off`.", followed by a paragraph on its
// storage and on how the host reads it.
QString propertyWords(const QString& name, bool inParameter)
{
    const PropertyFormat* format = inParameter ? parameterProperty(name) : templateProperty(name);
    // A null format means that the name is not in this vocabulary; it has to be caught before kind
    // and storage are read from it.
    if (!format)
        return QString();
    // The five values are filled in by one call, so text that is put in is not searched for
    // further places. The fifth stands twice in the pattern, and both are filled with the class
    // whose functions the host calls.
    return QStringLiteral("%1 property %2, %3.\n\n%4 The host reads it with `%5::textProperty` and "
                          "`%5::inteProperty`; what it means is the host's.")
        .arg(inParameter ? QStringLiteral("Parameter") : QStringLiteral("Template"), code(name),
            kindWords(format->kind), storageWords(format->storage, inParameter),
            inParameter ? QStringLiteral("Parameter") : QStringLiteral("Template"));
}

// The name is turned into the type first, and the number and the meaning both follow from that, so
// they can't disagree. AngleType, for example, has the number 4 and so takes the fifth row of
// TypeMeanings.
QString typeWords(const QString& name)
{
    const std::optional<Kv::Parameter::Type> type = parameterType(QStringView(name));
    if (!type)
        return QString();
    // Indexing by the type needs no check of the range here as long as parameterType() gives one
    // of the types in the table, whose order and size the static_assert fixes. The meanings are
    // plain ASCII, which fromLatin1() reads unchanged.
    return QStringLiteral("Parameter type %1 (%2): %3. Its `options` and `switch` values are judged by the parse "
                          "function registered under %2.")
        .arg(code(name), QString::number(*type), QString::fromLatin1(TypeMeanings[*type].meaning));
}

// Only the element's own name counts, not where it stands: a `property` gets the same words under
// a template and under a parameter, which is why its sentence speaks of both.
QString templateElementWords(const QString& element)
{
    if (element == TemplatesElement)
        return elementNamed(element, QStringLiteral("the root, holding `template` elements."));
    if (element == TemplateElement)
        return elementNamed(element, QStringLiteral("one command template, with exactly one attribute, `name`; it "
                                                    "holds `property` and `parameters` elements in any order."));
    if (element == PropertyElement)
        return elementNamed(element, QStringLiteral("a property of its template or parameter, named by its only "
                                                    "attribute `name`, its value the text between the tags."));
    if (element == ParametersElement)
        return elementNamed(
            element, QStringLiteral("the template's `parameter` elements, in order; several add to one list."));
    if (element == ParameterElement)
        return elementNamed(element, QStringLiteral("one input of the template, with the optional attributes `luid`, "
                                                    "`type`, `description`, `trigger` and `checker`, holding "
                                                    "`property` elements."));
    if (element == StringElement)
        return elementNamed(element, QStringLiteral("one item of a `dim` property; the items are joined with \"@\"."));
    return QString();
}

// An attribute is explained only together with its element, because `name` means one thing on a
// template and another on a property. A known attribute on an element that does not take it gives
// an empty string.
QString templateAttributeWords(const QString& element, const QString& attribute)
{
    if (attribute == NameAttribute && element == TemplateElement)
        return QStringLiteral("`name`: the template's name, the key under which the pool finds it. Write it first "
                              "and in double quotes, on the line of `<template `, for the map builder to see it.");
    if (attribute == NameAttribute && element == PropertyElement)
        return QStringLiteral("`name`: the property's name, from the template or parameter vocabulary.");
    // From here on the attributes are those of a parameter, so the tests below need to compare the
    // attribute alone. A `name` on a parameter matches none of them and ends with the empty
    // string.
    if (element != ParameterElement)
        return QString();
    if (attribute == LuidAttribute)
        return QStringLiteral("`luid`, integer: the parameter's identifier in its template (`Parameter::luid()`), 1 "
                              "when absent; the host tells parameters apart by it.");
    if (attribute == TypeAttribute)
        return QStringLiteral("`type`: one of the parameter types (`Parameter::type()`); `null` when absent.");
    if (attribute == DescriptionAttribute)
        return QStringLiteral("`description`: any text, empty too (`Parameter::description()`), translated with the "
                              "template's name as the context.");
    if (attribute == TriggerAttribute)
        return QStringLiteral("`trigger`, boolean: `Parameter::isTrigger()`.");
    if (attribute == CheckerAttribute)
        return QStringLiteral("`checker`, boolean: `Parameter::isChecker()`.");
    return QString();
}

// The elements that give the file its structure have fixed sentences and are tested first; the
// texts of an action are then found in the format's table, and their sentence is put together from
// what the table says of them.
QString actionElementWords(const QString& element)
{
    if (element == ActionFormat::ActionsElement)
        return elementNamed(element, QStringLiteral("the root, holding `Action` elements; its `name` and `version` "
                                                    "are written and not read."));
    if (element == ActionFormat::ActionElement)
        return elementNamed(element, QStringLiteral("one action, named by `name` (conventionally `ID_...`), with "
                                                    "its `type`; it holds the text elements, in any order."));
    if (element == ActionFormat::TextElement)
        return elementNamed(element, QStringLiteral("holds `Ribbon` and `Menu`."));
    // Reading the table means that a text element added to it gets words without a change here;
    // only a text with a special meaning, like the three below, needs a clause of its own.
    for (const ActionFormat::TextElementFormat& format : ActionFormat::TextElements) {
        if (element != format.name)
            continue;
        // The lower-case form of the element's name is shown as the accessor, so an element
        // spelled `Checked` is described as `checked()`. A text whose accessor is called otherwise
        // would be described wrongly by this rule.
        QString words = QStringLiteral("a text of the action, `%1()`").arg(element.toLower());
        // The clauses that begin with a comma must come before those that begin with a colon, or
        // the sentence would run on wrongly. As format.text has one value, at most one of the
        // colon clauses is added.
        if (format.translated)
            words += QStringLiteral(", translated on reading with the action's name as the context");
        if (!format.onlyForType.isEmpty())
            words += QStringLiteral(", read only for an action of type `%1`").arg(format.onlyForType);
        if (format.text == ActionFormat::ActionText::Script)
            words += QStringLiteral(": the command text that the pool issues when the action is triggered (its first "
                                    "word names the command)");
        if (format.text == ActionFormat::ActionText::Checked)
            words += QStringLiteral(": checked exactly when it is `true`");
        if (format.text == ActionFormat::ActionText::Icon)
            words += QStringLiteral(": the icon's file, searched as given, with \".png\" added, then in each icon "
                                    "directory");
        // The pieces above carry no period, so the one that ends the sentence is added here,
        // whichever of them were used. The first row with the element's name decides, and the rest
        // of the table is not looked at.
        return elementNamed(element, words + QLatin1Char('.'));
    }
    return QString();
}

// `name` is tested with its element, since on an action it is the key that is looked up, while on
// the root it is merely written.
QString actionAttributeWords(const QString& element, const QString& attribute)
{
    if (element == ActionFormat::ActionElement && attribute == ActionFormat::NameAttribute)
        return QStringLiteral("`name`: the action's name; `ActionPool::action()` looks a name that starts with `%1` "
                              "up by name, any other as a script.")
            .arg(ActionFormat::NamePrefix);
    if (element == ActionFormat::ActionElement && attribute == ActionFormat::TypeAttribute)
        return QStringLiteral("`type`: `widget`, `toggle` or `check_box`; any other makes a plain command action.");
    // One pattern serves both attributes of the root. Choosing the version's value for whatever is
    // not `name` is right only because this condition lets no third attribute through.
    if (element == ActionFormat::ActionsElement
        && (attribute == ActionFormat::NameAttribute || attribute == ActionFormat::VersionAttribute))
        return QStringLiteral("`%1`: written as \"%2\", not read.")
            .arg(attribute,
                attribute == ActionFormat::NameAttribute ? ActionFormat::WriterName : ActionFormat::WriterVersion);
    return QString();
}

// The comparison is exact, case included. A type that is none of the three gives an empty string
// here, although it is allowed: the words on the `type` attribute say that it makes a plain
// command action.
QString actionTypeWords(const QString& type)
{
    if (type == ActionFormat::WidgetType)
        return QStringLiteral("`widget`: shown by a widget that the factory named by `Widget` makes, with the mapper "
                              "named by `Mapper`.");
    if (type == ActionFormat::ToggleType)
        return QStringLiteral("`toggle`: checkable, `Checked` and `Options` read; its command gets \"On\" or \"Off\" "
                              "after the script.");
    if (type == ActionFormat::CheckBoxType)
        return QStringLiteral("`check_box`: checkable; `Checked` and `Options` are not read.");
    return QString();
}

// Has words for just two elements, the root and its entries; another name gives an empty string.
QString mapElementWords(const QString& element)
{
    if (element == MapFormat::MapsElement)
        return elementNamed(element, QStringLiteral("the root of a directory's template map, holding `map` "
                                                    "elements; its `name` and `version` are written and not read."));
    if (element == MapFormat::MapElement)
        return elementNamed(element, QStringLiteral("one entry: the template `key` is read from the file `value` of "
                                                    "the map's directory."));
    return QString();
}

// The attributes of an entry come first, each with its own sentence; the root's share one below,
// built as in actionAttributeWords() with the writer's values of the map format.
QString mapAttributeWords(const QString& element, const QString& attribute)
{
    if (element == MapFormat::MapElement && attribute == MapFormat::KeyAttribute)
        return QStringLiteral("`key`: the template's name.");
    if (element == MapFormat::MapElement && attribute == MapFormat::ValueAttribute)
        return QStringLiteral("`value`: the name of the template file, taken in the map's directory.");
    if (element == MapFormat::MapsElement
        && (attribute == MapFormat::NameAttribute || attribute == MapFormat::VersionAttribute))
        return QStringLiteral("`%1`: written as \"%2\", not read.")
            .arg(attribute, attribute == MapFormat::NameAttribute ? MapFormat::WriterName : MapFormat::WriterVersion);
    return QString();
}

} // namespace Velmora::Tarn::KvTool::Lsp::FormatWords
