#ifndef KVTOOL_REGEXPARSEFUNCTIONS_H
#define KVTOOL_REGEXPARSEFUNCTIONS_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {
class TemplateTools;
}

namespace Velmora::Tarn::KvTool {

// The parse functions of --options TYPE=REGEX: the options and switch values
// of parameters of that type must match the regular expression as a whole.
// They serve the whole process, as the library takes plain function pointers.
namespace RegexParseFunctions {

// Takes each "TYPE=REGEX", TYPE a type name ("option") or number (0 to 12);
// a later one for a type replaces an earlier. The usage error, or empty.
QString define(const QStringList& options);

// Registers a parse function on tools for every type that has an expression.
void install(Kv::TemplateTools& tools);

} // namespace RegexParseFunctions

} // namespace Velmora::Tarn::KvTool

#endif
