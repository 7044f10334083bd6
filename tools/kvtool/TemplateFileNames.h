#ifndef KVTOOL_TEMPLATEFILENAMES_H
#define KVTOOL_TEMPLATEFILENAMES_H

#include <QLatin1String>

// The few names of template files and map files that the tool reads for
// itself, to place its findings; the library keeps its own inside.
namespace Velmora::Tarn::KvTool::TemplateFileNames {

inline const QLatin1String Extension(".tcmd");
inline const QLatin1String Pattern("*.tcmd");
inline const QLatin1String TemplateElement("template");
inline const QLatin1String NameAttribute("name");
inline const QLatin1String MapElement("map");
inline const QLatin1String KeyAttribute("key");

} // namespace Velmora::Tarn::KvTool::TemplateFileNames

#endif
