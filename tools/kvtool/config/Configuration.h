#ifndef KVTOOL_CONFIGURATION_H
#define KVTOOL_CONFIGURATION_H

#include "config/PathPattern.h"
#include "reporting/Rule.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace Velmora::Tarn::KvTool {

// What a configuration file says of one rule.
struct RuleSetting
{
    bool enabled = true;
    // None for the rule's own.
    std::optional<Severity> severity;
};

// A configuration file (.kvtool) in the INI format that QSettings reads; its
// keys are those of ConfigurationKeys.h.
struct Configuration
{
    // Absolute.
    QString file;
    QString directory;
    std::map<RuleId, RuleSetting> rules;
    // Absolute.
    QStringList templateDirectories;
    QStringList commands;
    QList<PathPattern> excluded;

    // The configuration in file; none, with error set, when it cannot be read
    // or says what kvtool does not know.
    static std::optional<Configuration> read(const QString& file, QString& error);

    // Whether path (absolute, clean) lies below the directory and one of the excluded patterns matches it.
    bool excludes(const QString& path) const;
};

// The configurations of a run: the one given (--config), none (--no-config),
// or for each path the nearest .kvtool in its directory or one above it,
// each file read once.
class Configurations
{
public:
    // given: the file of --config; empty to look for them; none for --no-config.
    explicit Configurations(const std::optional<QString>& given);

    // The configuration of the file or directory at path; null for none, or
    // when the one found cannot be read (error() says why).
    const Configuration* of(const QString& path);
    // Every configuration met so far, in the order met.
    QList<const Configuration*> met() const;

    // Why the first configuration that could not be read cannot be; empty while every one could.
    QString error() const { return m_error; }

private:
    const Configuration* load(const QString& file);
    const Configuration* nearest(const QString& directory);

    std::optional<QString> m_given;
    QHash<QString, std::shared_ptr<const Configuration>> m_files;
    QList<const Configuration*> m_met;
    QHash<QString, const Configuration*> m_directories;
    QString m_error;
};

} // namespace Velmora::Tarn::KvTool

#endif
