#ifndef TARNKV_TESTS_CHILDPROCESS_H
#define TARNKV_TESTS_CHILDPROCESS_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Two ways to keep what a test runs out of the test program. ChildProcess is
// watched from outside (killed, waited on, its exit code read); expectPassInChild
// checks inside the child with the framework's expectations.
//
// A copy of the test process that runs one function and ends with its result,
// so that whatever the function does (block, crash, give up root) stays out
// of the test. The child leaves with _exit, past the exit handlers of the
// test framework and Qt, and must not use the framework's assertions. A
// child still running when the object goes is killed.
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<int()>& body)
        : m_pid(fork())
    {
        if (m_pid == 0)
            _exit(body());
    }

    ~ChildProcess()
    {
        kill();
        waitFor(std::chrono::seconds(10));
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }

    // Waits at most timeout for the child to end; true once it has ended.
    bool waitFor(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (started() && !m_ended) {
            const pid_t ended = waitpid(m_pid, &m_status, WNOHANG);
            if (ended == m_pid)
                m_ended = true;
            else if (ended < 0 || std::chrono::steady_clock::now() >= deadline)
                break;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return m_ended;
    }

    void kill()
    {
        if (started() && !m_ended)
            ::kill(m_pid, SIGKILL);
    }

    // What the function returned; -1 when the child has not ended by itself.
    int exitCode() const { return m_ended && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }
    bool wasKilled() const { return m_ended && WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGKILL; }

private:
    const pid_t m_pid;
    int m_status = 0;
    bool m_ended = false;
};

// Runs body in a child process of the test program, so that a crash or a hang in it fails the
// calling test alone. The child passes when body returns without a failed expectation before
// the deadline; past it, the alarm ends the child.
inline void expectPassInChild(const std::function<void()>& body, unsigned deadlineSeconds = 120)
{
    // A fresh program: the parent's Qt threads are not forked along.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // What fails in the child is reported with its output.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            alarm(deadlineSeconds);
            body();
            const int code = ::testing::Test::HasFailure() ? 1 : 0;
#if defined(__SANITIZE_THREAD__)
            // ThreadSanitizer fails the exit of a program in which it found a race.
            std::exit(code);
#else
            // Without the teardown of the program, which is not under test here and whose
            // leaks in Qt's plugins the leak checker would report.
            std::fflush(nullptr);
            std::_Exit(code);
#endif
        },
        ::testing::ExitedWithCode(0), "");
}

#endif
