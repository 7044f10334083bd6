/*
 * Decides which rules apply to which file, and filters findings and file lists accordingly. Three
 * sources are asked in order: the command-line options, the configuration that governs the file,
 * and the rule's own default. Configurations are looked up on demand, so the answers drawn from
 * all of them together cover those met so far.
 */
#include "config/FileRules.h"

#include "config/Configuration.h"
#include "filters/Suppressions.h"
#include "reporting/Rules.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace Velmora::Tarn::KvTool {

namespace {

QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// No file given means no configuration at all, so only the rules' defaults count.
FileRules::FileRules()
    : m_configurations(std::make_shared<Configurations>(std::nullopt))
{
}

FileRules::FileRules(const std::optional<QString>& given, std::map<RuleId, bool> rules, const QStringList& named)
    : m_options(std::move(rules))
    , m_configurations(std::make_shared<Configurations>(given))
{
    // Looking up each named path now loads its configuration early, so that isEnabled() and the
    // configured lists already see it before a single file is judged.
    for (const QString& path : named) {
        m_named.append(absoluteClean(path));
        m_configurations->of(path);
    }
}

// The lookup may load a file and so change the shared Configurations, although this method is
// const.
const Configuration* FileRules::configurationOf(const QString& path) const
{
    return m_configurations->of(path);
}

QString FileRules::error() const
{
    return m_configurations->error();
}

std::optional<bool> FileRules::optionFor(RuleId rule) const
{
    const auto given = m_options.find(rule);
    return given != m_options.end() ? std::optional<bool>(given->second) : std::nullopt;
}

// Answers for the run as a whole: one configuration that switches the rule on is enough. One that
// switches it off does not make this false, since other files may still need the rule;
// isEnabledFor() settles it for each file.
bool FileRules::isEnabled(RuleId rule) const
{
    if (const std::optional<bool> given = optionFor(rule))
        return *given;
    for (const Configuration* each : m_configurations->met()) {
        const auto setting = each->rules.find(rule);
        if (setting != each->rules.end() && setting->second.enabled)
            return true;
    }
    // The namespace is needed because the parameter hides the function of the same name.
    return KvTool::rule(rule).onByDefault;
}

bool FileRules::isEnabledFor(const QString& file, RuleId rule) const
{
    if (const std::optional<bool> given = optionFor(rule))
        return *given;
    if (const Configuration* configuration = configurationOf(file)) {
        const auto setting = configuration->rules.find(rule);
        if (setting != configuration->rules.end())
            return setting->second.enabled;
    }
    return KvTool::rule(rule).onByDefault;
}

bool FileRules::runsOn(const QString& file, RuleId rule, const QList<RuleId>& judged) const
{
    // Suppression rules need not be listed in judged, but they can still be switched off for the
    // file.
    return (isSuppressionRule(rule) || judged.contains(rule)) && isEnabledFor(file, rule);
}

Findings FileRules::enabledOf(const Findings& findings) const
{
    Findings enabled;
    for (const Finding& finding : findings) {
        if (!isEnabledFor(finding.file, finding.rule) || isExcluded(finding.file))
            continue;
        enabled.append(finding);
        if (const Configuration* configuration = configurationOf(finding.file)) {
            const auto setting = configuration->rules.find(finding.rule);
            // The severity goes onto the copy just appended, not onto the caller's finding. It
            // applies even when the rule runs because of an option: the options decide whether a
            // rule runs, not how severe it is.
            if (setting != configuration->rules.end())
                enabled.last().configuredSeverity = setting->second.severity;
        }
    }
    return enabled;
}

bool FileRules::isExcluded(const QString& path) const
{
    const Configuration* configuration = configurationOf(path);
    if (!configuration || configuration->excluded.isEmpty())
        return false;
    const QString absolute = absoluteClean(path);
    // A path named on the command line is never excluded. The match is on the exact path, so
    // naming a directory does not exempt the files below it. Both sides are absolute and clean, so
    // "./x" and "x" compare equal.
    return !m_named.contains(absolute) && configuration->excludes(absolute);
}

QStringList FileRules::withoutExcluded(const QStringList& files) const
{
    QStringList kept;
    for (const QString& file : files) {
        if (!isExcluded(file))
            kept.append(file);
    }
    return kept;
}

// The member pointer selects which list to collect. The lists are joined in the order the
// configurations were met, and duplicates are kept.
QStringList FileRules::configuredLists(QStringList Configuration::*list) const
{
    QStringList values;
    for (const Configuration* each : m_configurations->met())
        values += each->*list;
    return values;
}

QStringList FileRules::configuredTemplateDirectories() const
{
    return configuredLists(&Configuration::templateDirectories);
}

QStringList FileRules::configuredCommands() const
{
    return configuredLists(&Configuration::commands);
}

} // namespace Velmora::Tarn::KvTool
