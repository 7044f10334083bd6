#include "common/AvailableCores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <climits>
#include <optional>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace Velmora::Tarn::Kv {

namespace {

enum class CgroupVersion {
    Unified,
    CpuController
};

struct ProcessGroup
{
    CgroupVersion version;
    // Relative to the hierarchy's root.
    QString path;
};

// Small files of the kernel's, whose size stat does not tell: read up to their end.
std::optional<QByteArray> contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A line "id:controllers:path" of /proc/self/cgroup: an empty controller list
// is the v2 tree, a list holding "cpu" the v1 cpu controller's. A v1 line wins
// over the v2 one, since it names its controller.
std::optional<ProcessGroup> processGroup(const QByteArray& groups)
{
    std::optional<ProcessGroup> found;
    for (const QByteArray& line : groups.split('\n')) {
        const int firstColon = line.indexOf(':');
        const int secondColon = firstColon < 0 ? -1 : line.indexOf(':', firstColon + 1);
        if (secondColon < 0)
            continue;
        const QByteArray controllers = line.mid(firstColon + 1, secondColon - firstColon - 1);
        const QString path = QFile::decodeName(line.mid(secondColon + 1));
        if (controllers.isEmpty()) {
            if (!found)
                found = ProcessGroup{CgroupVersion::Unified, path};
        } else if (controllers.split(',').contains("cpu")) {
            found = ProcessGroup{CgroupVersion::CpuController, path};
        }
    }
    return found;
}

std::optional<qint64> wholeNumber(const QByteArray& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || number < 0)
        return std::nullopt;
    return number;
}

// The quota of one group, in whole cores: limit over period, rounded down.
std::optional<qint64> coresOf(std::optional<qint64> limit, std::optional<qint64> period)
{
    if (!limit || !period || *period <= 0)
        return std::nullopt;
    return *limit / *period;
}

// v2: "cpu.max" holds "LIMIT PERIOD", LIMIT "max" for none.
std::optional<qint64> unifiedQuota(const QString& groupDir)
{
    const std::optional<QByteArray> content = contentOf(groupDir + QStringLiteral("/cpu.max"));
    if (!content)
        return std::nullopt;
    const QList<QByteArray> fields = content->split('\n').first().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    return coresOf(wholeNumber(fields.at(0)), wholeNumber(fields.at(1)));
}

// v1: the quota in its own file, -1 for none, over the period.
std::optional<qint64> cpuControllerQuota(const QString& groupDir)
{
    const auto numberIn = [&groupDir](const char* name) -> std::optional<qint64> {
        const std::optional<QByteArray> content = contentOf(groupDir + QLatin1Char('/') + QLatin1String(name));
        return content ? wholeNumber(*content) : std::nullopt;
    };
    return coresOf(numberIn("cpu.cfs_quota_us"), numberIn("cpu.cfs_period_us"));
}

// The smallest quota from the group up to the root of its hierarchy.
qint64 smallestQuotaUpFrom(const QString& root, const QString& group, CgroupVersion version)
{
    qint64 smallest = LLONG_MAX;
    QString relative = QDir::cleanPath(QStringLiteral("/") + group);
    for (;;) {
        const QString dir = QDir::cleanPath(root + relative);
        const std::optional<qint64> quota = version == CgroupVersion::Unified ? unifiedQuota(dir)
                                                                              : cpuControllerQuota(dir);
        if (quota)
            smallest = std::min(smallest, *quota);
        if (relative == QLatin1String("/"))
            return smallest;
        relative = QDir::cleanPath(relative + QStringLiteral("/.."));
    }
}

int affinityCores()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return std::max(1, QThread::idealThreadCount());
}

} // namespace

int cgroupCoreQuota(const CgroupFiles& files)
{
    const std::optional<QByteArray> groups = contentOf(files.processGroups);
    const std::optional<ProcessGroup> group = groups ? processGroup(*groups) : std::nullopt;
    if (!group)
        return 0;
    qint64 quota = LLONG_MAX;
    if (group->version == CgroupVersion::Unified) {
        // Only where the v2 tree is mounted at its usual place.
        if (QFile::exists(QDir::cleanPath(files.unifiedRoot + QLatin1Char('/') + group->path)
                          + QStringLiteral("/cgroup.controllers")))
            quota = smallestQuotaUpFrom(files.unifiedRoot, group->path, CgroupVersion::Unified);
    } else {
        // The first of the usual mount points that holds the group.
        for (const QString& root : files.cpuControllerRoots) {
            if (QFileInfo::exists(QDir::cleanPath(root + QLatin1Char('/') + group->path))) {
                quota = smallestQuotaUpFrom(root, group->path, CgroupVersion::CpuController);
                break;
            }
        }
    }
    if (quota == LLONG_MAX)
        return 0;
    return int(std::clamp<qint64>(quota, 1, INT_MAX));
}

int availableCores()
{
    const int affinity = affinityCores();
    const int quota = cgroupCoreQuota();
    return quota > 0 ? std::min(affinity, quota) : affinity;
}

} // namespace Velmora::Tarn::Kv
