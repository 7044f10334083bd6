#ifndef TARNKV_TESTS_FILESIZELIMIT_H
#define TARNKV_TESTS_FILESIZELIMIT_H

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// Files of this process cannot grow beyond the limit while it lives; writing
// beyond it fails, also for root, instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*const m_previousHandler)(int);
};

#endif
