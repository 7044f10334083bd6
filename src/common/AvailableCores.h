#ifndef TARNKV_AVAILABLECORES_H
#define TARNKV_AVAILABLECORES_H

#include "common/AutotestExport.h"

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

// Where the process's control groups are told: its own list, and the mount
// points of the cgroup v2 tree and of the v1 cpu controller to look in.
struct CgroupFiles
{
    QString processGroups = QStringLiteral("/proc/self/cgroup");
    QString unifiedRoot = QStringLiteral("/sys/fs/cgroup");
    QStringList cpuControllerRoots{QStringLiteral("/sys/fs/cgroup/cpu"), QStringLiteral("/sys/fs/cgroup/cpu,cpuacct")};
};

// The whole cores that the CPU quota of the process's control group and of
// every group above it allows, the smallest of them and at least 1: cgroup v2
// "cpu.max", or v1 "cpu.cfs_quota_us" over "cpu.cfs_period_us". 0 when no
// group sets a quota, or the files cannot be read.
TARNKV_INTERNAL_EXPORT int cgroupCoreQuota(const CgroupFiles& files = CgroupFiles());

// The cores that this process may use: those of its CPU affinity, no more
// than its control groups' quota allows; at least 1. Work spread over threads
// takes this many, where QThread::idealThreadCount() would count every core
// of the machine.
TARNKV_INTERNAL_EXPORT int availableCores();

} // namespace Velmora::Tarn::Kv

#endif
