#ifndef KVTOOL_FILERULES_H
#define KVTOOL_FILERULES_H

#include "reporting/Finding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace Velmora::Tarn::KvTool {

class Configurations;
struct Configuration;

// Which rules run on each file and at what severity, which files are left
// out, and what the configurations give for tqrb-unknown-command: the rules
// that the options switch on or off win over each file's configuration, and
// a configuration's over a rule's default. The command line's options and a
// language client's settings are such options.
class FileRules
{
public:
    // Every rule as by default; no configuration.
    FileRules();
    // given: the configuration file for every path; empty to look for the
    // nearest .kvtool above each; none to read none. rules: whether the
    // options switch a rule on. named: the paths given, which no
    // configuration excludes; their configurations are met first.
    FileRules(const std::optional<QString>& given, std::map<RuleId, bool> rules, const QStringList& named);

    // Whether the rule runs on any file met so far.
    bool isEnabled(RuleId rule) const;
    // Whether the rule runs on file.
    bool isEnabledFor(const QString& file, RuleId rule) const;
    // Whether the rule runs on file for a command that judges the rules
    // judged: one of them, or a suppression's own, and enabled there.
    bool runsOn(const QString& file, RuleId rule, const QList<RuleId>& judged) const;
    // The findings of the rules that run on their files, in their order, each
    // with the severity its configuration gives; none of the excluded files.
    Findings enabledOf(const Findings& findings) const;

    // Whether the configuration of path excludes it: never a path named.
    bool isExcluded(const QString& path) const;
    // files without the excluded ones.
    QStringList withoutExcluded(const QStringList& files) const;
    // What the configurations met so far give, for tqrb-unknown-command:
    // the template directories (absolute) and the commands.
    QStringList configuredTemplateDirectories() const;
    QStringList configuredCommands() const;

    // Why the first configuration met that cannot be read cannot be; empty while each one can.
    QString error() const;

private:
    const Configuration* configurationOf(const QString& path) const;
    // The lists of every configuration met so far, one after the other.
    QStringList configuredLists(QStringList Configuration::*list) const;
    // What the options say of the rule: none for nothing, else whether it runs.
    std::optional<bool> optionFor(RuleId rule) const;

    std::map<RuleId, bool> m_options;
    // Absolute and clean.
    QStringList m_named;
    // Shared by copies: each configuration file is read once.
    std::shared_ptr<Configurations> m_configurations;
};

} // namespace Velmora::Tarn::KvTool

#endif
