#include "ActionChecks.h"

#include "ActionFileNames.h"
#include "ActionFileScan.h"
#include "Output.h"

#include <tarnkv/Action.h>


#include <algorithm>
#include <iterator>

namespace Velmora::Tarn::KvTool {

namespace {

using namespace ActionFileNames;

Finding at(const ScannedAction& action, Severity severity, const QString& message)
{
    return {action.file, action.line, action.column, severity, message};
}

Finding at(const ScannedAction& action, const ScannedElement& element, Severity severity, const QString& message)
{
    return {action.file, element.line, element.column, severity, message};
}

// A known name that differs from name only in letter case; empty when there is none.
template<size_t Size>
QString sameIgnoringCase(const QString& name, const QLatin1String (&names)[Size])
{
    const auto found = std::find_if(std::begin(names), std::end(names),
        [&](const QLatin1String& known) { return name.compare(known, Qt::CaseInsensitive) == 0; });
    return found == std::end(names) ? QString() : QString(*found);
}

QString typeText(const QString& type)
{
    return type.isEmpty() ? QStringLiteral("a plain action (no type)") : QStringLiteral("type ") + quoted(type);
}

void checkName(const ScannedAction& action, Findings& findings)
{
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

void checkType(const ScannedAction& action, Findings& findings)
{
    if (std::find(std::begin(KnownTypes), std::end(KnownTypes), action.type) != std::end(KnownTypes))
        return;
    const QString known = sameIgnoringCase(action.type, KnownTypes);
    if (!known.isEmpty()) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("type %1 makes a plain action: types are case-sensitive, did you mean %2?")
                .arg(quoted(action.type), quoted(known))));
    }
}

void checkForm(const ScannedAction& action, Findings& findings)
{
    for (const QString& attribute : action.unknownAttributes) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("attribute %1 is not part of the format and is ignored").arg(quotedName(attribute))));
    }
    QHash<QString, const ScannedElement*> counted;
    for (const ScannedElement& element : action.elements) {
        if (!element.known) {
            QString message = QStringLiteral("element %1 is not part of the format and is ignored")
                                  .arg(quotedName(element.name));
            const QString known = element.parent == TextElement ? sameIgnoringCase(element.name, TextChildElements)
                                                                 : sameIgnoringCase(element.name, ActionTextElements);
            if (!known.isEmpty())
                message += QStringLiteral(": names are case-sensitive, did you mean %1?").arg(quotedName(known));
            findings.append(at(action, element, Severity::Warning, message));
            continue;
        }
        // Text elements merge; a text given twice keeps the later one.
        if (element.name == TextElement)
            continue;
        const ScannedElement* last = action.element(element.name, element.parent);
        if (last != &element) {
            findings.append(at(action, element, Severity::Warning,
                QStringLiteral("%1 is given again at line %2, which replaces this one")
                    .arg(quotedName(element.name))
                    .arg(last->line)));
        }
    }
}

// Elements that only one type reads.
void checkTypeElements(const ScannedAction& action, Findings& findings)
{
    const struct {
        QLatin1String element;
        QLatin1String type;
    } readOnlyBy[] = {{WidgetElement, WidgetType}, {MapperElement, WidgetType}, {CheckedElement, ToggleType},
        {OptionsElement, ToggleType}};
    for (const auto& rule : readOnlyBy) {
        const ScannedElement* element = action.element(rule.element, ActionElement);
        if (element && action.type != rule.type) {
            findings.append(at(action, *element, Severity::Warning,
                QStringLiteral("%1 is ignored for %2: only type %3 reads it")
                    .arg(quotedName(rule.element), typeText(action.type), quoted(rule.type))));
        }
    }
    if (action.type == ToggleType) {
        const ScannedElement* checked = action.element(CheckedElement, ActionElement);
        if (checked && checked->text != TrueText && checked->text != FalseText) {
            findings.append(at(action, *checked, Severity::Warning,
                QStringLiteral("'Checked' is %1, which reads as unchecked: only \"true\" checks")
                    .arg(quoted(checked->text))));
        }
    }
    if (action.type == WidgetType) {
        for (const QLatin1String& needed : {WidgetElement, MapperElement}) {
            if (action.text(needed, ActionElement).trimmed().isEmpty()) {
                findings.append(at(action, Severity::Error,
                    QStringLiteral("\"widget\" action without %1: clone() makes no widget for it")
                        .arg(quotedName(needed))));
            }
        }
    } else if (action.text(ScriptElement, ActionElement).trimmed().isEmpty()) {
        findings.append(at(action, Severity::Warning,
            QStringLiteral("empty script: triggering the action issues an empty command")));
    }
}

// Only the definition that the pool kept has an icon to look at.
void checkIcon(const ScannedAction& action, const Kv::Action& read, Findings& findings)
{
    const ScannedElement* icon = action.element(IconElement, ActionElement);
    if (!icon || icon->text.isEmpty() || !read.iconName().isEmpty())
        return;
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
            const ScannedAction* kept = definitions.value(action.name).last();
            if (kept != &action) {
                findings.append(at(action, Severity::Warning,
                    QStringLiteral("action %1 is defined again at %2:%3, and the definition read last wins")
                        .arg(quotedName(action.name), kept->file)
                        .arg(kept->line)));
            } else if (const Kv::Action* read = actions.value(action.name)) {
                checkIcon(action, *read, findings);
            }
        }
    }
    return findings;
}

} // namespace Velmora::Tarn::KvTool
