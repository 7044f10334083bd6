#ifndef KVTOOL_CONFIGURATIONKEYS_H
#define KVTOOL_CONFIGURATIONKEYS_H

#include "xml/FormatLiteral.h"

#include <QLatin1String>

namespace Velmora::Tarn::KvTool {

using Kv::literal;

// The name of the configuration file that kvtool looks for above each file.
inline constexpr QLatin1String ConfigurationFileName = literal(".kvtool");

// The keys of a configuration file, as QSettings names them ("SECTION/KEY"):
// the reader takes these and no others, and the manual page lists them.
struct ConfigurationKey
{
    QLatin1String key;
    QLatin1String value;
    QLatin1String description;
};

inline constexpr QLatin1String RulesSection = literal("rules");
inline constexpr QLatin1String TemplatesKey = literal("actions/templates");
inline constexpr QLatin1String CommandsKey = literal("actions/commands");
inline constexpr QLatin1String ExcludeKey = literal("paths/exclude");

// The values of a rule's key.
inline constexpr QLatin1String RuleOn = literal("on");
inline constexpr QLatin1String RuleOff = literal("off");
inline constexpr QLatin1String RuleError = literal("error");
inline constexpr QLatin1String RuleWarning = literal("warning");

inline constexpr ConfigurationKey ConfigurationKeys[] = {
    {literal("rules/RULE"), literal("on, off, error or warning"),
        literal("Runs the rule (on), or not (off), or runs it with that severity. --enable and --disable win.")},
    {TemplatesKey, literal("DIR, ..."),
        literal("The template directories whose templates scripts may name, for tqrb-unknown-command; relative to "
                "the file's directory. --templates wins.")},
    {CommandsKey, literal("NAME, ..."),
        literal("The commands the host registers in code, which scripts may name, for tqrb-unknown-command. "
                "--command wins.")},
    {ExcludeKey, literal("GLOB, ..."),
        literal("Paths below the file's directory that a directory given stands for no more, and whose findings "
                "are not reported: \"*\" and \"?\" within a name, \"**\" any directories, a glob without \"/\" a "
                "name at any depth. A path named on the command line is read and reported all the same.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
