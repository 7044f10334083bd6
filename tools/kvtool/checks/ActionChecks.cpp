/*
 * Judges scanned action definitions against the action file format and against what the pool made
 * of them. checkActions() first indexes the definitions by name, then goes through them in reading
 * order and runs the small check functions on each, which append to one shared list of findings.
 * The scan tells what the files say, while the pool's actions are needed only to learn whether an
 * icon was found. A definition that a later one replaces still gets the checks of its form, but
 * not that of its icon.
 */
#include "checks/ActionChecks.h"

#include "checks/ActionRules.h"
#include "input/InputRules.h"
#include "reporting/Output.h"
#include "reporting/Rules.h"
#include "reporting/Suggestion.h"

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

// At the action's start tag, the token: the element, or what token says.
Finding findingAt(const ScannedAction& action, RuleId rule, const QString& message, const Token& token = {})
{
    Finding finding{action.file, action.place.line, action.place.column, rule, message, std::nullopt};
    // Kind None, from the default argument, stands for the action's element itself. A caller that
    // knows the culprit more exactly passes it, as checkType() does with the attribute's value.
    finding.token = token.kind == Token::Kind::None ? Token{Token::Kind::Element, QString(), ActionElement, QString()}
                                                    : token;
    return finding;
}

// At the element's start tag, the element the token; fix, when given, renames it.
Finding findingAt(const ScannedAction& action, const ScannedElement& element, RuleId rule, const QString& message,
    const QString& fix = QString())
{
    Finding finding{action.file, element.place.line, element.place.column, rule, message, std::nullopt};
    finding.token = {Token::Kind::Element, QString(), element.name, fix};
    return finding;
}

// Takes the file separately, because the other place may lie in another file, as with an action
// defined again.
RelatedPlace noteAt(const QString& file, const Kv::XmlPlace& place, const QString& message)
{
    return {file, place.line, place.column, message};
}

QString typeText(const QString& type)
{
    return type.isEmpty() ? QStringLiteral("a plain action (no type)") : QStringLiteral("type ") + quoted(type);
}

void checkName(const ScannedAction& action, Findings& findings)
{
    // A missing name and an empty one get the same finding, and the return keeps the prefix check
    // from reporting the action a second time.
    if (!action.hasName || action.name.isEmpty()) {
        findings.append(findingAt(action, RuleId::TqrbUnnamed,
            QStringLiteral("action without a name: give it name=\"%1...\"").arg(NamePrefix)));
        return;
    }
    if (!action.name.startsWith(NamePrefix)) {
        findings.append(findingAt(action, RuleId::TqrbNamePrefix,
            QStringLiteral("action %1 does not start with \"%2\": ActionPool::action() looks such a name up as a "
                           "script, not as a name")
                .arg(quotedName(action.name), NamePrefix)));
    }
}

// Any other type makes a plain action, and files name plain actions freely
// ("normal"); a type close to one of the format's is a slip, though.
void checkType(const ScannedAction& action, Findings& findings)
{
    // An empty type is a plain action by intent, and a known one needs no advice.
    if (action.type.isEmpty() || Kv::namesIn(KnownTypes).contains(action.type))
        return;
    // Empty when nothing is close enough, as for a freely chosen type, which is then accepted
    // without a finding.
    const QString known = closestName(action.type, Kv::namesIn(KnownTypes));
    if (known.isEmpty())
        return;
    // Tells "Widget" for "widget", where only the case differs, from a real misspelling, so that
    // the message can name the cause.
    const bool caseOnly = known.compare(action.type, Qt::CaseInsensitive) == 0;
    // A plain action may bear any type, so the suggestion is no certain fix.
    findings.append(findingAt(action, RuleId::TqrbUnknownType,
        QStringLiteral("type %1 makes a plain action: %2did you mean %3?")
            .arg(quoted(action.type), caseOnly ? QStringLiteral("types are case-sensitive, ") : QString(),
                quoted(known)),
        {Token::Kind::AttributeValue, TypeAttribute, action.type, QString()}));
}

