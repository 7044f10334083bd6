#ifndef TARNKV_TESTS_TESTCOMMAND_H
#define TARNKV_TESTS_TESTCOMMAND_H

#include <tarnkv/Command.h>
#include <tarnkv/Escaper.h>

#include <QList>

#include <functional>
#include <stdexcept>
#include <utility>

// What happened to the commands of one test.
struct CommandLog
{
    int executed = 0;
    int destroyed = 0;
};

// A command whose flags and execute() are set by the test, and which counts
// its executions and destructions.
class TestCommand : public Velmora::Tarn::Kv::Command
{
public:
    enum Flag {
        Deletable = 1,
        NotInvokable = 2,
        Throws = 4
    };

    TestCommand(const QString& name, CommandLog* log, int flags = 0)
        : Command(name)
        , m_log(log)
        , m_flags(flags)
    {
    }
    ~TestCommand() override { ++m_log->destroyed; }

    bool invokable() const override { return !(m_flags & NotInvokable); }
    bool deletable() const override { return m_flags & Deletable; }
    void execute() override
    {
        ++m_log->executed;
        if (onExecute)
            onExecute();
        if (m_flags & Throws)
            throw std::runtime_error("execute failed");
    }

    std::function<void()> onExecute;

private:
    CommandLog* const m_log;
    const int m_flags;
};

// An escaper that gives the answers it is told, and remembers whom it was asked about.
class ScriptedEscaper : public Velmora::Tarn::Kv::Escaper
{
public:
    explicit ScriptedEscaper(int answer)
        : answer(answer)
    {
    }

    int escape(int pipeId, Velmora::Tarn::Kv::Command* command) override
    {
        askedPipes.append(pipeId);
        askedAbout.append(command->objectName());
        return answer;
    }

    int answer;
    QList<int> askedPipes;
    QStringList askedAbout;
};

// Answers as told, after doing once what the test gives it: a host's modal prompt, or a
// nested call into the pipe.
class ReenteringEscaper : public Velmora::Tarn::Kv::Escaper
{
public:
    int escape(int, Velmora::Tarn::Kv::Command*) override
    {
        if (const std::function<void()> first = std::exchange(meanwhile, nullptr))
            first();
        return answer;
    }

    int answer = 1;
    std::function<void()> meanwhile;
};

#endif
