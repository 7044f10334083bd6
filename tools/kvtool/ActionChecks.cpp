/*
 * Compares action definitions as written in the files with the format's tables and with the
 * actions that the pool kept, and turns each difference into a finding. checkActions() first
 * groups the definitions by name, then sends every scanned action through the checks for name,
 * type, form and type-bound elements. Only the last definition of a name goes on to the icon
 * check, since the pool's action came from that one. The checks share no state except the list
 * they append to, which stays in reading order until a caller sorts it. Pointers into scans are
 * held throughout, so the scans must not change during the call.
 */
#include "ActionChecks.h"

#include "Output.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"

#include <tarnkv/Action.h>

#include <algorithm>
#include <iterator>

namespace Velmora::Tarn::KvTool {

namespace {

using namespace Kv::ActionFileFormat;
using Kv::ActionFileScan;
using Kv::ScannedAction;
using Kv::ScannedElement;

Finding at(const ScannedAction& action, Severity severity, const QString& message)
{
    return {action.file, action.place.line, action.place.column, severity, message};
}

// For a problem in one element. The element holds a place but no file, so the file comes from the
// action around it.
Finding at(const ScannedAction& action, const ScannedElement& element, Severity severity, const QString& message)
{
    return {action.file, element.place.line, element.place.column, severity, message};
}

// A type of the format that differs from type only in letter case; empty when there is none.
QString sameTypeIgnoringCase(const QString& type)
{
    // The exact spelling matches here as well, so a caller that wants a real difference in case
    // must rule it out first, as checkType() does. With "widget" in the table, "Widget" gives
    // "widget" and "widgets" gives an empty string.
    const auto found = std::find_if(std::begin(KnownTypes), std::end(KnownTypes),
        [&](const QLatin1String& known) { return type.compare(known, Qt::CaseInsensitive) == 0; });
    return found == std::end(KnownTypes) ? QString() : QString(*found);
}

// A text element of the format, in the same parent, whose name differs from
// name only in letter case; empty when there is none.
QString sameElementIgnoringCase(const QString& name, QLatin1String parent)
{
    // Only names allowed in this parent are compared. An element that is spelled correctly but
    // stands in the wrong parent therefore brings no suggestion, because the same spelling would
    // not help there.
    const bool insideText = parent == TextElement;
    for (const TextElementFormat& element : TextElements) {
        if (element.insideText == insideText && name.compare(element.name, Qt::CaseInsensitive) == 0)
            return element.name;
    }
    return QString();
}

// An empty type is put into words, since a pair of empty quotes would say little in the message.
QString typeText(const QString& type)
{
    return type.isEmpty() ? QStringLiteral("a plain action (no type)") : QStringLiteral("type ") + quoted(type);
}

void checkName(const ScannedAction& action, Findings& findings)
{
    // A missing name attribute and an empty one are treated alike. The return keeps such an action
    // from also being reported for its missing prefix.
    if (!action.hasName || action.name.isEmpty()) {
        findings.append(at(action, Severity::Warning, QStringLiteral("action without a name")));
        return;
    }
    if (!action.name.startsWith(NamePrefix)) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("action %1 does not start with \"%2\": ActionPool::action() looks such a name up as a "
                           "script, not as a name")
                .arg(quotedName(action.name), NamePrefix)));
    }
}

// Warns only when a known type was probably meant. A type that resembles no known one, the empty
// type among them, passes without a finding.
void checkType(const ScannedAction& action, Findings& findings)
{
    if (std::find(std::begin(KnownTypes), std::end(KnownTypes), action.type) != std::end(KnownTypes))
        return;
    const QString known = sameTypeIgnoringCase(action.type);
    if (!known.isEmpty()) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("type %1 makes a plain action: types are case-sensitive, did you mean %2?")
                .arg(quoted(action.type), quoted(known))));
    }
}

// Reports what stands in the action but has no effect: foreign attributes, foreign elements, and
// texts that a later element replaces. Whether the action's type uses an element is left to
// checkTypeElements().
void checkForm(const ScannedAction& action, Findings& findings)
{
    for (const QString& attribute : action.unknownAttributes) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("attribute %1 is not part of the format and is ignored").arg(quotedName(attribute))));
    }
    QHash<QString, const ScannedElement*> counted;
    // The elements must be taken by reference, because the test for repeated ones below compares
    // addresses; a copy would never be the element that counts.
    for (const ScannedElement& element : action.elements) {
        if (!element.isKnown()) {
            QString message = QStringLiteral("element %1 is not part of the format and is ignored")
                                  .arg(quotedName(element.name));
            const QString known = sameElementIgnoringCase(element.name, element.parent);
            if (!known.isEmpty())
                message += QStringLiteral(": names are case-sensitive, did you mean %1?").arg(quotedName(known));
            findings.append(at(action, element, Severity::Warning, message));
            continue;
        }
        // Text elements merge; a text given twice keeps the later one.
        if (!element.format)
            continue;
        const ScannedElement* last = action.element(element.format->text);
        if (last != &element) {
            findings.append(at(action, element, Severity::Warning,
                QStringLiteral("%1 is given again at line %2, which replaces this one")
                    .arg(quotedName(element.name))
                    .arg(last->place.line)));
        }
    }
}

