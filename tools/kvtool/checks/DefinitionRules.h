#ifndef KVTOOL_DEFINITIONRULES_H
#define KVTOOL_DEFINITIONRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of a directory's definitions as a pool finds them (DefinitionChecks).
inline constexpr Rule DefinitionRules[] = {
    {RuleId::TcmdLoaderRejects, literal("tcmd-loader-rejects"), Severity::Error, true,
        literal("the loader rejects a file, so a pool takes none of its templates"),
        literal("The loader rejects the file: it is not well-formed, or an element stands where the format allows "
                "none. A template pool then takes none of the file's templates, not even those before the fault, and "
                "a request for any of them fails as if the file were not there. The violations that follow in the "
                "report say what to mend."),
        literal(R"($ kvtool check templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <description>Draws a line</description>
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="echo">Draws a line</property>
    </template>
</templates>
)"),
        literal("Mend the violations reported for the file; when it validates, the loader reads it.")},
    {RuleId::TcmdUnfindable, literal("tcmd-unfindable"), Severity::Error, true,
        literal("a template that no request by its name finds"),
        literal("A template that no request by its name finds, so the host's command fails although the file defines "
                "it. A pool finds a template through the directory's map, or through a file named after it; this one "
                "is in neither: the map builder cannot see its start tag and its file bears another name, or the map "
                "sends the name to a file that does not define it or that the loader rejects. The finding says "
                "which."),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
    </template>
    <template
        name="arc">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal("Write the start tag on one line that begins with \"<template \", with the name as its first "
                "double-quoted value; or mend the file that the map sends the name to, and build the map again "
                "(kvtool map build --write).")},
    {RuleId::TcmdFoundByFileNameOnly, literal("tcmd-found-by-file-name-only"), Severity::Warning, true,
        literal("a template that only its file name finds, since the map builder cannot see its start tag"),
        literal("A template whose start tag the map builder cannot see, found only because its file is named after "
                "it and holds it alone. It works while the file keeps that name and holds no other template; add a "
                "second template or rename the file, and the template can no longer be found."),
        literal(R"($ kvtool check templates
<!-- templates/arc.tcmd -->
<templates>
    <template
        name="arc">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/arc.tcmd -->
<templates>
    <template name="arc">
    </template>
</templates>
)"),
        literal("Write the start tag on one line that begins with \"<template \", with the name as its first "
                "double-quoted value.")},
    {RuleId::TcmdRedefinedInFile, literal("tcmd-redefined-in-file"), Severity::Warning, true,
        literal("a template defined again later in the same file, which replaces it"),
        literal("A template defined again further down the same file. The loader keeps the later definition, so "
                "everything the earlier one says is lost, and a reader of the file may well mend the wrong one."),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
        <property name="icon_id">7</property>
    </template>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
        <property name="icon_id">7</property>
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal("Keep one definition of each name in a file: merge the two, or rename one of them.")},
    {RuleId::TcmdRedefinedElsewhere, literal("tcmd-redefined-elsewhere"), Severity::Warning, true,
        literal("a template also defined in another file, where the pool looks for it"),
        literal("A template that another file of the directory defines as well. A request reads the file that the "
                "map or the file name points to, so this definition counts only when its own file happens to be read "
                "first, by a request for another of its templates; which one a user gets depends on the order of "
                "requests."),
        literal(R"($ kvtool check templates
<!-- templates/draw.tcmd -->
<templates>
    <template name="line">
    </template>
    <template name="arc">
    </template>
</templates>
<!-- templates/more.tcmd -->
<templates>
    <template name="line">
    </template>
    <template name="polyline">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/draw.tcmd -->
<templates>
    <template name="line">
    </template>
    <template name="arc">
    </template>
</templates>
<!-- templates/more.tcmd -->
<templates>
    <template name="polyline">
    </template>
</templates>
)"),
        literal("Define each template in one file of the directory; remove or rename the other definitions.")},
    {RuleId::TcmdMisreadName, literal("tcmd-misread-name"), Severity::Warning, true,
        literal("the map builder reads a name from a template line that no template bears"),
        literal("The map builder reads a template's name from the first double-quoted value of its start-tag line; "
                "on this line that value is not the name (the name is in single quotes, or another attribute comes "
                "first), so the map gets an entry for a name that no template bears, and the template itself stays "
                "out of the map."),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
    </template>
    <template name='arc'> <!-- "bow" in older files -->
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
    </template>
    <template name="arc"> <!-- "bow" in older files -->
    </template>
</templates>
)"),
        literal("Write the name in double quotes as the first double-quoted value of the line.")},
    {RuleId::TcmdScanStopped, literal("tcmd-scan-stopped"), Severity::Warning, true,
        literal("a template line without a name stops the map builder's scan, and the templates after it go unmapped"),
        literal("The map builder reads a file line by line, and a template line (one that begins with \"<template \") "
                "without a double-quoted name, or with an empty one, ends its reading of the file: the name is in "
                "single quotes, the start tag goes on on the next line, or a comment or a text begins with "
                "\"<template \". The templates after that line get no map entry, so no request finds them unless "
                "a file is named after them; the finding names them."),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name='circle'>
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/shapes.tcmd -->
<templates>
    <template name="circle">
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal("Write the line's template name in double quotes as its first double-quoted value, and keep the "
                "start tag on one line; reword a comment or text line that begins with \"<template \".")},
    {RuleId::TcmdFileNameMismatch, literal("tcmd-file-name-mismatch"), Severity::Warning, true,
        literal("a file named after a template that another file defines"),
        literal("A file named after a template that it does not define, while another file of the directory does. A "
                "reader looks for the template in the wrong file, and a pool whose map lacks the name (an old saved "
                "map, say) reads this file for it and fails."),
        literal(R"($ kvtool check templates
<!-- templates/line.tcmd -->
<templates>
    <template name="polyline">
    </template>
</templates>
<!-- templates/draw.tcmd -->
<templates>
    <template name="line">
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/polyline.tcmd -->
<templates>
    <template name="polyline">
    </template>
</templates>
<!-- templates/draw.tcmd -->
<templates>
    <template name="line">
    </template>
    <template name="arc">
    </template>
</templates>
)"),
        literal("Name the file after the template it holds, or give it a name that is no template's.")},
    {RuleId::TcmdFileNameCase, literal("tcmd-file-name-case"), Severity::Warning, true,
        literal("a template whose name differs from its file's only in letter case"),
        literal("A file's only template whose name differs from the file's only in letter case. A request looks for "
                "the file named exactly after the template, so the file name does not find it and only the map does: "
                "a directory without a map, or with an old one, loses it (on a file system that ignores case, only "
                "sometimes)."),
        literal(R"($ kvtool check templates
<!-- templates/Line.tcmd -->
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
        literal("Name the file exactly after its template, letter case included.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
