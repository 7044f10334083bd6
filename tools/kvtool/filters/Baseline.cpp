/*
 * Stores findings as counted entries in a JSON file and later subtracts them from the findings of
 * another run. write() groups findings by file, rule and fingerprint; read() turns the entries
 * into a count per key, and newOf() uses those counts up. Both sides must arrive at equal keys,
 * which rest on the baseline file's own directory, the rule names and the fingerprint text. The
 * findings need their fingerprints set before write() or newOf() is called.
 */
#include "filters/Baseline.h"

#include "file/AtomicFile.h"
#include "filters/Fingerprint.h"
#include "input/InputRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace Velmora::Tarn::KvTool {

namespace {

const QString Kind = QStringLiteral("baseline");
constexpr int FormatVersion = 1;

QString directoryOf(const QString& file)
{
    return QFileInfo(file).absoluteDir().absolutePath();
}

QString relativeFile(const QString& directory, const QString& file)
{
    // A relative file is resolved against the working directory first, then expressed from the
    // baseline's: with a baseline in /p, /p/a/x.tcmd becomes a/x.tcmd.
    return QDir(directory).relativeFilePath(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
}

QString keyOf(const QString& rule, const QString& file, const QString& fingerprint)
{
    return rule + QLatin1Char('\n') + file + QLatin1Char('\n') + fingerprint;
}

// What a baseline file holds of one fingerprint.
struct Entry
{
    int count = 0;
    QString message;
};

} // namespace

Baseline::Baseline(const QString& directory)
    : m_directory(directory)
{
}

std::optional<Baseline> Baseline::read(const QString& file, QString& error)
{
    QFile device(file);
    if (!QFileInfo(file).isFile() || !device.open(QIODevice::ReadOnly)) {
        error = QFileInfo::exists(file) ? QStringLiteral("cannot be read: ") + device.errorString()
                                        : QStringLiteral("no such file");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(device.readAll(), &parseError);
    const QJsonObject root = document.object();
    // A missing member gives an undefined value, and a root that is no object gives an empty one,
    // so both fail these comparisons.
    if (document.isNull() || root.value(QLatin1String("kvtool")) != Kind
        || root.value(QLatin1String("version")) != FormatVersion) {
        error = QStringLiteral("is no kvtool baseline (version %1)").arg(FormatVersion);
        return std::nullopt;
    }
    Baseline baseline(directoryOf(file));
    const QJsonArray findings = root.value(QLatin1String("findings")).toArray();
    for (const auto& value : findings) {
        const QJsonObject entry = value.toObject();
        // An absent or non-numeric count reads as 1, and zero or less is raised to 1 below;
        // entries with the same key add up, so 2 and 1 give 3.
        const int count = entry.value(QLatin1String("count")).toInt(1);
        baseline.m_counts[keyOf(entry.value(QLatin1String("rule")).toString(),
            entry.value(QLatin1String("file")).toString(), entry.value(QLatin1String("fingerprint")).toString())] +=
            qMax(1, count);
    }
    return baseline;
}

bool Baseline::keeps(RuleId rule)
{
    return !isUnreadInput(rule);
}

int Baseline::keptCount(const Findings& findings)
{
    // Counts findings, not entries: three that share a key count as 3, though write() makes one
    // entry of them.
    return static_cast<int>(
        std::count_if(findings.cbegin(), findings.cend(), [](const Finding& each) { return keeps(each.rule); }));
}

Findings Baseline::unkeptOf(const Findings& findings)
{
    Findings unkept;
    for (const Finding& finding : findings) {
        if (!keeps(finding.rule))
            unkept.append(finding);
    }
    return unkept;
}

bool Baseline::write(const QString& file, const Findings& findings, QString& error)
{
    const QString directory = directoryOf(file);
    // Sorted by file, rule and fingerprint, as the keys sort.
    QMap<QStringList, Entry> entries;
    for (const Finding& finding : findings) {
        if (!keeps(finding.rule))
            continue;
        Entry& entry = entries[{
            relativeFile(directory, finding.file), rule(finding.rule).name, fingerprintText(finding.fingerprint)}];
        ++entry.count;
        // Findings under one key can differ in their wording; the first message that is not empty
        // stands for them all.
        if (entry.message.isEmpty())
            entry.message = finding.message;
    }
    QJsonArray array;
    for (auto each = entries.cbegin(); each != entries.cend(); ++each) {
        array.append(QJsonObject{{QStringLiteral("file"), each.key().at(0)}, {QStringLiteral("rule"), each.key().at(1)},
            {QStringLiteral("fingerprint"), each.key().at(2)}, {QStringLiteral("count"), each->count},
            {QStringLiteral("message"), each->message}});
    }
    const QJsonObject document{{QStringLiteral("kvtool"), Kind}, {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("findings"), array}};

    Kv::AtomicFile saved(file);
    if (!saved.open()) {
        error = saved.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // A short write does not return here but reaches commit() as false, so the error text is taken
    // from saved in either case.
    const bool written = saved.device()->write(bytes) == bytes.size();
    if (!saved.commit(written)) {
        error = saved.errorString();
        return false;
    }
    return true;
}

QString Baseline::key(const Finding& finding) const
{
    return keyOf(
        rule(finding.rule).name, relativeFile(m_directory, finding.file), fingerprintText(finding.fingerprint));
}

Findings Baseline::newOf(const Findings& findings) const
{
    // A copy, since the counts are used up below and the next call must start from the full ones
    // again.
    QHash<QString, int> left = m_counts;
    Findings fresh;
    for (const Finding& finding : findings) {
        if (keeps(finding.rule)) {
            const auto count = left.find(key(finding));
            // With a count of 2 and three equal findings, the first two are dropped and the third
            // is reported as new.
            if (count != left.end() && *count > 0) {
                --*count;
                continue;
            }
        }
        fresh.append(finding);
    }
    return fresh;
}

} // namespace Velmora::Tarn::KvTool
