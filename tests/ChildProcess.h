#ifndef TARNKV_TESTS_CHILDPROCESS_H
#define TARNKV_TESTS_CHILDPROCESS_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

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
