#ifndef TARNKV_THREADSANITIZERSYNC_H
#define TARNKV_THREADSANITIZERSYNC_H

// Qt 5 is not built with ThreadSanitizer, so the ordering that its mutexes, its posted events
// and its thread pool give to a record handed between threads is invisible to it. These calls,
// placed where that ordering holds, tell it; in other builds they are empty.

#if defined(__SANITIZE_THREAD__)
#define TARNKV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARNKV_THREAD_SANITIZER 1
#endif
#endif

#ifdef TARNKV_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

#include <QMutex>

namespace Velmora::Tarn::Kv {

// What this thread did to object so far is seen by the next thread that calls syncAcquire(object).
inline void syncRelease(const void* object)
{
#ifdef TARNKV_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(object));
#else
    (void)object;
#endif
}

inline void syncAcquire(const void* object)
{
#ifdef TARNKV_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(object));
#else
    (void)object;
#endif
}

// syncRelease() when the scope is left, also by an exception.
class SyncReleaseOnExit
{
public:
    explicit SyncReleaseOnExit(const void* object)
        : m_object(object)
    {
    }
    ~SyncReleaseOnExit() { syncRelease(m_object); }

    SyncReleaseOnExit(const SyncReleaseOnExit&) = delete;
    SyncReleaseOnExit& operator=(const SyncReleaseOnExit&) = delete;

private:
    const void* const m_object;
};

// Holds the lock of a mutex, and tells of the ordering that it gives.
class SyncedLock
{
public:
    explicit SyncedLock(QMutex* mutex)
        : m_mutex(mutex)
    {
        m_mutex->lock();
        syncAcquire(m_mutex);
    }
    ~SyncedLock()
    {
        syncRelease(m_mutex);
        m_mutex->unlock();
    }

    SyncedLock(const SyncedLock&) = delete;
    SyncedLock& operator=(const SyncedLock&) = delete;

private:
    QMutex* const m_mutex;
};

} // namespace Velmora::Tarn::Kv

#endif