// Elements that only one type reads.
void checkTypeElements(const ScannedAction& action, Findings& findings)
{
    // Driven by the format's table: an entry that names a type in onlyForType is checked here
    // without further code. Only the element that counts is looked at, as checkForm() has already
    // reported the ones it replaces.
    for (const TextElementFormat& format : TextElements) {
        if (format.onlyForType.isEmpty())
            continue;
        const ScannedElement* element = action.element(format.text);
        if (element && action.type != format.onlyForType) {
            findings.append(at(action, *element, Severity::Warning,
                QStringLiteral("%1 is ignored for %2: only type %3 reads it")
                    .arg(quotedName(format.name), typeText(action.type), quoted(format.onlyForType))));
        }
    }
    if (action.type == ToggleType) {
        const ScannedElement* checked = action.element(ActionText::Checked);
        // The comparison is exact, without trimming or ignoring case, so an empty element is
        // reported too. A toggle with no such element at all gives no finding.
        if (checked && checked->text != TrueValue && checked->text != FalseValue) {
            findings.append(at(action, *checked, Severity::Warning,
                QStringLiteral("%1 is %2, which reads as unchecked: only %3 checks")
                    .arg(quotedName(CheckedElement), quoted(checked->text), quoted(TrueValue))));
        }
    }
    // A widget action is judged by its widget and mapper and may lack a script; any other action
    // is judged by its script. Trimming makes a text of blanks count as missing, and a widget
    // action that lacks both texts gets two errors.
    if (action.type == WidgetType) {
        for (const ActionText needed : {ActionText::Widget, ActionText::Mapper}) {
            if (action.text(needed).trimmed().isEmpty()) {
                findings.append(at(action, Severity::Error,
                    QStringLiteral("%1 action without %2: clone() makes no widget for it")
                        .arg(quoted(WidgetType), quotedName(textElement(needed).name))));
            }
        }
    } else if (action.text(ActionText::Script).trimmed().isEmpty()) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("empty script: triggering the action issues an empty command")));
    }
}

// Only the definition that the pool kept has an icon to look at.
void checkIcon(const ScannedAction& action, const Kv::Action& read, Findings& findings)
{
    // Three cases need no finding: no icon element, an empty one, or an icon name in the pool's
    // action, which means that the search succeeded.
    const ScannedElement* icon = action.element(ActionText::Icon);
    if (!icon || icon->text.isEmpty() || !read.iconName().isEmpty())
        return;
    // The directories are fetched only to word the message. No search happens here, so they should
    // still be those that were set when the pool read the action.
    const QStringList dirs = Kv::Action::iconDirList();
    findings.append(at(action, *icon, Severity::Warning,
        QStringLiteral("icon %1 is not found%2")
            .arg(quoted(icon->text),
                dirs.isEmpty() ? QStringLiteral(" (no icon directories given: --icons DIR)")
                               : QStringLiteral(" in ") + dirs.join(QStringLiteral(", ")))));
}

} // namespace

Findings checkActions(const QList<ActionFileScan>& scans, const QHash<QString, const Kv::Action*>& actions)
{
    // Every definition of each name, in reading order: the last one is the pool's.
    QHash<QString, QList<const ScannedAction*>> definitions;
    // The lists hold pointers to the scanned actions, which also serve as their identity below.
    // Actions without a name all share the empty key.
    for (const ActionFileScan& scan : scans) {
        for (const ScannedAction& action : scan.actions)
            definitions[action.name].append(&action);
    }

    Findings findings;
    for (const ActionFileScan& scan : scans) {
        for (const ScannedAction& action : scan.actions) {
            checkName(action, findings);
            checkType(action, findings);
            checkForm(action, findings);
            checkTypeElements(action, findings);
            // The list cannot be empty, since the loop above entered every action, this one
            // included, under its name.
            const ScannedAction* kept = definitions.value(action.name).last();
            if (kept != &action) {
                findings.append(at(action, Severity::Warning,
                    QStringLiteral("action %1 is defined again at %2:%3, and the definition read last wins")
                        .arg(quotedName(action.name), kept->file)
                        .arg(kept->place.line)));
            } else if (const Kv::Action* read = actions.value(action.name)) {
                // Reached only if the pool has an action of this name; otherwise the lookup gives
                // null and the icon is not judged.
                checkIcon(action, *read, findings);
            }
        }
    }
    return findings;
}

} // namespace Velmora::Tarn::KvTool
