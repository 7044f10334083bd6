/*
 * Describes the ways in which an input itself can be at fault, before its text is judged, and
 * tells which of them mean that nothing was read. Every entry keeps one order: the id, the name,
 * the severity and a flag, then a summary, an explanation, a session that shows the fault, one
 * that shows it mended, and advice. The order has to be kept, since the entries give no field
 * names. The table is constexpr, so what an entry holds must be known at compile time.
 */
#ifndef KVTOOL_INPUTRULES_H
#define KVTOOL_INPUTRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of the paths given and the directories listed (InputFiles).
inline constexpr Rule InputRules[] = {
    {RuleId::InputNotFound, literal("input-not-found"), Severity::Error, true,
        literal("a path given on the command line does not exist"),
        literal("A path given on the command line names nothing that exists (for check: no directory). Nothing is "
                "read from it, and a run over a misspelt path would otherwise pass for a clean one, so the exit "
                "status is 2, as for any input that cannot be read."),
        literal(R"($ kvtool validate templats
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal("Give the path as it is, relative to the directory kvtool runs in, or an absolute one.")},
    {RuleId::InputUnreadable, literal("input-unreadable"), Severity::Error, true,
        literal("a file or directory cannot be read, or its name is not valid in the locale's encoding"),
        literal("A file or directory that kvtool is to read cannot be opened or listed: its permissions keep the "
                "user out, it is no regular file (a FIFO, a device), or its name is not valid in the locale's "
                "encoding, which Qt can neither list nor open. What it holds is not judged, so the exit status is 2; "
                "a host's pool could not read it either."),
        literal(R"($ chmod a-r templates/line.tcmd
$ kvtool validate templates
)"),
        literal(R"($ chmod a+r templates/line.tcmd
$ kvtool validate templates
)"),
        literal("Let the user who runs kvtool, and the host, read the file and list its directory; name files in the "
                "locale's encoding (UTF-8).")},
    {RuleId::InputWrongKind, literal("input-wrong-kind"), Severity::Error, true,
        literal("a path names a file where the command takes directories"),
        literal("check judges template directories, each as a whole: its templates, how a pool finds them and its "
                "saved map. A file given to it is not read, so the exit status is 2, as for input that cannot be "
                "read; the finding says what the file is and which command judges it."),
        literal(R"($ kvtool check templates/line.tcmd
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal("Give check the directory that holds the file, or the file to the command that judges it: validate "
                "for a template file, actions --check for an action file.")},
};

// Whether a finding of rule says that an input was not read at all.
constexpr bool isUnreadInput(RuleId rule)
{
    // The ids are compared directly and the table is not consulted, so a rule added to InputRules
    // answers false until it is named here. The two ids are those that inputFiles() puts into its
    // missing and unreadable findings; InputWrongKind answers false, like any other rule.
    return rule == RuleId::InputNotFound || rule == RuleId::InputUnreadable;
}

} // namespace Velmora::Tarn::KvTool

#endif
