#ifndef KVTOOL_SAVEDMAPRULES_H
#define KVTOOL_SAVEDMAPRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of a directory's saved map against a fresh scan (SavedMapCheck).
inline constexpr Rule SavedMapRules[] = {
    {RuleId::MapUnreadable, literal("map-unreadable"), Severity::Error, true,
        literal("a saved map that a pool cannot read"),
        literal("The directory's saved map cannot be read: it is not well-formed, or holds an element or attribute "
                "outside the map format. A pool reads the map in place of scanning the directory and takes only the "
                "entries before the error, so every template that the rest of the map names is lost."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <entry key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal("Build the map again (kvtool map build --write DIR) rather than edit it by hand.")},
    {RuleId::MapMissingEntry, literal("map-missing-entry"), Severity::Error, true,
        literal("a saved map lacks an entry that a fresh scan makes"),
        literal("The saved map lacks an entry that a scan of the directory makes today: a template was added, or "
                "moved into a file of several templates, after the map was saved. A pool reads the saved map in "
                "place of scanning, so it does not find the template unless a file is named after it."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal("Build the map again after changing the directory's template files: kvtool map build --write DIR.")},
    {RuleId::MapMovedEntry, literal("map-moved-entry"), Severity::Error, true,
        literal("a saved map sends a name to another file than a fresh scan does"),
        literal("The saved map sends a name to another file than a scan of the directory does today: the template "
                "moved to another file after the map was saved. A pool follows the saved map, reads the old file, "
                "and gets an old definition or none."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="draw.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal("Build the map again: kvtool map build --write DIR.")},
    {RuleId::MapStaleEntry, literal("map-stale-entry"), Severity::Error, true,
        literal("a saved map entry points to a file that is gone or does not define the name"),
        literal("A saved map entry points to a file that is gone, that is no template file of the directory, or that "
                "does not define the name. A pool follows it and finds nothing, so the template cannot be requested, "
                "although the map says it is there."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
    <map key="spline" value="curves.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal("Build the map again (kvtool map build --write DIR), or bring back the template the entry names.")},
    {RuleId::MapUnneededEntry, literal("map-unneeded-entry"), Severity::Warning, true,
        literal("a saved map entry that the file name makes unneeded"),
        literal("A saved map entry for the only template of a file named after it. The pool finds such a template by "
                "its file name, and a scan makes no entry for it, so the entry does no harm today but marks a map "
                "written by hand or by another tool, which may hold worse."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="line" value="line.tcmd"/>
</maps>
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00"/>
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal("Build the map again: kvtool map build --write DIR.")},
    {RuleId::MapEntryLostOnRebuild, literal("map-entry-lost-on-rebuild"), Severity::Warning, true,
        literal("a saved map entry that a rebuilt map loses, since the map builder cannot see its start tag"),
        literal("A saved map entry for a template whose start tag the map builder cannot see. The pool finds the "
                "template through this entry today, but the next map built for the directory leaves it out, and the "
                "template can no longer be found."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template
        name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
)"),
        literal("Write the start tag on one line that begins with \"<template \", with the name as its first "
                "double-quoted value.")},
    {RuleId::MapEntryElsewhere, literal("map-entry-elsewhere"), Severity::Warning, true,
        literal("a saved map entry that points to a template file outside the directory's template files: the pool "
                "follows it, a rebuilt map loses it"),
        literal("A saved map entry that points to a template file outside the directory's own, such as a file shared "
                "by several directories. A pool follows it as written, but a map built for the directory only names "
                "its own files, so the next rebuild loses the entry, and the template with it."),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
    <map key="up" value="../common/up.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
</templates>
<!-- common/up.tcmd -->
<templates>
    <template name="up">
    </template>
</templates>
)"),
        literal(R"($ kvtool check templates
<!-- templates/.map -->
<?xml version="1.0" encoding="UTF-8"?>
<maps name="Tarn" version="Tarn 23.00">
    <map key="arc" value="shapes.tcmd"/>
    <map key="circle" value="shapes.tcmd"/>
    <map key="up" value="shapes.tcmd"/>
</maps>
<!-- templates/shapes.tcmd -->
<templates>
    <template name="arc">
    </template>
    <template name="circle">
    </template>
    <template name="up">
    </template>
</templates>
)"),
        literal("Keep the template in the directory's own files, or give each directory that uses it a copy; a map "
                "entry outside the directory must be kept by hand.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
