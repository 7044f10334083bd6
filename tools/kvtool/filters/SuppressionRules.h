#ifndef KVTOOL_SUPPRESSIONRULES_H
#define KVTOOL_SUPPRESSIONRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of the suppressions that files hold in their comments (Suppressions).
inline constexpr Rule SuppressionRules[] = {
    {RuleId::SuppressionUnknown, literal("suppression-unknown"), Severity::Warning, true,
        literal("a kvtool comment names a rule or a directive that does not exist"),
        literal("A comment that begins with \"kvtool:\" is read as a suppression: \"disable=RULE,...\" silences the "
                "rules named for the element after it, \"disable-file=RULE,...\" for the whole file. A name that is "
                "no rule, or a directive other than these two, silences nothing, so the findings it was meant for "
                "stay; the finding names the rule or directive meant where one is close."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <!-- kvtool: disable=tcmd-unknown-propety -->
        <property name="levl">1</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <!-- kvtool: disable=tcmd-unknown-property -->
        <property name="levl">1</property>
    </template>
</templates>
)"),
        literal("Write the rule's name as \"kvtool rules\" lists it, and the directive as \"disable\" or "
                "\"disable-file\".")},
    {RuleId::SuppressionUnused, literal("suppression-unused"), Severity::Warning, true,
        literal("a kvtool comment silences a rule that finds nothing where it applies"),
        literal("A suppression names a rule that runs, but no finding of that rule stands in the element after the "
                "comment (disable) or in the file (disable-file), or no element follows the comment at all. The "
                "finding it was written for is gone, and a suppression left behind would hide the next one there "
                "without a word. Rules that do not run (switched off, or not of the command) are not judged."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <!-- kvtool: disable=tcmd-unknown-property -->
        <property name="level">1</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="level">1</property>
    </template>
</templates>
)"),
        literal("Remove the suppression, or the rule's name from it, once its finding is mended.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
