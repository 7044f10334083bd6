/*
 * Checks how many cores the process may use, as limited by control groups and by the CPU affinity.
 * The first test writes small cgroup trees into a temporary directory and compares the quota read
 * from them with a table. The second narrows the affinity in a child process and expects
 * availableCores() to be the smaller of the affinity's count and the real quota.
 */
#include "common/AvailableCores.h"
#include "support/ChildProcess.h"
#include "support/FileFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>

#include <utility>
#include <vector>

using namespace Velmora::Tarn::Kv;

namespace {

using Files = std::vector<std::pair<const char*, QByteArray>>;

// A made-up /proc/self/cgroup and cgroup trees: the files, by path under root.
CgroupFiles writtenGroups(const QTemporaryDir& root, const Files& files)
{
    // The paths in the result point into root, so the directory has to outlive their use.
    for (const auto& [path, content] : files)
        writeFile(root.filePath(QLatin1String(path)), content);
    CgroupFiles groups;
    groups.processGroups = root.filePath(QStringLiteral("self-cgroup"));
    groups.unifiedRoot = root.filePath(QStringLiteral("v2"));
    // The cpu controller of v1 can be mounted under either name, and the cases put files under one
    // or the other.
    groups.cpuControllerRoots = QStringList() << root.filePath(QStringLiteral("v1/cpu"))
                                              << root.filePath(QStringLiteral("v1/cpu,cpuacct"));
    return groups;
}

} // namespace

TEST(AvailableCoresTest, theQuotaIsTheSmallestOfTheGroupAndTheGroupsAboveIt)
{
    const struct
    {
        const char* what;
        Files files;
        // Whole cores, with 0 for no usable limit. Fractions are cut off, so 250000 / 100000 gives
        // 2, but a limit below one core gives 1, since 0 would read as unlimited. With 8 cores in
        // the group and 3 in its parent, 3 is expected.
        int quota;
    } cases[] = {
        {"no list of groups", {}, 0},
        {"v2 without a limit",
            {{"self-cgroup", "0::/app\n"}, {"v2/app/cgroup.controllers", "cpu\n"}, {"v2/app/cpu.max", "max 100000\n"}},
            0},
        {"v2, two and a half cores",
            {{"self-cgroup", "0::/app\n"}, {"v2/app/cgroup.controllers", "cpu\n"},
                {"v2/app/cpu.max", "250000 100000\n"}},
            2},
        {"v2, a limit above the group's",
            {{"self-cgroup", "0::/a/b\n"}, {"v2/a/b/cgroup.controllers", ""}, {"v2/a/b/cpu.max", "800000 100000\n"},
                {"v2/a/cpu.max", "300000 100000\n"}},
            3},
        {"v2, the root's limit",
            {{"self-cgroup", "0::/a\n"}, {"v2/a/cgroup.controllers", ""}, {"v2/cpu.max", "400000 100000\n"}}, 4},
        {"v2, less than a core",
            {{"self-cgroup", "0::/a\n"}, {"v2/a/cgroup.controllers", ""}, {"v2/a/cpu.max", "50000 100000\n"}}, 1},
        {"v2 tree not where the group is", {{"self-cgroup", "0::/elsewhere\n"}, {"v2/a/cpu.max", "100000 100000\n"}},
            0},
        {"v2, a period of 0",
            {{"self-cgroup", "0::/a\n"}, {"v2/a/cgroup.controllers", ""}, {"v2/a/cpu.max", "100000 0\n"}}, 0},
        {"v1 without a limit",
            {{"self-cgroup", "4:cpu,cpuacct:/job\n"}, {"v1/cpu/job/cpu.cfs_quota_us", "-1\n"},
                {"v1/cpu/job/cpu.cfs_period_us", "100000\n"}},
            0},
        {"v1, three cores",
            {{"self-cgroup", "4:cpu,cpuacct:/job\n"}, {"v1/cpu/job/cpu.cfs_quota_us", "300000\n"},
                {"v1/cpu/job/cpu.cfs_period_us", "100000\n"}},
            3},
        {"v1 at the second mount point",
            {{"self-cgroup", "4:cpuacct,cpu:/job\n"}, {"v1/cpu,cpuacct/job/cpu.cfs_quota_us", "200000\n"},
                {"v1/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
            2},
        {"v1 names its controller and wins over v2",
            {{"self-cgroup", "0::/app\n5:cpu:/job\n"}, {"v2/app/cgroup.controllers", ""},
                {"v2/app/cpu.max", "600000 100000\n"}, {"v1/cpu/job/cpu.cfs_quota_us", "100000\n"},
                {"v1/cpu/job/cpu.cfs_period_us", "100000\n"}},
            1},
        {"a v1 line of other controllers",
            {{"self-cgroup", "3:memory:/job\n"}, {"v1/cpu/job/cpu.cfs_quota_us", "100000\n"},
                {"v1/cpu/job/cpu.cfs_period_us", "100000\n"}},
            0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, so that no file of an earlier one is found.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        EXPECT_EQ(cgroupCoreQuota(writtenGroups(root, c.files)), c.quota);
    }
}

// The affinity is changed in a child, so that the test program keeps its own.
TEST(AvailableCoresTest, theCoresAreThoseOfTheAffinityWithinTheQuota)
{
    cpu_set_t allowed;
    // The starting set may already be narrower than the machine, so the CPUs to choose from are
    // taken from it instead of being counted from 0.
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    }
    const int quota = cgroupCoreQuota();
    // The last entry is the full set. On a machine with one CPU the entry 2 is skipped, and a
    // count that occurs twice is simply run twice.
    for (const std::size_t count : {std::size_t(1), std::size_t(2), cpus.size()}) {
        if (count > cpus.size())
            continue;
        SCOPED_TRACE(count);
        expectPassInChild(
            [&] {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (std::size_t i = 0; i < count; ++i)
                    CPU_SET(cpus[i], &set);
                ASSERT_EQ(sched_setaffinity(0, sizeof(set), &set), 0);
                // A quota of 0 sets no bound: 8 CPUs with quota 2 give 2, with quota 0 they give
                // 8.
                const int expected = quota > 0 ? std::min(int(count), quota) : int(count);
                EXPECT_EQ(availableCores(), expected);
            },
            30);
    }
}
