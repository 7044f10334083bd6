/*
 * Exercises an invoker that holds five command pipes and five escaper pipes, indexed 0 to 4. A
 * test posts commands to chosen pipes, puts an escaper on escaper pipe 0 and calls invoke(), which
 * walks the pipes from 0 upwards until one reports a command as run. The escaper's number decides
 * about a pipe's candidate: 0 drops it, 1 runs it, 2 sets it aside in the held queue, and another
 * number leaves it where it is. Results are read from the return value, from isInvokeSucceed() and
 * from the counts in the shared CommandLog.
 */
#include "OwningWindow.h"
#include "TestCommand.h"
#include "support/ChildProcess.h"

#include <tarnkv/CommandInvoker.h>
#include <tarnkv/CommandPipe.h>
#include <tarnkv/EscaperPipe.h>

#include <StandInControl.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velmora::Tarn;
using namespace Velmora::Tarn::Kv;

namespace {

class CommandInvokerTest : public ::testing::Test
{
protected:
    // The control's settings are static, so an exec result or a body hook set by one test would
    // reach the next without a reset on both sides.
    void SetUp() override { StandIn::Control::reset(); }
    void TearDown() override { StandIn::Control::reset(); }

    // Looks without taking anything off: topCommand() returns false when neither a held nor a
    // posted command waits. The name it fills in is not needed here.
    bool pipeIsEmpty(int index)
    {
        QString name;
        return !invoker.commandPipe(index)->topCommand(name);
    }

    // Commands keep a pointer to this log and count their destruction in it, so it has to outlive
    // them.
    CommandLog log;
    CommandInvoker invoker;
};

// On its first question it puts another escaper in force on the same escaper pipe.
class ReplacingEscaper : public ScriptedEscaper
{
public:
    ReplacingEscaper(int answer, EscaperPipe* pipe, Escaper* next)
        : ScriptedEscaper(answer)
        , m_pipe(pipe)
        , m_next(next)
    {
    }

    int escape(int pipeId, Command* command) override
    {
        // The base class records the pipe in the call below, so the list is empty on the first
        // question alone. Testing it after that call would never post the next escaper. The
        // current question is still answered by this object.
        if (askedPipes.isEmpty())
            m_pipe->postEscaper(m_next);
        return ScriptedEscaper::escape(pipeId, command);
    }

private:
    EscaperPipe* const m_pipe;
    Escaper* const m_next;
};

} // namespace

TEST_F(CommandInvokerTest, startsEnabledWithoutASuccess)
{
    // Both switches start on, while the success flag stays false until an invoke() has run
    // something.
    EXPECT_TRUE(invoker.isInvokeEnabled());
    EXPECT_TRUE(invoker.isEscapeEnabled());
    EXPECT_FALSE(invoker.isInvokeSucceed());
}

// Indices outside 0 to 4 are a programmer's error, which a build with assertions stops at.
TEST_F(CommandInvokerTest, aPipeIndexOutsideZeroToFourStopsABuildWithAssertions)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "assertions are compiled out of this build";
#else
    // This style starts the test binary anew for the dying statement instead of going on from a
    // fork, which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The nearest values on either side of the valid range, so an off-by-one in the bounds check
    // shows.
    for (const int index : {-1, 5}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        EXPECT_DEATH(invoker.commandPipe(index), "CommandInvoker::commandPipe.*index out of range");
        EXPECT_DEATH(invoker.escaperPipe(index), "CommandInvoker::escaperPipe.*index out of range");
    }
#endif
}

