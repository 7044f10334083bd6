/*
 * Holds the one table of the rules a finding can belong to. A RuleId is the index of its entry in
 * Rules, so rule() finds one without a search, and two static_asserts keep the enumeration and the
 * table in step. ruleNamed() goes the other way, from a name such as the command line gives.
 * Reporting keeps its switches by the same index and takes the defaults from here. A new rule
 * needs its enumerator and its entry at the same position.
 */
#ifndef KVTOOL_RULES_H
#define KVTOOL_RULES_H

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <iterator>

namespace Velmora::Tarn::KvTool {

// Reporting::statusOf() gives Found for an Error in any case, for a Warning only under
// --warnings-as-errors.
enum class Severity {
    Warning, // works, but not as the author may think
    Error    // the library will not read or not find what the file says
};

// Every kind of finding the tool makes, one entry each in Rules below, in
// this order. A rule's name is stable: CI configurations switch rules off by
// name (--disable), count findings by it, and code-scanning dashboards key
// their alerts on it.
enum class RuleId {
    // The values count up from 0 without gaps, as they serve as indices: InputNotFound is 0 and
    // TsUnwritable, the last, 45. A rule put in between shifts the numbers behind it, so a number
    // must not be stored where a name belongs.
    InputNotFound,
    InputUnreadable,
    // From here to TcmdOptionsRejected the rules are errors.
    TcmdMalformed,
    TcmdUnexpectedElement,
    TcmdAttributeCount,
    TcmdUnexpectedAttribute,
    TcmdEmptyPropertyName,
    TcmdEmptyValue,
    TcmdUnknownProperty,
    TcmdWrongValue,
    TcmdWrongAttributeValue,
    TcmdOptionsRejected,
    TcmdDuplicateLuid,
    TcmdLoaderRejects,
    // An error, while TcmdFoundByFileNameOnly is a warning: there one way to the template is left,
    // here none.
    TcmdUnfindable,
    TcmdFoundByFileNameOnly,
    TcmdRedefinedInFile,
    TcmdRedefinedElsewhere,
    TcmdMisreadName,
    TcmdFileNameMismatch,
    TcmdFileNameCase,
    // Of the rules on saved maps the first four are errors; from MapUnneededEntry on they are
    // warnings.
    MapUnreadable,
    MapMissingEntry,
    MapMovedEntry,
    MapStaleEntry,
    MapUnneededEntry,
    MapEntryLostOnRebuild,
    MapEntryElsewhere,
    // In this group only TqrbMalformed and TqrbWidgetIncomplete are errors, as reading stops or no
    // widget is made; the rest warn.
    TqrbMalformed,
    TqrbUnnamed,
    TqrbNamePrefix,
    TqrbUnknownType,
    TqrbUnknownAttribute,
    // Differs from TqrbIgnoredElement, where it is the action's type that does not read the
    // element.
    TqrbUnknownElement,
    TqrbRepeatedElement,
    TqrbIgnoredElement,
    TqrbCheckedText,
    TqrbWidgetIncomplete,
    TqrbEmptyScript,
    TqrbRedefined,
    TqrbIconNotFound,
    // The only rule off by default, since a command that a host registers in code looks unknown to
    // the tool unless --command names it.
    TqrbUnknownCommand,
    TsNotAnInput,
    TsReadingStopped,
    TsUntranslatableContext,
    TsUnwritable
};

// An aggregate that KVTOOL_RULE fills in member order, so a member moved or added must be matched
// in the macro. Its strings only view their characters; here these are literals, which last as
// long as the program.
struct Rule
{
    RuleId id;
    QLatin1String name;
    Severity severity;
    // A rule that is off by default runs only with --enable.
    bool onByDefault;
    // One line for "kvtool rules" and the SARIF rule metadata.
    QLatin1String summary;
};

// sizeof counts a literal's closing null, so one is taken off: "ts-unwritable" has a sizeof of 14
// and a length of 13. This works for string literals only, as a pointer would give the pointer's
// size. The id and severity are given bare; the macro adds RuleId:: and Severity::.
#define KVTOOL_RULE(id, name, severity, on, summary)                                                                   \
    Rule                                                                                                               \
    {                                                                                                                  \
        RuleId::id, QLatin1String(name, sizeof(name) - 1), Severity::severity, on,                                     \
            QLatin1String(summary, sizeof(summary) - 1)                                                                \
    }

// inline makes this one object for the whole program, so a rule's address is the same in each
// source that includes the header.
inline constexpr Rule Rules[] = {
    KVTOOL_RULE(InputNotFound, "input-not-found", Error, true, "a path given on the command line does not exist"),
    KVTOOL_RULE(InputUnreadable, "input-unreadable", Error, true,
        "a file or directory cannot be read, or its name is not valid in the locale's encoding"),
    KVTOOL_RULE(TcmdMalformed, "tcmd-malformed", Error, true, "a template file is not well-formed XML"),
    KVTOOL_RULE(TcmdUnexpectedElement, "tcmd-unexpected-element", Error, true,
        "an element stands where the template format allows none of that name"),
    KVTOOL_RULE(TcmdAttributeCount, "tcmd-attribute-count", Error, true,
        "a template or property element has not exactly one attribute, 'name'"),
    KVTOOL_RULE(TcmdUnexpectedAttribute, "tcmd-unexpected-attribute", Error, true,
        "an attribute that the element does not take"),
    KVTOOL_RULE(TcmdEmptyPropertyName, "tcmd-empty-property-name", Error, true, "a property with an empty name"),
    KVTOOL_RULE(
        TcmdEmptyValue, "tcmd-empty-value", Error, true, "a property without a value, or an empty 'string' item"),
    KVTOOL_RULE(TcmdUnknownProperty, "tcmd-unknown-property", Error, true,
        "a property name outside the template or parameter vocabulary"),
    KVTOOL_RULE(TcmdWrongValue, "tcmd-wrong-value", Error, true,
        "a property value of the wrong kind (integer, true/false, on/off)"),
    KVTOOL_RULE(TcmdWrongAttributeValue, "tcmd-wrong-attribute-value", Error, true,
        "a parameter's luid, type, trigger or checker attribute of the wrong kind"),
    KVTOOL_RULE(TcmdOptionsRejected, "tcmd-options-rejected", Error, true,
        "an options or switch value that the parse function of the parameter's type rejects"),
    KVTOOL_RULE(TcmdDuplicateLuid, "tcmd-duplicate-luid", Warning, true,
        "two parameters of one template share a luid, so the host cannot tell them apart"),
    KVTOOL_RULE(TcmdLoaderRejects, "tcmd-loader-rejects", Error, true,
        "the loader rejects a file, so a pool takes none of its templates"),
    KVTOOL_RULE(TcmdUnfindable, "tcmd-unfindable", Error, true, "a template that no request by its name finds"),
    KVTOOL_RULE(TcmdFoundByFileNameOnly, "tcmd-found-by-file-name-only", Warning, true,
        "a template that only its file name finds, since the map builder cannot see its start tag"),
    KVTOOL_RULE(TcmdRedefinedInFile, "tcmd-redefined-in-file", Warning, true,
        "a template defined again later in the same file, which replaces it"),
    KVTOOL_RULE(TcmdRedefinedElsewhere, "tcmd-redefined-elsewhere", Warning, true,
        "a template also defined in another file, where the pool looks for it"),
    KVTOOL_RULE(TcmdMisreadName, "tcmd-misread-name", Warning, true,
        "the map builder reads a name from a template line that no template bears"),
    KVTOOL_RULE(TcmdFileNameMismatch, "tcmd-file-name-mismatch", Warning, true,
        "a file named after a template that another file defines"),
    KVTOOL_RULE(TcmdFileNameCase, "tcmd-file-name-case", Warning, true,
        "a template whose name differs from its file's only in letter case"),
    KVTOOL_RULE(MapUnreadable, "map-unreadable", Error, true, "a saved map that a pool cannot read"),
    KVTOOL_RULE(
        MapMissingEntry, "map-missing-entry", Error, true, "a saved map lacks an entry that a fresh scan makes"),
    KVTOOL_RULE(MapMovedEntry, "map-moved-entry", Error, true,
        "a saved map sends a name to another file than a fresh scan does"),
    KVTOOL_RULE(MapStaleEntry, "map-stale-entry", Error, true,
        "a saved map entry points to a file that is gone or does not define the name"),
    KVTOOL_RULE(
        MapUnneededEntry, "map-unneeded-entry", Warning, true, "a saved map entry that the file name makes unneeded"),
    KVTOOL_RULE(MapEntryLostOnRebuild, "map-entry-lost-on-rebuild", Warning, true,
        "a saved map entry that a rebuilt map loses, since the map builder cannot see its start tag"),
    KVTOOL_RULE(MapEntryElsewhere, "map-entry-elsewhere", Warning, true,
        "a saved map entry that points to a template file outside the directory's template files: the pool "
        "follows it, a rebuilt map loses it"),
    KVTOOL_RULE(TqrbMalformed, "tqrb-malformed", Error, true,
        "an action file that the pool stops reading: malformed XML or a wrong element"),
    KVTOOL_RULE(TqrbUnnamed, "tqrb-unnamed", Warning, true, "an action without a name"),
    KVTOOL_RULE(TqrbNamePrefix, "tqrb-name-prefix", Warning, true,
        "an action name without \"ID_\", which ActionPool::action() takes for a script"),
    KVTOOL_RULE(TqrbUnknownType, "tqrb-unknown-type", Warning, true,
        "an action type close to widget, toggle or check_box but none of them, so it makes a plain action"),
    KVTOOL_RULE(TqrbUnknownAttribute, "tqrb-unknown-attribute", Warning, true,
        "an attribute outside the format, which the pool ignores"),
    KVTOOL_RULE(TqrbUnknownElement, "tqrb-unknown-element", Warning, true,
        "an element outside the format, which the pool ignores"),
    KVTOOL_RULE(TqrbRepeatedElement, "tqrb-repeated-element", Warning, true,
        "an element given twice in one action; the later one wins"),
    KVTOOL_RULE(
        TqrbIgnoredElement, "tqrb-ignored-element", Warning, true, "an element that the action's type does not read"),
    KVTOOL_RULE(TqrbCheckedText, "tqrb-checked-text", Warning, true,
        "a toggle's Checked text other than true or false, which reads as unchecked"),
    KVTOOL_RULE(TqrbWidgetIncomplete, "tqrb-widget-incomplete", Error, true,
        "a widget action without Widget or Mapper, for which clone() makes no widget"),
    KVTOOL_RULE(TqrbEmptyScript, "tqrb-empty-script", Warning, true, "an action whose script is empty"),
    KVTOOL_RULE(
        TqrbRedefined, "tqrb-redefined", Warning, true, "an action defined again later, which replaces it in the pool"),
    KVTOOL_RULE(TqrbIconNotFound, "tqrb-icon-not-found", Warning, true, "an action icon that is not found"),
    KVTOOL_RULE(TqrbUnknownCommand, "tqrb-unknown-command", Warning, false,
        "a script that names no template of --templates and no --command (hosts register commands in code)"),
    KVTOOL_RULE(TsNotAnInput, "ts-not-an-input", Error, true,
        "a file given to kvtool ts that is neither an action file nor a template file"),
    KVTOOL_RULE(TsReadingStopped, "ts-reading-stopped", Error, true,
        "an input of kvtool ts with an error, after which its texts are not read"),
    KVTOOL_RULE(TsUntranslatableContext, "ts-untranslatable-context", Error, true,
        "a translation context that is not UTF-8 in the local encoding, so no Qt Linguist file holds it"),
    KVTOOL_RULE(TsUnwritable, "ts-unwritable", Error, true, "the Qt Linguist file cannot be updated or written"),
};

#undef KVTOOL_RULE

// Walks the table at compile time: index 0 must hold InputNotFound, index 1 InputUnreadable, and
// so on. This also rules out duplicates, since an id equals one index only.
constexpr bool rulesInOrder()
{
    for (std::size_t i = 0; i < std::size(Rules); ++i) {
        if (static_cast<std::size_t>(Rules[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rulesInOrder(), "Rules holds one entry per RuleId, in the enumeration's order");
// rulesInOrder() alone would still pass with entries missing at the end; the count closes that
// gap, 46 entries for a last value of 45. An enumerator added behind TsUnwritable must take its
// place here.
static_assert(std::size(Rules) == static_cast<std::size_t>(RuleId::TsUnwritable) + 1, "Rules holds every RuleId");

// Indexes without a range check, so id must be one of the enumerators, for which the asserts above
// prove an entry. The reference stays valid for the whole run.
inline constexpr const Rule& rule(RuleId id)
{
    return Rules[static_cast<std::size_t>(id)];
}

// The rule of that name; null when there is none.
const Rule* ruleNamed(const QString& name);
// Gives Reporting::readFrom() the candidates for a suggestion when it meets an unknown rule name.
QStringList ruleNames();

} // namespace Velmora::Tarn::KvTool

#endif