void checkForm(const ScannedAction& action, Findings& findings)
{
    for (const QString& attribute : action.unknownAttributes) {
        const QStringList known{NameAttribute, TypeAttribute};
        // didYouMean() adds the suggestion to the words of the message, while onlyClosestName()
        // supplies the replacement that the token carries.
        findings.append(findingAt(action, RuleId::TqrbUnknownAttribute,
            QStringLiteral("attribute %1 is not part of the format and is ignored: an action takes %2 and %3%4")
                .arg(quotedName(attribute), quotedName(NameAttribute), quotedName(TypeAttribute),
                    didYouMean(attribute, known)),
            {Token::Kind::Attribute, attribute, attribute, onlyClosestName(attribute, known)}));
    }
    for (const ScannedElement& element : action.elements) {
        if (!element.isKnown()) {
            // The candidates are the elements that this parent takes, so the same misspelling can
            // get different suggestions in different places.
            const QStringList known = childElements(element.parent);
            const QString closest = closestName(element.name, known);
            QString message =
                QStringLiteral("element %1 is not part of the format and is ignored").arg(quotedName(element.name));
            // The closest name differs in case alone, so the message says that case matters.
            if (!closest.isEmpty() && closest.compare(element.name, Qt::CaseInsensitive) == 0)
                message += QStringLiteral(": names are case-sensitive, did you mean %1?").arg(quotedName(closest));
            else if (!closest.isEmpty())
                message += QStringLiteral(": did you mean %1?").arg(quotedName(closest));
            findings.append(
                findingAt(action, element, RuleId::TqrbUnknownElement, message, onlyClosestName(element.name, known)));
            continue;
        }
        // Text elements merge; a text given twice keeps the later one.
        if (!element.format)
            continue;
        // The occurrence that counts for this text, which is the last one.
        const ScannedElement* last = action.element(element.format->text);
        // Compares addresses, not contents, so element has to be a reference into action.elements
        // and not a copy. Of three occurrences, the first two are each reported and point to the
        // third.
        if (last != &element) {
            Finding finding = findingAt(action, element, RuleId::TqrbRepeatedElement,
                QStringLiteral("%1 is given again at line %2, which replaces this one")
                    .arg(quotedName(element.name))
                    .arg(last->place.line));
            finding.related.append(
                noteAt(action.file, last->place, QStringLiteral("the %1 that counts").arg(quotedName(element.name))));
            findings.append(finding);
        }
    }
}

// Elements that only one type reads.
void checkTypeElements(const ScannedAction& action, Findings& findings)
{
    // Driven by the format's table: an element with an empty onlyForType is read for any type and
    // is passed over. A new element tied to one type needs only its table entry.
    for (const TextElementFormat& format : TextElements) {
        if (format.onlyForType.isEmpty())
            continue;
        const ScannedElement* element = action.element(format.text);
        if (element && action.type != format.onlyForType) {
            findings.append(findingAt(action, *element, RuleId::TqrbIgnoredElement,
                QStringLiteral("%1 is ignored for %2: only type %3 reads it")
                    .arg(quotedName(format.name), typeText(action.type), quoted(format.onlyForType))));
        }
    }
    if (action.type == ToggleType) {
        const ScannedElement* checked = action.element(ActionText::Checked);
        // A toggle without the element is not reported. The text is compared exactly, so a value
        // that differs from the two in case alone is reported as well.
        if (checked && checked->text != TrueValue && checked->text != FalseValue) {
            findings.append(findingAt(action, *checked, RuleId::TqrbCheckedText,
                QStringLiteral("%1 is %2, which reads as unchecked: only %3 checks")
                    .arg(quotedName(CheckedElement), quoted(checked->text), quoted(TrueValue))));
        }
    }
    if (action.type == WidgetType) {
        // The two are tested one by one, so an action that lacks both gets two findings.
        for (const ActionText needed : {ActionText::Widget, ActionText::Mapper}) {
            // Trimmed, so that an element holding only white space counts as missing.
            if (action.text(needed).trimmed().isEmpty()) {
                // Placed at the action, since an element that is missing has no place of its own.
                findings.append(findingAt(action, RuleId::TqrbWidgetIncomplete,
                    QStringLiteral("%1 action without %2: clone() makes no widget for it")
                        .arg(quoted(WidgetType), quotedName(textElement(needed).name))));
            }
        }
    } else if (action.text(ActionText::Script).trimmed().isEmpty()) {
        findings.append(findingAt(action, RuleId::TqrbEmptyScript,
            QStringLiteral("empty script: triggering the action issues an empty command")));
    }
}