TEST_F(CommandInvokerTest, asksTheEscaperOfPipeZeroForEveryPipeInIdOrder)
{
    // 5 is none of 0, 1 and 2, so each head stays queued and its pipe reports false. That makes a
    // single invoke() go on through all five pipes.
    ScriptedEscaper leave(5);
    invoker.escaperPipe(0)->postEscaper(&leave);
    std::vector<std::unique_ptr<TestCommand>> commands;
    // Posted from pipe 4 down to 0, so the ascending order expected below can't come from the
    // order of posting. Each command is named after its pipe, which ties the two recorded lists
    // together.
    for (int index = 4; index >= 0; --index) {
        commands.push_back(std::make_unique<TestCommand>(QString::number(index), &log));
        invoker.commandPipe(index)->postCommand(commands.back().get());
    }

    EXPECT_FALSE(invoker.invoke());
    EXPECT_EQ(leave.askedPipes, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(leave.askedAbout, (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_FALSE(invoker.isInvokeSucceed());
}

TEST_F(CommandInvokerTest, destroyingItDeletesThePipesButNoCommandOrEscaper)
{
    // The escaper lives on the stack and sits on all five escaper pipes, so a pipe that took
    // ownership of it would delete an object that was never allocated with new.
    ScriptedEscaper escaper(5);
    QPointer<CommandPipe> commandPipe;
    QPointer<EscaperPipe> escaperPipe;
    // Deletable, yet it must survive: that flag counts when a command is taken off a pipe, not
    // when the pipe is destroyed. The test therefore deletes it itself.
    auto* left = new TestCommand(QStringLiteral("Left"), &log, TestCommand::Deletable);
    {
        CommandInvoker doomed;
        commandPipe = doomed.commandPipe(4);
        escaperPipe = doomed.escaperPipe(4);
        doomed.commandPipe(4)->postCommand(left);
        for (int index = 0; index < 5; ++index)
            doomed.escaperPipe(index)->postEscaper(&escaper);
    }
    EXPECT_TRUE(commandPipe.isNull());
    EXPECT_TRUE(escaperPipe.isNull());
    EXPECT_EQ(log.destroyed, 0);
    delete left;
}

TEST_F(CommandInvokerTest, aLowerPipeRunsFirstAndOneCommandRunsPerCall)
{
    TestCommand late(QStringLiteral("Late"), &log);
    TestCommand early(QStringLiteral("Early"), &log);
    // The command for the higher pipe is posted first, so that running in posting order would fail
    // the test.
    invoker.commandPipe(3)->postCommand(&late);
    invoker.commandPipe(0)->postCommand(&early);
    QStringList order;
    early.onExecute = [&] { order.append(QStringLiteral("Early")); };
    late.onExecute = [&] { order.append(QStringLiteral("Late")); };

    EXPECT_TRUE(invoker.invoke());
    EXPECT_TRUE(invoker.isInvokeSucceed());
    EXPECT_EQ(order, QStringList{QStringLiteral("Early")});
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(order, (QStringList{QStringLiteral("Early"), QStringLiteral("Late")}));

    // With both pipes drained, the call finds nothing and also clears the flag: it describes the
    // latest call, not whether any earlier one succeeded.
    EXPECT_FALSE(invoker.invoke());
    EXPECT_FALSE(invoker.isInvokeSucceed());
}

TEST_F(CommandInvokerTest, aPipeWhoseErrorScopeFailsLetsTheNextPipeRun)
{
    // With this result the scope still runs the command, but the pipe reports false. invoke()
    // takes that as nothing done and moves on, so one call executes two commands here and still
    // returns false.
    StandIn::Control::setExecResult(4);
    TestCommand first(QStringLiteral("First"), &log);
    TestCommand second(QStringLiteral("Second"), &log);
    invoker.commandPipe(1)->postCommand(&first);
    invoker.commandPipe(2)->postCommand(&second);

    EXPECT_FALSE(invoker.invoke());
    EXPECT_EQ(log.executed, 2);
    EXPECT_FALSE(invoker.isInvokeSucceed());
}

TEST_F(CommandInvokerTest, aDisabledInvokerTouchesNoPipe)
{
    ScriptedEscaper run(1);
    invoker.escaperPipe(0)->postEscaper(&run);
    TestCommand first(QStringLiteral("First"), &log);
    TestCommand second(QStringLiteral("Second"), &log);
    invoker.commandPipe(0)->postCommand(&first);
    invoker.commandPipe(0)->postCommand(&second);
    // This success sets the flag to true, so the check after the disabled call proves that such a
    // call resets it. Second stays queued to show that neither the escaper nor the pipe is touched
    // meanwhile.
    ASSERT_TRUE(invoker.invoke());

    invoker.setInvokeEnabled(false);
    EXPECT_FALSE(invoker.isInvokeEnabled());
    EXPECT_FALSE(invoker.invoke());
    EXPECT_FALSE(invoker.isInvokeSucceed());
    EXPECT_EQ(run.askedAbout, QStringList{QStringLiteral("First")});
    EXPECT_EQ(log.executed, 1);
    EXPECT_FALSE(pipeIsEmpty(0));

    invoker.setInvokeEnabled(true);
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log.executed, 2);
}

TEST_F(CommandInvokerTest, withEscapingDisabledEveryPipeRunsItsHead)
{
    // If it were asked, the command would be dropped and executed would stay 0. With escaping off,
    // the pipe behaves as if it had no escaper.
    ScriptedEscaper drop(0);
    invoker.escaperPipe(0)->postEscaper(&drop);
    invoker.setEscapeEnabled(false);
    EXPECT_FALSE(invoker.isEscapeEnabled());
    TestCommand command(QStringLiteral("Line"), &log);
    invoker.commandPipe(2)->postCommand(&command);

    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log.executed, 1);
    EXPECT_TRUE(drop.askedAbout.isEmpty());
}

TEST_F(CommandInvokerTest, escaperPipesOtherThanZeroAreNeverAsked)
{
    ScriptedEscaper drop(0);
    // This covers escaper pipe 2 as well, the one with the same index as the command pipe used
    // below: matching indices mean nothing, and pipe 0 serves all.
    for (int index = 1; index < 5; ++index)
        invoker.escaperPipe(index)->postEscaper(&drop);
    TestCommand command(QStringLiteral("Line"), &log);
    invoker.commandPipe(2)->postCommand(&command);

    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log.executed, 1);
    EXPECT_TRUE(drop.askedAbout.isEmpty());
}

