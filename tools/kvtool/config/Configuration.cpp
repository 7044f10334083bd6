/*
 * Reads configuration files and finds the one that governs a path. Configuration::read() checks
 * the file, sets its location and then lets readSettings() fill in the rest, giving up at the
 * first entry it does not accept. Configurations sits on top: of() picks the given file or
 * searches upwards with nearest(), and load() reads each file once. Results are cached, failures
 * included, and the pointers handed out stay owned by that cache.
 */
#include "config/Configuration.h"

#include "config/ConfigurationKeys.h"
#include "reporting/Output.h"
#include "reporting/Rules.h"
#include "reporting/Suggestion.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace Velmora::Tarn::KvTool {

namespace {

QStringList knownKeys()
{
    QStringList keys;
    for (const ConfigurationKey& each : ConfigurationKeys)
        keys.append(each.key);
    for (const QString& name : ruleNames())
        keys.append(RulesSection + QLatin1Char('/') + name);
    return keys;
}

// A list value: "a, b" and a single "a" alike, each trimmed.
QStringList listOf(const QSettings& settings, const QString& key)
{
    // Blank entries are dropped, so "a,,b" gives two values, and a key that is absent gives an
    // empty list.
    QStringList values;
    for (const QString& value : settings.value(key).toStringList()) {
        if (!value.trimmed().isEmpty())
            values.append(value.trimmed());
    }
    return values;
}

std::optional<RuleSetting> ruleSetting(const QString& value)
{
    // The comparison is exact, so "On" is not accepted. "error" and "warning" also switch the rule
    // on, while "on" leaves the severity unset so that the rule keeps its own.
    if (value == RuleOn)
        return RuleSetting{true, std::nullopt};
    if (value == RuleOff)
        return RuleSetting{false, std::nullopt};
    if (value == RuleError)
        return RuleSetting{true, Severity::Error};
    if (value == RuleWarning)
        return RuleSetting{true, Severity::Warning};
    return std::nullopt;
}

// What the settings say, into configuration; why not, when they say what kvtool does not know.
QString readSettings(const QSettings& settings, Configuration& configuration)
{
    const QStringList known = knownKeys();
    for (const QString& key : settings.allKeys()) {
        if (!known.contains(key))
            return QStringLiteral("unknown key %1%2").arg(quotedName(key), didYouMean(key, known));
        if (!key.startsWith(RulesSection + QLatin1Char('/')))
            continue;
        const QString value = settings.value(key).toString().trimmed();
        const std::optional<RuleSetting> setting = ruleSetting(value);
        // QSettings turns a value with a comma into a string list, so "on,off" arrives as two
        // entries. Such a list is refused by its type, and the message joins it again to show what
        // was written.
        if (!setting || settings.value(key).userType() == QMetaType::QStringList) {
            return QStringLiteral("%1 is %2: use %3, %4, %5 or %6")
                .arg(key, quotedName(settings.value(key).toStringList().join(QLatin1Char(','))), RuleOn, RuleOff,
                    RuleError, RuleWarning);
        }
        configuration.rules[ruleNamed(key.mid(RulesSection.size() + 1))->id] = *setting;
    }
    // Relative entries count from the configuration file's directory, not from the working
    // directory, so read() must have set directory before this runs. In /a/b/.kvtool, "../t"
    // stands for /a/t.
    const QDir directory(configuration.directory);
    for (const QString& dir : listOf(settings, TemplatesKey)) {
        const QString absolute = QDir::cleanPath(directory.absoluteFilePath(dir));
        if (!QFileInfo(absolute).isDir())
            return QStringLiteral("%1 %2: no such directory").arg(QString(TemplatesKey), dir);
        configuration.templateDirectories.append(absolute);
    }
    configuration.commands = listOf(settings, CommandsKey);
    for (const QString& pattern : listOf(settings, ExcludeKey))
        configuration.excluded.append(PathPattern(pattern));
    return QString();
}

} // namespace

