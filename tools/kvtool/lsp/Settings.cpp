/*
 * Turns the JSON that a client sends into a new Settings value, starting from a copy of the one it
 * is called on. The keys are taken one by one: a missing or null key leaves its part of the copy
 * as it was, and so does a malformed one, which also adds a sentence to problems. One bad key
 * therefore does not lose the others.
 */
#include "lsp/Settings.h"

#include "reporting/Rules.h"
#include "reporting/Suggestion.h"

#include <QDir>
#include <QJsonArray>

#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

const QString Section = QStringLiteral("kvtool");
const QString EnableKey = QStringLiteral("enable");
const QString DisableKey = QStringLiteral("disable");
const QString TemplatesKey = QStringLiteral("templates");
const QString CommandsKey = QStringLiteral("commands");
const QString IconsKey = QStringLiteral("icons");
const QString DebounceKey = QStringLiteral("debounce");

// The longest wait after a change: beyond it, a client would think the server gone.
constexpr int LongestDebounce = 10000;

// The texts of a list setting; none, with a problem, when it is no list of texts.
std::optional<QStringList> textsOf(const QJsonObject& json, const QString& key, QStringList& problems)
{
    const QJsonValue value = json.value(key);
    // Not given, so no problem is added. An empty list differs: it is returned, and for the
    // directories and commands it replaces what was set.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QStringList texts;
    // toArray() gives an empty array for a value of another type, so only this flag catches that
    // case. One item that is no text rejects the whole list.
    bool ok = value.isArray();
    for (const QJsonValue item : value.toArray()) {
        ok = ok && item.isString();
        texts.append(item.toString());
    }
    if (!ok) {
        problems.append(QStringLiteral("the setting \"%1\" must be a list of texts").arg(key));
        return std::nullopt;
    }
    return texts;
}

// Relative paths are resolved against the process's current directory at the time of the call.
QStringList absoluteDirectories(const QStringList& dirs)
{
    QStringList absolute;
    for (const QString& dir : dirs)
        absolute.append(QDir::cleanPath(QDir(dir).absolutePath()));
    return absolute;
}

// An unknown name is reported and skipped, and the names after it still count.
void switchRules(std::map<RuleId, bool>& rules, const QStringList& names, bool on, QStringList& problems)
{
    for (const QString& name : names) {
        if (const Rule* found = ruleNamed(name)) {
            rules[found->id] = on;
            continue;
        }
        problems.append(
            QStringLiteral("unknown rule \"%1\"%2").arg(name, didYouMean(name, ruleNames(), QLatin1Char('"'))));
    }
}

} // namespace

Settings Settings::updatedBy(const QJsonObject& given, QStringList& problems) const
{
    const QJsonObject json = given.value(Section).isObject() ? given.value(Section).toObject() : given;
    Settings updated = *this;
    if (const std::optional<QStringList> names = textsOf(json, EnableKey, problems))
        switchRules(updated.rules, *names, true, problems);
    // Taken after the enabled rules, so a rule named in both lists ends up off.
    if (const std::optional<QStringList> names = textsOf(json, DisableKey, problems))
        switchRules(updated.rules, *names, false, problems);
    if (const std::optional<QStringList> dirs = textsOf(json, TemplatesKey, problems))
        updated.templateDirectories = absoluteDirectories(*dirs);
    if (const std::optional<QStringList> names = textsOf(json, CommandsKey, problems))
        updated.commands = *names;
    if (const std::optional<QStringList> dirs = textsOf(json, IconsKey, problems))
        updated.iconDirectories = absoluteDirectories(*dirs);
    const QJsonValue debounce = json.value(DebounceKey);
    // Both ends are allowed: 10000 is taken, while 10001 is reported and the earlier wait stays.
    if (debounce.isDouble() && debounce.toDouble() >= 0 && debounce.toDouble() <= LongestDebounce)
        updated.debounceMilliseconds = debounce.toInt();
    else if (!debounce.isUndefined() && !debounce.isNull())
        problems.append(QStringLiteral("the setting \"%1\" must be a number of milliseconds from 0 to %2")
                            .arg(DebounceKey)
                            .arg(LongestDebounce));
    return updated;
}

} // namespace Velmora::Tarn::KvTool::Lsp
