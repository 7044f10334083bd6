#ifndef TARNKV_ACTIONFILEFORMAT_H
#define TARNKV_ACTIONFILEFORMAT_H

#include <QLatin1String>

// The names of action definition files (".tqrb"), shared by the reader and
// the writer. Names are matched case-sensitively.
namespace Velmora::Tarn::Kv::ActionFile {

inline const QLatin1String actionsElement("Actions");
inline const QLatin1String actionElement("Action");
inline const QLatin1String formElement("Form");
inline const QLatin1String textElement("Text");
inline const QLatin1String ribbonElement("Ribbon");
inline const QLatin1String menuElement("Menu");
inline const QLatin1String iconElement("Icon");
inline const QLatin1String hintElement("Hint");
inline const QLatin1String helpElement("Help");
inline const QLatin1String descElement("Desc");
inline const QLatin1String scriptElement("Script");
inline const QLatin1String widgetElement("Widget");
inline const QLatin1String mapperElement("Mapper");
inline const QLatin1String checkedElement("Checked");
inline const QLatin1String optionsElement("Options");
inline const QLatin1String conditionElement("condition");

inline const QLatin1String nameAttribute("name");
inline const QLatin1String typeAttribute("type");
inline const QLatin1String versionAttribute("version");

// What the writer puts into the attributes of the root element.
inline const QLatin1String writerName("Tarn");
inline const QLatin1String writerVersion("1700");

inline const QLatin1String widgetType("widget");
inline const QLatin1String toggleType("toggle");
inline const QLatin1String checkBoxType("check_box");

// The checked state of a toggle: only exactly "true" reads as checked.
inline const QLatin1String trueText("true");
inline const QLatin1String falseText("false");

} // namespace Velmora::Tarn::Kv::ActionFile

#endif