std::optional<Configuration> Configuration::read(const QString& file, QString& error)
{
    const QFileInfo info(file);
    // QSettings would wait on a pipe, and reads a directory as nothing.
    if (!info.isFile() || !info.isReadable()) {
        error = QStringLiteral("%1: %2").arg(
            file, info.exists() ? QStringLiteral("cannot be read") : QStringLiteral("no such file"));
        return std::nullopt;
    }
    Configuration configuration;
    configuration.file = QDir::cleanPath(info.absoluteFilePath());
    configuration.directory = QDir::cleanPath(info.absolutePath());
    QSettings settings(configuration.file, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 reads INI files as Latin-1 unless told otherwise; Qt 6 reads UTF-8 and no longer has
    // this function. The codec must be set before any key is read.
    settings.setIniCodec("UTF-8");
#endif
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("%1: is no INI file that QSettings reads").arg(file);
        return std::nullopt;
    }
    // On a problem the configuration may be half filled; it is dropped here, so callers get a
    // complete one or none.
    const QString problem = readSettings(settings, configuration);
    if (!problem.isEmpty()) {
        error = file + QStringLiteral(": ") + problem;
        return std::nullopt;
    }
    return configuration;
}

bool Configuration::excludes(const QString& path) const
{
    // Patterns are matched against the path relative to the configuration. For the directory /a/c,
    // the path /a/b/x becomes "../b/x" and is out of reach. The test includes the slash so that a
    // name such as "..x" still counts as inside. A path on another Windows drive stays absolute
    // and is ruled out too.
    const QString relative = QDir(directory).relativeFilePath(path);
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") || QDir::isAbsolutePath(relative))
        return false;
    return std::any_of(
        excluded.cbegin(), excluded.cend(), [&](const PathPattern& pattern) { return pattern.matches(relative); });
}

Configurations::Configurations(const std::optional<QString>& given)
    : m_given(given)
{
}

const Configuration* Configurations::of(const QString& path)
{
    if (!m_given)
        return nullptr;
    if (!m_given->isEmpty())
        return load(*m_given);
    // A directory is searched from itself, anything else from the directory that holds it,
    // including a path that does not exist.
    const QFileInfo info(path);
    return nearest(QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
}

QList<const Configuration*> Configurations::met() const
{
    return m_met;
}

// A file that fails is stored as null, so it is not read again and later calls return null at
// once. Only the first failure's message is kept. The raw pointers in m_met and m_directories
// point to objects owned by m_files, whose entries must therefore not be removed or replaced while
// this object lives.
const Configuration* Configurations::load(const QString& file)
{
    const auto known = m_files.constFind(file);
    if (known != m_files.cend())
        return known->get();
    QString error;
    std::optional<Configuration> read = Configuration::read(file, error);
    std::shared_ptr<const Configuration> loaded;
    if (read) {
        loaded = std::make_shared<const Configuration>(std::move(*read));
        m_met.append(loaded.get());
    } else if (m_error.isEmpty()) {
        m_error = error;
    }
    m_files.insert(file, loaded);
    return loaded.get();
}

// Climbs by recursion and remembers the answer for every directory on the way. If only /a holds a
// configuration, asking for /a/b/c stores it for /a/b/c, /a/b and /a, and a later file in /a/b
// needs no disk access.
const Configuration* Configurations::nearest(const QString& directory)
{
    const auto known = m_directories.constFind(directory);
    if (known != m_directories.cend())
        return *known;
    const QString candidate = QDir(directory).filePath(ConfigurationFileName);
    const Configuration* found = nullptr;
    if (QFileInfo::exists(candidate)) {
        // A file that exists ends the search even when it cannot be read; a configuration further
        // up does not step in for it.
        found = load(candidate);
    } else {
        const QString parent = QFileInfo(directory).path();
        // The parent of the root is the root itself, which is where the climb stops with null.
        if (parent != directory)
            found = nearest(parent);
    }
    m_directories.insert(directory, found);
    return found;
}

} // namespace Velmora::Tarn::KvTool
