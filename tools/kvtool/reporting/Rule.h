#ifndef KVTOOL_RULE_H
#define KVTOOL_RULE_H

#include "xml/FormatLiteral.h"

#include <QLatin1String>

#include <cstddef>

namespace Velmora::Tarn::KvTool {

using Kv::literal;

enum class Severity {
    Warning, // works, but not as the author may think
    Error    // the library will not read or not find what the file says
};

// Every kind of finding the tool makes, in the order that "kvtool rules",
// the SARIF log and the rules' page list them. A rule's name is stable: CI
// configurations switch rules off by name (--disable), count findings by it,
// and code-scanning dashboards key their alerts on it.
enum class RuleId {
    InputNotFound,
    InputUnreadable,
    InputWrongKind,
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
    TcmdUnfindable,
    TcmdFoundByFileNameOnly,
    TcmdRedefinedInFile,
    TcmdRedefinedElsewhere,
    TcmdMisreadName,
    TcmdScanStopped,
    TcmdFileNameMismatch,
    TcmdFileNameCase,
    MapUnreadable,
    MapMissingEntry,
    MapMovedEntry,
    MapStaleEntry,
    MapUnneededEntry,
    MapEntryLostOnRebuild,
    MapEntryElsewhere,
    TqrbMalformed,
    TqrbUnnamed,
    TqrbNamePrefix,
    TqrbUnknownType,
    TqrbUnknownAttribute,
    TqrbUnknownElement,
    TqrbRepeatedElement,
    TqrbIgnoredElement,
    TqrbCheckedText,
    TqrbWidgetIncomplete,
    TqrbEmptyScript,
    TqrbRedefined,
    TqrbIconNotFound,
    TqrbUnknownCommand,
    TsNotAnInput,
    TsReadingStopped,
    TsUntranslatableContext,
    TsUnwritable,
    SuppressionUnknown,
    SuppressionUnused
};

inline constexpr std::size_t RuleCount = static_cast<std::size_t>(RuleId::SuppressionUnused) + 1;

// Where the rule stands in that order, from 0.
constexpr std::size_t ruleIndex(RuleId id)
{
    return static_cast<std::size_t>(id);
}

// What a rule is, in one place beside its check: the words of "kvtool rules
// NAME", of the SARIF rule metadata and of the rules' page (docs/kvtool-rules.md)
// all come from here. Every text is ASCII.
struct Rule
{
    RuleId id;
    QLatin1String name;
    Severity severity;
    // A rule that is off by default runs only with --enable.
    bool onByDefault;
    // One line for "kvtool rules": what it finds.
    QLatin1String summary;
    // A paragraph: what it finds, and why that matters.
    QLatin1String description;
    // Examples in the form of RuleExample.h: what it finds, and the same mended.
    QLatin1String wrong;
    QLatin1String right;
    // How to mend what it finds.
    QLatin1String fix;
};

} // namespace Velmora::Tarn::KvTool

#endif
