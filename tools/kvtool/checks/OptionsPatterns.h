#ifndef KVTOOL_OPTIONSPATTERNS_H
#define KVTOOL_OPTIONSPATTERNS_H

#include "reporting/ExitStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::Kv {
class TemplateTools;
}

namespace Velmora::Tarn::KvTool {

// The parse functions of --options TYPE=REGEX: the options and switch values
// of parameters of that type must match the regular expression as a whole.
// They serve the whole process, as the library takes plain function pointers.
class CommandLine;

namespace OptionsPatterns {

// The repeatable option --options TYPE=REGEX, described by help; TYPE is a
// type name ("option") or number (0 to 12), and a later one for a type
// replaces an earlier.
void addOption(CommandLine& commandLine, const QString& help);
// After parsing: defines the expressions of the option; the status to exit
// with after a usage error, none when they are sound.
std::optional<ExitStatus> defineFrom(const CommandLine& commandLine);

// The pattern given for type, as written; null when it has none.
QString patternOf(int type);

// Registers a parse function on tools for every type that has an expression.
void install(Kv::TemplateTools& tools);

} // namespace OptionsPatterns

} // namespace Velmora::Tarn::KvTool

#endif