void checkCommand(const ScannedAction& action, const QStringList& known, Findings& findings)
{
    // Blank scripts end here because checkTypeElements() has already reported them, and "widget"
    // actions because their script is not what they are judged by.
    const QString script = action.text(ActionText::Script).trimmed();
    if (action.type == WidgetType || script.isEmpty())
        return;
    const QString command = issuedCommand(script);
    // The comparison is exact and covers the command alone; the words after it are not checked.
    if (known.contains(command))
        return;
    const ScannedElement* element = action.element(ActionText::Script);
    const QString message = QStringLiteral("script %1 names no template of --templates and no --command %2%3")
                                .arg(quoted(script), quoted(command), didYouMean(command, known, QLatin1Char('"')));
    // Points at the script element when the scan has one, else at the action's start tag.
    findings.append(element ? findingAt(action, *element, RuleId::TqrbUnknownCommand, message)
                            : findingAt(action, RuleId::TqrbUnknownCommand, message));
}

// Only the definition that the pool kept has an icon to look at.
void checkIcon(const ScannedAction& action, const Kv::Action& read, Findings& findings)
{
    const ScannedElement* icon = action.element(ActionText::Icon);
    // An icon that is named in the file while the pool's action has no icon name was not found.
    // The action passed as read therefore has to stem from this very definition, or the two would
    // not belong together.
    if (!icon || icon->text.isEmpty() || !read.iconName().isEmpty())
        return;
    const QStringList dirs = Kv::Action::iconDirList();
    findings.append(findingAt(action, *icon, RuleId::TqrbIconNotFound,
        QStringLiteral("icon %1 is not found%2")
            .arg(quoted(icon->text), dirs.isEmpty() ? QStringLiteral(" (no icon directories given: --icons DIR)")
                                                    : QStringLiteral(" in ") + dirs.join(QStringLiteral(", ")))));
}

} // namespace

QString issuedCommand(const QString& script)
{
    // Empty sections are skipped, so "  open  file" gives "open", and a script of spaces alone
    // gives an empty string. Only the space separates words here.
    return script.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// The addresses of the scanned actions serve as their identity, so scans must stay unchanged
// during the call. Without knownCommands, scripts are not matched against commands; an empty list
// is different, as every script that is not blank would then be reported, apart from those of
// "widget" actions.
Findings checkActions(const QList<ActionFileScan>& scans, const QHash<QString, const Kv::Action*>& actions,
    const std::optional<QStringList>& knownCommands)
{
    // Every definition of each name, in reading order: the last one is the pool's.
    QHash<QString, QList<const ScannedAction*>> definitions;
    // A complete pass before any check, because whether a definition is replaced depends on files
    // that come later.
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
            if (knownCommands)
                checkCommand(action, *knownCommands, findings);
            // The list cannot be empty, as the first pass entered every action, this one included,
            // under its name.
            const ScannedAction* kept = definitions.value(action.name).last();
            // Of three definitions of a name, the first two are each reported with the place of
            // the third, and only the third goes on to the icon check.
            if (kept != &action) {
                Finding finding = findingAt(action, RuleId::TqrbRedefined,
                    QStringLiteral("action %1 is defined again at %2:%3, and the definition read last wins")
                        .arg(quotedName(action.name), kept->file, QString::number(kept->place.line)));
                // Adds the winning definition as a related place, so that a report can lead to
                // both.
                finding.related.append(noteAt(kept->file, kept->place,
                    QStringLiteral("the definition of %1 read last").arg(quotedName(action.name))));
                findings.append(finding);
            } else if (const Kv::Action* read = actions.value(action.name)) {
                // Skipped when the pool has no action of this name, as there is then no result to
                // compare the icon with.
                checkIcon(action, *read, findings);
            }
        }
    }
    return findings;
}

QList<RuleId> actionCheckRules()
{
    // Input rules are included because a file that cannot be read is reported along with the
    // findings about its actions.
    return idsOf(InputRules, ActionRules);
}

} // namespace Velmora::Tarn::KvTool
