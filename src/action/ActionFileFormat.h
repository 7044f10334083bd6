#ifndef TARNKV_ACTIONFILEFORMAT_H
#define TARNKV_ACTIONFILEFORMAT_H

#include "xml/FormatLiteral.h"

#include <QLatin1String>
#include <QStringList>
#include <QStringView>

#include <iterator>

// The names of the action definition file format (".tqrb"), shared by the
// reader, the writer, the pool's folder listing and kvtool. Names are matched
// exactly and case-sensitively.
namespace Velmora::Tarn::Kv::ActionFileFormat {

// The extension of action files, and the name filter of a folder's listing.
inline constexpr QLatin1String FileExtension = literal(".tqrb");
inline constexpr QLatin1String FilePattern = literal("*.tqrb");

// Elements that hold elements.
inline constexpr QLatin1String ActionsElement = literal("Actions");
inline constexpr QLatin1String ActionElement = literal("Action");
inline constexpr QLatin1String TextElement = literal("Text");

// Elements that hold a text.
inline constexpr QLatin1String FormElement = literal("Form");
inline constexpr QLatin1String RibbonElement = literal("Ribbon");
inline constexpr QLatin1String MenuElement = literal("Menu");
inline constexpr QLatin1String IconElement = literal("Icon");
inline constexpr QLatin1String HintElement = literal("Hint");
inline constexpr QLatin1String HelpElement = literal("Help");
inline constexpr QLatin1String DescElement = literal("Desc");
inline constexpr QLatin1String ScriptElement = literal("Script");
inline constexpr QLatin1String WidgetElement = literal("Widget");
inline constexpr QLatin1String MapperElement = literal("Mapper");
inline constexpr QLatin1String CheckedElement = literal("Checked");
inline constexpr QLatin1String OptionsElement = literal("Options");
// Read, never written; lower case unlike the rest.
inline constexpr QLatin1String ConditionElement = literal("condition");

// Attributes: name and type of Action; name and version of Actions.
inline constexpr QLatin1String NameAttribute = literal("name");
inline constexpr QLatin1String TypeAttribute = literal("type");
inline constexpr QLatin1String VersionAttribute = literal("version");

// What the writer puts into the attributes of Actions; the reader ignores them.
inline constexpr QLatin1String WriterName = literal("Tarn");
inline constexpr QLatin1String WriterVersion = literal("1700");

// The types that read more than a plain command action; any other is plain.
inline constexpr QLatin1String WidgetType = literal("widget");
inline constexpr QLatin1String ToggleType = literal("toggle");
inline constexpr QLatin1String CheckBoxType = literal("check_box");
inline constexpr QLatin1String KnownTypes[] = {WidgetType, ToggleType, CheckBoxType};

// The checked state of a toggle: only exactly TrueValue reads as checked.
inline constexpr QLatin1String TrueValue = literal("true");
inline constexpr QLatin1String FalseValue = literal("false");

// What ActionPool::action() needs at the start of a name to look it up by
// name, not by script; the action filter is asked about the name without it,
// whatever its first characters are.
inline constexpr QLatin1String NamePrefix = literal("ID_");

// The texts of an Action, in the order of TextElements.
enum class ActionText {
    Form,
    Ribbon,
    Menu,
    Icon,
    Hint,
    Help,
    Desc,
    Script,
    Widget,
    Mapper,
    Checked,
    Options,
    Condition
};

struct TextElementFormat
{
    QLatin1String name;
    ActionText text;
    // Ribbon and Menu stand inside Text, the rest directly inside Action.
    bool insideText;
    // Passed through the translation catalogue on reading, the action's name
    // as the context.
    bool translated;
    // Applied only for an action of this type; empty for every type.
    QLatin1String onlyForType;
};

// Every element that the reader takes a text from. Any other child of Action
// or of Text is passed over with its content.
inline constexpr TextElementFormat TextElements[] = {
    {FormElement, ActionText::Form, false, false, {}},
    {RibbonElement, ActionText::Ribbon, true, true, {}},
    {MenuElement, ActionText::Menu, true, true, {}},
    {IconElement, ActionText::Icon, false, false, {}},
    {HintElement, ActionText::Hint, false, true, {}},
    {HelpElement, ActionText::Help, false, false, {}},
    {DescElement, ActionText::Desc, false, true, {}},
    {ScriptElement, ActionText::Script, false, false, {}},
    {WidgetElement, ActionText::Widget, false, false, WidgetType},
    {MapperElement, ActionText::Mapper, false, false, WidgetType},
    {CheckedElement, ActionText::Checked, false, false, ToggleType},
    {OptionsElement, ActionText::Options, false, false, ToggleType},
    {ConditionElement, ActionText::Condition, false, false, {}},
};
inline constexpr int ActionTextCount = int(std::size(TextElements));

constexpr bool textElementsInOrder()
{
    for (int i = 0; i < ActionTextCount; ++i) {
        if (int(TextElements[i].text) != i)
            return false;
    }
    return true;
}
static_assert(textElementsInOrder(), "TextElements is indexed by ActionText");
static_assert(int(ActionText::Condition) + 1 == ActionTextCount, "every ActionText has its element");

inline constexpr const TextElementFormat& textElement(ActionText text)
{
    return TextElements[int(text)];
}

// The text element named name inside Action, or inside its Text; null for
// every other name.
inline const TextElementFormat* textElement(QStringView name, bool insideText)
{
    for (const TextElementFormat& element : TextElements) {
        if (element.insideText == insideText && name == element.name)
            return &element;
    }
    return nullptr;
}

// The elements that the reader takes in parent, ActionElement or TextElement:
// Text and the text elements that stand in Action, or those that stand in
// Text, in the order of TextElements.
inline QStringList childElements(QLatin1String parent)
{
    const bool insideText = parent == TextElement;
    QStringList names;
    if (!insideText)
        names.append(TextElement);
    for (const TextElementFormat& element : TextElements) {
        if (element.insideText == insideText)
            names.append(element.name);
    }
    return names;
}

} // namespace Velmora::Tarn::Kv::ActionFileFormat

#endif
