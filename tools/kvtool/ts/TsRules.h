#ifndef KVTOOL_TSRULES_H
#define KVTOOL_TSRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of kvtool ts (TsCommand).
inline constexpr Rule TsRules[] = {
    {RuleId::TsNotAnInput, literal("ts-not-an-input"), Severity::Error, true,
        literal("a file given to kvtool ts that is neither an action file nor a template file"),
        literal("A file named on the command line of kvtool ts that is neither an action file (.tqrb) nor a template "
                "file (.tcmd). kvtool ts knows what the library translates in those two formats only, so it cannot "
                "say what this file gives; the Linguist file is left as it was (exit status 2)."),
        literal(R"($ kvtool ts actions/draw.tqrb notes.txt -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
        <Script>line</Script>
    </Action>
</Actions>
<!-- notes.txt -->
Translate Line as Linie.
)"),
        literal(R"($ kvtool ts actions/draw.tqrb -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
        <Script>line</Script>
    </Action>
</Actions>
<!-- notes.txt -->
Translate Line as Linie.
)"),
        literal("Give kvtool ts action and template files, or directories, which stand for the .tqrb and .tcmd files "
                "below them.")},
    {RuleId::TsReadingStopped, literal("ts-reading-stopped"), Severity::Error, true,
        literal("an input of kvtool ts with an error, after which its texts are not read"),
        literal("An action or template file with an error, after which kvtool ts reads none of its texts, as the "
                "library reads none either. The texts before the error are written to the Linguist file, those after "
                "it are missing, and a translation already there for them is marked as gone."),
        literal(R"($ kvtool ts actions -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
    </Action>
    <Acton name="ID_ARC" type="command">
        <Text>
            <Ribbon>Arc</Ribbon>
        </Text>
    </Acton>
</Actions>
)"),
        literal(R"($ kvtool ts actions -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
    </Action>
    <Action name="ID_ARC" type="command">
        <Text>
            <Ribbon>Arc</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal("Mend the file at the place given (kvtool actions --check or kvtool validate says more), then run "
                "kvtool ts again.")},
    {RuleId::TsUntranslatableContext, literal("ts-untranslatable-context"), Severity::Error, true,
        literal("a translation context that is not UTF-8 in the local encoding, so no Qt Linguist file holds it"),
        literal("The library translates with the action's or template's name as the context, in the local 8-bit "
                "encoding; lrelease stores contexts as UTF-8. Under a locale whose encoding is not UTF-8, a name "
                "outside ASCII gives a context that no Linguist file can hold, so its texts are left out and stay "
                "untranslated."),
        literal(R"($ LC_ALL=de_DE.ISO-8859-1 kvtool ts actions -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GR&#214;SSE" type="command">
        <Text>
            <Ribbon>Size</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal(R"($ LC_ALL=de_DE.UTF-8 kvtool ts actions -o app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GR&#214;SSE" type="command">
        <Text>
            <Ribbon>Size</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal("Run the host and kvtool ts in a UTF-8 locale, or keep action and template names to ASCII.")},
    {RuleId::TsUnwritable, literal("ts-unwritable"), Severity::Error, true,
        literal("the Qt Linguist file cannot be updated or written"),
        literal("The Linguist file given with -o cannot be read to be updated (it is no .ts document) or cannot be "
                "written (its directory is missing or read-only, its name is not valid in the locale's encoding). It "
                "is left as it was, and the exit status is 2."),
        literal(R"($ kvtool ts actions -o translations/app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal(R"($ mkdir translations
$ kvtool ts actions -o translations/app_de.ts
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal("Give -o a .ts file in a directory that exists and that the user may write; an existing file must be "
                "a Qt Linguist document.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