TEST_F(CommandInvokerTest, theEscaperInForceIsFetchedAgainForEveryPipe)
{
    ScriptedEscaper run(1);
    // Pipe 0 asks this escaper, which installs the other one and answers 0, so Dropped is deleted
    // without running. Pipe 1 then has to ask the new one, whose 1 runs Second. An escaper fetched
    // once per invoke() would drop Second too.
    ReplacingEscaper drop(0, invoker.escaperPipe(0), &run);
    invoker.escaperPipe(0)->postEscaper(&drop);
    invoker.commandPipe(0)->postCommand(new TestCommand(QStringLiteral("Dropped"), &log, TestCommand::Deletable));
    TestCommand second(QStringLiteral("Second"), &log);
    invoker.commandPipe(1)->postCommand(&second);

    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(drop.askedAbout, QStringList{QStringLiteral("Dropped")});
    EXPECT_EQ(run.askedPipes, QList<int>{1});
    EXPECT_EQ(log.executed, 1);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_TRUE(pipeIsEmpty(0));
}

namespace {

// A host's modal prompt, during which a timer closes the window: its loop runs until the
// invoker has gone with the window.
void promptWhileTheWindowCloses(OwningWindow* window)
{
    QEventLoop prompt;
    // Connected before the loop starts, since the signal comes just once. The zero timer can't
    // fire until exec() processes events, so the window closes while the prompt is open.
    QObject::connect(window->invoker, &QObject::destroyed, &prompt, &QEventLoop::quit);
    QTimer::singleShot(0, window, &QWidget::close);
    prompt.exec();
}

} // namespace

