#ifndef KVTOOL_ACTIONRULES_H
#define KVTOOL_ACTIONRULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of action files as the pool reads them (ActionChecks, and the
// actions command for the files the pool stops reading).
inline constexpr Rule ActionRules[] = {
    {RuleId::TqrbMalformed, literal("tqrb-malformed"), Severity::Error, true,
        literal("an action file that the pool stops reading: malformed XML or a wrong element"),
        literal("The pool stops reading the file: it is not well-formed XML, its root is not Actions, Actions holds "
                "an element other than Action, or a text element holds an element. The actions before the fault stay "
                "in the pool, every action after it is lost, and ActionPool::load() returns false."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
    <Acton name="ID_ARC" type="command">
        <Script>arc</Script>
    </Acton>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
    <Action name="ID_ARC" type="command">
        <Script>arc</Script>
    </Action>
</Actions>
)"),
        literal("Mend the file at the place given: every child of Actions is an Action, and text elements hold text "
                "only.")},
    {RuleId::TqrbUnnamed, literal("tqrb-unnamed"), Severity::Warning, true, literal("an action without a name"),
        literal("An action without a name attribute, or with an empty one. The pool files it under the empty name, "
                "where nothing asks for it, and a second such action replaces the first."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal("Give the action a name that starts with \"ID_\".")},
    {RuleId::TqrbNamePrefix, literal("tqrb-name-prefix"), Severity::Warning, true,
        literal("an action name without \"ID_\", which ActionPool::action() takes for a script"),
        literal("An action whose name does not start with \"ID_\". ActionPool::action() looks a text that starts "
                "with \"ID_\" up as a name and any other as a script, so a host that asks for this action by its "
                "name gets the action whose script that is, or none; and the action filter, which is given the name "
                "without its first three characters, sees a maimed name."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal("Start the name with \"ID_\".")},
    {RuleId::TqrbUnknownType, literal("tqrb-unknown-type"), Severity::Warning, true,
        literal("an action type close to widget, toggle or check_box but none of them, so it makes a plain action"),
        literal("A type that is close to one the pool knows (widget, toggle, check_box) but none of them: misspelt, "
                "or in the wrong case. The pool makes a plain command action of it, so a toggle does not toggle and "
                "a widget action shows no widget. A type far from all of them names a plain action on purpose and is "
                "not reported."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="Toggle">
        <Script>grid</Script>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="toggle">
        <Script>grid</Script>
    </Action>
</Actions>
)"),
        literal("Write the type as the format does, in lower case: widget, toggle or check_box.")},
    {RuleId::TqrbUnknownAttribute, literal("tqrb-unknown-attribute"), Severity::Warning, true,
        literal("an attribute outside the format, which the pool ignores"),
        literal("An attribute of an Action other than name and type. The pool ignores it, so what it says (an id, a "
                "misspelt name) is lost without a word."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action nmae="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal("Spell the attribute name or type, or drop the attribute.")},
    {RuleId::TqrbUnknownElement, literal("tqrb-unknown-element"), Severity::Warning, true,
        literal("an element outside the format, which the pool ignores"),
        literal("An element that the format does not have where it stands, such as a misspelt one or one in the "
                "wrong case (condition is written in lower case). The pool skips it with its content, so its text "
                "never reaches the action."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
            <Tooltip>Draws a line</Tooltip>
        </Text>
        <Script>line</Script>
        <Condition>has_part</Condition>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
        <Hint>Draws a line</Hint>
        <Script>line</Script>
        <condition>has_part</condition>
    </Action>
</Actions>
)"),
        literal("Spell the element as the format does, or move it where it belongs: Ribbon and Menu stand in Text, "
                "every other text element in the Action.")},
    {RuleId::TqrbRepeatedElement, literal("tqrb-repeated-element"), Severity::Warning, true,
        literal("an element given twice in one action; the later one wins"),
        literal("A text element given twice in one action. The pool keeps the later one, so the earlier text is "
                "lost, and a reader who edits the first sees no change."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Hint>Draws a line</Hint>
        <Script>line</Script>
        <Hint>Draws connected lines</Hint>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Hint>Draws connected lines</Hint>
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal("Keep one of each element per action.")},
    {RuleId::TqrbIgnoredElement, literal("tqrb-ignored-element"), Severity::Warning, true,
        literal("an element that the action's type does not read"),
        literal("An element that only another type reads: Widget and Mapper are read for widget actions only, "
                "Checked and Options for toggles only. The pool skips it for this type: a check_box does not start "
                "checked, a command action gets no widget."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="check_box">
        <Script>grid</Script>
        <Checked>true</Checked>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="toggle">
        <Script>grid</Script>
        <Checked>true</Checked>
    </Action>
</Actions>
)"),
        literal("Give the action the type that reads the element, or drop the element.")},
    {RuleId::TqrbCheckedText, literal("tqrb-checked-text"), Severity::Warning, true,
        literal("a toggle's Checked text other than true or false, which reads as unchecked"),
        literal("A toggle whose Checked text is neither true nor false. Only the exact text true checks it, so True, "
                "yes or 1 leave the toggle unchecked, against what the file seems to say."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="toggle">
        <Script>grid</Script>
        <Checked>True</Checked>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_GRID" type="toggle">
        <Script>grid</Script>
        <Checked>true</Checked>
    </Action>
</Actions>
)"),
        literal("Write exactly true or false.")},
    {RuleId::TqrbWidgetIncomplete, literal("tqrb-widget-incomplete"), Severity::Error, true,
        literal("a widget action without Widget or Mapper, for which clone() makes no widget"),
        literal("A widget action without a Widget or without a Mapper element. Its clones ask the registered "
                "factories for the mapper and the widget by these names, so without them clone() makes no widget and "
                "the action shows nothing on the ribbon."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_COLOR" type="widget">
        <Widget>ColorPicker</Widget>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_COLOR" type="widget">
        <Widget>ColorPicker</Widget>
        <Mapper>ColorMapper</Mapper>
    </Action>
</Actions>
)"),
        literal("Name both the widget and the mapper that the host's factories make.")},
    {RuleId::TqrbEmptyScript, literal("tqrb-empty-script"), Severity::Warning, true,
        literal("an action whose script is empty"),
        literal("An action, other than a widget action, whose Script is missing or holds only white space. "
                "Triggering it issues an empty command, which runs nothing."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Text>
            <Ribbon>Line</Ribbon>
        </Text>
        <Script>line</Script>
    </Action>
</Actions>
)"),
        literal("Write the command the action issues in Script.")},
    {RuleId::TqrbRedefined, literal("tqrb-redefined"), Severity::Warning, true,
        literal("an action defined again later, which replaces it in the pool"),
        literal("An action whose name another definition uses again, later in the file or in a file read after it. "
                "The pool keeps the definition read last, so this one is lost; which one wins depends on the order "
                "the host reads the files in."),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
<!-- actions/more.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>polyline</Script>
    </Action>
</Actions>
)"),
        literal(R"($ kvtool actions --check actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
<!-- actions/more.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_POLYLINE" type="command">
        <Script>polyline</Script>
    </Action>
</Actions>
)"),
        literal("Give each action a name of its own, or keep one definition.")},
    {RuleId::TqrbIconNotFound, literal("tqrb-icon-not-found"), Severity::Warning, true,
        literal("an action icon that is not found"),
        literal("An Icon that names no file: neither as written, nor with \".png\" added, nor in any --icons "
                "directory (searched as Action::setIcon searches the host's icon directories). The action then has "
                "no icon, and a later save writes an empty Icon."),
        literal(R"($ kvtool actions --check --icons icons actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Icon>lines</Icon>
        <Script>line</Script>
    </Action>
</Actions>
<!-- icons/line.png -->
)"),
        literal(R"($ kvtool actions --check --icons icons actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Icon>line</Icon>
        <Script>line</Script>
    </Action>
</Actions>
<!-- icons/line.png -->
)"),
        literal("Name an icon file that exists, and give kvtool the host's icon directories with --icons DIR.")},
    {RuleId::TqrbUnknownCommand, literal("tqrb-unknown-command"), Severity::Warning, false,
        literal("a script that names no template of --templates and no --command (hosts register commands in code)"),
        literal("A script whose command, its first word, is no template of a --templates directory and no --command. "
                "Triggering the action issues a command that nothing runs. Off by default, since a host registers "
                "commands in code that kvtool cannot see: give it those with --command."),
        literal(R"($ kvtool actions --check --enable tqrb-unknown-command --templates templates actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>lnie</Script>
    </Action>
</Actions>
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal(R"($ kvtool actions --check --enable tqrb-unknown-command --templates templates actions
<!-- actions/draw.tqrb -->
<Actions name="Tarn" version="1700">
    <Action name="ID_LINE" type="command">
        <Script>line</Script>
    </Action>
</Actions>
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal("Spell the command as its template or the host names it; name the host's own commands with --command "
                "NAME.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
