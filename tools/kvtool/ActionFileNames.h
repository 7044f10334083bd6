#ifndef KVTOOL_ACTIONFILENAMES_H
#define KVTOOL_ACTIONFILENAMES_H

#include <QLatin1String>

// The names of action definition files (".tqrb") as the action pool reads
// them, for the tool's own reading of those files. Names are case-sensitive.
namespace Velmora::Tarn::KvTool::ActionFileNames {

inline const QLatin1String Pattern("*.tqrb");

inline const QLatin1String ActionsElement("Actions");
inline const QLatin1String ActionElement("Action");
// Holds the ribbon and menu texts; every other child of Action holds a text.
inline const QLatin1String TextElement("Text");
inline const QLatin1String RibbonElement("Ribbon");
inline const QLatin1String MenuElement("Menu");
inline const QLatin1String IconElement("Icon");
inline const QLatin1String ScriptElement("Script");
inline const QLatin1String WidgetElement("Widget");
inline const QLatin1String MapperElement("Mapper");
inline const QLatin1String CheckedElement("Checked");
inline const QLatin1String OptionsElement("Options");

// The children of Action that hold a text, as read (note "condition" in lower case).
inline const QLatin1String ActionTextElements[] = {QLatin1String("Form"), IconElement, QLatin1String("Hint"),
    QLatin1String("Help"), QLatin1String("Desc"), ScriptElement, WidgetElement, MapperElement, CheckedElement,
    OptionsElement, QLatin1String("condition")};
// The children of Text that are read.
inline const QLatin1String TextChildElements[] = {RibbonElement, MenuElement};

inline const QLatin1String NameAttribute("name");
inline const QLatin1String TypeAttribute("type");

inline const QLatin1String WidgetType("widget");
inline const QLatin1String ToggleType("toggle");
inline const QLatin1String CheckBoxType("check_box");
inline const QLatin1String KnownTypes[] = {WidgetType, ToggleType, CheckBoxType};

// Only exactly this checks a toggle; "false" is its written opposite.
inline const QLatin1String TrueText("true");
inline const QLatin1String FalseText("false");

// What ActionPool::action() needs at the start of a name to look it up by name, not by script.
inline const QLatin1String NamePrefix("ID_");

} // namespace Velmora::Tarn::KvTool::ActionFileNames

#endif
