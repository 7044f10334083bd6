#ifndef TARNKV_TESTS_PEAKMEMORY_H
#define TARNKV_TESTS_PEAKMEMORY_H

#include <QByteArray>
#include <QFile>

// The peak resident memory of this process so far, in KiB (VmHWM); -1 where
// the system does not tell.
inline long long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Its size reads as 0, so it is read whole rather than line by line.
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

// Sanitizers keep freed memory in quarantine, so peaks say nothing there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool peakMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool peakMemoryIsMeaningful = false;
#else
constexpr bool peakMemoryIsMeaningful = true;
#endif
#else
constexpr bool peakMemoryIsMeaningful = true;
#endif

#endif
