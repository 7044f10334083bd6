#ifndef TARNKV_CLONEPROPERTIES_H
#define TARNKV_CLONEPROPERTIES_H

namespace Velmora::Tarn::Kv::CloneProperty {

// The dynamic properties of a plain clone; hosts read and set them too.
// Set when the clone was made with an icon of its own: it keeps that icon and
// takes up no shortcut.
inline constexpr char customizedIcon[] = "TqKvCustomizedIcon";
// Set when the clone was made with a text of its own, which it keeps.
inline constexpr char customizedText[] = "TqKvCustomizedText";
// The clone type: Action::MenuClone (0) follows the menu text, anything else
// the ribbon text.
inline constexpr char actionType[] = "TqKvActionType";
// The action's script when the clone was made.
inline constexpr char command[] = "command";
// Set by the host: a trigger of the clone makes its command the action's script.
inline constexpr char dynamic[] = "Dynamic";

// The dynamic property of a widget made for a "widget" action: the action's name.
inline constexpr char widgetAction[] = "action";

} // namespace Velmora::Tarn::Kv::CloneProperty

#endif