TEST_F(CommandInvokerTest, anInvokerDestroyedDuringTheCallEndsItWithFalse)
{
    enum Death {
        InTheEscapersPrompt,
        InTheErrorScope,
        InExecuteOfAPostedCommand,
        InExecuteOfAHeldCommand
    };
    struct Row
    {
        Death death;
        const char* name;
        int executed; // a command that had left its queue runs, and is deleted as deletable
    };
    const Row rows[] = {
        {InTheEscapersPrompt, "in the escaper's prompt", 0},
        {InTheErrorScope, "in the host's error scope", 0},
        {InExecuteOfAPostedCommand, "in execute() of a posted command", 1},
        {InExecuteOfAHeldCommand, "in execute() of a held command", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected counts are per row although the log belongs to the fixture. That holds
        // because the body runs in a child process, whose changes and crashes don't reach the next
        // row.
        expectPassInChild(
            [&] {
                auto* window = new OwningWindow;
                CommandInvoker* const doomed = window->invoker;
                ReenteringEscaper escaper;
                doomed->escaperPipe(0)->postEscaper(&escaper);
                auto* exitCommand = new TestCommand(QStringLiteral("Exit"), &log, TestCommand::Deletable);
                doomed->commandPipe(0)->postCommand(exitCommand);
                // The first invoke() with 2 moves Exit to the held queue. Switching to 1 lets the
                // checked call below run it from there, on the path without an error scope.
                if (row.death == InExecuteOfAHeldCommand) {
                    escaper.answer = 2;
                    doomed->invoke();
                    escaper.answer = 1;
                }
                // Waits in the next pipe as a tripwire: an invoker that carried on after its own
                // destruction would run it and raise the executed count.
                TestCommand later(QStringLiteral("Later"), &log);
                doomed->commandPipe(1)->postCommand(&later);

                switch (row.death) {
                case InTheEscapersPrompt:
                    escaper.meanwhile = [window] { promptWhileTheWindowCloses(window); };
                    break;
                case InTheErrorScope:
                    StandIn::Control::setBeforeBody([window] { promptWhileTheWindowCloses(window); });
                    break;
                case InExecuteOfAPostedCommand:
                case InExecuteOfAHeldCommand:
                    // No event loop here: the window, and the invoker with it, goes while
                    // execute() is still on the stack. The command has left its queue by then, so
                    // the interrupted call still has to delete it.
                    exitCommand->onExecute = [window] { delete window; };
                    break;
                }

                EXPECT_FALSE(doomed->invoke());
                EXPECT_EQ(log.executed, row.executed);
                // A command still queued when its pipe went is neither run nor deleted.
                EXPECT_EQ(log.destroyed, row.executed);
                // Zero means that Exit was still queued when its pipe went, so it belongs to the
                // test again. In the two execute() rows it is already gone.
                if (log.destroyed == 0)
                    delete exitCommand;
            },
            30);
    }
}

namespace {

// What happened to one command of the load test.
struct Fate
{
    // Kept outside the command, so that it can be read after the command is deleted. This count is
    // also the position of the next answer in the script.
    int asked = 0;
    int executed = 0;
    bool destroyed = false;
};

// A command that carries the answers its escaper is to give about it, in order.
class ScriptedCommand : public Command
{
public:
    ScriptedCommand(const std::vector<int>& answers, bool deletable, bool invokable, Fate* fate)
        : Command(QStringLiteral("Load"))
        , m_answers(answers)
        , m_deletable(deletable)
        , m_invokable(invokable)
        , m_fate(fate)
    {
    }
    ~ScriptedCommand() override { m_fate->destroyed = true; }

    bool invokable() const override { return m_invokable; }
    bool deletable() const override { return m_deletable; }
    void execute() override { ++m_fate->executed; }

    // Hands out one answer per question. at() throws when a command is asked more often than its
    // script is long, so a surplus question can't pass unnoticed.
    int nextAnswer() { return m_answers.at(m_fate->asked++); }

private:
    // A reference, not a copy: the script has to outlive the command.
    const std::vector<int>& m_answers;
    const bool m_deletable;
    const bool m_invokable;
    Fate* const m_fate;
};

class ScriptFollowingEscaper : public Escaper
{
public:
    int escape(int, Command* command) override
    {
        // The cast is unchecked, so every command on a pipe under this escaper must be a
        // ScriptedCommand.
        const int answer = static_cast<ScriptedCommand*>(command)->nextAnswer();
        // Counted even if the command is not invokable, because a pipe reports true for that one
        // as well.
        if (answer == 1)
            ++runs;
        return answer;
    }

    long runs = 0;
};

} // namespace

TEST_F(CommandInvokerTest, aMillionCommandsMeetEveryAnswerAndEachEndsAsItsAnswersSay)
{
    // Every answer, from the posted and from the held queue; each script ends
    // the command with a drop (0) or a run (1).
    const std::vector<std::vector<int>> scripts = {
        {1},
        {0},
        {2, 1},
        {2, 2, 0},
        {7, 1},
        {-1, 2, 9, 1},
        {3, 0},
        {2, 1000, 2, 1},
    };
    const int batches = 100;
    const int batchSize = 10000;
    ScriptFollowingEscaper escaper;
    invoker.escaperPipe(0)->postEscaper(&escaper);
    long wrongFates = 0;
    long mismatchedResults = 0;

    for (int batch = 0; batch < batches; ++batch) {
        // Sized once and never grown, because the commands keep pointers to its elements.
        std::vector<Fate> fates(batchSize);
        std::vector<ScriptedCommand*> kept;
        long answers = 0;
        for (int index = 0; index < batchSize; ++index) {
            // The remainders mix the cases. Index 10 gets script 2, {2, 1}, is deletable (10 % 3
            // is 1), is not invokable (10 % 5 is 0) and goes to pipe 0: it must be asked twice,
            // never executed, and destroyed while pumping.
            const std::vector<int>& script = scripts[index % scripts.size()];
            const bool deletable = index % 3 != 0;
            auto* command = new ScriptedCommand(script, deletable, index % 5 != 0, &fates[index]);
            if (!deletable)
                kept.push_back(command);
            invoker.commandPipe(index % 5)->postCommand(command);
            // The eight scripts hold 19 answers together, so a batch of 10000 commands adds up to
            // 1250 * 19 = 23750.
            answers += static_cast<long>(script.size());
        }

        // Each call asks at least once while a command is queued, so this bounds the pumping.
        long calls = 0;
        const auto anyQueued = [this] {
            for (int index = 0; index < 5; ++index) {
                if (!pipeIsEmpty(index))
                    return true;
            }
            return false;
        };
        while (anyQueued() && calls <= answers) {
            const long runsBefore = escaper.runs;
            const bool ran = invoker.invoke();
            // A call must return true exactly when the escaper answered 1 during it, and
            // isInvokeSucceed() must say the same.
            if (ran != (escaper.runs > runsBefore) || ran != invoker.isInvokeSucceed())
                ++mismatchedResults;
            ++calls;
        }
        ASSERT_FALSE(anyQueued()) << "batch " << batch << " was not drained in " << calls << " calls";

        // Checked before the kept commands are deleted, so that a pipe which deleted a
        // non-deletable one is noticed here.
        for (int index = 0; index < batchSize; ++index) {
            const std::vector<int>& script = scripts[index % scripts.size()];
            const Fate& fate = fates[index];
            const bool runs = script.back() == 1 && index % 5 != 0;
            if (fate.asked != static_cast<int>(script.size()) || fate.executed != (runs ? 1 : 0)
                || fate.destroyed != (index % 3 != 0))
                ++wrongFates;
        }
        for (ScriptedCommand* command : kept)
            delete command;
        // Needs the deletions above: by now every command of the batch must have recorded its end.
        for (const Fate& fate : fates) {
            if (!fate.destroyed)
                ++wrongFates;
        }
    }
    EXPECT_EQ(wrongFates, 0);
    EXPECT_EQ(mismatchedResults, 0);
}
